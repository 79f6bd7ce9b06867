/*
 * Turns what the page's script asks into calls on one edit session, and reports back whether to
 * redraw and whether the history changed. Edits the session finishes pass through Took, which
 * records them as steps; figures from links and files are recorded by ShowAsStep, or set without a
 * step when the page opens. Views and the plane view change outside the history. For drawing,
 * SceneOf builds a scene from the figure, views, words and text measure, which is then flattened
 * into buffers the page object owns, or written out as SVG or TikZ.
 */
#include "web/Page.h"

#include "figure/CircleEntry.h"
#include "figure/ConstructionSteps.h"
#include "figure/Designed.h"
#include "figure/RandomFigure.h"
#include "format/ShownText.h"
#include "scene/ConstructionWords.h"
#include "scene/FigureScene.h"
#include "scene/SvgWriter.h"
#include "scene/TikzWriter.h"
#include "web/PageViews.h"
#include "web/SceneBuffer.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

// The page hands over the seed itself; the session draws its animation's seed from a source, so
// this source gives that seed back (the session draws it as a number below INT32_MAX and takes
// its bits as the seed, so every seed comes through unchanged).
TRandom SeedSource(uint32_t Seed) {
  // The bound passed in is ignored. A seed above INT32_MAX wraps to a negative number with the
  // same bits: 4294967295 travels as -1.
  return [Seed](int32_t) { return static_cast<int32_t>(Seed); };
}

// The figure of the first three of Circles, as a finished edit leaves it.
TFigure FigureOf(std::span<const TCircle> Circles) {
  TFigure Shown;
  // The minimum matters for short lists too: first() must not be asked for more circles than the
  // span holds.
  Shown.PlaceCircles(Circles.first(std::min<std::size_t>(Circles.size(), 3)));
  Shown.RebuildFigure();
  return Shown;
}

// Fragment read, and the figure of its circles in Shown and its other parts in Parts when it was.
TLinkRead ReadLink(const std::string& Fragment, TFigure& Shown, TLinkParts& Parts) {
  std::vector<TCircle> Circles;
  TLinkRead Read;
  // A refused fragment leaves Circles and Parts unwritten, so Shown stays as the caller passed it,
  // Notes stays empty and Embed below is whatever Parts held before, false for a fresh one.
  Read.Read = ReadFigureLink(Fragment, Circles, Parts, Read.Problem, Read.Entry);
  if (Read.Read) {
    Shown = FigureOf(Circles);
    Read.Notes = Parts.Notes;
  }
  Read.Embed = Parts.Embed;
  return Read;
}

} // namespace

// SetFigureWords is given the member itself: the copy changes nothing, but the call installs the
// Straightness sentence, which the default words would otherwise lack until the page sets its own.
TPage::TPage() : Measure(EstimateTextMetrics) {
  Session.SetCursorMovable(false);
  SetFigureWords(Words);
}

std::vector<TCircle> TPage::Circles() const {
  const TFigure& F = Figure();
  std::vector<TCircle> Shown;
  for (int I = 1; I <= F.CircleCount; ++I)
    Shown.push_back(F.Circles[I]);
  return Shown;
}

std::string TPage::StepName(const TFigureEdit& Edit) const {
  return NameEdit(Edit.Kind, Edit.Circle, StepWords);
}

// One call may finish several edits. Each becomes its own step, in order, from its own before and
// after figures.
TPageChange TPage::Took(const TFinishedEdits& Finished) {
  for (const TFigureEdit& Edit : Finished)
    History.Record(Edit.Before, Edit.After, StepName(Edit));
  return {false, !Finished.empty()};
}

// Redraws even when Finished is empty, since a press can change the selection or begin a drag
// without finishing an edit.
TPageChange TPage::Drawn(const TFinishedEdits& Finished) {
  TPageChange Change = Took(Finished);
  Change.Redraw = true;
  return Change;
}

bool TPage::ShowAsStep(const TFigure& Shown, std::string Name) {
  if (ShowsSameFigure(Shown, Figure()))
    return false;
  // Figure() refers to the session's own figure, so the step must be recorded before SetFigure
  // replaces it; afterwards before and after would be the same.
  History.Record(Figure(), Shown, std::move(Name));
  Session.SetFigure(Shown);
  return true;
}

TPageChange TPage::Press(TMouseButton Button, int32_t X, int32_t Y) {
  return Drawn(Session.Press(Button, X, Y, Cursor));
}

