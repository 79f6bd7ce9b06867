#pragma once

// The one way tests, benchmarks and the fuzz harness set up a figure from its circles.

#include "figure/ConstructionSteps.h"
#include "figure/Designed.h"
#include "figure/Figure.h"
#include "figure/Lesson.h"
#include "figure/RandomFigure.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

enum class TLines { None, Built };

// A reset figure of Circles; with TLines::Built every pair and the red line are computed, as
// after a finished edit.
inline TFigure MakeFigure(std::initializer_list<TCircle> Circles, TLines Lines = TLines::None) {
  TFigure F;
  const std::vector<TCircle> List(Circles);
  F.PlaceCircles(List);
  if (Lines == TLines::Built)
    F.RebuildFigure();
  return F;
}

// The figure "Make random circles" makes on the designed window from the random source of Seed;
// every seed from 1 on makes one.
inline TFigure SeededFigure(uint32_t Seed) {
  TSeededRandom Random(Seed);
  TFigure F;
  MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
  return F;
}

// Where Insert looks for room, by brute force: the pixel of Box nearest Anchor where no circle is
// hit, on a tie the first in rows from the top; false when every pixel of Box is hit.
inline bool NearestFreePixelIn(const TFigure& F, const TPixelBox& Box, TPoint Anchor, TPoint& P) {
  bool Found = false;
  int64_t Best = 0;
  for (int32_t Y = Box.Top; Y <= Box.Bottom; ++Y)
    for (int32_t X = Box.Left; X <= Box.Right; ++X) {
      const int64_t Squared = SquaredDistance({X, Y}, Anchor);
      if ((!Found || Squared < Best) && F.FindCircleAt(X, Y) == 0) {
        Found = true;
        Best = Squared;
        P = {X, Y};
      }
    }
  return Found;
}

// A lesson of any views, each on or off, and any construction step, drawn from Random.
inline TLesson RandomLesson(std::mt19937& Random) {
  std::uniform_int_distribution<int> Bit(0, 1);
  std::uniform_int_distribution<int32_t> Step(1, kConstructionSteps);
  TLesson Lesson;
  for (const TViewName& View : kViewNames)
    Lesson.Views.*View.Field = Bit(Random) == 1;
  Lesson.Views.ConstructionStep = Step(Random);
  return Lesson;
}
