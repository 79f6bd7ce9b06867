// The page as students meet it, in Debian's headless Chromium: phones and touch, every language
// without a character reference showing, files and links as students pass them on, what a
// screen reader hears, the page in a course page's frame and installed on a home screen.
//
//   node --test-reporter=spec web/test/student.test.js      (after `make web`)
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { chromium } = require("playwright-core");
const support = require("./support.js");
const { PageTranslations, ModuleWords } = require("../tools/translations.js");

// Each check counts itself, for the plain closing line.
const check = support.Checks(test);

const shots = path.join(support.buildDir, "screenshots");
const kWorked = "#1=234,444,79;2=401,247,35;3=446,347,21";
const kPhones = [
  { name: "phone-portrait", viewport: { width: 390, height: 844 } },
  { name: "phone-small", viewport: { width: 360, height: 640 } },
  { name: "phone-landscape", viewport: { width: 844, height: 390 } },
];
const kTouch = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
let browser, server, url, origin;

before(async () => {
  assert.ok(fs.existsSync(support.pageFile), `${support.pageFile} is missing: run make web`);
  ({ server, url } = await support.StartServer());
  origin = new URL(url).origin;
  browser = await chromium.launch({ executablePath: support.ChromiumPath(), args: support.kChromiumFlags });
  fs.mkdirSync(shots, { recursive: true });
});

after(() => support.StopBrowsing(browser, server));

// A page opened ready, as page.test.js opens it, with no service worker unless asked for.
function OpenPage(options = {}, address = url) {
  return support.OpenPage(browser, address, { viewport: { width: 1000, height: 760 }, serviceWorkers: "block", ...options });
}
const Close = support.ClosePage;

function Circles(page) {
  return page.evaluate(() => window.MongePage.page.circles().map((c) => [c.x, c.y, c.r]));
}
function StepNames(page) {
  return page.evaluate(() => window.MongePage.page.stepNames());
}
function Note(page) {
  return page.textContent("#note");
}
// Waits for the frame the page asked for, so that what it drew and wrote is there.
function Frame(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
}

// A surface pixel's centre in the viewport's CSS pixels.
async function SurfacePoint(page) {
  const box = await page.locator("#surface").boundingBox();
  return (x, y) => ({ x: box.x + (x + 0.5) * box.width / 569, y: box.y + (y + 0.5) * box.width / 569, scale: box.width / 569 });
}

// Fingers through Chromium's own touch input, which the page hears as pointer events of touch.
async function Fingers(page) {
  const session = await page.context().newCDPSession(page);
  const send = (type, points) => session.send("Input.dispatchTouchEvent",
    { type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })) });
  return {
    down: (...points) => send("touchStart", points),
    move: (...points) => send("touchMove", points),
    up: () => send("touchEnd", []),
  };
}

