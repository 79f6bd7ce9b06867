// What the page's browser test stands on: the native replay of the same C++, a static server on
// the loopback, Debian's Chromium, and seeded command sequences.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const assert = require("node:assert/strict");
const { execFileSync, spawnSync } = require("child_process");

const root = path.resolve(__dirname, "../..");
const buildDir = process.env.MONGE_WEB_BUILD || path.join(root, "build/web");
const pageFile = path.join(buildDir, "monge-circles.html");

// The replay built natively from the page's own sources (all but the bindings and the tool for
// the page's build, which are the module's), rebuilt when one of them is newer.
const kNotReplayed = ["web/Bindings.cpp", "web/ProofBindings.cpp", "web/PageFacts.cpp"];
const kReplaySources = [
  "web/test/Replay.cpp", "geometry/UGeometry.cpp",
  ...["figure", "format", "scene", "web"].flatMap((d) =>
    fs.readdirSync(path.join(root, d)).filter((n) => n.endsWith(".cpp")).map((n) => `${d}/${n}`))
    .filter((file) => !kNotReplayed.includes(file)),
];
function NativeReplay() {
  const out = path.join(buildDir, "native/replay");
  const sources = kReplaySources.map((s) => path.join(root, s));
  const headers = ["web", "figure", "format", "geometry", "scene"].flatMap((d) =>
    fs.readdirSync(path.join(root, d)).filter((n) => n.endsWith(".h")).map((n) => path.join(root, d, n)));
  const newest = Math.max(...sources.concat(headers).map((f) => fs.statSync(f).mtimeMs));
  if (!fs.existsSync(out) || fs.statSync(out).mtimeMs < newest) {
    fs.mkdirSync(path.dirname(out), { recursive: true });
    execFileSync(process.env.CXX || "g++", ["-std=c++20", "-O2", "-fno-exceptions", "-DMONGE_DOUBLE_FLOAT", "-I", root, "-o", out, ...sources],
                 { stdio: "inherit" });
  }
  return (lines) => {
    const result = spawnSync(out, [], { input: lines.join("\n") + "\n", maxBuffer: 1 << 30, encoding: "utf8" });
    if (result.status !== 0)
      throw new Error("native replay failed: " + result.stderr);
    return result.stdout.split("\n").slice(0, -1);
  };
}

// A static server for the build folder on 127.0.0.1, on a port the system picks; Folders maps
// more address prefixes ("/bench/") to folders of their own, the longest first.
function StartServer(folders = []) {
  const types = { ".html": "text/html; charset=utf-8", ".png": "image/png", ".monge": "application/json",
                  ".js": "text/javascript", ".css": "text/css", ".webmanifest": "application/manifest+json",
                  ".svg": "image/svg+xml" };
  const routes = [...folders, ["/", buildDir]];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const [prefix, folder] = routes.find(([p]) => name.startsWith(p));
    const file = path.join(folder, path.normalize(name.slice(prefix.length - 1)).replace(/^(\.\.[/\\])+/, ""));
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
    resolve({ server, url: `http://127.0.0.1:${server.address().port}/monge-circles.html` })));
}

// test() for a check that counts itself, for the plain closing line "N passed, N failed".
function Checks(test) {
  let passed = 0;
  let failed = 0;
  process.on("exit", () => console.log(`${passed} passed, ${failed} failed`));
  return (name, options, body) => {
    if (typeof options === "function") {
      body = options;
      options = {};
    }
    test(name, options, async (t) => {
      try {
        await body(t);
        ++passed;
      } catch (error) {
        ++failed;
        throw error;
      }
    });
  };
}

// Debian's Chromium, never a downloaded browser.
function ChromiumPath() {
  if (process.env.CHROMIUM)
    return process.env.CHROMIUM;
  if (fs.existsSync("/usr/bin/chromium"))
    return "/usr/bin/chromium";
  const found = spawnSync("sh", ["-c", "command -v chromium chromium-browser | head -1"], { encoding: "utf8" });
  return found.stdout.trim();
}
const kChromiumFlags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                        "--disable-component-update", "--disable-sync"];

// A small seeded source (mulberry32), so that a seed gives the same sequences on every machine.
function Random(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
  return { next, int, pick: (list) => list[int(0, list.length - 1)] };
}

// Circles to start from: made at random within the surface and a little beyond.
function RandomCircles(random) {
  const count = random.int(0, 3);
  const circles = [];
  for (let i = 0; i < count; ++i)
    circles.push([random.int(-50, 620), random.int(-50, 620), random.int(4, random.next() < 0.1 ? 3000 : 200)]);
  return circles;
}

