/*
 * Turns a figure into SVG bytes by building its export scene and writing that with a title and a
 * sentence stating the theorem.
 */
#include "drawing/SvgExport.h"

#include "scene/SvgWriter.h"

#include <QCoreApplication>

QByteArray FigureSvg(const TFigure& Figure, const QString& Title, const TViews& Views,
                     TSurfaceBorder Border, const TPlaneView& View) {
  // The sentence is looked up on each call, so it follows the translators installed then.
  const TSvgTitle Words{
      Title.toStdString(),
      QCoreApplication::translate("FigureExport",
                                  "The external tangents of each pair of circles meet in a point, "
                                  "and the three points lie on one line.")
          .toStdString()};
  return QByteArray::fromStdString(
      SceneSvg(ExportScene(Figure, Views, Border, View), kDesignedSurface, Words));
}
