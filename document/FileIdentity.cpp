#include "document/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

bool IsSameFile(const QString& A, const QString& B) {
  if (A.isEmpty() || B.isEmpty())
    return false;
  struct stat First {};
  struct stat Second {};
  // stat(), not lstat(): a link to the input is the input.
  if (::stat(QFile::encodeName(A).constData(), &First) != 0 ||
      ::stat(QFile::encodeName(B).constData(), &Second) != 0)
    return false;
  return First.st_dev == Second.st_dev && First.st_ino == Second.st_ino;
}
