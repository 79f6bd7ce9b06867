#pragma once

// The proof in the plane over the figure: the triangle of the three centres, at each meeting
// point the ratio of the radii in which it divides its side externally, and the product of the
// three signed ratios, which Menelaus' theorem makes -1 exactly when the points are collinear.

#include "drawing/Views.h"
#include "figure/LabelLayout.h"
#include "figure/Menelaus.h"

#include <QString>

#include <span>
#include <vector>

class TCanvas;
class TFigure;

// The triangle's sides, 1-2, 2-3 and 3-1; none unless MeasureMenelaus finds a triangle.
[[nodiscard]] std::vector<TLine> MenelausTriangleSides(const TFigure& Figure);

// The triangle in thin grey, drawn before the views' texts so that they lie over it.
void DrawMenelausTriangle(TCanvas& Canvas, const TFigure& Figure, const TStrokes& Strokes);

// The ratios beside the meeting points and the product in a corner, placed clear of the figure's
// dots and markers, of Labels and of Taken (texts already on the surface).
void DrawMenelausTexts(TCanvas& Canvas, const TFigure& Figure, const TViews& Views,
                       const std::vector<TFigureLabel>& Labels, std::span<const TBox> Taken);

// "r1 : r2 = 79 : 35", in the application's language (context "TMenelausView") with the radii in
// the default locale's numbers.
[[nodiscard]] QString MenelausRatioText(const TMenelausSide& Side, const TFigure& Figure);

// "Menelaus: (-2.26) × (-0.44) × (-1.00) = -1.00 as built, -1.00 exact", two decimals in the
// default locale; "none as built" while a meeting point is missing.
[[nodiscard]] QString MenelausProductText(const TMenelaus& M);
