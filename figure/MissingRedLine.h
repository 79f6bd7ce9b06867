#pragma once

// Why a figure of three circles shows no red line, told by the first pair, in the figure's pair
// order (1, 2), (1, 3), (2, 3), whose external tangents meet in no point.

#include "figure/Figure.h"

enum class TNoRedLine {
  // The red line is there, or there are fewer than three circles for it.
  NotMissing,
  // Circles A and B have one radius: their external tangents are parallel.
  SameSize,
  // Circle A, the smaller, lies inside circle B or touches it from inside: they have no external
  // tangents.
  Inside,
  // The tangents of circles A and B, in whole pixels, do not cross in one point.
  TangentsDoNotMeet,
  // Every pair's tangents meet, yet the figure holds no red line (it was never built).
  Unexplained
};

// A and B are written for the reasons that name a pair, and only for those.
[[nodiscard]] TNoRedLine WhyNoRedLine(const TFigure& Figure, int& A, int& B);
