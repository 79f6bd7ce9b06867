// The construction step by step: which pair is built, what each step shows and which numbers its
// caption writes, for the worked figure and for the figures that take another way.

#include "figure/ConstructionSteps.h"
#include "figure/RandomFigure.h"
#include "figure/Similitude.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

TStepValue Number(int64_t N) {
  TStepValue V;
  V.Number = N;
  return V;
}

TStepValue Name(const std::string& S) {
  TStepValue V;
  V.Kind = TStepValueKind::Name;
  V.Name = S;
  return V;
}

TStepValue Point(int32_t X, int32_t Y, TStepValueKind Kind = TStepValueKind::Point) {
  TStepValue V;
  V.Kind = Kind;
  V.P = {X, Y};
  return V;
}

TStepValue Segment(TPoint P, TPoint Q) {
  TStepValue V = Point(P.X, P.Y, TStepValueKind::Segment);
  V.Q = Q;
  return V;
}

TStepValue Meeting(const std::string& S, int32_t X, int32_t Y, bool Exists = true) {
  TStepValue V = Point(X, Y, TStepValueKind::Meeting);
  V.Name = S;
  V.Exists = Exists;
  return V;
}

// docs/example.monge.
TFigure WorkedFigure() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

struct TStepCase {
  int Step;
  TStepCaption Caption;
};

void ExpectCaptions(const TFigure& F, const std::vector<TStepCase>& Cases) {
  for (const TStepCase& C : Cases) {
    const TConstructionStep S = MakeConstructionStep(F, C.Step);
    EXPECT_EQ(S.Step, C.Step);
    EXPECT_EQ(S.Caption.Text, C.Caption.Text) << "step " << C.Step;
    EXPECT_EQ(S.Caption.Values, C.Caption.Values) << "step " << C.Step;
  }
}

} // namespace

void PrintTo(const TStepValue& V, std::ostream* Out) {
  *Out << "{kind " << int(V.Kind) << ", " << V.Number << ", \"" << V.Name << "\", (" << V.P.X
       << ", " << V.P.Y << "), (" << V.Q.X << ", " << V.Q.Y << ")" << (V.Exists ? "" : ", none")
       << "}";
}

// The numbers a teacher reads off the worked figure, pair 1-2, step by step.
TEST(ConstructionSteps, WorkedFigureCaptionsStepByStep) {
  const TFigure F = WorkedFigure();
  ASSERT_TRUE(F.HasRedLine());
  ExpectCaptions(
      F, {{1, {TStepText::ThreeCircles, {Number(1), Number(2)}}},
          {2, {TStepText::Reduce, {Number(1), Number(2), Point(234, 444), Number(44)}}},
          // The midpoint (317.5, 345.5) in halves, truncated to (317, 345); half of 258.
          {3,
           {TStepText::Thales,
            {Name("C2"), Name("C1"), Point(317, 345), Point(635, 691, TStepValueKind::HalfPoint),
             Number(129), Number(258)}}},
          {4, {TStepText::Crossings, {Point(272, 466), Point(206, 410), Name("C2"), Name("C1")}}},
          {5, {TStepText::TangentsFromPoint, {Name("C2"), Point(401, 247)}}},
          {6,
           {TStepText::Push,
            {Number(35), Number(2), Point(431, 265), Point(379, 220),
             Segment({431, 265}, {302, 484}), Segment({379, 220}, {184, 383})}}},
          {7, {TStepText::Meet, {Name("S12"), Point(534, 90)}}},
          {8, {TStepText::OtherPairs, {Meeting("S13", 523, 311), Meeting("S23", 515, 500)}}},
          {9, {TStepText::RedLine, {}}}});
}

