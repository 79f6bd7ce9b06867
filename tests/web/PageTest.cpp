// The page's figure: one step for each gesture, run of keys, button and animation, the same
// figures as the figure's own operations give, and the history of those steps with its bound.

#include "web/Page.h"

#include "figure/RandomFigure.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const std::vector<TCircle> kThree{{234, 444, 79}, {401, 247, 35}, {446, 347, 21}};

constexpr TPageChange kNothing{false, false};
constexpr TPageChange kRedraw{true, false};
constexpr TPageChange kStep{true, true};

TEST(Page, AGestureIsOneStepWhenItChangedTheFigure) {
  TPage Page;
  EXPECT_EQ(Page.Press(TMouseButton::Left, 100, 100), kRedraw);
  EXPECT_EQ(Page.CursorRequest().Kind, TCursorRequest::TKind::ShiftBy);
  for (int X = 101; X <= 136; ++X)
    Page.Move(X, 100);
  EXPECT_EQ(Page.Release(), kStep);
  EXPECT_EQ(Page.UndoName(), "New Circle 1");
  // The page cannot move the cursor onto the new circle's rim, 4 pixels right of the press: the
  // moves count from there all the same.
  EXPECT_EQ(Page.Circles(), (std::vector<TCircle>{{100, 100, 40}}));

  // A press by the centre and a release where it was moves nothing: no step.
  EXPECT_EQ(Page.Press(TMouseButton::Left, 100, 100), kRedraw);
  EXPECT_EQ(Page.Release(), kRedraw);
  // The right button makes nothing either.
  Page.Press(TMouseButton::Right, 300, 300);
  EXPECT_EQ(Page.Release(), kRedraw);
  EXPECT_EQ(Page.Figure().CircleCount, 1);

  Page.Press(TMouseButton::Left, 101, 100);
  Page.Move(120, 130);
  EXPECT_EQ(Page.Release(), kStep);
  EXPECT_EQ(Page.StepNames(), (std::vector<std::string>{"New Circle 1", "Move Circle 1"}));
}

TEST(Page, ARunOfKeysOnOneCircleIsOneStep) {
  TPage Page;
  Page.ShowCircles(kThree);
  EXPECT_EQ(Page.Key(TEditKey::Circle2, false), kRedraw);
  EXPECT_EQ(Page.Key(TEditKey::Right, true), kRedraw);
  EXPECT_EQ(Page.Key(TEditKey::GrowMore, false), kRedraw);
  EXPECT_EQ(Page.Key(TEditKey::Grow, false), kRedraw);
  // Choosing circle 3 ends the run on circle 2, one step named after its first change.
  EXPECT_EQ(Page.Key(TEditKey::Circle3, false), kStep);
  EXPECT_EQ(Page.UndoName(), "Move Circle 2");
  TFigure Expected = MakeFigure({kThree[0], kThree[1], kThree[2]}, TLines::Built);
  Expected.DragCentreTo(2, 411, 247);
  Expected.DragRadiusTo(2, 46);
  EXPECT_TRUE(ShowsSameFigure(Page.Figure(), Expected));

  EXPECT_EQ(Page.Key(TEditKey::Down, false), kRedraw);
  EXPECT_EQ(Page.Key(TEditKey::Up, false), kRedraw);
  // Back where it started: the run ends, but it made no step.
  EXPECT_EQ(Page.EndKeyRun(), kNothing);
  EXPECT_EQ(Page.Key(TEditKey::Escape, false), kRedraw);
  EXPECT_EQ(Page.Key(TEditKey::Escape, false), kNothing);
  // No selection: the arrows do nothing, and neither does a key the surface does not know.
  EXPECT_EQ(Page.Key(TEditKey::Left, false), kNothing);
  EXPECT_EQ(Page.Key(TEditKey::Other, false), kNothing);
  EXPECT_EQ(Page.StepNames().size(), 1u);
}

TEST(Page, InsertAndTheButtonsAreStepsOfTheirOwn) {
  TPage Page;
  EXPECT_EQ(Page.Key(TEditKey::Insert, false), kStep);
  EXPECT_EQ(Page.UndoName(), "New Circle 1");
  EXPECT_EQ(Page.Circles(), (std::vector<TCircle>{{284, 284, 40}}));
  EXPECT_EQ(Page.SelectedCircle(), 1);
  // A run of keys on the new circle is ended by the button, and both are steps.
  Page.Key(TEditKey::Left, false);
  EXPECT_EQ(Page.Reset(), kStep);
  EXPECT_EQ(Page.StepNames(), (std::vector<std::string>{"New Circle 1", "Move Circle 1", "Reset"}));
  EXPECT_EQ(Page.Reset(), kRedraw);
}

