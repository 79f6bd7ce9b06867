// Label placement: where one label goes, what blocks it, and whole figures whose labels must
// neither cover each other nor a dot.

#include "figure/LabelLayout.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr TBox Surface{0, 0, 569, 569};

// Text the size a 7-pixel-wide font with 2 pixels of padding each side would give it.
TTextSize MeasureFixed(const std::string& Text) {
  return {static_cast<int32_t>(7 * Text.size() + 4), 15};
}

// Shared pixels, worked out here from the intervals rather than through the layout's own rule.
bool SharePixels(TBox A, TBox B) {
  return std::max(A.X1, B.X1) < std::min(A.X2, B.X2) && std::max(A.Y1, B.Y1) < std::min(A.Y2, B.Y2);
}

// The box covers a pixel within Radius of the point, either way; in 64 bits, for points at the
// edge of the plane.
bool Covers(TBox B, TKeptPoint P) {
  const auto Meets = [R = int64_t{P.Radius}](int32_t Low, int32_t High, int32_t Centre) {
    return Low < High && int64_t{Low} <= Centre + R && Centre - R <= int64_t{High} - 1;
  };
  return Meets(B.X1, B.X2, P.Centre.X) && Meets(B.Y1, B.Y2, P.Centre.Y);
}

bool InSurface(TPoint P) {
  return P.X >= Surface.X1 && P.X < Surface.X2 && P.Y >= Surface.Y1 && P.Y < Surface.Y2;
}

void ExpectNoOverlap(std::span<const TPlacement> Placements, std::span<const TKeptPoint> Kept) {
  for (std::size_t I = 0; I < Placements.size(); ++I) {
    if (!Placements[I].Placed)
      continue;
    const TBox B = Placements[I].Box;
    for (std::size_t J = 0; J < I; ++J)
      EXPECT_FALSE(Placements[J].Placed && SharePixels(B, Placements[J].Box))
          << "labels " << J << " and " << I;
    for (const TKeptPoint& P : Kept)
      EXPECT_FALSE(Covers(B, P)) << "label " << I << " covers (" << P.Centre.X << ", " << P.Centre.Y
                                 << ")";
  }
}

TEST(LabelLayout, AloneALabelSitsRightOfItsAnchor) {
  const TLabel Label{{100, 100}, 50, 14};
  const std::vector<TPlacement> P = PlaceLabels({&Label, 1}, {}, Surface);
  ASSERT_EQ(P.size(), 1u);
  // Six pixels right of the anchor, centred on it: rows 93..106 for a height of 14.
  EXPECT_EQ(P[0], (TPlacement{true, true, {106, 93, 156, 107}}));
}

TEST(LabelLayout, LabelsAtOneAnchorTakeTheRingInOrder) {
  // Right, above, below, left, with the anchor's own dot kept free.
  const std::vector<TLabel> Labels(4, TLabel{{200, 200}, 20, 10});
  const TKeptPoint Dot{{200, 200}, kCentreDotRadius};
  const std::vector<TPlacement> P = PlaceLabels(Labels, {&Dot, 1}, Surface);
  ASSERT_EQ(P.size(), 4u);
  EXPECT_EQ(P[0].Box, (TBox{206, 195, 226, 205}));
  EXPECT_EQ(P[1].Box, (TBox{190, 185, 210, 195}));
  EXPECT_EQ(P[2].Box, (TBox{190, 206, 210, 216}));
  EXPECT_EQ(P[3].Box, (TBox{175, 195, 195, 205}));
  ExpectNoOverlap(P, {&Dot, 1});
}