// Each step adds its own things and keeps those before it; the designed drawing grows from the
// bare circles to the finished figure.
TEST(ConstructionSteps, WorkedFigureObjectsStepByStep) {
  const TFigure F = WorkedFigure();
  // The step each thing appears at; the touching points are another case's.
  struct TFrom {
    bool TStepObjects::*Thing;
    int Step;
  };
  const TFrom Froms[] = {{&TStepObjects::ReducedCircle, 2},
                         {&TStepObjects::CentreSegment, 3},
                         {&TStepObjects::ThalesCircle, 3},
                         {&TStepObjects::Crossings, 4},
                         {&TStepObjects::TangentsFromPoint, 5},
                         {&TStepObjects::TouchingPoints, 99},
                         {&TStepObjects::PerpendicularRadii, 6},
                         {&TStepObjects::ExternalTangents, 6},
                         {&TStepObjects::MeetingPoint, 7},
                         {&TStepObjects::OtherPairs, 8},
                         {&TStepObjects::RedLine, 9}};
  for (int Step = 1; Step <= kConstructionSteps; ++Step) {
    SCOPED_TRACE(testing::Message() << "step " << Step);
    const TConstructionStep S = MakeConstructionStep(F, Step);
    TStepObjects Expected;
    for (const TFrom& From : Froms)
      Expected.*From.Thing = Step >= From.Step;
    EXPECT_EQ(S.Shows, Expected);
    EXPECT_EQ(S.Case, TConstructionCase::Constructed);
    EXPECT_EQ(S.Drawn.CircleCount, 3);
    const TLine First = S.Drawn.TangentLines[1];
    const TLine Third = S.Drawn.TangentLines[3];
    if (Step < 6)
      EXPECT_EQ(First, UnsetLine);
    else if (Step == 6)
      EXPECT_EQ(First, (TLine{{431, 265}, {302, 484}})) << "as pushed";
    else
      EXPECT_EQ(First, (TLine{{534, 90}, {302, 484}})) << "carried on to S12";
    EXPECT_EQ(Third == UnsetLine, Step < 8) << "the other pairs at step 8";
    EXPECT_EQ(S.Drawn.HasRedLine(), Step == 9);
  }
  EXPECT_TRUE(ShowsSameFigure(MakeConstructionStep(F, 9).Drawn, F))
      << "the last step is the designed figure";
  EXPECT_EQ(MakeConstructionStep(TFigure{}, 1).Shows, TStepObjects{});
}

// Circle 1 selected builds pair 1-2, circle 2 pair 2-3, circle 3 pair 1-3; none selected 1-2. Two
// circles are always pair 1-2, and one circle has step 1 only.
TEST(ConstructionSteps, SelectionPicksThePairBuiltInDetail) {
  struct TCase {
    int Circles;
    int Selected;
    int A, B;
    const char* Meeting;
  };
  const TCase Cases[] = {{3, 0, 1, 2, "S12"}, {3, 1, 1, 2, "S12"}, {3, 2, 2, 3, "S23"},
                         {3, 3, 1, 3, "S13"}, {2, 0, 1, 2, "S12"}, {2, 2, 1, 2, "S12"}};
  const TCircle Circles[] = {{234, 444, 79}, {401, 247, 35}, {446, 347, 21}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Circles << " circles, " << C.Selected << " selected");
    TFigure F;
    F.PlaceCircles(std::span(Circles, static_cast<std::size_t>(C.Circles)));
    F.RebuildFigure();
    if (C.Selected != 0) {
      ASSERT_EQ(F.SelectCircle(C.Selected), TKeyResult::SelectionChanged);
    }
    int A = 0, B = 0;
    ASSERT_TRUE(ConstructionPair(F, A, B));
    EXPECT_EQ(A, C.A);
    EXPECT_EQ(B, C.B);
    const TConstructionStep S = MakeConstructionStep(F, 7);
    EXPECT_EQ(S.First, C.A);
    EXPECT_EQ(S.Second, C.B);
    ASSERT_EQ(S.Caption.Text, TStepText::Meet);
    EXPECT_EQ(S.Caption.Values[0], Name(C.Meeting));
    TPoint Centre;
    ASSERT_TRUE(MakeExternalCentre(F, PairNumber(C.A, C.B), Centre));
    EXPECT_EQ(S.Caption.Values[1], Point(Centre.X, Centre.Y)) << "the figure's own point";
  }
  TFigure One = MakeFigure({{300, 300, 50}}, TLines::Built);
  int A = 7, B = 7;
  EXPECT_FALSE(ConstructionPair(One, A, B));
  EXPECT_EQ(A, 7);
}

