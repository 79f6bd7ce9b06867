// The words of a refused figure file (.monge). The module reads and writes the file and says
// what is wrong with one, as the desktop's reader does, its fault and the value's kind by the
// names of its FigureTextFault and FigureTextValueKind; the page says it in the desktop's words.
"use strict";
const { NameOf } = require("./core.js");

module.exports = (function () {
  const kFormat = "monge-circles";
  const kVersion = 1;
  const kDeepest = 1024;

  // JSON text starts with a character of ASCII (white space or a printable one), so that
  // character widened with zero bytes, or a byte-order mark of UTF-16 or UTF-32, shows text in
  // one of those: worth saying so, where the reader complains of an unexpected byte in column 1.
  // A zero byte in either of the first two places that fits neither is no text at all: "NotText".
  // "" for anything else.
  function GuessEncoding(bytes) {
    // The first four bytes; a missing byte counts as neither zero nor text.
    const b = [0, 1, 2, 3].map((i) => (i < bytes.length ? bytes[i] : -1));
    const text = (c) => c === 0x09 || c === 0x0a || c === 0x0d || (c >= 0x20 && c < 0x7f);
    if ((b[0] === 0 && b[1] === 0 && b[2] === 0xfe && b[3] === 0xff) ||
      (b[0] === 0xff && b[1] === 0xfe && b[2] === 0 && b[3] === 0) ||
      (b[0] === 0 && b[1] === 0 && b[2] === 0 && text(b[3])) ||
      (text(b[0]) && b[1] === 0 && b[2] === 0 && b[3] === 0))
      return "UTF-32";
    if ((b[0] === 0xfe && b[1] === 0xff) || (b[0] === 0xff && b[1] === 0xfe) ||
      (b[0] === 0 && text(b[1])) || (text(b[0]) && b[1] === 0))
      return "UTF-16";
    if (b[0] === 0 || b[1] === 0)
      return "NotText";
    return "";
  }

  // A value as the messages show it: a number, true, false or null as written, a text in
  // quotes, a list or an object by its kind; whatever is written, cut short.
  function Describe(kind, written, tr, { FigureTextValueKind: Kind }) {
    const chars = Array.from(written);
    const shortened = chars.length > 24 ? chars.slice(0, 24).join("") + "..." : written;
    switch (kind) {
    case Kind.Text: return tr("TheText", shortened);
    case Kind.List: return tr("AList");
    case Kind.Object: return tr("AnObject");
    default: return shortened;
    }
  }

  // What is wrong, in the words after "cannot open “…”: " or "cannot save “…”: ". The refusal
  // is the module's: {fault, line, column, circle, count, low, high, valueKind, key, value,
  // explanation}.
  function Words(r, tr, core) {
    const value = Describe(r.valueKind, r.value, tr, core);
    const Fault = core.FigureTextFault;
    switch (r.fault) {
    case Fault.TooLarge: return tr("TooLarge", r.count);
    case Fault.Empty: return tr("Empty");
    case Fault.Syntax: return tr("Syntax", r.line, r.column, r.explanation);
    case Fault.TooDeep: return tr("TooDeep", r.line, r.column, kDeepest);
    case Fault.NotAnObject: return tr("NotObject", value);
    case Fault.NoFormat: return tr("NoFormat", kFormat);
    case Fault.OtherFormat: return tr("WrongFormat", value, kFormat);
    case Fault.NoVersion: return tr("NoVersion");
    case Fault.VersionNotWhole: return tr("VersionNotWhole", value);
    case Fault.VersionBelowOne: return tr("VersionLow", value);
    case Fault.NewerVersion: return tr("Newer", value, kVersion);
    case Fault.NoCircles: return tr("NoCircles");
    case Fault.CirclesNotAList: return tr("CirclesNotList", value);
    case Fault.TooManyCircles: return tr("TooManyCircles", r.count);
    case Fault.CircleNotAnObject: return tr("CircleNotObject", r.circle, value);
    case Fault.NoField: return tr("NoField", r.circle, r.key);
    case Fault.FieldNotWhole: return tr("NotWhole", r.circle, r.key, value);
    case Fault.FieldOutOfRange: return tr("OutOfRange", r.circle, r.key, value, `${r.low}..${r.high}`);
    case Fault.WrongCircleCount: return tr("WrongCircleCount", r.count);
    default: return NameOf(Fault, r.fault);
    }
  }

  // The message for the refused bytes of the file named name; core is the module, whose names
  // the refusal's fault and kind are.
  function OpenRefused(bytes, name, refusal, tr, core) {
    let why = Words(refusal, tr, core);
    // Such text is never JSON the reader takes, so it is looked for only once the reader refused.
    if (refusal.fault !== core.FigureTextFault.TooLarge) {
      const guess = GuessEncoding(bytes);
      if (guess === "NotText")
        why = tr("NotText");
      else if (guess)
        why = tr("NotUtf8", guess);
    }
    return tr("CannotOpen", name, why);
  }

  function SaveRefused(name, refusal, tr, core) {
    return tr("CannotSave", name, Words(refusal, tr, core));
  }

  return { OpenRefused, SaveRefused };
})();
