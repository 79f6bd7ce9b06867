#pragma once

// The views' texts from templates in the front end's language, with the numbers written once for
// every front end: Latin digits in that language's separators, the minus sign U+2212, ties
// rounded away from zero. The straightness line, the factor beside a meeting point of the
// Menelaus view, that view's product line or why it is empty, and why there is no red line.
// Left to itself, the scene writes them from the English templates.

#include "figure/Figure.h"
#include "figure/Menelaus.h"
#include "figure/Similitude.h"
#include "scene/ConstructionWords.h"

#include <array>
#include <cstdint>
#include <string>

// How a language writes a number: the decimal sign, the separator between groups of three
// digits, and the fewest digits before the first group for the separator to be written (2 in
// Spanish, where 1234 stays whole and 12345 is grouped).
struct TNumberFormat {
  std::string Decimal = ".";
  std::string Group = ",";
  int MinimumGrouping = 1;
  friend bool operator==(const TNumberFormat&, const TNumberFormat&) = default;
};

// Value in plain digits with the groups separated.
[[nodiscard]] std::string FormatInteger(int64_t Value, const TNumberFormat& Format);
// Value to Decimals places (0 to kMostDecimals), never an exponent, the integer part grouped, an
// exact tie rounded away from zero (-0.625 to "−0.63"); zero is written without a sign, a small
// negative number that rounds to zero keeps its minus.
[[nodiscard]] std::string FormatFixed(double Value, int Decimals, const TNumberFormat& Format);
inline constexpr int kMostDecimals = 20;
// A factor of the Menelaus view: two decimals, or three significant digits where its size is
// below 0.1 ("−0.0926", not "−0.09").
[[nodiscard]] std::string FormatFactor(double Value, const TNumberFormat& Format);
// Numerator / Denominator in lowest terms ("−14/3"), or the whole number it is ("−2").
// Denominator is not zero.
[[nodiscard]] std::string FormatFraction(int64_t Numerator, int64_t Denominator,
                                         const TNumberFormat& Format);

// The templates of the views' texts, in the desktop's source texts until the front end gives
// its own; %1, %2, ... where the numbers go.
struct TViewWords {
  std::string Pixels = "%1 px";
  std::string None = "none";
  std::string OffTheLine = "Off the line: %1 as drawn, %2 exact";
  // %1 the point's name ("S12"), %2 the factor as built, %3 the exact one as a fraction, %4 and
  // %5 the circles whose radii make it.
  std::string MenelausFactor = "%1: %2 (exact %3 = −r%4 : r%5)";
  // %1 the factors, %2 their product, %3 the exact product; without a product, %1 the exact one.
  std::string MenelausProduct =
      "Menelaus: %1 = %2 as built (from the drawn whole-pixel points); exact %3 by Menelaus' "
      "theorem";
  std::string MenelausNoProduct =
      "Menelaus: none as built (a meeting point is not drawn); exact %1 by Menelaus' theorem";
  // Why the view shows no triangle: %1 and %2 the circles of one size.
  std::string MenelausSameSize =
      "Menelaus: circles %1 and %2 are the same size, so their meeting point lies at infinity.";
  std::string MenelausOneLine = "Menelaus: the centres lie on one line, so there is no triangle.";
  // Why there is no red line, the sentences the figure's description speaks (TFigureWords).
  std::string SameSize = "No red line: circles %1 and %2 are the same size, so their tangents "
                         "are parallel and meet at infinity.";
  std::string Inside =
      "No red line: circle %1 lies inside circle %2, so they have no external tangents.";
  std::string TangentsDoNotMeet = "No red line: the tangents of circles %1 and %2, drawn in whole "
                                  "pixels, do not meet in one point.";
  // Whole Figure at its smallest scale, which cannot hold the meeting points.
  std::string PointsFarther =
      "The meeting points lie farther out than 1 : 64 shows; the red line runs on towards them.";
  // The construction steps' captions.
  TConstructionWords Construction;
  TNumberFormat Numbers;
  friend bool operator==(const TViewWords&, const TViewWords&) = default;
};
// The templates in the order a front end hands them over.
inline constexpr std::array kViewWordTemplates{&TViewWords::Pixels,
                                               &TViewWords::None,
                                               &TViewWords::OffTheLine,
                                               &TViewWords::MenelausFactor,
                                               &TViewWords::MenelausProduct,
                                               &TViewWords::MenelausNoProduct,
                                               &TViewWords::MenelausSameSize,
                                               &TViewWords::MenelausOneLine,
                                               &TViewWords::SameSize,
                                               &TViewWords::Inside,
                                               &TViewWords::TangentsDoNotMeet,
                                               &TViewWords::PointsFarther};

// The texts: two decimals for the distances, the factors as FormatFactor writes them, the
// circles' numbers plain.
[[nodiscard]] std::string StraightnessWords(const TStraightness& S, const TViewWords& W);
// The factor beside Side's meeting point, as built, and the exact one from the radii in Figure.
[[nodiscard]] std::string MenelausFactorWords(const TMenelausSide& Side, const TFigure& Figure,
                                              const TViewWords& W);
// The product line, or with no triangle why there is none; empty with fewer than three circles.
[[nodiscard]] std::string MenelausProductWords(const TMenelaus& M, const TViewWords& W);
// Why Figure shows no red line; empty where nothing is missing.
[[nodiscard]] std::string NoRedLineWords(const TFigure& Figure, const TViewWords& W);
