/*
 * Reads a circle from three typed texts. ReadCircleEntry passes each text to ReadField, which
 * trims it, takes one sign, gathers the digits and checks the number against CircleFieldRange; the
 * first fault ends the reading. The problem reported takes its limits from that same function, so
 * the limits named are the ones applied.
 */
#include "figure/CircleEntry.h"

#include "figure/Designed.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kMinusSign = "\u2212";

std::string_view Trimmed(std::string_view Text) {
  const auto Space = [](char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r'; };
  while (!Text.empty() && Space(Text.front()))
    Text.remove_prefix(1);
  while (!Text.empty() && Space(Text.back()))
    Text.remove_suffix(1);
  return Text;
}

// Every range here lies far inside this; a number that reaches it is out of range, however many
// more digits it has.
constexpr int64_t kFarOut = 1'000'000'000'000;

TCircleEntryFault ReadField(std::string_view Text, TCircleField Field, int32_t& Value) {
  Text = Trimmed(Text);
  if (Text.empty())
    return TCircleEntryFault::Empty;
  bool Negative = false;
  // U+2212 takes more than one char, so it is matched as a prefix before the one-char signs. Only
  // one sign is taken: "--5" leaves "-5", whose minus then fails the digit test.
  if (Text.starts_with(kMinusSign)) {
    Negative = true;
    Text.remove_prefix(kMinusSign.size());
  } else if (Text.front() == '-' || Text.front() == '+') {
    Negative = Text.front() == '-';
    Text.remove_prefix(1);
  }
  // A sign with nothing after it is NotWhole, since something was typed.
  if (Text.empty())
    return TCircleEntryFault::NotWhole;
  // A digit is added only while this is below kFarOut, so it stays under ten times that and cannot
  // overflow 64 bits.
  int64_t Magnitude = 0;
  for (const char C : Text) {
    if (C < '0' || C > '9')
      return TCircleEntryFault::NotWhole;
    // Leading zeros add nothing, and digits beyond kFarOut cannot bring a number back in range.
    if (Magnitude < kFarOut)
      Magnitude = Magnitude * 10 + (C - '0');
  }
  const int64_t Number = Negative ? -Magnitude : Magnitude;
  const TCircleFieldRange Range = CircleFieldRange(Field);
  if (Magnitude >= kFarOut || Number < Range.Low || Number > Range.High)
    return TCircleEntryFault::OutOfRange;
  Value = static_cast<int32_t>(Number);
  return TCircleEntryFault::Fine;
}

} // namespace

TCircleFieldRange CircleFieldRange(TCircleField Field) {
  if (Field == TCircleField::R)
    return {kSmallestRadius, kLargestRadius};
  return {-kCoordinateLimit, kCoordinateLimit};
}

bool ReadCircleEntry(std::string_view X, std::string_view Y, std::string_view R, TCircle& Circle,
                     TCircleEntryProblem& Problem) {
  const std::array<std::pair<std::string_view, TCircleField>, 3> Fields{
      {{X, TCircleField::X}, {Y, TCircleField::Y}, {R, TCircleField::R}}};
  // Held apart from Circle, so that a bad radius after a good x and y leaves the caller's circle
  // as it was.
  std::array<int32_t, 3> Values{};
  for (std::size_t I = 0; I < Fields.size(); ++I) {
    const auto [Text, Field] = Fields[I];
    const TCircleEntryFault Fault = ReadField(Text, Field, Values[I]);
    if (Fault != TCircleEntryFault::Fine) {
      const TCircleFieldRange Range = CircleFieldRange(Field);
      Problem = {Fault, Field, Range.Low, Range.High};
      return false;
    }
  }
  Circle = MakeCircle(Values[0], Values[1], Values[2]);
  return true;
}

int CircleEnterTypesIn(const TFigure& Figure, bool Animating) {
  return Animating || Figure.DragIndex != 0 ? 0 : Figure.SelectedCircle();
}
