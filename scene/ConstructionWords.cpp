/*
 * Turns a construction step into caption text. Each of the step's values becomes words by its
 * kind, the list of them fills the template chosen for the step's text, and a further template
 * puts the step's number before the result, for the surface or for a screen reader. Both captions
 * go through StepCaptionWords, so they differ only in that outer template. Nothing is kept between
 * calls.
 */
#include "scene/ConstructionWords.h"

#include "figure/FigureWords.h"
#include "scene/ViewWords.h"

#include <vector>

namespace {

// Plain digits, in W's decimal sign.
TNumberFormat Ungrouped(const TViewWords& W) {
  return {W.Numbers.Decimal, "", 1};
}

std::string PointWords(TPoint P, const TViewWords& W) {
  const TNumberFormat Format = Ungrouped(W);
  return FillIn(W.Construction.Point, {FormatInteger(P.X, Format), FormatInteger(P.Y, Format)});
}

// Twice a coordinate, as its half: whole, or with the one decimal .5.
std::string HalfWords(int64_t Twice, const TViewWords& W) {
  const TNumberFormat Format = Ungrouped(W);
  // Compared with 0 because an odd negative leaves -1: -3 goes on to be written as -1.5 and 635 as
  // 317.5, while 634 ends here as 317.
  if (Twice % 2 == 0)
    return FormatInteger(Twice / 2, Format);
  // The cast comes before the division, since an integer division would drop the half.
  return FormatFixed(static_cast<double>(Twice) / 2, 1, Format);
}

} // namespace

// The result refers into Words and is no copy, so Words must outlive it.
const std::string& StepTemplate(const TViewWords& Words, TStepText Text) {
  const TConstructionWords& W = Words.Construction;
  switch (Text) {
  case TStepText::NoCircles:
    return W.NoCircles;
  case TStepText::OneCircle:
    return W.OneCircle;
  case TStepText::TwoCircles:
    return W.TwoCircles;
  case TStepText::ThreeCircles:
    return W.ThreeCircles;
  case TStepText::Reduce:
    return W.Reduce;
  case TStepText::ReduceToCentre:
    return W.ReduceToCentre;
  case TStepText::SameCircle:
    return W.SameCircle;
  case TStepText::Thales:
    return W.Thales;
  case TStepText::ThalesWhole:
    return W.ThalesWhole;
  case TStepText::NoThales:
    return W.NoThales;
  case TStepText::Crossings:
    return W.Crossings;
  case TStepText::CrossingsMissed:
    return W.CrossingsMissed;
  case TStepText::Inside:
    return W.Inside;
  case TStepText::NothingToCross:
    return W.NothingToCross;
  case TStepText::TooShort:
    return W.TooShort;
  case TStepText::TangentsFromPoint:
    return W.TangentsFromPoint;
  case TStepText::TouchingPoints:
    return W.TouchingPoints;
  case TStepText::CentreSegment:
    return W.CentreSegment;
  case TStepText::Push:
    return W.Push;
  case TStepText::PushBothWays:
    return W.PushBothWays;
  case TStepText::Join:
    return W.Join;
  case TStepText::Meet:
    return W.Meet;
  case TStepText::Parallel:
    return W.Parallel;
  case TStepText::DoNotMeet:
    return W.DoNotMeet;
  case TStepText::NoTangents:
    return W.NoTangents;
  case TStepText::OtherPairs:
    return W.OtherPairs;
  case TStepText::RedLine:
    return W.RedLine;
  case TStepText::NoRedLineSameSize:
    return Words.SameSize;
  case TStepText::NoRedLineInside:
    return Words.Inside;
  case TStepText::NoRedLineDoNotMeet:
    return Words.TangentsDoNotMeet;
  // Leaves by break so that the function ends in a return whatever the value; with no default, a
  // compiler can warn of a new TStepText without a case.
  case TStepText::NoRedLineUnbuilt:
    break;
  }
  return W.NoRedLineUnbuilt;
}

std::string StepValueWords(const TStepValue& Value, const TViewWords& W) {
  switch (Value.Kind) {
  case TStepValueKind::Number:
    return FormatInteger(Value.Number, Ungrouped(W));
  case TStepValueKind::Name:
    return Value.Name;
  case TStepValueKind::Point:
    return PointWords(Value.P, W);
  case TStepValueKind::HalfPoint:
    // P holds doubled coordinates for this kind: (635, 691) is written (317.5, 345.5).
    return FillIn(W.Construction.Point, {HalfWords(Value.P.X, W), HalfWords(Value.P.Y, W)});
  case TStepValueKind::Segment:
    return FillIn(W.Construction.Segment, {PointWords(Value.P, W), PointWords(Value.Q, W)});
  case TStepValueKind::Meeting:
    break;
  }
  // Without a meeting point P is not read, and the name alone fills the template, as in "no S13".
  return Value.Exists ? FillIn(W.Construction.Meeting, {Value.Name, PointWords(Value.P, W)})
                      : FillIn(W.Construction.NoMeeting, {Value.Name});
}

std::string StepCaptionWords(const TConstructionStep& Step, const TViewWords& W) {
  std::vector<std::string> Values;
  // The order must stay the caption's own, as the first value fills %1, the second %2 and so on.
  for (const TStepValue& V : Step.Caption.Values)
    Values.push_back(StepValueWords(V, W));
  return FillInList(StepTemplate(W, Step.Caption.Text), Values);
}

std::string ShownStepCaption(const TConstructionStep& Step, const TViewWords& W) {
  return FillIn(W.Construction.Shown,
                {FormatInteger(Step.Step, Ungrouped(W)), StepCaptionWords(Step, W)});
}

std::string SpokenStepCaption(const TConstructionStep& Step, const TViewWords& W) {
  const TNumberFormat Format = Ungrouped(W);
  return FillIn(W.Construction.Spoken,
                {FormatInteger(Step.Step, Format), FormatInteger(Step.LastStep, Format),
                 StepCaptionWords(Step, W)});
}

std::string SpokenConstructionStep(const TFigure& Figure, const TViews& Views,
                                   const TViewWords& W) {
  if (!Views.Construction)
    return {};
  // Made from the same arguments as in ShownConstructionStep, so that the step heard is the step
  // drawn.
  return SpokenStepCaption(MakeConstructionStep(Figure, Views.ConstructionStep), W);
}

std::string NameSurface(const TFigure& Figure, const TViews& Views, const TFigureWords& FigureWords,
                        const TViewWords& W) {
  const std::string Name = NameFigure(Figure, FigureWords);
  const std::string Step = SpokenConstructionStep(Figure, Views, W);
  // An empty Step means the steps are off, and the name then stands without a trailing ". ".
  return Step.empty() ? Name : Name + ". " + Step;
}
