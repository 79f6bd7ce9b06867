// The page in Debian's headless Chromium, served from 127.0.0.1, against the native build of the
// same C++: strokes by the real mouse and through the page's API, the random figures, the keys,
// undo, links, files, languages, the canvas against the desktop's PNG export, and the file's size.
//
//   node --test-reporter=spec web/test/page.test.js      (after `make web`)
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const os = require("os");
const util = require("util");
const { execFile, execFileSync } = require("child_process");
const { chromium } = require("playwright-core");
const support = require("./support.js");
const { PageTranslations, ModuleWords, Key } = require("../tools/translations.js");

// Each check counts itself, for the plain closing line.
const check = support.Checks(test);

const shots = path.join(support.buildDir, "screenshots");
// The desktop program, whose exports and words the page is compared with where it is built.
const kDesktop = process.env.MONGE_DESKTOP || path.join(support.root, "build/dev/app/monge-circles");
let browser, server, url, replay;
// Whether page and native compute in the same floating type; until they do, rounding at a half
// may differ anywhere, and the comparisons report what agrees.
let sameFloat = false;
let floatNote = "";

before(async () => {
  assert.ok(fs.existsSync(support.pageFile), `${support.pageFile} is missing: run make web`);
  replay = support.NativeReplay();
  ({ server, url } = await support.StartServer());
  const executablePath = support.ChromiumPath();
  assert.ok(executablePath, "no chromium on this machine");
  browser = await chromium.launch({ executablePath, args: support.kChromiumFlags });
  fs.mkdirSync(shots, { recursive: true });
  const page = await OpenPage();
  const [ours] = await page.evaluate(support.RunInPage, ["t"]);
  const [native] = replay(["t"]);
  sameFloat = ours === native;
  floatNote = sameFloat ? "" : ` (page ${ours}-bit, native ${native}-bit significands)`;
  await Close(page);
});

after(() => support.StopBrowsing(browser, server));

// A page opened on the served file (or on disk), ready, with no request leaving 127.0.0.1.
function OpenPage(options = {}, address = url) {
  return support.OpenPage(browser, address, { viewport: { width: 1000, height: 760 }, ...options });
}
const Close = support.ClosePage;

// The circles the page's figure shows, each [x, y, r].
function Circles(page) {
  return page.evaluate(() => window.MongePage.page.circles().map((c) => [c.x, c.y, c.r]));
}
// Shows circles of [x, y, r] in place of the figure (not a step).
function ShowCircles(page, circles) {
  return page.evaluate((list) => window.MongePage.page.showCircles(list.map(([x, y, r]) => ({ x, y, r }))), circles);
}
function StepNames(page) {
  return page.evaluate(() => window.MongePage.page.stepNames());
}

// Splits a run's output into each sequence's lines.
function PerSequence(sequences, output) {
  const result = [];
  let at = 0;
  for (const lines of sequences) {
    const count = lines.reduce((n, line) => n + support.LinesOf(line), 0);
    result.push(output.slice(at, at + count));
    at += count;
  }
  return result;
}

check("the page is one file of at most 175 KB gzipped, inlining everything but its manifest", () => {
  const bytes = fs.readFileSync(support.pageFile);
  const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
  console.log(`monge-circles.html: ${bytes.length} bytes, ${gzipped} gzipped`);
  assert.ok(gzipped <= 175 * 1024, `${gzipped} bytes gzipped`);
  const html = bytes.toString("utf8");
  // Only the manifest, which a served page installs with, stays a file of its own.
  assert.doesNotMatch(html, /<script[^>]+src=|<link(?![^>]*rel="manifest")[^>]+href=|type="module"/);
});

check("10,000 command sequences through the page's API give the native build's figures", async () => {
  const page = await OpenPage();
  const sequences = [];
  for (let seed = 1; seed <= 10000; ++seed)
    sequences.push(support.Sequence(seed));
  const pageOutput = [];
  for (let i = 0; i < sequences.length; i += 1000)
    pageOutput.push(...(await page.evaluate(support.RunInPage, sequences.slice(i, i + 1000).flat())));
  const native = PerSequence(sequences, replay(sequences.flat()));
  const ours = PerSequence(sequences, pageOutput);
  let same = 0;
  const differences = [];
  sequences.forEach((lines, i) => {
    if (ours[i].join("\n") === native[i].join("\n"))
      ++same;
    else if (differences.length < 5)
      differences.push(`sequence ${i + 1}: ${support.FirstDifference(lines, ours[i], native[i])}`);
  });
  console.log(`API sequences identical to the native build: ${same} of ${sequences.length}${floatNote}` +
              (differences.length ? "\n  " + differences.join("\n  ") : ""));
  assert.ok(same >= (sameFloat ? 0.999 : 0.95) * sequences.length, floatNote + differences.join("\n"));
  await Close(page);
});

check("the random figures of 1,000 seeds are the native build's", async () => {
  const page = await OpenPage();
  const lines = [];
  for (let seed = 0; seed < 1000; ++seed)
    lines.push(`g ${seed * 2654435761 % 4294967296}`, "d");
  const ours = await page.evaluate(support.RunInPage, lines);
  const native = replay(lines);
  let same = 0;
  for (let i = 0; i < 1000; ++i)
    if (ours.slice(5 * i, 5 * i + 5).join("\n") === native.slice(5 * i, 5 * i + 5).join("\n"))
      ++same;
  console.log(`random figures identical to the native build: ${same} of 1000${floatNote}`);
  assert.ok(same >= (sameFloat ? 1000 : 990), floatNote);
  await Close(page);
});

// The views one by one and all together, as the desktop's --views names them.
const kViewSets = ["-", "internal", "axes", "labels", "straightness", "menelaus", "thick",
                   "internal,axes,labels,straightness,menelaus,thick"];

check("the SVG is the native build's byte for byte under every view set, given the same measure", async () => {
  const page = await OpenPage();
  const lines = [];
  for (let seed = 1; seed <= 50; ++seed)
    lines.push(`g ${seed}`, ...kViewSets.map((views) => `w ${views}`));
  const ours = await page.evaluate(support.RunInPage, lines);
  const native = replay(lines);
  const differing = lines.filter((line, i) => line.startsWith("w ") && ours[i] !== native[i]);
  console.log(`SVG files identical to the native build's: ${50 * kViewSets.length - differing.length} of ` +
              `${50 * kViewSets.length}${floatNote}`);
  assert.ok(differing.length <= (sameFloat ? 0 : 8), differing.join(", "));
  await Close(page);
});

check("with the page's font, only the texts' boxes of the SVG differ from the fontless build's", async () => {
  const page = await OpenPage({}, url + kWorked);
  for (let seed = 1; seed <= 10; ++seed) {
    const [shown, fontless] = await page.evaluate((seed) => {
      const { core, page } = window.MongePage;
      if (seed > 1)
        page.makeRandomCircles(seed);
      const all = { internalTangents: true, axes: true, labels: true, straightness: true, thickLines: false, menelaus: true, construction: false, constructionStep: 1 };
      page.setViews(all);
      const other = new core.Page();
      other.showCircles(page.circles());
      other.setViews(all);
      const files = [page.svg("T", "D"), other.svg("T", "D")];
      other.delete();
      return files;
    }, seed);
    // A text and the box it stands in, in either file.
    const shapes = (svg) => svg.split("\n").filter((line, i, all) =>
      !line.startsWith("<text ") && !(line.startsWith("<rect ") && (all[i + 1] || "").startsWith("<text ")));
    assert.notEqual(shown, fontless, `seed ${seed}: the page's font measures as the estimate does`);
    assert.deepEqual(shapes(shown), shapes(fontless), `seed ${seed}`);
  }
  await Close(page);
});

check("100 seeded stroke sequences by the real mouse give the native build's figures", async () => {
  const page = await OpenPage();
  const rect = await page.evaluate(() => {
    const r = document.getElementById("surface").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width };
  });
  assert.equal(rect.width, 569);
  await page.evaluate(() => { window.MongePage.inputLog = []; });
  const viewport = page.viewportSize();
  // A surface pixel's centre in the viewport, kept inside the viewport.
  const client = (x, y) => [Math.min(Math.max(rect.left + x + 0.5, 0.5), viewport.width - 0.5),
                            Math.min(Math.max(rect.top + y + 0.5, 0.5), viewport.height - 0.5)];
  const pixel = (cx, cy) => [Math.floor(cx - rect.left), Math.floor(cy - rect.top)];
  let same = 0;
  const differences = [];
  for (let seed = 1; seed <= 100; ++seed) {
    const random = support.Random(1000 + seed);
    const circles = support.RandomCircles(random);
    await ShowCircles(page, circles);
    // The right button pans the plane; each seed starts at the designed view, as the replay does.
    await page.evaluate(() => {
      window.MongePage.page.showDesignedPlane();
      window.MongePage.inputLog = [];
    });
    const intended = [];
    for (let s = random.int(1, 3); s > 0; --s) {
      const target = circles.length && random.next() < 0.7 ? random.pick(circles) : [random.int(0, 568), random.int(0, 568), 0];
      // A press lands on the surface, as on the desktop's; the drag may leave it.
      const onSurface = (v) => Math.min(Math.max(v, 0), 568);
      let [cx, cy] = client(onSurface(target[0] + random.int(-6, 6)), onSurface(target[1] + random.int(-6, 6)));
      const button = random.next() < 0.9 ? "left" : "right";
      await page.mouse.move(cx, cy);
      await page.mouse.down({ button });
      intended.push(`p ${button === "left" ? "Left" : "Right"} ${pixel(cx, cy).join(" ")}`);
      for (let m = random.int(1, 25); m > 0; --m) {
        [cx, cy] = client(pixel(cx, cy)[0] + random.int(-15, 15), pixel(cx, cy)[1] + random.int(-15, 15));
        await page.mouse.move(cx, cy);
        intended.push(`m ${pixel(cx, cy).join(" ")}`);
      }
      await page.mouse.up({ button });
      intended.push("r");
    }
    // The log's presses, moves and releases as the replay's commands, the buttons by name.
    const got = await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => {
      const { core, inputLog } = window.MongePage;
      const button = (b) => Object.keys(core.MouseButton).find((name) => core.MouseButton[name] === b);
      resolve(inputLog.map(([what, ...rest]) => (what === "press" ? `p ${button(rest[0])} ${rest[1]} ${rest[2]}`
        : what === "move" ? `m ${rest[0]} ${rest[1]}` : "r")));
    }, 0))));
    const ours = await page.evaluate(support.RunInPage, ["d"]);
    const native = replay([`c ${circles.length} ${circles.flat().join(" ")}`.trim(), ...got, "d"]).slice(-4);
    assert.deepEqual(got, intended, `seed ${seed}: the surface handed the module other positions`);
    if (ours.join("\n") === native.join("\n"))
      ++same;
    else if (differences.length < 5)
      differences.push(`seed ${seed}: page ${ours[0]}, native ${native[0]}`);
  }
  console.log(`real-mouse sequences identical to the native build: ${same} of 100${floatNote}`);
  assert.ok(same >= (sameFloat ? 99 : 95), floatNote + differences.join("\n"));
  await Close(page);
});

