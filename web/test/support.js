// What the page's browser test stands on: the native replay of the same C++, a static server on
// the loopback, Debian's Chromium, and seeded command sequences.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const { execFileSync, spawnSync } = require("child_process");

const root = path.resolve(__dirname, "../..");
const buildDir = process.env.MONGE_WEB_BUILD || path.join(root, "build/web");
const pageFile = path.join(buildDir, "monge-circles.html");

// The replay built natively from the page's own sources, rebuilt when one of them is newer.
const kReplaySources = [
  "web/test/Replay.cpp", "web/Api.cpp", "web/FigureLink.cpp", "web/PageSession.cpp", "web/PageViews.cpp",
  "web/SceneBuffer.cpp", "geometry/UGeometry.cpp", "format/FigureText.cpp",
  ...["figure", "scene"].flatMap((d) =>
    fs.readdirSync(path.join(root, d)).filter((n) => n.endsWith(".cpp")).map((n) => `${d}/${n}`)),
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

// A static server for the build folder on 127.0.0.1, on a port the system picks.
function StartServer() {
  const types = { ".html": "text/html; charset=utf-8", ".png": "image/png", ".monge": "application/json" };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(buildDir, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    if (!file.startsWith(buildDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () =>
    resolve({ server, url: `http://127.0.0.1:${server.address().port}/monge-circles.html` })));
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
      lines.push(`p ${random.next() < 0.9 ? 0 : random.int(1, 2)} ${x} ${y}`);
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
        lines.push(`k ${random.int(1, 13)} ${random.next() < 0.3 ? 1 : 0}`);
      if (random.next() < 0.5)
        lines.push("e");
    } else if (what < 0.9) {
      lines.push(`a ${random.int(0, 4294967295)}`);
      const frames = random.int(1, 30);
      let t = random.next() * 1000;
      for (let f = 0; f < frames; ++f, t += 16.7 * random.int(1, 3))
        lines.push(`f ${t.toFixed(3)}`);
      lines.push(random.next() < 0.7 ? "s" : `k ${random.int(1, 13)} 0`);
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
  const api = window.MongePage.api;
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
  for (const line of lines) {
    const [command, ...rest] = line.split(" ");
    const n = rest.map(Number);
    switch (command) {
    case "c": {
      const list = [];
      for (let i = 0; i < n[0]; ++i)
        list.push(n.slice(1 + 3 * i, 4 + 3 * i));
      api.showCircles(list);
      out.push("0");
      break;
    }
    case "p": out.push(`${api.press(n[0], n[1], n[2])} ${api.cursorRequest().join(" ")}`); break;
    case "m": out.push(String(api.move(n[0], n[1]))); break;
    case "r": out.push(`${api.release()} ${api.lastStep().join(" ")}`); break;
    case "k": out.push(`${api.key(n[0], n[1])} ${api.selected()}`); break;
    case "e": out.push(String(api.endKeyRun())); break;
    case "z": out.push(String(api.reset())); break;
    case "g": out.push(String(api.makeRandomCircles(n[0]))); break;
    case "a": out.push(`${api.startAnimation(n[0])} ${api.isAnimating() ? 1 : 0}`); break;
    case "f": out.push(String(api.animationFrame(n[0]))); break;
    case "s": out.push(String(api.stopAnimation())); break;
    case "t": out.push(String(api.floatDigits())); break;
    case "l": {
      const read = api.readLink(rest[0] === "-" ? "" : rest[0]);
      out.push(`${read.ok ? 1 : 0} ${read.problem} ${read.entry}`);
      break;
    }
    case "d": {
      const scene = api.sceneWords(0, 0);
      const viewed = api.sceneWords(1 | 2 | 32, 0);
      out.push(api.figureWords().join(" "), `${hash(scene)} ${scene.length} ${hash(viewed)} ${viewed.length}`, api.writeLink());
      break;
    }
    }
  }
  return out;
}

// The first differing line of two runs, for a message.
function FirstDifference(lines, a, b) {
  // Each command prints one line, d three: walk both to find the command.
  let at = 0;
  for (const line of lines) {
    const count = line === "d" ? 3 : 1;
    for (let i = 0; i < count; ++i, ++at)
      if (a[at] !== b[at])
        return `after "${line}": page "${a[at]}", native "${b[at]}"`;
  }
  return a.length === b.length ? "" : "different lengths";
}

module.exports = { root, buildDir, pageFile, NativeReplay, StartServer, ChromiumPath, kChromiumFlags, Random,
                   Sequence, RunInPage, FirstDifference, RandomCircles };
