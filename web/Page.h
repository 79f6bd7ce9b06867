#pragma once

// The page's figure and all the page's script asks of it: the edit session that the pointer, the
// surface's keys, the two buttons and the animation drive, the history of its finished edits,
// the link and the figure files, the views, the words in the page's language and the scene. The
// binding (web/Bindings.cpp) gives this class to the script by name, and the browser test's
// native replay (web/test/Replay.cpp) calls it as it is, so that both run the same code.

#include "figure/Animation.h"
#include "figure/CircleEntry.h"
#include "figure/EditSession.h"
#include "figure/Figure.h"
#include "figure/FigureWords.h"
#include "format/FigureText.h"
#include "format/FigureTextWords.h"
#include "scene/CircleEntryWords.h"
#include "scene/Scene.h"
#include "scene/Shapes.h"
#include "scene/ViewWords.h"
#include "scene/Views.h"
#include "web/FigureLink.h"
#include "web/PageHistory.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What a call changed for the page.
struct TPageChange {
  // The surface shows something else: the figure, the selection or the animation.
  bool Redraw = false;
  // A step was recorded, undone or redone: the address, the description and the history's
  // buttons follow the figure.
  bool Edited = false;
  friend bool operator==(const TPageChange&, const TPageChange&) = default;
};

// The marks of the surface that belong to the page, never to an export: while the surface has
// the focus, the selected circle's ring, and the keyboard's focus frame when the focus came by
// the keyboard.
enum class TPageMarks { None, Selection, SelectionAndFocusFrame };

struct TLinkRead {
  bool Read = false;
  // The link asks for the surface alone (see TLinkParts).
  bool Embed = false;
  // Why not, and which circle's entry (1 to 3, or 0; see ReadFigureLink).
  TLinkProblem Problem = TLinkProblem::Fine;
  int Entry = 0;
  // The parts beside the circles left out, each with why.
  std::vector<TLinkNote> Notes;
};

// The page's words about figure files, in its language: the refusals' templates, which are the
// desktop's (format/FigureTextWords.h), the note for a file opened (%1 its name), and how the
// language writes a size in mebibytes (%1 the number), as the desktop's locale writes it.
struct TPageFileWords {
  TFigureTextWords Text;
  TFileReadWords File;
  std::string Opened = "Opened \u201c%1\u201d.";
  std::string Mebibytes = "%1 MiB";
};

// A circle typed into the page's form: set as a step, or refused with why in the page's words and
// the field at fault.
struct TCircleEntered {
  bool Set = false;
  TPageChange Change;
  TCircleField Field = TCircleField::X;
  std::string Problem;
};

struct TFigureTextOpened {
  bool Opened = false;
  // That the file was opened, or why not, in the file words.
  std::string Note;
};

struct TFigureTextWritten {
  bool Written = false;
  std::string Text;
  // Why not, in the file words.
  std::string Note;
};

// An animation recorded on the page: the loop's length in seconds, its rate and its frames.
struct TRecording {
  int Seconds = 0;
  int FramesPerSecond = 0;
  int Frames = 0;
  friend bool operator==(const TRecording&, const TRecording&) = default;
};

class TPage {
public:
  TPage();
  // The words hold a sentence that reads this page's view words.
  TPage(const TPage&) = delete;
  TPage& operator=(const TPage&) = delete;

  [[nodiscard]] const TFigure& Figure() const { return Session.Figure(); }
  [[nodiscard]] std::vector<TCircle> Circles() const;
  [[nodiscard]] int SelectedCircle() const { return Figure().SelectedCircle(); }
  // The circle Enter on the surface types in, 0 for none (CircleEnterTypesIn).
  [[nodiscard]] int CircleEnterTypesIn() const;

  // Surface pixels, as far outside the surface as the pointer goes. A page cannot move the
  // cursor, so every move counts from where the press asked it to go, as on a desktop that does
  // not let programs move it (see TEditSession::SetCursorMovable); CursorRequest is that place.
  // Press is the mouse's; PointerPress also a pen's or a finger's, with the size of a CSS pixel
  // in surface pixels for the finger's reach.
  TPageChange Press(TMouseButton Button, int32_t X, int32_t Y);
  TPageChange PointerPress(const TPress& Press);
  [[nodiscard]] TCursorRequest CursorRequest() const { return Cursor; }
  void Move(int32_t X, int32_t Y);
  TPageChange Release();
  // The gesture given up, with no step: a second finger came down, or the browser took the
  // pointer over.
  TPageChange CancelGesture();

