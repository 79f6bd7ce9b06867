#pragma once

// The surface as a PDF file of one page.

#include "drawing/ExportSurface.h"

#include <QByteArray>
#include <QString>

class TFigure;

// One page of 569 x 569 points, the surface in vectors, with Title in the document information.
// The same figure and title give the same bytes at any time.
[[nodiscard]] QByteArray FigurePdf(const TFigure& Figure, const QString& Title,
                                   const TViews& Views = {},
                                   TSurfaceBorder Border = TSurfaceBorder::Designed,
                                   const TPlaneView& View = kDesignedPlaneView);
