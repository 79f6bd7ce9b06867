#include "web/PageSession.h"

#include "figure/RandomFigure.h"

#include <algorithm>
#include <functional>

int32_t TPageSession::Edited(const TFigure& Before, TPageStep Kind, int Circle) {
  if (ShowsSameFigure(Before, Model))
    return 0;
  Step = Kind;
  StepCircle = Circle;
  return kPageFinished;
}

int32_t TPageSession::EditedBy(const TFigure& Before) {
  if (Model.CircleCount > Before.CircleCount)
    return Edited(Before, TPageStep::NewCircle);
  for (int I = 1; I <= Model.CircleCount; ++I) {
    const TCircle &Old = Before.Circles[I], &New = Model.Circles[I];
    if (Old.X != New.X || Old.Y != New.Y)
      return Edited(Before, TPageStep::MoveCircle, I);
    if (Old.R != New.R)
      return Edited(Before, TPageStep::ResizeCircle, I);
  }
  return Edited(Before, TPageStep::EditFigure);
}

int32_t TPageSession::EndKeyRun() {
  if (!InKeyRun)
    return 0;
  InKeyRun = false;
  return EditedBy(KeyRunStart);
}

int32_t TPageSession::FinishEdit() {
  return EndKeyRun() | StopAnimation();
}

int32_t TPageSession::Press(TMouseButton Button, int32_t X, int32_t Y, TCursorRequest& Request) {
  const int32_t Result = FinishEdit();
  if (!InGesture) {
    InGesture = true;
    GestureStart = Model;
  }
  Request = Model.MouseDown(Button, X, Y);
  return Result | kPageRedraw;
}

int32_t TPageSession::Move(int32_t X, int32_t Y) {
  Model.MouseMove(X, Y);
  return kPageRedraw;
}

int32_t TPageSession::Release() {
  Model.MouseUp();
  if (!InGesture)
    return kPageRedraw;
  InGesture = false;
  return kPageRedraw | EditedBy(GestureStart);
}

int32_t TPageSession::Key(TPageKey Key, bool Shift) {
  // Any key on the surface stops the animation, and does nothing else.
  if (IsAnimating())
    return StopAnimation() | kPageRedraw;
  int32_t Result = 0;
  TKeyResult Done = TKeyResult::Nothing;
  // A figure-changing key on a circle other than the run's ends that run first.
  const auto OnSelected = [&](auto&& Change) {
    if (InKeyRun && KeyRunCircle != Model.SelectedCircle())
      Result |= EndKeyRun();
    const TFigure Start = Model;
    Done = Change();
    if (Done == TKeyResult::FigureChanged && !InKeyRun) {
      InKeyRun = true;
      KeyRunCircle = Model.SelectedCircle();
      KeyRunStart = Start;
    }
  };
  const int32_t Step = Shift ? 10 : 1;
  switch (Key) {
  case TPageKey::Circle1:
  case TPageKey::Circle2:
  case TPageKey::Circle3: {
    const int Index = static_cast<int>(Key);
    if (Model.SelectedCircle() != Index)
      Result |= EndKeyRun();
    Done = Model.SelectCircle(Index);
    break;
  }
  case TPageKey::Left:
    OnSelected([&] { return Model.MoveSelectedCircle(-Step, 0); });
    break;
  case TPageKey::Right:
    OnSelected([&] { return Model.MoveSelectedCircle(Step, 0); });
    break;
  case TPageKey::Up:
    OnSelected([&] { return Model.MoveSelectedCircle(0, -Step); });
    break;
  case TPageKey::Down:
    OnSelected([&] { return Model.MoveSelectedCircle(0, Step); });
    break;
  case TPageKey::Grow:
    OnSelected([&] { return Model.ResizeSelectedCircle(1); });
    break;
  case TPageKey::Shrink:
    OnSelected([&] { return Model.ResizeSelectedCircle(-1); });
    break;
  case TPageKey::PageUp:
    OnSelected([&] { return Model.ResizeSelectedCircle(10); });
    break;
  case TPageKey::PageDown:
    OnSelected([&] { return Model.ResizeSelectedCircle(-10); });
    break;
  case TPageKey::Insert: {
    Result |= EndKeyRun();
    const TFigure Before = Model;
    Done = Model.InsertCircle();
    if (Done == TKeyResult::FigureChanged)
      Result |= Edited(Before, TPageStep::NewCircle);
    break;
  }
  case TPageKey::Escape:
    Result |= EndKeyRun();
    Done = Model.ClearSelection();
    break;
  default:
    return Result;
  }
  return Done == TKeyResult::Nothing ? Result : Result | kPageRedraw;
}

int32_t TPageSession::Reset() {
  const int32_t Result = FinishEdit();
  const TFigure Before = Model;
  Model.ResetFigure();
  return Result | kPageRedraw | Edited(Before, TPageStep::Reset);
}

int32_t TPageSession::MakeRandomCircles(uint32_t Seed) {
  const int32_t Result = FinishEdit();
  const TFigure Before = Model;
  // The desktop's window is laid out for the designed width, and so is the page: the same seed
  // gives the same figure as `monge-circles --random --seed N`.
  TSeededRandom Random(Seed);
  ::MakeRandomCircles(Model, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
  return Result | kPageRedraw | Edited(Before, TPageStep::MakeRandomCircles);
}

void TPageSession::ShowCircles(std::span<const TCircle> Circles) {
  Drift.reset();
  InGesture = false;
  InKeyRun = false;
  Model.PlaceCircles(Circles.first(std::min<std::size_t>(Circles.size(), 3)));
  Model.RebuildFigure();
}

int32_t TPageSession::StartAnimation(uint32_t Seed) {
  if (IsAnimating())
    return 0;
  const int32_t Result = EndKeyRun();
  if (Model.CircleCount == 0 || Model.DragIndex > 0)
    return Result;
  AnimationStart = Model;
  Drift = std::make_unique<TDrift>(Model, Seed);
  return Result;
}

int32_t TPageSession::AnimationFrame(double Milliseconds) {
  return Drift && Drift->ApplyAt(Model, Milliseconds) ? kPageRedraw : 0;
}

int32_t TPageSession::StopAnimation() {
  if (!IsAnimating())
    return 0;
  Drift.reset();
  return kPageRedraw | Edited(AnimationStart, TPageStep::Animate);
}