  // The plane view the surface shows, and the page's ways to change it, none of them a step (see
  // TEditSession): zoom steps and a touchpad's pinch by Factor about the surface position
  // (AtX, AtY), two fingers (surface positions; the second finger cancels the gesture the first
  // began, with no step), Designed Plane and Whole Figure. Each redraws when the view changed or,
  // for BeginPinch, when the figure went back to where the press found it.
  [[nodiscard]] const TPlaneView& PlaneView() const { return Session.PlaneView(); }
  TPageChange ZoomPlane(int Steps, TFloat AtX, TFloat AtY);
  // Presses of Zoom Plane In (Out below 0): about the surface's centre, as the desktop's items.
  TPageChange ZoomPlaneAtCentre(int Presses);
  // Presses of Pan the Plane: Right of them to the right (to the left below 0), Down of them
  // down, each showing more of the plane on that side, as the desktop's items do.
  TPageChange PanPlane(int Right, int Down);
  TPageChange ScalePlane(TFloat Factor, TFloat AtX, TFloat AtY);
  TPageChange BeginPinch(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2);
  TPageChange MovePinch(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2);
  void EndPinch() { Session.EndPinch(); }
  TPageChange ShowDesignedPlane();
  TPageChange ShowWholeFigure();

  // A surface key; Page Down and Page Up step the construction while it is shown and no circle
  // is selected (ConstructionStepKey), and Escape with no circle selected leaves the steps.
  TPageChange Key(TEditKey Key, bool Shift);
  // The run of keys on one circle ends (the surface lost the focus).
  TPageChange EndKeyRun();
  // Ends the run of keys and the animation, before the page acts on the figure as it is.
  TPageChange FinishEdit();

  TPageChange Reset();
  TPageChange MakeRandomCircles(uint32_t Seed);
  // Circle Circle given the centre and radius typed as X, Y and R (see ReadCircleEntry), as one
  // step "Set Circle N"; refused with the field at fault, the figure as it was.
  TCircleEntered SetCircle(int Circle, const std::string& X, const std::string& Y,
                           const std::string& R);

  // The circles drift along paths from Seed until it stops, as one step. It does not start when
  // there is nothing to move or a drag holds a circle (see IsAnimating).
  TPageChange StartAnimation(uint32_t Seed);
  // True when the frame at Milliseconds into the drift shows another figure.
  bool AnimationFrame(double Milliseconds);
  TPageChange StopAnimation();
  [[nodiscard]] bool IsAnimating() const { return Session.IsAnimating(); }

  // The animation as the desktop exports it (TAnimationLoop at the default length and rate): of
  // the figure as it stands now, with the views and at the plane view shown now, drifting along
  // paths from Seed. The figure stays the page's to edit meanwhile.
  TRecording StartRecording(uint32_t Seed);
  // The shapes of the recording's frame Frame (0 first), as an export shows them, on a canvas
  // of Scale device pixels a surface pixel, their texts in ShapeTexts; valid until the next call.
  [[nodiscard]] const std::vector<TPaintFloat>& RecordingShapes(int Frame, TPaintFloat Scale);

  // Each first finishes the edit under way; nothing while a drag holds a circle.
  TPageChange Undo();
  TPageChange Redo();
  [[nodiscard]] bool CanUndo() const { return History.CanUndo(); }
  [[nodiscard]] bool CanRedo() const { return History.CanRedo(); }
  [[nodiscard]] std::string UndoName() const { return History.UndoName(); }
  [[nodiscard]] std::string RedoName() const { return History.RedoName(); }
  [[nodiscard]] std::vector<std::string> StepNames() const { return History.Names(); }

  // The figure of Circles (at most three) in place of the one shown: not a step.
  void ShowCircles(std::span<const TCircle> Circles);

  // A fragment ("#1=234,444,79;2=...;views=labels;step=4"): the figure the page opens on, which
  // is no step, or the one the address was changed to, a step when it shows another figure, with
  // the views its lesson keeps. A fragment that does not read leaves the figure as it was. The
  // "embed" part is the one the page opened on, and its link keeps it.
  TLinkRead OpenLink(const std::string& Fragment);
  TLinkRead FollowLink(const std::string& Fragment);
  // The parts the last link opened or followed left out, each with why.
  [[nodiscard]] const std::vector<TLinkNote>& LinkNotes() const { return Notes; }
  // The fragment of the figure shown and the views it is shown in, "" for no circles shown as
  // designed.
  [[nodiscard]] std::string WriteLink() const;

  // A figure file the page is given, by its name and size in bytes, before it is read: why it is
  // not read when it is larger than a figure file may be, as the desktop refuses it; else "".
  [[nodiscard]] std::string TooLargeToRead(const std::string& Name, double Size) const;
  // Why the file named Name was not read, in the browser's words Detail.
  [[nodiscard]] std::string CannotReadFile(const std::string& Name, std::string Detail) const;
  // The bytes of the figure file named Name: shown as a step when they are one, with the views
  // its lesson keeps (a lesson that does not read is left out, and the note says so), otherwise
  // refused with the figure kept.
  TFigureTextOpened OpenFigureText(const std::string& Name, const std::string& Bytes);
  // The text of the figure and the views shown, to be saved as Name.
  [[nodiscard]] TFigureTextWritten WriteFigureText(const std::string& Name) const;