check("no page text in any language holds a character reference", async () => {
  const tables = PageTranslations(path.join(support.root, "web/site/strings.js"), path.join(support.root, "translations"),
                                  ModuleWords(path.join(support.buildDir, "page_facts.js")));
  const reference = /&(#\d+|#x[0-9a-f]+|[a-z]+);/i;
  for (const [language, table] of Object.entries(tables))
    for (const [key, text] of Object.entries(table))
      assert.doesNotMatch(text, reference, `${language}: ${key}`);
  // What the page shows and says in each language: its texts, names and tooltips, the
  // description, the surface's words with every view on, a step's name and a note.
  const page = await OpenPage({}, url + kWorked);
  for (const id of ["view-internal", "view-axes", "view-labels", "view-straightness", "view-menelaus"])
    await page.click("#" + id);
  for (const language of ["fr", "de", "es", "en"]) {
    await page.selectOption("#language", language);
    await page.click("#makerand");
    await page.evaluate(() => { location.hash = "#1=5,5"; });
    await page.waitForFunction(() => document.getElementById("note").textContent !== "");
    await Frame(page);
    const shown = await page.evaluate(() => {
      const texts = [document.title, document.getElementById("memo").value];
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      while (walker.nextNode())
        if (walker.currentNode.parentElement.tagName !== "SCRIPT")
          texts.push(walker.currentNode.nodeValue);
      for (const e of document.querySelectorAll("[aria-label], [title]"))
        texts.push(e.getAttribute("aria-label") || "", e.getAttribute("title") || "");
      const { core, shapes, page } = window.MongePage;
      for (const s of shapes(core.PageMarks.None, 1))
        texts.push(s.text);
      texts.push(page.describeFigure(), ...page.stepNames());
      return texts;
    });
    for (const text of shown)
      assert.doesNotMatch(text, reference, `${language}: ${text}`);
    if (language === "fr")
      assert.ok(shown.some((text) => text.includes("\u00a0")), "French keeps its no-break spaces");
  }
  await Close(page);
});

check("a finger takes a centre or a rim within its reach; the mouse keeps the designed rules", async () => {
  const page = await OpenPage({ viewport: kPhones[0].viewport, ...kTouch }, url + "#1=200,200,40");
  const at = await SurfacePoint(page);
  const fingers = await Fingers(page);
  const drag = async ([x, y], [dx, dy]) => {
    const p = at(x, y);
    await fingers.down([p.x, p.y]);
    for (let i = 1; i <= 10; ++i)
      await fingers.move([p.x + dx * i / 10, p.y + dy * i / 10]);
    await fingers.up();
    await Frame(page);
  };
  // 3 CSS pixels from the centre, then 20 to the right: the circle moves whole, with no jump.
  const css = 569 / 390;
  await drag([200 + Math.round(3 * css), 200], [20, 0]);
  assert.deepEqual(await Circles(page), [[200 + Math.round(20 * css), 200, 40]]);
  assert.deepEqual(await StepNames(page), ["Move Circle 1"]);
  // 3 CSS pixels outside the rim: the radius, from the rim, not a new circle.
  const [[x]] = await Circles(page);
  await drag([x + 40 + Math.round(3 * css), 200], [10, 0]);
  const circles = await Circles(page);
  assert.equal(circles.length, 1, JSON.stringify(circles));
  assert.ok(Math.abs(circles[0][2] - (40 + 10 * css)) <= 1, JSON.stringify(circles));
  await Close(page);

  // The mouse, 3 pixels outside the rim on the designed form: a new circle, as designed.
  const desktop = await OpenPage({}, url + "#1=200,200,40");
  const box = await desktop.locator("#surface").boundingBox();
  await desktop.mouse.move(box.x + 243.5, box.y + 200.5);
  await desktop.mouse.down();
  await desktop.mouse.up();
  assert.equal((await Circles(desktop)).length, 2);
  await Close(desktop);
});

check("a drag's first move resizes from the rim, with no jump of the radius", async () => {
  const page = await OpenPage({}, url + "#1=200,200,20");
  const box = await page.locator("#surface").boundingBox();
  await page.mouse.move(box.x + 210.5, box.y + 200.5);
  await page.mouse.down();
  await page.mouse.move(box.x + 211.5, box.y + 200.5);
  assert.deepEqual(await Circles(page), [[200, 200, 21]]);
  await page.mouse.move(box.x + 200.5, box.y + 200.5);
  await page.mouse.up();
  assert.deepEqual(await Circles(page), [[200, 200, 10]]);
  await Close(page);
});

check("a second finger gives up the first one's gesture, and a double tap makes one circle", async () => {
  const page = await OpenPage({ viewport: kPhones[0].viewport, ...kTouch }, url + "#1=200,200,40");
  const at = await SurfacePoint(page);
  const fingers = await Fingers(page);
  // One finger on empty ground sizes a circle; a second one lands and the two spread apart.
  const a = at(400, 400), b = at(300, 300);
  await fingers.down([a.x, a.y]);
  await fingers.move([a.x + 30, a.y]);
  assert.equal((await Circles(page)).length, 2, "the first finger's circle");
  await fingers.down([a.x + 30, a.y], [b.x, b.y]);
  for (let i = 1; i <= 5; ++i)
    await fingers.move([a.x + 30 + 10 * i, a.y], [b.x - 10 * i, b.y - 10 * i]);
  await fingers.up();
  await Frame(page);
  assert.deepEqual(await Circles(page), [[200, 200, 40]]);
  assert.deepEqual(await StepNames(page), []);
  assert.equal(await page.isDisabled("#undo"), true);
  // The two fingers carried the plane; the taps below are read at the designed view.
  await page.evaluate(() => window.MongePage.page.showDesignedPlane());
  // Two taps in one place: one new circle, one step.
  const c = at(450, 120);
  await page.touchscreen.tap(c.x, c.y);
  await page.touchscreen.tap(c.x, c.y);
  await Frame(page);
  assert.deepEqual(await Circles(page), [[200, 200, 40], [450, 120, 4]]);
  assert.deepEqual(await StepNames(page), ["New Circle 2"]);
  await Close(page);
});

check("Open refuses a file too large for a figure before reading it, in the program's words", async () => {
  const page = await OpenPage({}, url + kWorked);
  await page.evaluate(() => {
    window.readCount = 0;
    for (const name of ["arrayBuffer", "text", "stream"]) {
      const original = Blob.prototype[name];
      Blob.prototype[name] = function (...args) {
        ++window.readCount;
        return original.apply(this, args);
      };
    }
  });
  const open = async (name, buffer) => {
    await page.evaluate(() => { document.getElementById("note").textContent = ""; });
    await page.setInputFiles("#file", { name, mimeType: "application/json", buffer });
    await page.waitForFunction(() => document.getElementById("note").textContent !== "");
    return Note(page);
  };
  const size = 16 * 1024 * 1024 + 5;
  assert.equal(await open("huge.monge", Buffer.alloc(size, 32)),
               `cannot open “huge.monge”: it is too large to open (${size} bytes; at most 1 MiB).`);
  assert.equal(await page.evaluate(() => window.readCount), 0, "the file was read");
  assert.equal((await Circles(page)).length, 3);
  // One byte within the limit is read, and refused for what it holds.
  assert.equal(await open("spaces.monge", Buffer.alloc(1024 * 1024, 32)), "cannot open “spaces.monge”: it is empty.");
  assert.equal(await page.evaluate(() => window.readCount), 1);
  await Close(page);
});

check("a bad link's note says what became of the figure, follows the language and goes with the next step", async () => {
  const page = await OpenPage({}, url + kWorked);
  await page.evaluate(() => { location.hash = "#1=5,5,3"; });
  await page.waitForFunction(() => document.getElementById("note").textContent !== "");
  assert.equal(await Note(page), "The figure in this link could not be read, so the figure stays as it was: " +
                                 "the radius of circle 1 lies outside the range 4 to 2,828,427.");
  assert.equal((await Circles(page)).length, 3);
  await page.selectOption("#language", "de");
  assert.match(await Note(page), /^Die Figur in diesem Link ließ sich nicht lesen/);
  await page.click("#makerand");
  assert.equal(await Note(page), "");
  await page.click("#undo");
  assert.equal(await Note(page), "");
  await Close(page);

  // What chat and mail programs do to a link.
  for (const [fragment, circles] of [
    [kWorked + ";", [[234, 444, 79], [401, 247, 35], [446, 347, 21]]],
    ["#1=234%2C444%2C79;2%3D401,247,35", [[234, 444, 79], [401, 247, 35]]],
    ["#1=234, 444, 79; 2=401, 247, 35", [[234, 444, 79], [401, 247, 35]]],
    ["#1=234,444,79&utm_source=newsletter&utm_medium=email", [[234, 444, 79]]],
  ]) {
    const shared = await OpenPage({}, url + fragment);
    assert.deepEqual(await Circles(shared), circles, fragment);
    assert.equal(await Note(shared), "", fragment);
    await Close(shared);
  }
  const far = await OpenPage({}, url + "#1=234,99999999999,79");
  assert.equal(await Note(far), "The figure in this link could not be read, so the surface starts empty: " +
                                "circle 1 lies outside the range -1,000,000 to 1,000,000.");
  await Close(far);
});

// The node of the accessibility tree Chromium gives the surface.
async function SurfaceNode(page) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  const value = (node, name) => (node[name] && node[name].value) || "";
  const property = (node, name) => ((node.properties || []).find((p) => p.name === name) || { value: {} }).value.value;
  const found = nodes.find((node) => value(node, "name").startsWith("Drawing surface"));
  assert.ok(found, "no node named for the surface");
  return { role: value(found, "role"), name: value(found, "name"), description: value(found, "description"),
           focusable: property(found, "focusable") === true, focused: property(found, "focused") === true };
}

