// The page's words: its language, each of its words in that language from the program's Qt
// Linguist files (strings.js names them), and the words the module writes the figure, the
// views' texts and the history's steps in.
"use strict";
const Strings = require("./strings.js");
const Translations = require("./translations.js");

// The browser's first of the four, else English; the bar changes it and the page remembers it.
const kLanguages = ["en", "de", "fr", "es"];
const kStoredLanguage = "monge-circles.language";

function Words() {
  let language = "en";

  // The English of the module's groups of templates (MODULE_WORDS in strings.js) by group and
  // name, as the module gives it once it is loaded (SetCore).
  const english = new Map();
  const own = Object.values(Strings).filter((entry) => !entry.moduleWords)
    .flatMap((entry) => (Array.isArray(entry) ? [entry] : Object.values(entry)));
  const groups = Object.entries(Strings).filter(([, entry]) => entry.moduleWords);

  // Each language's texts by context and source, paired with strings.js's entries in the order
  // the build lists them (web/tools/translations.js, PageStrings): the page's own first, which
  // the bar shows before the module is loaded, then the module's groups.
  const tables = new Map();
  function Table() {
    if (!tables.has(language)) {
      const texts = Translations[language] || [];
      const pairs = own.concat(groups.flatMap(([group, entry]) =>
        Object.values(english.get(group) || {}).map((source) => [entry.moduleWords, source])));
      tables.set(language, new Map(pairs.map(([context, source], i) => [context + "\u0004" + source, texts[i]])));
    }
    return tables.get(language);
  }
  function SetCore(core) {
    for (const [group] of groups)
      english.set(group, core.englishWords(group));
    tables.clear();
  }
  // An entry of strings.js, or of a module's group as "Group.name".
  function Translated(entry) {
    if (typeof entry === "string" && entry.includes(".")) {
      const [group, name] = entry.split(".");
      entry = [Strings[group].moduleWords, english.get(group)[name]];
    }
    const [context, source] = Array.isArray(entry) ? entry : Strings[entry];
    return Table().get(context + "\u0004" + source) || source;
  }
  // The entry's words with %1, %2, ... replaced by the arguments, as Qt's arg() does.
  function tr(entry, ...args) {
    return Translated(entry).replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= args.length ? String(args[n - 1]) : whole));
  }
  // A menu's words without the mnemonic's ampersand.
  function Plain(text) {
    return text.replace(/&(.)/g, "$1");
  }

  function Chosen() {
    let stored = null;
    try {
      stored = window.localStorage.getItem(kStoredLanguage);
    } catch { /* a page from disk may have no storage */ }
    if (kLanguages.includes(stored))
      return stored;
    for (const wanted of navigator.languages || [navigator.language || "en"]) {
      const code = String(wanted).slice(0, 2).toLowerCase();
      if (kLanguages.includes(code))
        return code;
    }
    return "en";
  }
  function Remember() {
    try {
      window.localStorage.setItem(kStoredLanguage, language);
    } catch { /* no storage: the choice lasts as long as the page */ }
  }

  // How the language writes numbers: the decimal sign, the group separator, and the fewest
  // digits before a group separator.
  function NumberFormat() {
    const format = new Intl.NumberFormat(language);
    const parts = format.formatToParts(12345.5);
    const part = (type, otherwise) => (parts.find((p) => p.type === type) || { value: otherwise }).value;
    const four = format.formatToParts(1234).some((p) => p.type === "group");
    return { decimal: part("decimal", "."), group: part("group", ""), minimumGrouping: four ? 1 : 2 };
  }

  // The templates the module fills in, each under the field the module reads it from.
  function FigureWords() {
    return {
      nameByCount: ["SurfaceNone", "SurfaceOne", "SurfaceTwo"].map(Translated),
      nameWithRedLine: Translated("SurfaceRedLine"),
      nameWithoutRedLine: Translated("SurfaceNoRedLine"),
      count: ["CountNone", "CountOne", "CountTwo", "CountThree"].map(Translated),
      colours: ["Magenta", "Lime", "SkyBlue"].map(Translated),
      circle: Translated("CircleWords"),
      redLine: Translated("RedLineWords"),
      sameSize: Translated("SameSize"),
      inside: Translated("Inside"),
      tangentsDoNotMeet: Translated("NoMeeting"),
      internalCentre: Translated("InternalCentre"),
      selected: Translated("SelectedWords"),
    };
  }
  // A module's group of templates in the language, each under the name the module binds it by.
  function GroupWords(group) {
    return Object.fromEntries(Object.keys(english.get(group)).map((name) => [name, Translated(group + "." + name)]));
  }
  function ViewWords() {
    return {
      pixels: Translated("ViewPixels"),
      none: Translated("ViewNone"),
      offTheLine: Translated("OffTheLine"),
      menelausFactor: Translated("MenelausFactor"),
      menelausProduct: Translated("MenelausProduct"),
      menelausNoProduct: Translated("MenelausNoProduct"),
      menelausSameSize: Translated("MenelausSameSize"),
      menelausOneLine: Translated("MenelausOneLine"),
      sameSize: Translated("SameSize"),
      inside: Translated("Inside"),
      tangentsDoNotMeet: Translated("NoMeeting"),
      pointsFarther: Translated("PointsFarther"),
      construction: GroupWords("ConstructionWords"),
      numbers: NumberFormat(),
    };
  }
  // The module asks for each of its words about files by its group and name, in strings.js or
  // among its own groups.
  function FileWord(group, name) {
    if (Strings[group] && Strings[group].moduleWords)
      return Translated(group + "." + name);
    const entry = (Strings[group] || {})[name];
    if (!entry)
      throw new Error(`strings.js has no ${group}.${name}`);
    return Translated(entry);
  }
  function CircleEntryWords() {
    return {
      x: Translated("EntryX"),
      y: Translated("EntryY"),
      r: Translated("EntryR"),
      notWhole: Translated("EntryNotWhole"),
      outOfRange: Translated("EntryOutOfRange"),
    };
  }
  function StepWords() {
    return {
      newCircle: Translated("StepNewCircle"),
      moveCircle: Translated("StepMoveCircle"),
      resizeCircle: Translated("StepResizeCircle"),
      setCircle: Translated("StepSetCircle"),
      editFigure: Translated("StepEditFigure"),
      reset: Translated("StepReset"),
      makeRandomCircles: Translated("StepMakeRandomCircles"),
      animate: Translated("StepAnimate"),
      open: Plain(Translated("Open")).replace(/…$/, ""),
    };
  }
  // The proof in space's templates, each under the field of the module's ProofWords it fills,
  // the page's own where it has no main window.
  function ProofWords() {
    return { ...GroupWords("ProofWords"), noCircles: Translated("ProofNoCircles") };
  }
  function Decimal() {
    return NumberFormat().decimal;
  }
  // The module's words in the language: set when it starts and whenever the language changes;
  // every description, scene, step and note about a file after that uses them. The views' words may come later
  // (views false): no view is on before a control turns one on, and the browser takes a while
  // to tell how a language writes numbers the first time it is asked.
  function SetModuleWords(page, views = true) {
    page.setFigureWords(FigureWords());
    page.setStepWords(StepWords());
    page.setFileWords(FileWord);
    page.setCircleEntryWords(CircleEntryWords());
    if (views)
      page.setViewWords(ViewWords());
  }
  function SetLanguage(code) {
    language = code;
  }

  return { tr, Plain, Chosen, Remember, SetCore, SetModuleWords, SetLanguage, ProofWords, Decimal, strings: Strings };
}

module.exports = { Words };
