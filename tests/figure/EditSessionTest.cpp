// The edit session without a window: which event finishes which undo step, and what the step is.

#include "figure/EditSession.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One event of a script, as the window would hand it over.
struct TEvent {
  enum class TType {
    Press,
    RightPress,
    Move,
    Release,
    Key,
    ShiftKey,
    FocusLost,
    Animate,
    Frame,
    Stop,
    Finish,
    Reset,
    Random,
    Replace
  };
  // Decides which session call RunEvent makes and so which of the other fields count: X and Y for
  // presses and moves, X alone for Frame, Key for the two key events. The rest keep their defaults
  // and are not read.
  TType Type;
  int32_t X = 0; // a surface pixel, or the frame's milliseconds
  int32_t Y = 0;
  TEditKey Key = TEditKey::Other;
};

using TType = TEvent::TType;
constexpr TEvent Press(int32_t X, int32_t Y) {
  return {TType::Press, X, Y};
}
constexpr TEvent RightPress(int32_t X, int32_t Y) {
  return {TType::RightPress, X, Y};
}
constexpr TEvent Move(int32_t X, int32_t Y) {
  return {TType::Move, X, Y};
}
// The fields left out take their default initializers, so a release carries no position; where the
// gesture ends is set by the last Move before it.
constexpr TEvent Release() {
  return {TType::Release};
}
constexpr TEvent Key(TEditKey K) {
  return {TType::Key, 0, 0, K};
}
constexpr TEvent ShiftKey(TEditKey K) {
  return {TType::ShiftKey, 0, 0, K};
}
// The milliseconds travel in X, which RunEvent hands to the session's Frame. The scripts give
// growing times within one animation, such as 1000, 2000, 3000.
constexpr TEvent Frame(int32_t Milliseconds) {
  return {TType::Frame, Milliseconds};
}
// For the events that need nothing but their type, such as FocusLost, Stop or Replace.
constexpr TEvent Of(TType Type) {
  return {Type};
}

// Circle 1 at (100, 100) r 40, circle 2 at (300, 300) r 60.
TFigure TwoCircles() {
  // Built lines matter here: with them in place, a press and release on a centre leaves nothing
  // changed and gives no step. Without them the same gesture would build the lines and count as an
  // edit, which one script below tests on purpose.
  return MakeFigure({{100, 100, 40}, {300, 300, 60}}, TLines::Built);
}
// The same figure with a third circle, and the red line.
TFigure ThreeCircles() {
  // Three is the full number of circles: the scripts expect an insert, or a drag on empty ground,
  // to make nothing from this figure.
  return MakeFigure({{100, 100, 40}, {300, 300, 60}, {450, 120, 25}}, TLines::Built);
}

// Runs one event; what a frame changed is not an edit.
TFinishedEdits RunEvent(TEditSession& Session, TSeededRandom& Random, const TEvent& E) {
  // Press fills this in with where it wants the cursor to go. The scripts do not look at it; the
  // pointer cases further down cover how moves count from there.
  TCursorRequest Cursor;
  switch (E.Type) {
  case TType::Press:
    return Session.Press(TMouseButton::Left, E.X, E.Y, Cursor);
  case TType::RightPress:
    return Session.Press(TMouseButton::Right, E.X, E.Y, Cursor);
  case TType::Move:
    Session.Move(E.X, E.Y);
    return {};
  case TType::Release:
    return Session.Release();
  case TType::Key:
  case TType::ShiftKey:
    // Both key events share one call, and only the Shift flag tells them apart. With Shift an
    // arrow key moves by 10 instead of 1.
    return Session.Key(E.Key, E.Type == TType::ShiftKey);
  case TType::FocusLost:
    return Session.FocusLost();
  case TType::Animate:
    // The session gets a reference to the caller's generator, so numbers drawn here advance the
    // one generator that serves the whole script.
    return Session.StartAnimation(std::ref(Random));
  case TType::Frame:
    Session.Frame(E.X);
    return {};
  case TType::Stop:
    return Session.StopAnimation();
  case TType::Finish:
    // Ends whatever is under way, be it a run of keys or an animation, and gives an empty result
    // when there is nothing to end.
    return Session.FinishEdit();
  case TType::Reset:
    return Session.Reset();
  case TType::Random:
    return Session.MakeRandomCircles(std::ref(Random), kDesignedWindowWidth);
  case TType::Replace:
    // The replacement is the same two circles whatever the script started with, so in a script
    // that began with three the figure really differs afterwards.
    Session.SetFigure(TwoCircles());
    return {};
  }
  // Each enumerator returns inside the switch, so this is reached only by a value outside the
  // enum; it also gives the function a return on every path.
  return {};
}

