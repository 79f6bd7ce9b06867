#pragma once

// What the drawing surface shows, decided once for every front end: a list of primitives in
// drawing order, each carrying its own pen, brush and text settings, in surface pixels. Nothing
// here knows of a painter or a toolkit: scene/Shapes.h resolves the list into what a painter
// strokes and fills (clipped, snapped to device pixels, dashed, huge circles flattened), which
// the desktop's canvas, the page's canvas and the SVG and TikZ writers take.
//
// The primitives are those the figure is drawn in: a rectangle or an ellipse in its box (X1, Y1)-
// (X2, Y2), a polygon through pixel centres, a segment from A to B, and a text in a box whose
// top-left corner is A and whose size comes from the front end's font (see TMeasureText).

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
  // unless it is clear. Ascent is the font's, from the top of the text to its baseline.
  std::string Text;
  int32_t FontSize = 0;
  TSceneColor TextColor;
  TPaintFloat Ascent = 0;
  friend bool operator==(const TPrimitive&, const TPrimitive&) = default;
};

struct TScene {
  std::vector<TPrimitive> Primitives;
  friend bool operator==(const TScene&, const TScene&) = default;
};

// A text as the front end's font sets it at a size in surface pixels, unrounded: how far it
// advances, the font's line height, and how far its baseline lies below its top.
struct TTextMetrics {
  TPaintFloat Advance = 0;
  TPaintFloat Height = 0;
  TPaintFloat Ascent = 0;
  friend bool operator==(const TTextMetrics&, const TTextMetrics&) = default;
};
using TMeasureText = std::function<TTextMetrics(const std::string& Utf8, int32_t FontSize)>;
