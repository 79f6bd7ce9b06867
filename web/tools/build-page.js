// Writes the page as one HTML file: web/site/index.html with each stylesheet it names put
// inline, and each script it names put inline with every script that one requires, the module,
// its wasm, the translation tables and the designed numbers among them. Classic scripts only:
// the file must work opened from disk, where modules do not load.
//
//   node build-page.js --site DIR --module monge-core.js --wasm monge-core.wasm \
//                      --facts page_facts.js --translations DIR --out PAGE.html
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const terser = require("terser");
const { PageTranslationColumns } = require("./translations.js");

function Arguments(argv) {
  const result = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith("--") || i + 1 >= argv.length)
      throw new Error(`usage: build-page.js --site DIR --module FILE --wasm FILE --facts FILE --translations DIR --out FILE`);
    result[argv[i].slice(2)] = argv[i + 1];
  }
  for (const name of ["site", "module", "wasm", "facts", "translations", "out"])
    if (!result[name])
      throw new Error(`build-page.js: --${name} is missing`);
  return result;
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

// The wasm's bytes as a script's string, one character a byte: gzip finds the repeats of the
// bytes themselves there, which base64's six bits a character hide, and the page is a fifth
// smaller gzipped. Only what a string or the HTML parser would change is escaped: the quote
// and the backslash, NUL (which the parser replaces) and the line breaks (which it normalises).
function WasmText(bytes) {
  const escaped = { 0: "\\x00", 10: "\\n", 13: "\\r", 34: "\\\"", 92: "\\\\" };
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) {
    let part = "";
    for (const byte of bytes.subarray(i, i + 8192))
      part += escaped[byte] || String.fromCharCode(byte);
    text += part;
  }
  return "\"use strict\";\nmodule.exports = \"" + text + "\";\n";
}

// The designed numbers (web/PageFacts.cpp) as the tool built from the program's headers prints
// them: {surfaceSide, formWidth, formHeight, coordinateLimit, words}, words the English of the
// module's templates by group and name.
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
  let inlined = 0;
  const page = html
    .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => {
      ++inlined;
      return "<style>\n" + (sizes + source(name)).replace(/<\/(style)/gi, "<\\/$1") + "</style>";
    })
    .replace(/<script src="([^"]+)"><\/script>/g, (_, name) => {
      ++inlined;
      return "<script>\n" + ScriptText(Bundle(name, source)) + "</script>";
    });
  if (/<(script|link)[^>]+(src|href)="(?!https:)/i.test(page))
    throw new Error("build-page.js: index.html names a file that was not inlined");
  fs.writeFileSync(options.out + ".part", page);
  fs.renameSync(options.out + ".part", options.out);
  return inlined;
}

Build(Arguments(process.argv.slice(2))).catch((error) => {
  console.error(error.message);
  process.exit(1);
});
