#include "app/FigurePrinting.h"

#include "drawing/FigureExport.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

QTransform FigureToPage(const QRectF& Page) {
  const qreal Side = std::min(Page.width(), Page.height());
  const qreal Scale = Side / kExportSurface.width();
  const QPointF Corner = Page.center() - QPointF(Side, Side) / 2;
  return QTransform::fromTranslate(Corner.x(), Corner.y()).scale(Scale, Scale);
}

void PaintFigureOnPage(QPainter& Painter, const QRectF& Page, const TFigure& Figure,
                       const TViews& Views) {
  Painter.save();
  Painter.setTransform(FigureToPage(Page), true);
  DrawExportSurface(Painter, Figure, Views);
  Painter.restore();
}

bool PrintFigure(QPrinter& Printer, const TFigure& Figure, const TViews& Views) {
  QPainter Painter;
  if (!Painter.begin(&Printer))
    return false;
  // The painter starts at the printable area's corner, unless the printer was told to hand over
  // the whole sheet.
  const QRectF Printable = Printer.pageRect(QPrinter::DevicePixel);
  const QRectF Page = Printer.fullPage() ? Printable : QRectF(QPointF(0, 0), Printable.size());
  PaintFigureOnPage(Painter, Page, Figure, Views);
  return Painter.end();
}