TPageChange TPage::PointerPress(const TPress& Press) {
  return Drawn(Session.Press(Press, Cursor));
}

TPageChange TPage::CancelGesture() {
  // Asked before the cancel, which ends the drag. Without a drag there is no figure to put back,
  // so nothing is redrawn.
  const bool Under = Session.IsDragging();
  Session.CancelGesture();
  return {Under, false};
}

void TPage::Move(int32_t X, int32_t Y) {
  Session.Move(X, Y);
}

TPageChange TPage::Release() {
  return Drawn(Session.Release());
}

template <typename TChange> TPageChange TPage::ChangeView(TChange Change) {
  // A copy, not a reference: PlaneView() refers to the session's view, which would change along
  // with it and never compare as different.
  const TPlaneView Before = PlaneView();
  bool FigureBack = false;
  // Of the changes passed in, BeginPinch's lambda returns a bool, true when the figure went back;
  // the others return nothing and leave FigureBack false.
  if constexpr (std::is_same_v<decltype(Change()), bool>)
    FigureBack = Change();
  else
    Change();
  return {FigureBack || PlaneView() != Before, false};
}

TPageChange TPage::ZoomPlane(int Steps, TFloat AtX, TFloat AtY) {
  return ChangeView([&] { Session.ZoomPlane(Steps, AtX, AtY); });
}

TPageChange TPage::ZoomPlaneAtCentre(int Presses) {
  return ChangeView([&] { Session.ZoomPlane(Presses * kPlaneZoomStepsPerPress); });
}

TPageChange TPage::PanPlane(int Right, int Down) {
  // The signs turn because showing more on the right means shifting the drawing left: one press
  // right passes -kPlanePanStep across and 0 down.
  return ChangeView([&] { Session.PanPlane(-Right * kPlanePanStep, -Down * kPlanePanStep); });
}

TPageChange TPage::ScalePlane(TFloat Factor, TFloat AtX, TFloat AtY) {
  return ChangeView([&] { Session.ScalePlane(Factor, AtX, AtY); });
}

TPageChange TPage::BeginPinch(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2) {
  return ChangeView([&] { return Session.BeginPinch(X1, Y1, X2, Y2); });
}

TPageChange TPage::MovePinch(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2) {
  return ChangeView([&] { Session.MovePinch(X1, Y1, X2, Y2); });
}

TPageChange TPage::ShowDesignedPlane() {
  return ChangeView([&] { Session.ShowDesignedPlane(); });
}

TPageChange TPage::ShowWholeFigure() {
  return ChangeView([&] { Session.ShowWholeFigure(); });
}

TPageChange TPage::Key(TEditKey Key, bool Shift) {
  // A stepping key is taken here and never reaches the session; 0 means the key is not one, and it
  // goes on to the tests below.
  if (const int Direction = ConstructionStepKey(Figure(), Views, Key, IsAnimating()))
    return StepConstruction(Direction);
  // Escape with no selection to clear leaves the construction steps, as the desktop's does.
  if (Key == TEditKey::Escape && Views.Construction && SelectedCircle() == 0 && !IsAnimating() &&
      !Session.IsDragging()) {
    Views.Construction = false;
    return {true, false};
  }
  // Copied so that the figure from before the key can be compared after the session has changed
  // its own. Redraw then follows from the figure, the selection or the animation state, while
  // Edited comes from the recorded steps alone.
  const TFigure Before = Figure();
  const bool WasAnimating = IsAnimating();
  TPageChange Change = Took(Session.Key(Key, Shift));
  const TFigure& After = Figure();
  Change.Redraw = !ShowsSameFigure(Before, After) ||
                  Before.SelectedCircle() != After.SelectedCircle() ||
                  WasAnimating != IsAnimating();
  return Change;
}

int TPage::CircleEnterTypesIn() const {
  // The leading :: reaches the free function; without it the member of the same name would hide
  // it.
  return ::CircleEnterTypesIn(Figure(), IsAnimating());
}

TPageChange TPage::EndKeyRun() {
  return Took(Session.FocusLost());
}

TPageChange TPage::FinishEdit() {
  // Read first, because FinishEdit ends the animation. Only an animation's end calls for a redraw
  // here; a run of keys has already been drawn key by key.
  const bool WasAnimating = IsAnimating();
  TPageChange Change = Took(Session.FinishEdit());
  Change.Redraw = WasAnimating;
  return Change;
}

