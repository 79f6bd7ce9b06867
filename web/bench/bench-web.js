// The page's speed in Debian's headless Chromium against a peer in the same browser and the same
// run (a benchmark, not a test): the peer (web/bench/peer.html) builds the same figure with
// JSXGraph 1.14.4 (web/package-lock.json), its default renderer on a 569-pixel board, its own
// drag. Measured as the CPU time of all the browser's processes:
//
//   - a drag step: 600 real mouse moves of circle 2's centre, 8 ms apart, per move; also the
//     floor, the same page whose moves only redraw the same canvas unchanged;
//   - an animation frame: the three circles drifting for 4 seconds, per frame shown, also with
//     every view on; and the floor, the same canvas redrawn unchanged at every frame;
//   - the first draw, from navigation to the figure drawn (wall-clock milliseconds);
//
// and, having no peer, a frame of the proof in space turned and redrawn whole (the page's own
// milliseconds, against the desktop window's goal of 2 ms);
//
// each as the median of a few runs, at full speed and under four-fold CPU slowdown (a phone),
// printed as ratios to the peer and held to the budgets below: the run fails when one is over,
// unless --report-only (CI's single pass, on a machine shared with other work). A performance
// trace of the drag steps says where the browser spends them.
//
//   node web/bench/bench-web.js build/web/monge-circles.html [--report-only]
"use strict";
const fs = require("fs");
const path = require("path");
const kReportOnly = process.argv.includes("--report-only");
const kPageFile = process.argv.slice(2).find((a) => !a.startsWith("--"));
if (kPageFile)
  process.env.MONGE_WEB_BUILD = path.dirname(path.resolve(kPageFile));
const { chromium } = require("playwright-core");
const support = require("../test/support.js");

const kMoves = 600;
const kMoveGap = 8;
const kAnimationMs = 4000;
const kRuns = 3;
const kLoads = 9;
const kTracedMoves = 200;
const kProofFrames = 200;
const kWorked = "#1=234,444,79;2=401,247,35;3=446,347,21";
const kEveryView = ["view-internal", "view-axes", "view-labels", "view-straightness", "view-menelaus", "view-thick"];

// The budgets, as ratios to the peer in the same run, or to the floor where that is higher: no
// page can do less than redraw its canvas, and in this browser (software compositing) one
// canvas frame costs more than a quarter of the peer's (see the README's page section).
const kBudgets = { drag: 0.3, frame: 0.25, frameViews: 0.4, floor: 1.2, firstDraw: 0.6 };

function Median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The page's build folder, and the peer with JSXGraph's files from the pinned package.
async function StartServer() {
  const { server, url } = await support.StartServer([
    ["/bench/jsxgraph/", path.join(__dirname, "../node_modules/jsxgraph/distrib")], ["/bench/", __dirname]]);
  return { server, origin: new URL(url).origin };
}

// Nanoseconds of CPU that this process's descendants (the browser's processes) have used, every
// thread of each, from the kernel's scheduler statistics.
function BrowserCpu() {
  const parents = new Map();
  for (const pid of fs.readdirSync("/proc").filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      parents.set(pid, stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
    } catch { /* gone meanwhile */ }
  }
  const ours = new Set([String(process.pid)]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, parent] of parents)
      if (!ours.has(pid) && ours.has(parent)) {
        ours.add(pid);
        grown = true;
      }
  }
  ours.delete(String(process.pid));
  let total = 0;
  for (const pid of ours) {
    try {
      for (const task of fs.readdirSync(`/proc/${pid}/task`))
        total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
    } catch { /* gone meanwhile */ }
  }
  return total;
}

// One frame of the proof in space, turned a little by a drag and drawn in full; opened first,
// and closed again after, so that the other rows measure the page without it.
function ProofFrames(frames) {
  const { page, proof } = window.MongePage;
  page.showCircles([{ x: 234, y: 444, r: 79 }, { x: 401, y: 247, r: 35 }, { x: 446, y: 347, r: 21 }]);
  proof.Open();
  const context = document.getElementById("proof-canvas").getContext("2d");
  const start = performance.now();
  for (let i = 0; i < frames; ++i) {
    proof.proof().turnBall(300, 270, 300 + (i % 2 ? -3 : 3), 272);
    proof.Draw();
    context.getImageData(0, 0, 1, 1);
  }
  const each = (performance.now() - start) / frames;
  proof.Close();
  return each;
}

