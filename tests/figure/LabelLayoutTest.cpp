// Label placement: where one label goes, what blocks it, and whole figures whose labels must
// neither cover each other nor a dot.

#include "figure/LabelLayout.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// The designed drawing's dots and markers.
constexpr TPointRadii kRadii{4, 2};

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
  const TKeptPoint Dot{{200, 200}, kRadii.Dot};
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

// Boxes laid by an earlier call are as taken as the labels of the same call: placing two labels
// at once or one after the other, the first's box handed on, gives the same places.
TEST(LabelLayout, BoxesLaidEarlierAreTaken) {
  const TLabel First{{200, 200}, 50, 14};
  const TLabel Second{{210, 200}, 40, 12};
  const TKeptPoint Dot{{200, 200}, kRadii.Dot};
  const std::vector<TPlacement> Together =
      PlaceLabels(std::vector{First, Second}, {&Dot, 1}, Surface);
  const TBox Laid = PlaceLabels({&First, 1}, {&Dot, 1}, Surface)[0].Box;
  const std::vector<TPlacement> After =
      PlaceLabels({&Second, 1}, {&Dot, 1}, Surface, {}, {&Laid, 1});
  ASSERT_EQ(Together.size(), 2u);
  ASSERT_EQ(After.size(), 1u);
  EXPECT_EQ(After[0], Together[1]);
  EXPECT_FALSE(BoxesOverlap(After[0].Box, Laid));
  // Without it the second label would have sat on the first.
  EXPECT_TRUE(BoxesOverlap(PlaceLabels({&Second, 1}, {&Dot, 1}, Surface)[0].Box, Laid));
}

