// The page's views: its numbers in each language's separators, the views' texts from its
// templates, and the bits of its C API as the views and marks of the scene it returns.

#include "web/PageViews.h"

#include "scene/Colours.h"
#include "tests/support/FigureFixture.h"
#include "web/Api.h"
#include "web/SceneBuffer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

const TNumberFormat kEnglish{".", ",", 1};
const TNumberFormat kGerman{",", ".", 1};
// French groups with a narrow no-break space; Spanish leaves four digits whole.
const TNumberFormat kFrench{",", "\u202f", 1};
const TNumberFormat kSpanish{",", ".", 2};

// The texts one after another, each ended by a zero byte, as the page hands them over.
std::string ZeroEnded(std::initializer_list<std::string> Texts) {
  std::string Out;
  for (const std::string& T : Texts)
    Out += T + '\0';
  return Out;
}

TEST(PageViews, NumbersInTheLanguagesSeparators) {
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

TEST(PageViews, TextsFromTheTemplatesInTheLanguagesNumbers) {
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

TEST(PageViews, SceneBitsAreTheViewsAndTheMarks) {
  struct TCase {
    int32_t Bits;
    TViews Views;
  };
  const auto With = [](std::initializer_list<bool TViews::*> Fields) {
    TViews V;
    for (bool TViews::*Field : Fields)
      V.*Field = true;
    return V;
  };
  const TCase Cases[] = {
      {0, {}},
      {1, With({&TViews::InternalTangents})},
      {2, With({&TViews::Axes})},
      {4, With({&TViews::Labels})},
      {8, With({&TViews::Straightness})},
      {16, With({&TViews::Menelaus})},
      {32, With({&TViews::ThickLines})},
      {63, With({&TViews::InternalTangents, &TViews::Axes, &TViews::Labels, &TViews::Straightness,
                 &TViews::Menelaus, &TViews::ThickLines})},
  };
  const std::vector<int32_t> Circles{234, 444, 79, 401, 247, 35, 446, 347, 21};
  mc_show_circles(Circles.data(), 3);
  TFigure F = MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
  const TViewWords Words;
  const TMeasureSceneText Estimate = EstimateTextExtent;
  const auto Words0 = [] {
    const int32_t* W = mc_scene(0, 0);
    return std::vector<int32_t>(W, W + mc_scene_words());
  }();
  for (const TCase& C : Cases) {
    EXPECT_EQ(ViewsOfBits(C.Bits), C.Views) << C.Bits;
    const int32_t* W = mc_scene(C.Bits, 0);
    const std::vector<int32_t> Ours(W, W + mc_scene_words());
    EXPECT_EQ(Ours, FlattenScene(BuildScene(F, C.Views, SceneTextsOf(Words), Estimate))) << C.Bits;
    // Each view adds to the designed drawing, or widens it.
    if (C.Bits != 0)
      EXPECT_NE(Ours, Words0) << C.Bits;
  }

  // The marks: the ring of the selected circle, then the focus frame, only when asked for.
  ASSERT_NE(mc_key(2, 0), 0);
  ASSERT_EQ(mc_selected_circle(), 2);
  F.SelectCircle(2);
  for (const int32_t Marks : {0, 1, 2, 3}) {
    const TSceneMarks Expected{(Marks & 1) ? 2 : 0, (Marks & 2) != 0};
    EXPECT_EQ(MarksOfBits(Marks, 2), Expected);
    const int32_t* W = mc_scene(kViewAxes, Marks);
    const std::vector<int32_t> Ours(W, W + mc_scene_words());
    EXPECT_EQ(Ours,
              FlattenScene(BuildScene(F, ViewsOfBits(kViewAxes), SceneTextsOf(Words), Estimate,
                                      kDesignedClientWidth, kDesignedClientHeight, Expected)))
        << Marks;
  }
  mc_show_circles(Circles.data(), 0);
}

TEST(PageViews, DescriptionSpeaksTheViewsInTheWordsSetLast) {
  const std::vector<int32_t> Circles{234, 444, 79, 401, 247, 35, 446, 347, 21};
  mc_show_circles(Circles.data(), 3);
  const std::string Views =
      ZeroEnded({"%1 Pixel", "keine", "Abweichung: gezeichnet %1, exakt %2", "r%1 : r%2 = %3 : %4",
                 "Menelaos: gezeichnet keines, exakt %1", "Menelaos: %1 = %2 gezeichnet, exakt %3",
                 ",", "."});
  EXPECT_EQ(mc_set_view_words(Views.data(), static_cast<int32_t>(Views.size()), 1), 1);
  // One text short: refused, the words kept.
  EXPECT_EQ(mc_set_view_words(Views.data(), 15, 1), 0);
  std::string Figure;
  for (int I = 0; I < kFigureWordTexts; ++I)
    Figure += (I == kFigureWordTexts - 1 ? std::string("Innen %1 %2 bei %3.") : "x") + '\0';
  ASSERT_EQ(mc_set_figure_words(Figure.data(), static_cast<int32_t>(Figure.size())), 1);

  const std::string Plain = mc_describe_figure(0);
  EXPECT_EQ(Plain.find("Abweichung"), std::string::npos);
  EXPECT_EQ(Plain.find("Innen"), std::string::npos);
  const std::string Straightness = mc_describe_figure(kViewStraightness);
  const std::size_t At = Straightness.find("Abweichung: gezeichnet ");
  ASSERT_NE(At, std::string::npos) << Straightness;
  // Two decimals after a comma, and the sentence's full stop.
  EXPECT_EQ(Straightness.substr(Straightness.size() - 1), ".");
  EXPECT_NE(Straightness.find(" Pixel, exakt "), std::string::npos) << Straightness;
  EXPECT_EQ(Straightness.substr(At + 24, 1), ",") << Straightness;
  EXPECT_NE(std::string(mc_describe_figure(kViewAxes)).find("Innen 1 2 bei"), std::string::npos);

  // The scene's straightness line is the same words.
  const int32_t* W = mc_scene(kViewStraightness, 0);
  const std::vector<int32_t> Scene(W, W + mc_scene_words());
  const std::string Bytes(reinterpret_cast<const char*>(Scene.data()), 4 * Scene.size());
  EXPECT_NE(Bytes.find(Straightness.substr(At, Straightness.size() - At - 1)), std::string::npos);

  const TViewWords English;
  const std::string Back =
      ZeroEnded({English.Pixels, English.None, English.OffTheLine, English.MenelausRatio,
                 English.MenelausNoProduct, English.MenelausProduct, ".", ","});
  EXPECT_EQ(mc_set_view_words(Back.data(), static_cast<int32_t>(Back.size()), 1), 1);
  mc_show_circles(Circles.data(), 0);
}

} // namespace
