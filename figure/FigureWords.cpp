/*
 * Builds the names and sentences of a figure by putting numbers and words into the caller's
 * templates. The describing functions collect sentences in a vector, leave out an empty red line
 * sentence, and join the rest with spaces. A circle's sentence and the red line's are made in one
 * place each, so the whole description and that of the selected circle word them alike. No state
 * is kept between calls.
 */
#include "figure/FigureWords.h"

#include "figure/LabelLayout.h"
#include "figure/MissingRedLine.h"

#include <utility>
#include <vector>

namespace {

std::string Join(const std::vector<std::string>& Sentences) {
  std::string Text;
  for (const std::string& Sentence : Sentences) {
    // Tests the text so far, so the first sentence gets no leading space. An empty later sentence
    // would still add one, so callers drop an empty red line sentence beforehand.
    if (!Text.empty())
      Text += ' ';
    Text += Sentence;
  }
  return Text;
}

template <typename TValues>
std::string FillInFrom(std::string_view Template, const TValues& Values) {
  std::string Text;
  Text.reserve(Template.size());
  for (std::size_t I = 0; I < Template.size(); ++I) {
    const char Next = I + 1 < Template.size() ? Template[I + 1] : '\0';
    // Only one digit is read, so %10 is the first value followed by 0. A % at the very end sees
    // the '\0' and stays, as does %3 with two values.
    const bool Placeholder = Template[I] == '%' && Next >= '1' && Next <= '9' &&
                             static_cast<std::size_t>(Next - '1') < Values.size();
    if (Placeholder) {
      // Indexed through begin() because an initializer_list has no operator[]; the step after it
      // skips the digit.
      Text += Values.begin()[Next - '1'];
      ++I;
    } else {
      Text += Template[I];
    }
  }
  return Text;
}

} // namespace

std::string FillIn(std::string_view Template, std::initializer_list<std::string_view> Values) {
  return FillInFrom(Template, Values);
}

std::string FillInList(std::string_view Template, std::span<const std::string> Values) {
  return FillInFrom(Template, Values);
}

std::string NoRedLineText(const TFigure& Figure, std::string_view SameSize, std::string_view Inside,
                          std::string_view TangentsDoNotMeet) {
  int A = 0, B = 0;
  std::string_view Template;
  switch (WhyNoRedLine(Figure, A, B)) {
  case TNoRedLine::SameSize:
    Template = SameSize;
    break;
  case TNoRedLine::Inside:
    Template = Inside;
    break;
  case TNoRedLine::TangentsDoNotMeet:
    Template = TangentsDoNotMeet;
    break;
  case TNoRedLine::NotMissing:
  case TNoRedLine::Unexplained:
    return {};
  }
  // The number strings are temporaries that last until the end of this statement, so the views
  // FillIn gets stay valid while it copies them.
  return FillIn(Template, {std::to_string(A), std::to_string(B)});
}

std::string NameFigure(const TFigure& Figure, const TFigureWords& Words) {
  if (Figure.CircleCount < 3)
    return Words.NameByCount[static_cast<std::size_t>(Figure.CircleCount)];
  return Figure.HasRedLine() ? Words.NameWithRedLine : Words.NameWithoutRedLine;
}

namespace {

std::string CircleSentence(const TFigure& Figure, int I, const TFigureWords& Words) {
  const TCircle& C = Figure.Circles[I];
  return FillIn(Words.Circle, {std::to_string(I), Words.Colours[static_cast<std::size_t>(I - 1)],
                               std::to_string(C.X), std::to_string(C.Y), std::to_string(C.R)});
}

// The red line through its points, or why three circles have none; nothing to say otherwise.
std::string RedLineSentence(const TFigure& Figure, const TFigureWords& Words) {
  // The two segments have four ends; the sentence takes both ends of RedLine1 and the second end
  // of RedLine2.
  if (Figure.CircleCount == 3 && Figure.HasRedLine())
    return FillIn(Words.RedLine,
                  {PointLabelText(Figure.RedLine1.P1), PointLabelText(Figure.RedLine1.P2),
                   PointLabelText(Figure.RedLine2.P2)});
  return NoRedLineText(Figure, Words.SameSize, Words.Inside, Words.TangentsDoNotMeet);
}

} // namespace

std::string DescribeFigure(const TFigure& Figure, const TSpokenViews& Views,
                           const TFigureWords& Words) {
  const int Count = Figure.CircleCount;
  std::vector<std::string> Sentences{Words.Count[static_cast<std::size_t>(Count)]};
  for (int I = 1; I <= Count; ++I)
    Sentences.push_back(CircleSentence(Figure, I, Words));
  if (std::string Line = RedLineSentence(Figure, Words); !Line.empty())
    Sentences.push_back(std::move(Line));
  if (Views.InternalCentres && Count >= 2) {
    const TSimilitude S = MakeSimilitude(Figure);
    for (int K = 1; K <= 3; ++K) {
      int A = 0, B = 0;
      PairCircles(K, A, B);
      // With two circles K still runs over all three pairs, so HasInternal alone decides which get
      // a sentence.
      if (S.Pairs[K].HasInternal)
        Sentences.push_back(FillIn(Words.InternalCentre, {std::to_string(A), std::to_string(B),
                                                          PointLabelText(S.Pairs[K].Internal)}));
    }
  }
  // Calling an empty std::function throws, so a front end that sets no Straightness gets no
  // sentence.
  if (Views.Straightness && Count == 3 && Words.Straightness)
    Sentences.push_back(Words.Straightness(MeasureStraightness(Figure)));
  return Join(Sentences);
}

std::string NameEdit(TEditKind Kind, int Circle, const TStepWords& Words) {
  const std::string Number = std::to_string(Circle);
  switch (Kind) {
  case TEditKind::NewCircle:
    return FillIn(Words.NewCircle, {Number});
  case TEditKind::Move:
    return FillIn(Words.MoveCircle, {Number});
  case TEditKind::Resize:
    return FillIn(Words.ResizeCircle, {Number});
  case TEditKind::SetCircle:
    return FillIn(Words.SetCircle, {Number});
  // Leaves the switch for the return below, which also serves a value that no case names.
  case TEditKind::EditFigure:
    break;
  case TEditKind::Animate:
    return Words.Animate;
  case TEditKind::RandomCircles:
    return Words.MakeRandomCircles;
  case TEditKind::Reset:
    return Words.Reset;
  }
  return Words.EditFigure;
}

std::string DescribeSelected(const TFigure& Figure, const TFigureWords& Words) {
  // SelectedCircle gives 0 for a selection beyond CircleCount, so the circle described below
  // exists.
  const int Selected = Figure.SelectedCircle();
  if (Selected == 0)
    return {};
  std::vector<std::string> Sentences{FillIn(Words.Selected, {std::to_string(Selected)}),
                                     CircleSentence(Figure, Selected, Words)};
  if (std::string Line = RedLineSentence(Figure, Words); !Line.empty())
    Sentences.push_back(std::move(Line));
  return Join(Sentences);
}
