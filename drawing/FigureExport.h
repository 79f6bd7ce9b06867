#pragma once

// The figure as it leaves the program: a file of the kind its name asks for.

#include "drawing/FigureTikz.h"
#include "drawing/PdfExport.h"
#include "drawing/PngExport.h"
#include "drawing/SvgExport.h"

#include <QByteArray>
#include <QString>

class TFigure;

// The still pictures, the animations (AnimationExport.h), and the figure file itself, which the
// document layer writes and no name here asks for. TikzPicture is the picture a worksheet
// \inputs (.tikz), TikzPage the page that holds it and compiles on its own (.tex).
enum class TExportKind { None, Png, Svg, Pdf, TikzPicture, TikzPage, Gif, WebP, Figure };

// The kind a file name asks for by its extension (.png, .svg, .pdf, .tikz, .tex, .gif or .webp,
// in any case); None for any other name.
[[nodiscard]] TExportKind ExportKindFromFileName(const QString& FileName);
// The extension, without its dot, that names a file of Kind; empty for None and Figure.
[[nodiscard]] QString ExportSuffix(TExportKind Kind);
// The kinds a file name may ask for, still pictures first.
inline constexpr TExportKind kNamedExportKinds[] = {
    TExportKind::Png,      TExportKind::Svg, TExportKind::Pdf, TExportKind::TikzPicture,
    TExportKind::TikzPage, TExportKind::Gif, TExportKind::WebP};
[[nodiscard]] constexpr bool IsAnimation(TExportKind Kind) {
  return Kind == TExportKind::Gif || Kind == TExportKind::WebP;
}

// The word that names Border on the command line and in the settings: designed, full or none.
[[nodiscard]] QString BorderName(TSurfaceBorder Border);
// The border Name names; false, and Border untouched, for any other word.
bool BorderFromName(const QString& Name, TSurfaceBorder& Border);

// The plane view an export frames the figure in: the designed view, Whole Figure, or the view a
// figure file keeps (the designed view until files keep one).
enum class TExportFrame : uint8_t { Designed, Whole, File };
// The word that names Frame on the command line: designed, whole or file.
[[nodiscard]] QString FrameName(TExportFrame Frame);
// The frame Name names; false, and Frame untouched, for any other word.
bool FrameFromName(const QString& Name, TExportFrame& Frame);
// The view Frame shows Figure at; FileView is the view its file keeps.
[[nodiscard]] TPlaneView FramedView(TExportFrame Frame, const TFigure& Figure,
                                    const TPlaneView& FileView = kDesignedPlaneView);

// The title the vector files and the clipboard's SVG carry unless told otherwise.
[[nodiscard]] QString DefaultFigureTitle();

// The still export of the given kind: PNG at Scale, SVG, PDF or TikZ with Title, with the
// surface's edges Border names; empty for any other kind or a Scale out of range.
[[nodiscard]] QByteArray FigureExport(TExportKind Kind, const TFigure& Figure, int Scale,
                                      const QString& Title, const TViews& Views = {},
                                      TSurfaceBorder Border = TSurfaceBorder::Designed,
                                      const TPlaneView& View = kDesignedPlaneView);
