// The words of a refused figure file (.monge). The module reads and writes the file and says
// what is wrong with one, as the desktop's reader does; the page says it in the desktop's words.
"use strict";
var MongeFigureFile = (function () {
  const kFormat = "monge-circles";
  const kVersion = 1;
  const kDeepest = 1024;
  // TFigureTextFault and TFigureTextValueKind, in their order.
  const kFaults = ["TooLarge", "Empty", "Syntax", "TooDeep", "NotAnObject", "NoFormat", "OtherFormat",
    "NoVersion", "VersionNotWhole", "VersionBelowOne", "NewerVersion", "NoCircles", "CirclesNotAList",
    "TooManyCircles", "CircleNotAnObject", "NoField", "FieldNotWhole", "FieldOutOfRange", "WrongCircleCount"];
  const kValueKinds = ["Number", "Text", "True", "False", "Null", "List", "Object"];

  // JSON text starts with a character of ASCII, so a zero byte beside the first one, or a
  // byte-order mark of UTF-16 or UTF-32, shows text in one of those: worth saying so, where the
  // reader complains of an unexpected byte in column 1. "" for anything else.
  function WideEncoding(bytes) {
    const zero = [0, 1, 2, 3].map((i) => i < bytes.length && bytes[i] === 0);
    const first = [0, 1, 2, 3].map((i) => (i < bytes.length ? bytes[i] : 1));
    const utf32Mark = (zero[0] && zero[1] && first[2] === 0xfe && first[3] === 0xff) ||
      (first[0] === 0xff && first[1] === 0xfe && zero[2] && zero[3]);
    const utf16Mark = (first[0] === 0xfe && first[1] === 0xff) || (first[0] === 0xff && first[1] === 0xfe);
    if (utf32Mark || (zero[0] && zero[1] && zero[2] && !zero[3]) || (!zero[0] && zero[1] && zero[2] && zero[3]))
      return "UTF-32";
    if (utf16Mark || (bytes.length >= 2 && zero[0] !== zero[1]))
      return "UTF-16";
    return "";
  }

  // A value as the messages show it: a number, true, false or null as written, a text in
  // quotes, a list or an object by its kind; whatever is written, cut short.
  function Describe(kind, written, tr) {
    const chars = Array.from(written);
    const shortened = chars.length > 24 ? chars.slice(0, 24).join("") + "..." : written;
    switch (kValueKinds[kind]) {
    case "Text": return tr("TheText", shortened);
    case "List": return tr("AList");
    case "Object": return tr("AnObject");
    default: return shortened;
    }
  }

  // What is wrong, in the words after "cannot open “…”: " or "cannot save “…”: ". The refusal
  // is the module's: {fault, line, column, circle, count, low, high, valueKind, key, value,
  // explanation}.
  function Words(r, tr) {
    const value = Describe(r.valueKind, r.value, tr);
    switch (kFaults[r.fault]) {
    case "TooLarge": return tr("TooLarge", r.count);
    case "Empty": return tr("Empty");
    case "Syntax": return tr("Syntax", r.line, r.column, r.explanation);
    case "TooDeep": return tr("TooDeep", r.line, r.column, kDeepest);
    case "NotAnObject": return tr("NotObject", value);
    case "NoFormat": return tr("NoFormat", kFormat);
    case "OtherFormat": return tr("WrongFormat", value, kFormat);
    case "NoVersion": return tr("NoVersion");
    case "VersionNotWhole": return tr("VersionNotWhole", value);
    case "VersionBelowOne": return tr("VersionLow", value);
    case "NewerVersion": return tr("Newer", value, kVersion);
    case "NoCircles": return tr("NoCircles");
    case "CirclesNotAList": return tr("CirclesNotList", value);
    case "TooManyCircles": return tr("TooManyCircles", r.count);
    case "CircleNotAnObject": return tr("CircleNotObject", r.circle, value);
    case "NoField": return tr("NoField", r.circle, r.key);
    case "FieldNotWhole": return tr("NotWhole", r.circle, r.key, value);
    case "FieldOutOfRange": return tr("OutOfRange", r.circle, r.key, value, `${r.low}..${r.high}`);
    case "WrongCircleCount": return tr("WrongCircleCount", r.count);
    default: return String(r.fault);
    }
  }

  // The message for the refused bytes of the file named name.
  function OpenRefused(bytes, name, refusal, tr) {
    let why = Words(refusal, tr);
    // Such text is never JSON the reader takes, so it is looked for only once the reader refused.
    if (kFaults[refusal.fault] !== "TooLarge") {
      const wide = WideEncoding(bytes);
      if (wide)
        why = tr("NotUtf8", wide);
    }
    return tr("CannotOpen", name, why);
  }

  function SaveRefused(name, refusal, tr) {
    return tr("CannotSave", name, Words(refusal, tr));
  }

  return { OpenRefused, SaveRefused };
})();
