/*
 * Applies pointer, key and button events to one figure, Model, and cuts the changes into steps by
 * comparing Model with a copy saved when the change began. Gestures, key runs and the animation
 * keep that copy across events; the buttons take theirs within one call. FinishEdit closes a key
 * run or an animation before a new change takes its copy, so that no change lands in two steps.
 * The plane view lives beside the figure: Follow recomputes it after changes, and moving it by
 * hand switches that off.
 */
#include "figure/EditSession.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Arrow keys move by one pixel, by ten with Shift; Page Up and Page Down resize by ten.
constexpr int32_t kSmallStep = 1;
constexpr int32_t kLargeStep = 10;

// kFingerReach in surface pixels; a screen pixel's size that no screen has (none, NaN, a
// thousand surface pixels) counts as the nearest one that a screen may have.
int32_t FingerReach(TFloat ScreenPixel) {
  // NaN fails the comparison and so gives 1. The cap of 64 keeps the product at 1280 or less, and
  // the outer max keeps a reach of 1 where a tiny size, say 0.01, gives 0.2 and rounds to 0.
  const TFloat Size = ScreenPixel > 0 ? std::min<TFloat>(ScreenPixel, 64) : 1;
  return std::max(1, Round(kFingerReach * Size));
}

} // namespace

void TEditSession::Settle() {
  Settled = Model;
  ++Settlements;
}

// Before may refer into GestureStart or KeyRunStart, so callers reset those after this call, not
// before. The figure settles even when no step is added.
void TEditSession::Finish(const TFigure& Before, TEditKind Kind, int Circle,
                          TFinishedEdits& Finished) {
  if (!ShowsSameFigure(Before, Model))
    Finished.push_back({Before, Model, Kind, Circle});
  Settle();
}

// The first circle that differs names the step. A new circle has the highest number, so the count
// serves as its index, and checking the count first keeps the loop from comparing it with an
// unused slot of Before.
void TEditSession::FinishGesture(const TFigure& Before, TFinishedEdits& Finished) {
  const TFigure& After = Model;
  if (After.CircleCount > Before.CircleCount)
    return Finish(Before, TEditKind::NewCircle, After.CircleCount, Finished);
  for (int I = 1; I <= After.CircleCount; ++I) {
    const TCircle &Old = Before.Circles[I], &New = After.Circles[I];
    // A centre that moved names the step even when the radius changed as well.
    if (Old.X != New.X || Old.Y != New.Y)
      return Finish(Before, TEditKind::Move, I, Finished);
    if (Old.R != New.R)
      return Finish(Before, TEditKind::Resize, I, Finished);
  }
  // No circle differs here, but the lines still may; if they match too, Finish adds nothing.
  Finish(Before, TEditKind::EditFigure, 0, Finished);
}

void TEditSession::SetFigure(const TFigure& Figure) {
  Model = Figure;
  GestureStart.reset();
  PointerShift = {};
  KeyRunStart.reset();
  Drift.reset();
  Panning = false;
  Settle();
  Follow();
}

TFinishedEdits TEditSession::Press(TMouseButton Button, int32_t X, int32_t Y,
                                   TCursorRequest& Cursor) {
  return Press(TPress{.Button = Button, .X = X, .Y = Y}, Cursor);
}