// Where the server answers, once it does.
let origin = "";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What each subject is: its address, how to wait for it, where circle 2's centre lies on the
// screen, and how its animation runs.
const kSubjects = {
  page: {
    address: (origin) => `${origin}/monge-circles.html${kWorked}`,
    ready: () => window.MongePage.ready,
    centre: () => {
      const r = document.getElementById("surface").getBoundingClientRect();
      return { x: r.left + 401.5 * r.width / 569, y: r.top + 247.5 * r.width / 569 };
    },
    firstDraw: () => window.MongePage.firstDraw,
    animate: (on) => {
      if (window.MongePage.page.isAnimating() !== on)
        document.getElementById("animate").click();
    },
    views: (ids) => ids.forEach((id) => document.getElementById(id).click()),
  },
  peer: {
    address: (origin) => `${origin}/bench/peer.html`,
    ready: () => new Promise((resolve) => (window.Peer ? resolve() : window.addEventListener("load", resolve))),
    centre: () => {
      const r = document.getElementById("board").getBoundingClientRect();
      const c = window.Peer.centre(1);
      return { x: r.left + c.x, y: r.top + c.y };
    },
    firstDraw: () => window.Peer.firstDraw,
    animate: (on) => window.Peer.animate(on),
  },
};
// The animation's floor: the page redrawing its canvas as it is at every frame.
function FrameFloor() {
  window.addEventListener("load", () => window.MongePage.ready.then(() => {
    const frame = () => {
      window.MongePage.draw();
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }));
}

// The floor: the page, each of whose moves only redraws its canvas as it is.
function Floor() {
  const block = (event) => {
    if (event.target && event.target.id === "surface") {
      event.stopImmediatePropagation();
      if (event.type === "pointermove" && window.MongePage.draw)
        window.MongePage.draw();
    }
  };
  for (const type of ["pointerdown", "pointermove", "pointerup"])
    window.addEventListener(type, block, true);
}

async function Open(browser, subject, slowdown, { floor = false, frameFloor = false } = {}) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 760 }, serviceWorkers: "block" });
  const page = await context.newPage();
  if (floor)
    await page.addInitScript(Floor);
  if (frameFloor)
    await page.addInitScript(FrameFloor);
  page.cdp = await context.newCDPSession(page);
  if (slowdown > 1)
    await page.cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await page.goto(kSubjects[subject].address(origin));
  await page.evaluate(kSubjects[subject].ready);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
  return page;
}

// What a step costs: the CPU of all the browser's processes over Steps, in milliseconds. (Slowed
// down, the throttle's own work shows as CPU of the renderer as well, alike for each subject.)
function Meter() {
  const before = BrowserCpu();
  return { started: Promise.resolve(), stop: async (steps) => (BrowserCpu() - before) / 1e6 / steps };
}

// Per move of a drag of circle 2's centre by the real mouse, in milliseconds.
async function DragStep(page, subject, moves = kMoves, trace = null) {
  const start = await page.evaluate(kSubjects[subject].centre);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  // Some moves to warm up, the compilers' background work for the hot code included.
  for (let i = 1; i <= 60; ++i) {
    await page.mouse.move(start.x + (i % 2), start.y + (i % 3));
    await sleep(kMoveGap);
  }
  await sleep(300);
  if (trace)
    await page.context().browser().startTracing(page, { categories: trace });
  const meter = trace ? null : Meter();
  if (meter)
    await meter.started;
  const before = BrowserCpu();
  for (let i = 1; i <= moves; ++i) {
    // Along a slow loop, so that the tangents and the line change with every move.
    const a = i / moves * 2 * Math.PI;
    await page.mouse.move(start.x + 60 * Math.sin(a) + (i % 7), start.y + 40 * (1 - Math.cos(a)));
    await sleep(kMoveGap);
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const spent = BrowserCpu() - before;
  const ms = meter ? await meter.stop(moves) : spent / 1e6 / moves;
  const traced = trace ? await page.context().browser().stopTracing() : null;
  await page.mouse.up();
  return { ms, traced };
}

// Per frame shown of the animation (or of the floor's redrawing), in milliseconds.
async function AnimationFrame(page, subject, animates = true) {
  if (animates)
    await page.evaluate(kSubjects[subject].animate, true);
  // A second to warm up, the compilers' background work for the hot code included.
  await sleep(1000);
  const meter = Meter();
  const frames = await page.evaluate((ms) => new Promise((resolve) => {
    let shown = 0;
    const end = performance.now() + ms;
    const tick = (t) => {
      ++shown;
      if (t < end)
        requestAnimationFrame(tick);
      else
        resolve(shown);
    };
    requestAnimationFrame(tick);
  }), kAnimationMs);
  const ms = await meter.stop(frames);
  if (animates)
    await page.evaluate(kSubjects[subject].animate, false);
  return ms;
}

async function FirstDraw(browser, subject, slowdown) {
  const times = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await Open(browser, subject, slowdown);
    times.push(await page.evaluate(kSubjects[subject].firstDraw));
    await page.context().close();
  }
  return Median(times);
}

