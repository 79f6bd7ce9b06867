#pragma once

// The figure as TikZ for worksheets, written by the scene's TikZ writer (scene/TikzWriter.h):
// the picture a worksheet \inputs, as wide as its \mongefigurewidth, or a page of the surface's
// size that holds it and compiles on its own with pdflatex. Either draws exactly what the
// surface shows, views included, with the surface's edges Border names; the same figure always
// gives the same bytes.

#include "scene/FigureScene.h"

#include <QByteArray>
#include <QString>

class TFigure;
struct TViews;

[[nodiscard]] QByteArray FigureTikzPicture(const TFigure& Figure, const QString& Title,
                                           const TViews& Views,
                                           TSurfaceBorder Border = TSurfaceBorder::Designed,
                                           const TPlaneView& View = kDesignedPlaneView);
[[nodiscard]] QByteArray FigureTikzPage(const TFigure& Figure, const QString& Title,
                                        const TViews& Views,
                                        TSurfaceBorder Border = TSurfaceBorder::Designed,
                                        const TPlaneView& View = kDesignedPlaneView);
