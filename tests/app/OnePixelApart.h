#pragma once

// A teacher's figure for the window tests: circles 2 and 3 of one size, so their tangents are
// parallel and there is no red line; a pixel more or less on circle 3 and both must show.

#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QImage>

#include <gtest/gtest.h>

inline TFigure TwoEqualCircles() {
  return MakeFigure({{455, 340, 80}, {60, 510, 20}, {400, 26, 20}}, TLines::Built);
}

// Whether the surface as painted shows pair 2-3's two tangents, each drawn at the middle of its
// stretch between the touching points, and the red line.
inline testing::AssertionResult ShowsPairTwoThreeAndTheRedLine(const QImage& Surface,
                                                               const TFigure& F) {
  TLine E[2];
  if (!ExternalTangents(F.Circles[2], F.Circles[3], E[0], E[1]))
    return testing::AssertionFailure() << "circles 2 and 3 have no tangents";
  for (const TLine& Tangent : E) {
    const TPoint M = Middle(Tangent);
    bool Drawn = false;
    for (int DY = -1; DY <= 1; ++DY)
      for (int DX = -1; DX <= 1; ++DX)
        Drawn = Drawn || IsDark(Pixel(Surface, M.X + DX, M.Y + DY));
    if (!Drawn)
      return testing::AssertionFailure() << "no tangent drawn at " << M.X << ", " << M.Y;
  }
  if (const int Red = CountPixels(Surface, IsRed); Red < 100)
    return testing::AssertionFailure() << "only " << Red << " red pixels";
  return testing::AssertionSuccess();
}
