/*
 * Settles paths around file dialogs: the name to write, whether a shown name stands for
 * undecodable bytes, and the folder to open in. The first and last ask about the disk only through
 * the test passed in; the second reads it directly, climbing to parent folders by recursion. They
 * share no state.
 */
#include "app/FileNaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

TFinalName FinalFileName(const QString& Typed, const QString& Suffix, const QStringList& Known,
                         const TPathTest& Exists) {
  if (Typed.isEmpty())
    return {};
  const QString TypedSuffix = QFileInfo(Typed).suffix();
  if (Known.contains(TypedSuffix, Qt::CaseInsensitive))
    return {Typed, Exists(Typed)};
  // "pic." means "pic", not "pic..png".
  QString Base = Typed;
  // One character of the name stays: "/a/..." shrinks to "/a/." and becomes "/a/..png".
  while (Base.endsWith(QLatin1Char('.')) && !QFileInfo(Base.chopped(1)).fileName().isEmpty())
    Base.chop(1);
  const QString Path = Base + QLatin1Char('.') + Suffix;
  return {Path, Exists(Path)};
}

bool NamesUndecodableFile(const QString& Path) {
  if (!Path.contains(QChar::ReplacementCharacter))
    return false;
  struct stat Info {};
  // A dangling link counts as present, and errors other than ENOENT settle nothing.
  if (::lstat(QFile::encodeName(Path).constData(), &Info) == 0 || errno != ENOENT)
    return false;
  const QFileInfo File(Path);
  const QString Folder = File.absolutePath();
  const QString Name = File.fileName();
  // The root is its own parent, which ends the recursion.
  if (Folder == Path)
    return false;
  DIR* Listing = ::opendir(QFile::encodeName(Folder).constData());
  if (!Listing)
    return NamesUndecodableFile(Folder);
  bool Found = false;
  while (const dirent* Entry = ::readdir(Listing)) {
    // A new decoder each time, so that hasError speaks of this entry alone.
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString Decoded = Utf8.decode(QByteArrayView(Entry->d_name));
    if (Utf8.hasError() && Decoded == Name) {
      Found = true;
      break;
    }
  }
  ::closedir(Listing);
  return Found || (!Name.contains(QChar::ReplacementCharacter) && NamesUndecodableFile(Folder));
}

QString StartFolder(const QString& FigureFile, const QString& LastFolder, const QString& Documents,
                    const QString& Home, const TPathTest& IsFolder) {
  const QString FigureFolder = FigureFile.isEmpty() ? QString() : QFileInfo(FigureFile).path();
  for (const QString& Folder : {FigureFolder, LastFolder, Documents, Home})
    if (!Folder.isEmpty() && IsFolder(Folder))
      return Folder;
  return QDir::rootPath();
}
