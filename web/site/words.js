// The page's words: its language, each of its words in that language from the program's Qt
// Linguist files (strings.js names them), and the words the module writes the figure, the
// views' texts and the history's steps in.
"use strict";
const Strings = require("./strings.js");
const Translations = require("./translations.js");

// The browser's first of the four, else English; the bar changes it and the page remembers it.
const kLanguages = ["en", "de", "fr", "es"];
const kStoredLanguage = "monge-circles.language";
const kProofEntry = "Proof.";

function Words() {
  let language = "en";

  function Translated(entry) {
    const [context, source] = Array.isArray(entry) ? entry : Strings[entry];
    const table = Translations[language];
    return (table && table[context + "\u0004" + source]) || source;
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
      numbers: NumberFormat(),
    };
  }
  // The module asks for each of its words about files by its group and name in strings.js.
  function FileWord(group, name) {
    const entry = (Strings[group] || {})[name];
    if (!entry)
      throw new Error(`strings.js has no ${group}.${name}`);
    return Translated(entry);
  }
  function StepWords() {
    return {
      newCircle: Translated("StepNewCircle"),
      moveCircle: Translated("StepMoveCircle"),
      resizeCircle: Translated("StepResizeCircle"),
      editFigure: Translated("StepEditFigure"),
      reset: Translated("StepReset"),
      makeRandomCircles: Translated("StepMakeRandomCircles"),
      animate: Translated("StepAnimate"),
      open: Plain(Translated("Open")).replace(/…$/, ""),
    };
  }
  // The proof in space's templates, each under the field of the module's ProofWords that its
  // entry names ("Proof.noCircles" fills noCircles), and the language's decimal sign for its
  // numbers.
  function ProofWords() {
    const fields = {};
    for (const entry of Object.keys(Strings))
      if (entry.startsWith(kProofEntry))
        fields[entry.slice(kProofEntry.length)] = Translated(entry);
    return fields;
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
    if (views)
      page.setViewWords(ViewWords());
  }
  function SetLanguage(code) {
    language = code;
  }

  return { tr, Plain, Chosen, Remember, SetModuleWords, SetLanguage, ProofWords, Decimal, strings: Strings };
}

module.exports = { Words };
