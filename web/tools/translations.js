// The page's translation tables from the program's Qt Linguist files: for each language, the
// translation of every string the page uses (web/site/strings.js and the module's groups of
// templates it names), keyed by context and source.
// A string the page uses that a language lacks, or has unfinished, stops the build: the page
// would show it in English.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");
const { execFileSync } = require("child_process");
const { XMLParser } = require("fast-xml-parser");

// The page's strings table: each word's name with its [context, source] pair, or a group's.
function PageStringTable(stringsFile) {
  const sandbox = { module: { exports: {} } };
  vm.runInNewContext(fs.readFileSync(stringsFile, "utf8"), sandbox);
  return sandbox.module.exports;
}

// The [context, source] pairs of the page's strings table, those of its groups among them: first
// its own, then those of the module's groups (MODULE_WORDS), whose names and English the module
// has (Words, the facts tool's "words"), so that the page finds its own before the module loads.
function PageStrings(stringsFile, moduleWords) {
  const sandbox = { module: { exports: {} } };
  vm.runInNewContext(fs.readFileSync(stringsFile, "utf8"), sandbox);
  const entries = Object.values(sandbox.module.exports);
  const own = entries.filter((entry) => !entry.moduleWords)
    .flatMap((entry) => (Array.isArray(entry) ? [entry] : Object.values(entry)));
  const groups = Object.entries(sandbox.module.exports).filter(([, entry]) => entry.moduleWords)
    .flatMap(([group, entry]) => {
      if (!moduleWords[group])
        throw new Error(`the module has no words ${group}`);
      return Object.values(moduleWords[group]).map((source) => [entry.moduleWords, source]);
    });
  return own.concat(groups);
}

// The English of the module's templates by group and name, as its facts tool (web/PageFacts.cpp)
// prints them.
function ModuleWords(factsTool) {
  return JSON.parse(execFileSync(process.execPath, ["--no-experimental-fetch", factsTool], { encoding: "utf8" })).words;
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
function PageTranslations(stringsFile, translationsDir, moduleWords) {
  const wanted = PageStrings(stringsFile, moduleWords);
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

// The same tables as the page carries them: for each language, its texts alone, in the order of
// PageStrings, which the page walks strings.js in to pair them with their keys again. The keys,
// the English sources, are in strings.js already: carried once more for each language they made
// a third of the page's translations gzipped.
function PageTranslationColumns(stringsFile, translationsDir, moduleWords) {
  const tables = PageTranslations(stringsFile, translationsDir, moduleWords);
  const wanted = PageStrings(stringsFile, moduleWords);
  return Object.fromEntries(Object.entries(tables).map(([language, table]) =>
    [language, wanted.map(([context, source]) => table[Key(context, source)])]));
}

module.exports = { PageTranslations, PageTranslationColumns, PageStrings, PageStringTable, ModuleWords, Key };
