#pragma once

// The construction steps' captions from templates in the front end's language: the line the
// surface shows ("2. Shrink circle 1 by the radius of circle 2: centre (234, 444), radius 44.")
// and the sentence a screen reader hears when the step changes. Left to itself, the scene writes
// them from the English templates.

#include "figure/ConstructionSteps.h"
#include "figure/Views.h"

#include <array>
#include <string>

struct TFigureWords;
struct TViewWords;

// The templates, in the desktop's source texts until the front end gives its own; %1, %2, ...
// where a step's values go, in the order TStepText lists them. They live in
// TViewWords::Construction and are written in its numbers: pixel coordinates and lengths in plain
// digits, never grouped (a grouped "1,523" would read as two coordinates), the halves of a pixel
// in its decimal sign. Why there is no red line is said in TViewWords' own sentences, as the
// views say it.
struct TConstructionWords {
  // A point (the no-break space keeps it on one line), a segment between two points, a meeting
  // point by name and place, and one that does not exist.
  std::string Point = "(%1,\u00a0%2)";
  std::string Segment = "%1\u2013%2";
  std::string Meeting = "%1 %2";
  std::string NoMeeting = "no %1";
  // The caption on the surface: the step's number, then its text.
  std::string Shown = "%1. %2";
  // What a screen reader hears: the step's number, the figure's last step, then its text.
  std::string Spoken = "Step %1 of %2: %3";

  std::string NoCircles = "No circles yet: draw one to begin the construction.";
  std::string OneCircle = "Circle 1 and its centre C1: a second circle starts the construction.";
  std::string TwoCircles =
      "Circles 1 and 2 and their centres C1 and C2: the steps build their external tangents.";
  std::string ThreeCircles = "Circles 1, 2 and 3 and their centres C1, C2 and C3: the steps "
                             "build the tangents of circles %1 and %2 first.";
  std::string Reduce = "Shrink circle %1 by the radius of circle %2: centre %3, radius %4.";
  std::string ReduceToCentre =
      "Shrink circle %1 by the radius of circle %2: of equal radii only its centre %3 is left.";
  std::string SameCircle =
      "Circles %1 and %2 are one and the same circle: they have no external tangents.";
  std::string Thales =
      "The Thales circle on the segment from %1 to %2: centre %3 from %4, radius %5, half of %6.";
  std::string ThalesWhole =
      "The Thales circle on the segment from %1 to %2: centre %3, radius %4, half of %5.";
  std::string NoThales =
      "Equal radii need no Thales circle: the tangents run parallel to the segment from %1 to %2.";
  std::string Crossings = "The Thales circle meets the reduced circle at K1 %1 and K2 %2, where "
                          "the lines to %3 and %4 stand at right angles.";
  std::string CrossingsMissed = "In whole pixels the Thales circle misses the reduced circle of "
                                "radius %1: the exact touching points stand in.";
  std::string Inside = "The Thales circle does not meet the reduced circle: %1 lies within it, as "
                       "circle %2 lies within circle %3.";
  std::string NothingToCross =
      "Nothing to cross: the segment from %1 to %2 gives the tangents their direction.";
  std::string TooShort = "In whole pixels the Thales circle misses the reduced circle of radius "
                         "%1, and the exact tangents are too short to draw.";
  std::string TangentsFromPoint =
      "The lines from %1 %2 through K1 and K2 touch the reduced circle there.";
  std::string TouchingPoints =
      "The exact touching points: %1 and %2 on circle %3, %4 and %5 on circle %6.";
  std::string CentreSegment = "The segment from %1 %2 to %3 %4 stands for both tangents.";
  std::string Push = "Push each outward by %1, the radius of circle %2: the perpendicular radii "
                     "end at %3 and %4, and the external tangents are E1 %5 and E2 %6.";
  std::string PushBothWays = "Push it outward both ways by %1, the radius of both: the "
                             "perpendicular radii end at %2 and %3, and the external tangents "
                             "are E1 %4 and E2 %5.";
  std::string Join = "Join them: the external tangents are E1 %1 and E2 %2.";
  std::string Meet = "Carried on, E1 and E2 meet at %1 %2.";
  std::string Parallel = "E1 and E2 are parallel: they never meet, and there is no %1.";
  std::string DoNotMeet = "E1 and E2 do not meet in whole pixels: there is no %1.";
  std::string NoTangents = "Circles %1 and %2 have no external tangents, and so no %3.";
  std::string OtherPairs = "The same for the other two pairs: %1 and %2.";
  std::string RedLine = "Join S12, S13 and S23 with the red line, and the three points lie on "
                        "one line: Monge's theorem.";
  std::string NoRedLineUnbuilt = "No red line has been drawn through the three points yet.";
  friend bool operator==(const TConstructionWords&, const TConstructionWords&) = default;
};
// The templates in the order a front end hands them over.
inline constexpr std::array kConstructionWordTemplates{
    &TConstructionWords::Point,          &TConstructionWords::Segment,
    &TConstructionWords::Meeting,        &TConstructionWords::NoMeeting,
    &TConstructionWords::Shown,          &TConstructionWords::Spoken,
    &TConstructionWords::NoCircles,      &TConstructionWords::OneCircle,
    &TConstructionWords::TwoCircles,     &TConstructionWords::ThreeCircles,
    &TConstructionWords::Reduce,         &TConstructionWords::ReduceToCentre,
    &TConstructionWords::SameCircle,     &TConstructionWords::Thales,
    &TConstructionWords::ThalesWhole,    &TConstructionWords::NoThales,
    &TConstructionWords::Crossings,      &TConstructionWords::CrossingsMissed,
    &TConstructionWords::Inside,         &TConstructionWords::NothingToCross,
    &TConstructionWords::TooShort,       &TConstructionWords::TangentsFromPoint,
    &TConstructionWords::TouchingPoints, &TConstructionWords::CentreSegment,
    &TConstructionWords::Push,           &TConstructionWords::PushBothWays,
    &TConstructionWords::Join,           &TConstructionWords::Meet,
    &TConstructionWords::Parallel,       &TConstructionWords::DoNotMeet,
    &TConstructionWords::NoTangents,     &TConstructionWords::OtherPairs,
    &TConstructionWords::RedLine,        &TConstructionWords::NoRedLineUnbuilt};

// The template of Text in W: W.Construction's own, or for a missing red line W's sentence of why.
[[nodiscard]] const std::string& StepTemplate(const TViewWords& W, TStepText Text);

// One value as a caption writes it: "(234, 444)", "(317.5, 345.5)", "S13 (523, 311)".
[[nodiscard]] std::string StepValueWords(const TStepValue& Value, const TViewWords& W);

// The step's text alone, its template filled with its values.
[[nodiscard]] std::string StepCaptionWords(const TConstructionStep& Step, const TViewWords& W);
// The caption line the surface shows, with the step's number.
[[nodiscard]] std::string ShownStepCaption(const TConstructionStep& Step, const TViewWords& W);
// The caption as plain text for a screen reader, with the step's number and the figure's last.
[[nodiscard]] std::string SpokenStepCaption(const TConstructionStep& Step, const TViewWords& W);

// What a screen reader hears of the step Views shows of Figure, "" while the steps are off.
[[nodiscard]] std::string SpokenConstructionStep(const TFigure& Figure, const TViews& Views,
                                                 const TViewWords& W);
// The surface's name for a screen reader (NameFigure), and while the steps show, the step after
// it: a change of either is heard as the name changes.
[[nodiscard]] std::string NameSurface(const TFigure& Figure, const TViews& Views,
                                      const TFigureWords& FigureWords, const TViewWords& W);
