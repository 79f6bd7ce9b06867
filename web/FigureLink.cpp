/*
 * Converts circles to and from the text of an address fragment. Reading cuts the text at ';', each
 * entry at its first '=' and the remainder at ',', and puts every number through one strict
 * parser. Circles gather in a local list that reaches the caller only after the last entry passes,
 * so a refusal part way leaves the caller's list alone.
 */
#include "web/FigureLink.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

// A plain decimal integer, '-' allowed in front; no '+', no spaces, no leading zeros but "0".
bool ReadNumber(std::string_view Text, int64_t& Value) {
  const std::string_view Digits = Text.starts_with('-') ? Text.substr(1) : Text;
  // Nine digits at most keep the value within 32 bits (999999999 is below 2147483647), so the
  // later narrowing loses nothing. "007" is refused, while "-0" passes and reads as 0.
  if (Digits.empty() || Digits.size() > 9 || (Digits.size() > 1 && Digits[0] == '0') ||
      Digits[0] < '0' || Digits[0] > '9')
    return false;
  const char* End = Text.data() + Text.size();
  const auto [Last, Error] = std::from_chars(Text.data(), End, Value);
  // from_chars stops at the first character it cannot use, so "12a" parses as 12 and only the end
  // check refuses it.
  return Error == std::errc() && Last == End;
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

} // namespace

bool ReadFigureLink(std::string_view Fragment, std::vector<TCircle>& Circles, TLinkProblem& Problem,
                    int& Entry) {
  if (Fragment.starts_with('#'))
    Fragment.remove_prefix(1);
  const auto Refuse = [&](TLinkProblem Why, int Where) {
    Problem = Why;
    Entry = Where;
    return false;
  };
  std::vector<TCircle> Read;
  // Split would return one empty piece here, which has no '=' and would be refused as malformed.
  if (!Fragment.empty()) {
    const std::vector<std::string_view> Entries = Split(Fragment, ';');
    if (Entries.size() > 3)
      return Refuse(TLinkProblem::TooManyCircles, 0);
    for (std::size_t I = 0; I < Entries.size(); ++I) {
      const int Number = static_cast<int>(I) + 1;
      const std::string_view E = Entries[I];
      const std::size_t Equals = E.find('=');
      if (Equals == std::string_view::npos)
        return Refuse(TLinkProblem::Malformed, Number);
      int64_t Index = 0;
      if (!ReadNumber(E.substr(0, Equals), Index))
        return Refuse(TLinkProblem::Malformed, Number);
      // Number is the entry's position, not the number written: a fragment starting with "2=" is
      // refused with Entry 1. Gaps and duplicates fail here too.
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
  }
  Circles = std::move(Read);
  Problem = TLinkProblem::Fine;
  Entry = 0;
  return true;
}

std::string WriteFigureLink(const TFigure& Figure) {
  std::string Text;
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    Text += I == 1 ? "#" : ";";
    Text += std::to_string(I) + "=" + std::to_string(C.X) + "," + std::to_string(C.Y) + "," +
            std::to_string(C.R);
  }
  return Text;
}
