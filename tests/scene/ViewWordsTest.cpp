// The views' texts from a front end's templates, with the numbers in its language's separators
// as the desktop's locale writes them, and the scene's English texts as the same templates.

#include "scene/ViewWords.h"

#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TNumberFormat kEnglish{".", ",", 1};
const TNumberFormat kGerman{",", ".", 1};
// French groups with a narrow no-break space; Spanish leaves four digits whole.
const TNumberFormat kFrench{",", "\u202f", 1};
const TNumberFormat kSpanish{",", ".", 2};

TEST(ViewWords, NumbersInTheLanguagesSeparators) {
  struct TCase {
    double Value;
    TNumberFormat Format;
    std::string Fixed;
    std::string Integer;
  };
  const TCase Cases[] = {
      {0.7071, kGerman, "0,71", "0"},
      {-2.255, kGerman, "-2,25", "-2"},
      {1234.5, kGerman, "1.234,50", "1.234"},
      {-1234567.891, kGerman, "-1.234.567,89", "-1.234.567"},
      {1234.5, kEnglish, "1,234.50", "1,234"},
      {999.999, kEnglish, "1,000.00", "999"},
      {12345, kFrench, "12\u202f345,00", "12\u202f345"},
      {1234, kSpanish, "1234,00", "1234"},
      {12345, kSpanish, "12.345,00", "12.345"},
      {1234567, kSpanish, "1.234.567,00", "1.234.567"},
      // No sign on a zero, but on a small negative number that rounds to one.
      {-0.0, kGerman, "0,00", "0"},
      {-0.001, kGerman, "-0,00", "0"},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(FormatFixed(C.Value, 2, C.Format), C.Fixed) << C.Value;
    EXPECT_EQ(FormatInteger(static_cast<int64_t>(C.Value), C.Format), C.Integer) << C.Value;
  }
}

TEST(ViewWords, TextsFromTheTemplatesInTheLanguagesNumbers) {
  TViewWords English;
  TViewWords German;
  German.Numbers = {",", ".", 1};
  TStraightness S;
  S.HasPixel = true;
  S.PixelOffLine = 0.7071;
  S.HasExact = true;
  S.ExactOffLine = 2.9e-17;
  EXPECT_EQ(StraightnessWords(S, German), "Off the line: 0,71 px as drawn, 0,00 px exact");
  EXPECT_EQ(StraightnessWords(S, English), EnglishStraightnessText(S));
  S.HasExact = false;
  German.Pixels = "%1 Pixel";
  German.None = "keine";
  German.OffTheLine = "Abweichung: gezeichnet %1, exakt %2";
  EXPECT_EQ(StraightnessWords(S, German), "Abweichung: gezeichnet 0,71 Pixel, exakt keine");

  // The circles' numbers plain, their radii grouped.
  const TFigure F = MakeFigure({{1000, 1500, 1234}, {5000, 1500, 35}, {3000, 9000, 2000}});
  TMenelausSide Side;
  Side.From = 1;
  Side.To = 3;
  EXPECT_EQ(MenelausRatioWords(Side, F, German), "r1 : r3 = 1.234 : 2.000");

  TMenelaus M;
  M.Exists = true;
  M.ExactProduct = -1.0000000001;
  EXPECT_EQ(MenelausProductWords(M, German), "Menelaus: none as built, -1,00 exact");
  M.HasBuiltProduct = true;
  M.Sides[0].BuiltRatio = -2.2567;
  M.Sides[1].BuiltRatio = -0.44;
  M.Sides[2].BuiltRatio = -1;
  M.BuiltProduct = -0.99;
  German.MenelausProduct = "Menelaos: %1 = %2 gezeichnet, exakt %3";
  EXPECT_EQ(MenelausProductWords(M, German),
            "Menelaos: (-2,26) \u00d7 (-0,44) \u00d7 (-1,00) = -0,99 gezeichnet, exakt -1,00");
  EXPECT_EQ(MenelausProductWords(M, English), EnglishMenelausProductText(M));
}

} // namespace
