// The scene's primitives on an HTML canvas and as SVG, by the desktop canvas's pixel rules:
// the point (X, Y) is the centre of pixel (X, Y), so that a 1-pixel line along an axis stays
// sharp; a rectangle (X1, Y1, X2, Y2) covers pixels X1..X2 - 1 with its outline on the outermost
// ones, its edges on device pixels and each band of its outline max(1, round(W * scale)) device
// pixels wide; an ellipse in a box is centred on the box's middle with half its sides as radii;
// lines and polygons are clipped just outside the surface in floating point; dashes are 6 drawn
// and 4 left out, dots 1 and 1, each pattern from the segment's own start however the clipping
// cuts it; a text fills its box (its measured width and height, margins included) and stands 3
// pixels in and 1 down. The primitives' kinds and dashes are the module's (core): PrimitiveKind
// and SceneDash.
"use strict";
const Facts = require("./facts.js");

const kSurface = Facts.surfaceSide;
const kTextMarginX = 3;
const kTextMarginY = 1;
const Decoder = new TextDecoder();

// A colour word (0xRRGGBBAA) as the canvas and SVG write it; the few a drawing uses are kept,
// since every primitive of every frame names two or three.
const kColors = new Map();
function Color(word) {
  let color = kColors.get(word);
  if (color === undefined) {
    const w = word >>> 0;
    const a = w & 255;
    const rgb = `${w >>> 24},${(w >>> 16) & 255},${(w >>> 8) & 255}`;
    color = a === 255 ? `rgb(${rgb})` : `rgba(${rgb},${(a / 255).toFixed(4)})`;
    if (kColors.size >= 256)
      kColors.clear();
    kColors.set(word, color);
  }
  return color;
}

// Where each word of a primitive lies, by the names of the module's SceneWord (Points, where its
// points begin, is also the number of words before them), and the module's kinds and dashes by
// their words' values.
const kLayouts = new WeakMap();
function Layout({ SceneWord, PrimitiveKind, SceneDash }) {
  if (!kLayouts.has(SceneWord)) {
    const at = {};
    for (const [name, word] of Object.entries(SceneWord))
      if (word instanceof SceneWord)
        at[name] = word.value;
    const byValue = (Enumeration) => Object.values(Enumeration).reduce((list, v) => {
      if (v instanceof Enumeration)
        list[v.value] = v;
      return list;
    }, []);
    kLayouts.set(SceneWord, { at, kinds: byValue(PrimitiveKind), dashes: byValue(SceneDash) });
  }
  return kLayouts.get(SceneWord);
}

// The primitives out of the module's words (see web/SceneBuffer.h), a typed view of its
// memory read before the next call into it.
function ReadScene(core, words) {
  const { at, kinds, dashes } = Layout(core);
  const { Kind, PenColor, PenWidth, PenDash, BrushSolid, BrushColor, AX, AY, BX, BY, FontSize, TextColor,
          PointCount, TextBytes, Points } = at;
  const primitives = [];
  let next = 1;
  for (let i = 0; i < words[0] && next + Points <= words.length; ++i) {
    const w = words.subarray(next, next + Points);
    next += Points;
    const p = {
      kind: kinds[w[Kind]],
      pen: { color: Color(w[PenColor]), alpha: (w[PenColor] >>> 0) & 255, width: w[PenWidth], dash: dashes[w[PenDash]] },
      brush: { solid: w[BrushSolid] !== 0, color: Color(w[BrushColor]) },
      a: { x: w[AX], y: w[AY] },
      b: { x: w[BX], y: w[BY] },
      fontSize: w[FontSize],
      textColor: Color(w[TextColor]),
      points: [],
      text: "",
    };
    for (let q = 0; q < w[PointCount]; ++q, next += 2)
      p.points.push({ x: words[next], y: words[next + 1] });
    const bytes = w[TextBytes];
    if (bytes > 0)
      p.text = Decoder.decode(new Uint8Array(words.buffer, words.byteOffset + 4 * next, bytes));
    next += (bytes + 3) >> 2;
    primitives.push(p);
  }
  return primitives;
}

