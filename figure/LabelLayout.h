#pragma once

// Text labels beside the points they name, placed so that none covers another label or a point
// that must stay in view (a centre dot, a meeting-point marker), and so that, where they can,
// they leave the figure's lines in view too. The caller measures the texts in its font; the
// layout only moves boxes.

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
  // The farthest ring, in pixels from the anchor, on which the label looks for the place that
  // leaves the most of the lines in view; beyond it, the first free place will do.
  int64_t Reach = 0;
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

// The lines a label should leave in view where it can: circles' rims and straight segments, each
// drawn at most two pixels wide along where it runs (the point (X, Y) is the centre of pixel
// (X, Y), and a rim lies at its radius from its centre).
struct TDrawnLines {
  std::vector<TCircle> Rims;
  std::vector<TLine> Segments;
};

// The length of the lines, in pixels, whose ink can reach a pixel of Box: what runs through the
// pixels' area grown by a pixel each way. A segment of no length has none.
[[nodiscard]] TFloat CoveredLength(TBox Box, const TDrawnLines& Lines);

// How far from its point the figure draws a point's mark, in pixels: a centre's dot and a
// meeting point's marker on the red line. The scene decides them; no label may cover them.
struct TPointRadii {
  int32_t Dot = 0;
  int32_t Marker = 0;
};

// On the first ring a label's nearest pixel lies this far from its anchor: two pixels clear of a
// centre dot of a radius up to 4.
inline constexpr int32_t kLabelGap = 6;
// Each further ring of candidates lies this much farther out.
inline constexpr int32_t kLabelStep = 4;
// How far beyond a meeting point, or beyond a circle's rim, a figure's label looks for a place
// that leaves the lines in view: farther out, it would seem to name something else.
inline constexpr int32_t kLabelReach = 30;

// Places the labels one after another in their order. The candidate boxes lie on rings
// kLabelGap, kLabelGap + kLabelStep, ... pixels from the anchor, out to the larger side of the
// surface, and on each ring in the order right, above, below, left, upper right, lower right,
// upper left, lower left (the side positions centred on the anchor, the halves truncated), then
// above and below starting at the anchor and ending at it, and right and left ending at it and
// starting at it (room for a long label beside a point where lines cross). A box
// is free when it covers no kept point and no box placed before it. Of the free boxes on the
// rings within the label's Reach, it takes the one that covers the least length of Lines
// (CoveredLength), of equal ones the first; with none there, the first free box beyond. Boxes
// inside the surface are chosen from first; failing those, any free box on the same rings
// (Inside false). A label that finds neither, or has a negative size, is not placed (Placed
// false) and takes no room: the caller leaves it out. Taken holds boxes already laid on the
// surface (labels placed by an earlier call), which are no more free than the kept points.
[[nodiscard]] std::vector<TPlacement> PlaceLabels(std::span<const TLabel> Labels,
                                                  std::span<const TKeptPoint> Kept, TBox Surface,
                                                  const TDrawnLines& Lines = {},
                                                  std::span<const TBox> Taken = {});

// "C1 (160, 260) r 110": the circle's centre by name, where it is, and the radius.
[[nodiscard]] std::string CircleLabelText(int Index, TCircle C);
// "(812, 300)".
[[nodiscard]] std::string PointLabelText(TPoint P);
// A meeting point of the red line by the names of the pairs whose tangents meet there and where it
// lies, as the construction's captions write a point: "S12 (812, 300)", "S12 = S13 (812, 300)"
// where two coincide.
[[nodiscard]] std::string MeetingLabelText(const TFigure& Figure, TPoint P);

// A text's box, margins included, in whole pixels.
struct TTextSize {
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TTextSize&, const TTextSize&) = default;
};
// The box a label's text takes, as the caller sets its labels.
using TMeasureLabel = std::function<TTextSize(const std::string& Text)>;

struct TFigureLabel {
  std::string Text;
  TPoint Anchor;
  TPlacement Placement;
};

// The points the figure draws as dots of Radii: every centre, and once the red line exists its
// markers.
[[nodiscard]] std::vector<TKeptPoint> FigureKeptPoints(const TFigure& Figure, TPointRadii Radii);

// The lines the figure draws: every circle's rim, the tangents of each pair whose circles exist,
// and once it exists the red line.
[[nodiscard]] TDrawnLines FigureDrawnLines(const TFigure& Figure);

// The figure's labels, placed on Surface clear of its dots and, where they can within
// kLabelReach of what they name, of its lines: one per circle at its centre, then, once the red
// line exists, one per distinct meeting point along it, from one end to the other.
// At another plane view they are placed against the figure as View shows it (ShownFigure), and
// still say the figure's own numbers.
[[nodiscard]] std::vector<TFigureLabel>
LayOutFigureLabels(const TFigure& Figure, const TMeasureLabel& Measure, TBox Surface,
                   TPointRadii Radii, const TPlaneView& View = kDesignedPlaneView);
