#pragma once

// Editing the figure on the drawing surface, event by event, and what one undo step is: a
// press-to-release gesture, a run of keys on one circle, a whole animation, a button. Each event
// hands back the steps it finished, each with the figure before and after it and what it did to
// which circle, so that the window only records them and puts their names into words.

#include "figure/Animation.h"
#include "figure/Figure.h"
#include "figure/RandomFigure.h"
#include "figure/WholeFigure.h"

#include <cstdint>
#include <optional>
#include <vector>

// What a step did, for its name. SetCircle: a circle's centre and radius typed in.
enum class TEditKind {
  NewCircle,
  Move,
  Resize,
  EditFigure,
  Animate,
  RandomCircles,
  Reset,
  SetCircle
};

// One finished step. Circle is the circle made, moved, resized or set, 0 for the others.
struct TFigureEdit {
  TFigure Before;
  TFigure After;
  TEditKind Kind = TEditKind::EditFigure;
  int Circle = 0;
};

// The steps one event finished, in the order they finished: none, usually.
using TFinishedEdits = std::vector<TFigureEdit>;

// How many steps a front end's history keeps, the desktop's and the page's alike; the oldest
// goes when one more is recorded.
inline constexpr int kEditHistoryLimit = 1000;

// The keys the surface knows, as the window reads its own: select a circle, move the selected
// centre, grow or shrink its radius by 1 or by 10, add a circle, clear the selection. Other
// stands for every other key.
enum class TEditKey {
  Circle1,
  Circle2,
  Circle3,
  Left,
  Right,
  Up,
  Down,
  Grow,
  Shrink,
  GrowMore,
  ShrinkMore,
  Insert,
  Escape,
  Other
};

// What presses: the mouse, whose cursor the front end may be able to move, or a pen or a finger,
// which stay where they touch.
enum class TPointer { Mouse, Pen, Touch };

// A finger's reach on the screen, in the screen's pixels (CSS pixels on a page, about 5 mm): what
// a press by touch or a pen takes hold of (see TFigure::FingerDown).
inline constexpr int32_t kFingerReach = 20;

// A press as the front end saw it. The mouse keeps the designed rules; a pen and a finger reach
// kFingerReach screen pixels, which are ScreenPixel surface pixels each.
struct TPress {
  TMouseButton Button = TMouseButton::Left;
  int32_t X = 0;
  int32_t Y = 0;
  TPointer Pointer = TPointer::Mouse;
  TFloat ScreenPixel = 1;
  friend bool operator==(const TPress&, const TPress&) = default;
};

// The surface's middle pixel, whose centre a zoom by a button or a key keeps in place.
inline constexpr int32_t kSurfaceMiddle = kPaintBoxSide / 2;

class TEditSession {
public:
  [[nodiscard]] const TFigure& Figure() const { return Model; }
  // Shows Figure instead (a file opened, undo, redo); a gesture, a run of keys or an animation
  // under way ends without a step.
  void SetFigure(const TFigure& Figure);

  // From a press that took hold of a circle until the release.
  [[nodiscard]] bool IsDragging() const { return Model.DragIndex > 0; }
  [[nodiscard]] bool IsAnimating() const { return Drift.has_value(); }

  // The figure to put into words, and how many times it has been renewed: at each end of a
  // gesture, a run of keys, an animation or a button, whether or not it changed anything, at each
  // key that changed the figure, and when a figure is set. A drag or an animation under way is
  // told once it ends, not at every move or frame.
  [[nodiscard]] const TFigure& SettledFigure() const { return Settled; }
  [[nodiscard]] unsigned SettledCount() const { return Settlements; }

  // A press first finishes a run of keys and the animation; the gesture it starts lasts until the
  // release, whatever buttons are pressed on the way; a press of a button other than the left
  // one also takes hold of the plane (see BeginPan). Cursor is where the figure wants the
  // pointer. Positions are surface pixels at the plane view; a drag reads them at the view it
  // started in, unless a hand changes the view meanwhile, so that a view following the figure
  // never drags the circle on by itself.
  [[nodiscard]] TFinishedEdits Press(TMouseButton Button, int32_t X, int32_t Y,
                                     TCursorRequest& Cursor);
  [[nodiscard]] TFinishedEdits Press(const TPress& Press, TCursorRequest& Cursor);
  void Move(int32_t X, int32_t Y);
  [[nodiscard]] TFinishedEdits Release();
  // The gesture under way ends without a step, the figure as the press found it: a second finger
  // has landed, and what two fingers do belongs to the plane. True when there was one.
  bool CancelGesture();

