// The views' texts from a front end's templates, with the numbers written once for every front
// end: the language's separators, Latin digits, the minus sign, ties away from zero.

#include "scene/ViewWords.h"

#include "tests/support/CommaLocale.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TNumberFormat kEnglish{".", ",", 1};
const TNumberFormat kGerman{",", ".", 1};
// French groups with a narrow no-break space; Spanish leaves four digits whole.
const TNumberFormat kFrench{",", "\u202f", 1};
const TNumberFormat kSpanish{",", ".", 2};

TEST(ViewWordsNumbers, InTheLanguagesSeparators) {
  struct TCase {
    double Value;
    TNumberFormat Format;
    std::string Fixed;
    std::string Integer;
  };
  const TCase Cases[] = {
      {0.7071, kGerman, "0,71", "0"},
      {-2.255, kGerman, "\u22122,25", "\u22122"},
      {1234.5, kGerman, "1.234,50", "1.234"},
      {-1234567.891, kGerman, "\u22121.234.567,89", "\u22121.234.567"},
      {1234.5, kEnglish, "1,234.50", "1,234"},
      {999.999, kEnglish, "1,000.00", "999"},
      {12345, kFrench, "12\u202f345,00", "12\u202f345"},
      {1234, kSpanish, "1234,00", "1234"},
      {12345, kSpanish, "12.345,00", "12.345"},
      {1234567, kSpanish, "1.234.567,00", "1.234.567"},
      // No sign on a zero, but on a small negative number that rounds to one.
      {-0.0, kGerman, "0,00", "0"},
      {-0.001, kGerman, "\u22120,00", "0"},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(FormatFixed(C.Value, 2, C.Format), C.Fixed) << C.Value;
    EXPECT_EQ(FormatInteger(static_cast<int64_t>(C.Value), C.Format), C.Integer) << C.Value;
  }
}

