#pragma once

// Figures compared field by field in tests, with the fields that differ in the message.

#include "Figure.h"

#include <gtest/gtest.h>

#include <sstream>

// Every field an edit maintains, integer for integer. MovingCenter only tells how the last drag
// began, and the selection belongs to the keys, so neither is compared.
inline testing::AssertionResult SameFigure(const TFigure& A, const TFigure& B) {
  std::ostringstream Differences;
  for (int I = 1; I <= 3; ++I)
    if (A.Circles[I] != B.Circles[I])
      Differences << " circle " << I;
  if (A.CircleCount != B.CircleCount)
    Differences << " count " << A.CircleCount << "/" << B.CircleCount;
  for (int I = 1; I <= 6; ++I)
    if (A.TangentLines[I] != B.TangentLines[I])
      Differences << " line " << I;
  if (A.RedLine1 != B.RedLine1 || A.RedLine2 != B.RedLine2)
    Differences << " red line";
  if (A.DragIndex != B.DragIndex)
    Differences << " DragIndex " << A.DragIndex << "/" << B.DragIndex;
  if (Differences.str().empty())
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "differ in" << Differences.str();
}
