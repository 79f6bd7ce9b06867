/*
 * Builds a scene from the figure at the size of the canvas's surface, using that canvas's text
 * measure, and paints it on the same canvas.
 */
#include "drawing/FigureDrawing.h"

#include "drawing/Canvas.h"
#include "drawing/FigureViews.h"
#include "drawing/ScenePainting.h"
#include "scene/FigureScene.h"

void DrawFigure(TCanvas& Canvas, const TFigure& Figure, int ClientWidth, int ClientHeight,
                const TViews& Views, TSurfaceBorder Border, const TPlaneView& View) {
  // Read from the canvas, so the scene fits whichever surface is being painted.
  const QSize Surface = Canvas.SurfaceSize();
  // A paint of the designed figure looks nothing up in the translations.
  PaintScene(Canvas,
             BuildScene(Figure, Views, WritesViewWords(Views, View) ? ViewWords() : TViewWords{},
                        MeasureOn(Canvas), ClientWidth, ClientHeight, {},
                        {Surface.width(), Surface.height()}, Border, View));
}