TFinishedEdits TEditSession::Press(const TPress& P, TCursorRequest& Cursor) {
  // Must come before GestureStart is copied, or the changes of the key run or animation would be
  // counted again in the gesture's step.
  TFinishedEdits Finished = FinishEdit();
  // A second button pressed during a gesture keeps the first copy, so the whole gesture stays one
  // step.
  if (!GestureStart)
    GestureStart = Model;
  Panning = false;
  const bool WasDragging = IsDragging();
  const bool Finger = P.Pointer != TPointer::Mouse && P.Button == TMouseButton::Left;
  Cursor = Finger ? Model.FingerDown(TPoint{P.X, P.Y}, View, FingerReach(P.ScreenPixel))
                  : Model.MouseDown(P.Button, TPoint{P.X, P.Y}, View);
  // Only the press that begins a drag fixes its view; a later press during the drag must not swap
  // in a view that has since followed the figure.
  if (IsDragging() && !WasDragging)
    DragView = View;
  PointerShift = {};
  // The other buttons drag the plane, wherever they are pressed, and never edit.
  if (P.Button != TMouseButton::Left) {
    BeginPan(P.X, P.Y);
  } else if (Finger || !CursorMovable) {
    // ShiftBy already carries an offset, while MoveTo names a place and is turned into one: a
    // press at X = 100 asked to go to 130 gives 30, so a move to 105 is read as 135.
    if (Cursor.Kind == TCursorRequest::TKind::ShiftBy)
      PointerShift = Cursor.Point;
    else if (Cursor.Kind == TCursorRequest::TKind::MoveTo)
      PointerShift = {Cursor.Point.X - P.X, Cursor.Point.Y - P.Y};
  }
  Follow();
  return Finished;
}

void TEditSession::Move(int32_t X, int32_t Y) {
  // Counts from where the pan began, not from the last move, so nothing accumulates; 64 bits keep
  // the difference of two far-apart positions from overflowing.
  if (Panning)
    View = PanPlaneView(PanStartView, int64_t{X} - PanStart.X, int64_t{Y} - PanStart.Y);
  // Widened, then kept within 32 bits; the figure clamps what it is given anyway.
  const auto Shifted = [](int32_t V, int32_t By) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{V} + By, INT32_MIN, INT32_MAX));
  };
  const TPoint At = FigurePixelAt(IsDragging() ? DragView : View,
                                  TPoint{Shifted(X, PointerShift.X), Shifted(Y, PointerShift.Y)});
  Model.MouseMove(At.X, At.Y);
  if (IsDragging())
    Follow();
}

TFinishedEdits TEditSession::Release() {
  Model.MouseUp();
  Panning = false;
  PointerShift = {};
  TFinishedEdits Finished;
  // After CancelGesture there is no copy left, so the release that follows gives no step.
  if (GestureStart) {
    FinishGesture(*GestureStart, Finished);
    GestureStart.reset();
  }
  Follow();
  return Finished;
}

bool TEditSession::CancelGesture() {
  if (!GestureStart)
    return false;
  // The copy was made before the figure saw the press, so this also puts back DragIndex and the
  // selection.
  Model = *GestureStart;
  GestureStart.reset();
  Panning = false;
  PointerShift = {};
  // The figure is settled again, as the press found it: its words follow.
  Settle();
  Follow();
  return true;
}

bool TEditSession::BeginPinch(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2) {
  // Cancelling may make the view follow the restored figure, so it comes before the starting view
  // is saved.
  const bool Cancelled = CancelGesture();
  Panning = false;
  ShowByHand(View);
  Pinching = true;
  PinchX = (X1 + X2) / 2;
  PinchY = (Y1 + Y2) / 2;
  PinchDistance = std::hypot(X2 - X1, Y2 - Y1);
  PinchStartView = View;
  return Cancelled;
}

void TEditSession::MovePinch(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2) {
  if (!Pinching)
    return;
  // Fingers that landed on one spot pan only.
  const TFloat Distance = std::hypot(X2 - X1, Y2 - Y1);
  // Measured against the start of the pinch: fingers 100 apart that spread to 150 give 1.5,
  // applied to PinchStartView, so moves do not compound.
  const TFloat Factor = PinchDistance > 0 && Distance > 0 ? Distance / PinchDistance : 1;
  ShowByHand(PinchPlaneView(PinchStartView, Factor, PinchX, PinchY, (X1 + X2) / 2, (Y1 + Y2) / 2));
}

void TEditSession::ScalePlane(TFloat Factor, TFloat AtX, TFloat AtY) {
  ShowByHand(PinchPlaneView(View, Factor, AtX, AtY, AtX, AtY));
}

// Leaves DragView alone, so a drag under way keeps reading the pointer in a steady view while the
// shown one changes.
void TEditSession::Follow() {
  if (Following)
    View = WholeFigureView(Model).View;
}

