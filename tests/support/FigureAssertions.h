#pragma once

// Figures compared field by field in tests, naming the first field that differs.

#include "figure/Figure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline std::ostream& operator<<(std::ostream& Out, TPoint P) {
  return Out << "(" << P.X << ", " << P.Y << ")";
}
inline std::ostream& operator<<(std::ostream& Out, TLine L) {
  return Out << L.P1 << "-" << L.P2;
}
inline std::ostream& operator<<(std::ostream& Out, TCircle C) {
  return Out << "{" << C.X << ", " << C.Y << ", r " << C.R << "}";
}

namespace FigureComparison {

template <typename T>
bool Differ(testing::AssertionResult& Result, const std::string& Field, const T& A, const T& B) {
  if (A == B)
    return false;
  Result = testing::AssertionFailure() << Field << ": " << A << " vs " << B;
  return true;
}

} // namespace FigureComparison

// A line no construction has made yet: unset, or the zero segment of a figure never reset.
inline bool IsBlankLine(TLine L) {
  return L == UnsetLine || L == TLine{};
}

// What a figure shows: its circles, their count, the tangent lines of every pair of existing
// circles and, with three circles, the red line. Any other line is blank in both, though one may
// be unset where the other still holds the zero segment of a new figure.
inline testing::AssertionResult SameShownFigure(const TFigure& A, const TFigure& B) {
  using FigureComparison::Differ;
  testing::AssertionResult Result = testing::AssertionSuccess();
  if (Differ(Result, "CircleCount", A.CircleCount, B.CircleCount))
    return Result;
  for (int I = 1; I <= A.CircleCount; ++I)
    if (Differ(Result, "circle " + std::to_string(I), A.Circles[I], B.Circles[I]))
      return Result;
  const auto Compare = [&Result](const std::string& Field, TLine L1, TLine L2, bool Exists) {
    if (Exists)
      return Differ(Result, Field, L1, L2);
    if (IsBlankLine(L1) && IsBlankLine(L2))
      return false;
    Result = testing::AssertionFailure() << Field << " should not exist: " << L1 << " vs " << L2;
    return true;
  };
  constexpr int Pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
  for (int K = 1; K <= 3; ++K) {
    const bool Exists = Pairs[K - 1][1] <= A.CircleCount;
    for (const int I : {2 * K - 1, 2 * K})
      if (Compare("tangent line " + std::to_string(I), A.TangentLines[I], B.TangentLines[I],
                  Exists))
        return Result;
  }
  const bool HasThree = A.CircleCount == 3;
  if (Compare("RedLine1", A.RedLine1, B.RedLine1, HasThree) ||
      Compare("RedLine2", A.RedLine2, B.RedLine2, HasThree))
    return Result;
  return Result;
}

// Every field an edit maintains, integer for integer, the stale circles above CircleCount
// included. MovingCenter only tells how the last drag began, and the selection belongs to the
// keys, so neither is compared.
inline testing::AssertionResult SameFigure(const TFigure& A, const TFigure& B) {
  using FigureComparison::Differ;
  testing::AssertionResult Result = testing::AssertionSuccess();
  for (int I = 1; I <= 3; ++I)
    if (Differ(Result, "circle entry " + std::to_string(I), A.Circles[I], B.Circles[I]))
      return Result;
  if (Differ(Result, "CircleCount", A.CircleCount, B.CircleCount))
    return Result;
  for (int I = 1; I <= 6; ++I)
    if (Differ(Result, "tangent line " + std::to_string(I), A.TangentLines[I], B.TangentLines[I]))
      return Result;
  if (Differ(Result, "RedLine1", A.RedLine1, B.RedLine1) ||
      Differ(Result, "RedLine2", A.RedLine2, B.RedLine2))
    return Result;
  Differ(Result, "DragIndex", A.DragIndex, B.DragIndex);
  return Result;
}

// Every field exactly, the stale circles above CircleCount and the drag state included.
inline testing::AssertionResult SameWholeFigure(const TFigure& A, const TFigure& B) {
  testing::AssertionResult Result = SameFigure(A, B);
  if (Result)
    FigureComparison::Differ(Result, "MovingCenter", A.MovingCenter, B.MovingCenter);
  return Result;
}