check("a screen reader hears each key that changes the figure, and reaches the surface by its role", async () => {
  const page = await OpenPage({}, url + kWorked);
  let node = await SurfaceNode(page);
  assert.equal(node.role, "application");
  assert.ok(node.focusable);
  assert.equal(node.name, "Drawing surface, three circles and the red line");
  assert.match(node.description, /^Three circles\. Circle 1, magenta: centre 234, 444, radius 79\./);
  await page.focus("#surface");
  await page.keyboard.press("2");
  assert.equal(await page.textContent("#announce"), "Circle 2 is selected. Circle 2, lime: centre 401, 247, radius 35. " +
                                                   "Red line through (515, 500), (523, 311) and (534, 90).");
  await page.keyboard.press("Shift+ArrowRight");
  assert.match(await page.textContent("#announce"), /^Circle 2 is selected\. Circle 2, lime: centre 411, 247, radius 35\./);
  node = await SurfaceNode(page);
  assert.equal(node.name, "Drawing surface, three circles and the red line. Circle 2 is selected.");
  assert.match(node.description, /Circle 2, lime: centre 411, 247, radius 35\./);
  assert.ok(node.focused);
  await page.keyboard.press("PageUp");
  assert.match(await page.textContent("#announce"), /centre 411, 247, radius 45\./);
  await Close(page);
});

