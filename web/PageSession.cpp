#include "web/PageSession.h"

#include "figure/RandomFigure.h"

#include <algorithm>
#include <functional>

TPageStep PageStepOf(TEditKind Kind) {
  switch (Kind) {
  case TEditKind::NewCircle:
    return TPageStep::NewCircle;
  case TEditKind::Move:
    return TPageStep::MoveCircle;
  case TEditKind::Resize:
    return TPageStep::ResizeCircle;
  case TEditKind::EditFigure:
    return TPageStep::EditFigure;
  case TEditKind::Animate:
    return TPageStep::Animate;
  case TEditKind::RandomCircles:
    return TPageStep::MakeRandomCircles;
  case TEditKind::Reset:
    return TPageStep::Reset;
  }
  return TPageStep::EditFigure;
}

int PageStepCircle(const TFigureEdit& Edit) {
  return Edit.Kind == TEditKind::NewCircle ? 0 : Edit.Circle;
}

namespace {

TEditKey EditKeyOf(TPageKey Key) {
  switch (Key) {
  case TPageKey::Circle1:
    return TEditKey::Circle1;
  case TPageKey::Circle2:
    return TEditKey::Circle2;
  case TPageKey::Circle3:
    return TEditKey::Circle3;
  case TPageKey::Left:
    return TEditKey::Left;
  case TPageKey::Right:
    return TEditKey::Right;
  case TPageKey::Up:
    return TEditKey::Up;
  case TPageKey::Down:
    return TEditKey::Down;
  case TPageKey::Grow:
    return TEditKey::Grow;
  case TPageKey::Shrink:
    return TEditKey::Shrink;
  case TPageKey::PageUp:
    return TEditKey::GrowMore;
  case TPageKey::PageDown:
    return TEditKey::ShrinkMore;
  case TPageKey::Insert:
    return TEditKey::Insert;
  case TPageKey::Escape:
    return TEditKey::Escape;
  }
  return TEditKey::Other;
}

// The page hands over the seed itself; the session draws its animation's seed from a source, so
// this source gives that seed back (the session draws it as a number below INT32_MAX and takes
// its bits as the seed, so every seed comes through unchanged).
TRandom SeedSource(uint32_t Seed) {
  return [Seed](int32_t) { return static_cast<int32_t>(Seed); };
}

} // namespace

int32_t TPageSession::Took(TFinishedEdits Finished) {
  if (Finished.empty())
    return 0;
  Step = PageStepOf(Finished.back().Kind);
  StepCircle = PageStepCircle(Finished.back());
  Edits.insert(Edits.end(), std::make_move_iterator(Finished.begin()),
               std::make_move_iterator(Finished.end()));
  // A caller that never takes them (a test driving the module alone) keeps only what a history
  // could hold.
  if (Edits.size() > kPageHistoryLimit)
    Edits.erase(Edits.begin(), Edits.end() - kPageHistoryLimit);
  return kPageFinished;
}

int32_t TPageSession::Press(TMouseButton Button, int32_t X, int32_t Y, TCursorRequest& Request) {
  return Took(Session.Press(Button, X, Y, Request)) | kPageRedraw;
}

int32_t TPageSession::Move(int32_t X, int32_t Y) {
  Session.Move(X, Y);
  return kPageRedraw;
}

int32_t TPageSession::Release() {
  return Took(Session.Release()) | kPageRedraw;
}

int32_t TPageSession::Key(TPageKey Key, bool Shift) {
  const TFigure Before = Session.Figure();
  const bool WasAnimating = Session.IsAnimating();
  const int32_t Result = Took(Session.Key(EditKeyOf(Key), Shift));
  const TFigure& After = Session.Figure();
  const bool Shows = !ShowsSameFigure(Before, After) ||
                     Before.SelectedCircle() != After.SelectedCircle() ||
                     WasAnimating != Session.IsAnimating();
  return Shows ? Result | kPageRedraw : Result;
}

int32_t TPageSession::EndKeyRun() {
  return Took(Session.FocusLost());
}

int32_t TPageSession::Reset() {
  return Took(Session.Reset()) | kPageRedraw;
}

int32_t TPageSession::MakeRandomCircles(uint32_t Seed) {
  // The desktop's window is laid out for the designed width, and so is the page: the same seed
  // gives the same figure as `monge-circles --random --seed N`.
  TSeededRandom Random(Seed);
  return Took(Session.MakeRandomCircles(std::ref(Random), kDesignedWindowWidth)) | kPageRedraw;
}

void TPageSession::ShowCircles(std::span<const TCircle> Circles) {
  TFigure Shown;
  Shown.PlaceCircles(Circles.first(std::min<std::size_t>(Circles.size(), 3)));
  Shown.RebuildFigure();
  Session.SetFigure(Shown);
}

int32_t TPageSession::StartAnimation(uint32_t Seed) {
  return Took(Session.StartAnimation(SeedSource(Seed)));
}

int32_t TPageSession::AnimationFrame(double Milliseconds) {
  return Session.Frame(Milliseconds) ? kPageRedraw : 0;
}

int32_t TPageSession::StopAnimation() {
  const bool Was = Session.IsAnimating();
  const int32_t Result = Took(Session.StopAnimation());
  return Was ? Result | kPageRedraw : Result;
}
