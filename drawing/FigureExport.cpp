/*
 * Maps a file name to an export kind, a kind to its extension, and a kind to the bytes of a
 * finished file, made by the one exporter that serves it. Files are built in memory and handed
 * back to the caller. Empty bytes mean that there is nothing to write.
 */
#include "drawing/FigureExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

TExportKind ExportKindFromFileName(const QString& FileName) {
  // Just what follows the last dot counts: "a.svg.png" asks for PNG. A name without a dot has an
  // empty suffix and falls through to None.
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
  if (Is(QLatin1StringView("tex")))
    return TExportKind::Tikz;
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
  case TExportKind::Tikz:
    return QStringLiteral("tex");
  case TExportKind::None:
    break;
  }
  return {};
}

QString DefaultFigureTitle() {
  return QCoreApplication::translate("FigureExport", "Monge's Circle Theorem");
}

QByteArray FigureExport(TExportKind Kind, const TFigure& Figure, int Scale, const QString& Title,
                        const TViews& Views) {
  // Scale matters to PNG alone and Title to the other three, so an out-of-range Scale still gives
  // an SVG, PDF or TikZ file.
  switch (Kind) {
  case TExportKind::Png:
    return FigurePng(Figure, Scale, Views);
  case TExportKind::Svg:
    return FigureSvg(Figure, Title, Views);
  case TExportKind::Pdf:
    return FigurePdf(Figure, Title, Views);
  case TExportKind::Tikz:
    return FigureTikz(Figure, Title, Views);
  case TExportKind::None:
    break;
  }
  return {};
}
