#pragma once

// The figure as it leaves the program: PNG, SVG and PDF files and the clipboard's formats, all
// drawn by DrawFigure exactly as the surface shows it.
//
// Every export is laid out for the designed window, whatever size the window has now: the surface
// is 569 x 569 and the background spans the designed client area, so only its top and left edges
// show. One surface pixel is one unit everywhere: a PNG pixel at scale 1, an SVG user unit, a PDF
// point. The same figure always gives the same bytes: no date, path or file name goes inside.

#include "drawing/FigureDrawing.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class QMimeData;
class QPainter;
class TFigure;

// The surface exported and the client area its background spans.
inline constexpr QSize kExportSurface(569, 569);
inline constexpr QSize kExportClientArea(937, 635);

// The device pixel ratios a PNG may be made at.
inline constexpr int kMinExportScale = 1;
inline constexpr int kMaxExportScale = 4;

// The MIME type of the figure's own JSON text on the clipboard.
inline constexpr char kFigureMimeType[] = "application/x-monge-circles+json";

enum class TExportKind { None, Png, Svg, Pdf };

// The kind a file name asks for by its extension (.png, .svg or .pdf, in any case); None for any
// other name.
[[nodiscard]] TExportKind ExportKindFromFileName(const QString& FileName);

// The title the vector files and the clipboard's SVG carry unless told otherwise.
[[nodiscard]] QString DefaultFigureTitle();

// Draws the exported surface onto Painter in surface coordinates, clipped to the surface; the
// painter's transform puts it where it goes (a page, an image of some device pixel ratio).
void DrawExportSurface(QPainter& Painter, const TFigure& Figure, const TViews& Views = {});

// The surface at Scale device pixels per surface pixel: 569 * Scale pixels square. Empty when
// Scale lies outside kMinExportScale..kMaxExportScale.
[[nodiscard]] QByteArray FigurePng(const TFigure& Figure, int Scale, const TViews& Views = {});

// The surface as vectors, 569 x 569 user units (viewBox 0 0 569 569), with Title as its <title>.
[[nodiscard]] QByteArray FigureSvg(const TFigure& Figure, const QString& Title,
                                   const TViews& Views = {});

// One page of 569 x 569 points, the surface in vectors, with Title in the document information.
[[nodiscard]] QByteArray FigurePdf(const TFigure& Figure, const QString& Title,
                                   const TViews& Views = {});

// The export of the given kind: PNG at Scale, SVG or PDF with Title; empty for None or a Scale out
// of range.
[[nodiscard]] QByteArray FigureExport(TExportKind Kind, const TFigure& Figure, int Scale,
                                      const QString& Title, const TViews& Views = {});

// The figure for the clipboard: image/png (scale 1), image/svg+xml, the image itself for image
// editors, and FigureJson (written by the document layer) both as kFigureMimeType and as
// text/plain. The caller owns the result (the clipboard takes it over).
[[nodiscard]] QMimeData* FigureMimeData(const TFigure& Figure, const QByteArray& FigureJson,
                                        const TViews& Views = {});
