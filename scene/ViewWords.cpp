#include "scene/ViewWords.h"

#include "figure/ConstructionSteps.h"
#include "figure/FigureWords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace {

// U+2212, the minus sign of typeset numbers: a hyphen is shorter and sits lower.
constexpr const char* kMinus = "\u2212";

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

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

// A number as printf writes it ("-1234.50"), in Format's signs. printf's decimal point is the C
// locale's in force, which a desktop session sets from its language, so whatever stands between
// the digits is taken for it; its digits and its sign are plain ASCII in every locale.
std::string Localised(const std::string& Plain, const TNumberFormat& Format) {
  std::size_t I = 0;
  const bool Negative = I < Plain.size() && Plain[I] == '-';
  I += Negative;
  const std::size_t WholeStart = I;
  while (I < Plain.size() && IsDigit(Plain[I]))
    ++I;
  const std::string Whole = Plain.substr(WholeStart, I - WholeStart);
  while (I < Plain.size() && !IsDigit(Plain[I]))
    ++I;
  const std::string Fraction = Plain.substr(I);
  std::string Out = (Negative ? kMinus : "") + Grouped(Whole, Format);
  if (!Fraction.empty())
    Out += Format.Decimal + Fraction;
  return Out;
}

// Value to Decimals places as printf writes it, but with an exact tie moved off it away from
// zero: printf rounds a tie to even ("-0.62" for -0.625), people and the desktop's locale away.
// A tie at D places is a multiple of 10^-D plus a half, and a double is one only where Value times
// 2^(D+1) is an odd whole number (-0.625 * 8 = -5; -3.225 is no tie, stored a little above it).
std::string PrintFixed(double Value, int Decimals) {
  const double Scaled = std::ldexp(Value, Decimals + 1);
  if (std::isfinite(Scaled) && std::abs(std::fmod(Scaled, 2.0)) == 1.0)
    Value = std::nextafter(Value, Value > 0 ? std::numeric_limits<double>::infinity()
                                            : -std::numeric_limits<double>::infinity());
  // Room for the largest double's 309 digits, the sign, the point and the decimals.
  char Number[340];
  std::snprintf(Number, sizeof Number, "%.*f", Decimals, Value);
  return Number;
}

// The significant digits of a number printf wrote: its digits from the first that is not zero.
int SignificantDigits(const std::string& Plain) {
  int Count = 0;
  bool Started = false;
  for (const char C : Plain)
    if (IsDigit(C)) {
      Started = Started || C != '0';
      Count += Started;
    }
  return Count;
}

} // namespace

std::string FormatInteger(int64_t Value, const TNumberFormat& Format) {
  return Localised(std::to_string(Value), Format);
}

std::string FormatFixed(double Value, int Decimals, const TNumberFormat& Format) {
  if (!std::isfinite(Value))
    return std::isnan(Value) ? "\u2014" : Value > 0 ? "\u221e" : std::string(kMinus) + "\u221e";
  // A zero keeps no sign; a small negative number that rounds to zero keeps its minus.
  if (Value == 0)
    Value = 0;
  return Localised(PrintFixed(Value, std::clamp(Decimals, 0, kMostDecimals)), Format);
}

std::string FormatFactor(double Value, const TNumberFormat& Format) {
  const double Size = std::abs(Value);
  int Decimals = 2;
  if (std::isfinite(Size) && Size > 0 && Size < 0.1) {
    Decimals = std::min(2 - static_cast<int>(std::floor(std::log10(Size))), kMostDecimals);
    // Rounded up to the next power of ten (0.009996 to 0.01000), it has a digit too many.
    if (Decimals > 2 && SignificantDigits(PrintFixed(Size, Decimals)) > 3)
      --Decimals;
  }
  return FormatFixed(Value, Decimals, Format);
}

std::string FormatFraction(int64_t Numerator, int64_t Denominator, const TNumberFormat& Format) {
  if (Denominator < 0) {
    Numerator = -Numerator;
    Denominator = -Denominator;
  }
  const int64_t Common = std::max<int64_t>(std::gcd(Numerator, Denominator), 1);
  Numerator /= Common;
  Denominator /= Common;
  if (Denominator == 1)
    return FormatInteger(Numerator, Format);
  return FormatInteger(Numerator, Format) + "/" + FormatInteger(Denominator, Format);
}

std::string StraightnessWords(const TStraightness& S, const TViewWords& W) {
  // Two decimals for both numbers: the exact one is a rounding error of the floats, and "0.00"
  // says so to a student where "2.9e-17" puzzles.
  const auto Pixels = [&W](bool Has, TFloat Value) {
    return Has ? FillIn(W.Pixels, {FormatFixed(static_cast<double>(Value), 2, W.Numbers)}) : W.None;
  };
  return FillIn(W.OffTheLine,
                {Pixels(S.HasPixel, S.PixelOffLine), Pixels(S.HasExact, S.ExactOffLine)});
}

std::string MenelausFactorWords(const TMenelausSide& Side, const TFigure& Figure,
                                const TViewWords& W) {
  // The point is named by its pair, the lower circle first: S13 on the side from 3 to 1.
  const std::string Name =
      MeetingPointName(std::min(Side.From, Side.To), std::max(Side.From, Side.To));
  // The external centre divides the side in -R(From) : R(To).
  const std::string Exact =
      FormatFraction(-int64_t{Figure.Circles[Side.From].R}, Figure.Circles[Side.To].R, W.Numbers);
  return FillIn(W.MenelausFactor,
                {Name, FormatFactor(static_cast<double>(Side.BuiltRatio), W.Numbers), Exact,
                 std::to_string(Side.From), std::to_string(Side.To)});
}

std::string MenelausProductWords(const TMenelaus& M, const TViewWords& W) {
  switch (M.Missing) {
  case TNoMenelaus::FewerThanThree:
    return {};
  case TNoMenelaus::SameSize:
    return FillIn(W.MenelausSameSize, {std::to_string(M.A), std::to_string(M.B)});
  case TNoMenelaus::CentresOnOneLine:
    return W.MenelausOneLine;
  case TNoMenelaus::NotMissing:
    break;
  }
  // Menelaus' theorem says -1 for every triangle and line; the floats' product says it too, to
  // their rounding, so the words give the theorem's number.
  const std::string Exact = FormatInteger(-1, W.Numbers);
  if (!M.HasBuiltProduct)
    return FillIn(W.MenelausNoProduct, {Exact});
  std::string Factors;
  for (const TMenelausSide& Side : M.Sides)
    Factors += (Factors.empty() ? "(" : " \u00d7 (") +
               FormatFactor(static_cast<double>(Side.BuiltRatio), W.Numbers) + ")";
  return FillIn(W.MenelausProduct,
                {Factors, FormatFactor(static_cast<double>(M.BuiltProduct), W.Numbers), Exact});
}

std::string NoRedLineWords(const TFigure& Figure, const TViewWords& W) {
  return NoRedLineText(Figure, W.SameSize, W.Inside, W.TangentsDoNotMeet);
}
