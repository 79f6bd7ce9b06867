// The plane view on the page in Debian's headless Chromium: the buttons in the desktop's words,
// Shift+wheel and a touchpad's pinch over the surface, fingers on an emulated touch screen, and
// the presentation mode in the browser's full screen.
//
//   node --test-reporter=spec web/test/plane.test.js      (after `make web`)
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { chromium } = require("playwright-core");
const support = require("./support.js");
const { PageTranslations, ModuleWords, Key } = require("../tools/translations.js");

let browser, server, url;

before(async () => {
  assert.ok(fs.existsSync(support.pageFile), `${support.pageFile} is missing: run make web`);
  ({ server, url } = await support.StartServer());
  const executablePath = support.ChromiumPath();
  assert.ok(executablePath, "no chromium on this machine");
  browser = await chromium.launch({ executablePath, args: support.kChromiumFlags });
});

after(() => support.StopBrowsing(browser, server));

const kIssueFigure = "#1=150,150,60;2=450,170,45;3=300,430,30";

function OpenPage(options = {}, address = url + kIssueFigure) {
  return support.OpenPage(browser, address, { viewport: { width: 1000, height: 760 }, ...options });
}
function PlaneView(page) {
  return page.evaluate(() => window.MongePage.page.planeView());
}
function Circles(page) {
  return page.evaluate(() => window.MongePage.page.circles().map((c) => [c.x, c.y, c.r]));
}
function StepNames(page) {
  return page.evaluate(() => window.MongePage.page.stepNames());
}
// The viewport position of surface position (x, y), pixel P's centre at P.
async function Client(page, x, y) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById("surface").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width };
  });
  const scale = rect.width / 569;
  return [rect.left + (x + 0.5) * scale, rect.top + (y + 0.5) * scale];
}
// Where the point of the plane at surface position (x, y) of View lies in figure coordinates.
const FigurePoint = (view, x, y) => [(x - view.offsetX) / view.scale, (y - view.offsetY) / view.scale];