// The surface grown by a little more than the pen, where clipped lines may end unseen.
function Reach(pen) {
  const m = pen.width + 2;
  return { left: -m, top: -m, right: kSurface + m, bottom: kSurface + m };
}

function DashOf(style, Dash) {
  return style === Dash.Dash ? [6, 4] : [1, 1];
}

// Liang-Barsky; null when no part of A-B lies in the box, else the clipped ends and how far
// along A-B (a fraction) the clipped segment begins.
function ClipSegment(a, b, box) {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  let t0 = 0;
  let t1 = 1;
  const edges = [[-dx, a.x - box.left], [dx, box.right - a.x], [-dy, a.y - box.top], [dy, box.bottom - a.y]];
  for (const [p, q] of edges) {
    if (p === 0) {
      if (q < 0)
        return null;
      continue;
    }
    const t = q / p;
    if (p < 0)
      t0 = Math.max(t0, t);
    else
      t1 = Math.min(t1, t);
    if (t0 > t1)
      return null;
  }
  return { a: { x: a.x + t0 * dx, y: a.y + t0 * dy }, b: { x: a.x + t1 * dx, y: a.y + t1 * dy }, t0 };
}

// Sutherland-Hodgman, one edge of the box at a time.
function ClipPolygon(points, box) {
  const inside = [
    (p) => p.x - box.left, (p) => box.right - p.x, (p) => p.y - box.top, (p) => box.bottom - p.y,
  ];
  for (const In of inside) {
    if (points.length === 0)
      break;
    const kept = [];
    let previous = points[points.length - 1];
    let previousIn = In(previous);
    for (const current of points) {
      const currentIn = In(current);
      if ((currentIn >= 0) !== (previousIn >= 0)) {
        const t = previousIn / (previousIn - currentIn);
        kept.push({ x: previous.x + (current.x - previous.x) * t, y: previous.y + (current.y - previous.y) * t });
      }
      if (currentIn >= 0)
        kept.push(current);
      previous = current;
      previousIn = currentIn;
    }
    points = kept;
  }
  return points;
}

// Whether the rim of the circle about C with radius R passes through the box.
function RimMeetsBox(c, r, box) {
  const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);
  const nearest = Math.hypot(clamp(c.x, box.left, box.right) - c.x, clamp(c.y, box.top, box.bottom) - c.y);
  const farthest = Math.hypot(Math.max(Math.abs(c.x - box.left), Math.abs(c.x - box.right)),
                              Math.max(Math.abs(c.y - box.top), Math.abs(c.y - box.bottom)));
  return nearest <= r && farthest >= r;
}

// What an ellipse primitive draws: null for nothing, {ellipse} for a whole one, or {arc} for
// the short arc of a circle far larger than the surface that crosses it (stroking a whole
// circle of a million pixels takes a painter seconds).
function EllipseShape(p) {
  const x1 = Math.min(p.a.x, p.b.x) + 0.5, x2 = Math.max(p.a.x, p.b.x) + 0.5;
  const y1 = Math.min(p.a.y, p.b.y) + 0.5, y2 = Math.max(p.a.y, p.b.y) + 0.5;
  const near = Reach(p.pen);
  if (!(x1 < near.right && x2 > near.left && y1 < near.bottom && y2 > near.top) || x2 === x1 || y2 === y1)
    return null;
  const c = { x: (x1 + x2) / 2, y: (y1 + y2) / 2 };
  const rx = (x2 - x1) / 2, ry = (y2 - y1) / 2;
  const diagonal = Math.hypot(near.right - near.left, near.bottom - near.top);
  if (rx !== ry || rx <= 4 * diagonal)
    return { ellipse: { c, rx, ry } };
  if (!RimMeetsBox(c, rx, near))
    return null;
  const middle = { x: (near.left + near.right) / 2, y: (near.top + near.bottom) / 2 };
  const towards = Math.atan2(middle.y - c.y, middle.x - c.x);
  let from = 0, to = 0;
  for (const q of [{ x: near.left, y: near.top }, { x: near.right, y: near.top },
                   { x: near.left, y: near.bottom }, { x: near.right, y: near.bottom }]) {
    let angle = Math.atan2(q.y - c.y, q.x - c.x) - towards;
    angle -= 2 * Math.PI * Math.round(angle / (2 * Math.PI));
    from = Math.min(from, angle);
    to = Math.max(to, angle);
  }
  // Chords that leave the true arc by at most a hundredth of a pixel.
  const step = 2 * Math.acos(1 - 0.01 / rx);
  const chords = Math.max(1, Math.ceil((to - from) / step));
  const arc = [];
  for (let i = 0; i <= chords; ++i) {
    const angle = towards + from + (to - from) * i / chords;
    arc.push({ x: c.x + rx * Math.cos(angle), y: c.y + rx * Math.sin(angle) });
  }
  return { arc };
}

