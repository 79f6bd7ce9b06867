#include "drawing/FigureExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
  return TExportKind::None;
}

QString DefaultFigureTitle() {
  return QCoreApplication::translate("FigureExport", "Monge's Circle Theorem");
}

QByteArray FigureExport(TExportKind Kind, const TFigure& Figure, int Scale, const QString& Title,
                        const TViews& Views) {
  switch (Kind) {
  case TExportKind::Png:
    return FigurePng(Figure, Scale, Views);
  case TExportKind::Svg:
    return FigureSvg(Figure, Title, Views);
  case TExportKind::Pdf:
    return FigurePdf(Figure, Title, Views);
  case TExportKind::None:
    break;
  }
  return {};
}

QString WriteFailureMessage(const QString& Path, int ErrorNumber, const QString& Detail) {
  const QString File = QDir::toNativeSeparators(Path);
  switch (ErrorNumber) {
  case ENOENT:
  case ENOTDIR:
    return QCoreApplication::translate(
               "FigureExport",
               "Could not save \u201c%1\u201d: the folder \u201c%2\u201d does not exist.")
        .arg(File, QDir::toNativeSeparators(QFileInfo(Path).absolutePath()));
  case EACCES:
  case EPERM:
    return QCoreApplication::translate(
               "FigureExport",
               "Could not save \u201c%1\u201d: you do not have permission to write there.")
        .arg(File);
  case EROFS:
    return QCoreApplication::translate("FigureExport",
                                       "Could not save \u201c%1\u201d: the disk can only be read.")
        .arg(File);
  case ENOSPC:
  case EDQUOT:
    return QCoreApplication::translate("FigureExport",
                                       "Could not save \u201c%1\u201d: the disk is full.")
        .arg(File);
  case EFBIG:
    return QCoreApplication::translate(
               "FigureExport",
               "Could not save \u201c%1\u201d: the file is larger than this disk or account "
               "allows.")
        .arg(File);
  case EISDIR:
    return QCoreApplication::translate("FigureExport",
                                       "Could not save \u201c%1\u201d: it is a folder.")
        .arg(File);
  default:
    if (Detail.isEmpty())
      return QCoreApplication::translate("FigureExport", "Could not save \u201c%1\u201d.")
          .arg(File);
    return QCoreApplication::translate("FigureExport", "Could not save \u201c%1\u201d: %2.")
        .arg(File, Detail);
  }
}

bool WriteExport(const QString& Path, const QByteArray& Bytes, QString& Error) {
  const QFileInfo Target(Path);
  if (Bytes.isEmpty()) {
    // Never replace a file with nothing.
    Error = QCoreApplication::translate(
                "FigureExport", "Could not save \u201c%1\u201d: the figure could not be drawn.")
                .arg(QDir::toNativeSeparators(Path));
    return false;
  }
  // Asked first, since the system's answers to these name the temporary file, not the folder.
  if (!QFileInfo(Target.absolutePath()).isDir()) {
    Error = WriteFailureMessage(Path, ENOENT, {});
    return false;
  }
  if (Target.isDir()) {
    Error = WriteFailureMessage(Path, EISDIR, {});
    return false;
  }
  if (Target.exists() && !Target.isWritable()) {
    Error = WriteFailureMessage(Path, EACCES, {});
    return false;
  }
  QSaveFile File(Path);
  // Unbuffered, so that a failed write reports while its errno is still the write's own.
  errno = 0;
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Error = WriteFailureMessage(Path, errno, File.errorString());
    return false;
  }
  errno = 0;
  if (File.write(Bytes) != Bytes.size()) {
    const int Code = errno;
    File.cancelWriting();
    Error = WriteFailureMessage(Path, Code, File.errorString());
    return false;
  }
  errno = 0;
  if (!File.commit()) {
    Error = WriteFailureMessage(Path, errno, File.errorString());
    return false;
  }
  return true;
}
