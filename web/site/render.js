// The module's shapes on an HTML canvas. Every pixel rule of the drawing (where a line is cut
// off, which device pixels an edge or an axis line takes, the dashes and where their pattern
// starts, the arc of a circle far larger than the surface, where a text stands in its box) is the
// module's (scene/Shapes.h): the painter strokes and fills what it is given, and sets the texts
// in the font it measured them in for the module. The shapes' kinds and their numbers' places are
// the module's (core): ShapeKind and ShapeWord.
"use strict";

const Decoder = new TextDecoder();

// A colour (0xRRGGBBAA) as the canvas takes it; the few a drawing uses are kept, since every
// shape of every frame names one or two.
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

// Where each number of a shape lies, by the names of the module's ShapeWord (Points, where its
// points begin, is also the count of numbers before them), and the kinds by their values.
const kLayouts = new WeakMap();
function Layout({ ShapeWord, ShapeKind }) {
  if (!kLayouts.has(ShapeWord)) {
    const at = {};
    for (const [name, word] of Object.entries(ShapeWord))
      if (word instanceof ShapeWord)
        at[name] = word.value;
    const kinds = [];
    for (const kind of Object.values(ShapeKind))
      if (kind instanceof ShapeKind)
        kinds[kind.value] = kind;
    kLayouts.set(ShapeWord, { at, kinds });
  }
  return kLayouts.get(ShapeWord);
}

// The shapes out of the module's numbers and their texts' bytes (see web/SceneBuffer.h), typed
// views of its memory read before the next call into it.
function ReadShapes(core, words, texts) {
  const { at, kinds } = Layout(core);
  const { Kind, Smooth, StrokeColor, StrokeWidth, Dashed, On, Off, Phase, Filled, FillColor, AX, AY, BX, BY,
          FontSize, BoxLeft, BoxTop, BoxRight, BoxBottom, PointCount, TextStart, TextBytes, Points } = at;
  const shapes = [];
  let next = 1;
  for (let i = 0; i < words[0] && next + Points <= words.length; ++i) {
    const w = words.subarray(next, next + Points);
    next += Points;
    const shape = {
      kind: kinds[w[Kind]],
      smooth: w[Smooth] !== 0,
      stroke: { color: Color(w[StrokeColor]), width: w[StrokeWidth], dashed: w[Dashed] !== 0, on: w[On], off: w[Off], phase: w[Phase] },
      filled: w[Filled] !== 0,
      fill: Color(w[FillColor]),
      a: { x: w[AX], y: w[AY] },
      b: { x: w[BX], y: w[BY] },
      fontSize: w[FontSize],
      box: { left: w[BoxLeft], top: w[BoxTop], right: w[BoxRight], bottom: w[BoxBottom] },
      points: [],
      text: w[TextBytes] > 0 ? Decoder.decode(texts.subarray(w[TextStart], w[TextStart] + w[TextBytes])) : "",
    };
    for (let q = 0; q < w[PointCount]; ++q, next += 2)
      shape.points.push({ x: words[next], y: words[next + 1] });
    shapes.push(shape);
  }
  return shapes;
}

function Font(size) {
  return `${Math.max(size, 1)}px Arial, "Liberation Sans", sans-serif`;
}

// The canvas parses a font each time one is set, and a scene sets one for every text it measures
// and draws: it is set only when it changes (a canvas given a new size forgets its font).
const kFontsSet = new WeakMap();
function SetFont(context, size) {
  const font = `${Font(size)} ${context.canvas.width}x${context.canvas.height}`;
  if (kFontsSet.get(context) !== font) {
    context.font = Font(size);
    kFontsSet.set(context, font);
  }
}

// How the canvas's font sets a text at Size pixels: how far it advances, the font's line height
// and how far the baseline lies below the top. The module makes the text's box of them.
function MeasureText(context, text, size) {
  SetFont(context, size);
  const m = context.measureText(text);
  return { advance: m.width, height: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent, ascent: m.fontBoundingBoxAscent };
}

function Stroke(context, stroke) {
  if (stroke.width <= 0)
    return;
  context.strokeStyle = stroke.color;
  context.lineWidth = stroke.width;
  context.setLineDash(stroke.dashed ? [stroke.on, stroke.off] : []);
  context.lineDashOffset = stroke.dashed ? stroke.phase : 0;
  context.stroke();
}

function FillPath(context, shape) {
  if (shape.filled) {
    context.fillStyle = shape.fill;
    context.fill();
  }
}

function TracePoints(context, points) {
  points.forEach((q, i) => (i ? context.lineTo(q.x, q.y) : context.moveTo(q.x, q.y)));
}

// Draws the shapes, made for Scale device pixels per surface pixel, onto a canvas of the
// surface's side times Scale device pixels. A canvas smooths every edge; where a shape is not
// Smooth its edges lie on device pixels already.
function Draw(context, shapes, scale, { ShapeKind: Kind }) {
  context.setTransform(scale, 0, 0, scale, 0, 0);
  context.lineCap = "butt";
  context.lineJoin = "miter";
  for (const s of shapes) {
    switch (s.kind) {
    case Kind.Fill:
      context.fillStyle = s.fill;
      context.fillRect(s.a.x, s.a.y, s.b.x - s.a.x, s.b.y - s.a.y);
      break;
    case Kind.Line:
      context.beginPath();
      context.moveTo(s.a.x, s.a.y);
      context.lineTo(s.b.x, s.b.y);
      Stroke(context, s.stroke);
      break;
    case Kind.Ellipse:
      context.beginPath();
      context.ellipse((s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2, (s.b.x - s.a.x) / 2, (s.b.y - s.a.y) / 2, 0, 0, 2 * Math.PI);
      FillPath(context, s);
      Stroke(context, s.stroke);
      break;
    case Kind.Polyline:
      context.beginPath();
      TracePoints(context, s.points);
      Stroke(context, s.stroke);
      break;
    case Kind.Polygon:
      context.beginPath();
      TracePoints(context, s.points);
      context.closePath();
      FillPath(context, s);
      Stroke(context, s.stroke);
      break;
    case Kind.Text:
      SetFont(context, s.fontSize);
      context.fillStyle = s.fill;
      context.textBaseline = "alphabetic";
      context.fillText(s.text, s.a.x, s.a.y);
      break;
    }
  }
  context.setLineDash([]);
}

module.exports = { ReadShapes, Draw, MeasureText, Color };
