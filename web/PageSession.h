#pragma once

// The page's editing of one figure, as the desktop's form does it: the mouse, the surface's keys,
// the two buttons and the animation each change the figure through its own operations, and each
// finished edit (a press-to-release gesture, a run of keys on one circle, a button, a whole
// animation) is reported once, so that the page's history gets one step for it.
//
// Provisional: the figure layer's edit session replaces this class once it is in; the page's C
// API stays as it is.

#include "figure/Animation.h"
#include "figure/Figure.h"

#include <cstdint>
#include <memory>
#include <span>

// The keys the surface knows, numbered for the page's script.
enum class TPageKey : int32_t {
  Circle1 = 1,
  Circle2,
  Circle3,
  Left,
  Right,
  Up,
  Down,
  Grow,
  Shrink,
  PageUp,
  PageDown,
  Insert,
  Escape,
};

// What a finished edit did, for its step's name in the page.
enum class TPageStep : int32_t {
  None,
  NewCircle,
  MoveCircle,
  ResizeCircle,
  EditFigure,
  Reset,
  MakeRandomCircles,
  Animate,
};

// What a call did, as bits: Redraw when the surface shows something else (the figure or the
// selection), Finished when an edit ended that changed the figure.
inline constexpr int32_t kPageRedraw = 1;
inline constexpr int32_t kPageFinished = 2;

class TPageSession {
public:
  [[nodiscard]] const TFigure& Figure() const { return Model; }

  // Surface pixels, as far outside the surface as the pointer goes; Request is where the figure
  // wants the cursor, which a page cannot move (the radius follows the pointer from its first
  // move instead, as on a desktop that does not let programs move it).
  int32_t Press(TMouseButton Button, int32_t X, int32_t Y, TCursorRequest& Request);
  int32_t Move(int32_t X, int32_t Y);
  int32_t Release();

  int32_t Key(TPageKey Key, bool Shift);
  // The run of keys on one circle ends (the surface lost the focus).
  int32_t EndKeyRun();

  int32_t Reset();
  int32_t MakeRandomCircles(uint32_t Seed);
  // The figure shown in place of the current one (a link, a file, undo, redo): not an edit.
  void ShowCircles(std::span<const TCircle> Circles);

  // The circles drift along paths from Seed; any press or key stops it, and the whole run is one
  // edit. It does not start when there is nothing to move or a drag holds a circle (see
  // IsAnimating); a run of keys it ends is reported.
  int32_t StartAnimation(uint32_t Seed);
  int32_t AnimationFrame(double Milliseconds);
  int32_t StopAnimation();
  [[nodiscard]] bool IsAnimating() const { return Drift != nullptr; }

  [[nodiscard]] TPageStep LastStep() const { return Step; }
  [[nodiscard]] int LastStepCircle() const { return StepCircle; }

private:
  // Ends a run of keys and the animation, each then one edit.
  int32_t FinishEdit();
  int32_t Edited(const TFigure& Before, TPageStep Kind, int Circle = 0);
  // The step a gesture or a run of keys from Before made.
  int32_t EditedBy(const TFigure& Before);

  TFigure Model;
  bool InGesture = false;
  TFigure GestureStart;
  bool InKeyRun = false;
  int KeyRunCircle = 0;
  TFigure KeyRunStart;
  std::unique_ptr<TDrift> Drift;
  TFigure AnimationStart;
  TPageStep Step = TPageStep::None;
  int StepCircle = 0;
};