TEST(Page, RandomCirclesAreTheDesktopsForTheSameSeed) {
  for (uint32_t Seed : {0u, 1u, 7u, 4294967295u}) {
    TPage Page;
    EXPECT_EQ(Page.MakeRandomCircles(Seed), kStep);
    TSeededRandom Random(Seed);
    TFigure Expected;
    MakeRandomCircles(Expected, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide,
                      kPaintBoxSide);
    EXPECT_TRUE(ShowsSameFigure(Page.Figure(), Expected)) << Seed;
    EXPECT_EQ(Page.Figure().CircleCount, 3);
    EXPECT_EQ(Page.UndoName(), "Make Random Circles");
  }
}

TEST(Page, AWholeAnimationIsOneStepAndAnyPressOrKeyEndsIt) {
  TPage Page;
  Page.ShowCircles(kThree);
  const TFigure Start = Page.Figure();
  EXPECT_EQ(Page.StartAnimation(5), kNothing);
  ASSERT_TRUE(Page.IsAnimating());
  for (int Frame = 1; Frame <= 100; ++Frame)
    EXPECT_TRUE(Page.AnimationFrame(Frame * 16.0));
  EXPECT_FALSE(ShowsSameFigure(Page.Figure(), Start));
  // The key only stops it.
  const TFigure Moved = Page.Figure();
  EXPECT_EQ(Page.Key(TEditKey::Insert, false), kStep);
  EXPECT_EQ(Page.UndoName(), "Animate");
  EXPECT_FALSE(Page.IsAnimating());
  EXPECT_TRUE(ShowsSameFigure(Page.Figure(), Moved));

  Page.StartAnimation(5);
  Page.AnimationFrame(500);
  EXPECT_EQ(Page.Press(TMouseButton::Left, 1, 1), kStep);
  EXPECT_FALSE(Page.IsAnimating());

  // Nothing to move: it does not start.
  TPage Empty;
  Empty.StartAnimation(5);
  EXPECT_FALSE(Empty.IsAnimating());
  EXPECT_FALSE(Empty.AnimationFrame(16));
}

// The recording is the desktop's loop at its default length and rate, of the figure, views and
// plane view as they were when it started, drawn as an export draws; editing the figure meanwhile
// changes neither the recording nor the history.
TEST(Page, ARecordingIsTheDesktopsLoopOfTheFigureAsItStood) {
  TPage Page;
  Page.ShowCircles(kThree);
  TViews Views;
  Views.Axes = true;
  Page.SetViews(Views);
  ASSERT_TRUE(Page.ZoomPlaneAtCentre(-1).Redraw);
  const TFigure Start = Page.Figure();
  ASSERT_TRUE(Page.Key(TEditKey::Circle2, false).Redraw);
  const TRecording Recording = Page.StartRecording(9);
  EXPECT_EQ(Recording, (TRecording{kDefaultAnimationSeconds, kDefaultAnimationFps,
                                   kDefaultAnimationSeconds * kDefaultAnimationFps}));
  const std::vector<TPaintFloat> First = Page.RecordingShapes(0, 1);
  EXPECT_EQ(First, Page.Shapes(TPageMarks::None, 1));

  EXPECT_EQ(Page.Press(TMouseButton::Left, 234, 444), kRedraw);
  Page.Move(260, 444);
  EXPECT_EQ(Page.Release(), kStep);
  Page.SetViews({});
  Page.ShowDesignedPlane();
  ASSERT_NE(Page.Shapes(TPageMarks::None, 1), First);
  EXPECT_EQ(Page.RecordingShapes(0, 1), First);
  const TAnimationLoop Loop(Start, 9);
  for (const int Frame : {1, 37, 75, 149}) {
    const TFigure Moved = Loop.FigureAt(Frame);
    TPage Expected;
    Expected.ShowCircles(
        std::vector<TCircle>{Moved.Circles[1], Moved.Circles[2], Moved.Circles[3]});
    Expected.SetViews(Views);
    Expected.ZoomPlaneAtCentre(-1);
    const std::vector<TPaintFloat> Ours = Page.RecordingShapes(Frame, 2);
    EXPECT_EQ(Ours, Expected.Shapes(TPageMarks::None, 2)) << Frame;
    EXPECT_EQ(Page.ShapeTexts(), Expected.ShapeTexts()) << Frame;
  }
  EXPECT_NE(Page.RecordingShapes(37, 1), First);
  EXPECT_EQ(Page.StepNames().size(), 1U);
}