// One axis of the map to device pixels: device = scale * surface.
function SnapEdge(e, scale) {
  return Math.round(scale * e) / scale;
}
function SnapWidth(w, scale) {
  return Math.max(1, Math.round(w * scale)) / scale;
}
function SnapCentre(c, width, scale) {
  return SnapEdge(c - width / 2, scale) + width / 2;
}

// A segment as it is stroked: clipped, its pattern begun where the clipping cut it, and a
// 1-pixel line along an axis moved onto whole device pixels.
function SegmentStroke(p, scale) {
  const a = { x: p.a.x + 0.5, y: p.a.y + 0.5 };
  const b = { x: p.b.x + 0.5, y: p.b.y + 0.5 };
  const length = Math.hypot(b.x - a.x, b.y - a.y);
  const clipped = ClipSegment(a, b, Reach(p.pen));
  if (!clipped)
    return null;
  const s = { a: clipped.a, b: clipped.b, width: p.pen.width, along: clipped.t0 * length };
  const A = s.a, B = s.b;
  if (s.width === 1 && (A.x !== B.x || A.y !== B.y) && (A.x === B.x || A.y === B.y)) {
    s.width = SnapWidth(1, scale);
    if (A.y === B.y)
      A.y = B.y = SnapCentre(A.y, s.width, scale);
    else
      A.x = B.x = SnapCentre(A.x, s.width, scale);
  }
  return s;
}

function RectangleBands(p, scale) {
  const box = {
    left: SnapEdge(p.a.x, scale), top: SnapEdge(p.a.y, scale),
    right: SnapEdge(p.b.x, scale), bottom: SnapEdge(p.b.y, scale),
  };
  const w = SnapWidth(p.pen.width, scale);
  const width = box.right - box.left, height = box.bottom - box.top;
  return {
    box: [box.left, box.top, width, height],
    bands: [[box.left, box.top, width, w], [box.left, box.bottom - w, width, w],
            [box.left, box.top, w, height], [box.right - w, box.top, w, height]],
    // A patterned outline along the middle of each band, from its left or top end.
    lines: [[box.left, box.top + w / 2, box.right, box.top + w / 2], [box.left, box.bottom - w / 2, box.right, box.bottom - w / 2],
            [box.left + w / 2, box.top, box.left + w / 2, box.bottom], [box.right - w / 2, box.top, box.right - w / 2, box.bottom]],
    width: w,
  };
}

function Font(size) {
  return `${Math.max(size, 1)}px Arial, "Liberation Sans", sans-serif`;
}

// The text's box as the desktop measures it: its advance and the font's line height, each
// rounded up, with the margins.
function MeasureText(context, text, size) {
  context.font = Font(size);
  const m = context.measureText(text);
  return {
    width: Math.ceil(m.width) + 2 * kTextMarginX,
    height: Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent) + 2 * kTextMarginY,
    ascent: m.fontBoundingBoxAscent,
  };
}

function Stroke(context, pen, along, Dash) {
  context.strokeStyle = pen.color;
  context.lineWidth = pen.width;
  if (pen.dash === Dash.Solid) {
    context.setLineDash([]);
  } else {
    const dash = DashOf(pen.dash, Dash);
    context.setLineDash(dash);
    context.lineDashOffset = along % (dash[0] + dash[1]);
  }
}

