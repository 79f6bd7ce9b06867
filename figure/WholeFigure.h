#pragma once

// View → Whole Figure: the plane view that holds the theorem whole, every circle, every meeting
// point and the red line between them, where the designed surface so often shows only a part.

#include "figure/Figure.h"
#include "figure/PlaneView.h"

#include <optional>

// Whole Figure keeps what it holds this far inside the surface's edges, clear of the black top and
// left ones.
inline constexpr int32_t kWholeFigureMargin = 16;
// A small figure is not blown up beyond this: its pixels would show as blocks.
inline constexpr TFloat kWholeFigureLargestScale = 4;
// Nor shrunk below this: two radii a pixel apart put their meeting point thousands of pixels away,
// and a view holding it would show the circles as dots.
inline constexpr TFloat kWholeFigureSmallestScale = kSmallestPlaneScale;

// An upright box in figure coordinates, bounds included.
struct TFigureBox {
  TFloat Left = 0;
  TFloat Top = 0;
  TFloat Right = 0;
  TFloat Bottom = 0;
  friend bool operator==(const TFigureBox&, const TFigureBox&) = default;
};

// The box of the circles that exist, the whole of each disc; none without circles.
[[nodiscard]] std::optional<TFigureBox> CirclesBox(const TFigure& Figure);
// The box of what the theorem draws: the circles, the ends of every tangent of a pair whose two
// circles exist (meeting points included, once the tangents run to them) and the red line.
[[nodiscard]] std::optional<TFigureBox> WholeFigureBox(const TFigure& Figure);

struct TWholeFigure {
  TPlaneView View;
  // False where even the smallest scale cannot hold them: the view then holds the circles and
  // as much of the red line next to them as it can.
  bool HoldsCircles = true;
  bool HoldsEverything = true;
  friend bool operator==(const TWholeFigure&, const TWholeFigure&) = default;
};

// The view of Figure's WholeFigureBox with kWholeFigureMargin to spare, centred, at the largest
// scale up to kWholeFigureLargestScale that holds it. Where that needs a scale below
// kWholeFigureSmallestScale, the view takes that scale and holds the circles, centred as near the
// red line's point nearest them (without a red line, the box's centre) as they allow. Without
// circles, the designed view.
[[nodiscard]] TWholeFigure WholeFigureView(const TFigure& Figure);
