#include "drawing/FigureExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

TExportKind ExportKindFromFileName(const QString& FileName) {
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
  case TExportKind::None:
  case TExportKind::Figure:
    break;
  }
  return {};
}

namespace {

constexpr struct {
  const char* Name;
  TSurfaceBorder Border;
} kBorderNames[] = {{"designed", TSurfaceBorder::Designed},
                    {"full", TSurfaceBorder::Full},
                    {"none", TSurfaceBorder::None}};

} // namespace

QString BorderName(TSurfaceBorder Border) {
  for (const auto& B : kBorderNames)
    if (B.Border == Border)
      return QLatin1String(B.Name);
  return {};
}

bool BorderFromName(const QString& Name, TSurfaceBorder& Border) {
  for (const auto& B : kBorderNames)
    if (Name == QLatin1String(B.Name)) {
      Border = B.Border;
      return true;
    }
  return false;
}

QString DefaultFigureTitle() {
  return QCoreApplication::translate("FigureExport", "Monge's Circle Theorem");
}

QByteArray FigureExport(TExportKind Kind, const TFigure& Figure, int Scale, const QString& Title,
                        const TViews& Views, TSurfaceBorder Border) {
  switch (Kind) {
  case TExportKind::Png:
    return FigurePng(Figure, Scale, Views, Border);
  case TExportKind::Svg:
    return FigureSvg(Figure, Title, Views, Border);
  case TExportKind::Pdf:
    return FigurePdf(Figure, Title, Views, Border);
  case TExportKind::TikzPicture:
    return FigureTikzPicture(Figure, Title, Views, Border);
  case TExportKind::TikzPage:
    return FigureTikzPage(Figure, Title, Views, Border);
  case TExportKind::None:
  case TExportKind::Gif:
  case TExportKind::WebP:
  case TExportKind::Figure:
    break;
  }
  return {};
}