TEST(ConstructionSteps, StepsStayWithinTheFiguresOwn) {
  struct TCase {
    std::vector<TCircle> Circles;
    int Asked;
    int Last, Shown;
    TStepText Text;
  };
  const TCase Cases[] = {
      {{}, 5, 1, 1, TStepText::NoCircles},
      {{{300, 300, 50}}, 1, 1, 1, TStepText::OneCircle},
      {{{300, 300, 50}}, 9, 1, 1, TStepText::OneCircle},
      {{{200, 200, 50}, {400, 300, 30}}, 1, 7, 1, TStepText::TwoCircles},
      {{{200, 200, 50}, {400, 300, 30}}, 8, 7, 7, TStepText::Meet},
      {{{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, 0, 9, 1, TStepText::ThreeCircles},
      {{{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, 12, 9, 9, TStepText::RedLine},
  };
  for (const TCase& C : Cases) {
    TFigure F;
    F.PlaceCircles(C.Circles);
    F.RebuildFigure();
    EXPECT_EQ(LastConstructionStep(F), C.Last) << C.Circles.size() << " circles";
    const TConstructionStep S = MakeConstructionStep(F, C.Asked);
    EXPECT_EQ(S.LastStep, C.Last);
    EXPECT_EQ(S.Step, C.Shown) << C.Circles.size() << " circles, step " << C.Asked;
    EXPECT_EQ(S.Caption.Text, C.Text) << C.Circles.size() << " circles, step " << C.Asked;
  }
}

// docs/equal-radii.monge: no Thales circle, the segment of the centres pushed outward both ways,
// tangents that never meet and no red line.
TEST(ConstructionSteps, EqualRadiiPushTheCentreSegmentBothWays) {
  const TFigure F = MakeFigure({{200, 400, 60}, {420, 220, 60}, {430, 430, 30}}, TLines::Built);
  ExpectCaptions(
      F,
      {{2, {TStepText::ReduceToCentre, {Number(1), Number(2), Point(200, 400)}}},
       {3, {TStepText::NoThales, {Name("C2"), Name("C1")}}},
       {4, {TStepText::NothingToCross, {Name("C2"), Name("C1")}}},
       {5, {TStepText::CentreSegment, {Name("C2"), Point(420, 220), Name("C1"), Point(200, 400)}}},
       {6,
        {TStepText::PushBothWays,
         {Number(60), Point(458, 266), Point(382, 174), Segment({458, 266}, {238, 446}),
          Segment({382, 174}, {162, 354})}}},
       {7, {TStepText::Parallel, {Name("S12")}}},
       {9, {TStepText::NoRedLineSameSize, {Number(1), Number(2)}}}});
  const TConstructionStep S = MakeConstructionStep(F, 9);
  EXPECT_EQ(S.Case, TConstructionCase::EqualRadii);
  EXPECT_FALSE(S.Shows.ReducedCircle);
  EXPECT_FALSE(S.Shows.ThalesCircle);
  EXPECT_FALSE(S.Shows.Crossings);
  EXPECT_TRUE(S.Shows.CentreSegment);
  EXPECT_TRUE(S.Shows.PerpendicularRadii);
  EXPECT_FALSE(S.Shows.MeetingPoint);
  EXPECT_FALSE(S.Shows.RedLine);
  EXPECT_EQ(S.Drawn.TangentLines[1], (TLine{{458, 266}, {238, 446}})) << "never carried on";
  ASSERT_EQ(S.Pairs[2].Meeting, TMeeting::AtPoint);
  EXPECT_EQ(S.Drawn.TangentLines[3].P1, S.Pairs[2].MeetingPoint) << "the other pairs meet";
}

// Where the whole-pixel Thales circle misses the reduced circle (radii a pixel apart, or a centre
// distance a pixel beyond R - r) the exact touching points stand in, and the lesson says so.
TEST(ConstructionSteps, TouchingPointsWhereTheWholePixelStepsMiss) {
  const TFigure OneApart = MakeFigure({{400, 26, 21}, {60, 510, 20}}, TLines::Built);
  ExpectCaptions(
      OneApart,
      {{2, {TStepText::Reduce, {Number(1), Number(2), Point(400, 26), Number(1)}}},
       {4, {TStepText::CrossingsMissed, {Number(1)}}},
       {5,
        {TStepText::TouchingPoints,
         {Point(44, 499), Point(76, 522), Number(2), Point(383, 14), Point(417, 38), Number(1)}}},
       {6, {TStepText::Join, {Segment({44, 499}, {383, 14}), Segment({76, 522}, {417, 38})}}},
       {7, {TStepText::Meet, {Name("S12"), Point(-5998, 9143)}}}});
  const TConstructionStep S = MakeConstructionStep(OneApart, 7);
  EXPECT_EQ(S.Case, TConstructionCase::TouchingPoints);
  EXPECT_TRUE(S.Shows.ThalesCircle) << "the circle that misses";
  EXPECT_FALSE(S.Shows.Crossings);
  EXPECT_FALSE(S.Shows.TangentsFromPoint);
  EXPECT_TRUE(S.Shows.TouchingPoints);
  EXPECT_FALSE(S.Shows.PerpendicularRadii);
  EXPECT_TRUE(S.Shows.MeetingPoint);

  // Radii 70 and 30 with the centres 41 pixels apart, one beyond R - r.
  const TFigure Beyond = MakeFigure({{300, 300, 70}, {331, 327, 30}}, TLines::Built);
  EXPECT_EQ(MakeConstructionStep(Beyond, 4).Case, TConstructionCase::TouchingPoints);
  ExpectCaptions(
      Beyond,
      {{4, {TStepText::CrossingsMissed, {Number(40)}}},
       {6, {TStepText::Join, {Segment({348, 351}, {341, 357}), Segment({358, 341}, {362, 333})}}}});
}

TEST(ConstructionSteps, NestedCirclesHaveNoExternalTangents) {
  const TFigure Nested = MakeFigure({{300, 300, 100}, {320, 300, 30}}, TLines::Built);
  ExpectCaptions(Nested,
                 {{2, {TStepText::Reduce, {Number(1), Number(2), Point(300, 300), Number(70)}}},
                  {3,
                   {TStepText::ThalesWhole,
                    {Name("C2"), Name("C1"), Point(310, 300), Number(10), Number(20)}}},
                  {4, {TStepText::Inside, {Name("C2"), Number(2), Number(1)}}},
                  {5, {TStepText::NoTangents, {Number(1), Number(2), Name("S12")}}},
                  {7, {TStepText::NoTangents, {Number(1), Number(2), Name("S12")}}}});
  const TConstructionStep S = MakeConstructionStep(Nested, 7);
  EXPECT_EQ(S.Case, TConstructionCase::Nested);
  EXPECT_TRUE(S.Shows.ThalesCircle);
  EXPECT_FALSE(S.Shows.ExternalTangents);
  EXPECT_EQ(S.Drawn.TangentLines[1], UnsetLine);

  // The smaller circle second, larger numbered: Big and Small follow the radii.
  const TFigure Swapped = MakeFigure({{320, 300, 30}, {300, 300, 100}}, TLines::Built);
  const TConstructionStep T = MakeConstructionStep(Swapped, 4);
  EXPECT_EQ(T.Big, 2);
  EXPECT_EQ(T.Small, 1);
  EXPECT_EQ(T.Caption.Values, (std::vector{Name("C1"), Number(1), Number(2)}));

  // Three circles, the third inside the first: the pair in detail is fine, the red line is not.
  const TFigure Third = MakeFigure({{234, 444, 79}, {401, 247, 35}, {240, 440, 20}}, TLines::Built);
  ExpectCaptions(
      Third, {{8, {TStepText::OtherPairs, {Meeting("S13", 0, 0, false), Meeting("S23", 17, 707)}}},
              {9, {TStepText::NoRedLineInside, {Number(3), Number(1)}}}});
  EXPECT_TRUE(MakeConstructionStep(Third, 8).Shows.MeetingPoint) << "pair 1-2 still meets";

  const TFigure Same = MakeFigure({{300, 300, 50}, {300, 300, 50}}, TLines::Built);
  ExpectCaptions(Same, {{2, {TStepText::SameCircle, {Number(1), Number(2)}}},
                        {3, {TStepText::NoTangents, {Number(1), Number(2), Name("S12")}}}});
  EXPECT_EQ(MakeConstructionStep(Same, 7).Shows, TStepObjects{});
}

// Over random figures as the program makes them: the meeting points are the figure's own, and
// the last step draws the figure itself.
TEST(ConstructionSteps, TheLastStepIsTheFiguresOwnForRandomFigures) {
  TSeededRandom Random(30);
  const TRandom Draw = [&Random](int32_t N) { return Random(N); };
  for (int N = 0; N < 200; ++N) {
    TFigure F;
    ASSERT_TRUE(MakeRandomCircles(F, Draw, kDesignedWindowWidth, 569, 569).Made);
    const TConstructionStep S = MakeConstructionStep(F, 9);
    ASSERT_TRUE(ShowsSameFigure(S.Drawn, F)) << "figure " << N;
    for (int K = 1; K <= 3; ++K) {
      TPoint Centre;
      ASSERT_TRUE(MakeExternalCentre(F, K, Centre));
      EXPECT_EQ(S.Pairs[K].MeetingPoint, Centre) << "figure " << N << ", pair " << K;
    }
  }
}

TEST(ConstructionSteps, Names) {
  EXPECT_EQ(CentreName(2), "C2");
  EXPECT_EQ(MeetingPointName(1, 3), "S13");
}

// Next and Previous go one step within the figure's own steps; a step kept beyond the last, for
// a figure that lost a circle, stays kept at the end and comes back with the circle.
TEST(ConstructionSteps, SteppingStaysWithinTheFiguresSteps) {
  const TFigure Three = WorkedFigure();
  TViews Views{.Construction = true, .ConstructionStep = 1};
  EXPECT_FALSE(StepConstruction(Three, Views, -1));
  EXPECT_EQ(Views.ConstructionStep, 1);
  for (int Step = 2; Step <= kConstructionSteps; ++Step) {
    EXPECT_TRUE(StepConstruction(Three, Views, +1));
    EXPECT_EQ(Views.ConstructionStep, Step);
    EXPECT_EQ(ShownStepNumber(Three, Views), Step);
  }
  EXPECT_FALSE(StepConstruction(Three, Views, +1));
  EXPECT_EQ(Views.ConstructionStep, kConstructionSteps);

  const TFigure Two = MakeFigure({{234, 444, 79}, {401, 247, 35}}, TLines::Built);
  EXPECT_EQ(ShownStepNumber(Two, Views), 7);
  EXPECT_FALSE(StepConstruction(Two, Views, +1));
  EXPECT_EQ(Views.ConstructionStep, kConstructionSteps) << "kept for the third circle";
  EXPECT_TRUE(StepConstruction(Two, Views, -1));
  EXPECT_EQ(Views.ConstructionStep, 6);

  // One circle has its first step alone, and no other to go to.
  const TFigure One = MakeFigure({{234, 444, 79}}, TLines::Built);
  EXPECT_FALSE(StepConstruction(One, Views, +1));
  EXPECT_FALSE(StepConstruction(One, Views, -1));
  EXPECT_EQ(ShownStepNumber(One, Views), 1);
  EXPECT_EQ(Views.ConstructionStep, 6);
}

// Page Down and Page Up step the construction only while it shows and no circle is selected to
// resize, and never while the circles drift or a drag holds one.
TEST(ConstructionSteps, PageKeysStepOnlyWhereTheyResizeNothing) {
  TFigure Free = WorkedFigure();
  TFigure Selected = Free;
  ASSERT_EQ(Selected.SelectCircle(2), TKeyResult::SelectionChanged);
  TFigure Dragged = Free;
  Dragged.MouseDown(TMouseButton::Left, 401, 247);
  ASSERT_NE(Dragged.DragIndex, 0);
  const TViews On{.Construction = true, .ConstructionStep = 4};
  const TViews Off{.ConstructionStep = 4};
  struct TCase {
    const char* What;
    const TFigure& Figure;
    TViews Views;
    TEditKey Key;
    bool Animating;
    int Direction;
  };
  const TCase Cases[] = {
      {"Page Down", Free, On, TEditKey::ShrinkMore, false, 1},
      {"Page Up", Free, On, TEditKey::GrowMore, false, -1},
      {"another key", Free, On, TEditKey::Shrink, false, 0},
      {"Insert", Free, On, TEditKey::Insert, false, 0},
      {"the steps off", Free, Off, TEditKey::ShrinkMore, false, 0},
      {"a circle selected", Selected, On, TEditKey::ShrinkMore, false, 0},
      {"while drifting", Free, On, TEditKey::ShrinkMore, true, 0},
      {"during a drag", Dragged, On, TEditKey::GrowMore, false, 0},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(ConstructionStepKey(C.Figure, C.Views, C.Key, C.Animating), C.Direction) << C.What;
}