void TEditSession::ShowByHand(const TPlaneView& Shown) {
  Following = false;
  View = HoldPlaneView(Shown);
  DragView = View;
}

// Following stays as it was, so while it is on the next Follow replaces this view.
void TEditSession::SetPlaneView(const TPlaneView& Shown) {
  View = HoldPlaneView(Shown);
  if (!IsDragging())
    DragView = View;
}

void TEditSession::ResetPlaneView() {
  SetPlaneView(kDesignedPlaneView);
  Follow();
}

void TEditSession::ShowDesignedPlane() {
  ShowByHand(kDesignedPlaneView);
}

void TEditSession::ShowWholeFigure() {
  SetPlaneView(WholeFigureView(Model).View);
}

void TEditSession::SetFollowing(bool On) {
  Following = On;
  Follow();
}

void TEditSession::ZoomPlane(int Steps, TFloat AtX, TFloat AtY) {
  ShowByHand(ZoomPlaneView(View, Steps, AtX, AtY));
}

void TEditSession::PanPlane(int32_t DX, int32_t DY) {
  ShowByHand(PanPlaneView(View, DX, DY));
}

bool TEditSession::BeginPan(int32_t X, int32_t Y) {
  if (IsDragging())
    return false;
  // Shows the same view again to end following, which would otherwise replace the panned view at
  // the next Follow.
  ShowByHand(View);
  Panning = true;
  PanStart = TPoint{X, Y};
  PanStartView = View;
  return true;
}

// A run that ends on the figure it began with, such as one step left and one back, adds no step.
void TEditSession::EndKeyRun(TFinishedEdits& Finished) {
  if (!KeyRunStart)
    return;
  FinishGesture(*KeyRunStart, Finished);
  KeyRunStart.reset();
}

template <typename TChange>
void TEditSession::ChangeSelected(TChange Change, TFinishedEdits& Finished) {
  if (KeyRunStart && KeyRunCircle != Model.SelectedCircle())
    EndKeyRun(Finished);
  // Copied before Change runs, since only its result tells whether the figure changed. A key that
  // changes nothing opens no run, and later keys of a run keep the first copy.
  const TFigure Start = Model;
  if (Change() != TKeyResult::FigureChanged)
    return;
  if (!KeyRunStart) {
    KeyRunStart = Start;
    KeyRunCircle = Model.SelectedCircle();
  }
  Settle();
}

TFinishedEdits TEditSession::Key(TEditKey Key, bool Shift) {
  if (IsAnimating())
    return StopAnimation();
  TFinishedEdits Finished;
  const int32_t Step = Shift ? kLargeStep : kSmallStep;
  const auto MoveBy = [&](int32_t DX, int32_t DY) {
    ChangeSelected([&] { return Model.MoveSelectedCircle(DX, DY); }, Finished);
  };
  const auto ResizeBy = [&](int32_t DR) {
    ChangeSelected([&] { return Model.ResizeSelectedCircle(DR); }, Finished);
  };
  switch (Key) {
  case TEditKey::Circle1:
  case TEditKey::Circle2:
  case TEditKey::Circle3: {
    const int Circle = Key == TEditKey::Circle1 ? 1 : Key == TEditKey::Circle2 ? 2 : 3;
    // Choosing the circle already selected leaves the run open.
    if (Model.SelectedCircle() != Circle)
      EndKeyRun(Finished);
    Model.SelectCircle(Circle);
    break;
  }
  case TEditKey::Left:
    MoveBy(-Step, 0);
    break;
  case TEditKey::Right:
    MoveBy(Step, 0);
    break;
  case TEditKey::Up:
    MoveBy(0, -Step);
    break;
  case TEditKey::Down:
    MoveBy(0, Step);
    break;
  case TEditKey::Grow:
    // The resize keys ignore Shift; the key itself carries the size of the step.
    ResizeBy(kSmallStep);
    break;
  case TEditKey::Shrink:
    ResizeBy(-kSmallStep);
    break;
  case TEditKey::GrowMore:
    ResizeBy(kLargeStep);
    break;
  case TEditKey::ShrinkMore:
    ResizeBy(-kLargeStep);
    break;
  case TEditKey::Insert: {
    // The run ends before the copy is taken, so its step comes first and the new circle gets its
    // own. The run stays ended even if no circle could be added.
    EndKeyRun(Finished);
    const TFigure Before = Model;
    // At another view than the designed one, in the part of the plane in sight.
    if (Model.InsertCircle(VisibleFigureBox(View)) == TKeyResult::FigureChanged)
      Finish(Before, TEditKind::NewCircle, Model.CircleCount, Finished);
    break;
  }
  case TEditKey::Escape:
    EndKeyRun(Finished);
    Model.ClearSelection();
    break;
  case TEditKey::Other:
    break;
  }
  Follow();
  return Finished;
}