test("the plane's buttons zoom about the centre, show the whole figure and the designed plane, in the desktop's words", async () => {
  const page = await OpenPage();
  assert.deepEqual(await PlaneView(page), { scale: 1, offsetX: 0, offsetY: 0 });
  await page.click("#whole-figure");
  const whole = await PlaneView(page);
  assert.ok(whole.scale < 1, `${whole.scale}`);
  // The meeting points (1350, 230), (450, 710) and (0, 950) all show.
  for (const [x, y] of [[1350, 230], [450, 710], [0, 950]]) {
    const sx = Math.round(whole.scale * x) + whole.offsetX, sy = Math.round(whole.scale * y) + whole.offsetY;
    assert.ok(sx >= 0 && sx < 569 && sy >= 0 && sy < 569, `(${x}, ${y}) shows at (${sx}, ${sy})`);
  }
  // The surface paints the module's shapes at that view: the first circle's outline about where
  // the view shows its centre, at its scaled radius.
  const outline = await page.evaluate(() => {
    const { core, shapes } = window.MongePage;
    const s = shapes(core.PageMarks.None, 1).find((e) => e.kind === core.ShapeKind.Ellipse);
    return [(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2, (s.b.x - s.a.x) / 2];
  });
  const centre = [Math.round(whole.scale * 150) + whole.offsetX, Math.round(whole.scale * 150) + whole.offsetY];
  assert.ok(Math.abs(outline[0] - centre[0]) <= 1 && Math.abs(outline[1] - centre[1]) <= 1, `${outline} / ${centre}`);
  assert.ok(Math.abs(outline[2] - whole.scale * 60) <= 1, `radius ${outline[2]}`);
  await page.click("#designed-plane");
  assert.deepEqual(await PlaneView(page), { scale: 1, offsetX: 0, offsetY: 0 });
  // Two presses double the scale, as the desktop's items; as many back give the designed view.
  for (let i = 0; i < 2; ++i)
    await page.click("#zoom-plane-in");
  const doubled = await PlaneView(page);
  assert.equal(doubled.scale, 2);
  for (const v of FigurePoint(doubled, 284, 284))
    assert.ok(Math.abs(v - 284) <= 0.5, `the centre stays within half a pixel: ${v}`);
  for (let i = 0; i < 2; ++i)
    await page.click("#zoom-plane-out");
  assert.deepEqual(await PlaneView(page), { scale: 1, offsetX: 0, offsetY: 0 });
  assert.deepEqual(await StepNames(page), [], "no view is a step");

  // The words are the desktop's menu items' in each language.
  const tables = PageTranslations(path.join(support.root, "web/site/strings.js"), path.join(support.root, "translations"),
                                  ModuleWords(path.join(support.buildDir, "page_facts.js")));
  const strings = require("../site/strings.js");
  for (const language of ["de", "fr", "es"]) {
    await page.selectOption("#language", language);
    const shown = await page.evaluate(() => ["zoom-plane-in", "zoom-plane-out", "designed-plane", "whole-figure", "presentation"]
      .map((id) => document.getElementById(id).textContent));
    const expected = ["ZoomPlaneIn", "ZoomPlaneOut", "DesignedPlane", "WholeFigure", "PresentationMode"].map((entry) => {
      const [context, source] = strings[entry];
      return tables[language][Key(context, source)].replace(/&(.)/g, "$1");
    });
    assert.deepEqual(shown, expected, language);
  }
  await support.ClosePage(page);
});

test("the desktop's Alt keys zoom, pan, show the whole figure and the designed plane", async () => {
  const page = await OpenPage();
  await page.keyboard.press("Alt+9");
  const whole = await PlaneView(page);
  assert.ok(whole.scale < 1);
  await page.keyboard.press("Alt+0");
  assert.deepEqual(await PlaneView(page), { scale: 1, offsetX: 0, offsetY: 0 });
  // Left shows more of what lies to the left: the plane moves right by an eighth of the surface.
  for (const [key, dx, dy] of [["ArrowLeft", 71, 0], ["ArrowRight", 0, 0], ["ArrowUp", 0, 71], ["ArrowDown", 0, 0]]) {
    await page.keyboard.press(`Alt+${key}`);
    const view = await PlaneView(page);
    assert.deepEqual([view.offsetX, view.offsetY], [dx, dy], key);
  }
  await page.keyboard.press("Alt+=");
  await page.keyboard.press("Alt+=");
  assert.equal((await PlaneView(page)).scale, 2);
  await page.keyboard.press("Alt+-");
  assert.ok(Math.abs((await PlaneView(page)).scale - Math.SQRT2) < 1e-12);
  assert.deepEqual(await StepNames(page), []);
  assert.equal(await page.getAttribute("#whole-figure", "aria-keyshortcuts"), "Alt+9");
  await support.ClosePage(page);
});

test("Shift+wheel zooms by steps about the pointer, Ctrl+wheel scales in place of the browser's zoom, the wheel scrolls", async () => {
  const page = await OpenPage();
  await page.evaluate(() => {
    window.wheelsPrevented = [];
    window.addEventListener("wheel", (e) => window.wheelsPrevented.push(e.defaultPrevented));
  });
  const [cx, cy] = await Client(page, 100, 200);
  await page.mouse.move(cx, cy);
  await page.mouse.wheel(0, 100);
  assert.deepEqual(await PlaneView(page), { scale: 1, offsetX: 0, offsetY: 0 }, "the plain wheel");
  await page.keyboard.down("Shift");
  await page.mouse.wheel(0, -100);
  await page.mouse.wheel(0, -50);
  await page.mouse.wheel(0, -50);
  await page.keyboard.up("Shift");
  const zoomed = await PlaneView(page);
  assert.equal(zoomed.scale, 2 ** (2 / 4), "two notches, one of them in halves");
  const [fx, fy] = FigurePoint(zoomed, 100, 200);
  assert.ok(Math.abs(fx - 100) <= 1 && Math.abs(fy - 200) <= 1, `the point under the pointer stays: ${fx}, ${fy}`);
  await page.keyboard.down("Control");
  await page.mouse.wheel(0, -100 * Math.log(2));
  await page.keyboard.up("Control");
  const pinched = await PlaneView(page);
  // The browser carries the delta in single precision.
  assert.ok(Math.abs(pinched.scale / zoomed.scale - 2) < 1e-6, `${pinched.scale}`);
  const prevented = await page.evaluate(() => window.wheelsPrevented);
  assert.deepEqual(prevented, [false, true, true, true, true], "the page keeps its plain wheel, the plane the others");
  assert.equal(await page.evaluate(() => window.visualViewport.scale), 1, "the browser did not zoom");
  assert.deepEqual(await StepNames(page), []);
  await support.ClosePage(page);
});

// Touches through the DevTools protocol, which Chromium turns into touch pointer events.
async function Touch(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = async (type, points) => {
    const touchPoints = [];
    for (const [id, x, y] of points) {
      const [cx, cy] = await Client(page, x, y);
      touchPoints.push({ id, x: cx, y: cy });
    }
    await cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
    // Moves reach the page with the next frame.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
  };
  return {
    start: (points) => send("touchStart", points),
    move: (points) => send("touchMove", points),
    end: (points) => send("touchEnd", points),
  };
}

test("one finger edits; a second puts the figure back with no step, and two pinch and carry the plane", async () => {
  const page = await OpenPage({ hasTouch: true, isMobile: false }, url + "#1=150,150,60");
  const touch = await Touch(page);
  // One finger makes a circle, as the mouse does once the desktop has put its pointer on the new
  // rim: 40 pixels from there, a radius of 44.
  await touch.start([[0, 400, 400]]);
  await touch.move([[0, 440, 400]]);
  await touch.end([]);
  assert.deepEqual(await Circles(page), [[150, 150, 60], [400, 400, 44]]);
  assert.equal((await StepNames(page)).length, 1);
  // A drag of circle 1 that a second finger cancels.
  await touch.start([[0, 150, 150]]);
  await touch.move([[0, 200, 180]]);
  assert.deepEqual((await Circles(page))[0], [200, 180, 60], "the drag under way");
  await touch.start([[0, 200, 180], [1, 300, 180]]);
  assert.deepEqual(await Circles(page), [[150, 150, 60], [400, 400, 44]], "back where the press found it");
  const start = await PlaneView(page);
  // Spread to twice the distance about the same midpoint (250, 180), then carried 20 right.
  await touch.move([[0, 150, 180], [1, 350, 180]]);
  const pinched = await PlaneView(page);
  assert.ok(Math.abs(pinched.scale - 2 * start.scale) < 1e-9, `${pinched.scale}`);
  await touch.move([[0, 170, 180], [1, 370, 180]]);
  const carried = await PlaneView(page);
  assert.equal(carried.offsetX - pinched.offsetX, 20);
  const [fx, fy] = FigurePoint(carried, 270, 180);
  assert.ok(Math.abs(fx - 250) <= 0.5 && Math.abs(fy - 180) <= 0.5, `${fx}, ${fy}`);
  // One finger lifted: the other does nothing until it goes too.
  await touch.end([[0, 170, 180]]);
  await touch.move([[0, 100, 100]]);
  assert.deepEqual(await PlaneView(page), carried);
  await touch.end([]);
  assert.deepEqual(await Circles(page), [[150, 150, 60], [400, 400, 44]]);
  assert.equal((await StepNames(page)).length, 1, "neither the cancelled drag nor the pinch is a step");
  await support.ClosePage(page);
});

// Whether the surface's circles are drawn in Thick Lines' pen.
function ThickCircles(page) {
  return page.evaluate(() => {
    const { core, shapes } = window.MongePage;
    return shapes(core.PageMarks.None, 1).some((s) => s.kind === core.ShapeKind.Ellipse && s.stroke.width === 3);
  });
}

test("presentation shows the surface alone in full screen, in thick lines, and its end restores the page", async () => {
  const page = await OpenPage();
  const canvasWidth = () => page.evaluate(() => document.getElementById("surface").width);
  const layout = () => page.evaluate(() => ({
    memo: getComputedStyle(document.getElementById("memo")).display,
    surface: document.getElementById("surface").getBoundingClientRect().toJSON(),
    pressed: document.getElementById("presentation").getAttribute("aria-pressed"),
  }));
  const before = await layout();
  const designedWidth = await canvasWidth();
  await page.click("#whole-figure");
  const view = await PlaneView(page);
  const thick = await page.evaluate(() => window.MongePage.views().thickLines);
  await page.click("#presentation");
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById("form") &&
    document.getElementById("presentation").getAttribute("aria-pressed") === "true");
  const shown = await layout();
  assert.equal(shown.memo, "none");
  assert.equal(shown.pressed, "true");
  const side = await page.evaluate(() => Math.min(window.innerWidth, window.innerHeight));
  assert.ok(Math.abs(shown.surface.width - side) <= 1, `${shown.surface.width} of ${side}`);
  assert.ok(Math.abs(shown.surface.height - side) <= 1);
  assert.equal(await canvasWidth(), Math.round(side * (await page.evaluate(() => window.devicePixelRatio))));
  assert.deepEqual(await PlaneView(page), view, "the plane view kept");
  // The thick lines show in the scene yet are not among the views the page keeps.
  assert.equal(thick, false);
  assert.ok(await ThickCircles(page), "thick lines while presenting");
  assert.equal(await page.evaluate(() => window.MongePage.views().thickLines), false);
  // The desktop's key, and the browser's own way out, each end it.
  const Left = () => page.waitForFunction(() => document.fullscreenElement === null &&
    document.getElementById("presentation").getAttribute("aria-pressed") === "false");
  await page.keyboard.press("Shift+F5");
  await Left();
  assert.deepEqual(await layout(), before);
  assert.equal(await canvasWidth(), designedWidth);
  await page.keyboard.press("Shift+F5");
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.evaluate(() => document.exitFullscreen());
  await Left();
  assert.deepEqual(await layout(), before);
  assert.deepEqual(await PlaneView(page), view);
  assert.ok(!(await ThickCircles(page)), "thin lines again");
  await support.ClosePage(page);
});
