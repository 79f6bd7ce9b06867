#pragma once

// The figure the demonstration shows: up to three circles, the two external tangents of each
// pair, and the red line through the three points where the tangent pairs meet. Also the
// decisions of mouse editing, so that both run and are tested without a window.

#include "UGeometry.h"

#include <array>
#include <cassert>
#include <span>

// A fixed array numbered Low..High, as the figure numbers its circles (1..3) and lines (1..6).
template <typename T, int Low, int High> class TNumberedArray {
public:
  [[nodiscard]] T& operator[](int Index) {
    assert(Index >= Low && Index <= High);
    return Items[static_cast<std::size_t>(Index - Low)];
  }
  [[nodiscard]] const T& operator[](int Index) const {
    assert(Index >= Low && Index <= High);
    return Items[static_cast<std::size_t>(Index - Low)];
  }
  friend bool operator==(const TNumberedArray&, const TNumberedArray&) = default;

private:
  std::array<T, High - Low + 1> Items{};
};

inline constexpr TPoint UnsetPoint{-1, -1};
inline constexpr TLine UnsetLine{UnsetPoint, UnsetPoint};

[[nodiscard]] constexpr bool IsUnsetPoint(TPoint P) {
  return P.X == -1 && P.Y == -1;
}

// The distance used to hit circles: truncated, and never below 4.
[[nodiscard]] int32_t HitDistance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

enum class TMouseButton { Left, Right, Middle };

// Where a press wants the mouse cursor to go; the window carries it out where it can.
struct TCursorRequest {
  enum class TKind { None, ShiftBy, MoveTo };
  TKind Kind = TKind::None;
  // The offset from the cursor's position for ShiftBy; a drawing-surface point for MoveTo.
  TPoint Point;
  friend bool operator==(const TCursorRequest&, const TCursorRequest&) = default;
};

class TFigure {
public:
  // A new figure is all zeros: no circles, and every line the zero segment at (0, 0).
  TNumberedArray<TCircle, 1, 3> Circles;
  int CircleCount = 0;
  // Pair k of circles A < B (k = A + B - 2) owns lines 2k - 1 and 2k.
  TNumberedArray<TLine, 1, 6> TangentLines;
  TLine RedLine1;
  TLine RedLine2;
  int DragIndex = 0;
  bool MovingCenter = false;

  // No circles (CircleCount 0), every line unset, no drag; the entries of Circles and
  // MovingCenter keep their stale values.
  void ResetFigure();
  // A reset figure holding Circles (at most three, in their order); no pair is computed yet.
  void PlaceCircles(std::span<const TCircle> Circles);
  // Computes every pair whose circles exist, in the order (1, 2), (1, 3), (2, 3), and with three
  // circles the red line: what a finished drag leaves for each pair it touched.
  void RebuildFigure();
  // Computes the external tangents of circles A < B into their pair's lines, or unsets them.
  bool MakePairTangents(int A, int B);
  // Extends each tangent pair to its intersection point and joins the three points.
  bool MakeRedLine();

  // The lowest-numbered circle whose disc holds (X, Y), or 0.
  [[nodiscard]] int FindCircleAt(int32_t X, int32_t Y) const;

  // Mouse editing on the drawing surface; coordinates are surface pixels and may lie outside
  // it while a drag goes on.
  TCursorRequest MouseDown(TMouseButton Button, int32_t X, int32_t Y);
  void MouseMove(int32_t X, int32_t Y);
  void MouseUp();

  // True once the red line has been built: neither unset nor the zero segments of a new figure.
  [[nodiscard]] bool HasRedLine() const { return RedLine1 != UnsetLine && RedLine1 != TLine{}; }
};
