#pragma once

// The surface as a PNG image, at a whole number of image pixels per surface pixel.

#include "drawing/ExportSurface.h"

#include <QByteArray>
#include <QImage>

class TFigure;

// The device pixel ratios a PNG may be made at.
inline constexpr int kMinExportScale = 1;
inline constexpr int kMaxExportScale = 4;

// The surface drawn at Scale image pixels per surface pixel, 569 * Scale pixels square, with the
// density of a point per surface pixel. Null when Scale lies outside
// kMinExportScale..kMaxExportScale.
[[nodiscard]] QImage FigureImage(const TFigure& Figure, int Scale, const TViews& Views = {},
                                 TSurfaceBorder Border = TSurfaceBorder::Designed,
                                 const TPlaneView& View = kDesignedPlaneView);

// FigureImage as an 8-bit RGB PNG file. Empty when Scale lies outside
// kMinExportScale..kMaxExportScale.
[[nodiscard]] QByteArray FigurePng(const TFigure& Figure, int Scale, const TViews& Views = {},
                                   TSurfaceBorder Border = TSurfaceBorder::Designed,
                                   const TPlaneView& View = kDesignedPlaneView);
