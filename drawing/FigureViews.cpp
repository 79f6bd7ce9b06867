#include "drawing/FigureViews.h"

#include "drawing/Canvas.h"
#include "drawing/ScenePainting.h"
#include "figure/Figure.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

TSurfaceSize SurfaceOf(const TCanvas& Canvas) {
  const QSize Surface = Canvas.SurfaceSize();
  return {Surface.width(), Surface.height()};
}

} // namespace

TLine AxisAcrossSurface(TLine Ends, QSize Surface) {
  return AxisAcrossSurface(Ends, TSurfaceSize{Surface.width(), Surface.height()});
}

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
  W.MenelausFactor = Menelaus("S%1: %2 (exact %3 = −r%4 : r%5)");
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
