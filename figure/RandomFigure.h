#pragma once

// "Make random circles": three random circles of falling size whose whole construction, the
// tangents and the red line included, fits on the drawing surface.

#include "figure/Designed.h"
#include "figure/Figure.h"

#include <cstdint>
#include <functional>
#include <random>

// A uniformly distributed integer in 0..N - 1, for N >= 1.
using TRandom = std::function<int32_t(int32_t N)>;

// A seeded source for TRandom that gives the same numbers for a seed with any standard library
// (the distributions of <random> are not specified to the bit): the engine's own draws, with
// those above the largest multiple of N thrown away so that every value is equally likely.
class TSeededRandom {
public:
  explicit TSeededRandom(uint32_t Seed = 1) : Engine(Seed) {}
  void Seed(uint32_t Seed) { Engine.seed(Seed); }
  int32_t operator()(int32_t N) {
    const uint32_t Range = static_cast<uint32_t>(N);
    const uint32_t Limit = UINT32_MAX - UINT32_MAX % Range;
    uint32_t Draw;
    do
      Draw = static_cast<uint32_t>(Engine());
    while (Draw >= Limit);
    return static_cast<int32_t>(Draw % Range);
  }

private:
  std::mt19937 Engine;
};

// Attempts allowed with the window's own width, and then with the designed width.
inline constexpr long kAttemptsPerWidth = 100'000;

// True when both ends lie within 0..PW and 0..PH, bounds included.
[[nodiscard]] bool InPaintBox(TLine L, int32_t PW, int32_t PH);

// One attempt from a cleared figure, with the ranges of the outer window width W on a
// surface of PW x PH. True when the figure it left is complete and fits.
bool TryRandomFigure(TFigure& Figure, const TRandom& Random, int32_t W, int32_t PW, int32_t PH);

struct TRandomFigureResult {
  bool Made = false;
  long Attempts = 0;     // in all, over both widths
  int32_t WidthUsed = 0; // the width whose ranges gave the figure
};

// Repeats attempts until one succeeds. A wide window makes success rare (and impossible from
// about 3,360 pixels), so after kAttemptsPerWidth attempts the ranges of the designed width
// take over; if those fail as often, the figure is left cleared.
TRandomFigureResult MakeRandomCircles(TFigure& Figure, const TRandom& Random, int32_t W, int32_t PW,
                                      int32_t PH);
