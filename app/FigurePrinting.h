#pragma once

// The figure on paper: as large as the printable area allows, centred, square, and drawn in
// vectors by the same routine as the surface and the exports.

#include "drawing/FigureDrawing.h"

#include <QRectF>
#include <QTransform>

class QPainter;
class QPrinter;
class TFigure;

// The transform from surface coordinates to Page (in the painter's device coordinates) that makes
// the square surface as large as fits and centres it.
[[nodiscard]] QTransform FigureToPage(const QRectF& Page);

// Draws the figure onto Painter, fitted into Page.
void PaintFigureOnPage(QPainter& Painter, const QRectF& Page, const TFigure& Figure,
                       const TViews& Views);

// Prints the figure on one page of Printer, within its printable area. False when the printer
// could not be started (no such printer, an output file that cannot be written).
bool PrintFigure(QPrinter& Printer, const TFigure& Figure, const TViews& Views);