// The trace's time by event name on the renderer's and the compositor's threads, per move.
function TraceFindings(buffer, moves) {
  const events = JSON.parse(buffer.toString("utf8")).traceEvents;
  const threads = new Map();
  for (const e of events)
    if (e.ph === "M" && e.name === "thread_name")
      threads.set(`${e.pid}:${e.tid}`, e.args.name);
  const wanted = /^(CrRendererMain|Compositor|VizCompositorThread|CrGpuMain|CompositorTileWorker\d*)$/;
  // Only the outermost events of a thread, so that nothing counts twice.
  const byThread = new Map();
  for (const e of events) {
    const thread = threads.get(`${e.pid}:${e.tid}`);
    if (e.ph !== "X" || !e.dur || !wanted.test(thread || ""))
      continue;
    if (!byThread.has(thread))
      byThread.set(thread, []);
    byThread.get(thread).push(e);
  }
  const totals = new Map();
  for (const [thread, list] of byThread) {
    list.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    let end = -1;
    const inner = new Map();
    for (const e of list) {
      const key = `${thread.replace(/\d+$/, "")}: ${e.name}`;
      if (e.ts >= end) {
        end = e.ts + e.dur;
        totals.set(key, (totals.get(key) || 0) + e.dur);
      } else if (thread === "CrRendererMain") {
        // The main thread's work inside its tasks, by kind.
        inner.set(e.name, (inner.get(e.name) || 0) + e.dur);
      }
    }
    for (const [name, dur] of inner)
      if (/^(FunctionCall|EventDispatch|UpdateLayoutTree|Layout|Paint|PrePaint|Layerize|Commit|HitTest|RunMicrotasks|v8\.run|V8\.GC.*|MajorGC|MinorGC|ProfileCall|TimerFire|FireAnimationFrame|UpdateLayer|ScheduleStyleRecalculation|InvalidateLayout|ParseHTML|Canvas.*|RasterTask)$/.test(name))
        totals.set(`  inside: ${name}`, (totals.get(`  inside: ${name}`) || 0) + dur);
  }
  return Array.from(totals, ([name, us]) => [name, us / 1000 / moves]).sort((a, b) => b[1] - a[1]);
}

const kTraceCategories = ["devtools.timeline", "disabled-by-default-devtools.timeline", "blink", "cc", "viz", "gpu", "v8"];

