// The page's views: the views and marks of the scene it returns, and the figure's description in
// the words set last.

#include "web/PageViews.h"

#include "tests/support/FigureFixture.h"
#include "web/Page.h"
#include "web/SceneBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Centre x, centre y and radius of each circle. The first one is the "C1 (234, 444) r 79" that a
// later test looks for among the measured texts.
const std::vector<TCircle> kThree{{234, 444, 79}, {401, 247, 35}, {446, 347, 21}};

// Takes pointers to members, so a case names just the views it switches on; the others keep the
// defaults of TViews.
TViews With(std::initializer_list<bool TViews::*> Fields) {
  TViews V;
  for (bool TViews::*Field : Fields)
    V.*Field = true;
  return V;
}

TEST(PageViews, TheSceneIsTheViewsShownAndTheMarksAskedFor) {
  const TViews Cases[] = {
      {},
      With({&TViews::InternalTangents}),
      With({&TViews::Axes}),
      With({&TViews::Labels}),
      With({&TViews::Straightness}),
      With({&TViews::Menelaus}),
      With({&TViews::ThickLines}),
      With({&TViews::InternalTangents, &TViews::Axes, &TViews::Labels, &TViews::Straightness,
            &TViews::Menelaus, &TViews::ThickLines}),
  };
  TPage Page;
  Page.ShowCircles(kThree);
  // The expected scenes come from this figure, built from the same circles but apart from the
  // page, so the page is not compared with itself.
  TFigure F = MakeFigure({kThree[0], kThree[1], kThree[2]}, TLines::Built);
  const TViewWords Words;
  const TMeasureText Estimate = EstimateTextMetrics;
  // Taken before the first SetViews, as the baseline that the scene of each case with a view on
  // must differ from.
  const std::vector<int32_t> Designed = Page.Scene(TPageMarks::None);
  for (const TViews& Views : Cases) {
    Page.SetViews(Views);
    const std::vector<int32_t> Ours = Page.Scene(TPageMarks::None);
    // Comparing the flattened words covers the number, order and contents of the primitives at
    // once.
    EXPECT_EQ(Ours, FlattenScene(BuildScene(F, Views, Words, Estimate)));
    // Each view adds to the designed drawing, or widens it.
    if (Views != TViews{})
      EXPECT_NE(Ours, Designed);
  }

  // The marks: the ring of the selected circle, then the focus frame, only when asked for.
  ASSERT_TRUE(Page.Key(TEditKey::Circle2, false).Redraw);
  // The expected marks below name circle 2, so the cases mean nothing unless the key has selected
  // it.
  ASSERT_EQ(Page.SelectedCircle(), 2);
  // The page's selection came from a key; the separate figure needs the same one to stay
  // comparable.
  F.SelectCircle(2);
  const TViews Axes = With({&TViews::Axes});
  Page.SetViews(Axes);
  struct TCase {
    TPageMarks Marks;
    TSceneMarks Expected;
  };
  // Circle 2 stays selected throughout, so the first case, which expects ring 0 and no frame,
  // shows that a selection alone draws no ring unless the marks ask for it.
  for (const auto& [Marks, Expected] :
       {TCase{TPageMarks::None, {0, false}}, TCase{TPageMarks::Selection, {2, false}},
        TCase{TPageMarks::SelectionAndFocusFrame, {2, true}}}) {
    EXPECT_EQ(Page.Scene(Marks),
              FlattenScene(BuildScene(F, Axes, Words, Estimate, kDesignedClientWidth,
                                      kDesignedClientHeight, Expected)))
        << static_cast<int>(Marks);
  }
}

TEST(PageViews, TextsAreMeasuredByThePagesMeasure) {
  TPage Page;
  Page.ShowCircles(kThree);
  Page.SetViews(With({&TViews::Labels}));
  std::vector<std::string> Measured;
  // The made-up widths grow with FontSize, so a wrong size passed to the measure would change the
  // boxes. Measured keeps the texts to prove that the page called this function.
  Page.SetMeasure([&Measured](const std::string& Utf8, int32_t FontSize) {
    Measured.push_back(Utf8);
    return TTextMetrics{100.25 + FontSize, 17.5, 14};
  });
  // Built with the same made-up numbers, so the scenes agree only if the page measures its labels
  // with the function it was given.
  TScene Expected =
      BuildScene(MakeFigure({kThree[0], kThree[1], kThree[2]}, TLines::Built),
                 With({&TViews::Labels}), TViewWords{}, [](const std::string&, int32_t FontSize) {
                   return TTextMetrics{100.25 + FontSize, 17.5, 14};
                 });
  EXPECT_EQ(Page.Scene(TPageMarks::None), FlattenScene(Expected));
  EXPECT_FALSE(Measured.empty());
  EXPECT_NE(std::find(Measured.begin(), Measured.end(), "C1 (234, 444) r 79"), Measured.end());
  // A box holds the advance and the height rounded up, with the margins.
  EXPECT_EQ(Page.TextBox("x", 12), (TTextSize{113 + 2 * kTextMarginX, 18 + 2 * kTextMarginY}));
}

TEST(PageViews, DescriptionSpeaksTheViewsInTheWordsSetLast) {
  TPage Page;
  Page.ShowCircles(kThree);
  TViewWords German;
  German.Pixels = "%1 Pixel";
  German.None = "keine";
  German.OffTheLine = "Abweichung: gezeichnet %1, exakt %2";
  German.MenelausNoProduct = "Menelaos: gezeichnet keines, exakt %1";
  German.MenelausProduct = "Menelaos: %1 = %2 gezeichnet, exakt %3";
  German.Numbers = {",", ".", 1};
  Page.SetViewWords(German);
  TFigureWords Figure;
  Figure.InternalCentre = "Innen %1 %2 bei %3.";
  Page.SetFigureWords(Figure);

  // Described before a view is switched on, so neither the straightness sentence nor the internal
  // centre may appear.
  const std::string Plain = Page.DescribeFigure();
  EXPECT_EQ(Plain.find("Abweichung"), std::string::npos);
  EXPECT_EQ(Plain.find("Innen"), std::string::npos);
  Page.SetViews(With({&TViews::Straightness}));
  const std::string Straightness = Page.DescribeFigure();
  const std::size_t At = Straightness.find("Abweichung: gezeichnet ");
  ASSERT_NE(At, std::string::npos) << Straightness;
  // Two decimals after a comma, and the sentence's full stop.
  EXPECT_EQ(Straightness.substr(Straightness.size() - 1), ".");
  EXPECT_NE(Straightness.find(" Pixel, exakt "), std::string::npos) << Straightness;
  // The searched words are 23 bytes long, so At + 23 is the first digit of the number and At + 24
  // the comma, as in "0,12". This relies on one digit before the comma.
  EXPECT_EQ(Straightness.substr(At + 24, 1), ",") << Straightness;

  // The scene's straightness line is the same words.
  const std::vector<int32_t> Scene = Page.Scene(TPageMarks::None);
  // Texts lie in the scene as bytes packed into its 32-bit words, so the words are searched as one
  // run of bytes.
  const std::string Bytes(reinterpret_cast<const char*>(Scene.data()), 4 * Scene.size());
  // The length leaves out the last byte, the full stop that the description adds and the scene's
  // line lacks. The straightness sentence has to come last in the description for this.
  EXPECT_NE(Bytes.find(Straightness.substr(At, Straightness.size() - At - 1)), std::string::npos);

  Page.SetViews(With({&TViews::Axes}));
  EXPECT_NE(Page.DescribeFigure().find("Innen 1 2 bei"), std::string::npos);
}

} // namespace
