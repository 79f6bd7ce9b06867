#include "drawing/ExportSurface.h"

#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"

#include <QFont>
#include <QPainter>

void DrawExportSurface(QPainter& Painter, const TFigure& Figure, const TViews& Views) {
  // The background reaches past the surface to the designed client area; what lies beyond the
  // surface must not land on a page or in a file.
  Painter.setClipRect(ExportSurfaceRect(), Qt::IntersectClip);
  // The surface inherits the window's font; so do the exports, rather than the application's
  // default, which the SVG would otherwise record.
  QFont Font(QStringLiteral("Arial"));
  Font.setPixelSize(11);
  Painter.setFont(Font);
  TCanvas Canvas(Painter, kExportSurface);
  DrawFigure(Canvas, Figure, kExportClientArea.width(), kExportClientArea.height(), Views);
}
