#pragma once

// The page's editing of one figure, as the desktop's form does it: the mouse, the surface's keys,
// the two buttons and the animation each change the figure through its own operations, and each
// finished edit (a press-to-release gesture, a run of keys on one circle, a button, a whole
// animation) is reported once, so that the page's history gets one step for it.
// The figure layer's edit session does the editing; this class numbers its keys and steps for
// the page's script and keeps the finished edits until the page has recorded them.

#include "figure/EditSession.h"
#include "figure/Figure.h"

#include <cstdint>
#include <span>
#include <vector>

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

// The page's history keeps this many steps.
inline constexpr std::size_t kPageHistoryLimit = 1000;

// A finished edit's step for the page, and the circle its name gives: none for a new circle,
// which is named without its number, as on the desktop.
[[nodiscard]] TPageStep PageStepOf(TEditKind Kind);
[[nodiscard]] int PageStepCircle(const TFigureEdit& Edit);

// What a call did, as bits: Redraw when the surface shows something else (the figure or the
// selection), Finished when an edit ended that changed the figure.
inline constexpr int32_t kPageRedraw = 1;
inline constexpr int32_t kPageFinished = 2;

class TPageSession {
public:
  [[nodiscard]] const TFigure& Figure() const { return Session.Figure(); }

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
  [[nodiscard]] bool IsAnimating() const { return Session.IsAnimating(); }

  // The step of the last edit finished, and its circle (0 for steps of the whole figure).
  [[nodiscard]] TPageStep LastStep() const { return Step; }
  [[nodiscard]] int LastStepCircle() const { return StepCircle; }

  // The edits finished since the page last took them, oldest first: one call can finish two (a
  // run of keys ended by Insert, which is a step of its own).
  [[nodiscard]] const std::vector<TFigureEdit>& Unrecorded() const { return Edits; }
  void Recorded() { Edits.clear(); }

private:
  // Keeps Finished for the page; kPageFinished when there was any.
  int32_t Took(TFinishedEdits Finished);

  TEditSession Session;
  std::vector<TFigureEdit> Edits;
  TPageStep Step = TPageStep::None;
  int StepCircle = 0;
};