check("the smaller faults: Save's name, Reset, the animation's feedback, a link from disk", async () => {
  const page = await OpenPage();
  // The first Reset of an empty page changes nothing, and is no step.
  await page.click("#reset");
  assert.equal(await page.isDisabled("#undo"), true);
  assert.deepEqual(await StepNames(page), []);
  // Animate without circles says why nothing moves.
  await page.click("#animate");
  assert.equal(await Note(page), "There is nothing to animate yet: make circles first.");
  assert.equal(await page.getAttribute("#animate", "aria-pressed"), "false");
  // Save offers the name of the file opened.
  const example = fs.readFileSync(path.join(support.root, "docs/example.monge"));
  await page.setInputFiles("#file", { name: "desktop-seed5.monge", mimeType: "application/json", buffer: example });
  await page.waitForFunction(() => document.getElementById("note").textContent.startsWith("Opened"));
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  assert.equal(download.suggestedFilename(), "desktop-seed5.monge");
  // The exports, Save and Copy Link keep the animation running; Undo says it undoes it.
  await page.click("#animate");
  for (const id of ["png1", "svg", "save"]) {
    await Promise.all([page.waitForEvent("download"), page.click("#" + id)]);
    assert.equal(await page.getAttribute("#animate", "aria-pressed"), "true", id);
    assert.ok(await page.evaluate(() => window.MongePage.page.isAnimating()), id);
  }
  await page.click("#copylink");
  assert.ok(await page.evaluate(() => window.MongePage.page.isAnimating()), "copylink");
  assert.equal(await page.getAttribute("#undo", "title"), "Undo Animate");
  assert.equal(await page.isDisabled("#undo"), false);
  await page.click("#undo");
  assert.equal(await page.getAttribute("#animate", "aria-pressed"), "false");
  assert.deepEqual(await Circles(page), [[234, 444, 79], [401, 247, 35], [446, 347, 21]]);
  await Close(page);

  // A link copied from a page opened from disk works on this computer only, and says so.
  const local = await OpenPage({}, "file://" + support.pageFile + "#1=100,100,40");
  await local.evaluate(() => {
    Object.defineProperty(navigator, "clipboard", { value: { writeText: async (text) => { window.copied = text; } } });
  });
  await local.click("#copylink");
  assert.match(await Note(local), /^The link to this figure is copied, but it opens only on this computer/);
  assert.equal(await local.evaluate(() => window.copied), "file://" + support.pageFile + "#1=100,100,40");
  await Close(local);
});