TPageChange TPage::Reset() {
  return Drawn(Session.Reset());
}

TPageChange TPage::MakeRandomCircles(uint32_t Seed) {
  // The desktop's window is laid out for the designed width, and so is the page: the same seed
  // gives the same figure as `monge-circles --random --seed N`.
  TSeededRandom Random(Seed);
  // std::ref lends the session this generator instead of a copy. It is a local, so the reference
  // is good only during the call.
  return Drawn(Session.MakeRandomCircles(std::ref(Random), kDesignedWindowWidth));
}

TCircleEntered TPage::SetCircle(int Circle, const std::string& X, const std::string& Y,
                                const std::string& R) {
  TCircleEntered Entered;
  TCircle C;
  TCircleEntryProblem Why;
  // Nothing reaches the session until all three texts have been read, so a refusal leaves the
  // figure, the history and any edit under way alone.
  if (!ReadCircleEntry(X, Y, R, C, Why)) {
    Entered.Field = Why.Field;
    Entered.Problem = CircleEntryProblemWords(Why, EntryWords, ViewWords.Numbers);
    return Entered;
  }
  Entered.Set = true;
  Entered.Change = Drawn(Session.SetCircle(Circle, C));
  return Entered;
}

TPageChange TPage::StepConstruction(int Direction) {
  return {::StepConstruction(Figure(), Views, Direction), false};
}

std::string TPage::SpokenStep() const {
  return SpokenConstructionStep(Figure(), Views, ViewWords);
}

TPageChange TPage::StartAnimation(uint32_t Seed) {
  // Edits that the start itself finishes are recorded here; the drift is recorded when it ends.
  return Took(Session.StartAnimation(SeedSource(Seed)));
}

bool TPage::AnimationFrame(double Milliseconds) {
  return Session.Frame(Milliseconds);
}

TPageChange TPage::StopAnimation() {
  const bool WasAnimating = IsAnimating();
  TPageChange Change = Took(Session.StopAnimation());
  Change.Redraw = WasAnimating;
  return Change;
}

TPageChange TPage::Travel(bool (TPageHistory::*Step)(TFigure&)) {
  // Finishing first makes a run of keys under way a step of its own, so Undo takes back that run
  // and not the step before it. That step may be recorded even when there is nothing to travel to,
  // hence Change is still returned.
  const TPageChange Change = FinishEdit();
  TFigure Shown;
  // The drag is tested first so that the history does not move to another step while the session's
  // figure stays put.
  if (Session.IsDragging() || !(History.*Step)(Shown))
    return Change;
  Session.SetFigure(Shown);
  return {true, true};
}

TPageChange TPage::Undo() {
  return Travel(&TPageHistory::Undo);
}

TPageChange TPage::Redo() {
  return Travel(&TPageHistory::Redo);
}

void TPage::ShowCircles(std::span<const TCircle> Circles) {
  Session.SetFigure(FigureOf(Circles));
}

TLinkRead TPage::OpenLink(const std::string& Fragment) {
  TFigure Shown;
  TLinkParts Parts;
  TLinkRead Read = ReadLink(Fragment, Shown, Parts);
  // Only the opening link sets this, and a refused one sets it to false. FollowLink leaves it
  // alone, so an embedded page stays embedded when its address changes.
  LinkParts.Embed = Parts.Embed;
  if (Read.Read)
    Session.SetFigure(Shown);
  // A link of circles alone keeps the present views. One with any lesson part replaces them whole:
  // "step=4" by itself also returns the other views to the designed ones.
  if (Parts.HasLesson)
    Views = Parts.Lesson.Views;
  Notes = Read.Notes;
  return Read;
}

TLinkRead TPage::FollowLink(const std::string& Fragment) {
  // Comes before the comparison and the new step, so that the step starts from the settled figure.
  // It takes effect even when the fragment is then refused.
  Took(Session.FinishEdit());
  TFigure Shown;
  TLinkParts Parts;
  TLinkRead Read = ReadLink(Fragment, Shown, Parts);
  if (Read.Read)
    ShowAsStep(Shown, StepWords.EditFigure);
  if (Parts.HasLesson)
    Views = Parts.Lesson.Views;
  Notes = Read.Notes;
  return Read;
}

