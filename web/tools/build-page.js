// Writes the page as one HTML file: web/site/index.html with each stylesheet it names put
// inline, and each script it names put inline with every script that one requires, the module,
// its wasm, the translation tables and the designed numbers among them. Classic scripts only:
// the file must work opened from disk, where modules do not load. Beside it, for hosting, what
// installs the page on a home screen: a web app manifest, its icon and a service worker that
// keeps the three for offline use; the file opened from disk needs none of them.
//
//   node build-page.js --site DIR --module monge-core.js --wasm monge-core.wasm \
//                      --facts page_facts.js --translations DIR --icon ICON.svg --out PAGE.html
"use strict";
const fs = require("fs");
const path = require("path");
const crypto = require("crypto");
const zlib = require("zlib");
const { execFileSync } = require("child_process");
const terser = require("terser");
const { PageTranslationColumns, PageStringTable } = require("./translations.js");

function Arguments(argv) {
  const result = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith("--") || i + 1 >= argv.length)
      throw new Error(`usage: build-page.js --site DIR --module FILE --wasm FILE --facts FILE --translations DIR --icon FILE --out FILE`);
    result[argv[i].slice(2)] = argv[i + 1];
  }
  for (const name of ["site", "module", "wasm", "facts", "translations", "icon", "out"])
    if (!result[name])
      throw new Error(`build-page.js: --${name} is missing`);
  return result;
}

// The page's style without its comments and blank lines, which the source keeps for its readers.
function StyleWithoutComments(text) {
  return WithoutBlankLines(text.replace(/\/\*[\s\S]*?\*\//g, ""));
}
function WithoutBlankLines(text) {
  return text.split("\n").map((line) => line.trimEnd()).filter((line) => line !== "").join("\n") + "\n";
}

// A script's text as it may stand inside <script>: nothing in it may close the element.
function ScriptText(text) {
  return text.replace(/<\/(script)/gi, "<\\/$1").replace(/<!--/g, "<\\!--");
}

// A page's script as it is inlined: minified by terser, each name local to it shortened and
// what never runs left out. The page's own modules are each wrapped in a function of their own
// (Bundle), so their top-level names are theirs to shorten too; the module's script is left its
// top-level names.
async function Minified(text, name, own) {
  const result = await terser.minify(text, { ecma: 2020, compress: { passes: 2 }, mangle: { toplevel: own }, toplevel: own });
  if (result.code === undefined)
    throw new Error(`build-page.js: ${name} could not be minified`);
  return result.code + "\n";
}

// The scripts Entry requires, and those they require, as one script: each a CommonJS module
// (require("./name.js"), module.exports) in a function of its own, so that none of their names
// reaches the window; Entry runs first and requires the others as it goes.
function Bundle(entry, source) {
  const modules = new Map();
  const visit = (name) => {
    if (modules.has(name))
      return;
    const text = source(name);
    modules.set(name, text);
    for (const [, required] of text.matchAll(/\brequire\("\.\/([^"]+)"\)/g))
      visit(required);
  };
  visit(entry);
  const bodies = Array.from(modules, ([name, text]) =>
    `${JSON.stringify("./" + name)}: (function (require, module, exports) {\n${text}\n})`);
  return `(function () {
const sources = {
${bodies.join(",\n")}
};
const made = {};
function require(name) {
  if (!made[name]) {
    made[name] = { exports: {} };
    sources[name](require, made[name], made[name].exports);
  }
  return made[name].exports;
}
require(${JSON.stringify("./" + entry)});
})();
`;
}

// The wasm deflated and written in base64, which the page inflates with the browser's own
// DecompressionStream: gzip cannot find the repeats of the bytes in base64 (six bits a character)
// nor in a string of one character a byte, whose upper half UTF-8 writes as two, but deflated
// first the bytes are already as short as gzip would make them. The page is 3 KB smaller gzipped
// than with the string (9 KB before the module was linked as one program), and ASCII throughout.
function WasmText(bytes) {
  const deflated = zlib.deflateRawSync(bytes, { level: 9, memLevel: 9 });
  return "\"use strict\";\nmodule.exports = \"" + deflated.toString("base64") + "\";\n";
}

// The designed numbers (web/PageFacts.cpp) as the tool built from the program's headers prints
// them: {surfaceSide, formWidth, formHeight, coordinateLimit, figureFileLimit, words}, words the
// English of the module's templates by group and name.
function Facts(tool) {
  return JSON.parse(execFileSync(process.execPath, ["--no-experimental-fetch", tool], { encoding: "utf8" }));
}

async function Build(options) {
  const html = fs.readFileSync(path.join(options.site, "index.html"), "utf8");
  const scripts = new Map();
  for (const name of fs.readdirSync(options.site).filter((n) => n.endsWith(".js")))
    scripts.set(name, await Minified(fs.readFileSync(path.join(options.site, name), "utf8"), name, true));
  // The module's English is the module's to carry: the page takes only its translations.
  const { words, ...facts } = Facts(options.facts);
  const tables = PageTranslationColumns(path.join(options.site, "strings.js"), options.translations, words);
  const generated = {
    "monge-core.js": await Minified(fs.readFileSync(options.module, "utf8"), "monge-core.js", false),
    "monge-core-wasm.js": WasmText(fs.readFileSync(options.wasm)),
    "translations.js": "\"use strict\";\nmodule.exports = " + JSON.stringify(tables) + ";\n",
    "facts.js": "\"use strict\";\nmodule.exports = " + JSON.stringify(facts) + ";\n",
  };
  // The same numbers for the style, in pixels.
  const sizes = `:root {\n  --surface-side: ${facts.surfaceSide}px;\n  --form-width: ${facts.formWidth}px;\n` +
                `  --form-height: ${facts.formHeight}px;\n}\n`;
  const source = (name) => {
    if (generated[name] !== undefined)
      return generated[name];
    return scripts.has(name) ? scripts.get(name) : fs.readFileSync(path.join(options.site, name), "utf8");
  };
  const style = (name) => StyleWithoutComments(fs.readFileSync(path.join(options.site, name), "utf8"));
  let inlined = 0;
  const page = html
    .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => {
      ++inlined;
      return "<style>\n" + (sizes + style(name)).replace(/<\/(style)/gi, "<\\/$1") + "</style>";
    })
    .replace(/<script src="([^"]+)"><\/script>/g, (_, name) => {
      ++inlined;
      return "<script>\n" + ScriptText(Bundle(name, source)) + "</script>";
    });
  if (/<(script|link)(?![^>]*rel="manifest")[^>]+(src|href)="(?!https:)/i.test(page))
    throw new Error("build-page.js: index.html names a file that was not inlined");
  WriteFile(options.out, page);
  WriteInstall(options, page);
  return inlined;
}

