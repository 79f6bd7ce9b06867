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
    MenelausFactor: QT_TRANSLATE_NOOP("TMenelausView", "S%1: %2 (exact %3 = −r%4 : r%5)"),
    MenelausProduct: QT_TRANSLATE_NOOP("TMenelausView", "Menelaus: %1 = %2 as built (from the drawn whole-pixel points); exact %3 by Menelaus' theorem"),
    MenelausNoProduct: QT_TRANSLATE_NOOP("TMenelausView", "Menelaus: none as built (a meeting point is not drawn); exact %1 by Menelaus' theorem"),
    MenelausSameSize: QT_TRANSLATE_NOOP("TMenelausView", "Menelaus: circles %1 and %2 are the same size, so their meeting point lies at infinity."),
    MenelausOneLine: QT_TRANSLATE_NOOP("TMenelausView", "Menelaus: the centres lie on one line, so there is no triangle."),
    SameSize: QT_TRANSLATE_NOOP("TFigureViews", "No red line: circles %1 and %2 are the same size, so their tangents are parallel and meet at infinity."),
    Inside: QT_TRANSLATE_NOOP("TFigureViews", "No red line: circle %1 lies inside circle %2, so they have no external tangents."),
    NoMeeting: QT_TRANSLATE_NOOP("TFigureViews", "No red line: the tangents of circles %1 and %2, drawn in whole pixels, do not meet in one point."),
    PointsFarther: QT_TRANSLATE_NOOP("TFigureViews", "The meeting points lie farther out than 1 : 64 shows; the red line runs on towards them."),

    StepNewCircle: QT_TRANSLATE_NOOP("TForm1", "New Circle"),
    StepMoveCircle: QT_TRANSLATE_NOOP("TForm1", "Move Circle %1"),
    StepResizeCircle: QT_TRANSLATE_NOOP("TForm1", "Resize Circle %1"),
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

    // The proof in space: the desktop's menu words open it; its words are the proof window's,
    // each under the field of the module's ProofWords it fills.
    ProofInSpace: QT_TRANSLATE_NOOP("TMainWindow", "&Proof in Space"),
    "Proof.name": QT_TRANSLATE_NOOP("TProofWindow", "Proof in space: the circles as equators of spheres, the cones that touch them in pairs, and the planes that touch all three"),
    // The page has no main window: its circles are made on the surface beside the proof.
    "Proof.noCircles": QT_TRANSLATE_NOOP("TWebPage", "No circles yet: make three on the drawing surface, and each becomes the equator of a sphere."),
    "Proof.oneSphere": QT_TRANSLATE_NOOP("TProofWindow", "One sphere: two more circles are needed for the planes that touch all three."),
    "Proof.twoSpheresAndCone": QT_TRANSLATE_NOOP("TProofWindow", "Two spheres and the cone that touches both: one more circle is needed for the planes."),
    "Proof.twoSpheres": QT_TRANSLATE_NOOP("TProofWindow", "Two spheres: one more circle is needed for the planes."),
    "Proof.inside": QT_TRANSLATE_NOOP("TProofWindow", "No proof in space: circle %1 lies inside circle %2, so the two have no external tangents, no cone and no meeting point, and the figure no red line."),
    "Proof.collinearCentres": QT_TRANSLATE_NOOP("TProofWindow", "No proof in space: the three centres lie on one line, so the spheres fix no plane; the meeting points lie on that line, which is the red line."),
    "Proof.sameSize": QT_TRANSLATE_NOOP("TProofWindow", "No proof in space: the three circles are the same size, so each pair's tangents are parallel and meet at infinity; the planes that touch the spheres are parallel too, and the red line lies at infinity."),
    "Proof.twoPlanes": QT_TRANSLATE_NOOP("TProofWindow", "Two planes touch all three spheres; they meet in the red line through %1."),
    "Proof.twoPlanesEqualPair": QT_TRANSLATE_NOOP("TProofWindow", "Two planes touch all three spheres; they meet in the red line through %1, parallel to the tangents of circles %2 and %3, which are the same size and meet at infinity."),
    "Proof.uprightPlane": QT_TRANSLATE_NOOP("TProofWindow", "One upright plane touches all three spheres: it stands on the red line, which touches the circles."),
    "Proof.noTouchingPlane": QT_TRANSLATE_NOOP("TProofWindow", "No plane touches all three spheres from one side, since the red line carried on cuts every circle."),
    "Proof.topsPlane": QT_TRANSLATE_NOOP("TProofWindow", "The plane through the tops of the three spheres meets the surface in the red line through %1: the line through two tops meets the surface where the pair's tangents meet."),
    "Proof.topsPlaneEqualPair": QT_TRANSLATE_NOOP("TProofWindow", "The plane through the tops of the three spheres meets the surface in the red line through %1: the line through two tops meets the surface where the pair's tangents meet. Circles %2 and %3 are the same size: the line through their tops, like their tangents, runs parallel to the red line and meets it at infinity."),
    "Proof.point": QT_TRANSLATE_NOOP("TProofWindow", "(%1, %2)"),
    "Proof.twoItems": QT_TRANSLATE_NOOP("TProofWindow", "%1 and %2"),
    "Proof.threeItems": QT_TRANSLATE_NOOP("TProofWindow", "%1, %2 and %3"),
    "Proof.keyPlaneAbove": QT_TRANSLATE_NOOP("TProofWindow", "plane touching the spheres from above"),
    "Proof.keyPlaneBelow": QT_TRANSLATE_NOOP("TProofWindow", "plane touching the spheres from below"),
    "Proof.keyUprightPlane": QT_TRANSLATE_NOOP("TProofWindow", "upright plane touching all three spheres"),
    "Proof.keyTopsPlane": QT_TRANSLATE_NOOP("TProofWindow", "plane through the tops of the three spheres"),
    "Proof.keyPlaneTouch": QT_TRANSLATE_NOOP("TProofWindow", "where a plane touches a sphere"),
    "Proof.keyConeTouch": QT_TRANSLATE_NOOP("TProofWindow", "circle along which a cone touches a sphere"),
    "Proof.keySphereTop": QT_TRANSLATE_NOOP("TProofWindow", "top of a sphere"),
    "Proof.keyTopsLine": QT_TRANSLATE_NOOP("TProofWindow", "line through two tops, down to the surface"),
    "Proof.keyApex": QT_TRANSLATE_NOOP("TProofWindow", "apex of a cone: the exact meeting point"),
    "Proof.keyApexAndBuilt": QT_TRANSLATE_NOOP("TProofWindow", "apex of a cone: the exact meeting point, and the point as built"),
    "Proof.keyMeetingPoint": QT_TRANSLATE_NOOP("TProofWindow", "the exact meeting point"),
    "Proof.keyMeetingPointAndBuilt": QT_TRANSLATE_NOOP("TProofWindow", "the exact meeting point, and the point as built"),
    "Proof.keyRedLinePlanes": QT_TRANSLATE_NOOP("TProofWindow", "the red line where the planes meet"),
    "Proof.keyRedLinePlanesAndBuilt": QT_TRANSLATE_NOOP("TProofWindow", "the red line where the planes meet, and as built"),
    "Proof.keyRedLineTops": QT_TRANSLATE_NOOP("TProofWindow", "the red line, where the plane through the tops meets the surface"),
    "Proof.keyRedLineTopsAndBuilt": QT_TRANSLATE_NOOP("TProofWindow", "the red line, where the plane through the tops meets the surface, and as built"),
    "Proof.keyRedLineExact": QT_TRANSLATE_NOOP("TProofWindow", "the red line through the exact points"),
    "Proof.keyRedLineExactAndBuilt": QT_TRANSLATE_NOOP("TProofWindow", "the red line through the exact points, and as built"),
    "Proof.cones": QT_TRANSLATE_NOOP("TProofWindow", "Each cone has its apex at a meeting point of tangents, marked in red."),
    "Proof.conesAndBuilt": QT_TRANSLATE_NOOP("TProofWindow", "Each cone has its apex at a meeting point of tangents, marked in red beside the point the figure builds."),
    "Proof.topsLines": QT_TRANSLATE_NOOP("TProofWindow", "Each line through two tops meets the surface at a meeting point of tangents, marked in red."),
    "Proof.controls": QT_TRANSLATE_NOOP("TProofWindow", "Drag or use the arrow keys to turn the view, the wheel to zoom, Home to go back."),
    "Proof.choice": QT_TRANSLATE_NOOP("TProofWindow", "Proof:"),
    "Proof.choiceTouchingPlanes": QT_TRANSLATE_NOOP("TProofWindow", "Two touching planes"),
    "Proof.choiceTopsPlane": QT_TRANSLATE_NOOP("TProofWindow", "Plane through the tops"),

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

    // The refusals of figure files, the desktop's templates (format/FigureTextWords.h), each
    // group under the name the module asks for its words by.
    FigureTextWords: {
      cannotOpen: QT_TRANSLATE_NOOP("TFigureFile", "cannot open \u201c%1\u201d: %2."),
      cannotSave: QT_TRANSLATE_NOOP("TFigureFile", "cannot save \u201c%1\u201d: %2."),
      tooLarge: QT_TRANSLATE_NOOP("TFigureFile", "it is too large to be a figure file (%1 bytes; at most 1 MiB)"),
      empty: QT_TRANSLATE_NOOP("TFigureFile", "it is empty"),
      syntax: QT_TRANSLATE_NOOP("TFigureFile", "line %1, column %2: %3"),
      endsEarly: QT_TRANSLATE_NOOP("TFigureFile", "the text ends before the figure does"),
      nulByte: QT_TRANSLATE_NOOP("TFigureFile", "a NUL byte, which a text file does not hold"),
      notUtf8: QT_TRANSLATE_NOOP("TFigureFile", "a byte that is not UTF-8"),
      controlCharacter: QT_TRANSLATE_NOOP("TFigureFile", "the control character %1 inside quotation marks, where it must be written as an escape"),
      badEscape: QT_TRANSLATE_NOOP("TFigureFile", "the escape \u201c%1\u201d, which JSON does not have"),
      notAValue: QT_TRANSLATE_NOOP("TFigureFile", "\u201c%1\u201d where a value belongs: a number, a text in quotation marks, true, false, null, a list or an object"),
      misplaced: QT_TRANSLATE_NOOP("TFigureFile", "\u201c%1\u201d where a colon, a comma or a closing bracket belongs"),
      afterTheEnd: QT_TRANSLATE_NOOP("TFigureFile", "\u201c%1\u201d after the end of the figure"),
      numberTooLarge: QT_TRANSLATE_NOOP("TFigureFile", "the number %1, which is too large"),
      tooDeep: QT_TRANSLATE_NOOP("TFigureFile", "line %1, column %2: lists and objects are nested more than %3 deep"),
      notAnObject: QT_TRANSLATE_NOOP("TFigureFile", "it holds %1, not an object with \"format\", \"version\" and \"circles\""),
      noFormat: QT_TRANSLATE_NOOP("TFigureFile", "it has no \"format\": \"%1\", so it is not a figure file"),
      otherFormat: QT_TRANSLATE_NOOP("TFigureFile", "its \"format\" is %1, not \"%2\""),
      noVersion: QT_TRANSLATE_NOOP("TFigureFile", "it has no \"version\""),
      versionNotWhole: QT_TRANSLATE_NOOP("TFigureFile", "\"version\" is %1, not a whole number"),
      versionBelowOne: QT_TRANSLATE_NOOP("TFigureFile", "\"version\" is %1; versions start at 1"),
      newerVersion: QT_TRANSLATE_NOOP("TFigureFile", "it was made by a newer version of this program (version %1); this version opens version %2 only"),
      noCircles: QT_TRANSLATE_NOOP("TFigureFile", "it has no \"circles\""),
      circlesNotAList: QT_TRANSLATE_NOOP("TFigureFile", "\"circles\" must be a list, not %1"),
      tooManyCircles: QT_TRANSLATE_NOOP("TFigureFile", "it has %1 circles; a figure has at most 3"),
      circleNotAnObject: QT_TRANSLATE_NOOP("TFigureFile", "circle %1 must be an object with \"x\", \"y\" and \"r\", not %2"),
      noField: QT_TRANSLATE_NOOP("TFigureFile", "circle %1 has no \"%2\""),
      fieldNotWhole: QT_TRANSLATE_NOOP("TFigureFile", "circle %1: \"%2\" is %3, not a whole number"),
      fieldOutOfRange: QT_TRANSLATE_NOOP("TFigureFile", "circle %1: \"%2\" is %3, outside the range %4"),
      wrongCircleCount: QT_TRANSLATE_NOOP("TFigureFile", "the figure has %1 circles"),
      otherEncoding: QT_TRANSLATE_NOOP("TFigureFile", "it is %1 text, not UTF-8"),
      notText: QT_TRANSLATE_NOOP("TFigureFile", "it is not text"),
      aText: QT_TRANSLATE_NOOP("TFigureFile", "the text \"%1\""),
      aList: QT_TRANSLATE_NOOP("TFigureFile", "a list"),
      anObject: QT_TRANSLATE_NOOP("TFigureFile", "an object"),
    },
    // A file refused before it is read, in the words the desktop says of every file it reads.
    FileReadWords: {
      cannotOpen: QT_TRANSLATE_NOOP("TFileAccess", "cannot open \u201c%1\u201d: %2."),
      tooLarge: QT_TRANSLATE_NOOP("TFileAccess", "it is too large to open (%1 bytes; at most %2)"),
      cannotBeRead: QT_TRANSLATE_NOOP("TFileAccess", "it cannot be read: %1"),
    },
    // The page's own: the note for a file opened, and a size in mebibytes as the desktop's
    // locale writes it in each language.
    PageFileWords: {
      opened: QT_TRANSLATE_NOOP("TWebPage", "Opened “%1”."),
      mebibytes: QT_TRANSLATE_NOOP("TWebPage", "%1 MiB"),
    },
  };
})();