// Records Count steps on Page, each a different random figure.
void MakeSteps(TPage& Page, int Count) {
  for (int I = 0; I < Count; ++I)
    ASSERT_TRUE(Page.MakeRandomCircles(static_cast<uint32_t>(I)).Edited);
}

TEST(PageHistory, UndoAndRedoShowEachStepsFiguresExactly) {
  TPage Page;
  Page.ShowCircles(kThree);
  // Circle 2 selected, then resized: the step keeps the whole figure before it.
  Page.Key(TEditKey::Circle2, false);
  const TFigure Before = Page.Figure();
  Page.Press(TMouseButton::Left, 420, 247);
  Page.Move(430, 247);
  Page.Release();
  const TFigure After = Page.Figure();
  ASSERT_EQ(Page.UndoName(), "Resize Circle 2");
  EXPECT_FALSE(Page.CanRedo());
  EXPECT_EQ(Page.Undo(), kStep);
  EXPECT_TRUE(SameWholeFigure(Page.Figure(), Before));
  EXPECT_EQ(Page.SelectedCircle(), 2);
  EXPECT_FALSE(Page.CanUndo());
  EXPECT_EQ(Page.RedoName(), "Resize Circle 2");
  EXPECT_EQ(Page.Undo(), kNothing);
  EXPECT_EQ(Page.Redo(), kStep);
  EXPECT_TRUE(SameWholeFigure(Page.Figure(), After));
  EXPECT_EQ(Page.Redo(), kNothing);
  EXPECT_EQ(Page.RedoName(), "");

  // A step after an undo drops the step undone.
  EXPECT_EQ(Page.Undo(), kStep);
  Page.Reset();
  EXPECT_EQ(Page.StepNames(), (std::vector<std::string>{"Reset"}));
  EXPECT_FALSE(Page.CanRedo());
}

TEST(PageHistory, UndoFinishesTheRunOfKeysFirstAndWaitsForADrag) {
  TPage Page;
  Page.ShowCircles(kThree);
  Page.Key(TEditKey::Circle1, false);
  Page.Key(TEditKey::Right, false);
  // The run becomes a step, which the undo then takes back.
  EXPECT_EQ(Page.Undo(), kStep);
  EXPECT_TRUE(
      ShowsSameFigure(Page.Figure(), MakeFigure({kThree[0], kThree[1], kThree[2]}, TLines::Built)));
  EXPECT_EQ(Page.RedoName(), "Move Circle 1");

  Page.Redo();
  Page.Press(TMouseButton::Left, 401, 247);
  Page.Move(380, 230);
  const TFigure Dragged = Page.Figure();
  EXPECT_EQ(Page.Undo(), kNothing);
  EXPECT_TRUE(SameWholeFigure(Page.Figure(), Dragged));
  Page.Release();
  EXPECT_EQ(Page.UndoName(), "Move Circle 2");
}

TEST(PageHistory, KeepsTheLastThousandSteps) {
  TPage Page;
  MakeSteps(Page, kEditHistoryLimit + 5);
  EXPECT_EQ(Page.StepNames().size(), static_cast<std::size_t>(kEditHistoryLimit));
  int Undone = 0;
  while (Page.Undo().Edited)
    ++Undone;
  EXPECT_EQ(Undone, kEditHistoryLimit);
  // The oldest step kept is the sixth: undoing it shows the fifth figure.
  TPage Fifth;
  MakeSteps(Fifth, 5);
  EXPECT_TRUE(ShowsSameFigure(Page.Figure(), Fifth.Figure()));
}

