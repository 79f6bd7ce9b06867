#include "document/FileStamp.h"

#include "document/FileAccess.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TFileStamp FromStat(const struct stat& Info) {
  TFileStamp Stamp;
  Stamp.Exists = true;
  Stamp.Size = Info.st_size;
  Stamp.ModifiedNs = int64_t(Info.st_mtim.tv_sec) * 1'000'000'000 + Info.st_mtim.tv_nsec;
  return Stamp;
}

// Closes the descriptor on every way out.
class TDescriptor {
public:
  explicit TDescriptor(int Opened) : Fd(Opened) {}
  ~TDescriptor() {
    if (Fd >= 0)
      ::close(Fd);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Fd;
};

} // namespace

TFileStamp StampFile(const QString& Path, int64_t HashLimit) {
  if (Path.isEmpty())
    return {};
  const QByteArray Name = QFile::encodeName(Path);
  // Opened before it is looked at, and without waiting for a writer: what is examined is what
  // was opened, even when the name is switched to a pipe in between.
  const TDescriptor File(::open(Name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat Info {};
  if (File.Fd < 0) {
    // Unreadable, yet there: its size and time still tell a change.
    if (::stat(Name.constData(), &Info) != 0)
      return {};
    return FromStat(Info);
  }
  if (::fstat(File.Fd, &Info) != 0)
    return {};
  TFileStamp Stamp = FromStat(Info);
  if (!S_ISREG(Info.st_mode) || Info.st_size > HashLimit || IsFileOfTheSystem(File.Fd))
    return Stamp;
  QFile Reader;
  if (!Reader.open(File.Fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return Stamp;
  QCryptographicHash Hash(QCryptographicHash::Sha256);
  if (Hash.addData(&Reader))
    Stamp.Sha256 = Hash.result();
  return Stamp;
}

TFileStamp StampWritten(const QString& Path, const QByteArray& Bytes) {
  struct stat Info {};
  TFileStamp Stamp;
  if (::stat(QFile::encodeName(Path).constData(), &Info) == 0)
    Stamp = FromStat(Info);
  Stamp.Exists = true;
  Stamp.Size = Bytes.size();
  Stamp.Sha256 = QCryptographicHash::hash(Bytes, QCryptographicHash::Sha256);
  return Stamp;
}

bool ChangedSince(const TFileStamp& Then, const TFileStamp& Now) {
  if (!Now.Exists)
    return false;
  if (!Then.Exists || Now.Size != Then.Size)
    return true;
  // Without both hashes only the time can tell.
  if (Now.Sha256.isEmpty() || Then.Sha256.isEmpty())
    return Now.ModifiedNs != Then.ModifiedNs;
  return Now.Sha256 != Then.Sha256;
}
