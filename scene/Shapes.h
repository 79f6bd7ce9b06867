#pragma once

// The scene as a painter draws it: every pixel rule of the drawing resolved once, for the
// desktop's canvas, the page's canvas and the SVG and TikZ writers alike, so that a front end
// only strokes and fills what it is given.
//
// Pixel rules: the point (X, Y) is the centre of pixel (X, Y), so axis-aligned 1-pixel lines
// stay sharp under antialiasing; a rectangle (X1, Y1, X2, Y2) covers pixels X1..X2 - 1 with its
// outline, filled bands rather than a stroke, on the outermost ones; the ellipse in a box is
// centred on the box's middle point with half its width and height as radii, so a circle's rim
// lies exactly at its radius from its centre; a polygon joins its points, each a pixel centre,
// in order and back to the first. Lines and polygons are clipped in floating point just outside
// the surface (or, for a file whose every element an editor shows, at its edges), since a
// painter does not promise to draw coordinates far outside it; an ellipse wholly outside is left
// out, and a circle far larger than the surface becomes the short arc of it that crosses the
// surface, in chords that leave the true arc by at most a hundredth of a pixel (a painter
// strokes a whole circle however little of it shows, and one of a million pixels takes seconds).
//
// Device pixels: where the painter only scales and shifts (a display's pixel ratio, a zoom), a
// rectangle's edges move to the nearest boundary between device pixels and each band of its
// outline is max(1, Round(W * scale)) device pixels wide, so that the surface's black edges are
// solid at every scale, with no grey half pixel beside them; such shapes are drawn without
// antialiasing, which would only smear the rounding of the map into a faint seam. A 1-pixel line
// that runs along an axis likewise covers a band of max(1, Round(scale)) whole device pixels
// round its centre. At a whole-number scale both are where the rules above put them; under a
// turn or a shear nothing moves.
//
// Dashes: the Dash pen lays 6 pixels drawn, 4 left out; the Dot pen 1 and 1. A line's pattern
// starts at its own start point, wherever the clipping cuts it (the shape's Phase says how far
// into the pattern the drawn part begins), so that the dashes that show do not depend on how far
// off the surface the line begins. A rectangle with a dashed or dotted pen lays the pattern along
// each edge from its left or top end; where its edges snap, so do the dashes and gaps, each a
// whole number of device pixels and at least one.
//
// Text: a text stands kTextMarginX in from its box's left and kTextMarginY down from its top, its
// baseline its font's ascent below that; the box is filled first, snapped like a rectangle.

#include "scene/Scene.h"
#include "scene/SceneCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

// A point of a shape, in surface pixels.
struct TPaintPoint {
  TPaintFloat X = 0;
  TPaintFloat Y = 0;
  friend bool operator==(const TPaintPoint&, const TPaintPoint&) = default;
};

// One axis of the painter's map to device pixels: device = Scale * surface + Shift.
struct TDeviceAxis {
  TPaintFloat Scale = 1;
  TPaintFloat Shift = 0;
  friend bool operator==(const TDeviceAxis&, const TDeviceAxis&) = default;
};

// The painter's map axis by axis; not Aligned when it turns, shears or bends the surface, which
// no snapping can keep sharp.
struct TDeviceMap {
  bool Aligned = true;
  TDeviceAxis X;
  TDeviceAxis Y;
  friend bool operator==(const TDeviceMap&, const TDeviceMap&) = default;
};

// What becomes of the parts of rectangles and lines outside the surface: left for the painter's
// own clip to cut (a window, an image, a PDF page), or cut off at the surface's edges, for a file
// that keeps all it is given (an SVG file, a TikZ picture). Circles, dots, markers and text are
// drawn whole either way: each is a shape of the figure or lies on the surface.
enum class TOutside : uint8_t { Clipped, Cut };

// Where a scene is drawn: the surface's size, the painter's map, and what lies beyond the edges.
struct TShapeTarget {
  TSurfaceSize Surface;
  TDeviceMap Device;
  TOutside Outside = TOutside::Clipped;
};

// A stroke in lengths of surface pixels: a solid line, or dashes of On drawn and Off left out
// beginning Phase into that pattern. A Width of 0 strokes nothing.
struct TShapeStroke {
  TSceneColor Color;
  TPaintFloat Width = 0;
  bool Dashed = false;
  TPaintFloat On = 0;
  TPaintFloat Off = 0;
  TPaintFloat Phase = 0;
  friend bool operator==(const TShapeStroke&, const TShapeStroke&) = default;
};

// Fill: the rectangle from A to B filled with Fill (Stroke unused). Line: the segment from A to
// B stroked, with flat ends. Ellipse: the ellipse in the box from A to B, filled unless Filled
// is false, then stroked. Polyline: Points joined in order, stroked. Polygon: Points joined and
// closed, filled unless Filled is false, then stroked. Text: Text at FontSize surface pixels in
// Fill, its baseline starting at A.
enum class TShapeKind : uint8_t { Fill, Line, Ellipse, Polyline, Polygon, Text };

struct TShape {
  TShapeKind Kind = TShapeKind::Line;
  // Antialiased; false where every edge lies on device pixels already.
  bool Smooth = true;
  TShapeStroke Stroke;
  bool Filled = false;
  TSceneColor Fill;
  TPaintPoint A;
  TPaintPoint B;
  std::vector<TPaintPoint> Points;
  std::string Text;
  int32_t FontSize = 0;
  // Text: the box the scene measured for it, from its top-left corner Box1 to Box2, margins
  // included, for a writer that sets the text in a font of its own.
  TPaintPoint Box1;
  TPaintPoint Box2;
  friend bool operator==(const TShape&, const TShape&) = default;
};

// The primitives of Scene as shapes for Target, in the same order; Shapes is cleared first and
// its room kept, so that a drag redraws without allocating.
void ResolveScene(const TScene& Scene, const TShapeTarget& Target, std::vector<TShape>& Shapes);
[[nodiscard]] std::vector<TShape> ResolveScene(const TScene& Scene, const TShapeTarget& Target);

// The dash pattern of a pen, in surface pixels: drawn, then left out; none for a solid pen.
struct TDashLengths {
  TPaintFloat On = 0;
  TPaintFloat Off = 0;
};
[[nodiscard]] TDashLengths DashLengthsOf(TSceneDash Dash);

// A number of a shape as the files write it: whole, or to a thousandth without trailing zeros,
// the full stop its decimal sign in every locale.
[[nodiscard]] std::string ShapeNumber(TPaintFloat Value);
