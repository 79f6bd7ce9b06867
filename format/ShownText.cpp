#include "format/ShownText.h"

#include <cstdint>

namespace {

// The character UTF-8 starts at Utf8[At] and its length in bytes, or a length of 0 where no
// character starts there: a byte that starts none, one cut short, too long a form, a surrogate
// or a number beyond U+10FFFF.
std::size_t Decoded(std::string_view Utf8, std::size_t At, char32_t& Character) {
  const auto Byte = [&Utf8](std::size_t I) { return static_cast<uint8_t>(Utf8[I]); };
  const uint8_t Lead = Byte(At);
  if (Lead < 0x80) {
    Character = Lead;
    return 1;
  }
  const std::size_t Length = Lead >= 0xC2 && Lead < 0xE0   ? 2
                             : Lead >= 0xE0 && Lead < 0xF0 ? 3
                             : Lead >= 0xF0 && Lead < 0xF5 ? 4
                                                           : 0;
  if (Length == 0 || At + Length > Utf8.size())
    return 0;
  char32_t Value = Lead & (0x7F >> Length);
  for (std::size_t I = At + 1; I < At + Length; ++I) {
    if ((Byte(I) & 0xC0) != 0x80)
      return 0;
    Value = Value << 6 | (Byte(I) & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (Value < kShortest[Length] || (Value >= 0xD800 && Value <= 0xDFFF) || Value > 0x10FFFF)
    return 0;
  Character = Value;
  return Length;
}

} // namespace

bool IsDirectionControl(char32_t Character) {
  return Character == 0x061C || Character == 0x200E || Character == 0x200F ||
         (Character >= 0x202A && Character <= 0x202E) ||
         (Character >= 0x2066 && Character <= 0x2069);
}

std::string ShownText(std::string_view Utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string Shown;
  Shown.reserve(Utf8.size());
  for (std::size_t I = 0; I < Utf8.size();) {
    char32_t Character = 0;
    const std::size_t Length = Decoded(Utf8, I, Character);
    if (Length == 0) {
      Shown += "\uFFFD";
      ++I;
    } else if (IsDirectionControl(Character)) {
      Shown += "\\u";
      for (const int Shift : {12, 8, 4, 0})
        Shown += kHex[(Character >> Shift) & 0xF];
      I += Length;
    } else {
      Shown.append(Utf8.substr(I, Length));
      I += Length;
    }
  }
  return Shown;
}