function WriteFile(file, data) {
  fs.writeFileSync(file + ".part", data);
  fs.renameSync(file + ".part", file);
}

// The manifest, the icon and the service worker beside the page, under the names the page and
// the worker give them (index.html, sw.js).
function WriteInstall(options, page) {
  const dir = path.dirname(options.out);
  // The program's own scalable icon, which the desktop installs too.
  const icon = fs.readFileSync(options.icon);
  const manifest = {
    name: PageStringTable(path.join(options.site, "strings.js")).Title[1],
    short_name: "Monge",
    description: "Three circles, the external tangents of each pair, and the line through the three points where they meet.",
    id: "./monge-circles.html",
    start_url: "./monge-circles.html",
    scope: "./",
    display: "standalone",
    background_color: "#efefef",
    theme_color: "#efefef",
    icons: [{ src: "monge-circles-icon.svg", sizes: "any", type: "image/svg+xml", purpose: "any" }],
  };
  const digest = crypto.createHash("sha256").update(page).update(icon).digest("hex").slice(0, 16);
  WriteFile(path.join(dir, "monge-circles.webmanifest"), JSON.stringify(manifest, null, 2) + "\n");
  WriteFile(path.join(dir, "monge-circles-icon.svg"), icon);
  WriteFile(path.join(dir, "monge-circles-sw.js"),
            fs.readFileSync(path.join(options.site, "sw.js"), "utf8").replace("@DIGEST@", digest));
}

Build(Arguments(process.argv.slice(2))).catch((error) => {
  console.error(error.message);
  process.exit(1);
});
