#pragma once

// The surface as it leaves the program, the scene the window shows without its marks.
//
// Every export is laid out for the designed window, whatever size the window has now: the surface
// is 569 x 569 and the background spans the designed client area, so only its top and left edges
// show. One surface pixel is one unit everywhere: a PNG pixel at scale 1, an SVG user unit, a PDF
// point. The same figure always gives the same bytes: no date, path or file name goes inside.

#include "drawing/Canvas.h"
#include "drawing/Views.h"
#include "scene/FigureScene.h"

#include <QRect>
#include <QSize>

class QPainter;
class TFigure;

// The surface exported and the client area its background spans.
inline constexpr QSize kExportSurface(kDesignedSurface.Width, kDesignedSurface.Height);
inline constexpr QSize kExportClientArea(kDesignedClientWidth, kDesignedClientHeight);

// Every vector file and the PNG's density say the same physical size: a surface pixel is a point.
inline constexpr int kPointsPerInch = 72;

[[nodiscard]] constexpr QRect ExportSurfaceRect() {
  return {QPoint(0, 0), kExportSurface};
}

// The exported surface's scene: the figure and Views, its texts in the user's language measured
// in the canvas's font, never the window's marks.
[[nodiscard]] TScene ExportScene(const TFigure& Figure, const TViews& Views = {},
                                 TSurfaceBorder Border = TSurfaceBorder::Designed,
                                 const TPlaneView& View = kDesignedPlaneView);

// Draws the exported surface onto Painter in surface coordinates, clipped to the surface; the
// painter's transform puts it where it goes (a page, an image of some device pixel ratio). Border
// chooses the surface's edges: the designed top and left, all four, or none.
void DrawExportSurface(QPainter& Painter, const TFigure& Figure, const TViews& Views = {},
                       TSurfaceBorder Border = TSurfaceBorder::Designed,
                       const TPlaneView& View = kDesignedPlaneView);