std::string TPage::WriteLink() const {
  TLinkParts Parts;
  // HasLesson and Notes stay at their defaults, since WriteFigureLink looks only at the lesson and
  // Embed.
  Parts.Lesson.Views = Views;
  Parts.Embed = LinkParts.Embed;
  return WriteFigureLink(Figure(), Parts);
}

std::string TPage::TooLargeToRead(const std::string& Name, double Size) const {
  // Written as a negation so that a size that is not a number also returns "" and never reaches
  // the cast to an integer below. A file of exactly the largest size passes.
  if (!(Size > static_cast<double>(kFigureTextMaxSize)))
    return {};
  // The desktop writes the most as its locale writes a size in mebibytes, with no decimals.
  constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;
  // Keeps the whole-number division below exact; a limit of one and a half mebibytes would be told
  // as 1.
  static_assert(kFigureTextMaxSize % kMebibyte == 0);
  const std::string Most =
      FillIn(FileWords.Mebibytes, {std::to_string(kFigureTextMaxSize / kMebibyte)});
  return CannotOpenWords(
      Name, TooLargeToOpenWords(static_cast<int64_t>(Size), Most, FileWords.File), FileWords.File);
}

std::string TPage::CannotReadFile(const std::string& Name, std::string Detail) const {
  // The browser ends its words with a full stop, which the sentence has of its own.
  if (Detail.ends_with('.'))
    Detail.pop_back();
  return CannotOpenWords(Name, CannotBeReadWords(Detail, FileWords.File), FileWords.File);
}

TFigureTextOpened TPage::OpenFigureText(const std::string& Name, const std::string& Bytes) {
  // Read before anything else is touched, so a refused file does not even end the edit under way.
  const TFigureTextRead Read = ReadFigureText(Bytes);
  if (!Read.Ok)
    return {false, OpenRefusalWords(Name, Bytes, Read.Refusal, FileWords.Text)};
  Took(Session.FinishEdit());
  ShowAsStep(Read.Figure, StepWords.Open);
  if (Read.HasLesson)
    Views = Read.Lesson.Views;
  // The figure is shown by now; this note takes the place of the plain "opened" one.
  if (Read.LessonNote)
    return {true, LessonNoteWords(Name, *Read.LessonNote, FileWords.Text)};
  return {true, FillIn(FileWords.Opened, {ShownText(Name)})};
}

TFigureTextWritten TPage::WriteFigureText(const std::string& Name) const {
  if (const std::optional<TFigureTextRefusal> Why = FigureTextWriteFault(Figure()))
    return {false, {}, SaveRefusalWords(Name, *Why, FileWords.Text)};
  return {true, FigureTextBytes(Figure(), {Views}), {}};
}

void TPage::SetFigureWords(const TFigureWords& Shown) {
  // The copy must come first, as it would overwrite the sentence installed next. That sentence
  // reads ViewWords when it is called, so SetViewWords need not install it again.
  Words = Shown;
  // The view's line as the surface shows it, in the view words set last, made a sentence.
  Words.Straightness = [this](const TStraightness& S) {
    return StraightnessWords(S, ViewWords) + ".";
  };
}

void TPage::SetMeasure(TMeasureText Shown) {
  Measure = std::move(Shown);
}

TTextSize TPage::TextBox(const std::string& Text, int32_t FontSize) const {
  return TextBoxOf(Measure(Text, FontSize));
}

TScene TPage::SceneOf(TPageMarks Marks) const {
  return SceneOf(Figure(), Views, PlaneView(), Marks);
}

TScene TPage::SceneOf(const TFigure& F, const TViews& Shown, const TPlaneView& Plane,
                      TPageMarks Marks) const {
  // No marks gives circle 0 and no frame. With circle 2 selected, Selection gives 2 without the
  // frame and SelectionAndFocusFrame gives 2 with it.
  const TSceneMarks Marked{Marks != TPageMarks::None ? F.SelectedCircle() : 0,
                           Marks == TPageMarks::SelectionAndFocusFrame};
  return BuildScene(F, Shown, ViewWords, Measure, kDesignedClientWidth, kDesignedClientHeight,
                    Marked, kDesignedSurface, TSurfaceBorder::Designed, Plane);
}

const std::vector<int32_t>& TPage::Scene(TPageMarks Marks) {
  FlattenScene(SceneOf(Marks), SceneWords);
  return SceneWords;
}

