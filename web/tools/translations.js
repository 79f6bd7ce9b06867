// The page's translation tables from the program's Qt Linguist files: for each language, the
// translation of every string the page uses (web/site/strings.js), keyed by context and source.
// A string the page uses that a language lacks, or has unfinished, stops the build: the page
// would show it in English.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");
const { XMLParser } = require("fast-xml-parser");

// The page's strings table: each word's name with its [context, source] pair, or a group's.
function PageStringTable(stringsFile) {
  const sandbox = { module: { exports: {} } };
  vm.runInNewContext(fs.readFileSync(stringsFile, "utf8"), sandbox);
  return sandbox.module.exports;
}

// The [context, source] pairs of the page's strings table, those of its groups among them.
function PageStrings(stringsFile) {
  return Object.values(PageStringTable(stringsFile)).flatMap((entry) => (Array.isArray(entry) ? [entry] : Object.values(entry)));
}

function Key(context, source) {
  return context + "\u0004" + source;
}

// Every finished message of one .ts file, by key.
function ReadTs(file) {
  const parser = new XMLParser({
    ignoreAttributes: false,
    attributeNamePrefix: "",
    textNodeName: "text",
    trimValues: false,
    parseTagValue: false,
    processEntities: true,
    // lupdate writes a no-break space and other characters as numeric references (&#xa0;),
    // which only this option decodes.
    htmlEntities: true,
    isArray: (name) => name === "context" || name === "message",
  });
  const doc = parser.parse(fs.readFileSync(file, "utf8"));
  const language = doc.TS.language;
  const messages = new Map();
  for (const context of doc.TS.context) {
    for (const message of context.message || []) {
      const translation = message.translation;
      const text = typeof translation === "string" ? translation : translation && translation.text;
      const unfinished = typeof translation === "object" && translation.type === "unfinished";
      if (!unfinished && typeof text === "string" && text !== "")
        messages.set(Key(String(context.name), String(message.source)), text);
    }
  }
  return { language, messages };
}

// { de: {key: text, ...}, ... } for the strings the page uses; throws naming what is missing.
function PageTranslations(stringsFile, translationsDir) {
  const wanted = PageStrings(stringsFile);
  const tables = {};
  const missing = [];
  for (const name of fs.readdirSync(translationsDir).filter((n) => n.endsWith(".ts")).sort()) {
    const { language, messages } = ReadTs(path.join(translationsDir, name));
    const table = {};
    for (const [context, source] of wanted) {
      const text = messages.get(Key(context, source));
      if (text === undefined)
        missing.push(`${name}: ${context}: ${JSON.stringify(source)}`);
      else
        table[Key(context, source)] = text;
    }
    tables[language] = table;
  }
  if (missing.length)
    throw new Error("untranslated page strings:\n  " + missing.join("\n  "));
  return tables;
}

module.exports = { PageTranslations, PageStrings, PageStringTable, Key };
