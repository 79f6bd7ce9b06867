/*
 * Builds the export scene of a figure and has the scene's TikZ writer turn it into text, either as
 * a picture or as a page.
 */
#include "drawing/FigureTikz.h"

#include "drawing/ExportSurface.h"
#include "scene/TikzWriter.h"

QByteArray FigureTikzPicture(const TFigure& Figure, const QString& Title, const TViews& Views,
                             TSurfaceBorder Border, const TPlaneView& View) {
  // The title reaches the writer as UTF-8, and the returned text is copied byte for byte.
  return QByteArray::fromStdString(SceneTikzPicture(ExportScene(Figure, Views, Border, View),
                                                    kDesignedSurface, Title.toStdString()));
}

QByteArray FigureTikzPage(const TFigure& Figure, const QString& Title, const TViews& Views,
                          TSurfaceBorder Border, const TPlaneView& View) {
  return QByteArray::fromStdString(SceneTikzPage(ExportScene(Figure, Views, Border, View),
                                                 kDesignedSurface, Title.toStdString()));
}