TEST(LabelLayout, BlockedCandidatesPassToTheNextOrFartherOut) {
  struct Case {
    const char* What;
    TPoint Anchor;
    std::vector<TKeptPoint> Kept;
    TBox Expected;
  };
  const Case Cases[] = {
      {"at the right edge it goes left", {560, 100}, {}, {505, 93, 555, 107}},
      {"just below the top it still goes right", {100, 7}, {}, {106, 0, 156, 14}},
      {"at the top it goes below", {100, 3}, {}, {75, 9, 125, 23}},
      {"in the top right corner it goes lower left", {560, 3}, {}, {505, 9, 555, 23}},
      {"a dot to the right sends it above", {100, 100}, {{{120, 100}, 4}}, {75, 81, 125, 95}},
      {"dots right, above, below and left send it upper right",
       {100, 100},
       {{{120, 100}, 4}, {{100, 88}, 4}, {{100, 112}, 4}, {{80, 100}, 4}},
       {106, 81, 156, 95}},
      {"a wider dot sends it a ring out", {100, 100}, {{{100, 100}, 6}}, {110, 93, 160, 107}},
  };
  for (const Case& C : Cases) {
    const TLabel Label{C.Anchor, 50, 14};
    const std::vector<TPlacement> P = PlaceLabels({&Label, 1}, C.Kept, Surface);
    ASSERT_EQ(P.size(), 1u) << C.What;
    EXPECT_TRUE(P[0].Placed) << C.What;
    EXPECT_EQ(P[0].Box, C.Expected) << C.What;
    ExpectNoOverlap(P, C.Kept);
  }
}

TEST(LabelLayout, WhatDoesNotFitInsideIsPlacedOutsideOrLeftOut) {
  // Wider than the surface: the first free box anywhere, flagged as outside.
  const TLabel Wide{{100, 100}, 600, 14};
  const TKeptPoint Dot{{100, 100}, kCentreDotRadius};
  const std::vector<TPlacement> P = PlaceLabels({&Wide, 1}, {&Dot, 1}, Surface);
  EXPECT_EQ(P[0], (TPlacement{true, false, {106, 93, 706, 107}}));

  // A kept point covering every ring the small surface gives: the label is not placed, and
  // takes no room, so the one after it goes where it would alone (outside, as its anchor is).
  const TBox Small{0, 0, 100, 100};
  const TLabel Boxed{{50, 50}, 40, 14};
  const TLabel After{{400, 50}, 40, 14};
  const TKeptPoint Huge{{50, 50}, 200};
  const std::vector<TPlacement> Q = PlaceLabels(std::vector{Boxed, After}, {&Huge, 1}, Small);
  EXPECT_FALSE(Q[0].Placed);
  EXPECT_EQ(Q[1], (TPlacement{true, false, {406, 43, 446, 57}}));
  EXPECT_EQ(Q[1], PlaceLabels({&After, 1}, {}, Small)[0]);

  const TLabel Negative{{100, 200}, -5, 14};
  EXPECT_FALSE(PlaceLabels({&Negative, 1}, {}, Surface)[0].Placed) << "a negative size";
}

TEST(LabelLayout, AnchorsAtTheEdgeOfThePlaneStayDefined) {
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  const std::vector<TLabel> Labels{
      {{Max - 3, 0}, 50, 14}, {{Min, Min}, 50, 14}, {{Max, Max}, 0, 0}};
  const std::vector<TKeptPoint> Kept{{{Max, Max}, 10}, {{Min, 0}, 10}};
  const std::vector<TPlacement> P = PlaceLabels(Labels, Kept, Surface);
  for (const TPlacement& L : P) {
    EXPECT_TRUE(L.Placed);
    EXPECT_FALSE(L.Inside);
  }
  // Right of the anchor would leave the 32-bit plane; left of it fits.
  EXPECT_EQ(P[0].Box, (TBox{Max - 3 - 6 + 1 - 50, -7, Max - 3 - 6 + 1, 7}));
  ExpectNoOverlap(P, Kept);
}

TEST(LabelLayout, PlacementIsDeterministic) {
  std::mt19937 Rng(12);
  std::uniform_int_distribution<int32_t> Coord(200, 360);
  std::vector<TLabel> Labels;
  for (int I = 0; I < 30; ++I)
    Labels.push_back({{Coord(Rng), Coord(Rng)}, 60, 15});
  EXPECT_EQ(PlaceLabels(Labels, {}, Surface), PlaceLabels(Labels, {}, Surface));
}

TEST(LabelLayout, TextsNameTheCircleAndThePoint) {
  EXPECT_EQ(CircleLabelText(1, {160, 260, 110}), "1: (160, 260) r 110");
  EXPECT_EQ(PointLabelText({812, -300}), "(812, -300)");
}

struct TFigureCase {
  const char* What;
  TFigure Figure;
};

