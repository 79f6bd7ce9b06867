#pragma once

// The figure as the surface shows it at a plane view: its circles, tangents and red line in
// surface pixels, for the drawing and for what is placed against it (labels, texts in corners).
// Whatever is said in numbers (coordinates, radii, ratios) is said of the figure itself.

#include "figure/Figure.h"
#include "figure/PlaneView.h"

// Lines whose ends map beyond this far are cut here first: farther than any painter draws, and
// well within 32 bits.
inline constexpr int32_t kShownReach = 1 << 28;

// Where surface pixel P of View lies, for any point of 32 bits; false when it lies beyond
// kShownReach.
[[nodiscard]] bool ShownPointOf(const TPlaneView& View, TPoint P, TPoint& Shown);
// Line L as View shows it, its ends rounded to whole surface pixels (SurfacePixelOf) and, beyond
// kShownReach, cut there; a line that lies wholly beyond becomes a point there, which shows
// nothing. The unset line and the zero line of a new figure stay as they are.
[[nodiscard]] TLine ShownLineOf(const TPlaneView& View, TLine L);
// Circle C as View shows it: its centre as SurfacePixelOf maps it, its radius as SurfaceLength.
[[nodiscard]] TCircle ShownCircleOf(const TPlaneView& View, TCircle C);

// Figure with every circle, tangent and red line segment as View shows it; the rest as it is.
[[nodiscard]] TFigure ShownFigure(const TFigure& Figure, const TPlaneView& View);