check("the surface's keys edit as the native build does, one undo step a run", async () => {
  const page = await OpenPage({}, url + "#1=234,444,79;2=401,247,35;3=446,347,21");
  await page.focus("#surface");
  const keys = [["2", "k Circle2 0"], ["Shift+ArrowRight", "k Right 1"], ["ArrowUp", "k Up 0"], ["PageUp", "k GrowMore 0"],
                ["+", "k Grow 0"], ["=", "k Grow 0"], ["-", "k Shrink 0"], ["3", "k Circle3 0"], ["PageDown", "k ShrinkMore 0"],
                ["ArrowLeft", "k Left 0"], ["Escape", "k Escape 0"], ["ArrowDown", "k Down 0"]];
  for (const [key] of keys)
    await page.keyboard.press(key);
  const ours = await page.evaluate(support.RunInPage, ["d"]);
  const native = replay(["c 3 234 444 79 401 247 35 446 347 21", ...keys.map(([, c]) => c), "d"]).slice(-4);
  assert.deepEqual(ours, native);
  // Two runs of keys, on circle 2 and on circle 3: two steps.
  assert.deepEqual(await StepNames(page), ["Move Circle 2", "Move Circle 3"]);
  assert.equal(await page.evaluate(() => location.hash), native[2]);
  // Insert adds a circle of radius 40 off the others only while there are fewer than three.
  await page.keyboard.press("Insert");
  assert.equal((await Circles(page)).length, 3);
  await Close(page);
});

check("a run of keys that Insert ends and the new circle are two undo steps", async () => {
  const page = await OpenPage({}, url + "#1=234,444,79;2=401,247,35");
  await page.focus("#surface");
  for (const key of ["1", "ArrowRight", "ArrowRight", "Insert"])
    await page.keyboard.press(key);
  const circles = () => Circles(page);
  assert.equal((await circles()).length, 3);
  assert.deepEqual(await StepNames(page), ["Move Circle 1", "New Circle 3"]);
  await page.keyboard.press("Control+z");
  assert.deepEqual(await circles(), [[236, 444, 79], [401, 247, 35]]);
  await page.keyboard.press("Control+z");
  assert.deepEqual(await circles(), [[234, 444, 79], [401, 247, 35]]);
  await Close(page);
});

check("undo and redo walk the finished edits, 1,000 at most", async () => {
  const page = await OpenPage();
  await page.click("#makerand");
  const made = await Circles(page);
  assert.equal(made.length, 3);
  await page.click("#reset");
  assert.equal((await Circles(page)).length, 0);
  assert.equal(await page.getAttribute("#undo", "title"), "Undo Reset");
  await page.keyboard.press("Control+z");
  assert.deepEqual(await Circles(page), made);
  await page.click("#undo");
  assert.equal((await Circles(page)).length, 0);
  assert.equal(await page.isDisabled("#undo"), true);
  await page.keyboard.press("Control+Shift+z");
  assert.deepEqual(await Circles(page), made);
  assert.equal(await page.evaluate(() => location.hash), "#" + made.map((c, i) => `${i + 1}=${c.join(",")}`).join(";"));
  // A drag by the real mouse is one step.
  const box = await page.locator("#surface").boundingBox();
  await page.mouse.move(box.x + 20.5, box.y + 20.5);
  await page.mouse.down();
  for (let i = 1; i <= 30; ++i)
    await page.mouse.move(box.x + 20.5 + i, box.y + 20.5);
  await page.mouse.up();
  const before = (await StepNames(page)).length;
  // A thousand more edits: the oldest fall off.
  const length = await page.evaluate(() => {
    for (let i = 0; i < 1005; ++i)
      document.getElementById(i % 2 ? "reset" : "makerand").click();
    return window.MongePage.page.stepNames().length;
  });
  assert.ok(before >= 2);
  assert.equal(length, 1000);
  const undone = await page.evaluate(() => {
    let n = 0;
    while (!document.getElementById("undo").disabled && n < 2000) {
      document.getElementById("undo").click();
      ++n;
    }
    return n;
  });
  assert.equal(undone, 1000);
  await Close(page);
});

check("a link opens its figure and follows each edit; a bad one leaves a note and no circles", async () => {
  const page = await OpenPage({}, url + "#1=234,444,79;2=401,247,35;3=446,347,21");
  assert.deepEqual(await Circles(page), [[234, 444, 79], [401, 247, 35], [446, 347, 21]]);
  assert.equal(await page.getAttribute("#surface", "aria-label"), "Drawing surface, three circles and the red line");
  const description = await page.textContent("#surface-description");
  assert.match(description, /^Three circles\. Circle 1, magenta: centre 234, 444, radius 79\./);
  assert.match(description, /Red line through \(515, 500\), \(523, 311\) and \(534, 90\)\.$/);
  // A drag of circle 2's centre: the address and the announcement follow it.
  const box = await page.locator("#surface").boundingBox();
  await page.mouse.move(box.x + 401.5, box.y + 247.5);
  await page.mouse.down();
  await page.mouse.move(box.x + 380.5, box.y + 230.5);
  await page.mouse.up();
  assert.equal(await page.evaluate(() => location.hash), "#1=234,444,79;2=380,230,35;3=446,347,21");
  assert.match(await page.textContent("#announce"), /Circle 2, lime: centre 380, 230, radius 35\./);
  await Close(page);

  for (const [fragment, why] of [["#1=5,5", "circle 1 is not written as 1=x,y,r in whole numbers"],
                                 ["#1=5,5,3", "the radius of circle 1 lies outside the range 4 to 2,828,427"],
                                 ["#2=5,5,30", "the circles are not numbered 1, 2, 3 in order"],
                                 ["#1=1,1,9;2=2,2,9;3=3,3,9;4=4,4,9", "it has more than 3 circles"]]) {
    const bad = await OpenPage({}, url + fragment);
    assert.deepEqual(await Circles(bad), []);
    assert.equal(await bad.textContent("#note"), `The figure in this link could not be read, so the surface starts empty: ${why}.`);
    await Close(bad);
  }
});

check("the page works opened from disk", async () => {
  const page = await OpenPage({}, "file://" + support.pageFile + "#1=100,100,40");
  assert.deepEqual(await Circles(page), [[100, 100, 40]]);
  await Close(page);
});