(async () => {
  const started = await StartServer();
  const server = started.server;
  origin = started.origin;
  const browser = await chromium.launch({ executablePath: support.ChromiumPath(), args: support.kChromiumFlags });
  const over = [];
  try {
    for (const slowdown of [1, 4]) {
      // Each subject's runs interleaved with the others', so that the machine's drift shares out.
      const drags = { page: [], floor: [], peer: [] };
      const frames = { page: [], views: [], floor: [], viewsFloor: [], peer: [] };
      for (let run = 0; run < kRuns; ++run) {
        for (const [name, subject, options] of [["page", "page", {}], ["floor", "page", { floor: true }], ["peer", "peer", {}]]) {
          const page = await Open(browser, subject, slowdown, options);
          drags[name].push((await DragStep(page, subject)).ms);
          await page.context().close();
        }
        for (const [name, subject, views, options] of [
          ["page", "page", [], {}], ["views", "page", kEveryView, {}], ["floor", "page", [], { frameFloor: true }],
          ["viewsFloor", "page", kEveryView, { frameFloor: true }], ["peer", "peer", [], {}]]) {
          const page = await Open(browser, subject, slowdown, options);
          if (views.length)
            await page.evaluate(kSubjects.page.views, views);
          frames[name].push(await AnimationFrame(page, subject, !options.frameFloor));
          await page.context().close();
        }
      }
      const first = { page: await FirstDraw(browser, "page", slowdown), peer: await FirstDraw(browser, "peer", slowdown) };
      const m = Median;
      const peer = m(drags.peer), framePeer = m(frames.peer);
      const floors = { drag: m(drags.floor) / peer, frame: m(frames.floor) / framePeer, views: m(frames.viewsFloor) / framePeer };
      const within = (budget, floor) => Math.max(budget, kBudgets.floor * floor);
      const said = (budget, floor) => `≤ max(${budget} × peer, ${kBudgets.floor} × floor ${floor.toFixed(2)} × peer)`;
      const rows = [
        ["drag step", m(drags.page), peer, within(kBudgets.drag, floors.drag), said(kBudgets.drag, floors.drag)],
        ["animation frame", m(frames.page), framePeer, within(kBudgets.frame, floors.frame), said(kBudgets.frame, floors.frame)],
        ["animation frame, every view on", m(frames.views), framePeer, within(kBudgets.frameViews, floors.views),
         said(kBudgets.frameViews, floors.views)],
        ["first draw (ms from navigation)", first.page, first.peer, kBudgets.firstDraw, `≤ ${kBudgets.firstDraw} × peer`],
      ];
      const what = slowdown === 1 ? "at full speed" : `slowed ${slowdown}-fold`;
      console.log(`\nmonge-circles page against JSXGraph 1.14.4 in headless Chromium, CPU of all its processes ${what}; ` +
                  `medians of ${kRuns} runs of ${kMoves} moves / ${kAnimationMs / 1000} s of animation, ${kLoads} loads`);
      console.log("| case | page | peer | page : peer | budget |\n|---|---|---|---|---|");
      for (const [name, ours, theirs, budget, words] of rows) {
        const ratio = ours / theirs;
        const missed = ratio > budget;
        if (missed)
          over.push(`${name}, slowdown ${slowdown}: ${ratio.toFixed(2)} > ${budget.toFixed(2)}`);
        console.log(`| ${name} | ${ours.toFixed(3)} ms | ${theirs.toFixed(3)} ms | ${ratio.toFixed(2)} | ${words}${missed ? " (over)" : ""} |`);
      }
    }

    // The proof in space, its frames timed in the page: the peer has nothing like it.
    {
      const page = await Open(browser, "page", 1);
      const proofs = [];
      for (let run = 0; run < kRuns; ++run)
        proofs.push(await page.evaluate(ProofFrames, kProofFrames));
      await page.context().close();
      const each = Median(proofs);
      console.log(`\nproof in space frame, turned and fully redrawn: ${each.toFixed(3)} ms (goal 2 ms)${each > 2 ? " (missed)" : ""}`);
      if (each > 2)
        over.push(`proof in space frame: ${each.toFixed(3)} ms > 2 ms`);
    }

    // Where the browser spends a drag step: the outermost events of each thread, and the main
    // thread's work inside them, per move.
    console.log(`\nWhere a drag step goes (a performance trace of ${kTracedMoves} moves, ms per move, largest first):`);
    for (const [name, subject, options] of [["page", "page", {}], ["floor", "page", { floor: true }], ["peer", "peer", {}]]) {
      const page = await Open(browser, subject, 1, options);
      const { traced } = await DragStep(page, subject, kTracedMoves, kTraceCategories);
      await page.context().close();
      const findings = TraceFindings(traced, kTracedMoves).filter(([, ms]) => ms >= 0.01).slice(0, 12);
      console.log(`  ${name}:`);
      for (const [what, ms] of findings)
        console.log(`    ${ms.toFixed(3)}  ${what}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
  if (over.length) {
    console.log("\nover budget:\n  " + over.join("\n  "));
    if (!kReportOnly)
      process.exitCode = 1;
  }
})();
