#pragma once

// The Menelaus view's words in the application's language; the scene builds the view itself
// (MenelausTriangleSides and the texts' places) and writes these words.

#include "drawing/Views.h"
#include "figure/Menelaus.h"
#include "scene/FigureScene.h"

#include <QString>

class TFigure;

// "r1 : r2 = 79 : 35", in the application's language (context "TMenelausView") with the radii in
// the default locale's numbers.
[[nodiscard]] QString MenelausRatioText(const TMenelausSide& Side, const TFigure& Figure);

// "Menelaus: (-2.26) × (-0.44) × (-1.00) = -1.00 as built, -1.00 exact", two decimals in the
// default locale; "none as built" while a meeting point is missing.
[[nodiscard]] QString MenelausProductText(const TMenelaus& M);