TEST(PageHistory, StepsAreNamedInTheStepWordsSetLast) {
  TPage Page;
  TStepWords German;
  German.NewCircle = "Neuer Kreis";
  German.MoveCircle = "Kreis %1 verschieben";
  German.Open = "Öffnen";
  German.EditFigure = "Figur bearbeiten";
  Page.SetStepWords(German);
  Page.Key(TEditKey::Insert, false);
  Page.Key(TEditKey::Up, false);
  Page.EndKeyRun();
  EXPECT_TRUE(Page.OpenFigureText("empty.monge",
                                  R"({"format": "monge-circles", "version": 1, "circles": []})")
                  .Opened);
  EXPECT_TRUE(Page.FollowLink("#1=5,5,30").Read);
  EXPECT_EQ(Page.StepNames(), (std::vector<std::string>{"Neuer Kreis", "Kreis 1 verschieben",
                                                        "Öffnen", "Figur bearbeiten"}));
}

TEST(PageLinks, TheOpeningLinkIsNoStepAndAFollowedOneIsOne) {
  TPage Page;
  const TLinkRead Opened = Page.OpenLink("#1=234,444,79;2=401,247,35");
  EXPECT_TRUE(Opened.Read);
  EXPECT_EQ(Page.Circles(), (std::vector<TCircle>{kThree[0], kThree[1]}));
  EXPECT_FALSE(Page.CanUndo());
  EXPECT_EQ(Page.WriteLink(), "#1=234,444,79;2=401,247,35");

  // The same figure again is no step; another is one, and a bad fragment changes nothing.
  EXPECT_TRUE(Page.FollowLink("1=234,444,79;2=401,247,35").Read);
  EXPECT_FALSE(Page.CanUndo());
  EXPECT_TRUE(Page.FollowLink("#1=234,444,79").Read);
  EXPECT_EQ(Page.UndoName(), "Edit Figure");
  const TLinkRead Bad = Page.FollowLink("#1=5,5,3");
  EXPECT_FALSE(Bad.Read);
  EXPECT_EQ(Bad.Problem, TLinkProblem::RadiusOutOfRange);
  EXPECT_EQ(Bad.Entry, 1);
  EXPECT_EQ(Page.Circles(), (std::vector<TCircle>{kThree[0]}));
  EXPECT_EQ(Page.StepNames().size(), 1u);
  Page.Undo();
  EXPECT_EQ(Page.Circles(), (std::vector<TCircle>{kThree[0], kThree[1]}));
}

TEST(PageFiles, ARefusedFileChangesNothingAndSaysWhy) {
  TPage Page;
  Page.ShowCircles(kThree);
  const TFigureTextOpened Refused = Page.OpenFigureText(
      "bad.monge",
      R"({"format": "monge-circles", "version": 1, "circles": [{"x": 1, "y": 2, "r": 3}]})");
  EXPECT_FALSE(Refused.Opened);
  EXPECT_EQ(
      Refused.Note,
      "cannot open \u201cbad.monge\u201d: circle 1: \"r\" is 3, outside the range 4..2828427.");
  EXPECT_EQ(Page.Circles(), kThree);
  EXPECT_FALSE(Page.CanUndo());

  // A syntax error's place and what is wrong there; text in UTF-16 named as such, with a mark
  // or without.
  EXPECT_EQ(
      Page.OpenFigureText("broken.monge", "{\n  \"format\": }").Note,
      "cannot open \u201cbroken.monge\u201d: line 2, column 14: \u201c}\u201d where a value "
      "belongs: a number, a text in quotation marks, true, false, null, a list or an object.");
  EXPECT_EQ(Page.OpenFigureText("wide.monge", std::string("{\0}\0", 4)).Note,
            "cannot open \u201cwide.monge\u201d: it is UTF-16 text, not UTF-8.");
  EXPECT_EQ(Page.Circles(), kThree);

  const TFigureTextWritten Written = Page.WriteFigureText("figure.monge");
  ASSERT_TRUE(Written.Written);
  EXPECT_EQ(Written.Note, "");
  // A mark of direction in the name is shown as its escape, as in every note about a file.
  const TFigureTextOpened Again = Page.OpenFigureText("fig\u202E.monge", Written.Text);
  EXPECT_TRUE(Again.Opened);
  EXPECT_EQ(Again.Note, "Opened \u201cfig\\u202E.monge\u201d.");
  EXPECT_FALSE(Page.CanUndo()) << "the same figure again is no step";

  // A figure beyond the files' ranges is not written, and says which circle.
  Page.ShowCircles(std::vector<TCircle>{kThree[0], {2'000'000, 5, 30}});
  const TFigureTextWritten Far = Page.WriteFigureText("figure.monge");
  EXPECT_FALSE(Far.Written);
  EXPECT_EQ(Far.Text, "");
  EXPECT_EQ(Far.Note,
            "cannot save \u201cfigure.monge\u201d: circle 2: \"x\" is 2000000, outside the "
            "range -1000000..1000000.");
}