// An exact tie goes away from zero, as the desktop's locale rounds it, where printf would round it
// to even; a number stored just beside a tie goes the way it lies.
TEST(ViewWordsNumbers, TiesRoundAwayFromZero) {
  struct TCase {
    double Value;
    int Decimals;
    const char* Written;
  };
  const TCase Cases[] = {
      {-0.625, 2, "\u22120.63"},
      {-0.125, 2, "\u22120.13"},
      {0.625, 2, "0.63"},
      {0.125, 2, "0.13"},
      {2.5, 0, "3"},
      {-0.5, 0, "\u22121"},
      {0.03125, 4, "0.0313"},
      // No tie: -3.225 is stored as -3.22500000000000008..., which rounds away by its value.
      {-3.225, 2, "\u22123.23"},
      {-3.22499999, 2, "\u22123.22"},
      {1.005, 2, "1.00"},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(FormatFixed(C.Value, C.Decimals, kEnglish), C.Written) << C.Value;
}

// Factors to two decimals, or to three significant digits below 0.1, never an exponent.
TEST(ViewWordsNumbers, FactorsKeepThreeSignificantDigitsWhenSmall) {
  struct TCase {
    double Value;
    const char* Written;
  };
  const TCase Cases[] = {
      {-4.5714, "\u22124.57"},
      {-0.0926, "\u22120.0926"},
      {-0.09256, "\u22120.0926"},
      {0.1, "0.10"},
      {0.0999, "0.0999"},
      // Rounded up to the next power of ten: still three digits.
      {0.09996, "0.100"},
      {0.009996, "0.0100"},
      {0.0123456, "0.0123"},
      {-1.4142e-6, "\u22120.00000141"},
      {0, "0.00"},
      {-707106.75, "\u2212707,106.75"},
      {-0.625, "\u22120.63"},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(FormatFactor(C.Value, kEnglish), C.Written) << C.Value;
  EXPECT_EQ(FormatFactor(-0.0926, kGerman), "\u22120,0926");
}

TEST(ViewWordsNumbers, FractionsInLowestTerms) {
  EXPECT_EQ(FormatFraction(-56, 12, kEnglish), "\u221214/3");
  EXPECT_EQ(FormatFraction(-40, 20, kEnglish), "\u22122");
  EXPECT_EQ(FormatFraction(3, -9, kEnglish), "\u22121/3");
  EXPECT_EQ(FormatFraction(-2828427, 4, kGerman), "\u22122.828.427/4");
  EXPECT_EQ(FormatFraction(0, 7, kEnglish), "0");
}

// A desktop session sets the C locale from its language, and with it printf's decimal point;
// the numbers keep the front end's own separators whatever it is.
TEST(ViewWordsNumbers, KeepTheirSeparatorsInEveryCLocale) {
  const TCommaNumbers Comma;
  if (!Comma.Active())
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(FormatFixed(-1234.625, 2, kEnglish), "\u22121,234.63");
  EXPECT_EQ(FormatFactor(-0.0926, kGerman), "\u22120,0926");
}

TEST(ViewWords, TextsFromTheTemplatesInTheLanguagesNumbers) {
  const TViewWords English;
  TViewWords German;
  German.Numbers = kGerman;
  TStraightness S;
  S.HasPixel = true;
  S.PixelOffLine = 0.7071;
  S.HasExact = true;
  S.ExactOffLine = 2.9e-17;
  EXPECT_EQ(StraightnessWords(S, English), "Off the line: 0.71 px as drawn, 0.00 px exact");
  EXPECT_EQ(StraightnessWords(S, German), "Off the line: 0,71 px as drawn, 0,00 px exact");
  S.HasExact = false;
  German.Pixels = "%1 Pixel";
  German.None = "keine";
  German.OffTheLine = "Abweichung: gezeichnet %1, exakt %2";
  EXPECT_EQ(StraightnessWords(S, German), "Abweichung: gezeichnet 0,71 Pixel, exakt keine");

  // The factor as built beside its point, with the exact one from the radii in lowest terms.
  const TFigure F = MakeFigure({{100, 100, 56}, {300, 100, 12}, {200, 300, 4000}});
  TMenelausSide Side;
  Side.From = 1;
  Side.To = 2;
  Side.BuiltRatio = -4.5714;
  EXPECT_EQ(MenelausFactorWords(Side, F, English),
            "S12: \u22124.57 (exact \u221214/3 = \u2212r1 : r2)");
  TMenelausSide Back;
  Back.From = 3;
  Back.To = 1;
  Back.BuiltRatio = -71.43;
  German.MenelausFactor = "%1: %2 (exakt %3 = \u2212r%4 : r%5)";
  EXPECT_EQ(MenelausFactorWords(Back, F, German),
            "S13: \u221271,43 (exakt \u2212500/7 = \u2212r3 : r1)");

  TMenelaus M;
  M.Exists = true;
  M.Missing = TNoMenelaus::NotMissing;
  M.ExactProduct = -1.0000000001;
  EXPECT_EQ(MenelausProductWords(M, English),
            "Menelaus: none as built (a meeting point is not drawn); exact \u22121 by Menelaus' "
            "theorem");
  M.HasBuiltProduct = true;
  M.Sides[0].BuiltRatio = -2.2567;
  M.Sides[1].BuiltRatio = -0.0926;
  M.Sides[2].BuiltRatio = -5;
  M.BuiltProduct = -1.0449;
  EXPECT_EQ(
      MenelausProductWords(M, English),
      "Menelaus: (\u22122.26) \u00d7 (\u22120.0926) \u00d7 (\u22125.00) = \u22121.04 as built "
      "(from the drawn whole-pixel points); exact \u22121 by Menelaus' theorem");
  German.MenelausProduct = "Menelaos: %1 = %2 gezeichnet, exakt %3";
  EXPECT_EQ(MenelausProductWords(M, German),
            "Menelaos: (\u22122,26) \u00d7 (\u22120,0926) \u00d7 (\u22125,00) = \u22121,04 "
            "gezeichnet, exakt \u22121");
}

// Without a triangle the product line says why; with fewer than three circles it says nothing.
TEST(ViewWords, TheEmptyMenelausViewSaysWhy) {
  const TViewWords English;
  const struct {
    TFigure Figure;
    const char* Written;
  } Cases[] = {
      {MakeFigure({{150, 150, 40}, {400, 300, 20}}, TLines::Built), ""},
      {MakeFigure({{150, 150, 40}, {400, 300, 20}, {200, 450, 20}}, TLines::Built),
       "Menelaus: circles 2 and 3 are the same size, so their meeting point lies at infinity."},
      {MakeFigure({{150, 150, 40}, {400, 300, 40}, {200, 450, 40}}, TLines::Built),
       "Menelaus: circles 1 and 2 are the same size, so their meeting point lies at infinity."},
      {MakeFigure({{100, 100, 10}, {200, 200, 20}, {300, 300, 30}}, TLines::Built),
       "Menelaus: the centres lie on one line, so there is no triangle."},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(MenelausProductWords(MeasureMenelaus(C.Figure), English), C.Written);
}

} // namespace
