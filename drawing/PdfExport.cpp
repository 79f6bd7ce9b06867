#include "drawing/PdfExport.h"

#include "drawing/ReproduciblePdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

QByteArray FigurePdf(const TFigure& Figure, const QString& Title, const TViews& Views,
                     TSurfaceBorder Border, const TPlaneView& View) {
  QByteArray Bytes;
  {
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Buffer);
    Writer.setTitle(Title);
    // Not the application's name, which differs between the program and its tests.
    Writer.setCreator(QStringLiteral("monge-circles"));
    Writer.setResolution(kPointsPerInch);
    Writer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(kExportSurface), QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF()));
    QPainter Painter(&Writer);
    DrawExportSurface(Painter, Figure, Views, Border, View);
    if (!Painter.end())
      return {};
  }
  // Should Qt ever lay the file out otherwise, it stays a valid PDF, only not a reproducible one.
  DropCreationDate(Bytes);
  return Bytes;
}