// A file larger than a figure file may be is refused before it is read, and one the browser
// cannot read says so, as the desktop says both; each in the file words set last.
TEST(PageFiles, AFileIsRefusedUnreadAsTheDesktopRefusesIt) {
  TPage Page;
  EXPECT_EQ(Page.TooLargeToRead("big.monge", kFigureTextMaxSize), "");
  EXPECT_EQ(Page.TooLargeToRead("big.monge", kFigureTextMaxSize + 1),
            "cannot open \u201cbig.monge\u201d: it is too large to open (1048577 bytes; at most 1 "
            "MiB).");
  EXPECT_EQ(
      Page.CannotReadFile("gone.monge", "The requested file could not be read."),
      "cannot open \u201cgone.monge\u201d: it cannot be read: The requested file could not be "
      "read.");
  TPageFileWords French;
  French.File.CannotOpen = "impossible d\u2019ouvrir \u00ab\u00a0%1\u00a0\u00bb\u00a0: %2.";
  French.File.TooLarge =
      "le fichier est trop grand pour \u00eatre ouvert (%1\u00a0octets\u00a0; %2 "
      "au plus)";
  French.Mebibytes = "%1 Mio";
  Page.SetFileWords(French);
  EXPECT_EQ(Page.TooLargeToRead("big\u202E.monge", 5e6),
            "impossible d\u2019ouvrir \u00ab\u00a0big\\u202E.monge\u00a0\u00bb\u00a0: le fichier "
            "est trop grand pour \u00eatre ouvert (5000000\u00a0octets\u00a0; 1 Mio au plus).");
  EXPECT_EQ(Page.Figure().CircleCount, 0);
}

// The construction's steps on the page: Page Down and Page Up step while the steps show and no
// circle is selected, the step is heard, and a selected circle still resizes.
TEST(PageSteps, PageKeysStepTheConstructionAsOnTheDesktop) {
  TPage Page;
  Page.ShowCircles(kThree);
  EXPECT_EQ(Page.SpokenStep(), "");
  Page.SetViews({.Construction = true});
  EXPECT_EQ(Page.Key(TEditKey::ShrinkMore, false), kRedraw);
  EXPECT_EQ(Page.ShownViews().ConstructionStep, 2);
  EXPECT_EQ(Page.SpokenStep(), "Step 2 of 9: Shrink circle 1 by the radius of circle 2: centre "
                               "(234,\u00a0444), radius 44.");
  EXPECT_NE(Page.FigureName().find(Page.SpokenStep()), std::string::npos);
  EXPECT_EQ(Page.StepConstruction(-1), kRedraw);
  EXPECT_EQ(Page.StepConstruction(-1), kNothing) << "no step before the first";
  EXPECT_EQ(Page.ShownViews().ConstructionStep, 1);
  Page.Key(TEditKey::Circle2, false);
  Page.Key(TEditKey::ShrinkMore, false);
  EXPECT_EQ(Page.ShownViews().ConstructionStep, 1);
  EXPECT_EQ(Page.Circles()[1].R, 25);
  EXPECT_FALSE(Page.CanUndo()) << "the run of keys is under way";
  EXPECT_EQ(Page.StepNames().size(), 0u);
  // Escape clears the selection first, then leaves the steps, the step kept.
  EXPECT_EQ(Page.Key(TEditKey::Escape, false), kStep);
  EXPECT_TRUE(Page.ShownViews().Construction);
  EXPECT_EQ(Page.Key(TEditKey::Escape, false), kRedraw);
  EXPECT_FALSE(Page.ShownViews().Construction);
  EXPECT_EQ(Page.ShownViews().ConstructionStep, 1);
  EXPECT_EQ(Page.Key(TEditKey::Escape, false), kNothing);
}

