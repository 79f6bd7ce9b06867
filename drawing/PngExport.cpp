#include "drawing/PngExport.h"

#include "geometry/Conversions.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

namespace {

constexpr long double kMetresPerInch = 0.0254L;

} // namespace

QImage FigureImage(const TFigure& Figure, int Scale, const TViews& Views, TSurfaceBorder Border,
                   const TPlaneView& View) {
  if (Scale < kMinExportScale || Scale > kMaxExportScale)
    return {};
  QImage Image(kExportSurface * Scale, QImage::Format_RGB32);
  Image.setDevicePixelRatio(Scale);
  // Qt leaves a new image's memory as it finds it; the drawing covers every pixel, but the file
  // must never depend on what was there.
  Image.fill(Qt::white);
  const int DotsPerMetre = Round(Scale * kPointsPerInch / kMetresPerInch);
  Image.setDotsPerMeterX(DotsPerMetre);
  Image.setDotsPerMeterY(DotsPerMetre);
  QPainter Painter(&Image);
  DrawExportSurface(Painter, Figure, Views, Border, View);
  return Image;
}

QByteArray FigurePng(const TFigure& Figure, int Scale, const TViews& Views, TSurfaceBorder Border,
                     const TPlaneView& View) {
  const QImage Image = FigureImage(Figure, Scale, Views, Border, View);
  if (Image.isNull())
    return {};
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  // Qt's writer at its defaults: libpng tries every filter on each row and zlib packs the result
  // at its default level, about 35 ms at twice the surface's pixels, which an export or a copy
  // does not make felt; Qt's compression settings are no faster at the same size.
  QImageWriter Writer(&Buffer, "png");
  if (!Writer.write(Image))
    return {};
  return Bytes;
}
