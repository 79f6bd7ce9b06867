/*
 * Draws the figure separately as an image, a PNG and an SVG and puts them with its JSON into one
 * QMimeData, from which the pasting program picks a format.
 */
#include "app/FigureClipboard.h"

#include "document/FigureFile.h"
#include "drawing/FigureExport.h"

#include <QImage>
#include <QMimeData>

QMimeData* FigureMimeData(const TFigure& Figure, const QByteArray& FigureJson, const TViews& Views,
                          const TPlaneView& View) {
  // Shared by the three drawings, so that they have the same edge.
  constexpr TSurfaceBorder Border = TSurfaceBorder::Designed;
  auto* Data = new QMimeData;
  Data->setImageData(FigureImage(Figure, 1, Views, Border, View));
  Data->setData(QStringLiteral("image/png"), FigurePng(Figure, 1, Views, Border, View));
  Data->setData(QStringLiteral("image/svg+xml"),
                FigureSvg(Figure, DefaultFigureTitle(), Views, Border, View));
  Data->setData(QString::fromLatin1(kFigureFileMimeType), FigureJson);
  Data->setText(QString::fromUtf8(FigureJson));
  return Data;
}