  // The plane view the surface shows; a change of it is no step and leaves the figure as it is.
  [[nodiscard]] const TPlaneView& PlaneView() const { return View; }
  // Shows View (held as HoldPlaneView holds it), as a file may ask.
  void SetPlaneView(const TPlaneView& View);
  // Where New, Open, Reset and Make Random Circles leave the plane: the designed view, or the
  // whole figure while following it.
  void ResetPlaneView();
  // View → Designed Plane: the designed view, and following ends.
  void ShowDesignedPlane();
  // View → Whole Figure, once.
  void ShowWholeFigure();
  // What Whole Figure shows of the figure now.
  [[nodiscard]] TWholeFigure WholeFigure() const { return WholeFigureView(Model); }
  // While following, every change of the figure (a drag's every move, a key, an animation frame,
  // a figure set) shows the whole figure anew; starting shows it at once.
  void SetFollowing(bool Following);
  [[nodiscard]] bool IsFollowing() const { return Following; }
  // Changes of the view by hand, each of which ends following: Steps zoom steps about the surface
  // position (AtX, AtY) (pixel P's centre at P), and a move of the plane by DX, DY pixels.
  void ZoomPlane(int Steps, TFloat AtX, TFloat AtY);
  // The same about the surface's centre, as a button or a key zooms.
  void ZoomPlane(int Steps) { ZoomPlane(Steps, kSurfaceMiddle, kSurfaceMiddle); }
  void PanPlane(int32_t DX, int32_t DY);
  // A press of a button that does not edit takes hold of the plane at surface pixel (X, Y): the
  // moves that follow drag the plane until any release or the next press. Not during a drag of a
  // circle; true when it took hold.
  bool BeginPan(int32_t X, int32_t Y);
  [[nodiscard]] bool IsPanning() const { return Panning; }
  // Two fingers at surface positions (X1, Y1) and (X2, Y2) take hold of the plane, after
  // cancelling the gesture under way: as they move, the plane scales with the distance between
  // them and its point under their midpoint stays under it, until EndPinch. True when it
  // cancelled a gesture.
  bool BeginPinch(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2);
  void MovePinch(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2);
  void EndPinch() { Pinching = false; }
  [[nodiscard]] bool IsPinching() const { return Pinching; }
  // The plane scaled by Factor by hand, its point at surface position (AtX, AtY) staying there: a
  // touchpad's pinch.
  void ScalePlane(TFloat Factor, TFloat AtX, TFloat AtY);

  // Whether the front end moves the mouse's cursor where a press asks. Where it cannot (a page,
  // a Wayland session), and for a pen or a finger, which no program moves, every move of the
  // gesture counts from where the cursor was asked to go, as if it had gone there: the radius
  // follows the pointer's movement from the press, with no jump on the first move.
  void SetCursorMovable(bool Movable) { CursorMovable = Movable; }
  [[nodiscard]] bool IsCursorMovable() const { return CursorMovable; }

  // While the animation runs a key, any key, only stops it. Otherwise keys that change the
  // selected circle make one run with the keys before them on the same circle; the run ends with
  // a key that selects another circle, Escape, Insert (itself a step), the focus going, and any
  // other step.
  [[nodiscard]] TFinishedEdits Key(TEditKey Key, bool Shift);
  [[nodiscard]] TFinishedEdits FocusLost();

  // Starts the drift from a seed drawn from Random, after finishing a run of keys; nothing
  // starts (and no seed is drawn) while animating already, without circles or during a drag.
  [[nodiscard]] TFinishedEdits StartAnimation(const TRandom& Random);
  [[nodiscard]] TFinishedEdits StopAnimation();
  // The figure at Milliseconds into the animation; true when it changed.
  bool Frame(double Milliseconds);

  // Finishes the run of keys, then the animation, before anything else acts on the figure.
  [[nodiscard]] TFinishedEdits FinishEdit();

  // Circle Index (which exists) given the centre and radius of C, as one step; it finishes what
  // goes on first, and does nothing during a drag. Each value is held within the range the
  // mouse reaches (see TFigure::DragCentreTo).
  [[nodiscard]] TFinishedEdits SetCircle(int Index, TCircle C);

  // The two buttons; each finishes what goes on first.
  [[nodiscard]] TFinishedEdits Reset();
  // OuterWidth is the window's outer width in pixels of the designed form.
  [[nodiscard]] TFinishedEdits MakeRandomCircles(const TRandom& Random, int32_t OuterWidth);

private:
  // Something ended with the figure as it is now, or a key changed it.
  void Settle();
  // Adds the step from Before to the figure now, unless the figure shows the same; settles.
  void Finish(const TFigure& Before, TEditKind Kind, int Circle, TFinishedEdits& Finished);
  // The same for a gesture or a run of keys, named by what changed.
  void FinishGesture(const TFigure& Before, TFinishedEdits& Finished);
  void EndKeyRun(TFinishedEdits& Finished);
  // A key that changes the selected circle, run by Change.
  template <typename TChange> void ChangeSelected(TChange Change, TFinishedEdits& Finished);
  // After anything that may have changed the figure: the whole figure, while following.
  void Follow();
  // A change of the view by hand: it ends following, and a drag under way reads the pointer in
  // the view now shown.
  void ShowByHand(const TPlaneView& Shown);

  TFigure Model;
  bool CursorMovable = true;
  // The figure as the press found it, until the release.
  std::optional<TFigure> GestureStart;
  // Where the press asked the cursor to go less where it was, while the cursor stays put: added
  // to every move of the gesture.
  TPoint PointerShift;
  // The figure before the first key of the run, and the circle the run is on.
  std::optional<TFigure> KeyRunStart;
  int KeyRunCircle = 0;
  // The figure the animation started from, and its paths while it runs.
  TFigure AnimationStart;
  std::optional<TDrift> Drift;
  TFigure Settled;
  unsigned Settlements = 0;
  TPlaneView View;
  // The view a drag reads the pointer in.
  TPlaneView DragView;
  bool Following = false;
  bool Panning = false;
  // Where the pan took hold of the plane, and the view it found.
  TPoint PanStart;
  TPlaneView PanStartView;
  bool Pinching = false;
  // The fingers' midpoint and distance as the pinch took hold, and the view it found.
  TFloat PinchX = 0;
  TFloat PinchY = 0;
  TFloat PinchDistance = 0;
  TPlaneView PinchStartView;
};
