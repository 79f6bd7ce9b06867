#pragma once

// What the drawing surface shows, decided once for every front end: a list of primitives in
// drawing order, each carrying its own pen, brush and text settings, in surface pixels. The
// desktop paints the list through its canvas (which owns the pixel rules: where a rim lies, how a
// line snaps to device pixels); the web page paints the same list on an HTML canvas, and its SVG
// export writes it. Nothing here knows of a painter or a toolkit.
//
// The primitives are the canvas's own: a rectangle or an ellipse in its box (X1, Y1)-(X2, Y2)
// as the canvas takes it, a polygon through pixel centres, a segment from A to B, and a text in
// a box whose top-left corner is A and whose size the front end measured (see
// TMeasureSceneText).

#include "geometry/UGeometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TSceneColor {
  uint8_t R = 0;
  uint8_t G = 0;
  uint8_t B = 0;
  // 255 is opaque; less lets what lies under show.
  uint8_t A = 255;
  friend bool operator==(const TSceneColor&, const TSceneColor&) = default;
};

// Dash lays 6 pixels drawn and 4 left out, Dot 1 and 1, each from the segment's own start.
enum class TSceneDash : uint8_t { Solid, Dash, Dot };

struct TScenePen {
  TSceneColor Color;
  int32_t Width = 1;
  TSceneDash Dash = TSceneDash::Solid;
  friend bool operator==(const TScenePen&, const TScenePen&) = default;
};

struct TSceneBrush {
  // A clear brush fills nothing.
  bool Solid = false;
  TSceneColor Color;
  friend bool operator==(const TSceneBrush&, const TSceneBrush&) = default;
};

enum class TPrimitiveKind : uint8_t { Rectangle, Ellipse, Polygon, Segment, Text };

struct TPrimitive {
  TPrimitiveKind Kind = TPrimitiveKind::Segment;
  TScenePen Pen;
  TSceneBrush Brush;
  // Rectangle, Ellipse: the box's corners A = (X1, Y1), B = (X2, Y2). Segment: from A to B.
  // Text: A is the box's top-left corner and B its width and height.
  TPoint A;
  TPoint B;
  // Polygon: its corners in order, joined back to the first.
  std::vector<TPoint> Points;
  // Text: UTF-8 words at FontSize surface pixels in TextColor; the box is filled with the brush
  // unless it is clear.
  std::string Text;
  int32_t FontSize = 0;
  TSceneColor TextColor;
  friend bool operator==(const TPrimitive&, const TPrimitive&) = default;
};

struct TScene {
  std::vector<TPrimitive> Primitives;
  friend bool operator==(const TScene&, const TScene&) = default;
};

// The box a text takes at FontSize surface pixels, as the front end's font measures it: the
// width and the height of the whole box, margins included.
struct TTextExtent {
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TTextExtent&, const TTextExtent&) = default;
};
// (Named apart from the label layout's TMeasureText, which measures in one font size only.)
using TMeasureSceneText = std::function<TTextExtent(const std::string& Utf8, int32_t FontSize)>;
