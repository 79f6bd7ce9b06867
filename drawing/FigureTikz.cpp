#include "drawing/FigureTikz.h"

#include "drawing/ExportSurface.h"
#include "scene/TikzWriter.h"

QByteArray FigureTikzPicture(const TFigure& Figure, const QString& Title, const TViews& Views,
                             TSurfaceBorder Border) {
  return QByteArray::fromStdString(
      SceneTikzPicture(ExportScene(Figure, Views, Border), kDesignedSurface, Title.toStdString()));
}

QByteArray FigureTikzPage(const TFigure& Figure, const QString& Title, const TViews& Views,
                          TSurfaceBorder Border) {
  return QByteArray::fromStdString(
      SceneTikzPage(ExportScene(Figure, Views, Border), kDesignedSurface, Title.toStdString()));
}