// Draws the primitives at Scale device pixels per surface pixel onto a canvas of the
// surface's side times Scale device pixels.
function Draw(context, primitives, scale, { PrimitiveKind: Kind, SceneDash: Dash }) {
  context.setTransform(scale, 0, 0, scale, 0, 0);
  context.lineCap = "butt";
  context.lineJoin = "miter";
  for (const p of primitives) {
    switch (p.kind) {
    case Kind.Rectangle: {
      const r = RectangleBands(p, scale);
      if (p.brush.solid) {
        context.fillStyle = p.brush.color;
        context.fillRect(...r.box);
      }
      if (p.pen.dash === Dash.Solid) {
        context.fillStyle = p.pen.color;
        for (const band of r.bands)
          context.fillRect(...band);
      } else {
        const dash = DashOf(p.pen.dash, Dash);
        const on = Math.max(1, Math.round(dash[0] * scale));
        const period = Math.max(on + 1, Math.round((dash[0] + dash[1]) * scale));
        context.strokeStyle = p.pen.color;
        context.lineWidth = r.width;
        context.setLineDash([on / scale, (period - on) / scale]);
        context.lineDashOffset = 0;
        for (const [x1, y1, x2, y2] of r.lines) {
          context.beginPath();
          context.moveTo(x1, y1);
          context.lineTo(x2, y2);
          context.stroke();
        }
        context.setLineDash([]);
      }
      break;
    }
    case Kind.Ellipse: {
      const shape = EllipseShape(p);
      if (!shape)
        break;
      context.beginPath();
      if (shape.ellipse) {
        const e = shape.ellipse;
        context.ellipse(e.c.x, e.c.y, e.rx, e.ry, 0, 0, 2 * Math.PI);
        if (p.brush.solid) {
          context.fillStyle = p.brush.color;
          context.fill();
        }
      } else {
        shape.arc.forEach((q, i) => (i ? context.lineTo(q.x, q.y) : context.moveTo(q.x, q.y)));
      }
      Stroke(context, p.pen, 0, Dash);
      context.stroke();
      break;
    }
    case Kind.Polygon: {
      const points = ClipPolygon(p.points.map((q) => ({ x: q.x + 0.5, y: q.y + 0.5 })), Reach(p.pen));
      if (points.length === 0)
        break;
      context.beginPath();
      points.forEach((q, i) => (i ? context.lineTo(q.x, q.y) : context.moveTo(q.x, q.y)));
      context.closePath();
      if (p.brush.solid) {
        context.fillStyle = p.brush.color;
        context.fill();
      }
      Stroke(context, p.pen, 0, Dash);
      context.stroke();
      break;
    }
    case Kind.Segment: {
      const s = SegmentStroke(p, scale);
      if (!s)
        break;
      context.beginPath();
      context.moveTo(s.a.x, s.a.y);
      context.lineTo(s.b.x, s.b.y);
      Stroke(context, { ...p.pen, width: s.width }, s.along, Dash);
      context.stroke();
      break;
    }
    case Kind.Text: {
      const m = MeasureText(context, p.text, p.fontSize);
      const box = [p.a.x, p.a.y, p.b.x, p.b.y];
      if (p.brush.solid) {
        context.fillStyle = p.brush.color;
        const l = SnapEdge(box[0], scale), t = SnapEdge(box[1], scale);
        context.fillRect(l, t, SnapEdge(box[0] + box[2], scale) - l, SnapEdge(box[1] + box[3], scale) - t);
      }
      context.font = Font(p.fontSize);
      context.fillStyle = p.textColor;
      context.textBaseline = "alphabetic";
      context.fillText(p.text, p.a.x + kTextMarginX, p.a.y + kTextMarginY + m.ascent);
      break;
    }
    }
  }
  context.setLineDash([]);
}