check("Open reads figure files and refuses bad ones with the desktop's messages; Save writes one", async () => {
  const page = await OpenPage();
  const open = async (name, text) => {
    await page.setInputFiles("#file", { name, mimeType: "application/json", buffer: Buffer.isBuffer(text) ? text : Buffer.from(text) });
    await page.waitForFunction(() => document.getElementById("note").textContent !== "");
    const note = await page.textContent("#note");
    await page.evaluate(() => { document.getElementById("note").textContent = ""; });
    return note;
  };
  const example = fs.readFileSync(path.join(support.root, "docs/example.monge"), "utf8");
  assert.equal(await open("example.monge", example), "Opened “example.monge”.");
  assert.deepEqual(await Circles(page), [[234, 444, 79], [401, 247, 35], [446, 347, 21]]);
  const bad = [
    ["", "it is empty"],
    ["[]", "it holds a list, not an object with \"format\", \"version\" and \"circles\""],
    ["{\"version\": 1, \"circles\": []}", "it has no \"format\": \"monge-circles\", so it is not a figure file"],
    ["{\"format\": \"monge-circles\", \"version\": 2, \"circles\": []}", "it was made by a newer version of this program (version 2); this version opens version 1 only"],
    ["{\"format\": \"monge-circles\", \"version\": 1, \"circles\": [{}, {}, {}, {}]}", "it has 4 circles; a figure has at most 3"],
    ["{\"format\": \"monge-circles\", \"version\": 1, \"circles\": [{\"x\": 1, \"y\": 2, \"r\": 3}]}", "circle 1: \"r\" is 3, outside the range 4..2828427"],
    ["{\"format\": \"monge-circles\", \"version\": 1, \"circles\": [{\"x\": 1.5, \"y\": 2, \"r\": 30}]}", "circle 1: \"x\" is 1.5, not a whole number"],
    ["{\"format\": \"monge-circles\", \"version\": 1, \"circles\": [{\"x\": 1.0, \"y\": 2, \"r\": 30}]}", "circle 1: \"x\" is 1.0, not a whole number"],
    ["{\"format\": 7, \"version\": 1, \"circles\": []}", "its \"format\" is 7, not \"monge-circles\""],
    ["\"monge-circles\"", "it holds the text \"monge-circles\", not an object with \"format\", \"version\" and \"circles\""],
    ["\ufeff{\"format\": \"monge-circles\", \"version\": 1, \"circles\": [{\"x\": 1, \"y\": 2}]}", "circle 1 has no \"r\""],
    ["[".repeat(1100), "line 1, column 1026: lists and objects are nested more than 1024 deep"],
  ];
  for (const [text, why] of bad)
    assert.equal(await open("bad.monge", text), `cannot open “bad.monge”: ${why}.`);
  // A refused file leaves the figure as it was.
  assert.equal((await Circles(page)).length, 3);
  // Wide text is named as such.
  assert.equal(await open("wide.monge", Buffer.from("\ufeff{}", "utf16le")), "cannot open “wide.monge”: it is UTF-16 text, not UTF-8.");
  // A zero byte that widens no character JSON starts with is no text at all; one that does is.
  assert.equal(await open("data.monge", Buffer.from([0, 1, 2, 3])), "cannot open “data.monge”: it is not text.");
  assert.equal(await open("wide.monge", Buffer.from([0, 0x7b, 0, 0x7d])), "cannot open “wide.monge”: it is UTF-16 text, not UTF-8.");
  // Without a mark, low byte first: the case a fault in the page's own copy of the guess once let through.
  assert.equal(await open("wide.monge", Buffer.from("{}", "utf16le")), "cannot open “wide.monge”: it is UTF-16 text, not UTF-8.");
  // A mark of direction in a name or a value is shown as its escape.
  assert.equal(await open("fig\u202e.monge", "{\"format\": \"monge\u2067circles\", \"version\": 1, \"circles\": []}"),
               "cannot open “fig\\u202E.monge”: its \"format\" is the text \"monge\\u2067circles\", not \"monge-circles\".");
  assert.equal(await open("\u200fexample.monge", example), "Opened “\\u200Fexample.monge”.");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#save")]);
  const saved = fs.readFileSync(await download.path(), "utf8");
  assert.equal(saved, "{\n  \"format\": \"monge-circles\",\n  \"version\": 1,\n  \"circles\": [\n" +
               "    {\"x\": 234, \"y\": 444, \"r\": 79},\n    {\"x\": 401, \"y\": 247, \"r\": 35},\n" +
               "    {\"x\": 446, \"y\": 347, \"r\": 21}\n  ]\n}\n");
  // A figure beyond the files' ranges is not saved, in the page's language, under the name opened.
  await ShowCircles(page, [[2000000, 5, 30]]);
  await page.click("#save");
  assert.equal(await page.textContent("#note"), "cannot save “\\u200Fexample.monge”: circle 1: \"x\" is 2000000, outside the range -1000000..1000000.");
  await page.selectOption("#language", "de");
  await page.click("#save");
  assert.equal(await page.textContent("#note"), "„\\u200Fexample.monge“ kann nicht gespeichert werden: Kreis 1: \"x\" ist 2000000, außerhalb des Bereichs -1000000..1000000.");
  await Close(page);
});

// The desktop's refusal of each file, in a language, as its command line says it: the file in a
// folder of its own, named as the page names it ("" for one it opens).
async function DesktopRefusals(files, language) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "monge-words-"));
  const locale = { en: "en_US", de: "de_DE", fr: "fr_FR", es: "es_ES" }[language] + ".UTF-8";
  const env = { ...process.env, QT_QPA_PLATFORM: "offscreen", LANG: locale, LANGUAGE: language, LC_ALL: "", LC_MESSAGES: "" };
  const run = util.promisify(execFile);
  const said = async ({ name, buffer }, index) => {
    const folder = path.join(dir, String(index));
    fs.mkdirSync(folder);
    fs.writeFileSync(path.join(folder, name), buffer);
    try {
      await run(kDesktop, [name, "--export", path.join(dir, `out-${index}.png`)], { cwd: folder, env, encoding: "utf8" });
      return "";
    } catch (error) {
      // Qt's own warnings may come first; the program's message is its last line.
      const line = error.stderr.trimEnd().split("\n").pop();
      assert.equal(error.code, 2, line);
      return line.replace(/^monge-circles: /, "");
    }
  };
  const refusals = [];
  for (let at = 0; at < files.length; at += 8)
    refusals.push(...await Promise.all(files.slice(at, at + 8).map((file, i) => said(file, at + i))));
  fs.rmSync(dir, { recursive: true, force: true });
  return refusals;
}

check("Open refuses every bad file in the desktop's words, in English, German and French, and opens every good one", async (t) => {
  const desktop = fs.existsSync(kDesktop);
  if (!desktop)
    t.diagnostic(`${kDesktop} is not built: the page's refusals are not compared with the desktop's`);
  const page = await OpenPage({}, url + "#1=234,444,79;2=401,247,35;3=446,347,21");
  const folder = path.join(support.root, "tests/format");
  // A file longer than is worth keeping in the tree is its text padded with spaces.
  const bad = JSON.parse(fs.readFileSync(path.join(folder, "bad-files.json"), "utf8")).map(({ file, padded_to }) => {
    const text = fs.readFileSync(path.join(folder, "bad-files", file));
    return { name: file, buffer: Buffer.concat([text, Buffer.alloc(Math.max(0, (padded_to || 0) - text.length), " ")]) };
  });
  // Text in other encodings, with and without a mark, no text at all, and marks of direction.
  const figure = "{\"format\": \"monge-circles\", \"version\": 1, \"circles\": []}";
  const bigEndian = (text, width) => Buffer.concat(Array.from(Buffer.from(text), (c) => Buffer.from([...Array(width - 1).fill(0), c])));
  bad.push({ name: "utf16.monge", buffer: Buffer.from("\ufeff" + figure, "utf16le") },
           { name: "utf16-without-a-mark.monge", buffer: Buffer.from(figure, "utf16le") },
           { name: "utf16-big-endian.monge", buffer: bigEndian(figure, 2) },
           { name: "utf32.monge", buffer: Buffer.concat([Buffer.from([0, 0, 0xfe, 0xff]), bigEndian(figure, 4)]) },
           { name: "utf32-without-a-mark.monge", buffer: bigEndian(figure, 4) },
           { name: "binary.monge", buffer: Buffer.from([0x89, 0, 0x50, 0x4e, 0x47]) },
           { name: "fig\u202e.monge", buffer: Buffer.from("{\"format\": \"monge\u2066circles\", \"version\": 1, \"circles\": []}") });
  const open = async ({ name, buffer }) => {
    await page.evaluate(() => { document.getElementById("note").textContent = ""; });
    await page.setInputFiles("#file", { name, mimeType: "application/json", buffer });
    await page.waitForFunction(() => document.getElementById("note").textContent !== "");
    return page.textContent("#note");
  };
  const shown = () => Circles(page);
  const before = await shown();
  const compared = [];
  for (const language of desktop ? ["en", "de", "fr"] : ["en"]) {
    await page.selectOption("#language", language);
    const theirs = desktop ? await DesktopRefusals(bad, language) : [];
    for (const [i, file] of bad.entries()) {
      const note = await open(file);
      assert.deepEqual(await shown(), before, `${file.name} changed the figure`);
      assert.doesNotMatch(note, /%\d|undefined/, file.name);
      if (desktop)
        assert.equal(note, theirs[i], `${language}, ${file.name}`);
      else
        assert.ok(note.startsWith(`cannot open “${file.name}”: `) && note.length > `cannot open “${file.name}”: .`.length, `${file.name}: ${note}`);
    }
    compared.push(`${bad.length} in ${language}`);
  }
  console.log(`refused files ${desktop ? "in the desktop's words" : "(the desktop not built)"}: ${compared.join(", ")}`);
  await page.selectOption("#language", "en");
  for (const { file, circles, lesson_note: note } of JSON.parse(fs.readFileSync(path.join(folder, "good-files.json"), "utf8"))) {
    const said = await open({ name: file, buffer: fs.readFileSync(path.join(folder, "good-files", file)) });
    // A lesson that does not read is left out with a note, in the desktop's words.
    if (note)
      assert.ok(said.startsWith(`“${file}” opened without its lesson: `) && !/%\d|undefined/.test(said), `${file}: ${said}`);
    else
      assert.equal(said, `Opened “${file}”.`);
    assert.deepEqual(await shown(), circles, file);
  }
  await Close(page);
});

