/*
 * Builds the lesson's state for one step of a figure. MakeConstructionStep clamps the step, builds
 * all three pairs, picks the pair shown in detail with its case, and then fills Shows, Drawn and
 * Caption. That order matters: ObjectsAt needs the pair and its case, and DrawUpToStep needs
 * Shows. The pairs are worked out in full whatever the step, which decides only what is shown and
 * worded. The functions after it move the step kept in TViews, map keys to directions and form
 * names.
 */
#include "figure/ConstructionSteps.h"

#include <algorithm>
#include <utility>

namespace {

TStepValue NumberValue(int64_t N) {
  TStepValue V;
  V.Number = N;
  return V;
}

TStepValue NameValue(std::string Name) {
  TStepValue V;
  V.Kind = TStepValueKind::Name;
  V.Name = std::move(Name);
  return V;
}

// Kind is a parameter because half points, segments and meetings keep their first point in P too.
TStepValue PointValue(TPoint P, TStepValueKind Kind = TStepValueKind::Point) {
  TStepValue V;
  V.Kind = Kind;
  V.P = P;
  return V;
}

TStepValue SegmentValue(TLine L) {
  TStepValue V = PointValue(L.P1, TStepValueKind::Segment);
  V.Q = L.P2;
  return V;
}

// The name is set even where the lines do not meet, so that a caption can say which point is
// absent; P counts only when Exists is true.
TStepValue MeetingValue(const TStepPair& Pair) {
  TStepValue V = PointValue(Pair.MeetingPoint, TStepValueKind::Meeting);
  V.Name = MeetingPointName(Pair.First, Pair.Second);
  V.Exists = Pair.Meeting == TMeeting::AtPoint;
  return V;
}

// Leaves early in two ways: with First and Second still 0 when the figure lacks one of the
// circles, and with the circles named but both lines unset when there are no tangents. With two
// circles, the pairs that include circle 3 take the first way out.
TStepPair BuildPair(const TFigure& Figure, int K) {
  TStepPair Pair;
  int A = 0, B = 0;
  PairCircles(K, A, B);
  if (B > Figure.CircleCount)
    return Pair;
  Pair.First = A;
  Pair.Second = B;
  Pair.Construction = ConstructExternalTangents(Figure.Circles[A], Figure.Circles[B]);
  if (Pair.Construction.Route == TTangentRoute::None)
    return Pair;
  Pair.Line1 = Pair.Construction.E1;
  Pair.Line2 = Pair.Construction.E2;
  Pair.Meeting = MeetLines(Pair.Line1, Pair.Line2, Pair.MeetingPoint);
  // Only P1 of each copy moves to the meeting point. Construction keeps E1 and E2 as built, which
  // step 6 still draws and writes.
  if (Pair.Meeting == TMeeting::AtPoint) {
    Pair.Line1.P1 = Pair.MeetingPoint;
    Pair.Line2.P1 = Pair.MeetingPoint;
  }
  return Pair;
}

TConstructionCase CaseOf(const TExternalConstruction& C) {
  switch (C.Route) {
  case TTangentRoute::Construction:
    return TConstructionCase::Constructed;
  case TTangentRoute::EqualRadii:
    return TConstructionCase::EqualRadii;
  case TTangentRoute::TouchingPoints:
    return TConstructionCase::TouchingPoints;
  case TTangentRoute::None:
    break;
  }
  // The reduced radius is the difference of the two radii, so 0 means equal radii. Equal circles
  // that still have no route share their centre, which makes them one circle twice.
  if (C.Reduced.R == 0)
    return TConstructionCase::SameCircle;
  return WithinReducedCircle(C.Big, C.Small) ? TConstructionCase::Nested
                                             : TConstructionCase::TooShort;
}

// Works out which objects are visible. Each flag holds from its step onward, so later steps add to
// the drawing and take nothing away. A nested pair, for example, keeps its reduced circle, centre
// segment and Thales circle from step 3 on, but gets no crossings, tangents or meeting point at
// any step.
TStepObjects ObjectsAt(const TConstructionStep& S, const TFigure& Figure) {
  TStepObjects O;
  if (S.First == 0)
    return O;
  const TStepPair& Pair = S.Pairs[PairNumber(S.First, S.Second)];
  const int Step = S.Step;
  const TConstructionCase Case = S.Case;
  const bool Constructed = Case == TConstructionCase::Constructed;
  const bool Equal = Case == TConstructionCase::EqualRadii;
  // Every case with a reduced circle of some radius gets as far as its Thales circle.
  const bool Shrunk = !Equal && Case != TConstructionCase::SameCircle;
  O.ReducedCircle = Step >= 2 && Shrunk;
  O.CentreSegment = Step >= 3 && Case != TConstructionCase::SameCircle;
  O.ThalesCircle = Step >= 3 && Shrunk;
  O.Crossings = Step >= 4 && Constructed;
  O.TangentsFromPoint = Step >= 5 && (Constructed || Equal);
  O.TouchingPoints = Step >= 5 && Case == TConstructionCase::TouchingPoints;
  O.PerpendicularRadii = Step >= 6 && (Constructed || Equal);
  // Asks for the route rather than the case, so that tangents joined from exact touching points
  // are shown too, although they have no perpendicular radii.
  O.ExternalTangents = Step >= 6 && Pair.Construction.Route != TTangentRoute::None;
  O.MeetingPoint = Step >= 7 && Pair.Meeting == TMeeting::AtPoint;
  O.OtherPairs = Step >= 8;
  O.RedLine = Step >= 9 && Figure.HasRedLine();
  return O;
}

void DrawUpToStep(TConstructionStep& S, const TFigure& Figure) {
  std::vector<TCircle> Circles;
  for (int I = 1; I <= Figure.CircleCount; ++I)
    Circles.push_back(Figure.Circles[I]);
  S.Drawn.PlaceCircles(Circles);
  for (int K = 1; K <= 3; ++K) {
    const TStepPair& Pair = S.Pairs[K];
    // Pair.First is tested before PairNumber is called: a pair that was built means at least two
    // circles, so S.First and S.Second are not 0 there.
    const bool Detailed = Pair.First != 0 && K == PairNumber(S.First, S.Second);
    // The detailed pair waits for step 6 and the others for step 8. Only a figure with three
    // circles gets as far as step 8, so a pair lacking a circle is not drawn.
    if (Detailed ? !S.Shows.ExternalTangents : !S.Shows.OtherPairs)
      continue;
    // Carried on from step 7: before that the tangents end where the push left them.
    const bool Carried = S.Step >= 7;
    S.Drawn.TangentLines[2 * K - 1] = Carried ? Pair.Line1 : Pair.Construction.E1;
    S.Drawn.TangentLines[2 * K] = Carried ? Pair.Line2 : Pair.Construction.E2;
  }
  if (S.Shows.RedLine) {
    S.Drawn.RedLine1 = Figure.RedLine1;
    S.Drawn.RedLine2 = Figure.RedLine2;
  }
}

TStepCaption FirstStepCaption(const TConstructionStep& S, const TFigure& Figure) {
  switch (Figure.CircleCount) {
  case 0:
    return {TStepText::NoCircles, {}};
  case 1:
    return {TStepText::OneCircle, {}};
  case 2:
    return {TStepText::TwoCircles, {}};
  default:
    return {TStepText::ThreeCircles, {NumberValue(S.First), NumberValue(S.Second)}};
  }
}

TStepCaption RedLineCaption(const TFigure& Figure) {
  if (Figure.HasRedLine())
    return {TStepText::RedLine, {}};
  int A = 0, B = 0;
  switch (WhyNoRedLine(Figure, A, B)) {
  case TNoRedLine::SameSize:
    return {TStepText::NoRedLineSameSize, {NumberValue(A), NumberValue(B)}};
  case TNoRedLine::Inside:
    return {TStepText::NoRedLineInside, {NumberValue(A), NumberValue(B)}};
  case TNoRedLine::TangentsDoNotMeet:
    return {TStepText::NoRedLineDoNotMeet, {NumberValue(A), NumberValue(B)}};
  // Neither of these names a pair, so A and B are not used and the caption carries no values.
  case TNoRedLine::NotMissing:
  case TNoRedLine::Unexplained:
    break;
  }
  return {TStepText::NoRedLineUnbuilt, {}};
}

// Steps 2 to 7, of the pair built in detail.
TStepCaption PairCaption(const TConstructionStep& S) {
  // Steps past 1 need at least two circles, so First and Second are valid circle numbers here.
  const TStepPair& Pair = S.Pairs[PairNumber(S.First, S.Second)];
  const TExternalConstruction& C = Pair.Construction;
  const TPoint SmallCentre{C.Small.X, C.Small.Y};
  const TPoint BigCentre{C.Big.X, C.Big.Y};
  const std::string Cs = CentreName(S.Small);
  const std::string Cb = CentreName(S.Big);
  const auto NoTangents = [&S] {
    return TStepCaption{TStepText::NoTangents,
                        {NumberValue(S.First), NumberValue(S.Second),
                         NameValue(MeetingPointName(S.First, S.Second))}};
  };
  // Settled before the switch: step 2 says the circles are one and steps 3 to 7 say there are no
  // tangents, so no case below has to allow for SameCircle.
  if (S.Case == TConstructionCase::SameCircle)
    return S.Step == 2
               ? TStepCaption{TStepText::SameCircle, {NumberValue(S.First), NumberValue(S.Second)}}
               : NoTangents();
  const bool Equal = S.Case == TConstructionCase::EqualRadii;
  switch (S.Step) {
  case 2:
    if (Equal)
      return {TStepText::ReduceToCentre,
              {NumberValue(S.Big), NumberValue(S.Small), PointValue(BigCentre)}};
    return {TStepText::Reduce,
            {NumberValue(S.Big), NumberValue(S.Small), PointValue(BigCentre),
             NumberValue(C.Reduced.R)}};
  case 3: {
    if (Equal)
      return {TStepText::NoThales, {NameValue(Cs), NameValue(Cb)}};
    // The midpoint in halves of a pixel, formed as ThalesCircle forms it before the truncation.
    const TPoint Twice{C.Reduced.X + SmallCentre.X, C.Reduced.Y + SmallCentre.Y};
    const int32_t Distance = PointDistance(BigCentre, SmallCentre);
    // Twice holds the sums of the centres' coordinates, so an odd sum means a midpoint on a half
    // pixel: x of 300 and 335 give 635, which is 317.5. One odd coordinate is enough to need the
    // caption with the exact midpoint. The test also holds for negative sums, whose remainder is
    // -1 when odd.
    if (Twice.X % 2 == 0 && Twice.Y % 2 == 0)
      return {TStepText::ThalesWhole,
              {NameValue(Cs), NameValue(Cb), PointValue({C.Thales.X, C.Thales.Y}),
               NumberValue(C.Thales.R), NumberValue(Distance)}};
    return {TStepText::Thales,
            {NameValue(Cs), NameValue(Cb), PointValue({C.Thales.X, C.Thales.Y}),
             PointValue(Twice, TStepValueKind::HalfPoint), NumberValue(C.Thales.R),
             NumberValue(Distance)}};
  }
  case 4:
    switch (S.Case) {
    case TConstructionCase::Constructed:
      return {TStepText::Crossings,
              {PointValue(C.K1), PointValue(C.K2), NameValue(Cs), NameValue(Cb)}};
    case TConstructionCase::TouchingPoints:
      return {TStepText::CrossingsMissed, {NumberValue(C.Reduced.R)}};
    case TConstructionCase::Nested:
      return {TStepText::Inside, {NameValue(Cs), NumberValue(S.Small), NumberValue(S.Big)}};
    case TConstructionCase::TooShort:
      return {TStepText::TooShort, {NumberValue(C.Reduced.R)}};
    // Only equal radii arrive here: their reduced circle is a point and no Thales circle was
    // drawn.
    default:
      return {TStepText::NothingToCross, {NameValue(Cs), NameValue(Cb)}};
    }
  case 5:
    switch (S.Case) {
    case TConstructionCase::Constructed:
      return {TStepText::TangentsFromPoint, {NameValue(Cs), PointValue(SmallCentre)}};
    case TConstructionCase::TouchingPoints:
      return {TStepText::TouchingPoints,
              {PointValue(C.E1.P1), PointValue(C.E2.P1), NumberValue(S.Small), PointValue(C.E1.P2),
               PointValue(C.E2.P2), NumberValue(S.Big)}};
    case TConstructionCase::EqualRadii:
      return {TStepText::CentreSegment,
              {NameValue(Cs), PointValue(SmallCentre), NameValue(Cb), PointValue(BigCentre)}};
    // Nested and TooShort pairs, which have no tangents from here on.
    default:
      return NoTangents();
    }
  case 6:
    switch (S.Case) {
    case TConstructionCase::Constructed:
      return {TStepText::Push,
              {NumberValue(C.Small.R), NumberValue(S.Small), PointValue(C.N1.P2),
               PointValue(C.N2.P2), SegmentValue(C.E1), SegmentValue(C.E2)}};
    case TConstructionCase::EqualRadii:
      return {TStepText::PushBothWays,
              {NumberValue(C.Small.R), PointValue(C.N1.P2), PointValue(C.N2.P2), SegmentValue(C.E1),
               SegmentValue(C.E2)}};
    case TConstructionCase::TouchingPoints:
      return {TStepText::Join, {SegmentValue(C.E1), SegmentValue(C.E2)}};
    default:
      return NoTangents();
    }
  default: {
    const std::string Name = MeetingPointName(S.First, S.Second);
    // Tested before Meeting, which keeps its default for a pair without tangents; the caption
    // would otherwise speak of tangents that do not meet.
    if (C.Route == TTangentRoute::None)
      return NoTangents();
    if (Pair.Meeting == TMeeting::AtPoint)
      return {TStepText::Meet, {NameValue(Name), PointValue(Pair.MeetingPoint)}};
    return {Equal ? TStepText::Parallel : TStepText::DoNotMeet, {NameValue(Name)}};
  }
  }
}

TStepCaption CaptionOf(const TConstructionStep& S, const TFigure& Figure) {
  if (S.Step == 1)
    return FirstStepCaption(S, Figure);
  if (S.Step <= 7)
    return PairCaption(S);
  if (S.Step == 8) {
    TStepCaption Caption{TStepText::OtherPairs, {}};
    // Going by pair number keeps the values in pair order: with pair 2 in detail they are those of
    // pairs 1 and 3.
    for (int K = 1; K <= 3; ++K)
      if (K != PairNumber(S.First, S.Second))
        Caption.Values.push_back(MeetingValue(S.Pairs[K]));
    return Caption;
  }
  return RedLineCaption(Figure);
}

} // namespace

