#include "app/FileNaming.h"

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
  while (Base.endsWith(QLatin1Char('.')) && !QFileInfo(Base.chopped(1)).fileName().isEmpty())
    Base.chop(1);
  const QString Path = Base + QLatin1Char('.') + Suffix;
  return {Path, Exists(Path)};
}
