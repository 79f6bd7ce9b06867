#pragma once

// The surface as an SVG file, written by the scene's own writer, as the page writes it.

#include "drawing/ExportSurface.h"

#include <QByteArray>
#include <QString>

class TFigure;

// The surface as vectors, 569 x 569 user units (viewBox 0 0 569 569), with Title as its <title>.
[[nodiscard]] QByteArray FigureSvg(const TFigure& Figure, const QString& Title,
                                   const TViews& Views = {},
                                   TSurfaceBorder Border = TSurfaceBorder::Designed,
                                   const TPlaneView& View = kDesignedPlaneView);
