/*
 * Builds the views' texts in two stages: a number is first written in plain C form and given the
 * language's signs by Localised, then FillIn puts it into a template. FormatInteger and
 * FormatFixed both end in Localised, so grouping and decimal sign are settled in one place.
 * SceneTextsOf wraps the three word functions as callbacks that share one TViewWords.
 */
#include "scene/ViewWords.h"

#include "figure/FigureWords.h"

#include <algorithm>
#include <cstdio>

namespace {

// Digits with Format's group separator between each three from the right, once there are enough.
std::string Grouped(const std::string& Digits, const TNumberFormat& Format) {
  // A minimum below 1 counts as 1, so grouping starts at four digits at the earliest.
  const std::size_t Least = static_cast<std::size_t>(std::max(Format.MinimumGrouping, 1));
  if (Format.Group.empty() || Digits.size() < 3 + Least)
    return Digits;
  std::string Out;
  for (std::size_t I = 0; I < Digits.size(); ++I) {
    // True when the digits left, this one included, are a multiple of three: in 1234567 at index 1
    // (6 left) and index 4 (3 left).
    if (I > 0 && (Digits.size() - I) % 3 == 0)
      Out += Format.Group;
    Out += Digits[I];
  }
  return Out;
}

// A number written by printf in the C locale ("-1234.50"), in Format's signs.
std::string Localised(const std::string& Plain, const TNumberFormat& Format) {
  // The sign comes off first so that it is not counted as a digit: "-123" would otherwise become
  // "-,123".
  const bool Negative = !Plain.empty() && Plain[0] == '-';
  const std::string Unsigned = Negative ? Plain.substr(1) : Plain;
  const std::size_t Point = Unsigned.find('.');
  const std::string Whole = Unsigned.substr(0, Point);
  std::string Out = (Negative ? "-" : "") + Grouped(Whole, Format);
  if (Point != std::string::npos)
    Out += Format.Decimal + Unsigned.substr(Point + 1);
  return Out;
}

} // namespace

std::string FormatInteger(int64_t Value, const TNumberFormat& Format) {
  return Localised(std::to_string(Value), Format);
}

std::string FormatFixed(double Value, int Decimals, const TNumberFormat& Format) {
  // A zero keeps no sign, as the desktop's locale writes it; a small negative number that
  // rounds to zero keeps its minus.
  if (Value == 0)
    Value = 0;
  // The largest double has 309 digits before the point; with sign, point, nine decimals and
  // terminator that makes 321 characters, which fit.
  char Number[400];
  std::snprintf(Number, sizeof Number, "%.*f", std::clamp(Decimals, 0, 9), Value);
  return Localised(Number, Format);
}

std::string StraightnessWords(const TStraightness& S, const TViewWords& W) {
  const auto Pixels = [&W](bool Has, TFloat Value) {
    return Has ? FillIn(W.Pixels, {FormatFixed(static_cast<double>(Value), 2, W.Numbers)}) : W.None;
  };
  return FillIn(W.OffTheLine,
                {Pixels(S.HasPixel, S.PixelOffLine), Pixels(S.HasExact, S.ExactOffLine)});
}

std::string MenelausRatioWords(const TMenelausSide& Side, const TFigure& Figure,
                               const TViewWords& W) {
  return FillIn(W.MenelausRatio, {std::to_string(Side.From), std::to_string(Side.To),
                                  FormatInteger(Figure.Circles[Side.From].R, W.Numbers),
                                  FormatInteger(Figure.Circles[Side.To].R, W.Numbers)});
}

std::string MenelausProductWords(const TMenelaus& M, const TViewWords& W) {
  const auto Number = [&W](TFloat Value) {
    return FormatFixed(static_cast<double>(Value), 2, W.Numbers);
  };
  const std::string Exact = Number(M.ExactProduct);
  if (!M.HasBuiltProduct)
    return FillIn(W.MenelausNoProduct, {Exact});
  std::string Factors;
  // Ratios of 1.5, 2 and 0.25 give "(1.50) × (2.00) × (0.25)": the first factor goes without a
  // times sign.
  for (const TMenelausSide& Side : M.Sides)
    Factors += (Factors.empty() ? "(" : " \u00d7 (") + Number(Side.BuiltRatio) + ")";
  return FillIn(W.MenelausProduct, {Factors, Number(M.BuiltProduct), Exact});
}

TSceneTexts SceneTextsOf(const TViewWords& W) {
  return {[&W](const TStraightness& S) { return StraightnessWords(S, W); },
          [&W](const TMenelausSide& Side, const TFigure& Figure) {
            return MenelausRatioWords(Side, Figure, W);
          },
          [&W](const TMenelaus& M) { return MenelausProductWords(M, W); }};
}