std::vector<TFigureCase> FigureTable() {
  std::vector<TFigureCase> Table{
      {"crowded", MakeFigure({{280, 280, 10}, {300, 286, 14}, {291, 304, 8}}, TLines::Built)},
      {"crowded, the red line far out",
       MakeFigure({{280, 280, 30}, {340, 280, 28}, {310, 330, 26}}, TLines::Built)},
      {"at the edges", MakeFigure({{8, 8, 6}, {562, 10, 8}, {15, 556, 14}}, TLines::Built)},
      {"in one corner", MakeFigure({{545, 545, 20}, {560, 500, 8}, {500, 560, 5}}, TLines::Built)},
      {"concentric", MakeFigure({{284, 284, 50}, {284, 284, 100}, {284, 284, 150}}, TLines::Built)},
      {"identical", MakeFigure({{200, 200, 60}, {200, 200, 60}}, TLines::Built)},
      {"one circle", MakeFigure({{300, 300, 60}}, TLines::Built)},
      {"none", MakeFigure({})},
  };
  // Three meeting points in one: tangent pairs made to meet at a centre.
  TFigure Meeting = MakeFigure({{100, 100, 40}, {300, 120, 20}, {200, 300, 10}});
  for (int K = 1; K <= 3; ++K) {
    Meeting.TangentLines[2 * K - 1] = MakeLine({90, 100}, {110, 100});
    Meeting.TangentLines[2 * K] = MakeLine({100, 90}, {100, 110});
  }
  EXPECT_TRUE(Meeting.MakeRedLine());
  Table.push_back({"meeting points on a centre", Meeting});

  std::mt19937 Rng(569);
  const TRandom Random = [&Rng](int32_t N) {
    return std::uniform_int_distribution<int32_t>(0, N - 1)(Rng);
  };
  for (int I = 0; I < 200; ++I) {
    TFigure F;
    EXPECT_TRUE(MakeRandomCircles(F, Random, kDesignedWindowWidth, 569, 569).Made);
    Table.push_back({"random", F});
  }
  return Table;
}

TEST(LabelLayout, FiguresKeepTheirLabelsApartAndTheirDotsFree) {
  for (const TFigureCase& C : FigureTable()) {
    SCOPED_TRACE(C.What);
    const TFigure& F = C.Figure;
    const std::vector<TFigureLabel> Labels = LayOutFigureLabels(F, MeasureFixed, Surface);
    const std::vector<TKeptPoint> Kept = FigureKeptPoints(F);

    // Every centre is kept, and each meeting point of the red line once.
    std::size_t Meeting = 0;
    if (F.HasRedLine()) {
      std::vector<TPoint> Points{F.RedLine1.P1, F.RedLine1.P2, F.RedLine2.P2};
      std::sort(Points.begin(), Points.end(),
                [](TPoint A, TPoint B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
      Meeting =
          static_cast<std::size_t>(std::unique(Points.begin(), Points.end()) - Points.begin());
    }
    ASSERT_EQ(Kept.size(), static_cast<std::size_t>(F.CircleCount) + Meeting);
    ASSERT_EQ(Labels.size(), Kept.size());
    for (int I = 1; I <= F.CircleCount; ++I) {
      EXPECT_EQ(Kept[I - 1].Radius, kCentreDotRadius);
      EXPECT_EQ(Labels[I - 1].Text, CircleLabelText(I, F.Circles[I]));
    }

    std::vector<TPlacement> Placements;
    for (const TFigureLabel& L : Labels) {
      const TTextSize Size = MeasureFixed(L.Text);
      EXPECT_TRUE(L.Placement.Placed) << L.Text;
      EXPECT_EQ(L.Placement.Box.X2 - L.Placement.Box.X1, Size.Width) << L.Text;
      EXPECT_EQ(L.Placement.Box.Y2 - L.Placement.Box.Y1, Size.Height) << L.Text;
      // The surface has room for all of them wherever their anchor lies on it.
      if (InSurface(L.Anchor)) {
        EXPECT_TRUE(L.Placement.Inside) << L.Text;
      }
      Placements.push_back(L.Placement);
    }
    ExpectNoOverlap(Placements, Kept);
  }
}

} // namespace