TFinishedEdits TEditSession::FocusLost() {
  TFinishedEdits Finished;
  EndKeyRun(Finished);
  return Finished;
}

TFinishedEdits TEditSession::StartAnimation(const TRandom& Random) {
  TFinishedEdits Finished;
  if (IsAnimating())
    return Finished;
  // Comes before the checks below, so the run's step is handed back even when no animation starts.
  EndKeyRun(Finished);
  if (Model.CircleCount == 0 || IsDragging())
    return Finished;
  AnimationStart = Model;
  Drift.emplace(Model, static_cast<uint32_t>(Random(INT32_MAX)));
  return Finished;
}

TFinishedEdits TEditSession::StopAnimation() {
  TFinishedEdits Finished;
  if (!IsAnimating())
    return Finished;
  // The figure stays where the last frame left it, and the step runs from AnimationStart to there.
  Drift.reset();
  Finish(AnimationStart, TEditKind::Animate, 0, Finished);
  return Finished;
}

// Does not settle the figure, so SettledFigure keeps its value until the animation stops.
bool TEditSession::Frame(double Milliseconds) {
  if (!Drift || !Drift->ApplyAt(Model, Milliseconds))
    return false;
  Follow();
  return true;
}

// At most one of the two gives a step: StartAnimation closes the run, and a key pressed while
// animating stops the animation without opening one.
TFinishedEdits TEditSession::FinishEdit() {
  TFinishedEdits Finished;
  EndKeyRun(Finished);
  const TFinishedEdits Animation = StopAnimation();
  Finished.insert(Finished.end(), Animation.begin(), Animation.end());
  return Finished;
}

TFinishedEdits TEditSession::SetCircle(int Index, TCircle C) {
  // Refusing before FinishEdit leaves a key run or an animation going when the call is turned
  // down.
  if (IsDragging() || Index < 1 || Index > Model.CircleCount)
    return {};
  TFinishedEdits Finished = FinishEdit();
  const TFigure Before = Model;
  Model.DragRadiusTo(Index, C.R);
  Model.DragCentreTo(Index, C.X, C.Y);
  Finish(Before, TEditKind::SetCircle, Index, Finished);
  return Finished;
}

// Resetting a new figure adds no step, since ShowsSameFigure treats its zero segments and the
// unset lines alike. The view is reset last because following needs the emptied figure.
TFinishedEdits TEditSession::Reset() {
  TFinishedEdits Finished = FinishEdit();
  const TFigure Before = Model;
  Model.ResetFigure();
  Finish(Before, TEditKind::Reset, 0, Finished);
  ResetPlaneView();
  return Finished;
}

// The leading :: in the call picks the free function; without it the name would find this method.
TFinishedEdits TEditSession::MakeRandomCircles(const TRandom& Random, int32_t OuterWidth) {
  TFinishedEdits Finished = FinishEdit();
  const TFigure Before = Model;
  ::MakeRandomCircles(Model, Random, OuterWidth, kPaintBoxSide, kPaintBoxSide);
  Finish(Before, TEditKind::RandomCircles, 0, Finished);
  ResetPlaneView();
  return Finished;
}
