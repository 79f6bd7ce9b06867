#pragma once

// Text labels beside the points they name, placed so that none covers another label or a point
// that must stay in view (a centre dot, a meeting-point marker). The caller measures the texts in
// its font; the layout only moves boxes.

#include "figure/Figure.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// Pixels X1..X2 - 1 across and Y1..Y2 - 1 down, as the canvas fills a rectangle; empty when
// X2 <= X1 or Y2 <= Y1.
struct TBox {
  int32_t X1 = 0;
  int32_t Y1 = 0;
  int32_t X2 = 0;
  int32_t Y2 = 0;
  friend bool operator==(const TBox&, const TBox&) = default;
};

// True when the boxes share a pixel; an empty box shares none.
[[nodiscard]] bool BoxesOverlap(TBox A, TBox B);

// True when every pixel of Inner lies in Outer (its edges included).
[[nodiscard]] bool BoxWithin(TBox Inner, TBox Outer);

struct TLabel {
  TPoint Anchor;
  int32_t Width = 0;
  int32_t Height = 0;
};

// A point no label may cover: the square of pixels within Radius of it either way stays free,
// which holds the whole of its dot or marker, antialiased rim included.
struct TKeptPoint {
  TPoint Centre;
  int32_t Radius = 0;
};

[[nodiscard]] TBox KeptBox(TKeptPoint P);

struct TPlacement {
  bool Placed = false;
  // The box lies within the surface.
  bool Inside = false;
  TBox Box;
  friend bool operator==(const TPlacement&, const TPlacement&) = default;
};

inline constexpr int32_t kCentreDotRadius = 4;
inline constexpr int32_t kMarkerRadius = 2;
// On the first ring a label's nearest pixel lies this far from its anchor: clear of a centre dot.
inline constexpr int32_t kLabelGap = kCentreDotRadius + 2;
// Each further ring of candidates lies this much farther out.
inline constexpr int32_t kLabelStep = 4;

// Places the labels one after another in their order, each in the first free candidate box: on
// rings kLabelGap, kLabelGap + kLabelStep, ... pixels from its anchor, out to the larger side of
// the surface, and on each ring in the order right, above, below, left, upper right, lower right,
// upper left, lower left (the side positions centred on the anchor, the halves truncated). A box
// is free when it covers no kept point and no box placed before it. Boxes inside the surface are
// tried first over all rings; failing those, any free box on the same rings (Inside false). A
// label that finds neither, or has a negative size, is not placed (Placed false) and takes no
// room: the caller leaves it out.
[[nodiscard]] std::vector<TPlacement> PlaceLabels(std::span<const TLabel> Labels,
                                                  std::span<const TKeptPoint> Kept, TBox Surface);

// "1: (160, 260) r 110": the circle's number, centre and radius.
[[nodiscard]] std::string CircleLabelText(int Index, TCircle C);
// "(812, 300)".
[[nodiscard]] std::string PointLabelText(TPoint P);

struct TTextSize {
  int32_t Width = 0;
  int32_t Height = 0;
};
using TMeasureText = std::function<TTextSize(const std::string& Text)>;

struct TFigureLabel {
  std::string Text;
  TPoint Anchor;
  TPlacement Placement;
};

// The points the figure draws as dots: every centre, and once the red line exists its markers.
[[nodiscard]] std::vector<TKeptPoint> FigureKeptPoints(const TFigure& Figure);

// The figure's labels, placed on Surface: one per circle at its centre, then, once the red line
// exists, one per distinct meeting point along it, from one end to the other.
[[nodiscard]] std::vector<TFigureLabel>
LayOutFigureLabels(const TFigure& Figure, const TMeasureText& Measure, TBox Surface);
