#include "figure/Animation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace {

using TSwing = TDrift::TSwing;

constexpr TFloat kPi = std::numbers::pi_v<TFloat>;

// A full swing takes 12 to 30 seconds: slow enough to follow, and even the widest swing (a
// circle of radius 4, 280 pixels either side of the middle) moves under 2.5 pixels in a 16 ms
// frame.
constexpr TFloat kShortestPeriod = 12'000;
constexpr TFloat kLongestPeriod = 30'000;

// How far a centre swings either side of the middle pixel: as far as keeps the circle on the
// surface, not at all for a circle too large to fit.
int32_t Reach(int32_t Middle, int32_t R) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{Middle} - R, 0, Middle));
}

// The raw draws of mt19937 are fixed by the standard and its distributions are not; mapping
// them here makes a seed give the same paths with every standard library.
TFloat Fraction(std::mt19937& Random) {
  return static_cast<TFloat>(Random()) / TFloat(4294967296);
}

// One axis of a path for a circle of radius R whose centre is at Start on that axis, or with no
// start when the path has no circle yet. Every axis draws the same three numbers whatever its
// start, so that a circle's path does not depend on the circles before it.
TSwing MakeSwing(std::mt19937& Random, int32_t Middle, bool HasStart, int32_t Start, int32_t R) {
  const TFloat Period = kShortestPeriod + (kLongestPeriod - kShortestPeriod) * Fraction(Random);
  const bool Backward = Random() % 2 == 1;
  const TFloat FreePhase = 2 * kPi * Fraction(Random);
  const TFloat Speed = 2 * kPi / Period;
  const int32_t Half = Reach(Middle, R);
  if (!HasStart || Half == 0)
    return {Speed, FreePhase};
  // sin(Phase) = Offset puts the centre at Start; of the two phases that do, the seed picks the
  // one whose first move goes up the axis or the one going down.
  const TFloat Offset =
      std::clamp(static_cast<TFloat>(Start - Middle) / Half, TFloat(-1), TFloat(1));
  const TFloat Rising = std::asin(Offset);
  return {Speed, Backward ? kPi - Rising : Rising};
}

int32_t SwingAt(const TSwing& Swing, int32_t Middle, int32_t R, TFloat Milliseconds) {
  // |sin| <= 1 and the reach is whole, so the rounded centre stays within the circle's range.
  const int32_t Half = Reach(Middle, R);
  return Middle + Round(Half * std::sin(Swing.Phase + Swing.Speed * Milliseconds));
}

} // namespace

TDrift::TDrift(const TFigure& Start, uint32_t Seed) {
  std::mt19937 Random(Seed);
  for (int I = 1; I <= 3; ++I) {
    const bool HasStart = I <= Start.CircleCount;
    const TCircle C = HasStart ? Start.Circles[I] : TCircle{};
    Paths[I].X = MakeSwing(Random, kPaintBoxCentre.X, HasStart, C.X, C.R);
    Paths[I].Y = MakeSwing(Random, kPaintBoxCentre.Y, HasStart, C.Y, C.R);
  }
}

bool TDrift::ApplyAt(TFigure& F, double Milliseconds) const {
  if (!std::isfinite(Milliseconds))
    return false;
  for (int I = 1; I <= F.CircleCount; ++I) {
    const TPath& Path = Paths[I];
    const int32_t R = F.Circles[I].R;
    F.DragCentreTo(I, SwingAt(Path.X, kPaintBoxCentre.X, R, Milliseconds),
                   SwingAt(Path.Y, kPaintBoxCentre.Y, R, Milliseconds));
  }
  return true;
}

double LoopFrameTime(int Frame, int Frames, double LoopMilliseconds) {
  if (Frames <= 0)
    return 0;
  // In whole frames first, so that the frames on the way back are exactly those on the way out.
  const int Out = std::min(Frame, Frames - Frame);
  return std::max(Out, 0) * LoopMilliseconds / Frames;
}

TAnimationLoop::TAnimationLoop(const TFigure& From, uint32_t Seed, int Seconds, int FramesPerSecond)
    : Start(From), Drift(From, Seed), LoopSeconds(Seconds), Rate(FramesPerSecond),
      FrameCount(Seconds < 1 || FramesPerSecond < 1
                     ? 0
                     : static_cast<int>(
                           std::min<int64_t>(int64_t{Seconds} * FramesPerSecond, INT32_MAX))) {}

TFigure TAnimationLoop::FigureAt(int Frame) const {
  TFigure F = Start;
  if (Frame >= 0 && Frame < FrameCount)
    Drift.ApplyAt(F, LoopFrameTime(Frame, FrameCount, 1000.0 * LoopSeconds));
  return F;
}
