/*
 * Translates between file names, words and enum values, and routes an export to the writer of its
 * kind. A caller can take the kind from a file name and the plane view from FramedView, then hand
 * both to FigureExport, which returns the file's bytes. Border and frame words each have one
 * constant table, read in both directions, so writing a word and reading it back agree.
 */
#include "drawing/FigureExport.h"

#include "figure/WholeFigure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstddef>

TExportKind ExportKindFromFileName(const QString& FileName) {
  // Takes only what follows the last dot: "a.svg.PNG" gives "PNG" and so Png, while a name without
  // a dot gives an empty suffix and falls through to None.
  const QString Suffix = QFileInfo(FileName).suffix();
  const auto Is = [&Suffix](QLatin1StringView Extension) {
    return Suffix.compare(Extension, Qt::CaseInsensitive) == 0;
  };
  if (Is(QLatin1StringView("png")))
    return TExportKind::Png;
  if (Is(QLatin1StringView("svg")))
    return TExportKind::Svg;
  if (Is(QLatin1StringView("pdf")))
    return TExportKind::Pdf;
  if (Is(QLatin1StringView("tikz")))
    return TExportKind::TikzPicture;
  if (Is(QLatin1StringView("tex")))
    return TExportKind::TikzPage;
  if (Is(QLatin1StringView("gif")))
    return TExportKind::Gif;
  if (Is(QLatin1StringView("webp")))
    return TExportKind::WebP;
  return TExportKind::None;
}

QString ExportSuffix(TExportKind Kind) {
  switch (Kind) {
  case TExportKind::Png:
    return QStringLiteral("png");
  case TExportKind::Svg:
    return QStringLiteral("svg");
  case TExportKind::Pdf:
    return QStringLiteral("pdf");
  case TExportKind::TikzPicture:
    return QStringLiteral("tikz");
  case TExportKind::TikzPage:
    return QStringLiteral("tex");
  case TExportKind::Gif:
    return QStringLiteral("gif");
  case TExportKind::WebP:
    return QStringLiteral("webp");
  // With no default label here, a compiler that warns about unhandled enumerators can point out a
  // kind added later.
  case TExportKind::None:
  case TExportKind::Figure:
    break;
  }
  return {};
}

namespace {

template <typename T> struct TNamed {
  const char* Name;
  T Value;
};

constexpr TNamed<TSurfaceBorder> kBorderNames[] = {{"designed", TSurfaceBorder::Designed},
                                                   {"full", TSurfaceBorder::Full},
                                                   {"none", TSurfaceBorder::None}};
constexpr TNamed<TExportFrame> kFrameNames[] = {{"designed", TExportFrame::Designed},
                                                {"whole", TExportFrame::Whole},
                                                {"file", TExportFrame::File}};

// N comes from the array itself, so a new row is found without further changes; a value without a
// row gives a null string.
template <typename T, std::size_t N> QString NameIn(const TNamed<T> (&Names)[N], T Value) {
  for (const auto& Named : Names)
    if (Named.Value == Value)
      return QLatin1String(Named.Name);
  return {};
}

// The match is exact and case-sensitive, unlike that of file extensions: "full" is found, "Full"
// is not.
template <typename T, std::size_t N>
bool ValueIn(const TNamed<T> (&Names)[N], const QString& Name, T& Value) {
  for (const auto& Named : Names)
    if (Name == QLatin1String(Named.Name)) {
      Value = Named.Value;
      return true;
    }
  return false;
}

} // namespace

QString BorderName(TSurfaceBorder Border) {
  return NameIn(kBorderNames, Border);
}

bool BorderFromName(const QString& Name, TSurfaceBorder& Border) {
  return ValueIn(kBorderNames, Name, Border);
}

QString FrameName(TExportFrame Frame) {
  return NameIn(kFrameNames, Frame);
}

bool FrameFromName(const QString& Name, TExportFrame& Frame) {
  return ValueIn(kFrameNames, Name, Frame);
}

TPlaneView FramedView(TExportFrame Frame, const TFigure& Figure, const TPlaneView& FileView) {
  switch (Frame) {
  case TExportFrame::Designed:
    return kDesignedPlaneView;
  case TExportFrame::Whole:
    return WholeFigureView(Figure).View;
  case TExportFrame::File:
    // The file's view goes through HoldPlaneView first, whereas the other two frames ignore
    // FileView.
    return HoldPlaneView(FileView);
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return kDesignedPlaneView;
}

QString DefaultFigureTitle() {
  // Looked up at each call, so the title follows the translators installed at that moment.
  return QCoreApplication::translate("FigureExport", "Monge's Circle Theorem");
}

QByteArray FigureExport(TExportKind Kind, const TFigure& Figure, int Scale, const QString& Title,
                        const TViews& Views, TSurfaceBorder Border, const TPlaneView& View) {
  switch (Kind) {
  case TExportKind::Png:
    // Scale matters to this kind alone, and Title to the others.
    return FigurePng(Figure, Scale, Views, Border, View);
  case TExportKind::Svg:
    return FigureSvg(Figure, Title, Views, Border, View);
  case TExportKind::Pdf:
    return FigurePdf(Figure, Title, Views, Border, View);
  case TExportKind::TikzPicture:
    return FigureTikzPicture(Figure, Title, Views, Border, View);
  case TExportKind::TikzPage:
    return FigureTikzPage(Figure, Title, Views, Border, View);
  case TExportKind::None:
  // ExportKindFromFileName can return the animations, yet they end here with empty bytes, so a
  // caller has to tell them apart with IsAnimation beforehand.
  case TExportKind::Gif:
  case TExportKind::WebP:
  case TExportKind::Figure:
    break;
  }
  return {};
}