const std::vector<TPaintFloat>& TPage::Shapes(TPageMarks Marks, TPaintFloat Scale) {
  return ShapesOf(SceneOf(Marks), Scale);
}

// Shapes and RecordingShapes share these buffers, so a call to either overwrites the list and the
// texts the other returned.
const std::vector<TPaintFloat>& TPage::ShapesOf(const TScene& Scene, TPaintFloat Scale) {
  // The canvas only scales: its device pixels lie on a grid from the surface's corner.
  const TDeviceMap Device{true, {Scale, 0}, {Scale, 0}};
  ResolveScene(Scene, {kDesignedSurface, Device, TOutside::Clipped}, ShapeList);
  FlattenShapes(ShapeList, ShapeWords, ShapeTextBytes);
  return ShapeWords;
}

TRecording TPage::StartRecording(uint32_t Seed) {
  // Replaces any earlier recording. The views and the plane view are copied beside it, so later
  // changes on the page do not reach its frames; the view words and the text measure are not, and
  // frames use those set last.
  Recording.emplace(Figure(), Seed);
  RecordingViews = Views;
  RecordingPlane = PlaneView();
  return {Recording->Seconds(), Recording->FramesPerSecond(), Recording->Frames()};
}

const std::vector<TPaintFloat>& TPage::RecordingShapes(int Frame, TPaintFloat Scale) {
  // Before any recording has started, the present figure is given without marks and Frame is
  // ignored.
  if (!Recording)
    return Shapes(TPageMarks::None, Scale);
  return ShapesOf(
      SceneOf(Recording->FigureAt(Frame), RecordingViews, RecordingPlane, TPageMarks::None), Scale);
}

std::string TPage::Svg(const std::string& Title, const std::string& Description) const {
  return SceneSvg(SceneOf(TPageMarks::None), kDesignedSurface, {Title, Description});
}

std::string TPage::TikzPicture(const std::string& Title) const {
  return SceneTikzPicture(SceneOf(TPageMarks::None), kDesignedSurface, Title);
}

std::string TPage::FigureName() const {
  std::string Name = NameSurface(Figure(), Views, Words, ViewWords);
  // An empty template leaves the suffix out altogether, so the name does not end in a bare ". ".
  if (const int Selected = SelectedCircle(); Selected != 0 && !Words.Selected.empty())
    Name += ". " + FillIn(Words.Selected, {std::to_string(Selected)});
  return Name;
}

std::string TPage::DescribeSelected() const {
  return ::DescribeSelected(Figure(), Words);
}

std::string TPage::DescribeFigure() const {
  return ::DescribeFigure(Figure(), SpokenViewsOf(Views), Words);
}

std::string TPage::FigureState() const {
  const TFigure& F = Figure();
  std::string State = "circles " + std::to_string(F.CircleCount);
  // Puts a space before the first number and commas between the rest: a circle at 234,444 of
  // radius 79 adds " 234,444,79".
  const auto Put = [&State](std::initializer_list<int32_t> Numbers) {
    char Between = ' ';
    for (const int32_t N : Numbers) {
      State += Between + std::to_string(N);
      Between = ',';
    }
  };
  // What a figure keeps beyond its circles, or while no drag goes on, shows nowhere: left out,
  // so that two builds compare what they show whatever came before.
  for (int I = 1; I <= F.CircleCount; ++I)
    Put({F.Circles[I].X, F.Circles[I].Y, F.Circles[I].R});
  const auto PutLine = [&Put](const TLine& L) { Put({L.P1.X, L.P1.Y, L.P2.X, L.P2.Y}); };
  State += " tangents";
  for (int I = 1; I <= 6; ++I)
    PutLine(F.TangentLines[I]);
  State += " red";
  PutLine(F.RedLine1);
  PutLine(F.RedLine2);
  // MovingCenter counts only during a drag. Without one the text reads "drag 0 rim" whatever the
  // flag was left at, so it cannot make two equal figures differ.
  State += " drag " + std::to_string(F.DragIndex) +
           (F.DragIndex > 0 && F.MovingCenter ? " centre" : " rim") + " selected " +
           std::to_string(F.SelectedCircle());
  return State;
}

int TPage::FloatDigits() {
  // 53 for an IEEE double and 64 for the x87 extended type, which tells whether two builds can be
  // expected to agree to the last bit.
  return std::numeric_limits<TFloat>::digits;
}
