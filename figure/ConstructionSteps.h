#pragma once

// The figure built step by step, as a lesson shows it: the circles; for one pair of circles the
// larger shrunk by the smaller radius, the Thales circle, its crossings, the tangents from the
// smaller centre, those pushed outward and carried on to their meeting point; then the other
// pairs and the red line. Every number comes from ConstructExternalTangents, the call the figure's
// own tangents come from, and each step says which of its numbers its caption writes, so that a
// front end only words and paints them.

#include "figure/EditSession.h"
#include "figure/Figure.h"
#include "figure/MissingRedLine.h"
#include "figure/Views.h"

#include <cstdint>
#include <string>
#include <vector>

// Steps are numbered 1 to kConstructionSteps for every figure: a step that has nothing to build
// for a figure keeps its number and says why.
inline constexpr int kConstructionSteps = 9;

// How the pair built in detail comes by its external tangents.
enum class TConstructionCase : uint8_t {
  // The designed steps: reduced circle, Thales circle, crossings, tangents, pushed outward.
  Constructed,
  // No Thales circle: the segment between the centres pushed outward both ways.
  EqualRadii,
  // The whole-pixel Thales circle misses the reduced circle; the exact touching points stand in.
  TouchingPoints,
  // The smaller circle lies within the larger or touches it from inside: no external tangents.
  Nested,
  // One circle twice, equal radii on one centre: nothing to build.
  SameCircle,
  // Tangents exist, but their ends round to one pixel: none to draw.
  TooShort
};

// The things a step shows beyond the circles and their centres' names, each from its own step on.
struct TStepObjects {
  // Step 2: the larger circle shrunk by the smaller radius (not for equal radii: it is a point).
  bool ReducedCircle = false;
  // Step 3: the segment from the smaller centre to the larger, the Thales circle's diameter, or
  // for equal radii the direction of the tangents.
  bool CentreSegment = false;
  bool ThalesCircle = false;
  // Step 4: K1 and K2, the reduced circle's radii to them and a right angle at each.
  bool Crossings = false;
  // Step 5: the tangents from the smaller centre (for equal radii the centre segment), or where
  // the whole-pixel steps miss, the exact touching points on both circles.
  bool TangentsFromPoint = false;
  bool TouchingPoints = false;
  // Step 6: the smaller circle's radii perpendicular to them, and E1 and E2.
  bool PerpendicularRadii = false;
  bool ExternalTangents = false;
  // Step 7: E1 and E2 carried on to their meeting point, named S12, S13 or S23.
  bool MeetingPoint = false;
  // Step 8: every pair's tangents and meeting point.
  bool OtherPairs = false;
  // Step 9: the figure's red line.
  bool RedLine = false;
  friend bool operator==(const TStepObjects&, const TStepObjects&) = default;
};

// What a caption says. Each names, after it, the values it writes in their order.
enum class TStepText : uint8_t {
  // Step 1, by the number of circles; ThreeCircles: the pair built in detail (Number, Number).
  NoCircles,
  OneCircle,
  TwoCircles,
  ThreeCircles,
  // Step 2: Reduce: larger circle, smaller circle (Numbers), reduced centre (Point), its radius
  // (Number). ReduceToCentre: the same without the radius. SameCircle: the two circles.
  Reduce,
  ReduceToCentre,
  SameCircle,
  // Step 3: Thales: smaller and larger centre (Names), the Thales centre (Point) from the exact
  // midpoint (HalfPoint), its radius and the rounded distance it is half of (Numbers).
  // ThalesWhole: the same where the midpoint is whole, without the HalfPoint. NoThales: the two
  // centres (Names).
  Thales,
  ThalesWhole,
  NoThales,
  // Step 4: Crossings: K1, K2 (Points), smaller and larger centre (Names). CrossingsMissed and
  // TooShort: the reduced radius (Number). Inside: the smaller centre (Name), the smaller and
  // the larger circle (Numbers). NothingToCross: the two centres (Names).
  Crossings,
  CrossingsMissed,
  Inside,
  NothingToCross,
  TooShort,
  // Step 5: TangentsFromPoint: the smaller centre (Name, Point). TouchingPoints: E1's and E2's
  // starts (Points) on the smaller circle (Number), their ends (Points) on the larger (Number).
  // CentreSegment: smaller centre (Name, Point), larger centre (Name, Point).
  TangentsFromPoint,
  TouchingPoints,
  CentreSegment,
  // Step 6: Push: the smaller radius, the smaller circle (Numbers), the ends of the
  // perpendicular radii (Points), E1 and E2 (Segments). PushBothWays: the same without the
  // circle. Join: E1 and E2 (Segments).
  Push,
  PushBothWays,
  Join,
  // Step 7: Meet: the meeting point's name (Name) and place (Point). Parallel, DoNotMeet: its
  // name (Name).
  Meet,
  Parallel,
  DoNotMeet,
  // Steps 3 to 7 of a pair without external tangents: its circles (Numbers) and the meeting
  // point's name (Name).
  NoTangents,
  // Step 8: the other two pairs' meeting points (Meetings), in pair order.
  OtherPairs,
  // Step 9: RedLine. NoRedLineSameSize, NoRedLineDoNotMeet: the pair (Numbers). NoRedLineInside:
  // the inner circle, then the outer (Numbers). NoRedLineUnbuilt.
  RedLine,
  NoRedLineSameSize,
  NoRedLineInside,
  NoRedLineDoNotMeet,
  NoRedLineUnbuilt
};
inline constexpr int kStepTexts = static_cast<int>(TStepText::NoRedLineUnbuilt) + 1;

