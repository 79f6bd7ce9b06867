#include "drawing/SvgExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

QByteArray FigureSvg(const TFigure& Figure, const QString& Title, const TViews& Views,
                     TSurfaceBorder Border) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  QSvgGenerator Generator;
  Generator.setOutputDevice(&Buffer);
  Generator.setSize(kExportSurface);
  Generator.setViewBox(ExportSurfaceRect());
  Generator.setResolution(kPointsPerInch);
  // The generator writes both texts into the XML as they are.
  Generator.setTitle(Title.toHtmlEscaped());
  Generator.setDescription(
      QCoreApplication::translate("FigureExport",
                                  "The external tangents of each pair of circles meet in a point, "
                                  "and the three points lie on one line.")
          .toHtmlEscaped());
  QPainter Painter(&Generator);
  // Qt's generator writes no clip: the canvas keeps everything within the view itself, so that an
  // editor that opens the file finds nothing beyond it.
  DrawExportSurface(Painter, Figure, Views, TOutside::Cut, Border);
  Painter.end();
  return Bytes;
}