  void SetViews(const TViews& Shown) { Views = Shown; }
  [[nodiscard]] const TViews& ShownViews() const { return Views; }
  // The construction step after (Direction > 0) or before the one shown: a redraw when there is
  // one that way.
  TPageChange StepConstruction(int Direction);
  // What a screen reader hears of the step shown, "" while the steps are off.
  [[nodiscard]] std::string SpokenStep() const;
  // The page's words; the description and the scene use those set last.
  void SetFigureWords(const TFigureWords& Shown);
  void SetViewWords(const TViewWords& Shown) { ViewWords = Shown; }
  void SetStepWords(const TStepWords& Shown) { StepWords = Shown; }
  void SetFileWords(TPageFileWords Shown) { FileWords = std::move(Shown); }
  // One of them in place of the one set before: a refusal's template, or one of the page's own.
  void SetFileWord(std::string TFigureTextWords::*Template, std::string Word) {
    FileWords.Text.*Template = std::move(Word);
  }
  void SetFileWord(std::string TFileReadWords::*Template, std::string Word) {
    FileWords.File.*Template = std::move(Word);
  }
  void SetFileWord(std::string TPageFileWords::*Own, std::string Word) {
    FileWords.*Own = std::move(Word);
  }
  void SetCircleEntryWords(const TCircleEntryWords& Shown) { EntryWords = Shown; }
  // How the page's font sets a text, in the font it draws texts in; estimated until it is set.
  void SetMeasure(TMeasureText Measure);
  [[nodiscard]] const TMeasureText& TextMeasure() const { return Measure; }
  // A text's box at FontSize, as the scene lays it out in the page's font.
  [[nodiscard]] TTextSize TextBox(const std::string& Text, int32_t FontSize) const;

  // The surface's primitives (see web/SceneBuffer.h): the designed figure, the views, and the
  // marks asked for; valid until the next call.
  [[nodiscard]] const std::vector<int32_t>& Scene(TPageMarks Marks);
  // The same as shapes on a canvas of Scale device pixels a surface pixel, their texts in
  // ShapeTexts (see web/SceneBuffer.h); valid until the next call.
  [[nodiscard]] const std::vector<TPaintFloat>& Shapes(TPageMarks Marks, TPaintFloat Scale);
  [[nodiscard]] const std::string& ShapeTexts() const { return ShapeTextBytes; }

  // The figure and the views shown, without the marks, as the desktop exports them: an SVG file
  // with its title and description, and the TikZ picture for a worksheet.
  [[nodiscard]] std::string Svg(const std::string& Title, const std::string& Description) const;
  [[nodiscard]] std::string TikzPicture(const std::string& Title) const;

  // The surface's short name with the selected circle (and the step shown, while the steps
  // are), the figure in sentences with the views shown, and what a key on the selected circle
  // changed (see DescribeSelected). SettledCount grows whenever the figure to tell was renewed:
  // at the end of each edit and at each key that changed the figure (see
  // TEditSession::SettledCount).
  [[nodiscard]] std::string FigureName() const;
  [[nodiscard]] std::string DescribeFigure() const;
  [[nodiscard]] std::string DescribeSelected() const;
  [[nodiscard]] unsigned SettledCount() const { return Session.SettledCount(); }

  // All that the figure shows, as text, for two builds to compare: the circles, the tangents,
  // the red line, the drag and the selection.
  [[nodiscard]] std::string FigureState() const;
  // The significand bits of the floating type the constructions compute in.
  [[nodiscard]] static int FloatDigits();

private:
  // Records Finished in the history, each named in the step words; Drawn also redraws.
  TPageChange Took(const TFinishedEdits& Finished);
  TPageChange Drawn(const TFinishedEdits& Finished);
  // Undo or redo, by Step of the history.
  TPageChange Travel(bool (TPageHistory::*Step)(TFigure&));
  // Runs Change on the session, which is true when it put the figure back; redraws then and when
  // the view is another after it.
  template <typename TChange> TPageChange ChangeView(TChange Change);
  // Shows Shown as a step named Name, unless it shows the same figure.
  bool ShowAsStep(const TFigure& Shown, std::string Name);
  std::string StepName(const TFigureEdit& Edit) const;

  TEditSession Session;
  TPageHistory History;
  TCursorRequest Cursor;
  TLinkParts LinkParts;
  TViews Views;
  TFigureWords Words;
  TViewWords ViewWords;
  TStepWords StepWords;
  [[nodiscard]] TScene SceneOf(TPageMarks Marks) const;
  [[nodiscard]] TScene SceneOf(const TFigure& F, const TViews& Shown, const TPlaneView& Plane,
                               TPageMarks Marks) const;
  const std::vector<TPaintFloat>& ShapesOf(const TScene& Scene, TPaintFloat Scale);

  TPageFileWords FileWords;
  TCircleEntryWords EntryWords;
  TMeasureText Measure;
  std::vector<int32_t> SceneWords;
  std::vector<TShape> ShapeList;
  std::vector<TPaintFloat> ShapeWords;
  std::string ShapeTextBytes;
  std::optional<TAnimationLoop> Recording;
  TViews RecordingViews;
  TPlaneView RecordingPlane;
  std::vector<TLinkNote> Notes;
};
