#include "app/FigurePrinting.h"

#include "drawing/FigureExport.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

QTransform FigureToPage(const QRectF& Page) {
  const qreal Side = std::min(Page.width(), Page.height());
  const qreal Scale = Side / kExportSurface.width();
  const QPointF Corner = Page.center() - QPointF(Side, Side) / 2;
  return QTransform::fromTranslate(Corner.x(), Corner.y()).scale(Scale, Scale);
}

QRectF PrintArea(const QPrinter& Printer) {
  const int Dpi = Printer.resolution();
  // All three on the sheet's device pixels; the painter starts at the page's corner, which is the
  // sheet's when the printer was told to hand over the whole sheet.
  const QRectF Sheet = Printer.paperRect(QPrinter::DevicePixel);
  const QRectF Page = Printer.pageRect(QPrinter::DevicePixel);
  QPageLayout Printable = Printer.pageLayout();
  Printable.setMode(QPageLayout::StandardMode);
  Printable.setMargins(Printable.minimumMargins());
  const qreal Margin = kPrintMarginMillimetres / 25.4 * Dpi;
  const QRectF Area = Sheet.adjusted(Margin, Margin, -Margin, -Margin) & Page &
                      QRectF(Printable.paintRectPixels(Dpi));
  return Area.translated(-Page.topLeft());
}

void PaintFigureOnPage(QPainter& Painter, const QRectF& Page, const TFigure& Figure,
                       const TViews& Views) {
  Painter.save();
  Painter.setTransform(FigureToPage(Page), true);
  DrawExportSurface(Painter, Figure, Views);
  Painter.restore();
}

bool PrintFigure(QPrinter& Printer, const TFigure& Figure, const TViews& Views,
                 const QString& Title) {
  // The print queue's name of the job, and a PDF's title.
  Printer.setDocName(Title);
  QPainter Painter;
  if (!Painter.begin(&Printer))
    return false;
  PaintFigureOnPage(Painter, PrintArea(Printer), Figure, Views);
  return Painter.end();
}
