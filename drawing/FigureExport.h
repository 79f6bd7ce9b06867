#pragma once

// The figure as it leaves the program: a file of the kind its name asks for.

#include "drawing/FigureTikz.h"
#include "drawing/PdfExport.h"
#include "drawing/PngExport.h"
#include "drawing/SvgExport.h"

#include <QByteArray>
#include <QString>

class TFigure;

enum class TExportKind { None, Png, Svg, Pdf, Tikz };

// The kind a file name asks for by its extension (.png, .svg, .pdf or .tex, in any case); None
// for any other name.
[[nodiscard]] TExportKind ExportKindFromFileName(const QString& FileName);
// The extension, without its dot, that names a file of Kind; empty for None.
[[nodiscard]] QString ExportSuffix(TExportKind Kind);

// The title the vector files and the clipboard's SVG carry unless told otherwise.
[[nodiscard]] QString DefaultFigureTitle();

// The export of the given kind: PNG at Scale, SVG, PDF or TikZ with Title; empty for None or a
// Scale out of range.
[[nodiscard]] QByteArray FigureExport(TExportKind Kind, const TFigure& Figure, int Scale,
                                      const QString& Title, const TViews& Views = {});