TEST(LabelLayout, WhatDoesNotFitInsideIsPlacedOutsideOrLeftOut) {
  // Wider than the surface: the first free box anywhere, flagged as outside.
  const TLabel Wide{{100, 100}, 600, 14};
  const TKeptPoint Dot{{100, 100}, kRadii.Dot};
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

// The box's pixels 10..19 span 9.5 to 19.5 each way, and a line's ink reaches a pixel from where
// it runs: 8.5 to 20.5, twelve pixels across.
TEST(CoveredLength, WorkedLengths) {
  constexpr TBox Box{10, 10, 20, 20};
  const TFloat Pi = std::numbers::pi_v<TFloat>;
  struct Case {
    const char* What;
    TDrawnLines Lines;
    TFloat Length;
  };
  const Case Cases[] = {
      {"across", {{}, {MakeLine({0, 15}, {30, 15})}}, 12},
      {"across backwards, from far off the surface",
       {{}, {MakeLine({2'000'000'000, 15}, {-2'000'000'000, 15})}},
       12},
      {"ending inside", {{}, {MakeLine({15, 15}, {30, 15})}}, 5.5L},
      {"along the last column", {{}, {MakeLine({20, 0}, {20, 30})}}, 12},
      {"a pixel past it", {{}, {MakeLine({21, 0}, {21, 30})}}, 0},
      {"diagonally", {{}, {MakeLine({0, 0}, {30, 30})}}, 12 * std::sqrt(TFloat(2))},
      {"a point", {{}, {MakeLine({15, 15}, {15, 15})}}, 0},
      {"a rim inside", {{{15, 15, 3}}, {}}, 6 * Pi},
      // The centre half a pixel inside the corner: a quarter turn and a little more each way.
      {"a rim round a corner", {{{9, 9, 4}}, {}}, 4 * (Pi / 2 + 2 * std::asin(TFloat(0.5) / 4))},
      {"a rim round it", {{{15, 15, 20}}, {}}, 0},
      {"a rim through it",
       {{{0, 15, 15}}, {}},
       15 * (std::asin(TFloat(5.5) / 15) + std::asin(TFloat(6.5) / 15))},
      {"the largest rim, nearly straight through it", {{{15, 15 - 2'828'427, 2'828'427}}, {}}, 12},
      {"a rim and a segment",
       {{{15, 15, 3}}, {MakeLine({0, 15}, {30, 15}), MakeLine({50, 50}, {60, 50})}},
       12 + 6 * Pi},
  };
  for (const Case& C : Cases)
    EXPECT_NEAR(static_cast<double>(CoveredLength(Box, C.Lines)), static_cast<double>(C.Length),
                1e-6)
        << C.What;
  EXPECT_EQ(CoveredLength({10, 10, 10, 20}, Cases[0].Lines), 0) << "an empty box";
}

TEST(LabelLayout, WithinItsReachALabelCoversTheLeastOfTheLines) {
  const auto Place = [](TDrawnLines Lines, int64_t Reach, int32_t DotRadius = kRadii.Dot) {
    const TLabel Label{{100, 100}, 50, 14, Reach};
    const TKeptPoint Dot{{100, 100}, DotRadius};
    const std::vector<TPlacement> P = PlaceLabels({&Label, 1}, {&Dot, 1}, Surface, Lines);
    EXPECT_TRUE(P[0].Placed);
    return P[0].Box;
  };
  // A line through the anchor: right of it covers the line, above it (rows 81..94) does not.
  const TDrawnLines Through{{}, {MakeLine({0, 100}, {569, 100})}};
  EXPECT_EQ(Place(Through, 6), (TBox{75, 81, 125, 95}));
  EXPECT_EQ(Place(Through, 0), (TBox{106, 93, 156, 107})) << "no reach: the first free place";
  // A dot that fills the first ring leaves nothing free within a reach of 6: the first free
  // place beyond, on ring 10, whatever it covers.
  EXPECT_EQ(Place(Through, 6, 6), (TBox{110, 93, 160, 107}));

  // Lines 12 apart cover every box, one or two each: right (rows 93..106) and above (81..94) two,
  // below (106..119) only the one at 116.
  TDrawnLines Ruled;
  for (int32_t Y = 8; Y < 569; Y += 12)
    Ruled.Segments.push_back(MakeLine({0, Y}, {569, Y}));
  EXPECT_EQ(Place(Ruled, 6), (TBox{75, 106, 125, 120}));

  // The anchor's own rim, of radius 20, crosses every box up to ring 14; on ring 18 the first
  // that clears it is the upper right, whose nearest corner lies 23 px from the centre.
  const TDrawnLines Rim{{{100, 100, 20}}, {}};
  EXPECT_EQ(Place(Rim, 50), (TBox{118, 69, 168, 83}));
  EXPECT_EQ(CoveredLength({118, 69, 168, 83}, Rim), 0);
  EXPECT_GT(CoveredLength({114, 73, 164, 87}, Rim), 0) << "ring 14's upper right";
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
  EXPECT_EQ(CircleLabelText(1, {160, 260, 110}), "C1 (160, 260) r 110");
  EXPECT_EQ(CircleLabelText(3, {-5, 0, 4}), "C3 (-5, 0) r 4");
  EXPECT_EQ(PointLabelText({812, -300}), "(812, -300)");
}

// Each meeting point is named by the pairs whose tangents meet there, as the construction steps
// name them, beside where it lies.
TEST(LabelLayout, MeetingPointsAreNamedByTheirPairs) {
  struct TCase {
    const char* What;
    std::array<TCircle, 3> Circles;
    std::vector<std::string> Texts;
  };
  const TCase Cases[] = {
      {"the README's figure",
       {{{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}},
       {"C1 (234, 444) r 79", "C2 (401, 247) r 35", "C3 (446, 347) r 21", "S23 (515, 500)",
        "S13 (523, 311)", "S12 (534, 90)"}},
      // Centres on one line with radii in proportion to their distances from (100, 300): the
      // exact points coincide there, and as built two or all three do.
      {"two points as one",
       {{{110, 300, 5}, {114, 300, 7}, {118, 300, 9}}},
       {"C1 (110, 300) r 5", "C2 (114, 300) r 7", "C3 (118, 300) r 9", "S13 (100, 300)",
        "S12 = S23 (101, 300)"}},
      {"one point for all three",
       {{{110, 300, 5}, {126, 300, 13}, {142, 300, 21}}},
       {"C1 (110, 300) r 5", "C2 (126, 300) r 13", "C3 (142, 300) r 21",
        "S12 = S13 = S23 (100, 300)"}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.What);
    TFigure F;
    F.PlaceCircles(C.Circles);
    F.RebuildFigure();
    ASSERT_TRUE(F.HasRedLine());
    std::vector<std::string> Texts;
    for (const TFigureLabel& L : LayOutFigureLabels(F, MeasureFixed, Surface, kRadii))
      Texts.push_back(L.Text);
    EXPECT_EQ(Texts, C.Texts);
  }
  // No red line, no meeting points to name; a point that is none of the figure's keeps its
  // coordinates alone.
  TFigure Two;
  const TCircle Circles[] = {{234, 444, 79}, {401, 247, 35}};
  Two.PlaceCircles(Circles);
  Two.RebuildFigure();
  EXPECT_EQ(LayOutFigureLabels(Two, MeasureFixed, Surface, kRadii).size(), 2u);
  EXPECT_EQ(MeetingLabelText(Two, {1, 2}), "(1, 2)");
}

// The distance from the square of pixel (X, Y) to segment L, 0 where they meet; worked out from
// the square's corners and the segment's ends, apart from the layout's clipping.
TFloat SquareToSegment(int32_t X, int32_t Y, TLine L) {
  const TFloat X1 = X - 0.5L, Y1 = Y - 0.5L, X2 = X + 0.5L, Y2 = Y + 0.5L;
  const TFloat Ax = L.P1.X, Ay = L.P1.Y, Bx = L.P2.X, By = L.P2.Y;
  const auto PointToSegment = [&](TFloat Px, TFloat Py) {
    const TFloat Dx = Bx - Ax, Dy = By - Ay, Squared = Dx * Dx + Dy * Dy;
    const TFloat T = Squared == 0 ? 0
                                  : std::clamp((((Px - Ax) * Dx + (Py - Ay) * Dy) / Squared),
                                               TFloat(0), TFloat(1));
    return std::hypot(Px - Ax - T * Dx, Py - Ay - T * Dy);
  };
  const auto PointToSquare = [&](TFloat Px, TFloat Py) {
    return std::hypot(Px - std::clamp(Px, X1, X2), Py - std::clamp(Py, Y1, Y2));
  };
  // The segment crosses the square when its line separates two corners within its extent; in
  // every other case the nearest points include a corner or an end.
  const TFloat Corners[4][2] = {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}};
  TFloat Least = std::min(PointToSquare(Ax, Ay), PointToSquare(Bx, By));
  bool Negative = false, Positive = false;
  for (const auto& C : Corners) {
    Least = std::min(Least, PointToSegment(C[0], C[1]));
    const TFloat Side = (Bx - Ax) * (C[1] - Ay) - (By - Ay) * (C[0] - Ax);
    Negative = Negative || Side <= 0;
    Positive = Positive || Side >= 0;
  }
  const bool Overlaps = std::max(Ax, Bx) >= X1 && std::min(Ax, Bx) <= X2 &&
                        std::max(Ay, By) >= Y1 && std::min(Ay, By) <= Y2;
  return Negative && Positive && Overlaps ? 0 : Least;
}

// The distance from the square of pixel (X, Y) to the rim of C.
TFloat SquareToRim(int32_t X, int32_t Y, TCircle C) {
  const TFloat Dx1 = X - 0.5L - C.X, Dx2 = X + 0.5L - C.X;
  const TFloat Dy1 = Y - 0.5L - C.Y, Dy2 = Y + 0.5L - C.Y;
  const TFloat NearX = Dx1 > 0 ? Dx1 : Dx2 < 0 ? -Dx2 : 0;
  const TFloat NearY = Dy1 > 0 ? Dy1 : Dy2 < 0 ? -Dy2 : 0;
  const TFloat Near = std::hypot(NearX, NearY);
  const TFloat Far = std::hypot(std::max(std::fabs(Dx1), std::fabs(Dx2)),
                                std::max(std::fabs(Dy1), std::fabs(Dy2)));
  return C.R < Near ? Near - C.R : C.R > Far ? C.R - Far : 0;
}

// How many pixels of B the figure's lines put ink on, its rims alone or all its lines: the rims
// and the tangents are a pixel wide, the red line two.
int InkedPixels(TBox B, const TFigure& F, bool RimsOnly = false) {
  std::vector<std::pair<TLine, TFloat>> Lines;
  for (int K = 1; K <= 3 && !RimsOnly; ++K)
    if ((K == 1 ? 2 : 3) <= F.CircleCount)
      for (const int I : {2 * K - 1, 2 * K})
        Lines.push_back({F.TangentLines[I], 0.5L});
  if (F.HasRedLine() && !RimsOnly)
    for (const TLine L : {F.RedLine1, F.RedLine2})
      Lines.push_back({L, 1});
  int Inked = 0;
  for (int32_t Y = B.Y1; Y < B.Y2; ++Y)
    for (int32_t X = B.X1; X < B.X2; ++X) {
      bool Ink = false;
      for (int I = 1; I <= F.CircleCount && !Ink; ++I)
        Ink = SquareToRim(X, Y, F.Circles[I]) < 0.5L;
      for (const auto& [L, HalfWidth] : Lines)
        Ink = Ink || (L.P1 != L.P2 && SquareToSegment(X, Y, L) < HalfWidth);
      Inked += Ink;
    }
  return Inked;
}

// The figure of the README's pictures, and the figures "--random --seed N" makes.
std::vector<std::pair<std::string, TFigure>> ShownFigures() {
  std::vector<std::pair<std::string, TFigure>> Figures{
      {"docs/example.monge",
       MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built)}};
  for (uint32_t Seed = 1; Seed <= 50; ++Seed) {
    TSeededRandom Random(Seed);
    TFigure F;
    EXPECT_TRUE(MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, 569, 569).Made);
    Figures.push_back({"seed " + std::to_string(Seed), F});
  }
  return Figures;
}

