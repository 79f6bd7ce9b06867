#pragma once

// A disk that really fills up: a small tmpfs mounted over a temporary folder for as long as the
// object lives, where this process may mount one (root on Linux, outside a locked container).
// Writing past its size fails with ENOSPC, as on a full disk; a test without it proves nothing
// and skips.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class TSmallDisk {
public:
  explicit TSmallDisk(int KiB) {
    if (::geteuid() != 0 || !Folder.isValid())
      return;
    const QByteArray Options = "size=" + QByteArray::number(KiB) + "k,mode=0755";
    Active = ::mount("tmpfs", QFile::encodeName(Folder.path()).constData(), "tmpfs", 0,
                     Options.constData()) == 0;
  }
  ~TSmallDisk() {
    if (Active)
      ::umount2(QFile::encodeName(Folder.path()).constData(), MNT_DETACH);
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  [[nodiscard]] QString PathOf(const QString& Name) const { return Folder.filePath(Name); }

  // Name with Bytes, as a file that was there before, and the rest of the room filled, as dd
  // fills it.
  bool HoldsOnly(const QString& Name, const QByteArray& Bytes) const {
    QFile File(PathOf(Name));
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
      return false;
    File.close();
    const int Filler = ::open(QFile::encodeName(PathOf(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (Filler < 0)
      return false;
    // Blocks, then the last few bytes one at a time.
    const QByteArray Block(4096, '\0');
    for (const qsizetype Step : {Block.size(), qsizetype(1)})
      while (::write(Filler, Block.constData(), static_cast<size_t>(Step)) > 0) {
      }
    ::close(Filler);
    return true;
  }

  // Why a test without it is skipped.
  static constexpr char kWhyNot[] = "a small disk needs root and a mount of tmpfs";

  bool Active = false;

private:
  QTemporaryDir Folder;
};