check("German by the browser's language, every language from the bar, and the translations' characters as such", async () => {
  const tables = PageTranslations(path.join(support.root, "web/site/strings.js"), path.join(support.root, "translations"),
                                  ModuleWords(path.join(support.buildDir, "page_facts.js")));
  // The .ts files' references to characters (French writes its no-break spaces as &#xa0;) reach
  // the page as the characters.
  for (const [language, table] of Object.entries(tables))
    for (const text of Object.values(table))
      assert.doesNotMatch(text, /&(#x?[0-9a-f]+|[a-z]+);/i, language);
  assert.match(tables.fr[Key("TFigureFile", "cannot open \u201c%1\u201d: %2.")], /\u00ab\u00a0%1\u00a0\u00bb\u00a0:/);
  const page = await OpenPage({ locale: "de-DE" }, url + "#1=234,444,79;2=401,247,35;3=446,347,21");
  assert.equal(await page.getAttribute("html", "lang"), "de");
  assert.equal(await page.textContent("#makerand"), tables.de[Key("TForm1", "Make random circles")]);
  assert.equal(await page.inputValue("#memo"), tables.de[Key("TForm1", (await page.evaluate(() => window.MongePage.strings.Instructions))[1])]);
  assert.match(await page.getAttribute("#surface", "aria-label"), /^Zeichenfläche/);
  for (const language of ["fr", "es", "en"]) {
    await page.selectOption("#language", language);
    const expected = language === "en" ? "Reset" : tables[language][Key("TForm1", "Reset")];
    assert.equal(await page.textContent("#reset"), expected);
  }
  await Close(page);
});

// The worked figure of the screenshots.
const kWorked = "#1=234,444,79;2=401,247,35;3=446,347,21";

// The shapes the module gives for the views switched on, without the marks, at one device pixel
// a surface pixel; their kinds by the module's names.
function ShownScene(page) {
  return page.evaluate(() => {
    const { core, shapes } = window.MongePage;
    const name = (Enumeration, value) => Object.keys(Enumeration).find((n) => Enumeration[n] === value);
    return shapes(core.PageMarks.None, 1).map((s) => ({ ...s, kind: name(core.ShapeKind, s.kind) }));
  });
}

// A hash of the surface's pixels, drawn now.
function CanvasHash(page) {
  return page.evaluate(() => {
    window.MongePage.draw();
    const canvas = document.getElementById("surface");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let h = 2166136261;
    for (let i = 0; i < data.length; ++i) {
      h ^= data[i];
      h = Math.imul(h, 16777619) >>> 0;
    }
    return h;
  });
}

// Each view's button, its key, and a primitive only that view draws on the worked figure.
const kViewChecks = [
  ["view-internal", "F6", (s) => s.kind === "Line" && s.stroke.color === "rgb(204,112,0)" && s.stroke.dashed],
  ["view-axes", "F7", (s) => s.kind === "Polygon" && s.points.length === 4 && s.stroke.color === "rgb(204,112,0)"],
  ["view-labels", "F8", (s) => s.kind === "Text" && s.text === "C1 (234, 444) r 79"],
  ["view-straightness", "F9", (s) => s.kind === "Text" && s.text.startsWith("Off the line: ")],
  ["view-menelaus", "F4", (s) => s.kind === "Line" && s.stroke.color === "rgb(150,150,150)"],
  ["view-thick", "F12", (s) => s.kind === "Ellipse" && s.stroke.width === 3],
  ["view-construction", "F2", (s) => s.kind === "Text" && s.text.startsWith("1. Circles 1, 2 and 3 and their centres")],
];

check("each view's button and key switch it on over the designed drawing and off again", async () => {
  const page = await OpenPage({}, url + kWorked);
  const designed = await CanvasHash(page);
  const pressed = (id) => page.getAttribute("#" + id, "aria-pressed");
  for (const [id, key, drawn] of kViewChecks) {
    assert.equal(await pressed(id), "false", id);
    assert.ok(!(await ShownScene(page)).some(drawn), `${id} before it is on`);
    await page.click("#" + id);
    assert.equal(await pressed(id), "true", id);
    assert.ok((await ShownScene(page)).some(drawn), `${id} on`);
    assert.notEqual(await CanvasHash(page), designed, `${id} left the canvas as it was`);
    await page.click("#" + id);
    assert.equal(await pressed(id), "false", id);
    assert.equal(await CanvasHash(page), designed, `${id} off`);
    // The desktop's key, wherever the focus is.
    await page.keyboard.press(key);
    assert.equal(await pressed(id), "true", `${id} by ${key}`);
    assert.ok((await ShownScene(page)).some(drawn), `${id} by ${key}`);
    await page.focus("#surface");
    await page.keyboard.press(key);
    assert.equal(await pressed(id), "false", `${id} by ${key} again`);
  }
  // The surface's own keys still edit; without the focus, the drawing is the designed one again.
  await page.evaluate(() => document.activeElement.blur());
  assert.equal(await CanvasHash(page), designed);
  await page.focus("#surface");
  await page.keyboard.press("2");
  await page.keyboard.press("ArrowRight");
  assert.deepEqual((await Circles(page))[1], [402, 247, 35]);
  await Close(page);
});

check("the views' texts are in the page's language and measured in its font", async () => {
  const tables = PageTranslations(path.join(support.root, "web/site/strings.js"), path.join(support.root, "translations"),
                                  ModuleWords(path.join(support.buildDir, "page_facts.js")));
  const page = await OpenPage({ locale: "de-DE" }, url + kWorked);
  for (const id of ["view-labels", "view-straightness", "view-menelaus"])
    await page.click("#" + id);
  await page.evaluate(() => new Promise(requestAnimationFrame));
  await page.screenshot({ path: path.join(shots, "web-german.png") });
  const texts = (await ShownScene(page)).filter((p) => p.kind === "Text");
  const de = (context, source) => tables.de[Key(context, source)];
  // A template's words with each %N standing for its pattern.
  const pattern = (template, ...parts) =>
    new RegExp("^" + template.replace(/[.*+?^${}()|[\]\\]/g, "\\$&").replace(/%(\d)/g, (_, n) => parts[n - 1]) + "$");
  const number = "\u2212?\\d+,\\d+";
  const pixels = de("TFigureViews", "%1 px").replace("%1", number).replace(/[.]/g, "\\.");
  const straightness = pattern(de("TFigureViews", "Off the line: %1 as drawn, %2 exact"), pixels, pixels);
  const words = texts.map((p) => p.text);
  assert.equal(words.filter((w) => straightness.test(w)).length, 1, words.join(" | "));
  // The product line may take more than one line of the surface: its words in order.
  const product = pattern(de("TMenelausView", "Menelaus: %1 = %2 as built (from the drawn whole-pixel points); exact %3 by Menelaus' theorem"),
                          `\\(${number}\\)( × \\(${number}\\)){2}`, number, "\u22121");
  const run = words.filter((w) => !straightness.test(w)).join(" ");
  assert.ok(new RegExp(product.source.slice(1, -1)).test(run), run);
  // Beside each meeting point its factor as built, and the exact one from the radii.
  const factor = (pair, exact, from, to) => pattern(de("TMenelausView", "%1: %2 (exact %3 = \u2212r%4 : r%5)"),
                                                      pair, number, exact, from, to);
  for (const [pair, exact, from, to] of [["S12", "\u221279/35", "1", "2"], ["S23", "\u22125/3", "2", "3"], ["S13", "\u221221/79", "3", "1"]])
    assert.equal(words.filter((w) => factor(pair, exact, from, to).test(w)).length, 1, words.join(" | "));
  assert.ok(words.includes("C1 (234, 444) r 79"), words.join(" | "));
  // Each text stands in the box the module made of the page's own measure of its words: the
  // canvas's, which differs from the module's estimate without a font.
  const boxes = await page.evaluate((list) => {
    const { core, page, measureText } = window.MongePage;
    const fontless = new core.Page();
    const found = list.map((s) => ({ box: page.textBox(s.text, s.fontSize), estimated: fontless.textBox(s.text, s.fontSize),
                                     ascent: measureText(s.text, s.fontSize).ascent }));
    fontless.delete();
    return found;
  }, texts);
  const fills = (await ShownScene(page)).filter((s) => s.kind === "Fill" && s.fill.startsWith("rgba(255,255,255,"));
  texts.forEach((s, i) => {
    const { box, estimated, ascent } = boxes[i];
    const fill = fills.find((f) => Math.abs(s.a.x - 3 - f.a.x) < 1e-9 && Math.abs(s.a.y - 1 - ascent - f.a.y) < 1e-9);
    assert.ok(fill, s.text);
    assert.deepEqual([fill.b.x - fill.a.x, fill.b.y - fill.a.y], [box.width, box.height], s.text);
    assert.notDeepEqual(box, estimated, s.text);
  });
  // The description speaks the line as the surface shows it, made a sentence.
  const line = words.find((w) => straightness.test(w));
  assert.ok((await page.textContent("#surface-description")).endsWith(" " + line + "."));
  // Another language rewrites the texts.
  await page.selectOption("#language", "en");
  const english = (await ShownScene(page)).filter((p) => p.kind === "Text").map((p) => p.text);
  assert.ok(english.some((w) => /^Off the line: \d+\.\d\d px as drawn, \d+\.\d\d px exact$/.test(w)), english.join(" | "));
  assert.ok(english.some((w) => w.startsWith("Menelaus: (")), english.join(" | "));
  await Close(page);
});

check("the exports show the views switched on and never the selection ring or the focus frame", async () => {
  const page = await OpenPage({}, url + kWorked);
  for (const id of ["view-internal", "view-axes", "view-menelaus"])
    await page.click("#" + id);
  // Circle 1 selected by its key: the ring and the keyboard's focus frame are on the surface.
  await page.focus("#surface");
  await page.keyboard.press("1");
  await page.evaluate(() => new Promise(requestAnimationFrame));
  // Pixels near the selection's blue, the views' orange and grey, and the focus frame's grey
  // along the surface's top and left inside edges.
  const Count = (source) => page.evaluate(async (source) => {
    let canvas = document.getElementById("surface");
    if (source === "png1" || source === "png2") {
      canvas = window.MongePage.exportCanvas(source === "png1" ? 1 : 2);
    } else if (source !== "surface") {
      const image = new Image();
      image.src = source;
      await image.decode();
      canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      canvas.getContext("2d").drawImage(image, 0, 0);
    }
    const scale = canvas.width / 569;
    const d = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const near = (i, [r, g, b], by) => Math.abs(d[i] - r) <= by && Math.abs(d[i + 1] - g) <= by && Math.abs(d[i + 2] - b) <= by;
    const counts = { selection: 0, orange: 0, triangle: 0, frame: 0 };
    for (let i = 0; i < d.length; i += 4) {
      counts.selection += near(i, [0, 90, 200], 30);
      counts.orange += near(i, [204, 112, 0], 30);
      counts.triangle += near(i, [150, 150, 150], 8);
    }
    const inset = Math.floor(2 * scale);
    for (let k = Math.floor(10 * scale); k < canvas.width - 10 * scale; ++k)
      for (const i of [4 * (inset * canvas.width + k), 4 * (k * canvas.width + inset)])
        counts.frame += near(i, [96, 96, 96], 40);
    return counts;
  }, source);
  const shown = await Count("surface");
  assert.ok(shown.selection > 100 && shown.frame > 200, JSON.stringify(shown));
  const png = async (id) => {
    const [download] = await Promise.all([page.waitForEvent("download"), page.evaluate((id) => document.getElementById(id).click(), id)]);
    return "data:image/png;base64," + fs.readFileSync(await download.path()).toString("base64");
  };
  for (const source of [await png("png1"), await png("png2"), "png2"]) {
    const counts = await Count(source);
    assert.equal(counts.selection, 0, JSON.stringify(counts));
    assert.ok(counts.frame < 20 && counts.orange > 100 && counts.triangle > 100, JSON.stringify(counts));
  }
  // The programmatic clicks left the focus, and so the marks, on the surface.
  assert.equal(await page.evaluate(() => document.activeElement.id), "surface");
  const [download] = await Promise.all([page.waitForEvent("download"), page.evaluate(() => document.getElementById("svg").click())]);
  const svg = fs.readFileSync(await download.path(), "utf8");
  assert.match(svg, /<line [^>]*stroke="#cc7000" stroke-width="1" stroke-dasharray="6 4"/);
  assert.match(svg, /<polygon [^>]*fill="#ffffff" stroke="#cc7000" stroke-width="2"/);
  assert.match(svg, /<line [^>]*stroke="#969696"/);
  assert.match(svg, />Menelaus: \(/);
  assert.match(svg, /<title>Monge's Circle Theorem<\/title>/);
  assert.doesNotMatch(svg, /#005ac8|#606060/);
  // The TikZ picture beside it, the desktop's words on its button.
  assert.equal(await page.getAttribute("#tikz", "title"), "TikZ picture for a worksheet (.tikz)");
  const [tikz] = await Promise.all([page.waitForEvent("download"), page.evaluate(() => document.getElementById("tikz").click())]);
  assert.equal(tikz.suggestedFilename(), "monge-circles.tikz");
  const picture = fs.readFileSync(await tikz.path(), "utf8");
  assert.match(picture, /^% Monge's Circle Theorem\n/);
  assert.match(picture, /\\definecolor\{triangle\}\{RGB\}\{150,150,150\}/);
  assert.match(picture, /\\draw\[draw=circleone,line width=\\mongeline\] \(234,444\) circle\[radius=79\];/);
  assert.doesNotMatch(picture, /selection|focus/);
  await Close(page);
});

// The elements of an EBML (WebM) file from At to End, each [id, start of its data, end].
function EbmlElements(bytes, at = 0, end = bytes.length) {
  const elements = [];
  // A number of 1 to 8 bytes whose first byte's leading zeros say its length; the id keeps its
  // marker bit, the size drops it, and a size of all ones is unknown (to the end of its parent).
  const Number = (keepMarker) => {
    const length = Math.clz32(bytes[at]) - 23;
    assert.ok(length >= 1 && length <= 8, `no EBML number at ${at}`);
    let value = keepMarker ? bytes[at] : bytes[at] & (0xff >> length);
    let allOnes = value === (0xff >> length);
    for (let i = 1; i < length; ++i) {
      value = value * 256 + bytes[at + i];
      allOnes &&= bytes[at + i] === 0xff;
    }
    at += length;
    return allOnes && !keepMarker ? Infinity : value;
  };
  while (at < end) {
    const id = Number(true);
    const size = Number(false);
    const start = at;
    at = Math.min(end, start + size);
    elements.push([id, start, at]);
  }
  return elements;
}

// The recording's length in seconds by the file's own header: a WebM's Segment Info's Duration in
// its TimecodeScale, or an MP4's movie header's duration in its time scale.
function RecordedSeconds(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (bytes.readUInt32BE(0) === 0x1a45dfa3) {
    const [[, headerStart, headerEnd], [segmentId, segmentStart, segmentEnd]] = EbmlElements(bytes);
    const docType = EbmlElements(bytes, headerStart, headerEnd).find(([id]) => id === 0x4282);
    assert.equal(bytes.toString("latin1", docType[1], docType[2]), "webm");
    assert.equal(segmentId, 0x18538067);
    const info = EbmlElements(bytes, segmentStart, segmentEnd).find(([id]) => id === 0x1549a966);
    assert.ok(info, "the WebM has no Segment Info");
    const fields = EbmlElements(bytes, info[1], info[2]);
    const scale = fields.find(([id]) => id === 0x2ad7b1);
    const duration = fields.find(([id]) => id === 0x4489);
    assert.ok(duration, "the WebM's Segment Info has no Duration");
    const nanoseconds = scale ? bytes.readUIntBE(scale[1], scale[2] - scale[1]) : 1e6;
    const ticks = duration[2] - duration[1] === 4 ? view.getFloat32(duration[1]) : view.getFloat64(duration[1]);
    return ticks * nanoseconds / 1e9;
  }
  assert.equal(bytes.toString("latin1", 4, 8), "ftyp", "neither a WebM nor an MP4");
  // The boxes from At to End, each [type, start of its content, end].
  const Boxes = (at, end) => {
    const boxes = [];
    for (let size; at < end; at += size) {
      size = bytes.readUInt32BE(at);
      assert.ok(size >= 8, `a box of ${size} bytes at ${at}`);
      boxes.push([bytes.toString("latin1", at + 4, at + 8), at + 8, at + size]);
    }
    return boxes;
  };
  const moov = Boxes(0, bytes.length).find(([type]) => type === "moov");
  assert.ok(moov, "the MP4 has no movie box");
  const mvhd = Boxes(moov[1], moov[2]).find(([type]) => type === "mvhd");
  const at = mvhd[1];
  const [scale, duration] = bytes[at] === 1 ? [bytes.readUInt32BE(at + 20), Number(bytes.readBigUInt64BE(at + 24))]
                                            : [bytes.readUInt32BE(at + 12), bytes.readUInt32BE(at + 16)];
  return duration / scale;
}

check("Export Animation records the loop as WebM, and as MP4 where offered, with its header and length", async () => {
  const page = await OpenPage();
  await ShowCircles(page, [[234, 444, 79], [401, 247, 35], [446, 347, 21]]);
  await page.evaluate(() => window.MongePage.draw());
  assert.equal(await page.textContent("#record"), "Export Animation…");
  const kinds = await page.$$eval("#record-type option", (options) => options.map((o) => o.value));
  // This Chromium records both.
  assert.deepEqual(kinds, ["WebM", "MP4"]);
  const { seconds, framesPerSecond } = await page.evaluate(() => window.MongePage.page.startRecording(1));
  // The whole loop, its last frame held for its time, and a moment more at most.
  const Whole = (length) => length > seconds - 1 / framesPerSecond && length < seconds + 0.5;
  const Record = async (kind) => {
    await page.selectOption("#record-type", kind);
    const [download] = await Promise.all([page.waitForEvent("download", { timeout: 30000 }), page.click("#record")]);
    return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path()) };
  };
  for (const kind of kinds) {
    const recording = Record(kind);
    await page.waitForFunction(() => document.getElementById("record").getAttribute("aria-pressed") === "true");
    assert.equal(await page.textContent("#note"), "Writing the animation…");
    const { name, bytes } = await recording;
    assert.equal(name, `monge-circles.${kind.toLowerCase()}`);
    fs.writeFileSync(path.join(shots, name), bytes);
    const length = RecordedSeconds(bytes);
    console.log(`${name}: ${bytes.length} bytes, ${length} s by its header`);
    assert.ok(Whole(length), `${kind}: ${length} s by its header, not ${seconds} s`);
    // The browser reads it back at that length (on a blank page: the page's own policy lets no
    // media in).
    const player = await browser.newPage();
    const played = await player.evaluate(async (data) => {
      const video = document.createElement("video");
      video.src = data;
      await new Promise((resolve, reject) => {
        video.onloadedmetadata = resolve;
        video.onerror = () => reject(new Error("the recording does not play"));
      });
      return [video.duration, video.videoWidth, video.videoHeight];
    }, `data:video/${kind.toLowerCase()};base64,${bytes.toString("base64")}`);
    await player.close();
    assert.ok(Whole(played[0]), `${kind} plays for ${played[0]} s`);
    assert.deepEqual(played.slice(1), [569, 569]);
    assert.equal(await page.getAttribute("#record", "aria-pressed"), "false");
    assert.equal(await page.textContent("#note"), "");
  }

  // Pressed again, it stops and keeps nothing.
  let downloads = 0;
  page.on("download", () => ++downloads);
  await page.click("#record");
  await page.waitForTimeout(500);
  await page.click("#record");
  await page.waitForTimeout(1000);
  assert.equal(downloads, 0);
  assert.equal(await page.getAttribute("#record", "aria-pressed"), "false");
  assert.equal(await page.textContent("#note"), "");
  await Close(page);
});

check("the canvas matches the desktop's PNG export within antialiasing, views included", async (t) => {
  const desktop = kDesktop;
  if (!fs.existsSync(desktop)) {
    t.skip(`${desktop} is not built: the desktop's exports are not compared`);
    return;
  }
  const page = await OpenPage();
  const dir = path.join(support.buildDir, "compare");
  fs.mkdirSync(dir, { recursive: true });
  // The designed drawing for ten seeds, then views for three: those that write no text, and all
  // of them. Each side sets the texts in its own font's rendering, so the pixels inside the
  // texts' boxes are left out; a text the desktop put elsewhere still shows outside them.
  const kRuns = [
    { views: null, ids: [], seeds: 10 },
    { views: "internal,axes,thick", ids: ["view-internal", "view-axes", "view-thick"], seeds: 3 },
    { views: "all", ids: kViewChecks.map(([id]) => id).filter((id) => id !== "view-construction"), seeds: 3 },
  ];
  const results = [];
  for (const run of kRuns) {
    await page.evaluate((ids) => {
      for (const button of document.querySelectorAll("#views .view[aria-pressed=true]"))
        if (button.id !== "animate")
          button.click();
      for (const id of ids)
        document.getElementById(id).click();
    }, run.ids);
    for (let seed = 1; seed <= run.seeds; ++seed) {
      const png = path.join(dir, `seed-${seed}-${run.views || "designed"}.png`);
      execFileSync(desktop, ["--random", "--seed", String(seed), "--export", png, ...(run.views ? ["--views", run.views] : [])],
                   { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: "pipe" });
      const data = "data:image/png;base64," + fs.readFileSync(png).toString("base64");
      results.push({ run: run.views || "designed", ...(await page.evaluate(async ({ seed, data }) => {
        const page = window.MongePage;
        page.page.makeRandomCircles(seed);
        const ours = page.exportCanvas(1).getContext("2d").getImageData(0, 0, 569, 569).data;
        const inText = new Uint8Array(569 * 569);
        // The texts' boxes: the fills the texts stand in.
        const shapes = page.shapes(page.core.PageMarks.None, 1);
        shapes.forEach((s, i) => {
          if (s.kind === page.core.ShapeKind.Fill && shapes[i + 1] && shapes[i + 1].kind === page.core.ShapeKind.Text)
            for (let y = Math.max(Math.round(s.a.y), 0); y < Math.min(Math.round(s.b.y), 569); ++y)
              inText.fill(1, 569 * y + Math.max(Math.round(s.a.x), 0), 569 * y + Math.max(Math.min(Math.round(s.b.x), 569), 0));
        });
        let texts = 0;
        const image = new Image();
        image.src = data;
        await image.decode();
        const canvas = document.createElement("canvas");
        canvas.width = canvas.height = 569;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const theirs = context.getImageData(0, 0, 569, 569).data;
        let far = 0, largest = 0, total = 0;
        for (let i = 0; i < ours.length; i += 4) {
          if (inText[i / 4]) {
            ++texts;
            continue;
          }
          const d = Math.max(Math.abs(ours[i] - theirs[i]), Math.abs(ours[i + 1] - theirs[i + 1]), Math.abs(ours[i + 2] - theirs[i + 2]));
          largest = Math.max(largest, d);
          total += d;
          if (d > 96)
            ++far;
        }
        return { seed, far, largest, mean: total / (569 * 569 - texts), texts };
      }, { seed, data })) });
    }
  }
  console.log("canvas against the desktop's PNG (pixels off by more than 96 of 255, mean difference, " +
              "pixels in text boxes left out):\n  " +
              results.map((r) => `${r.run}, seed ${r.seed}: ${r.far} px, mean ${r.mean.toFixed(3)}` +
                                 (r.texts ? `, ${r.texts} px of text` : "")).join("\n  "));
  for (const r of results)
    assert.ok(r.far <= 0.001 * 569 * 569 && r.mean < 1, `${r.run}, seed ${r.seed}: ${JSON.stringify(r)}`);
  await Close(page);
});

check("the construction steps by the bar and the keys, heard as they change, and kept in the link", async () => {
  const page = await OpenPage({}, url + kWorked);
  const shown = () => page.evaluate(() => window.MongePage.page.views());
  const caption = async () => (await ShownScene(page)).filter((p) => p.kind === "Text").map((p) => p.text).join(" ");
  assert.equal(await page.getAttribute("#step-next", "disabled"), "");
  await page.click("#view-construction");
  assert.equal((await shown()).construction, true);
  assert.equal(await page.getAttribute("#step-next", "disabled"), null);
  assert.match(await page.textContent("#announce"), /^Step 1 of 9: Circles 1, 2 and 3/);
  await page.click("#step-next");
  assert.match(await caption(), /2\. Shrink circle 1 by the radius of circle 2: centre \(234,\u00a0444\), radius 44\./);
  assert.equal(await page.textContent("#announce"),
               "Step 2 of 9: Shrink circle 1 by the radius of circle 2: centre (234,\u00a0444), radius 44.");
  assert.match(await page.getAttribute("#surface", "aria-label"), /^Drawing surface, three circles and the red line\. Step 2 of 9: /);
  // The desktop's keys wherever the focus is, and Page Down and Page Up on the surface while no
  // circle is selected.
  await page.keyboard.press("F3");
  await page.keyboard.press("F3");
  await page.keyboard.press("Shift+F3");
  assert.equal((await shown()).constructionStep, 3);
  await page.focus("#surface");
  await page.keyboard.press("PageDown");
  assert.equal((await shown()).constructionStep, 4);
  assert.match(await page.textContent("#announce"), /^Step 4 of 9: The Thales circle meets the reduced circle at K1/);
  assert.match(await page.evaluate(() => location.hash), /;views=construction;step=4$/);
  await page.keyboard.press("2");
  await page.keyboard.press("PageUp");
  assert.equal((await shown()).constructionStep, 4);
  assert.deepEqual((await Circles(page))[1], [401, 247, 45]);
  // A drag updates the step as it goes.
  await page.keyboard.press("Escape");
  const before = await caption();
  const box = await page.locator("#surface").boundingBox();
  await page.mouse.move(box.x + 234.5, box.y + 444.5);
  await page.mouse.down();
  await page.mouse.move(box.x + 240.5, box.y + 440.5);
  await page.evaluate(() => window.MongePage.draw());
  assert.notEqual(await caption(), before);
  await page.mouse.up();
  // German captions.
  await page.selectOption("#language", "de");
  await page.evaluate(() => new Promise(requestAnimationFrame));
  assert.match(await caption(), /4\. Der Thaleskreis schneidet den verkleinerten Kreis in K1 \(/);
  await Close(page);

  // The link's lesson opens with the page, a bad part left out with a note.
  const linked = await OpenPage({}, url + kWorked + ";views=labels,construction;step=6");
  assert.deepEqual(await linked.evaluate(() => window.MongePage.page.views()), {
    internalTangents: false, axes: false, labels: true, straightness: false, thickLines: false, menelaus: false,
    construction: true, constructionStep: 6,
  });
  assert.equal(await linked.getAttribute("#view-construction", "aria-pressed"), "true");
  const texts = (await ShownScene(linked)).filter((p) => p.kind === "Text").map((p) => p.text);
  assert.ok(texts.some((t) => t.startsWith("6. Push each outward by 35")), texts.join(" | "));
  assert.ok(texts.includes("C1 (234, 444) r 79"), texts.join(" | "));
  await Close(linked);
  const dropped = await OpenPage({}, url + kWorked + ";views=grid;step=12");
  assert.deepEqual(await Circles(dropped), [[234, 444, 79], [401, 247, 35], [446, 347, 21]]);
  assert.equal(await dropped.textContent("#note"),
               "The link's “views” part was left out: it names a view the page does not have. " +
               "The link's “step” part was left out: the steps go from 1 to 9.");
  await Close(dropped);
});

check("a circle typed into the form is one step; what does not read is refused", async () => {
  const page = await OpenPage({}, url + kWorked);
  await page.focus("#surface");
  await page.keyboard.press("3");
  await page.keyboard.press("Enter");
  assert.equal(await page.isVisible("#circle-form"), true);
  assert.equal(await page.inputValue("#circle-which"), "3");
  assert.equal(await page.inputValue("#circle-x"), "446");
  await page.fill("#circle-r", "3");
  await page.click("#circle-set");
  assert.equal(await page.textContent("#circle-problem"), "The radius must lie from 4 to 2,828,427.");
  assert.equal(await page.evaluate(() => document.activeElement.id), "circle-r");
  await page.fill("#circle-r", "35");
  await page.click("#circle-set");
  assert.equal(await page.isVisible("#circle-form"), false);
  assert.deepEqual((await Circles(page))[2], [446, 347, 35]);
  assert.deepEqual(await StepNames(page), ["Set Circle 3"]);
  // From the bar, for the circle still selected; Escape closes the form and sets nothing.
  await page.click("#circle");
  assert.equal(await page.inputValue("#circle-which"), "3");
  await page.fill("#circle-x", "1.5");
  await page.keyboard.press("Enter");
  assert.equal(await page.textContent("#circle-problem"),
               "The centre's x must be a whole number from \u22121,000,000 to 1,000,000.");
  await page.keyboard.press("Escape");
  assert.equal(await page.isVisible("#circle-form"), false);
  assert.deepEqual(await StepNames(page), ["Set Circle 3"]);
  await Close(page);
});

check("screenshots: the page", async () => {
  const light = await OpenPage({ viewport: { width: 960, height: 700 } }, url + "#1=234,444,79;2=401,247,35;3=446,347,21");
  await light.evaluate(() => new Promise(requestAnimationFrame));
  await light.screenshot({ path: path.join(shots, "web-light.png") });
  await Close(light);
});

// The proof in space: opened by its button, painted on its own canvas from the module's frames.

// Waits for the frames the page asked for: the surface's, then the proof's that follows it.
function Settled(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}
function ProofView(page) {
  return page.evaluate(() => window.MongePage.proof.proof().view());
}
// The proof's canvas drawn now: a hash of its pixels, and its accessible name.
function ProofSeen(page) {
  return page.evaluate(() => {
    const { proof } = window.MongePage;
    proof.Draw();
    const canvas = document.getElementById("proof-canvas");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let h = 2166136261;
    for (let i = 0; i < data.length; i += 4) {
      h ^= data[i] | (data[i + 1] << 8) | (data[i + 2] << 16);
      h = Math.imul(h, 16777619) >>> 0;
    }
    return { hash: h, label: canvas.getAttribute("aria-label") };
  });
}
function Near(a, b) {
  return Math.abs(a.zoom - b.zoom) < 1e-9 && a.rotation.every((row, i) => row.every((v, j) => Math.abs(v - b.rotation[i][j]) < 1e-9));
}

check("the proof in space opens by the desktop's words beside the surface or below it, and closes", async () => {
  const tables = PageTranslations(path.join(support.root, "web/site/strings.js"), path.join(support.root, "translations"),
                                  ModuleWords(path.join(support.buildDir, "page_facts.js")));
  const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  for (const { options, beside, locale, size } of [{ options: { viewport: { width: 1600, height: 800 } }, beside: true, size: [600, 540] },
                                                   { options: { viewport: { width: 1000, height: 760 } }, size: [600, 540] },
                                                   { options: { viewport: { width: 1000, height: 760 } }, locale: "de-DE", size: [600, 540] },
                                                   { options: kPhone, size: [374, 337] }]) {
    const page = await OpenPage({ ...options, locale }, url + kWorked);
    const de = (context, source) => (locale ? tables.de[Key(context, source)] : source);
    assert.equal(await page.textContent("#proof-open"), de("TMainWindow", "&Proof in Space").replace("&", ""));
    assert.equal(await page.getAttribute("#proof-open", "aria-pressed"), "false");
    assert.ok(await page.isHidden("#proof"));
    assert.equal(await page.evaluate(() => window.MongePage.proof.proof()), null, "the proof was made before it was opened");
    await page.click("#proof-open");
    assert.equal(await page.getAttribute("#proof-open", "aria-pressed"), "true");
    assert.equal(await page.evaluate(() => document.activeElement.id), "proof-canvas", "the arrows turn it from the start");
    const [surface, proof] = await Promise.all(["#surface", "#proof-canvas"].map((s) => page.locator(s).boundingBox()));
    // The form's foot: on a phone the form's parts are laid out one by one, and it has no box.
    const formBottom = await page.evaluate(() =>
      Math.max(...Array.from(document.querySelectorAll("#form, #form > *, #bar")).map((e) => e.getBoundingClientRect().bottom)));
    assert.deepEqual([proof.width, proof.height], size);
    if (beside)
      assert.ok(proof.x >= surface.x + surface.width && Math.abs(proof.y - surface.y) <= 1, JSON.stringify({ surface, proof }));
    else
      assert.ok(proof.y >= formBottom && proof.x + proof.width <= options.viewport.width, JSON.stringify({ formBottom, proof }));
    // As many device pixels as it covers.
    assert.equal(await page.evaluate(() => document.getElementById("proof-canvas").width), size[0] * (options.deviceScaleFactor || 1));
    // Its words in the page's language: the picture's name, what it shows, and the choice.
    const { label } = await ProofSeen(page);
    const name = de("TProofWindow", "Proof in space: the circles as equators of spheres, the cones that touch them in pairs, and the planes that touch all three");
    const planes = de("TProofWindow", "Two planes touch all three spheres; they meet in the red line through %1.").split("%1")[0];
    assert.ok(label.startsWith(`${name}. ${planes}(533${locale ? "," : "."}8`), label);
    assert.ok(await page.isVisible("#proof-choice"));
    assert.equal(await page.textContent("#proof-choice-label"), de("TProofWindow", "Proof:"));
    assert.equal(await page.inputValue("#proof-kind"), "TouchingPlanes");
    if (beside)
      await page.screenshot({ path: path.join(shots, "web-proof.png"), clip: { x: 0, y: 0, width: Math.ceil(proof.x + proof.width + 9), height: Math.ceil(formBottom + 4) } });
    await page.click("#proof-open");
    assert.ok(await page.isHidden("#proof"));
    assert.equal(await page.getAttribute("#proof-open", "aria-pressed"), "false");
    await Close(page);
  }
});

check("the proof goes step by step by its buttons and the desktop's keys, and leaves the construction alone", async () => {
  const page = await OpenPage({ viewport: { width: 1600, height: 800 } }, url + kWorked);
  await page.click("#proof-open");
  const whole = await ProofSeen(page);
  const views = () => page.evaluate(() => window.MongePage.page.views());
  const before = await views();
  assert.equal(await page.getAttribute("#proof-steps", "aria-pressed"), "false");
  assert.equal(await page.getAttribute("#proof-next", "disabled"), "");
  await page.click("#proof-steps");
  const first = await ProofSeen(page);
  assert.equal(await page.getAttribute("#proof-steps", "aria-pressed"), "true");
  assert.equal(await page.evaluate(() => document.activeElement.id), "proof-canvas", "the arrows turn it again");
  assert.match(first.label, /\. Step 1 of 5: Each circle is the equator of a sphere that stands on the surface\. Drag/);
  assert.notEqual(first.hash, whole.hash);
  assert.equal(await page.getAttribute("#proof-previous", "disabled"), "");
  await page.click("#proof-next");
  assert.match((await ProofSeen(page)).label, /Step 2 of 5: The cone that touches spheres 1 and 2 has its apex at S12, /);
  assert.match(await page.textContent("#announce"), /^Step 2 of 5: The cone that touches spheres 1 and 2 .* scaled\.$/);
  const steps = [["F3", 3], ["PageDown", 4], ["Shift+F3", 3], ["PageUp", 2], ["F3", 3], ["F3", 4], ["F3", 5], ["F3", 5]];
  for (const [key, step] of steps) {
    await page.keyboard.press(key);
    assert.equal((await page.evaluate(() => window.MongePage.proof.proof().state())).step, step, key);
  }
  assert.match((await ProofSeen(page)).label, /Step 5 of 5: The two planes meet in a straight line that lies in the surface: the red line through \(533\.8/);
  assert.equal(await page.getAttribute("#proof-next", "disabled"), "");
  assert.deepEqual(await views(), before, "the proof's keys stepped the construction");
  await page.keyboard.press("F2");
  assert.deepEqual(await ProofSeen(page), whole);
  // In German.
  await page.selectOption("#language", "de");
  await page.focus("#proof-canvas");
  await page.keyboard.press("F2");
  assert.match((await ProofSeen(page)).label, /Schritt 1 von 5: Jeder Kreis ist der Äquator einer Kugel/);
  assert.equal(await page.textContent("#proof-steps"), "Schrittweise");
  assert.equal(await page.getAttribute("#proof-next", "aria-label"), "Nächster Schritt");
  await Close(page);
});

check("drags, a finger and the arrow keys turn the proof while it has the focus; elsewhere the arrows edit", async () => {
  const page = await OpenPage({ viewport: { width: 1600, height: 800 }, hasTouch: true }, url + kWorked);
  await page.click("#proof-open");
  const start = await ProofView(page);
  const first = await ProofSeen(page);
  const box = await page.locator("#proof-canvas").boundingBox();
  const circles = await Circles(page);
  // A drag of the mouse turns the view as a ball under it would turn, and nothing else.
  await page.mouse.move(box.x + 300, box.y + 270);
  await page.mouse.down();
  for (let i = 1; i <= 10; ++i)
    await page.mouse.move(box.x + 300 + 6 * i, box.y + 270 + 2 * i);
  await page.mouse.up();
  const dragged = await ProofView(page);
  assert.ok(!Near(dragged, start), "the drag turned nothing");
  assert.notEqual((await ProofSeen(page)).hash, first.hash);
  assert.deepEqual(await Circles(page), circles);
  // The focus came with the press: Home brings back the view from in front.
  await page.keyboard.press("Home");
  assert.ok(Near(await ProofView(page), start));
  assert.equal((await ProofSeen(page)).hash, first.hash);
  // The arrows turn it, Shift by more, and back again; + and the wheel zoom in.
  await page.keyboard.press("ArrowLeft");
  const left = await ProofView(page);
  assert.ok(!Near(left, start));
  await page.keyboard.press("ArrowRight");
  assert.ok(Near(await ProofView(page), start), "left and right again");
  await page.keyboard.press("ArrowUp");
  const up = await ProofView(page);
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Shift+ArrowUp");
  const upMore = await ProofView(page);
  assert.ok(!Near(upMore, up) && !Near(up, start));
  await page.keyboard.press("Home");
  await page.keyboard.press("+");
  assert.ok(Math.abs((await ProofView(page)).zoom - start.zoom * 1.15) < 1e-9);
  await page.mouse.move(box.x + 300, box.y + 270);
  await page.mouse.wheel(0, -100);
  assert.ok(Math.abs((await ProofView(page)).zoom - start.zoom * 1.15 * 1.15) < 1e-9, "the wheel");
  assert.deepEqual(await Circles(page), circles, "the proof's keys edit nothing");
  // Elsewhere the arrows belong to the surface, and the view stays.
  await page.keyboard.press("Home");
  await page.focus("#surface");
  await page.keyboard.press("2");
  await page.keyboard.press("ArrowRight");
  assert.deepEqual((await Circles(page))[1], [402, 247, 35]);
  assert.ok(Near(await ProofView(page), start));
  // A finger's drag turns it too.
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x, y) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
  await touch("touchStart", box.x + 200, box.y + 300);
  for (let i = 1; i <= 8; ++i)
    await touch("touchMove", box.x + 200 - 5 * i, box.y + 300 - 3 * i);
  await touch("touchEnd");
  assert.ok(!Near(await ProofView(page), start), "the finger turned nothing");
  assert.equal(await page.evaluate(() => document.activeElement.id), "proof-canvas");
  await Close(page);
});

check("the proof follows every edit: a drag, keys, undo, a link, a file, random circles, Reset", async () => {
  const page = await OpenPage({ viewport: { width: 1600, height: 800 } }, url + kWorked);
  await page.click("#proof-open");
  const seen = async () => {
    await Settled(page);
    return page.getAttribute("#proof-canvas", "aria-label");
  };
  const worked = await seen();
  const surface = await page.locator("#surface").boundingBox();
  const example = fs.readFileSync(path.join(support.root, "docs/example.monge"));
  const edits = [
    ["a drag of circle 2", async () => {
      await page.mouse.move(surface.x + 401.5, surface.y + 247.5);
      await page.mouse.down();
      for (let i = 1; i <= 5; ++i)
        await page.mouse.move(surface.x + 401.5 - 4 * i, surface.y + 247.5 - 3 * i);
      // While the drag goes on, too.
      assert.notEqual(await seen(), worked, "during the drag");
      await page.mouse.up();
    }],
    ["keys on circle 3", async () => {
      await page.focus("#surface");
      for (const key of ["3", "ArrowUp", "ArrowUp", "PageUp"])
        await page.keyboard.press(key);
    }],
    ["undo", () => page.keyboard.press("Control+z")],
    ["a link", () => page.evaluate(() => { location.hash = "#1=100,300,60;2=300,300,30;3=200,100,20"; })],
    ["a file", () => page.setInputFiles("#file", { name: "example.monge", mimeType: "application/json", buffer: example })],
    ["random circles", () => page.click("#makerand")],
    ["Reset", () => page.click("#reset")],
  ];
  const labels = [worked];
  for (const [name, edit] of edits) {
    await edit();
    await page.waitForFunction((before) => document.getElementById("proof-canvas").getAttribute("aria-label") !== before,
                               labels[labels.length - 1], { timeout: 2000 }).catch(() => {});
    labels.push(await seen());
    assert.notEqual(labels[labels.length - 1], labels[labels.length - 2], `the proof did not follow ${name}`);
  }
  // Undo brought back the figure after the drag, the file the worked one, Reset no circles.
  assert.equal(labels[3], labels[1]);
  assert.equal(labels[5], worked);
  assert.match(labels[7], /\. No circles yet: make three on the drawing surface/);
  // The animation: every frame.
  await page.click("#makerand");
  const before = await seen();
  await page.click("#animate");
  await page.waitForFunction((b) => document.getElementById("proof-canvas").getAttribute("aria-label") !== b, before);
  await page.click("#animate");
  await Close(page);
});

check("the proof's canvas matches the desktop's frame for the same view within antialiasing", async (t) => {
  const tool = process.env.MONGE_PROOF_FRAME || path.join(support.root, "build/dev/tests/app/proof_frame");
  if (!fs.existsSync(tool)) {
    t.skip(`${tool} is not built: the desktop's frames are not compared`);
    return;
  }
  const page = await OpenPage({ viewport: { width: 1600, height: 800 } }, url + kWorked);
  await page.click("#proof-open");
  const dir = path.join(support.buildDir, "compare");
  fs.mkdirSync(dir, { recursive: true });
  // Each: circles, the keys that turn the view from the start, the proof asked for.
  const kCases = [
    { name: "worked", circles: [[234, 444, 79], [401, 247, 35], [446, 347, 21]], keys: [], kind: "TouchingPlanes" },
    { name: "worked, turned, tops", circles: [[234, 444, 79], [401, 247, 35], [446, 347, 21]], keys: ["ArrowLeft", "ArrowLeft", "Shift+ArrowDown"], kind: "TopsPlane" },
    { name: "red line through the circles", circles: [[334, 377, 101], [191, 230, 42], [218, 329, 15]], keys: ["Shift+ArrowRight", "+"], kind: "TouchingPlanes" },
    { name: "by hand, far apexes", circles: [[150, 150, 60], [450, 170, 45], [300, 430, 30]], keys: ["ArrowUp", "-"], kind: "TouchingPlanes" },
    { name: "a circle inside another", circles: [[200, 200, 100], [220, 210, 20], [400, 320, 30]], keys: ["Shift+ArrowLeft"], kind: "TouchingPlanes" },
  ];
  const results = [];
  for (const c of kCases) {
    await ShowCircles(page, c.circles);
    await page.evaluate((kind) => {
      const { core, proof } = window.MongePage;
      proof.proof().setPreferred(core.ProofKind[kind]);
      proof.proof().resetView();
      proof.Follow();
    }, c.kind);
    await page.focus("#proof-canvas");
    for (const key of c.keys)
      await page.keyboard.press(key);
    // The frame, with every text the module measured for it and how the page measured it.
    const shown = await page.evaluate(() => {
      const { page, proof, measureText } = window.MongePage;
      const measured = [];
      page.setMeasure((text, size) => {
        const m = measureText(text, size);
        measured.push(`measure ${size} ${m.advance} ${m.height} ${m.ascent} ${text}`);
        return m;
      });
      proof.Draw();
      page.setMeasure(measureText);
      const canvas = document.getElementById("proof-canvas");
      return { measured, view: proof.proof().view(), width: canvas.width, height: canvas.height, choice: proof.ChoiceHeight() };
    });
    const png = path.join(dir, `proof-${results.length + 1}.png`);
    const commands = [`size ${shown.width} ${shown.height}`, `circles ${c.circles.flat().join(" ")}`,
                      `view ${shown.view.zoom} ${shown.view.rotation.flat().join(" ")}`, `proof ${c.kind}`,
                      `choice ${shown.choice}`, ...shown.measured];
    execFileSync(tool, [png], { input: commands.join("\n") + "\n", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["pipe", "pipe", "pipe"] });
    const data = "data:image/png;base64," + fs.readFileSync(png).toString("base64");
    // Each side sets the words in its own font's rendering: their boxes are left out.
    const { far, total, pixels } = await page.evaluate(async (data) => {
      const canvas = document.getElementById("proof-canvas");
      const { width, height } = canvas;
      const ours = canvas.getContext("2d").getImageData(0, 0, width, height).data;
      const image = new Image();
      image.src = data;
      await image.decode();
      const other = document.createElement("canvas");
      other.width = width;
      other.height = height;
      other.getContext("2d").drawImage(image, 0, 0);
      const theirs = other.getContext("2d").getImageData(0, 0, width, height).data;
      const inText = new Uint8Array(width * height);
      for (const { box } of window.MongePage.proof.texts())
        for (let row = Math.max(box.top, 0); row < Math.min(box.bottom, height); ++row)
          inText.fill(1, width * row + Math.max(box.left, 0), width * row + Math.max(Math.min(box.right, width), 0));
      let far = 0, total = 0, counted = 0;
      for (let i = 0; i < ours.length; i += 4) {
        if (inText[i / 4])
          continue;
        ++counted;
        const d = Math.max(Math.abs(ours[i] - theirs[i]), Math.abs(ours[i + 1] - theirs[i + 1]), Math.abs(ours[i + 2] - theirs[i + 2]));
        total += d;
        if (d > 96)
          ++far;
      }
      return { far, total, pixels: counted };
    }, data);
    results.push({ name: c.name, far, mean: total / pixels, pixels });
  }
  console.log("the proof's canvas against the desktop's frame (pixels off by more than 96 of 255, mean difference, " +
              "the words' boxes left out):\n  " + results.map((r) => `${r.name}: ${r.far} px, mean ${r.mean.toFixed(3)}`).join("\n  "));
  for (const r of results)
    assert.ok(r.far <= 0.001 * r.pixels && r.mean < 1, JSON.stringify(r));
  await Close(page);
});