// A circle typed in is one step, "Set Circle N"; what does not read is refused with why, in the
// words set last, and the field at fault.
TEST(PageSteps, ACircleTypedInIsOneStepAndARefusalSaysWhy) {
  TPage Page;
  Page.ShowCircles(kThree);
  const TCircleEntered Set = Page.SetCircle(2, "401", "247", " 79");
  EXPECT_TRUE(Set.Set);
  EXPECT_EQ(Set.Change, kStep);
  EXPECT_EQ(Page.Circles()[1], (TCircle{401, 247, 79}));
  EXPECT_EQ(Page.UndoName(), "Set Circle 2");
  const TCircleEntered Refused = Page.SetCircle(1, "1", "2", "3");
  EXPECT_FALSE(Refused.Set);
  EXPECT_EQ(Refused.Field, TCircleField::R);
  EXPECT_EQ(Refused.Problem, "The radius must lie from 4 to 2,828,427.");
  EXPECT_EQ(Page.Circles()[0], kThree[0]);
  TCircleEntryWords German;
  German.X = "Das x des Mittelpunkts";
  German.NotWhole = "%1 muss eine ganze Zahl von %2 bis %3 sein.";
  Page.SetCircleEntryWords(German);
  TViewWords Numbers;
  Numbers.Numbers = {",", ".", 1};
  Page.SetViewWords(Numbers);
  EXPECT_EQ(Page.SetCircle(1, "1,5", "2", "30").Problem,
            "Das x des Mittelpunkts muss eine ganze Zahl von \u22121.000.000 bis 1.000.000 sein.");
  EXPECT_EQ(Page.StepNames().size(), 1u);
}

// A link and a figure file keep the views and the step shown, and give them back; a bad part
// of the link is left out with a note.
TEST(PageLinks, TheLessonRoundTripsThroughTheLinkAndTheFile) {
  TPage Page;
  ASSERT_TRUE(Page.OpenLink("#1=234,444,79;2=401,247,35;3=446,347,21;views=labels,construction;"
                            "step=5")
                  .Read);
  const TViews Lesson{.Labels = true, .Construction = true, .ConstructionStep = 5};
  EXPECT_EQ(Page.ShownViews(), Lesson);
  EXPECT_TRUE(Page.LinkNotes().empty());
  EXPECT_EQ(Page.WriteLink(),
            "#1=234,444,79;2=401,247,35;3=446,347,21;views=labels,construction;step=5");
  const TFigureTextWritten Written = Page.WriteFigureText("lesson.monge");
  ASSERT_TRUE(Written.Written);
  EXPECT_NE(Written.Text.find(R"("lesson": {"views": ["labels", "construction"], "step": 5})"),
            std::string::npos)
      << Written.Text;

  TPage Other;
  const TFigureTextOpened Opened = Other.OpenFigureText("lesson.monge", Written.Text);
  ASSERT_TRUE(Opened.Opened);
  EXPECT_EQ(Opened.Note, "Opened \u201clesson.monge\u201d.");
  EXPECT_EQ(Other.ShownViews(), Lesson);
  EXPECT_EQ(Other.WriteLink(), Page.WriteLink());

  const TLinkRead Dropped = Other.FollowLink("#1=234,444,79;views=axes,grid;step=3");
  ASSERT_TRUE(Dropped.Read);
  EXPECT_EQ(Other.LinkNotes(), (std::vector<TLinkNote>{{TLinkPartProblem::UnknownView, "views"}}));
  EXPECT_EQ(Other.ShownViews(), (TViews{.ConstructionStep = 3}))
      << "the link's lesson without its views";
  const TFigureTextOpened Bad = Other.OpenFigureText(
      "bad.monge",
      R"({"format": "monge-circles", "version": 1, "circles": [], "lesson": {"views": 4}})");
  EXPECT_TRUE(Bad.Opened);
  EXPECT_EQ(Bad.Note, "\u201cbad.monge\u201d opened without its lesson: \"views\" must be a list "
                      "of the views' names, not 4.");
}

TEST(PageState, TellsWhatTheFigureShowsAndNothingStale) {
  TPage Page;
  Page.ShowCircles(kThree);
  const std::string Three = Page.FigureState();
  EXPECT_EQ(Three.rfind("circles 3 234,444,79 401,247,35 446,347,21 tangents ", 0), 0u) << Three;
  EXPECT_NE(Three.find(" drag 0 rim selected 0"), std::string::npos) << Three;
  Page.Press(TMouseButton::Left, 401, 247);
  EXPECT_NE(Page.FigureState().find(" drag 2 centre selected "), std::string::npos);
  Page.Release();
  // Circles dropped by Reset stay in the figure's entries, and out of its state.
  Page.Reset();
  EXPECT_EQ(Page.FigureState().rfind("circles 0 tangents ", 0), 0u);
}

} // namespace
