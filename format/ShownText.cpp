#include "format/ShownText.h"

#include <cstdint>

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
    const auto Byte = [&Utf8](std::size_t At) { return static_cast<uint8_t>(Utf8[At]); };
    // Every direction control takes two or three bytes; their decoding is all that is needed.
    char32_t Character = 0;
    std::size_t Length = 0;
    if ((Byte(I) & 0xE0) == 0xC0 && I + 1 < Utf8.size() && (Byte(I + 1) & 0xC0) == 0x80) {
      Character = char32_t(Byte(I) & 0x1F) << 6 | char32_t(Byte(I + 1) & 0x3F);
      Length = 2;
    } else if ((Byte(I) & 0xF0) == 0xE0 && I + 2 < Utf8.size() && (Byte(I + 1) & 0xC0) == 0x80 &&
               (Byte(I + 2) & 0xC0) == 0x80) {
      Character = char32_t(Byte(I) & 0x0F) << 12 | char32_t(Byte(I + 1) & 0x3F) << 6 |
                  char32_t(Byte(I + 2) & 0x3F);
      Length = 3;
    }
    if (Length > 0 && IsDirectionControl(Character)) {
      Shown += "\\u";
      for (const int Shift : {12, 8, 4, 0})
        Shown += kHex[(Character >> Shift) & 0xF];
      I += Length;
    } else {
      Shown += Utf8[I];
      ++I;
    }
  }
  return Shown;
}
