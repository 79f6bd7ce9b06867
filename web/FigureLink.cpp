#include "web/FigureLink.h"

#include "figure/ConstructionSteps.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

constexpr std::string_view kEmbed = "embed";

// Whether a number's digits may be read: far more than any range needs are refused by length.
constexpr std::size_t kLongestNumber = 40;

// A plain decimal integer, '-' allowed in front; no '+', no leading zeros but "0". Digits beyond
// 64 bits read as the largest value of their sign, which every range refuses.
bool ReadNumber(std::string_view Text, int64_t& Value) {
  const bool Negative = Text.starts_with('-');
  const std::string_view Digits = Negative ? Text.substr(1) : Text;
  if (Digits.empty() || Digits.size() > kLongestNumber || (Digits.size() > 1 && Digits[0] == '0'))
    return false;
  for (const char C : Digits)
    if (C < '0' || C > '9')
      return false;
  const auto [Last, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error == std::errc::result_out_of_range) {
    Value = Negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return true;
  }
  return Error == std::errc() && Last == Text.data() + Text.size();
}

// Splits Text at each Separator; an empty Text gives one empty piece.
std::vector<std::string_view> Split(std::string_view Text, char Separator) {
  std::vector<std::string_view> Pieces;
  for (;;) {
    const std::size_t At = Text.find(Separator);
    Pieces.push_back(Text.substr(0, At));
    if (At == std::string_view::npos)
      return Pieces;
    Text.remove_prefix(At + 1);
  }
}

constexpr std::string_view kViewsPart = "views";
constexpr std::string_view kStepPart = "step";

// The part named Name with Value into Parts, or a note of why it is left out.
void ReadPart(std::string_view Name, std::string_view Value, TLinkParts& Parts) {
  const auto Note = [&](TLinkPartProblem Why) { Parts.Notes.push_back({Why, std::string(Name)}); };
  if (Name == kViewsPart) {
    TViews Views = Parts.Lesson.Views;
    for (const TViewName& View : kViewNames)
      Views.*View.Field = false;
    for (const std::string_view Each : Split(Value, ',')) {
      bool TViews::*Field = ViewNamed(Each);
      if (Each.empty())
        continue;
      if (!Field)
        return Note(TLinkPartProblem::UnknownView);
      Views.*Field = true;
    }
    Parts.Lesson.Views = Views;
    Parts.HasLesson = true;
    return;
  }
  if (Name == kStepPart) {
    int64_t Step = 0;
    if (!ReadNumber(Value, Step))
      return Note(TLinkPartProblem::StepNotWhole);
    if (Step < 1 || Step > kConstructionSteps)
      return Note(TLinkPartProblem::StepOutOfRange);
    Parts.Lesson.Views.ConstructionStep = static_cast<int32_t>(Step);
    Parts.HasLesson = true;
    return;
  }
  // The plane view's part, "plane=", is read here and written by WriteFigureLink once the figure
  // layer has the view's record; until then it is a part the page does not know.
  Note(TLinkPartProblem::UnknownPart);
}

// Whether Name is a circle's number: digits only, as a part's name never is.
bool NamesACircle(std::string_view Name) {
  const std::string_view Digits = Name.starts_with('-') ? Name.substr(1) : Name;
  return !Digits.empty() &&
         std::all_of(Digits.begin(), Digits.end(), [](char C) { return C >= '0' && C <= '9'; });
}

int HexDigit(char C) {
  if (C >= '0' && C <= '9')
    return C - '0';
  if (C >= 'a' && C <= 'f')
    return C - 'a' + 10;
  if (C >= 'A' && C <= 'F')
    return C - 'A' + 10;
  return -1;
}

// The fragment as it was written before a chat or mail program had it: percent-encoding undone,
// white space dropped, and cut at the first '&' or '?'.
std::string Unmangled(std::string_view Fragment) {
  std::string Text;
  for (std::size_t I = 0; I < Fragment.size(); ++I) {
    char C = Fragment[I];
    if (C == '%' && I + 2 < Fragment.size() && HexDigit(Fragment[I + 1]) >= 0 &&
        HexDigit(Fragment[I + 2]) >= 0) {
      C = static_cast<char>(HexDigit(Fragment[I + 1]) * 16 + HexDigit(Fragment[I + 2]));
      I += 2;
    }
    if (C == '&' || C == '?')
      break;
    if (C != ' ' && C != '\t' && C != '\n' && C != '\r')
      Text += C;
  }
  return Text;
}

} // namespace

