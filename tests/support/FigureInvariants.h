#pragma once

// The rules every figure the program can show keeps, for the fuzz targets and the event storms.
//
// Structure: the counts, the radii, which lines are set together, and how a red line hangs on
// the three tangent pairs. Geometry: each pair whose lines are still the tangents its circles
// construct touches both circles and keeps both centres on one side of each line, and with a red
// line its three meeting points lie on one line where Collinearity.h says they must.
//
// A pair's lines may lag behind its circles: a press near a centre puts the centre on the press
// point without recomputing its pairs, and a release with no move in between leaves them so, as
// often as the user clicks. Nothing in the figure tells when that happened, so the geometry is
// judged only on pairs whose lines equal what their circles construct now (started at their
// meeting point once the red line was built); a lagging pair is held to the structural rules.

#include "figure/Figure.h"

#include <string>

// How far, in pixels, an external tangent may pass from either rim: the rounded touching point on
// the shrunk circle and the rounded outward offset add up to a little over two pixels.
inline constexpr TFloat kTangentTolerance = 2.5L;

// Where the construction in whole pixels fails, the tangents run between their rounded touching
// points; a segment shorter than kShortTangentFactor times the square root of the larger radius
// may point anywhere a pixel allows, so only its ends are held to the rims, within
// kShortTangentEndTolerance pixels.
inline constexpr TFloat kShortTangentFactor = 1.5L;
inline constexpr TFloat kShortTangentEndTolerance = 1;

// Empty when F keeps every rule; otherwise one line naming the first rule it breaks.
[[nodiscard]] std::string FigureFault(const TFigure& F);

// Empty when the line through L is an external tangent of A and B: within kTangentTolerance of
// each rim, or, for a short segment (above), each end on a rim of its own; both centres on one
// side. A segment of no length has no direction to judge, and passes.
[[nodiscard]] std::string TangentFault(TLine L, TCircle A, TCircle B);

// Empty when View → Whole Figure keeps its promise for F: a scale from 1 : 64 to 4 : 1; where the
// circles, the computed tangents (up to their meeting points) and the red line span no more than
// the surface holds at 1 : 64, all of them within the margin, centred, at the largest scale that
// holds them; otherwise 1 : 64, said, with the circles within the margin when they fit by
// themselves. Without circles, the designed view.
[[nodiscard]] std::string WholeFigureFault(const TFigure& F);

// F's fields on one line, for the message that goes with a fault.
[[nodiscard]] std::string FigureText(const TFigure& F);
