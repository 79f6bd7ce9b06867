// The figure file (.monge) for Open and Save, written as the desktop writes it and read with
// the desktop's refusals and messages.
//
// Provisional: the plain C++ format layer replaces this reader and writer in the module once it
// is in, so that page and desktop refuse exactly the same files; until then this one follows the
// desktop's rules except that a number's spelling is not kept ("1.0" reads as 1).
"use strict";
var MongeFigureFile = (function () {
  const kFormat = "monge-circles";
  const kVersion = 1;
  const kMaxSize = 1024 * 1024;
  const kFields = [["x", -1000000, 1000000], ["y", -1000000, 1000000], ["r", 4, 2828427]];

  // The file's text for circles [[x, y, r], ...].
  function Write(circles) {
    let text = `{\n  "format": "${kFormat}",\n  "version": ${kVersion},\n  "circles": [`;
    circles.forEach(([x, y, r], i) => {
      text += (i === 0 ? "\n" : ",\n") + `    {"x": ${x}, "y": ${y}, "r": ${r}}`;
    });
    return text + (circles.length > 0 ? "\n  ]\n}\n" : "]\n}\n");
  }

  function WideEncoding(bytes) {
    const starts = (...b) => b.every((v, i) => bytes[i] === v);
    if (starts(0xff, 0xfe, 0, 0) || starts(0, 0, 0xfe, 0xff))
      return "UTF-32";
    if (starts(0xff, 0xfe) || starts(0xfe, 0xff) || (bytes.length >= 2 && (bytes[0] === 0) !== (bytes[1] === 0)))
      return "UTF-16";
    return "";
  }

  // {circles} or {error}: the bytes of a file named name; tr(key, ...args) gives the words.
  function Read(bytes, name, tr) {
    const cannot = (why) => ({ error: tr("CannotOpen", name, why) });
    const describe = (v) => {
      if (typeof v === "string")
        return tr("TheText", v.length > 24 ? v.slice(0, 24) + "..." : v);
      if (Array.isArray(v))
        return tr("AList");
      if (v === null)
        return "null";
      if (typeof v === "object")
        return tr("AnObject");
      return String(v);
    };
    if (bytes.length > kMaxSize)
      return cannot(tr("TooLarge", bytes.length));
    const wide = WideEncoding(bytes);
    if (wide)
      return cannot(tr("NotUtf8", wide));
    let text;
    try {
      text = new TextDecoder("utf-8", { fatal: true, ignoreBOM: false }).decode(bytes);
    } catch (e) {
      return cannot(tr("NotUtf8", "?"));
    }
    if (text.trim() === "")
      return cannot(tr("Empty"));
    let top;
    try {
      top = JSON.parse(text);
    } catch (e) {
      const at = /position (\d+)/.exec(e.message);
      const offset = at ? Number(at[1]) : text.length;
      const before = text.slice(0, offset).split("\n");
      return cannot(tr("Syntax", before.length, before[before.length - 1].length + 1, e.message.replace(/ in JSON.*$/, "")));
    }
    if (top === null || typeof top !== "object" || Array.isArray(top))
      return cannot(tr("NotObject"));
    if (!("format" in top))
      return cannot(tr("NoFormat", kFormat));
    if (top.format !== kFormat)
      return cannot(tr("WrongFormat", describe(top.format), kFormat));
    if (!("version" in top))
      return cannot(tr("NoVersion"));
    if (!Number.isInteger(top.version))
      return cannot(tr("VersionNotWhole", describe(top.version)));
    if (top.version > kVersion)
      return cannot(tr("Newer", top.version, kVersion));
    if (top.version < 1)
      return cannot(tr("VersionLow", top.version));
    if (!("circles" in top))
      return cannot(tr("NoCircles"));
    if (!Array.isArray(top.circles))
      return cannot(tr("CirclesNotList", describe(top.circles)));
    if (top.circles.length > 3)
      return cannot(tr("TooManyCircles", top.circles.length));
    const circles = [];
    for (let i = 0; i < top.circles.length; ++i) {
      const c = top.circles[i];
      if (c === null || typeof c !== "object" || Array.isArray(c))
        return cannot(tr("CircleNotObject", i + 1, describe(c)));
      const values = [];
      for (const [key, low, high] of kFields) {
        if (!(key in c))
          return cannot(tr("NoField", i + 1, key));
        if (!Number.isInteger(c[key]))
          return cannot(tr("NotWhole", i + 1, key, describe(c[key])));
        if (c[key] < low || c[key] > high)
          return cannot(tr("OutOfRange", i + 1, key, describe(c[key]), `${low}..${high}`));
        values.push(c[key]);
      }
      circles.push(values);
    }
    return { circles };
  }

  return { Read, Write };
})();
