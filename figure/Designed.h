#pragma once

// The numbers the window and its figure are built to, each written once: the drawing surface,
// the client area around it and the window's width, the radii an edit can leave, how the pairs of
// circles are numbered and where an unseeded random figure takes its seed.

#include <cassert>
#include <chrono>
#include <cstdint>

// The drawing surface, PaintBox1: pixels 0..568 on each axis, so that one pixel, (284, 284), is
// its centre.
inline constexpr int32_t kPaintBoxSide = 569;

// The window's client area at zoom 1, which the figure's background spans beyond the surface.
inline constexpr int32_t kDesignedClientWidth = 937;
inline constexpr int32_t kDesignedClientHeight = 635;
// The window's outer width at zoom 1, which "Make random circles" is laid out for: its ranges
// give a figure in a few dozen attempts.
inline constexpr int32_t kDesignedWindowWidth = 953;

// The radii an edit can leave: a drag never sizes a circle below 4, and the farthest a clamped
// pointer gets from a clamped centre is Trunc(sqrt(8) * kCoordinateLimit).
inline constexpr int32_t kSmallestRadius = 4;
inline constexpr int32_t kLargestRadius = 2'828'427;

// Pair K of circles A < B: 1 is circles 1 and 2, 2 is 1 and 3, 3 is 2 and 3. Pair K owns the
// tangent lines 2K - 1 and 2K.
[[nodiscard]] constexpr int PairNumber(int A, int B) {
  assert(1 <= A && A < B && B <= 3);
  return A + B - 2;
}
constexpr void PairCircles(int K, int& A, int& B) {
  assert(1 <= K && K <= 3);
  A = K == 3 ? 2 : 1;
  B = K == 1 ? 2 : 3;
}

// The seed of a random figure nobody gave one: the clock's count, cut to 32 bits, differs from
// one start to the next.
[[nodiscard]] inline uint32_t ClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
