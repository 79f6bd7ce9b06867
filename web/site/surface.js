// The drawing surface: the module's shapes painted on the canvas at its device pixels, with the
// marks that belong to the page (the selected circle's ring and the keyboard's focus frame while
// the surface has the focus), one frame at a time.
"use strict";
const Render = require("./render.js");
const Facts = require("./facts.js");

function Surface(canvas, core, page) {
  const context = canvas.getContext("2d", { alpha: false });
  let keyboardFocusShown = false;
  let drawPending = false;
  // Heard after each drawing, which follows every change of the figure.
  let drawn = null;

  function Marks() {
    const { None, Selection, SelectionAndFocusFrame } = core.PageMarks;
    if (document.activeElement !== canvas)
      return None;
    return keyboardFocusShown ? SelectionAndFocusFrame : Selection;
  }
  function MeasureText(text, size) {
    return Render.MeasureText(context, text, size);
  }
  // The shapes of the views switched on, with the marks asked for, made for a canvas of Scale
  // device pixels a surface pixel.
  function Shapes(marks, scale) {
    const words = page.shapes(marks, scale);
    return Render.ReadShapes(core, words, page.shapeTexts());
  }
  function Draw() {
    drawPending = false;
    const scale = canvas.width / Facts.surfaceSide;
    Render.Draw(context, Shapes(Marks(), scale), scale, core);
    if (drawn)
      drawn();
  }
  function RequestDraw() {
    if (!drawPending) {
      drawPending = true;
      requestAnimationFrame(Draw);
    }
  }

  // The module measures the views' texts in the font they are drawn in.
  page.setMeasure(MeasureText);

  return {
    canvas, Draw, RequestDraw, Shapes, MeasureText,
    OnDrawn(heard) {
      drawn = heard;
    },
    // The frame shows keyboard focus: after Tab or a key, not after a press.
    ShowFocusFrame(shown) {
      keyboardFocusShown = shown;
    },
  };
}

// The canvas at Scale times the surface's own pixels, on as many device pixels as it covers;
// true when that changed its size.
function FitCanvas(canvas, scale) {
  const device = Math.max(1, Math.round(Facts.surfaceSide * scale * (window.devicePixelRatio || 1)));
  if (canvas.width === device)
    return false;
  canvas.width = canvas.height = device;
  return true;
}

module.exports = { Surface, FitCanvas };
