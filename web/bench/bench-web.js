// The page's speed in Debian's headless Chromium (a benchmark, not a test): the first draw from
// navigation, a drag step with the whole surface redrawn, one animation frame, and a frame of the
// proof in space, each the median of several runs, printed as a table against its goal.
//
//   node web/bench/bench-web.js build/web/monge-circles.html
"use strict";
const path = require("path");
if (process.argv[2])
  process.env.MONGE_WEB_BUILD = path.dirname(path.resolve(process.argv[2]));
const { chromium } = require("playwright-core");
const support = require("../test/support.js");

const kLoads = 15;
const kSteps = 2000;
const kRuns = 7;
const kProofFrames = 200;

function Median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Runs inside the page: Steps moves of a drag of circle 2's centre, each drawn in full and read
// back (one pixel), so that the drawing is done, not only queued; milliseconds a step. Views
// names the buttons of the views switched on for the run.
function DragSteps([steps, views]) {
  const { core, page, draw } = window.MongePage;
  const toggle = () => views.forEach((id) => document.getElementById(id).click());
  toggle();
  page.showCircles([{ x: 234, y: 444, r: 79 }, { x: 401, y: 247, r: 35 }, { x: 446, y: 347, r: 21 }]);
  page.press(core.MouseButton.Left, 401, 247);
  const context = document.getElementById("surface").getContext("2d");
  const start = performance.now();
  for (let i = 0; i < steps; ++i) {
    page.move(401 + (i % 100), 247 + (i % 37));
    draw();
    context.getImageData(0, 0, 1, 1);
  }
  const each = (performance.now() - start) / steps;
  page.release();
  toggle();
  return each;
}

const kEveryView = ["view-internal", "view-axes", "view-labels", "view-straightness", "view-menelaus", "view-thick"];

// One frame of the drift: every circle dragged along its path, the surface drawn in full.
function AnimationFrames(frames) {
  const { page, draw } = window.MongePage;
  page.showCircles([{ x: 234, y: 444, r: 79 }, { x: 401, y: 247, r: 35 }, { x: 446, y: 347, r: 21 }]);
  page.startAnimation(7);
  const context = document.getElementById("surface").getContext("2d");
  const start = performance.now();
  for (let i = 0; i < frames; ++i) {
    page.animationFrame(i * 16.7);
    draw();
    context.getImageData(0, 0, 1, 1);
  }
  const each = (performance.now() - start) / frames;
  page.stopAnimation();
  return each;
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

(async () => {
  const file = support.pageFile;
  const { server, url } = await support.StartServer();
  const browser = await chromium.launch({ executablePath: support.ChromiumPath(), args: support.kChromiumFlags });
  try {
    const context = await browser.newContext({ viewport: { width: 1000, height: 760 } });
    const firstDraws = [];
    for (let i = 0; i < kLoads; ++i) {
      const page = await context.newPage();
      await page.goto(url + "#1=234,444,79;2=401,247,35;3=446,347,21");
      await page.evaluate(() => window.MongePage.ready);
      firstDraws.push(await page.evaluate(() => window.MongePage.firstDraw));
      await page.close();
    }
    const page = await context.newPage();
    await page.goto(url);
    await page.evaluate(() => window.MongePage.ready);
    const drags = [], viewed = [], frames = [], proofs = [];
    for (let i = 0; i < kRuns; ++i) {
      drags.push(await page.evaluate(DragSteps, [kSteps, []]));
      viewed.push(await page.evaluate(DragSteps, [kSteps, kEveryView]));
      frames.push(await page.evaluate(AnimationFrames, kSteps));
      proofs.push(await page.evaluate(ProofFrames, kProofFrames));
    }
    const rows = [
      ["first draw from navigation", Median(firstDraws), "ms", 100],
      ["drag step, model and full redraw", Median(drags), "ms", 0.5],
      ["drag step with every view on", Median(viewed), "ms", 1],
      ["animation frame, model and full redraw", Median(frames), "ms", 2],
      ["proof in space frame, turned and fully redrawn", Median(proofs), "ms", 2],
    ];
    console.log(`monge-circles page (${path.basename(file)}), headless Chromium, medians of ${kLoads} loads / ${kRuns} runs of ${kSteps}`);
    console.log("| case | median | goal |\n|---|---|---|");
    for (const [name, value, unit, goal] of rows)
      console.log(`| ${name} | ${value.toFixed(value < 1 ? 3 : 1)} ${unit} | ${goal} ${unit}${value > goal ? " (missed)" : ""} |`);
  } finally {
    await browser.close();
    server.close();
  }
})();