// The controls a finger may press, with their boxes, and every text's size, on the page as laid
// out: what a phone's screen shows.
function LayoutFacts() {
  const visible = (e) => {
    const r = e.getBoundingClientRect();
    const style = getComputedStyle(e);
    return r.width > 0 && r.height > 0 && style.visibility !== "hidden" && style.display !== "none" && !e.closest(".unseen");
  };
  const controls = Array.from(document.querySelectorAll("button, select, a[href], textarea, [tabindex]:not([tabindex='-1'])"))
    .filter((e) => visible(e) && e.id !== "surface" && e.id !== "memo")
    .map((e) => { const r = e.getBoundingClientRect(); return { id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom }; });
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  while (walker.nextNode()) {
    const e = walker.currentNode.parentElement;
    if (walker.currentNode.nodeValue.trim() && visible(e))
      texts.push({ id: e.id || e.tagName, size: parseFloat(getComputedStyle(e).fontSize) });
  }
  const memo = document.getElementById("memo");
  texts.push({ id: "memo", size: parseFloat(getComputedStyle(memo).fontSize) });
  const root = document.documentElement;
  const s = document.getElementById("surface").getBoundingClientRect();
  return { controls, texts, scrollWidth: root.scrollWidth, width: root.clientWidth, height: window.innerHeight,
           surface: { left: s.left, top: s.top + window.scrollY, width: s.width, height: s.height },
           layout: ["phone", "landscape", "embed"].find((name) => root.classList.contains(name)) || "designed" };
}

check("on phones the surface spans the screen and every control is a finger's target in readable type", async () => {
  for (const phone of kPhones) {
    const page = await OpenPage({ viewport: phone.viewport, ...kTouch }, url + kWorked);
    await Frame(page);
    const facts = await page.evaluate(LayoutFacts);
    const { width, height } = phone.viewport;
    assert.equal(facts.layout, width > height ? "landscape" : "phone", phone.name);
    assert.ok(facts.scrollWidth <= facts.width, `${phone.name}: scrolls sideways, ${facts.scrollWidth} > ${facts.width}`);
    // The surface as wide as the screen, or as tall as it on its side, and wholly on it.
    const side = width > height ? height : width;
    assert.ok(Math.abs(facts.surface.width - side) < 1, `${phone.name}: the surface is ${facts.surface.width} wide`);
    assert.ok(facts.surface.left >= 0 && facts.surface.left + facts.surface.width <= width + 0.5, phone.name);
    assert.ok(facts.surface.height <= height + 0.5, phone.name);
    for (const c of facts.controls) {
      assert.ok(c.right - c.left >= 44 && c.bottom - c.top >= 44, `${phone.name}: #${c.id} is ${c.right - c.left} x ${c.bottom - c.top}`);
      for (const d of facts.controls) {
        if (d === c)
          continue;
        const apart = Math.max(d.left - c.right, c.left - d.right, d.top - c.bottom, c.top - d.bottom);
        assert.ok(apart >= 8, `${phone.name}: #${c.id} and #${d.id} are ${apart} apart`);
      }
    }
    for (const t of facts.texts)
      assert.ok(t.size >= 14, `${phone.name}: ${t.id} in ${t.size} px`);
    await page.screenshot({ path: path.join(shots, `web-${phone.name}.png`) });
    // A tap on the surface lands where its own 569 pixels put it.
    await page.evaluate(() => window.MongePage.page.showCircles([]));
    const at = await SurfacePoint(page);
    const p = at(100, 200);
    await page.touchscreen.tap(p.x, p.y);
    assert.deepEqual(await Circles(page), [[100, 200, 4]], phone.name);
    // A swipe beside or below the surface scrolls the page (the surface keeps its own), so that
    // every control can be reached.
    const last = facts.controls.reduce((a, b) => (b.bottom > a.bottom ? b : a));
    if (last.bottom > height) {
      const fingers = await Fingers(page);
      const x = width > height ? (facts.surface.width + width) / 2 : width / 2;
      const y = width > height ? height - 20 : Math.min(height - 20, facts.surface.top + facts.surface.height + 100);
      await fingers.down([x, y]);
      for (let i = 1; i <= 10; ++i)
        await fingers.move([x, y - 20 * i]);
      await fingers.up();
      await page.waitForFunction(() => window.scrollY > 0);
      assert.deepEqual(await Circles(page), [[100, 200, 4]], `${phone.name}: the swipe edited`);
    }
    await Close(page);
  }
  // Where the screen is wide enough, the designed form as it was.
  const wide = await OpenPage({}, url + kWorked);
  const facts = await wide.evaluate(LayoutFacts);
  assert.equal(facts.layout, "designed");
  const form = await wide.locator("#form").boundingBox();
  assert.deepEqual([facts.surface.left - form.x, facts.surface.top - form.y, facts.surface.width], [344, 16, 569]);
  await Close(wide);
});

