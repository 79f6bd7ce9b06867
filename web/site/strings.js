// Every word the page shows, each under the context whose translations it takes from the
// program's Qt Linguist files: the form's and the menus' own words where the page says the same,
// the page's own (TWebPage) for the rest; a group holds the templates of one of the module's
// records under its fields' names. The build reads this table to pick the translations the page
// carries.
"use strict";
module.exports = (function () {
  function QT_TRANSLATE_NOOP(Context, Source) {
    return [Context, Source];
  }
  // A group of the module's templates: their names and English are the module's
  // (englishWords), their translations under Context.
  function MODULE_WORDS(Context) {
    return { moduleWords: Context };
  }
  return {
    Title: QT_TRANSLATE_NOOP("TForm1", "Monge's Circle Theorem"),
    // Trailing spaces and the double spaces after two full stops belong to the text.
    Instructions: QT_TRANSLATE_NOOP("TForm1", "Given three circles of differing sizes\n" +
      "none of which lies completely inside\n" +
      "another, the common external tangents\n" +
      "of each pair of circles meet in a point,\n" +
      "and the three points lie on a straight\n" +
      "line.\n" +
      "\n" +
      "To illustrate, there are two methods for \n" +
      "creating the circles;\n" +
      "\n" +
      "1. Click the \"Make random circles\" button \n" +
      "below or\n" +
      "2. Click and drag any point in\n" +
      "the field at right which is not inside an\n" +
      "existing circle and drag to define the \n" +
      "radius of each circle.\n" +
      "\n" +
      "Tangent lines for each pair of circles will \n" +
      "be drawn automatically.  When all three \n" +
      "circles have been defined the tangent line \n" +
      "pairs will be extended and the intersection \n" +
      "points connected (the red line);\n" +
      "\n" +
      "Click and drag the center of any circle \n" +
      "to move it.  Click and drag on the \n" +
      "circumference to change a\n" +
      "circle size."),
    InstructionsName: QT_TRANSLATE_NOOP("TForm1", "Instructions"),
    MakeRandomCircles: QT_TRANSLATE_NOOP("TForm1", "Make random circles"),
    Reset: QT_TRANSLATE_NOOP("TForm1", "Reset"),
    Footer: QT_TRANSLATE_NOOP("TForm1", "Monge's Circle Theorem, a demonstration by the monge-circles authors \u2014 https://en.wikipedia.org/wiki/Monge's_theorem"),
    FooterName: QT_TRANSLATE_NOOP("TForm1", "Open %1 in the web browser"),

    SurfaceNone: QT_TRANSLATE_NOOP("TForm1", "Drawing surface, no circles"),
    SurfaceOne: QT_TRANSLATE_NOOP("TForm1", "Drawing surface, one circle"),
    SurfaceTwo: QT_TRANSLATE_NOOP("TForm1", "Drawing surface, two circles"),
    SurfaceRedLine: QT_TRANSLATE_NOOP("TForm1", "Drawing surface, three circles and the red line"),
    SurfaceNoRedLine: QT_TRANSLATE_NOOP("TForm1", "Drawing surface, three circles, no red line"),
    CountNone: QT_TRANSLATE_NOOP("TForm1", "No circles."),
    CountOne: QT_TRANSLATE_NOOP("TForm1", "One circle."),
    CountTwo: QT_TRANSLATE_NOOP("TForm1", "Two circles."),
    CountThree: QT_TRANSLATE_NOOP("TForm1", "Three circles."),
    Magenta: QT_TRANSLATE_NOOP("TForm1", "magenta"),
    Lime: QT_TRANSLATE_NOOP("TForm1", "lime"),
    SkyBlue: QT_TRANSLATE_NOOP("TForm1", "sky blue"),
    CircleWords: QT_TRANSLATE_NOOP("TForm1", "Circle %1, %2: centre %3, %4, radius %5."),
    RedLineWords: QT_TRANSLATE_NOOP("TForm1", "Red line through %1, %2 and %3."),
    InternalCentre: QT_TRANSLATE_NOOP("TForm1", "Internal centre of circles %1 and %2 at %3."),
    SelectedWords: QT_TRANSLATE_NOOP("TForm1", "Circle %1 is selected."),

    // The views' texts, in the desktop's words; why there is no red line is also the description's.
    ViewPixels: QT_TRANSLATE_NOOP("TFigureViews", "%1 px"),
    ViewNone: QT_TRANSLATE_NOOP("TFigureViews", "none"),
    OffTheLine: QT_TRANSLATE_NOOP("TFigureViews", "Off the line: %1 as drawn, %2 exact"),
    MenelausFactor: QT_TRANSLATE_NOOP("TMenelausView", "%1: %2 (exact %3 = −r%4 : r%5)"),
    MenelausProduct: QT_TRANSLATE_NOOP("TMenelausView", "Menelaus: %1 = %2 as built (from the drawn whole-pixel points); exact %3 by Menelaus' theorem"),
    MenelausNoProduct: QT_TRANSLATE_NOOP("TMenelausView", "Menelaus: none as built (a meeting point is not drawn); exact %1 by Menelaus' theorem"),
    MenelausSameSize: QT_TRANSLATE_NOOP("TMenelausView", "Menelaus: circles %1 and %2 are the same size, so their meeting point lies at infinity."),
    MenelausOneLine: QT_TRANSLATE_NOOP("TMenelausView", "Menelaus: the centres lie on one line, so there is no triangle."),
    SameSize: QT_TRANSLATE_NOOP("TFigureViews", "No red line: circles %1 and %2 are the same size, so their tangents are parallel and meet at infinity."),
    Inside: QT_TRANSLATE_NOOP("TFigureViews", "No red line: circle %1 lies inside circle %2, so they have no external tangents."),
    NoMeeting: QT_TRANSLATE_NOOP("TFigureViews", "No red line: the tangents of circles %1 and %2, drawn in whole pixels, do not meet in one point."),
    PointsFarther: QT_TRANSLATE_NOOP("TFigureViews", "The meeting points lie farther out than 1 : 64 shows; the red line runs on towards them."),

    StepNewCircle: QT_TRANSLATE_NOOP("TForm1", "New Circle %1"),
    StepMoveCircle: QT_TRANSLATE_NOOP("TForm1", "Move Circle %1"),
    StepResizeCircle: QT_TRANSLATE_NOOP("TForm1", "Resize Circle %1"),
    StepSetCircle: QT_TRANSLATE_NOOP("TForm1", "Set Circle %1"),
    StepEditFigure: QT_TRANSLATE_NOOP("TForm1", "Edit Figure"),
    StepReset: QT_TRANSLATE_NOOP("TForm1", "Reset"),
    StepMakeRandomCircles: QT_TRANSLATE_NOOP("TForm1", "Make Random Circles"),
    StepAnimate: QT_TRANSLATE_NOOP("TForm1", "Animate"),

    Open: QT_TRANSLATE_NOOP("TMainWindow", "&Open…"),
    Save: QT_TRANSLATE_NOOP("TMainWindow", "&Save"),
    Undo: QT_TRANSLATE_NOOP("TMainWindow", "&Undo"),
    Redo: QT_TRANSLATE_NOOP("TMainWindow", "&Redo"),
    UndoStep: QT_TRANSLATE_NOOP("TMainWindow", "&Undo %1"),
    RedoStep: QT_TRANSLATE_NOOP("TMainWindow", "&Redo %1"),
    InternalTangents: QT_TRANSLATE_NOOP("TMainWindow", "Internal Tan&gents"),
    Axes: QT_TRANSLATE_NOOP("TMainWindow", "Centres and A&xes"),
    Labels: QT_TRANSLATE_NOOP("TMainWindow", "&Labels"),
    Straightness: QT_TRANSLATE_NOOP("TMainWindow", "&Straightness"),
    Menelaus: QT_TRANSLATE_NOOP("TMainWindow", "&Menelaus"),
    ThickLines: QT_TRANSLATE_NOOP("TMainWindow", "&Thick Lines"),
    Animate: QT_TRANSLATE_NOOP("TMainWindow", "A&nimate"),
    ZoomPlaneIn: QT_TRANSLATE_NOOP("TMainWindow", "&Zoom Plane In"),
    ZoomPlaneOut: QT_TRANSLATE_NOOP("TMainWindow", "Zoom Plan&e Out"),
    DesignedPlane: QT_TRANSLATE_NOOP("TMainWindow", "&Designed Plane"),
    WholeFigure: QT_TRANSLATE_NOOP("TMainWindow", "&Whole Figure"),
    PresentationMode: QT_TRANSLATE_NOOP("TMainWindow", "P&resentation Mode"),
    // The animation recorded for slides, in the desktop's words for its export.
    ExportAnimation: QT_TRANSLATE_NOOP("TMainWindow", "Export Ani&mation…"),
    ExportType: QT_TRANSLATE_NOOP("TExportDialog", "&Type:"),
    WritingAnimation: QT_TRANSLATE_NOOP("TDesktopDialogs", "Writing the animation…"),
    AnimationNotMade: QT_TRANSLATE_NOOP("TMainWindow", "The animation of the figure could not be made."),

    ConstructionSteps: QT_TRANSLATE_NOOP("TMainWindow", "&Construction Steps"),
    NextStep: QT_TRANSLATE_NOOP("TMainWindow", "N&ext Step"),
    PreviousStep: QT_TRANSLATE_NOOP("TMainWindow", "P&revious Step"),
    CircleItem: QT_TRANSLATE_NOOP("TMainWindow", "C&ircle…"),

    // The form that types a circle in, as the desktop's Edit → Circle… dialog.
    CircleTitle: QT_TRANSLATE_NOOP("TCircleDialog", "Circle"),
    CircleNumbered: QT_TRANSLATE_NOOP("TCircleDialog", "Circle %1"),
    CircleChooser: QT_TRANSLATE_NOOP("TCircleDialog", "&Circle:"),
    CircleX: QT_TRANSLATE_NOOP("TCircleDialog", "Centre &x:"),
    CircleY: QT_TRANSLATE_NOOP("TCircleDialog", "Centre &y:"),
    CircleR: QT_TRANSLATE_NOOP("TCircleDialog", "&Radius:"),
    EntryX: QT_TRANSLATE_NOOP("TCircleDialog", "The centre's x"),
    EntryY: QT_TRANSLATE_NOOP("TCircleDialog", "The centre's y"),
    EntryR: QT_TRANSLATE_NOOP("TCircleDialog", "The radius"),
    EntryNotWhole: QT_TRANSLATE_NOOP("TCircleDialog", "%1 must be a whole number from %2 to %3."),
    EntryOutOfRange: QT_TRANSLATE_NOOP("TCircleDialog", "%1 must lie from %2 to %3."),
    CircleSet: QT_TRANSLATE_NOOP("TWebPage", "Set"),
    CircleCancel: QT_TRANSLATE_NOOP("TWebPage", "Cancel"),

    // The construction steps' captions (scene/ConstructionWords.h): the module has their
    // English and gives it by the names it binds them by (web/WordFields.h).
    ConstructionWords: MODULE_WORDS("TConstructionSteps"),

    // The proof in space: the desktop's menu words open it; its words are the proof window's,
    // which the module has the English of, each under the field of its ProofWords it fills.
    ProofInSpace: QT_TRANSLATE_NOOP("TMainWindow", "&Proof in Space"),
    ProofWords: MODULE_WORDS("TProofWindow"),
    // The page has no main window: its circles are made on the surface beside the proof.
    ProofNoCircles: QT_TRANSLATE_NOOP("TWebPage", "No circles yet: make three on the drawing surface, and each becomes the equator of a sphere."),

    // The proof's steps, as the proof window's buttons say them.
    ProofStepByStep: QT_TRANSLATE_NOOP("TProofWindow", "Step by Step"),
    ProofPreviousStep: QT_TRANSLATE_NOOP("TProofWindow", "Previous Step"),
    ProofNextStep: QT_TRANSLATE_NOOP("TProofWindow", "Next Step"),

    ExportPng1: QT_TRANSLATE_NOOP("TWebPage", "PNG 1×"),
    ExportPng2: QT_TRANSLATE_NOOP("TWebPage", "PNG 2×"),
    ExportSvg: QT_TRANSLATE_NOOP("TWebPage", "SVG"),
    ExportTikz: QT_TRANSLATE_NOOP("TWebPage", "TikZ"),
    TikzPicture: QT_TRANSLATE_NOOP("TExportDialog", "TikZ picture for a worksheet (.tikz)"),
    // The exported files' title and description, as the desktop's exports carry them.
    FigureTitle: QT_TRANSLATE_NOOP("FigureExport", "Monge's Circle Theorem"),
    FigureDescription: QT_TRANSLATE_NOOP("FigureExport", "The external tangents of each pair of circles meet in a point, and the three points lie on one line."),
    ExportName: QT_TRANSLATE_NOOP("TWebPage", "Export the surface as %1"),
    CopyLink: QT_TRANSLATE_NOOP("TWebPage", "Copy Link"),
    LinkCopied: QT_TRANSLATE_NOOP("TWebPage", "The link to this figure is copied."),
    LinkNotCopied: QT_TRANSLATE_NOOP("TWebPage", "The link could not be copied; the address bar holds it."),
    LinkCopiedFromFile: QT_TRANSLATE_NOOP("TWebPage", "The link to this figure is copied, but it opens only on this computer: the page was opened from a file. Put the page on a web server for a link that works elsewhere."),
    NothingToAnimate: QT_TRANSLATE_NOOP("TWebPage", "There is nothing to animate yet: make circles first."),
    Language: QT_TRANSLATE_NOOP("TWebPage", "Language"),
    BadLink: QT_TRANSLATE_NOOP("TWebPage", "The figure in this link could not be read, so the surface starts empty: %1."),
    BadLinkKept: QT_TRANSLATE_NOOP("TWebPage", "The figure in this link could not be read, so the figure stays as it was: %1."),
    LinkMalformed: QT_TRANSLATE_NOOP("TWebPage", "circle %1 is not written as %1=x,y,r in whole numbers"),
    LinkNumbering: QT_TRANSLATE_NOOP("TWebPage", "the circles are not numbered 1, 2, 3 in order"),
    LinkTooMany: QT_TRANSLATE_NOOP("TWebPage", "it has more than 3 circles"),
    LinkCoordinate: QT_TRANSLATE_NOOP("TWebPage", "circle %1 lies outside the range -1,000,000 to 1,000,000"),
    LinkRadius: QT_TRANSLATE_NOOP("TWebPage", "the radius of circle %1 lies outside the range 4 to 2,828,427"),
    LinkPartLeftOut: QT_TRANSLATE_NOOP("TWebPage", "The link's “%1” part was left out: %2."),
    LinkUnknownView: QT_TRANSLATE_NOOP("TWebPage", "it names a view the page does not have"),
    LinkStepNotWhole: QT_TRANSLATE_NOOP("TWebPage", "it is not a whole number"),
    LinkStepOutOfRange: QT_TRANSLATE_NOOP("TWebPage", "the steps go from 1 to 9"),
    LinkUnknownPart: QT_TRANSLATE_NOOP("TWebPage", "the page does not know it"),

    // The refusals of figure files, the desktop's templates (format/FigureTextWords.h), and a
    // file refused before it is read, in the words the desktop says of every file it reads: the
    // module has their English, each group under the name the module asks for its words by.
    FigureTextWords: MODULE_WORDS("TFigureFile"),
    FileReadWords: MODULE_WORDS("TFileAccess"),
    // The page's own: the note for a file opened, and a size in mebibytes as the desktop's
    // locale writes it in each language.
    PageFileWords: {
      opened: QT_TRANSLATE_NOOP("TWebPage", "Opened “%1”."),
      mebibytes: QT_TRANSLATE_NOOP("TWebPage", "%1 MiB"),
    },
  };
})();
