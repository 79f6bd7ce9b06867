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

    // The construction steps' captions (scene/ConstructionWords.h), under the names the module
    // binds them by.
    ConstructionWords: {
      point: QT_TRANSLATE_NOOP("TConstructionSteps", "(%1,\u00a0%2)"),
      segment: QT_TRANSLATE_NOOP("TConstructionSteps", "%1\u2013%2"),
      meeting: QT_TRANSLATE_NOOP("TConstructionSteps", "%1 %2"),
      noMeeting: QT_TRANSLATE_NOOP("TConstructionSteps", "no %1"),
      shown: QT_TRANSLATE_NOOP("TConstructionSteps", "%1. %2"),
      spoken: QT_TRANSLATE_NOOP("TConstructionSteps", "Step %1 of %2: %3"),
      noCircles: QT_TRANSLATE_NOOP("TConstructionSteps", "No circles yet: draw one to begin the construction."),
      oneCircle: QT_TRANSLATE_NOOP("TConstructionSteps", "Circle 1 and its centre C1: a second circle starts the construction."),
      twoCircles: QT_TRANSLATE_NOOP("TConstructionSteps", "Circles 1 and 2 and their centres C1 and C2: the steps build their external tangents."),
      threeCircles: QT_TRANSLATE_NOOP("TConstructionSteps", "Circles 1, 2 and 3 and their centres C1, C2 and C3: the steps build the tangents of circles %1 and %2 first."),
      reduce: QT_TRANSLATE_NOOP("TConstructionSteps", "Shrink circle %1 by the radius of circle %2: centre %3, radius %4."),
      reduceToCentre: QT_TRANSLATE_NOOP("TConstructionSteps", "Shrink circle %1 by the radius of circle %2: of equal radii only its centre %3 is left."),
      sameCircle: QT_TRANSLATE_NOOP("TConstructionSteps", "Circles %1 and %2 are one and the same circle: they have no external tangents."),
      thales: QT_TRANSLATE_NOOP("TConstructionSteps", "The Thales circle on the segment from %1 to %2: centre %3 from %4, radius %5, half of %6."),
      thalesWhole: QT_TRANSLATE_NOOP("TConstructionSteps", "The Thales circle on the segment from %1 to %2: centre %3, radius %4, half of %5."),
      noThales: QT_TRANSLATE_NOOP("TConstructionSteps", "Equal radii need no Thales circle: the tangents run parallel to the segment from %1 to %2."),
      crossings: QT_TRANSLATE_NOOP("TConstructionSteps", "The Thales circle meets the reduced circle at K1 %1 and K2 %2, where the lines to %3 and %4 stand at right angles."),
      crossingsMissed: QT_TRANSLATE_NOOP("TConstructionSteps", "In whole pixels the Thales circle misses the reduced circle of radius %1: the exact touching points stand in."),
      inside: QT_TRANSLATE_NOOP("TConstructionSteps", "The Thales circle does not meet the reduced circle: %1 lies within it, as circle %2 lies within circle %3."),
      nothingToCross: QT_TRANSLATE_NOOP("TConstructionSteps", "Nothing to cross: the segment from %1 to %2 gives the tangents their direction."),
      tooShort: QT_TRANSLATE_NOOP("TConstructionSteps", "In whole pixels the Thales circle misses the reduced circle of radius %1, and the exact tangents are too short to draw."),
      tangentsFromPoint: QT_TRANSLATE_NOOP("TConstructionSteps", "The lines from %1 %2 through K1 and K2 touch the reduced circle there."),
      touchingPoints: QT_TRANSLATE_NOOP("TConstructionSteps", "The exact touching points: %1 and %2 on circle %3, %4 and %5 on circle %6."),
      centreSegment: QT_TRANSLATE_NOOP("TConstructionSteps", "The segment from %1 %2 to %3 %4 stands for both tangents."),
      push: QT_TRANSLATE_NOOP("TConstructionSteps", "Push each outward by %1, the radius of circle %2: the perpendicular radii end at %3 and %4, and the external tangents are E1 %5 and E2 %6."),
      pushBothWays: QT_TRANSLATE_NOOP("TConstructionSteps", "Push it outward both ways by %1, the radius of both: the perpendicular radii end at %2 and %3, and the external tangents are E1 %4 and E2 %5."),
      join: QT_TRANSLATE_NOOP("TConstructionSteps", "Join them: the external tangents are E1 %1 and E2 %2."),
      meet: QT_TRANSLATE_NOOP("TConstructionSteps", "Carried on, E1 and E2 meet at %1 %2."),
      parallel: QT_TRANSLATE_NOOP("TConstructionSteps", "E1 and E2 are parallel: they never meet, and there is no %1."),
      doNotMeet: QT_TRANSLATE_NOOP("TConstructionSteps", "E1 and E2 do not meet in whole pixels: there is no %1."),
      noTangents: QT_TRANSLATE_NOOP("TConstructionSteps", "Circles %1 and %2 have no external tangents, and so no %3."),
      otherPairs: QT_TRANSLATE_NOOP("TConstructionSteps", "The same for the other two pairs: %1 and %2."),
      redLine: QT_TRANSLATE_NOOP("TConstructionSteps", "Join S12, S13 and S23 with the red line, and the three points lie on one line: Monge's theorem."),
      noRedLineUnbuilt: QT_TRANSLATE_NOOP("TConstructionSteps", "No red line has been drawn through the three points yet."),
    },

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
    "Proof.step": QT_TRANSLATE_NOOP("TProofWindow", "Step %1 of %2: %3"),
    "Proof.stepSpheres": QT_TRANSLATE_NOOP("TProofWindow", "Each circle is the equator of a sphere that stands on the surface."),
    "Proof.stepFirstCone": QT_TRANSLATE_NOOP("TProofWindow", "The cone that touches spheres %1 and %2 has its apex at %3, where the tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled."),
    "Proof.stepFirstTopsLine": QT_TRANSLATE_NOOP("TProofWindow", "The line through the tops of spheres %1 and %2 comes down to the surface at %3, where the tangents of circles %1 and %2 meet: seen from there, one sphere is the other scaled."),
    "Proof.stepOtherCones": QT_TRANSLATE_NOOP("TProofWindow", "The same for the other pairs: their cones have their apexes at %1."),
    "Proof.stepOtherTopsLines": QT_TRANSLATE_NOOP("TProofWindow", "The same for the other pairs: the lines through their tops come down at %1."),
    "Proof.stepTouchingPlanes": QT_TRANSLATE_NOOP("TProofWindow", "A plane touches all three spheres from above, and its mirror image from below: each touches the three cones as well, so it holds their apexes."),
    "Proof.stepUprightPlane": QT_TRANSLATE_NOOP("TProofWindow", "One upright plane touches all three spheres: it touches the three cones as well, so it holds their apexes."),
    "Proof.stepTopsPlane": QT_TRANSLATE_NOOP("TProofWindow", "The plane through the three tops holds the three lines through two tops, and so the points where they come down."),
    "Proof.stepRedLinePlanes": QT_TRANSLATE_NOOP("TProofWindow", "The two planes meet in a straight line that lies in the surface: the red line through %1."),
    "Proof.stepRedLineUpright": QT_TRANSLATE_NOOP("TProofWindow", "The upright plane stands on the surface along a straight line: the red line through %1."),
    "Proof.stepRedLineTops": QT_TRANSLATE_NOOP("TProofWindow", "The plane through the tops meets the surface in a straight line: the red line through %1."),
    "Proof.choice": QT_TRANSLATE_NOOP("TProofWindow", "Proof:"),
    "Proof.choiceTouchingPlanes": QT_TRANSLATE_NOOP("TProofWindow", "Two touching planes"),
    "Proof.choiceTopsPlane": QT_TRANSLATE_NOOP("TProofWindow", "Plane through the tops"),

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
    Language: QT_TRANSLATE_NOOP("TWebPage", "Language"),
    BadLink: QT_TRANSLATE_NOOP("TWebPage", "The figure in this link could not be read, so the surface starts empty: %1."),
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

    // The refusals of figure files, the desktop's templates (format/FigureTextWords.h), each
    // group under the name the module asks for its words by.
    FigureTextWords: {
      cannotOpen: QT_TRANSLATE_NOOP("TFigureFile", "cannot open \u201c%1\u201d: %2."),
      cannotSave: QT_TRANSLATE_NOOP("TFigureFile", "cannot save \u201c%1\u201d: %2."),
      tooLarge: QT_TRANSLATE_NOOP("TFigureFile", "it is too large to be a figure file (%1 bytes; at most 1 MiB)"),
      empty: QT_TRANSLATE_NOOP("TFigureFile", "it is empty"),
      syntax: QT_TRANSLATE_NOOP("TFigureFile", "line %1, column %2: %3"),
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
      lessonLeftOut: QT_TRANSLATE_NOOP("TFigureFile", "\u201c%1\u201d opened without its lesson: %2."),
      lessonNotAnObject: QT_TRANSLATE_NOOP("TFigureFile", "\"lesson\" must be an object, not %1"),
      lessonViewsNotAList: QT_TRANSLATE_NOOP("TFigureFile", "\"views\" must be a list of the views' names, not %1"),
      lessonUnknownView: QT_TRANSLATE_NOOP("TFigureFile", "entry %1 of \"views\" is %2, which names no view"),
      lessonStepNotWhole: QT_TRANSLATE_NOOP("TFigureFile", "\"step\" is %1, not a whole number"),
      lessonStepOutOfRange: QT_TRANSLATE_NOOP("TFigureFile", "\"step\" is %1, outside the range %2"),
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