function Escape(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

function N(v) {
  return Number.isInteger(v) ? String(v) : String(Math.round(v * 1000) / 1000);
}

function StrokeAttributes(pen, along, Dash) {
  let text = ` fill="none" stroke="${pen.color}" stroke-width="${N(pen.width)}"`;
  if (pen.dash !== Dash.Solid) {
    const dash = DashOf(pen.dash, Dash);
    text += ` stroke-dasharray="${dash.join(" ")}" stroke-dashoffset="${N(along % (dash[0] + dash[1]))}"`;
  }
  return text;
}

// The primitives as an SVG document of one user unit per surface pixel.
function Svg(primitives, title, measure, { PrimitiveKind: Kind, SceneDash: Dash }) {
  const out = [
    `<?xml version="1.0" encoding="UTF-8"?>`,
    `<svg xmlns="http://www.w3.org/2000/svg" width="${kSurface}" height="${kSurface}" viewBox="0 0 ${kSurface} ${kSurface}">`,
    `<title>${Escape(title)}</title>`,
    `<defs><clipPath id="surface"><rect width="${kSurface}" height="${kSurface}"/></clipPath></defs>`,
    `<g clip-path="url(#surface)" stroke-linecap="butt" stroke-linejoin="miter">`,
  ];
  const points = (list) => list.map((q) => `${N(q.x)},${N(q.y)}`).join(" ");
  for (const p of primitives) {
    switch (p.kind) {
    case Kind.Rectangle: {
      const r = RectangleBands(p, 1);
      if (p.brush.solid)
        out.push(`<rect x="${r.box[0]}" y="${r.box[1]}" width="${r.box[2]}" height="${r.box[3]}" fill="${p.brush.color}"/>`);
      if (p.pen.dash === Dash.Solid)
        for (const b of r.bands)
          out.push(`<rect x="${b[0]}" y="${b[1]}" width="${b[2]}" height="${b[3]}" fill="${p.pen.color}"/>`);
      else
        for (const [x1, y1, x2, y2] of r.lines)
          out.push(`<line x1="${N(x1)}" y1="${N(y1)}" x2="${N(x2)}" y2="${N(y2)}"${StrokeAttributes(p.pen, 0, Dash)}/>`);
      break;
    }
    case Kind.Ellipse: {
      const shape = EllipseShape(p);
      if (!shape)
        break;
      if (shape.ellipse) {
        const e = shape.ellipse;
        const fill = p.brush.solid ? ` fill="${p.brush.color}"` : "";
        const attributes = StrokeAttributes(p.pen, 0, Dash).replace(' fill="none"', p.brush.solid ? "" : ' fill="none"');
        out.push(`<ellipse cx="${N(e.c.x)}" cy="${N(e.c.y)}" rx="${N(e.rx)}" ry="${N(e.ry)}"${fill}${attributes}/>`);
      } else {
        out.push(`<polyline points="${points(shape.arc)}"${StrokeAttributes(p.pen, 0, Dash)}/>`);
      }
      break;
    }
    case Kind.Polygon: {
      const list = ClipPolygon(p.points.map((q) => ({ x: q.x + 0.5, y: q.y + 0.5 })), Reach(p.pen));
      if (list.length === 0)
        break;
      const attributes = StrokeAttributes(p.pen, 0, Dash).replace(' fill="none"', p.brush.solid ? ` fill="${p.brush.color}"` : ' fill="none"');
      out.push(`<polygon points="${points(list)}"${attributes}/>`);
      break;
    }
    case Kind.Segment: {
      const s = SegmentStroke(p, 1);
      if (!s || (s.a.x === s.b.x && s.a.y === s.b.y))
        break;
      out.push(`<line x1="${N(s.a.x)}" y1="${N(s.a.y)}" x2="${N(s.b.x)}" y2="${N(s.b.y)}"${StrokeAttributes({ ...p.pen, width: s.width }, s.along, Dash)}/>`);
      break;
    }
    case Kind.Text: {
      const m = measure(p.text, p.fontSize);
      if (p.brush.solid)
        out.push(`<rect x="${p.a.x}" y="${p.a.y}" width="${p.b.x}" height="${p.b.y}" fill="${p.brush.color}"/>`);
      out.push(`<text x="${N(p.a.x + kTextMarginX)}" y="${N(p.a.y + kTextMarginY + m.ascent)}" font-family="Arial, 'Liberation Sans', sans-serif" font-size="${p.fontSize}" fill="${p.textColor}">${Escape(p.text)}</text>`);
      break;
    }
    }
  }
  out.push("</g>", "</svg>", "");
  return out.join("\n");
}

module.exports = { ReadScene, Draw, Svg, MeasureText, Color };