check("embedded in a course page's frame, the page shows the surface alone, sized to the frame", async () => {
  const course = path.join(support.buildDir, "course-page.html");
  fs.writeFileSync(course, `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Geometry, lesson 7</title></head><body>
<h1>Monge's theorem</h1>
<iframe id="demo" src="monge-circles.html${kWorked};embed" width="480" height="360" title="Monge's circle theorem"></iframe>
</body></html>`);
  const context = await browser.newContext({ viewport: { width: 1000, height: 760 }, serviceWorkers: "block" });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(`${origin}/course-page.html`);
  const frame = page.frame({ url: /monge-circles\.html/ });
  await frame.evaluate(() => window.MongePage.ready);
  await frame.evaluate(() => new Promise(requestAnimationFrame));
  const shown = await frame.evaluate(() => {
    const r = document.getElementById("surface").getBoundingClientRect();
    const seen = Array.from(document.querySelectorAll("button, select, textarea, a"))
      .filter((e) => e.getBoundingClientRect().width > 0).map((e) => e.id);
    return { surface: [r.left, r.top, r.width, r.height], seen, scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
             circles: window.MongePage.page.circles().length, hash: location.hash };
  });
  assert.deepEqual(shown.seen, []);
  assert.equal(shown.surface[3], 360);
  assert.equal(shown.surface[2], 360);
  assert.ok(shown.scroll[0] <= 480 && shown.scroll[1] <= 360, JSON.stringify(shown.scroll));
  assert.equal(shown.circles, 3);
  // It is still the surface: a drag moves a centre, and the frame's address keeps "embed".
  const box = await page.locator("#demo").boundingBox();
  const left = box.x + shown.surface[0], top = box.y + shown.surface[1], scale = 360 / 569;
  await page.mouse.move(left + 401.5 * scale, top + 247.5 * scale);
  await page.mouse.down();
  await page.mouse.move(left + 380.5 * scale, top + 200.5 * scale);
  await page.mouse.up();
  assert.notDeepEqual((await frame.evaluate(() => window.MongePage.page.circles()))[1], { x: 401, y: 247, r: 35 });
  assert.match(await frame.evaluate(() => location.hash), /;embed$/);
  await page.screenshot({ path: path.join(shots, "web-embed.png") });
  assert.deepEqual(errors, []);
  await context.close();
  fs.rmSync(course);
});

check("served, the page installs with its manifest and reloads offline; from disk it works alone", async () => {
  for (const name of ["monge-circles.webmanifest", "monge-circles-icon.svg", "monge-circles-sw.js"])
    assert.ok(fs.existsSync(path.join(support.buildDir, name)), `make web wrote no ${name}`);
  // A profile of its own: a browser installs nothing in a private window.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "monge-profile-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: support.ChromiumPath(), args: support.kChromiumFlags, viewport: { width: 1000, height: 760 } });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url + kWorked);
  await page.evaluate(() => window.MongePage.ready);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await context.newCDPSession(page);
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const { url: manifestUrl } = await session.send("Page.getAppManifest");
  assert.match(manifestUrl, /monge-circles\.webmanifest$/);
  // Once the worker controls the page, it opens without the network.
  await page.reload();
  await page.evaluate(() => window.MongePage.ready);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null));
  await context.setOffline(true);
  await page.reload();
  await page.evaluate(() => window.MongePage.ready);
  assert.deepEqual(await Circles(page), [[234, 444, 79], [401, 247, 35], [446, 347, 21]]);
  await page.click("#makerand");
  assert.equal((await Circles(page)).length, 3);
  assert.deepEqual(errors, []);
  await context.close();
  fs.rmSync(profile, { recursive: true });

  // The one file alone in a folder, opened from disk: no worker, no manifest, nothing missing.
  const alone = fs.mkdtempSync(path.join(os.tmpdir(), "monge-page-"));
  fs.copyFileSync(support.pageFile, path.join(alone, "monge-circles.html"));
  const disk = await OpenPage({}, "file://" + path.join(alone, "monge-circles.html") + "#1=100,100,40");
  assert.deepEqual(await Circles(disk), [[100, 100, 40]]);
  assert.equal(await disk.evaluate(() => navigator.serviceWorker === undefined || navigator.serviceWorker.controller === null), true);
  await Close(disk);
  fs.rmSync(alone, { recursive: true });
});