bool ReadFigureLink(std::string_view Fragment, std::vector<TCircle>& Circles, TLinkParts& Parts,
                    TLinkProblem& Problem, int& Entry) {
  if (Fragment.starts_with('#'))
    Fragment.remove_prefix(1);
  const auto Refuse = [&](TLinkProblem Why, int Where) {
    Problem = Why;
    Entry = Where;
    return false;
  };
  const std::string Text = Unmangled(Fragment);
  std::vector<TCircle> Read;
  TLinkParts Asked;
  for (const std::string_view E : Split(Text, ';')) {
    if (E.empty())
      continue;
    if (E == kEmbed) {
      Asked.Embed = true;
      continue;
    }
    const std::size_t Equals = E.find('=');
    // A part beside the circles is named by a word, a circle by its number.
    if (Equals != std::string_view::npos && !NamesACircle(E.substr(0, Equals))) {
      ReadPart(E.substr(0, Equals), E.substr(Equals + 1), Asked);
      continue;
    }
    const int Number = static_cast<int>(Read.size()) + 1;
    if (Number > 3)
      return Refuse(TLinkProblem::TooManyCircles, 0);
    if (Equals == std::string_view::npos)
      return Refuse(TLinkProblem::Malformed, Number);
    int64_t Index = 0;
    if (!ReadNumber(E.substr(0, Equals), Index))
      return Refuse(TLinkProblem::Malformed, Number);
    if (Index != Number)
      return Refuse(TLinkProblem::Numbering, Number);
    const std::vector<std::string_view> Fields = Split(E.substr(Equals + 1), ',');
    int64_t V[3] = {};
    if (Fields.size() != 3)
      return Refuse(TLinkProblem::Malformed, Number);
    for (std::size_t F = 0; F < 3; ++F)
      if (!ReadNumber(Fields[F], V[F]))
        return Refuse(TLinkProblem::Malformed, Number);
    if (V[0] < -kCoordinateLimit || V[0] > kCoordinateLimit || V[1] < -kCoordinateLimit ||
        V[1] > kCoordinateLimit)
      return Refuse(TLinkProblem::CoordinateOutOfRange, Number);
    if (V[2] < kSmallestRadius || V[2] > kLargestRadius)
      return Refuse(TLinkProblem::RadiusOutOfRange, Number);
    Read.push_back(MakeCircle(static_cast<int32_t>(V[0]), static_cast<int32_t>(V[1]),
                              static_cast<int32_t>(V[2])));
  }
  Circles = std::move(Read);
  Parts = std::move(Asked);
  Problem = TLinkProblem::Fine;
  Entry = 0;
  return true;
}

bool ReadFigureLink(std::string_view Fragment, std::vector<TCircle>& Circles, TLinkProblem& Problem,
                    int& Entry) {
  TLinkParts Parts;
  return ReadFigureLink(Fragment, Circles, Parts, Problem, Entry);
}

std::string WriteFigureLink(const TFigure& Figure, const TLinkParts& Parts) {
  std::string Text;
  const auto Add = [&Text](const std::string& Entry) {
    Text += (Text.empty() ? "#" : ";") + Entry;
  };
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    Add(std::to_string(I) + "=" + std::to_string(C.X) + "," + std::to_string(C.Y) + "," +
        std::to_string(C.R));
  }
  if (!IsDesignedLesson(Parts.Lesson)) {
    const TLesson& Lesson = Parts.Lesson;
    std::string Names;
    for (const TViewName& View : kViewNames)
      if (Lesson.Views.*View.Field)
        Names += (Names.empty() ? "" : ",") + std::string(View.Name);
    if (!Names.empty())
      Add(std::string(kViewsPart) + "=" + Names);
    // A step kept beyond the steps there are is the last one, as it is shown.
    const int32_t Step = std::clamp(Lesson.Views.ConstructionStep, 1, kConstructionSteps);
    if (Step != TViews{}.ConstructionStep)
      Add(std::string(kStepPart) + "=" + std::to_string(Step));
  }
  if (Parts.Embed)
    Add(std::string(kEmbed));
  return Text;
}