int LastConstructionStep(const TFigure& Figure) {
  if (Figure.CircleCount < 2)
    return 1;
  return Figure.CircleCount == 2 ? 7 : kConstructionSteps;
}

bool ConstructionPair(const TFigure& Figure, int& A, int& B) {
  if (Figure.CircleCount < 2)
    return false;
  // The selection counts only with three circles. With two, selecting circle 2 would give circle 3
  // as the next one, which does not exist.
  const int Selected = Figure.CircleCount == 3 ? Figure.SelectedCircle() : 0;
  const int From = Selected == 0 ? 1 : Selected;
  // Wraps round: 3 % 3 + 1 is 1, so circle 3 goes with circle 1, and min and max then order them
  // as 1 and 3.
  const int Next = From % 3 + 1;
  A = std::min(From, Next);
  B = std::max(From, Next);
  return true;
}

TConstructionStep MakeConstructionStep(const TFigure& Figure, int Step) {
  TConstructionStep S;
  S.LastStep = LastConstructionStep(Figure);
  S.Step = std::clamp(Step, 1, S.LastStep);
  for (int K = 1; K <= 3; ++K)
    S.Pairs[K] = BuildPair(Figure, K);
  // With fewer than two circles this leaves First and Second at 0, so the pair lookup, which needs
  // real circle numbers, is skipped. Big and Small stay 0 as well, and the step is 1, whose
  // caption does not use the case.
  if (ConstructionPair(Figure, S.First, S.Second)) {
    const TExternalConstruction& C = S.Pairs[PairNumber(S.First, S.Second)].Construction;
    S.Big = C.FirstIsBig ? S.First : S.Second;
    S.Small = C.FirstIsBig ? S.Second : S.First;
    S.Case = CaseOf(C);
  }
  S.Shows = ObjectsAt(S, Figure);
  DrawUpToStep(S, Figure);
  S.Caption = CaptionOf(S, Figure);
  return S;
}

