#pragma once

// A figure file of exactly the largest size opened, 1 MiB, that is almost all numbers under a key
// the reader does not know: the most reading work a file can ask for nothing. The numbers are
// short, integers and fractions by turns, and sit in a list near the top, so that a reader that
// keeps numbers by where they stand keeps every one.

#include "format/FigureText.h"

#include <array>
#include <string>

inline std::string IgnoredNumbersText() {
  std::string Text = R"({"format": "monge-circles", "version": 1,)"
                     R"( "circles": [{"x": 234, "y": 444, "r": 79}], "numbers": [)";
  constexpr std::array<const char*, 6> kNumbers{"1", "2.5", "-3", "0.25", "7e1", "-0.5"};
  const std::string End = "0]}\n";
  for (std::size_t I = 0; Text.size() + 8 + End.size() < kFigureTextMaxSize; ++I)
    Text += std::string(kNumbers[I % kNumbers.size()]) + ",";
  Text += End;
  Text.insert(Text.size() - End.size(), kFigureTextMaxSize - Text.size(), ' ');
  return Text;
}
