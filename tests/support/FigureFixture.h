#pragma once

// The one way tests, benchmarks and the fuzz harness set up a figure from its circles.

#include "figure/Designed.h"
#include "figure/Figure.h"
#include "figure/RandomFigure.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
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
