// The page's views: the bits of its C API as the views and marks of the scene it returns, and
// the figure's description in the words set last.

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
    EXPECT_EQ(Ours, FlattenScene(BuildScene(F, C.Views, Words, Estimate))) << C.Bits;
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
    EXPECT_EQ(Ours, FlattenScene(BuildScene(F, ViewsOfBits(kViewAxes), Words, Estimate,
                                            kDesignedClientWidth, kDesignedClientHeight, Expected)))
        << Marks;
  }
  mc_show_circles(Circles.data(), 0);
}

// The page's list of view words in its order, each text from Words.
std::string ViewWordList(const TViewWords& Words) {
  std::string Out;
  for (std::string TViewWords::*Template : kViewWordTemplates)
    Out += Words.*Template + '\0';
  return Out + Words.Numbers.Decimal + '\0' + Words.Numbers.Group + '\0';
}

TEST(PageViews, ReadViewWordsTakesEveryTemplateInItsOrder) {
  TViewWords German;
  German.Pixels = "%1 Pixel";
  German.MenelausFactor = "S%1: %2 (exakt %3 = \u2212r%4 : r%5)";
  German.TangentsDoNotMeet = "Keine rote Linie: %1 %2.";
  German.Numbers = {",", ".", 1};
  std::vector<std::string> Texts;
  for (std::string TViewWords::*Template : kViewWordTemplates)
    Texts.push_back(German.*Template);
  Texts.push_back(",");
  Texts.push_back(".");
  TViewWords Read;
  ASSERT_TRUE(ReadViewWords(Texts, 1, Read));
  EXPECT_EQ(Read, German);
  // Spanish's grouping; a list one short or one long is refused and changes nothing.
  ASSERT_TRUE(ReadViewWords(Texts, 2, Read));
  EXPECT_EQ(Read.Numbers.MinimumGrouping, 2);
  TViewWords Kept = Read;
  Texts.pop_back();
  EXPECT_FALSE(ReadViewWords(Texts, 1, Kept));
  Texts.push_back(".");
  Texts.push_back("extra");
  EXPECT_FALSE(ReadViewWords(Texts, 1, Kept));
  EXPECT_EQ(Kept, Read);
}

TEST(PageViews, DescriptionSpeaksTheViewsInTheWordsSetLast) {
  const std::vector<int32_t> Circles{234, 444, 79, 401, 247, 35, 446, 347, 21};
  mc_show_circles(Circles.data(), 3);
  TViewWords German;
  German.Pixels = "%1 Pixel";
  German.None = "keine";
  German.OffTheLine = "Abweichung: gezeichnet %1, exakt %2";
  German.Numbers = {",", ".", 1};
  const std::string Views = ViewWordList(German);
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

  const std::string Back = ViewWordList(TViewWords{});
  EXPECT_EQ(mc_set_view_words(Back.data(), static_cast<int32_t>(Back.size()), 1), 1);
  mc_show_circles(Circles.data(), 0);
}

} // namespace