// A point for a press: by a centre, inside a circle, on its rim, or anywhere.
function PressPoint(random, circles) {
  const r = random.next();
  if (circles.length && r < 0.7) {
    const [x, y, radius] = random.pick(circles);
    if (r < 0.3)
      return [x + random.int(-4, 4), y + random.int(-4, 4)];
    const angle = random.next() * 2 * Math.PI;
    const d = random.int(5, Math.max(5, radius + 3));
    return [Math.round(x + d * Math.cos(angle)), Math.round(y + d * Math.sin(angle))];
  }
  return [random.int(0, 568), random.int(0, 568)];
}

// The keys of the surface, and the buttons, by the names the module gives them.
const kKeys = ["Circle1", "Circle2", "Circle3", "Left", "Right", "Up", "Down", "Grow", "Shrink", "GrowMore",
               "ShrinkMore", "Insert", "Escape"];
const kButtons = ["Left", "Right", "Middle"];

// One sequence of commands (see web/test/Replay.cpp), ending with a dump after each stroke.
function Sequence(seed) {
  const random = Random(seed);
  const lines = [];
  const circles = RandomCircles(random);
  lines.push(`c ${circles.length} ${circles.flat().join(" ")}`.trim());
  const strokes = random.int(1, 5);
  for (let s = 0; s < strokes; ++s) {
    const what = random.next();
    if (what < 0.6) {
      let [x, y] = PressPoint(random, circles);
      lines.push(`p ${kButtons[random.next() < 0.9 ? 0 : random.int(1, 2)]} ${x} ${y}`);
      const moves = random.int(0, 40);
      for (let m = 0; m < moves; ++m) {
        if (random.next() < 0.03) {
          x = random.int(-1200000, 1200000);
          y = random.int(-1200000, 1200000);
        } else {
          x += random.int(-12, 12);
          y += random.int(-12, 12);
        }
        lines.push(`m ${x} ${y}`);
      }
      if (random.next() < 0.95)
        lines.push("r");
    } else if (what < 0.8) {
      const keys = random.int(1, 12);
      for (let k = 0; k < keys; ++k)
        lines.push(`k ${kKeys[random.int(1, 13) - 1]} ${random.next() < 0.3 ? 1 : 0}`);
      if (random.next() < 0.5)
        lines.push("e");
    } else if (what < 0.9) {
      lines.push(`a ${random.int(0, 4294967295)}`);
      const frames = random.int(1, 30);
      let t = random.next() * 1000;
      for (let f = 0; f < frames; ++f, t += 16.7 * random.int(1, 3))
        lines.push(`f ${t.toFixed(3)}`);
      lines.push(random.next() < 0.7 ? "s" : `k ${kKeys[random.int(1, 13) - 1]} 0`);
    } else if (what < 0.95) {
      lines.push(`g ${random.int(0, 4294967295)}`);
    } else {
      lines.push("z");
    }
    lines.push("d");
  }
  return lines;
}

