#include "drawing/ExportSurface.h"

#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"

#include <QPainter>

void DrawExportSurface(QPainter& Painter, const TFigure& Figure, const TViews& Views,
                       TOutside Outside, TSurfaceBorder Border) {
  // The background reaches past the surface to the designed client area; what lies beyond the
  // surface must not land on a page or in a file.
  Painter.setClipRect(ExportSurfaceRect(), Qt::IntersectClip);
  TCanvas Canvas(Painter, kExportSurface, Outside);
  DrawFigure(Canvas, Figure, kExportClientArea.width(), kExportClientArea.height(), Views, Border);
}
