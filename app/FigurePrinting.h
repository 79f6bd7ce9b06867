#pragma once

// The figure on paper: as large as the page allows within margins that printers do not cut off,
// centred, square, and drawn in vectors by the same routine as the surface and the exports.

#include "drawing/FigureDrawing.h"

#include <QRectF>
#include <QTransform>

class QPainter;
class QPrinter;
class QString;
class TFigure;

// The least margin between the figure and every edge of the sheet, in millimetres: many printers
// cannot print the outer few millimetres.
inline constexpr qreal kPrintMarginMillimetres = 10;

// The transform from surface coordinates to Page (in the painter's device coordinates) that makes
// the square surface as large as fits and centres it.
[[nodiscard]] QTransform FigureToPage(const QRectF& Page);

// Where Printer lets the figure lie, in its painter's coordinates: within the printable area and
// the page's margins, and at least kPrintMarginMillimetres from every edge of the sheet.
[[nodiscard]] QRectF PrintArea(const QPrinter& Printer);

// Draws the figure onto Painter, fitted into Page, with the surface's edges Border names, at the
// plane view View (the designed surface, or the window's as shown).
void PaintFigureOnPage(QPainter& Painter, const QRectF& Page, const TFigure& Figure,
                       const TViews& Views, TSurfaceBorder Border = TSurfaceBorder::Designed,
                       const TPlaneView& View = kDesignedPlaneView);

// Prints the figure on one page of Printer within PrintArea, as a job (and a PDF file) titled
// Title. False when the printer could not be started (no such printer, an output file that
// cannot be written). Qt's PDF writer says it printed even when writing the file failed: a PDF
// file is written through PrintFigureAsChosen.
bool PrintFigure(QPrinter& Printer, const TFigure& Figure, const TViews& Views,
                 const QString& Title, TSurfaceBorder Border = TSurfaceBorder::Designed,
                 const TPlaneView& View = kDesignedPlaneView);

// Prints the figure as the print dialog left Printer, as a job titled Title. On a printer, as
// PrintFigure does. To a PDF file, the document is made in memory with every setting Printer
// holds (paper, margins, resolution, greyscale) and written as WriteFileAtomically writes: the
// file is replaced whole or not at all, with its messages ("the disk is full"), and what is not a
// plain file is never replaced. False with Error, one sentence, when nothing was printed.
bool PrintFigureAsChosen(QPrinter& Printer, const TFigure& Figure, const TViews& Views,
                         const QString& Title, QString& Error,
                         TSurfaceBorder Border = TSurfaceBorder::Designed,
                         const TPlaneView& View = kDesignedPlaneView);
