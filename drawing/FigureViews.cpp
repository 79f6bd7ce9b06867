/*
 * Records the views and the window's marks as a scene, then paints that scene on the canvas. Each
 * drawing function starts from an empty scene, lets the recorder fill it for the canvas's surface
 * size, and hands it to PaintScene. View labels are measured on the canvas that paints them, so
 * that their places suit its font.
 */
#include "drawing/FigureViews.h"

#include "drawing/Canvas.h"
#include "drawing/MenelausView.h"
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

// The explicit TSurfaceSize picks the scene's overload; passing the QSize on would call this
// function again.
TLine AxisAcrossSurface(TLine Ends, QSize Surface) {
  return AxisAcrossSurface(Ends, TSurfaceSize{Surface.width(), Surface.height()});
}

// Measuring sets the canvas's font size, so the canvas is not left as it was found.
std::vector<TFigureLabel> LayOutViewLabels(TCanvas& Canvas, const TFigure& Figure) {
  return LayOutViewLabels(Figure, MeasureOn(Canvas), SurfaceOf(Canvas));
}

QString StraightnessText(const TStraightness& S) {
  // Two decimals for both numbers, never an exponent: the exact one is a rounding error of the
  // floats, and "0.00" says so to a student where "2.9e-17" puzzles.
  const auto Pixels = [](bool Has, TFloat Value) {
    return Has ? QCoreApplication::translate("TFigureViews", "%1 px")
                     .arg(QLocale().toString(static_cast<double>(Value), 'f', 2))
               : QCoreApplication::translate("TFigureViews", "none");
  };
  // Both texts go in through one arg call, so nothing inside the first can be taken for a
  // placeholder by the second. With no drawn value the line begins "Off the line: none as drawn".
  return QCoreApplication::translate("TFigureViews", "Off the line: %1 as drawn, %2 exact")
      .arg(Pixels(S.HasPixel, S.PixelOffLine), Pixels(S.HasExact, S.ExactOffLine));
}

TSceneTexts ViewTexts() {
  // The scene holds its texts as std::string; toStdString gives UTF-8, which PaintScene turns back
  // into a QString.
  return {[](const TStraightness& S) { return StraightnessText(S).toStdString(); },
          [](const TMenelausSide& Side, const TFigure& Figure) {
            return MenelausRatioText(Side, Figure).toStdString();
          },
          [](const TMenelaus& M) { return MenelausProductText(M).toStdString(); }};
}

void DrawViews(TCanvas& Canvas, const TFigure& Figure, const TViews& Views) {
  TScene Scene;
  const TMeasureSceneText Measure = MeasureOn(Canvas);
  TSceneCanvas Recorder(Scene, SurfaceOf(Canvas), Measure);
  AddViews(Recorder, Figure, Views, ViewTexts());
  PaintScene(Canvas, Scene);
}

void DrawSelection(TCanvas& Canvas, const TFigure& Figure, int Circle) {
  TScene Scene;
  // The measure stays empty because the ring has no text to lay out.
  const TMeasureSceneText Measure;
  TSceneCanvas Recorder(Scene, SurfaceOf(Canvas), Measure);
  AddSelection(Recorder, Figure, Circle);
  PaintScene(Canvas, Scene);
}

void DrawFocusFrame(TCanvas& Canvas) {
  TScene Scene;
  const TMeasureSceneText Measure;
  TSceneCanvas Recorder(Scene, SurfaceOf(Canvas), Measure);
  AddFocusFrame(Recorder);
  PaintScene(Canvas, Scene);
}