// A finished step as the script sees it: after which event, what, and on which circle.
struct TStep {
  // A zero-based index into the script's Events. Two steps can share it, as when a reset first
  // ends a run of keys and then is a step itself.
  int After;
  TEditKind Kind;
  // Circles count from 1. A step that concerns the whole figure, such as Animate, Reset,
  // RandomCircles or EditFigure, has 0.
  int Circle;
  // Compares all three fields, which lets EXPECT_EQ compare whole vectors of steps, order and
  // length included.
  friend bool operator==(const TStep&, const TStep&) = default;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a kind is added. Until then such a kind would print as a question mark.
const char* KindName(TEditKind Kind) {
  switch (Kind) {
  case TEditKind::NewCircle:
    return "NewCircle";
  case TEditKind::Move:
    return "Move";
  case TEditKind::Resize:
    return "Resize";
  case TEditKind::EditFigure:
    return "EditFigure";
  case TEditKind::Animate:
    return "Animate";
  case TEditKind::RandomCircles:
    return "RandomCircles";
  case TEditKind::Reset:
    return "Reset";
  case TEditKind::SetCircle:
    return "SetCircle";
  }
  return "?";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// TStep. The step {3, Move, 2} prints as "Move 2 after event 3" in a failure instead of as raw
// bytes.
void PrintTo(const TStep& S, std::ostream* Out) {
  *Out << KindName(S.Kind) << " " << S.Circle << " after event " << S.After;
}

struct TScript {
  const char* Name;
  // A function rather than a figure, so each script builds its own start when it runs. Lambdas in
  // the table convert to this pointer only as long as they capture nothing.
  TFigure (*Start)();
  std::vector<TEvent> Events;
  // The steps in the order they finish; an empty list asserts that the script gives no step at
  // all, not that the result is left unchecked.
  std::vector<TStep> Steps;
};

using K = TEditKey;
using E = TEditKind;

// Count events from 0 when adding a script. In the second-button script the left press is 0, the
// move 1, the right press 2 and the releases 3 and 4: the step comes after 3, and the last release
// finds nothing to finish. A run of keys finishes with the event that ends it, not with its last
// change: Circle1, Right, Shift+Right, Grow, Circle2 gives its Move after event 4, although the
// last change was event 3.
const TScript Scripts[] = {
    // Gestures: a press, the moves and the release are one step, named by what changed.
    {"a drag by the centre moves",
     TwoCircles,
     {Press(300, 300), Move(310, 300), Move(330, 290), Release()},
     {{3, E::Move, 2}}},
    {"a drag inside, away from the centre, resizes",
     TwoCircles,
     {Press(120, 100), Move(130, 100), Release()},
     {{2, E::Resize, 1}}},
    {"a drag on empty ground makes a circle",
     TwoCircles,
     {Press(480, 80), Move(500, 80), Release()},
     {{2, E::NewCircle, 3}}},
    {"a click beside a centre moves it there",
     TwoCircles,
     {Press(302, 301), Release()},
     {{1, E::Move, 2}}},
    {"a click on a centre changes nothing", TwoCircles, {Press(300, 300), Release()}, {}},
    {"a click on empty ground with three circles changes nothing",
     ThreeCircles,
     {Press(500, 500), Move(520, 500), Release()},
     {}},
    {"the right button makes nothing", TwoCircles, {RightPress(480, 80), Release()}, {}},
    {"a second button does not split the drag",
     TwoCircles,
     {Press(300, 300), Move(320, 300), RightPress(320, 300), Release(), Release()},
     {{3, E::Move, 2}}},
    {"a drag there and back is no step",
     TwoCircles,
     {Press(300, 300), Move(350, 300), Move(300, 300), Release()},
     {}},
    {"a release without a press finishes nothing", TwoCircles, {Release()}, {}},
    {"a drag that only builds the lines edits the figure",
     [] {
       // No built lines here, unlike TwoCircles. The move goes to the centre where the circle
       // already is, so only the lines change, and the step is EditFigure on circle 0 instead of a
       // Move.
       return MakeFigure({{100, 100, 40}, {300, 300, 60}});
     },
     {Press(300, 300), Move(300, 300), Release()},
     {{2, E::EditFigure, 0}}},

    // Keys: a run on one circle is one step, named by the first change of the circle: a moved
    // centre before a new radius.
    {"a run of moves and a resize on one circle is one move",
     TwoCircles,
     {Key(K::Circle1), Key(K::Right), ShiftKey(K::Right), Key(K::Grow), Key(K::Circle2)},
     {{4, E::Move, 1}}},
    {"a run of resizes is a resize",
     TwoCircles,
     {Key(K::Circle2), Key(K::Grow), Key(K::GrowMore), Key(K::ShrinkMore), Key(K::Escape)},
     {{4, E::Resize, 2}}},
    {"choosing the same circle again keeps the run",
     TwoCircles,
     {Key(K::Circle1), Key(K::Down), Key(K::Circle1), Key(K::Down), Key(K::Other), Key(K::Up),
      Key(K::Escape)},
     {{6, E::Move, 1}}},
    {"keys there and back are no step",
     TwoCircles,
     {Key(K::Circle1), Key(K::Left), Key(K::Right), Key(K::Shrink), Key(K::Grow), Key(K::Escape)},
     {}},
    {"a change on another circle ends the run",
     TwoCircles,
     {Key(K::Circle1), Key(K::Up), Key(K::Circle2), Key(K::Shrink), Key(K::Circle1), Key(K::Left)},
     {{2, E::Move, 1}, {4, E::Resize, 2}}},
    {"losing the focus ends the run",
     TwoCircles,
     {Key(K::Circle2), Key(K::GrowMore), Key(K::Down), Of(TType::FocusLost), Of(TType::FocusLost)},
     {{3, E::Move, 2}}},
    {"insert ends the run, then is a step of its own",
     TwoCircles,
     {Key(K::Circle1), Key(K::Right), Key(K::Insert), Key(K::Right), Key(K::Escape)},
     {{2, E::Move, 1}, {2, E::NewCircle, 3}, {4, E::Move, 3}}},
    {"insert with three circles is no step", ThreeCircles, {Key(K::Insert)}, {}},
    {"keys without a selection change nothing",
     TwoCircles,
     {Key(K::Right), Key(K::Grow), Key(K::Escape)},
     {}},
    {"a press ends the run",
     TwoCircles,
     {Key(K::Circle1), Key(K::Right), Press(300, 300), Release()},
     {{2, E::Move, 1}}},
    {"keys during a drag are refused and end nothing",
     TwoCircles,
     {Press(300, 300), Key(K::Circle1), Key(K::Right), Move(310, 300), Release()},
     {{4, E::Move, 2}}},

    // The animation: a whole run is one step, ended by a press, any key, or stopping it.
    {"a whole animation is one step",
     ThreeCircles,
     {Of(TType::Animate), Frame(1000), Frame(2000), Frame(3000), Of(TType::Stop)},
     {{4, E::Animate, 0}}},
    {"an animation with no frame is no step",
     ThreeCircles,
     {Of(TType::Animate), Of(TType::Stop)},
     {}},
    {"any key stops the animation and does nothing else",
     ThreeCircles,
     {Key(K::Circle1), Of(TType::Animate), Frame(1500), Key(K::Other), Key(K::Right),
      Key(K::Escape)},
     {{3, E::Animate, 0}, {5, E::Move, 1}}},
    // The drift keeps every circle on the surface, so the press is on empty ground.
    {"a press stops the animation and starts its own gesture",
     TwoCircles,
     {Of(TType::Animate), Frame(1500), Press(-500, -500), Move(-480, -500), Release()},
     {{2, E::Animate, 0}, {4, E::NewCircle, 3}}},
    {"starting the animation ends the run",
     TwoCircles,
     {Key(K::Circle2), Key(K::Left), Of(TType::Animate), Frame(800), Of(TType::Finish)},
     {{2, E::Move, 2}, {4, E::Animate, 0}}},
    {"nothing animates without circles",
     [] { return TFigure{}; },
     {Of(TType::Animate), Frame(1500), Of(TType::Stop)},
     {}},
    {"nothing animates during a drag",
     TwoCircles,
     {Press(300, 300), Of(TType::Animate), Frame(1500), Move(301, 300), Of(TType::Stop), Release()},
     {{5, E::Move, 2}}},

    // The buttons finish what goes on, then are steps of their own.
    {"reset ends the run first",
     TwoCircles,
     {Key(K::Circle1), Key(K::Up), Of(TType::Reset), Of(TType::Reset)},
     {{2, E::Move, 1}, {2, E::Reset, 0}}},
    {"random circles end the animation first",
     TwoCircles,
     {Of(TType::Animate), Frame(900), Of(TType::Random)},
     {{2, E::Animate, 0}, {2, E::RandomCircles, 0}}},
    {"finishing with nothing under way finishes nothing", TwoCircles, {Of(TType::Finish)}, {}},
    // A new figure's lines are zero segments and a reset one's are unset: neither shows.
    {"reset of a new figure is no step", [] { return TFigure{}; }, {Of(TType::Reset)}, {}},
    {"reset of a new figure with a circle is a step",
     [] { return TFigure{}; },
     {Press(200, 200), Release(), Of(TType::Reset), Of(TType::Reset)},
     {{1, E::NewCircle, 1}, {2, E::Reset, 0}}},

    // A figure put in place (a file opened, undo, redo) drops what goes on, as no step.
    {"a figure put in place drops the run",
     ThreeCircles,
     {Key(K::Circle3), Key(K::Down), Of(TType::Replace), Key(K::Escape)},
     {}},
    {"a figure put in place drops the gesture",
     TwoCircles,
     {Press(480, 80), Move(500, 80), Of(TType::Replace), Release()},
     {}},
    {"a figure put in place drops the animation",
     ThreeCircles,
     {Of(TType::Animate), Frame(1500), Of(TType::Replace), Of(TType::Stop)},
     {}},
};

// Plays each script event by event and notes every finished edit with the index of the event that
// returned it. The edits of one call keep their order, which is how a script can require that a
// run ends before the new step.
TEST(EditSession, EachScriptFinishesItsSteps) {
  for (const TScript& S : Scripts) {
    // A new session for each script, so that no selection, run or animation carries over from the
    // one before.
    TEditSession Session;
    Session.SetFigure(S.Start());
    // The fixed seed makes the animation and the random circles repeat from run to run. It is
    // seeded anew for each script, so adding a script does not change the numbers the others draw.
    TSeededRandom Random(11);
    std::vector<TStep> Steps;
    for (int I = 0; I < static_cast<int>(S.Events.size()); ++I)
      for (const TFigureEdit& Edit :
           RunEvent(Session, Random, S.Events[static_cast<std::size_t>(I)]))
        Steps.push_back({I, Edit.Kind, Edit.Circle});
    // An EXPECT, so a failing script does not keep the later ones from running; the name tells
    // which one failed.
    EXPECT_EQ(Steps, S.Steps) << S.Name;
  }
}

// Runs a run of keys, a drag and an animation one after another in one session, and checks that
// the steps join up: each Before shows the same figure as the After preceding it. Undo and redo
// would otherwise jump between figures.
TEST(EditSession, AStepHoldsTheFigureBeforeItsFirstEventAndAfterItsLast) {
  TEditSession Session;
  Session.SetFigure(TwoCircles());
  // Each key up to Escape has to return nothing, because the run is still open; choosing the
  // circle finishes nothing either.
  ASSERT_TRUE(Session.Key(TEditKey::Circle1, false).empty());
  ASSERT_TRUE(Session.Key(TEditKey::Right, false).empty());
  ASSERT_TRUE(Session.Key(TEditKey::Right, true).empty());
  ASSERT_TRUE(Session.Key(TEditKey::Down, false).empty());
  ASSERT_TRUE(Session.Key(TEditKey::GrowMore, false).empty());
  ASSERT_TRUE(Session.Key(TEditKey::Shrink, false).empty());
  // A copy taken before Escape, to show that ending the run records the figure as it stood and
  // changes nothing shown.
  const TFigure Keyed = Session.Figure();
  TFinishedEdits Run = Session.Key(TEditKey::Escape, false);
  ASSERT_EQ(Run.size(), 1U);
  EXPECT_TRUE(SameShownFigure(Run[0].Before, TwoCircles()));
  EXPECT_TRUE(SameShownFigure(Run[0].After, Keyed));
  // Circle 1 starts at (100, 100) with radius 40. X is 100 + 1 + 10 = 111, Y is 100 + 1 = 101, and
  // the radius is 40 + 10 - 1 = 49.
  EXPECT_EQ(Run[0].After.Circles[1], (TCircle{111, 101, 49}))
      << "by 1, by 10 with Shift and Page Up";

  TCursorRequest Cursor;
  ASSERT_TRUE(Session.Press(TMouseButton::Left, 300, 300, Cursor).empty());
  // The press was exactly on the centre of circle 2, so the centre follows the pointer. Only the
  // last position survives in the step: (240, 330), with the radius still 60.
  Session.Move(250, 320);
  Session.Move(240, 330);
  const TFinishedEdits Drag = Session.Release();
  ASSERT_EQ(Drag.size(), 1U);
  EXPECT_TRUE(SameShownFigure(Drag[0].Before, Keyed));
  EXPECT_EQ(Drag[0].After.Circles[2], (TCircle{240, 330, 60}));
  // The After figure must not hold a circle, or putting it back later would bring a half-finished
  // drag with it.
  EXPECT_EQ(Drag[0].After.DragIndex, 0) << "the figure as released";

  TSeededRandom Random(3);
  ASSERT_TRUE(Session.StartAnimation(std::ref(Random)).empty());
  // Frame returns true while an animation runs; the same call is expected to return false once it
  // has been stopped.
  ASSERT_TRUE(Session.Frame(500));
  ASSERT_TRUE(Session.Frame(4000));
  // Copied before the stop, so the comparison below shows that stopping keeps the circles where
  // the last frame put them.
  const TFigure Drifted = Session.Figure();
  const TFinishedEdits Animation = Session.StopAnimation();
  ASSERT_EQ(Animation.size(), 1U);
  EXPECT_TRUE(SameShownFigure(Animation[0].Before, Drag[0].After));
  EXPECT_TRUE(SameShownFigure(Animation[0].After, Drifted));
  EXPECT_FALSE(Session.Frame(5000)) << "no frame once stopped";
}

// The words follow the figure at the end of each edit: not during a drag or an animation.
TEST(EditSession, TheSettledFigureIsRenewedWhenAnEditEnds) {
  TEditSession Session;
  Session.SetFigure(TwoCircles());
  unsigned Count = Session.SettledCount();
  // Tells whether the count has changed since the previous call, and remembers the new value. Each
  // call therefore uses up the change: leaving out or moving one check shifts what the next one
  // reports. It tests only for a difference, not by how much the count grew.
  const auto Renewed = [&] {
    const bool Was = Session.SettledCount() != Count;
    Count = Session.SettledCount();
    return Was;
  };
  TCursorRequest Cursor;
  (void)Session.Press(TMouseButton::Left, 300, 300, Cursor);
  Session.Move(320, 300);
  EXPECT_FALSE(Renewed()) << "during the drag";
  // During the drag the two figures part: the session's own figure follows the pointer while the
  // settled one keeps the centre at 300 until the release.
  EXPECT_EQ(Session.SettledFigure().Circles[2].X, 300);
  (void)Session.Release();
  EXPECT_TRUE(Renewed());
  EXPECT_EQ(Session.SettledFigure().Circles[2].X, 320);
  (void)Session.Press(TMouseButton::Left, 320, 300, Cursor);
  (void)Session.Release();
  EXPECT_TRUE(Renewed()) << "a gesture that changed nothing ends too";

  (void)Session.Key(TEditKey::Circle1, false);
  EXPECT_FALSE(Renewed()) << "a selection is not the figure";
  (void)Session.Key(TEditKey::Left, false);
  // The settled figure does not wait for the undo step. The run is still open and will give its
  // step only when it ends, yet the figure is renewed with the key itself.
  EXPECT_TRUE(Renewed()) << "each key that changes the figure";
  EXPECT_EQ(Session.SettledFigure().Circles[1].X, 99);

  TSeededRandom Random(5);
  (void)Session.StartAnimation(std::ref(Random));
  // No frame has run yet, so this renewal comes from closing the run of keys, not from any drift.
  EXPECT_TRUE(Renewed()) << "the run of keys ended";
  ASSERT_TRUE(Session.Frame(2500));
  EXPECT_FALSE(Renewed()) << "during the animation";
  (void)Session.StopAnimation();
  EXPECT_TRUE(Renewed());
  EXPECT_TRUE(SameShownFigure(Session.SettledFigure(), Session.Figure()));

  Session.SetFigure(ThreeCircles());
  // Putting a figure in place renews the settled one too, although it finishes no step.
  EXPECT_TRUE(Renewed());
  EXPECT_TRUE(SameShownFigure(Session.SettledFigure(), ThreeCircles()));
}

// A circle typed in is one step of its own, named after the circle, that leaves the figure a drag
// to the same centre and radius leaves; it ends a run of keys first, and does nothing to a circle
// that is not there or while a drag holds one.
TEST(EditSession, ACircleTypedInIsOneStep) {
  TEditSession Session;
  Session.SetFigure(ThreeCircles());
  (void)Session.Key(TEditKey::Circle1, false);
  (void)Session.Key(TEditKey::Right, false);
  // The run on circle 1 is still open, so this one call returns two edits: first the Move that
  // ends the run, then the typed circle.
  const TFinishedEdits Finished = Session.SetCircle(2, MakeCircle(250, 260, 45));
  // An ASSERT, since the lines below index both edits and would read past the end of a shorter
  // result.
  ASSERT_EQ(Finished.size(), 2u);
  EXPECT_EQ(Finished[0].Kind, TEditKind::Move);
  EXPECT_EQ(Finished[1].Kind, TEditKind::SetCircle);
  EXPECT_EQ(Finished[1].Circle, 2);
  // The expected figure is made by dragging a copy of the Before figure, centre first and then
  // radius, so the comparison covers all that shows in the figure and not just the three numbers
  // of the circle.
  TFigure Dragged = Finished[1].Before;
  Dragged.DragCentreTo(2, 250, 260);
  Dragged.DragRadiusTo(2, 45);
  EXPECT_TRUE(SameShownFigure(Session.Figure(), Dragged));
  EXPECT_TRUE(SameShownFigure(Finished[1].After, Dragged));

  EXPECT_TRUE(Session.SetCircle(2, MakeCircle(250, 260, 45)).empty()) << "the same circle";
  // The figure has circles 1 to 3, so 4 lies just past the last and 0 just before the first; both
  // are refused without a step.
  EXPECT_TRUE(Session.SetCircle(4, MakeCircle(1, 1, 10)).empty());
  EXPECT_TRUE(Session.SetCircle(0, MakeCircle(1, 1, 10)).empty());
  TCursorRequest Cursor;
  (void)Session.Press(TMouseButton::Left, 250, 260, Cursor);
  ASSERT_TRUE(Session.IsDragging());
  // The drag holds circle 2 and the typed circle is 1: any drag blocks typing, not only one on the
  // same circle. The refusal must leave the drag going.
  EXPECT_TRUE(Session.SetCircle(1, MakeCircle(1, 1, 10)).empty());
  EXPECT_TRUE(Session.IsDragging());
}

TEST(EditSession, ANewSessionsResetIsNoStep) {
  // No SetFigure here: the session starts with its own empty figure, and a reset of that changes
  // nothing that shows.
  TEditSession Session;
  EXPECT_TRUE(Session.Reset().empty());
  EXPECT_EQ(Session.Figure().CircleCount, 0);
}

// Where the cursor cannot be moved, and for a pen or a finger, every move counts from where the
// press asked the cursor to go: the radius follows the pointer's movement, with no jump.
struct TPointerCase {
  const char* Name;
  TFigure (*Start)();
  TPress Press;
  // Says whether the session may count on the cursor going where a press asks. The table expects
  // it to matter for the mouse; a finger's moves are relative even when it is true.
  bool CursorMovable;
  std::vector<TPoint> Moves;
  // The circle the gesture left, and how many there are.
  int Circle;
  // The circle expected at index Circle after the release, as centre X, centre Y and radius.
  TCircle Left;
  int Count;
};

TFigure OneCircle() {
  return MakeFigure({{200, 200, 20}});
}
// The centres are 20 apart with radii of 40, so each lies inside the other circle. A press at
// (115, 100) is 15 from the first and 5 from the second, and only nearness can decide.
TFigure TwoClose() {
  return MakeFigure({{100, 100, 40}, {120, 100, 40}}, TLines::Built);
}
// The radius of 80 is far larger than a finger's reach of 29, which leaves room inside the circle
// for presses both within the reach and beyond it.
TFigure LargeCircle() {
  return MakeFigure({{200, 200, 80}});
}

// A phone's surface 390 CSS pixels wide: 569 / 390 surface pixels to each, a reach of 29.
constexpr TFloat kPhonePixel = 569.0 / 390.0;
constexpr TPress Mouse(int32_t X, int32_t Y) {
  return {TMouseButton::Left, X, Y, TPointer::Mouse, 1};
}
// The default is the phone's scale. Passing 1 stands for a wide screen, where the same distance in
// surface pixels can fall outside the finger's reach.
constexpr TPress Finger(int32_t X, int32_t Y, TFloat ScreenPixel = kPhonePixel) {
  return {TMouseButton::Left, X, Y, TPointer::Touch, ScreenPixel};
}

// The same movement gives different results by where it counts from. With a circle of radius 20 at
// (200, 200), a press at 210 and a move to 211 give radius 11, the distance to the centre, if the
// cursor was moved, but 20 + 1 = 21 if it stayed. A new circle starts at radius 4, so 10 pixels of
// relative movement give 14. A finger pressed at (203, 200) and moved to (213, 205) shifts the
// centre by (10, 5) to (210, 205), where the mouse would put it at (213, 205).
const TPointerCase PointerCases[] = {
    {"a moved cursor: the designed rule from the pointer itself",
     OneCircle,
     Mouse(210, 200),
     true,
     {{211, 200}},
     1,
     {200, 200, 11},
     1},
    {"a cursor that stays: the radius follows from the rim",
     OneCircle,
     Mouse(210, 200),
     false,
     {{211, 200}},
     1,
     {200, 200, 21},
     1},
    {"a cursor that stays: a new circle grows from its rim",
     OneCircle,
     Mouse(400, 400),
     false,
     {{400, 400}, {410, 400}},
     2,
     {400, 400, 14},
     2},
    {"a cursor that stays: the centre still jumps to a press beside it",
     OneCircle,
     Mouse(203, 200),
     false,
     {{213, 205}},
     1,
     {213, 205, 20},
     1},
    {"a finger beside a centre moves it without a jump",
     LargeCircle,
     Finger(203, 200),
     true,
     {{213, 205}},
     1,
     {210, 205, 80},
     1},
    {"a finger by a phone's reach from the centre moves it",
     LargeCircle,
     Finger(225, 200),
     true,
     {{226, 200}},
     1,
     {201, 200, 80},
     1},
    {"a finger by the same pixels on a wide screen resizes",
     LargeCircle,
     Finger(225, 200, 1),
     true,
     {{226, 200}},
     1,
     {200, 200, 81},
     1},
    {"a finger outside the rim resizes from the rim",
     LargeCircle,
     Finger(283, 200),
     true,
     {{284, 200}},
     1,
     {200, 200, 81},
     1},
    {"the mouse outside the rim makes a new circle",
     LargeCircle,
     Mouse(283, 200),
     true,
     {{290, 200}},
     2,
     {283, 200, 7},
     2},
    {"a finger takes the nearest centre",
     TwoClose,
     Finger(115, 100),
     true,
     {{115, 110}},
     2,
     {120, 110, 40},
     2},
    {"a finger on empty ground makes a circle",
     OneCircle,
     Finger(400, 400),
     true,
     {{410, 400}},
     2,
     {400, 400, 14},
     2},
};

TEST(EditSession, AMoveCountsFromWhereThePressSentTheCursor) {
  for (const TPointerCase& C : PointerCases) {
    TEditSession Session;
    // Set before the press, because the press is what fixes where the moves count from.
    Session.SetCursorMovable(C.CursorMovable);
    Session.SetFigure(C.Start());
    TCursorRequest Cursor;
    // A new session has nothing under way, so the press must not finish any step.
    ASSERT_TRUE(Session.Press(C.Press, Cursor).empty()) << C.Name;
    for (const TPoint& P : C.Moves)
      Session.Move(P.X, P.Y);
    (void)Session.Release();
    const TFigure& F = Session.Figure();
    EXPECT_EQ(F.CircleCount, C.Count) << C.Name;
    EXPECT_EQ(F.Circles[C.Circle], C.Left) << C.Name;
  }
}

// The first tap makes a circle of radius 4, and the next two land on it. The second is one pixel
// beside the centre, yet gives no Move: a finger's movement is relative, and without a Move event
// there is none. A mouse click beside a centre would have moved it there.
TEST(EditSession, ASecondTapOnTheCircleATapMadeMakesNothing) {
  TEditSession Session;
  TCursorRequest Cursor;
  std::vector<TEditKind> Steps;
  for (const TPoint& Tap : {TPoint{300, 300}, TPoint{301, 300}, TPoint{300, 300}}) {
    ASSERT_TRUE(Session.Press(Finger(Tap.X, Tap.Y), Cursor).empty());
    for (const TFigureEdit& Edit : Session.Release())
      Steps.push_back(Edit.Kind);
  }
  EXPECT_EQ(Steps, std::vector<TEditKind>{TEditKind::NewCircle});
  EXPECT_EQ(Session.Figure().CircleCount, 1);
  // The centre is still at 300, not at the second tap's 301, and the radius is still that of a new
  // circle.
  EXPECT_EQ(Session.Figure().Circles[1], (TCircle{300, 300, 4}));
}

TEST(EditSession, AGestureGivenUpLeavesTheFigureAsThePressFoundIt) {
  // With three circles nothing new can be made, so each press takes hold of a circle: three land
  // on a centre, by finger and by mouse, and the last is 10 pixels off the centre of circle 1.
  for (const TPress& P : {Finger(300, 300), Finger(100, 100), Mouse(450, 120), Mouse(110, 100)}) {
    TEditSession Session;
    Session.SetFigure(ThreeCircles());
    const unsigned Settled = Session.SettledCount();
    TCursorRequest Cursor;
    (void)Session.Press(P, Cursor);
    Session.Move(P.X + 40, P.Y + 30);
    // Makes sure the move did change the figure; otherwise the comparison after the cancel would
    // pass without showing that anything was restored.
    ASSERT_FALSE(SameShownFigure(Session.Figure(), ThreeCircles())) << P.X;
    Session.CancelGesture();
    EXPECT_FALSE(Session.IsDragging());
    EXPECT_TRUE(SameShownFigure(Session.Figure(), ThreeCircles())) << P.X;
    EXPECT_NE(Session.SettledCount(), Settled) << "the gesture ended";
    // The pointer may still move and be released after the gesture was given up. Neither may
    // change the figure or produce a step.
    Session.Move(P.X + 80, P.Y);
    EXPECT_TRUE(Session.Release().empty()) << "no step";
    EXPECT_TRUE(SameShownFigure(Session.Figure(), ThreeCircles())) << P.X;
  }
}

} // namespace