enum class TStepValueKind : uint8_t { Number, Name, Point, HalfPoint, Segment, Meeting };

// One value a caption writes. Number: Number. Name: Name ("C2", "S12"). Point: P. HalfPoint: P
// in halves of a pixel (twice the point, so that 317.5 is 635). Segment: from P to Q. Meeting:
// Name at P, or where Exists is false, that there is no such point.
struct TStepValue {
  TStepValueKind Kind = TStepValueKind::Number;
  int64_t Number = 0;
  std::string Name;
  TPoint P;
  TPoint Q;
  bool Exists = true;
  friend bool operator==(const TStepValue&, const TStepValue&) = default;
};

struct TStepCaption {
  TStepText Text = TStepText::NoCircles;
  std::vector<TStepValue> Values;
  friend bool operator==(const TStepCaption&, const TStepCaption&) = default;
};

// One pair of circles as the lesson builds it.
struct TStepPair {
  // Its circles, First < Second; both 0 where one of them does not exist.
  int First = 0;
  int Second = 0;
  TExternalConstruction Construction;
  // Where E1 and E2 meet, as MakeRedLine asks (MeetLines); MeetingPoint is written for AtPoint.
  TMeeting Meeting = TMeeting::None;
  TPoint MeetingPoint;
  // E1 and E2 carried on to start at the meeting point, as MakeRedLine leaves them; as built
  // where they do not meet; unset where the pair has none.
  TLine Line1 = UnsetLine;
  TLine Line2 = UnsetLine;
};

struct TConstructionStep {
  // The step shown, the one asked for within 1..LastStep.
  int Step = 1;
  // 1 with fewer than two circles, 7 with two (the steps of one pair), kConstructionSteps with
  // three.
  int LastStep = 1;
  // The pair built in detail (First < Second), and the same circles by size as the construction
  // orders them; all 0 with fewer than two circles.
  int First = 0;
  int Second = 0;
  int Big = 0;
  int Small = 0;
  TConstructionCase Case = TConstructionCase::Constructed;
  // Every pair whose circles exist, numbered as the figure's pairs.
  TNumberedArray<TStepPair, 1, 3> Pairs;
  TStepObjects Shows;
  // The designed drawing as far as the step goes: the circles, the external tangents of the
  // pairs built so far (from step 7 on carried on to their meeting points), and from step 9 the
  // figure's red line. Nothing else in it counts.
  TFigure Drawn;
  TStepCaption Caption;
};

// The last step a figure has (see TConstructionStep::LastStep).
[[nodiscard]] int LastConstructionStep(const TFigure& Figure);

// The pair built in detail: with three circles the selected circle and the next one round
// (circle 1 selected gives 1 and 2, circle 2 gives 2 and 3, circle 3 gives 1 and 3), 1 and 2
// with none selected; with two circles 1 and 2. False with fewer than two circles.
[[nodiscard]] bool ConstructionPair(const TFigure& Figure, int& A, int& B);

// The figure at Step (brought within 1..LastConstructionStep).
[[nodiscard]] TConstructionStep MakeConstructionStep(const TFigure& Figure, int Step);

// The step Views shows of Figure: Views.ConstructionStep brought within 1..LastConstructionStep.
[[nodiscard]] int ShownStepNumber(const TFigure& Figure, const TViews& Views);
// Goes from the step shown to the one after it (Direction > 0) or before it, within the figure's
// steps; false, Views unchanged, where there is none that way.
bool StepConstruction(const TFigure& Figure, TViews& Views, int Direction);
// Which way Key steps the construction: Page Down (ShrinkMore, what a presentation remote sends
// for the next slide) forward, Page Up back, while the steps are shown and no circle is selected;
// with a circle selected the two keep resizing it, and while the circles drift any key only stops
// them. 0 for every other key and case.
[[nodiscard]] int ConstructionStepKey(const TFigure& Figure, const TViews& Views, TEditKey Key,
                                      bool Animating);

// The names the lesson gives: "C1" for circle 1's centre, "S12" for the meeting point of the
// external tangents of circles 1 and 2 (A < B).
[[nodiscard]] std::string CentreName(int Circle);
[[nodiscard]] std::string MeetingPointName(int A, int B);