int ShownStepNumber(const TFigure& Figure, const TViews& Views) {
  return std::clamp(Views.ConstructionStep, 1, LastConstructionStep(Figure));
}

bool StepConstruction(const TFigure& Figure, TViews& Views, int Direction) {
  const int Shown = ShownStepNumber(Figure, Views);
  // Counts from the step shown, not the one stored: with 9 stored and two circles showing 7, going
  // back stores 6. A Direction of 0 counts as back.
  const int Next = std::clamp(Shown + (Direction > 0 ? 1 : -1), 1, LastConstructionStep(Figure));
  // At the last step a step kept beyond it (9 while two circles show 7) stays kept.
  if (Next == Shown)
    return false;
  Views.ConstructionStep = Next;
  return true;
}

int ConstructionStepKey(const TFigure& Figure, const TViews& Views, TEditKey Key, bool Animating) {
  if (!Views.Construction || Animating || Figure.SelectedCircle() != 0 || Figure.DragIndex != 0)
    return 0;
  return Key == TEditKey::ShrinkMore ? 1 : Key == TEditKey::GrowMore ? -1 : 0;
}

std::string CentreName(int Circle) {
  return "C" + std::to_string(Circle);
}

// Writes the numbers in the order given, so the smaller must come first: 3 and 1 would give "S31",
// which no pair is called.
std::string MeetingPointName(int A, int B) {
  return "S" + std::to_string(A) + std::to_string(B);
}
