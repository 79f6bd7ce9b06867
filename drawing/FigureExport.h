#pragma once

// The figure as it leaves the program: a file of the kind its name asks for.

#include "drawing/PdfExport.h"
#include "drawing/PngExport.h"
#include "drawing/SvgExport.h"

#include <QByteArray>
#include <QString>

class TFigure;

enum class TExportKind { None, Png, Svg, Pdf };

// The kind a file name asks for by its extension (.png, .svg or .pdf, in any case); None for any
// other name.
[[nodiscard]] TExportKind ExportKindFromFileName(const QString& FileName);

// The title the vector files and the clipboard's SVG carry unless told otherwise.
[[nodiscard]] QString DefaultFigureTitle();

// The export of the given kind: PNG at Scale, SVG or PDF with Title; empty for None or a Scale out
// of range.
[[nodiscard]] QByteArray FigureExport(TExportKind Kind, const TFigure& Figure, int Scale,
                                      const QString& Title, const TViews& Views = {});

// Replaces the file at Path with Bytes in one step: a failed write leaves any file already there
// untouched. On failure, Error says which file and why, in words a user can act on; it is written
// only then.
bool WriteExport(const QString& Path, const QByteArray& Bytes, QString& Error);

// The message for a write to Path that failed with the system's ErrorNumber (errno), such as a
// missing folder, no permission or a full disk; Detail is the system's own text, used when the
// number says nothing more specific.
[[nodiscard]] QString WriteFailureMessage(const QString& Path, int ErrorNumber,
                                          const QString& Detail);