// Over the figures a user sees first, the lines under the labels fall to a twentieth of what
// they are when each label takes its first free place, and in the README's figure no label
// covers a rim (circle 3's used to cover half of its own).
TEST(LabelLayout, LabelsLeaveTheLinesInViewWhereTheyCan) {
  long Rims = 0, Lines = 0, FirstFreeRims = 0, FirstFreeLines = 0;
  for (const auto& [Name, F] : ShownFigures()) {
    SCOPED_TRACE(Name);
    const std::vector<TFigureLabel> Laid = LayOutFigureLabels(F, MeasureFixed, Surface, kRadii);
    std::vector<TLabel> FirstFree;
    for (const TFigureLabel& L : Laid) {
      const int OnRims = InkedPixels(L.Placement.Box, F, true);
      if (Name == "docs/example.monge") {
        EXPECT_EQ(OnRims, 0) << L.Text;
      }
      Rims += OnRims;
      Lines += InkedPixels(L.Placement.Box, F);
      FirstFree.push_back({L.Anchor, MeasureFixed(L.Text).Width, MeasureFixed(L.Text).Height});
    }
    std::vector<TPlacement> Placements;
    for (const TFigureLabel& L : Laid)
      Placements.push_back(L.Placement);
    ExpectNoOverlap(Placements, FigureKeptPoints(F, kRadii));
    for (const TPlacement& P : PlaceLabels(FirstFree, FigureKeptPoints(F, kRadii), Surface)) {
      FirstFreeRims += InkedPixels(P.Box, F, true);
      FirstFreeLines += InkedPixels(P.Box, F);
    }
  }
  EXPECT_LE(Rims * 20, FirstFreeRims) << Rims << " pixels of rim under the labels";
  EXPECT_LE(Lines * 20, FirstFreeLines) << Lines << " pixels of line under the labels";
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
    const std::vector<TFigureLabel> Labels = LayOutFigureLabels(F, MeasureFixed, Surface, kRadii);
    const std::vector<TKeptPoint> Kept = FigureKeptPoints(F, kRadii);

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
      EXPECT_EQ(Kept[I - 1].Radius, kRadii.Dot);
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
