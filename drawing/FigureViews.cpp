#include "drawing/FigureViews.h"

#include "drawing/Canvas.h"
#include "drawing/ScenePainting.h"
#include "figure/Figure.h"

#include <QCoreApplication>
#include <QLocale>

#include <iterator>

namespace {

// The construction's templates, in the order of kConstructionWordTemplates.
constexpr const char* kConstructionSources[] = {
    //: A point of the construction: %1 its x, %2 its y (a no-break space keeps it on one line).
    QT_TRANSLATE_NOOP("TConstructionSteps", "(%1,\u00a0%2)"),
    //: A segment: %1 and %2 its ends, as points.
    QT_TRANSLATE_NOOP("TConstructionSteps", "%1\u2013%2"),
    //: A meeting point: %1 its name (S12, S13, S23), %2 where it lies.
    QT_TRANSLATE_NOOP("TConstructionSteps", "%1 %2"),
    //: A meeting point that does not exist: %1 its name.
    QT_TRANSLATE_NOOP("TConstructionSteps", "no %1"),
    //: The caption on the surface: %1 the step's number, %2 what it does.
    QT_TRANSLATE_NOOP("TConstructionSteps", "%1. %2"),
    //: What a screen reader hears: %1 the step's number, %2 the last step, %3 what it does.
    QT_TRANSLATE_NOOP("TConstructionSteps", "Step %1 of %2: %3"),
    QT_TRANSLATE_NOOP("TConstructionSteps", "No circles yet: draw one to begin the construction."),
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "Circle 1 and its centre C1: a second circle starts the construction."),
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "Circles 1 and 2 and their centres C1 and C2: the steps build their external "
                      "tangents."),
    //: %1 and %2 the circles whose tangents are built step by step.
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "Circles 1, 2 and 3 and their centres C1, C2 and C3: the steps build the "
                      "tangents of circles %1 and %2 first."),
    //: %1 the larger circle, %2 the smaller; %3 the centre, %4 the radius of the reduced circle.
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "Shrink circle %1 by the radius of circle %2: centre %3, radius %4."),
    //: %1 the larger circle, %2 the smaller; %3 the centre left.
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "Shrink circle %1 by the radius of circle %2: of equal radii only its centre %3 "
        "is left."),
    //: %1 and %2 the two circles.
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "Circles %1 and %2 are one and the same circle: they have no external tangents."),
    //: %1 and %2 the centres (C1, C2, …); %3 the Thales circle's centre in whole pixels, %4 the
    //: exact midpoint, %5 its radius, %6 the rounded distance between the centres.
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "The Thales circle on the segment from %1 to %2: centre %3 from %4, radius %5, "
        "half of %6."),
    //: %1 and %2 the centres (C1, C2, …); %3 the Thales circle's centre, %4 its radius, %5 the
    //: rounded distance between the centres.
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "The Thales circle on the segment from %1 to %2: centre %3, radius %4, half of "
        "%5."),
    //: %1 and %2 the centres (C1, C2, …).
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "Equal radii need no Thales circle: the tangents run parallel to the segment "
                      "from %1 to %2."),
    //: %1 and %2 the points K1 and K2; %3 the smaller centre, %4 the larger (C1, C2, …).
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "The Thales circle meets the reduced circle at K1 %1 and K2 %2, where the lines "
        "to %3 and %4 stand at right angles."),
    //: %1 the radius of the reduced circle.
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "In whole pixels the Thales circle misses the reduced circle of radius %1: the "
        "exact touching points stand in."),
    //: %1 the smaller centre (C1, C2, …); %2 the smaller circle, %3 the larger.
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "The Thales circle does not meet the reduced circle: %1 lies within it, as "
                      "circle %2 lies within circle %3."),
    //: %1 and %2 the centres (C1, C2, …).
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "Nothing to cross: the segment from %1 to %2 gives the tangents their direction."),
    //: %1 the radius of the reduced circle.
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "In whole pixels the Thales circle misses the reduced circle of radius %1, and "
        "the exact tangents are too short to draw."),
    //: %1 the smaller centre's name (C1, C2, …), %2 where it lies.
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "The lines from %1 %2 through K1 and K2 touch the reduced circle there."),
    //: %1 and %2 the touching points on circle %3, %4 and %5 those on circle %6.
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "The exact touching points: %1 and %2 on circle %3, %4 and %5 on circle %6."),
    //: %1 and %3 the centres' names (C1, C2, …), %2 and %4 where they lie.
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "The segment from %1 %2 to %3 %4 stands for both tangents."),
    //: %1 the smaller radius, %2 its circle; %3 and %4 the ends of the perpendicular radii; %5 and
    //: %6 the tangents E1 and E2, as segments.
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "Push each outward by %1, the radius of circle %2: the perpendicular radii end "
        "at %3 and %4, and the external tangents are E1 %5 and E2 %6."),
    //: %1 the common radius; %2 and %3 the ends of the perpendicular radii; %4 and %5 the tangents
    //: E1 and E2, as segments.
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "Push it outward both ways by %1, the radius of both: the perpendicular radii "
        "end at %2 and %3, and the external tangents are E1 %4 and E2 %5."),
    //: %1 and %2 the tangents E1 and E2, as segments.
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "Join them: the external tangents are E1 %1 and E2 %2."),
    //: %1 the meeting point's name (S12, S13, S23), %2 where it lies.
    QT_TRANSLATE_NOOP("TConstructionSteps", "Carried on, E1 and E2 meet at %1 %2."),
    //: %1 the meeting point's name (S12, S13, S23).
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "E1 and E2 are parallel: they never meet, and there is no %1."),
    //: %1 the meeting point's name (S12, S13, S23).
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "E1 and E2 do not meet in whole pixels: there is no %1."),
    //: %1 and %2 the circles, %3 the meeting point's name (S12, S13, S23).
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "Circles %1 and %2 have no external tangents, and so no %3."),
    //: %1 and %2 the other two meeting points, each with its name and place (or "no S13").
    QT_TRANSLATE_NOOP("TConstructionSteps", "The same for the other two pairs: %1 and %2."),
    QT_TRANSLATE_NOOP(
        "TConstructionSteps",
        "Join S12, S13 and S23 with the red line, and the three points lie on one line: "
        "Monge's theorem."),
    QT_TRANSLATE_NOOP("TConstructionSteps",
                      "No red line has been drawn through the three points yet."),
};
static_assert(std::size(kConstructionSources) == kConstructionWordTemplates.size(),
              "a construction template without its source text");

