#pragma once

// The figure the demonstration shows: up to three circles, the two external tangents of each
// pair, and the red line through the three points where the tangent pairs meet. Also the
// decisions of mouse and keyboard editing, so that all of it runs and is tested without a window.

#include "figure/Designed.h"
#include "figure/PlaneView.h"
#include "geometry/UGeometry.h"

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

inline constexpr TPoint kPaintBoxCentre{kPaintBoxSide / 2, kPaintBoxSide / 2};

enum class TMouseButton { Left, Right, Middle };

// Where a press wants the mouse cursor to go; the window carries it out where it can.
struct TCursorRequest {
  enum class TKind { None, ShiftBy, MoveTo };
  TKind Kind = TKind::None;
  // The offset from the cursor's position for ShiftBy, in surface pixels; a surface pixel for
  // MoveTo.
  TPoint Point;
  friend bool operator==(const TCursorRequest&, const TCursorRequest&) = default;
};

// What a key did: the window repaints for either change, and records an undo step only when the
// figure itself changed (a new circle is also a new selection; that counts as FigureChanged).
enum class TKeyResult { Nothing, SelectionChanged, FigureChanged };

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
  // The same on the surface at View: the lowest-numbered circle whose disc, as View shows it,
  // holds surface pixel P. The hit distance is measured on the surface, so that the circle takes
  // a press wherever its rim is drawn and a dot of 4 pixels or less is never hit.
  [[nodiscard]] int FindCircleAt(TPoint P, const TPlaneView& View) const;

  // Mouse editing on the drawing surface at the designed view; coordinates are surface pixels and
  // may lie outside it while a drag goes on.
  TCursorRequest MouseDown(TMouseButton Button, int32_t X, int32_t Y);
  void MouseMove(int32_t X, int32_t Y);
  void MouseUp();
  // A press on surface pixel P at View. Its distances, "within a few pixels of the centre" and
  // the rim, are surface pixels; a new circle or a moved centre takes the figure pixel nearest
  // the press, and the cursor request is in surface pixels at View. The moves that follow take
  // figure pixels (FigurePixelAt of the pointer).
  TCursorRequest MouseDown(TMouseButton Button, TPoint P, const TPlaneView& View);
  // A press of a finger or a pen at View, which covers more than the mouse's pixel and has no
  // cursor to move: the nearest centre less than Reach surface pixels away at View takes hold of
  // its circle, whose centre then follows the finger from where it is; otherwise the nearest rim
  // less than Reach away, from inside or outside, or else the disc pressed, starts a resize;
  // otherwise a new circle, as with the mouse. So a second tap on the circle a tap has just made
  // holds that circle instead of making another. The request says where the mouse's cursor would
  // go, which the moves that follow are taken relative to (see TEditSession).
  TCursorRequest FingerDown(TPoint P, const TPlaneView& View, int32_t Reach);

  // The figure a drag of circle Index leaves once released, without the mouse: the centre moved
  // to (X, Y) or the radius set to R, each clamped to the range a drag reaches, then the pairs of
  // that circle in the drag's order and the red line with three circles. They recompute even
  // when the circle stays where it was, and leave DragIndex and MovingCenter alone. A circle
  // that does not exist is left alone.
  void DragCentreTo(int Index, int32_t X, int32_t Y);
  void DragRadiusTo(int Index, int32_t R);

  // Keyboard editing acts on one selected circle, which is not a drag: no key sets DragIndex, so
  // the next mouse move does not take the circle with it. While the mouse drags a circle, every
  // key is refused (Nothing), so that mouse and keys never hold a circle at once.
  [[nodiscard]] int SelectedCircle() const; // 0 for none
  TKeyResult SelectCircle(int Index);       // Nothing unless circle Index exists
  TKeyResult ClearSelection();
  // The selected centre moves by (DX, DY), within +-kCoordinateLimit, as a drag would move it.
  TKeyResult MoveSelectedCircle(int32_t DX, int32_t DY);
  // The selected radius changes by DR, within kSmallestRadius..kLargestRadius, as a rim drag
  // would change it.
  TKeyResult ResizeSelectedCircle(int32_t DR);
  // With fewer than three circles, a new one at FindInsertPlace of the first radius of 40, 60
  // and 25 that no circle has, left as the mouse leaves a circle it made, and selected. Nothing
  // when every pixel of Within is taken.
  TKeyResult InsertCircle(const TPixelBox& Within = kPaintBoxPixels);
  // The pixel of Within (the part of the plane in sight; the surface at the designed view)
  // nearest the next circle's anchor where no circle is hit (FindCircleAt is 0): (284, 284) for
  // circle 1, (150, 150) for circle 2, (190, 270) for circle 3; the least Euclidean distance, and
  // among equal distances the least y, then the least x. False with three circles, and when every
  // pixel of Within is hit.
  [[nodiscard]] bool FindInsertPlace(TPoint& P, const TPixelBox& Within = kPaintBoxPixels) const;

  // True once the red line has been built: neither unset nor the zero segments of a new figure.
  // Both segments are looked at, since a built one can still equal a marker (two meeting points
  // at (-1, -1), or at (0, 0)); only three meeting points on one of those would be missed.
  [[nodiscard]] bool HasRedLine() const {
    return !(RedLine1 == UnsetLine && RedLine2 == UnsetLine) &&
           !(RedLine1 == TLine{} && RedLine2 == TLine{});
  }

private:
  // The ends of a press: a new circle of radius 4 sized from its rim, or circle DragIndex sized
  // with the cursor sent onto its rim along the ray from the centre through (X, Y).
  TCursorRequest StartNewCircle(TPoint P, const TPlaneView& View);
  TCursorRequest StartResize(TPoint P, const TPlaneView& View);
  // The pairs that contain circle Index, in the order a drag of it recomputes them.
  void RecomputePairsOf(int Index);
  // RecomputePairsOf, then the red line with three circles: what a move and release leave.
  void FinishEditOf(int Index);
  // The pixel of row Y within Left..Right nearest column AnchorX where no circle is hit, on a tie
  // the left one; false when the whole row is hit.
  bool NearestFreeInRow(int32_t Y, int32_t AnchorX, int32_t Left, int32_t Right, int32_t& X) const;

  // Kept apart from the drag fields; above CircleCount it is stale (the figure was reset or
  // replaced) and means none.
  int SelectedIndex = 0;
};

// Whether two figures show the same: the circles that exist, every line and the red line. The
// drag and the selection, and stale entries beyond CircleCount, do not count; nor does a line
// not computed being a new figure's zero segment or a reset one's unset line, except for the red
// line's ends, which three circles mark wherever they are.
[[nodiscard]] bool ShowsSameFigure(const TFigure& A, const TFigure& B);
