#include "drawing/ExportSurface.h"

#include "drawing/Canvas.h"
#include "drawing/FigureViews.h"

#include <QPainter>

TScene ExportScene(const TFigure& Figure, const TViews& Views, TSurfaceBorder Border,
                   const TPlaneView& View) {
  // A designed drawing looks nothing up in the translations.
  return BuildScene(Figure, Views, WritesViewWords(Views, View) ? ViewWords() : TViewWords{},
                    SurfaceTextMeasure(), kExportClientArea.width(), kExportClientArea.height(), {},
                    kDesignedSurface, Border, View);
}

void DrawExportSurface(QPainter& Painter, const TFigure& Figure, const TViews& Views,
                       TSurfaceBorder Border, const TPlaneView& View) {
  // The background reaches past the surface to the designed client area; what lies beyond the
  // surface must not land on a page or in a file.
  Painter.setClipRect(ExportSurfaceRect(), Qt::IntersectClip);
  TCanvas Canvas(Painter, kExportSurface);
  Canvas.Paint(ExportScene(Figure, Views, Border, View));
}