// Runs the commands through the page's module and prints what the native replay prints; run
// inside the page.
function RunInPage(lines) {
  const { core, page } = window.MongePage;
  const out = [];
  const hash = (words) => {
    let h = 2166136261;
    for (const w of words)
      for (let shift = 0; shift < 32; shift += 8) {
        h ^= (w >>> shift) & 255;
        h = Math.imul(h, 16777619) >>> 0;
      }
    return h >>> 0;
  };
  // The same over a text's UTF-8 bytes, and the SVG's words as the native replay gives them.
  const textHash = (bytes) => bytes.reduce((h, b) => Math.imul(h ^ b, 16777619) >>> 0, 2166136261);
  const svgOf = () => new TextEncoder().encode(page.svg("Monge's Circle Theorem", "The three points lie on one line."));
  const nameOf = (Enumeration, value) => Object.keys(Enumeration).find((name) => Enumeration[name] === value);
  const changed = (change) => (change.redraw && change.edited ? "redraw+edited" : change.redraw ? "redraw" : change.edited ? "edited" : "-");
  const noViews = { internalTangents: false, axes: false, labels: false, straightness: false, thickLines: false, menelaus: false,
                    construction: false, constructionStep: 1 };
  const withoutTexts = { ...noViews, internalTangents: true, axes: true, thickLines: true };
  for (const line of lines) {
    const [command, ...rest] = line.split(" ");
    const n = rest.map(Number);
    switch (command) {
    case "c": {
      const list = [];
      for (let i = 0; i < n[0]; ++i)
        list.push({ x: n[1 + 3 * i] || 0, y: n[2 + 3 * i] || 0, r: n[3 + 3 * i] || 0 });
      page.showCircles(list);
      out.push("-");
      break;
    }
    case "p": {
      const change = page.press(core.MouseButton[rest[0]], n[1], n[2]);
      const request = page.cursorRequest();
      out.push(`${changed(change)} ${nameOf(core.CursorRequestKind, request.kind)} ${request.point.x} ${request.point.y}`);
      break;
    }
    case "m": page.move(n[0], n[1]); break;
    case "r": out.push(`${changed(page.release())} ${page.undoName()}`); break;
    case "k": out.push(`${changed(page.key(core.EditKey[rest[0]], n[1] !== 0))} ${page.selectedCircle()}`); break;
    case "e": out.push(changed(page.endKeyRun())); break;
    case "z": out.push(changed(page.reset())); break;
    case "g": out.push(changed(page.makeRandomCircles(n[0]))); break;
    case "a": out.push(`${changed(page.startAnimation(n[0]))} ${page.isAnimating() ? 1 : 0}`); break;
    case "f": out.push(page.animationFrame(n[0]) ? "1" : "0"); break;
    case "s": out.push(changed(page.stopAnimation())); break;
    case "t": out.push(String(core.Page.floatDigits())); break;
    case "w": {
      // The replay's page has no font: a page of its own measures as it does.
      const fields = { internal: "internalTangents", axes: "axes", labels: "labels", straightness: "straightness",
                       menelaus: "menelaus", thick: "thickLines" };
      const views = { ...noViews };
      for (const name of rest[0] === "-" ? [] : rest[0].split(","))
        views[fields[name]] = true;
      const fontless = new core.Page();
      fontless.showCircles(page.circles());
      fontless.setViews(views);
      const svg = new TextEncoder().encode(fontless.svg("Monge's Circle Theorem", "The three points lie on one line."));
      fontless.delete();
      out.push(`${textHash(svg)} ${svg.length}`);
      break;
    }
    case "l": {
      const read = page.openLink(rest[0] === "-" ? "" : rest[0]);
      out.push(`${read.read ? 1 : 0} ${nameOf(core.LinkProblem, read.problem)} ${read.entry}`);
      break;
    }
    case "d": {
      const shown = window.MongePage.views();
      page.setViews(noViews);
      const scene = Array.from(page.scene(core.PageMarks.None));
      const svg = svgOf();
      page.setViews(withoutTexts);
      const viewed = Array.from(page.scene(core.PageMarks.None));
      const viewedSvg = svgOf();
      page.setViews(shown);
      out.push(page.figureState(), `${hash(scene)} ${scene.length} ${hash(viewed)} ${viewed.length}`, page.writeLink(),
               `${textHash(svg)} ${svg.length} ${textHash(viewedSvg)} ${viewedSvg.length}`);
      break;
    }
    }
  }
  return out;
}

// How many lines a command prints: none for a move, four for a dump, one for the others.
function LinesOf(line) {
  return line === "d" ? 4 : line.startsWith("m ") ? 0 : 1;
}

// The first differing line of two runs, for a message.
function FirstDifference(lines, a, b) {
  let at = 0;
  for (const line of lines) {
    for (let i = 0; i < LinesOf(line); ++i, ++at)
      if (a[at] !== b[at])
        return `after "${line}": page "${a[at]}", native "${b[at]}"`;
  }
  return a.length === b.length ? "" : "different lengths";
}

// A page of Browser's opened on Address in a context of Options, ready, its errors and the
// requests that left 127.0.0.1 collected for ClosePage to check.
async function OpenPage(browser, address, options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  const foreign = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("request", (request) => {
    if (!/^(http:\/\/127\.0\.0\.1:|file:|data:|blob:)/.test(request.url()))
      foreign.push(request.url());
  });
  await page.goto(address);
  await page.evaluate(() => window.MongePage.ready);
  page.errors = errors;
  page.foreign = foreign;
  return page;
}

async function ClosePage(page) {
  assert.deepEqual(page.errors, [], "the page threw");
  assert.deepEqual(page.foreign, [], "the page reached beyond this machine");
  await page.context().close();
}

// The browser and the server a test file started, once its checks are done.
async function StopBrowsing(browser, server) {
  if (browser)
    await browser.close();
  if (server)
    await new Promise((resolve) => server.close(resolve));
}

// A circle of the module's, from [x, y, r].
function Circle([x, y, r]) {
  return { x, y, r };
}

module.exports = { root, buildDir, pageFile, NativeReplay, StartServer, Checks, ChromiumPath, kChromiumFlags, Random,
                   Sequence, RunInPage, LinesOf, FirstDifference, RandomCircles, Circle, OpenPage, ClosePage,
                   StopBrowsing };
