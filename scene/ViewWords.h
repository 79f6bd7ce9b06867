#pragma once

// The views' texts from templates in the front end's language, with the numbers written in that
// language's separators as the desktop's locale writes them: the straightness line, the ratio
// beside a meeting point of the Menelaus view and that view's product line. Left to itself, the
// scene writes them from the English templates.

#include "figure/Figure.h"
#include "figure/Menelaus.h"
#include "figure/Similitude.h"
#include "scene/FigureScene.h"

#include <cstdint>
#include <string>

// How a language writes a number: the decimal sign, the separator between groups of three
// digits, and the fewest digits before the first group for the separator to be written (2 in
// Spanish, where 1234 stays whole and 12345 is grouped).
struct TNumberFormat {
  std::string Decimal = ".";
  std::string Group = ",";
  int MinimumGrouping = 1;
};

// Value in plain digits with the groups separated.
[[nodiscard]] std::string FormatInteger(int64_t Value, const TNumberFormat& Format);
// Value to Decimals places (0 to 9), never an exponent, the integer part grouped; zero is
// written without a sign.
[[nodiscard]] std::string FormatFixed(double Value, int Decimals, const TNumberFormat& Format);

// The templates of the views' texts, in the desktop's source texts until the front end gives
// its own; %1, %2, ... where the numbers go.
struct TViewWords {
  std::string Pixels = "%1 px";
  std::string None = "none";
  std::string OffTheLine = "Off the line: %1 as drawn, %2 exact";
  std::string MenelausRatio = "r%1 : r%2 = %3 : %4";
  std::string MenelausNoProduct = "Menelaus: none as built, %1 exact";
  std::string MenelausProduct = "Menelaus: %1 = %2 as built, %3 exact";
  TNumberFormat Numbers;
};
inline constexpr int kViewWordTexts = 8;

// The texts as the desktop writes them: two decimals for the measured numbers, the radii grouped,
// the circles' numbers plain.
[[nodiscard]] std::string StraightnessWords(const TStraightness& S, const TViewWords& W);
[[nodiscard]] std::string MenelausRatioWords(const TMenelausSide& Side, const TFigure& Figure,
                                             const TViewWords& W);
[[nodiscard]] std::string MenelausProductWords(const TMenelaus& M, const TViewWords& W);
// The scene's texts in W, which must outlive them.
[[nodiscard]] TSceneTexts SceneTextsOf(const TViewWords& W);
