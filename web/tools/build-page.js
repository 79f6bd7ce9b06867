// Writes the page as one HTML file: web/site/index.html with each stylesheet and script it names
// put inline, the module (its wasm inside) among them, and the translation tables. Classic
// scripts only: the file must work opened from disk, where modules do not load.
//
//   node build-page.js --site DIR --module monge-core.js --translations DIR --out PAGE.html
"use strict";
const fs = require("fs");
const path = require("path");
const { PageTranslations } = require("./translations.js");

function Arguments(argv) {
  const result = {};
  for (let i = 0; i < argv.length; i += 2) {
    if (!argv[i].startsWith("--") || i + 1 >= argv.length)
      throw new Error(`usage: build-page.js --site DIR --module FILE --translations DIR --out FILE`);
    result[argv[i].slice(2)] = argv[i + 1];
  }
  for (const name of ["site", "module", "translations", "out"])
    if (!result[name])
      throw new Error(`build-page.js: --${name} is missing`);
  return result;
}

// A script's text as it may stand inside <script>: nothing in it may close the element.
function ScriptText(text) {
  return text.replace(/<\/(script)/gi, "<\\/$1").replace(/<!--/g, "<\\!--");
}

function Build(options) {
  const html = fs.readFileSync(path.join(options.site, "index.html"), "utf8");
  const tables = PageTranslations(path.join(options.site, "strings.js"), options.translations);
  const generated = {
    "monge-core.js": fs.readFileSync(options.module, "utf8"),
    "translations.js": "\"use strict\";\nvar MongeTranslations = " + JSON.stringify(tables) + ";\n",
  };
  const source = (name) =>
    generated[name] !== undefined ? generated[name] : fs.readFileSync(path.join(options.site, name), "utf8");
  let inlined = 0;
  const page = html
    .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => {
      ++inlined;
      return "<style>\n" + source(name).replace(/<\/(style)/gi, "<\\/$1") + "</style>";
    })
    .replace(/<script src="([^"]+)"><\/script>/g, (_, name) => {
      ++inlined;
      return "<script>\n" + ScriptText(source(name)) + "</script>";
    });
  if (/<(script|link)[^>]+(src|href)="(?!https:)/i.test(page))
    throw new Error("build-page.js: index.html names a file that was not inlined");
  fs.writeFileSync(options.out + ".part", page);
  fs.renameSync(options.out + ".part", options.out);
  return inlined;
}

try {
  Build(Arguments(process.argv.slice(2)));
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
