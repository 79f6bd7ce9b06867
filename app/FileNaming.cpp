/*
 * Works out paths from strings alone and asks the disk only through the test passed in.
 */
#include "app/FileNaming.h"

#include <QDir>
#include <QFileInfo>

TFinalName FinalFileName(const QString& Typed, const QString& Suffix, const QStringList& Known,
                         const TPathTest& Exists) {
  if (Typed.isEmpty())
    return {};
  const QString TypedSuffix = QFileInfo(Typed).suffix();
  if (Known.contains(TypedSuffix, Qt::CaseInsensitive))
    return {Typed, false};
  // "pic." means "pic", not "pic..png".
  QString Base = Typed;
  // Stops before the file name would become empty: "pic.." becomes "pic", but "dir/." keeps its
  // dot.
  while (Base.endsWith(QLatin1Char('.')) && !QFileInfo(Base.chopped(1)).fileName().isEmpty())
    Base.chop(1);
  const QString Path = Base + QLatin1Char('.') + Suffix;
  // "pic.v2" with suffix "png" becomes "pic.v2.png", which is then looked up.
  return {Path, Exists(Path)};
}

QString StartFolder(const QString& FigureFile, const QString& LastFolder, const QString& Documents,
                    const QString& Home, const TPathTest& IsFolder) {
  // An empty folder marks an unsaved figure and is skipped below.
  const QString FigureFolder = FigureFile.isEmpty() ? QString() : QFileInfo(FigureFile).path();
  for (const QString& Folder : {FigureFolder, LastFolder, Documents, Home})
    if (!Folder.isEmpty() && IsFolder(Folder))
      return Folder;
  return QDir::rootPath();
}