TSurfaceSize SurfaceOf(const TCanvas& Canvas) {
  const QSize Surface = Canvas.SurfaceSize();
  return {Surface.width(), Surface.height()};
}

} // namespace

// The explicit TSurfaceSize picks the scene's overload; passing the QSize on would call this
// function again.
TLine AxisAcrossSurface(TLine Ends, QSize Surface) {
  return AxisAcrossSurface(Ends, TSurfaceSize{Surface.width(), Surface.height()});
}

// Measuring sets the canvas's font size, so the canvas is not left as it was found.
std::vector<TFigureLabel> LayOutViewLabels(TCanvas& Canvas, const TFigure& Figure) {
  return LayOutViewLabels(Figure, MeasureOn(Canvas), SurfaceOf(Canvas));
}

TNumberFormat NumberFormatOf(const QLocale& Locale) {
  // Persian and Arabic write their own digits and separators made for them; with Latin digits
  // they take the full stop and the comma, as English does.
  if (Locale.zeroDigit() != QLatin1String("0"))
    return {};
  const QString Group = Locale.numberOptions().testFlag(QLocale::OmitGroupSeparator)
                            ? QString()
                            : Locale.groupSeparator();
  // Spanish leaves four digits whole: the fewest digits before a separator is then two.
  const bool GroupsFour = !Group.isEmpty() && Locale.toString(1234).contains(Group);
  return {Locale.decimalPoint().toStdString(), Group.toStdString(), GroupsFour ? 1 : 2};
}

TViewWords ViewWords() {
  const auto Views = [](const char* Source) {
    return QCoreApplication::translate("TFigureViews", Source).toStdString();
  };
  const auto Menelaus = [](const char* Source) {
    return QCoreApplication::translate("TMenelausView", Source).toStdString();
  };
  TViewWords W;
  W.Pixels = Views("%1 px");
  W.None = Views("none");
  W.OffTheLine = Views("Off the line: %1 as drawn, %2 exact");
  W.MenelausFactor = Menelaus("%1: %2 (exact %3 = −r%4 : r%5)");
  W.MenelausProduct = Menelaus("Menelaus: %1 = %2 as built (from the drawn whole-pixel points); "
                               "exact %3 by Menelaus' theorem");
  W.MenelausNoProduct = Menelaus(
      "Menelaus: none as built (a meeting point is not drawn); exact %1 by Menelaus' theorem");
  W.MenelausSameSize = Menelaus(
      "Menelaus: circles %1 and %2 are the same size, so their meeting point lies at infinity.");
  W.MenelausOneLine = Menelaus("Menelaus: the centres lie on one line, so there is no triangle.");
  W.SameSize = Views("No red line: circles %1 and %2 are the same size, so their tangents are "
                     "parallel and meet at infinity.");
  W.Inside = Views("No red line: circle %1 lies inside circle %2, so they have no external "
                   "tangents.");
  W.PointsFarther = Views("The meeting points lie farther out than 1 : 64 shows; the red line "
                          "runs on towards them.");
  W.TangentsDoNotMeet = Views("No red line: the tangents of circles %1 and %2, drawn in whole "
                              "pixels, do not meet in one point.");
  for (std::size_t I = 0; I < kConstructionWordTemplates.size(); ++I)
    W.Construction.*kConstructionWordTemplates[I] =
        QCoreApplication::translate("TConstructionSteps", kConstructionSources[I]).toStdString();
  W.Numbers = NumberFormatOf(QLocale());
  return W;
}

void DrawSelection(TCanvas& Canvas, const TFigure& Figure, int Circle, const TPlaneView& View) {
  TScene Scene;
  const TMeasureText Measure;
  TSceneCanvas Recorder(Scene, SurfaceOf(Canvas), Measure);
  AddSelection(Recorder, Figure, Circle, View);
  Canvas.Paint(Scene);
}

void DrawFocusFrame(TCanvas& Canvas) {
  TScene Scene;
  const TMeasureText Measure;
  TSceneCanvas Recorder(Scene, SurfaceOf(Canvas), Measure);
  AddFocusFrame(Recorder);
  Canvas.Paint(Scene);
}
