#include "document/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The translation context of every message about reading and writing files.
class TFileAccess {
  Q_DECLARE_TR_FUNCTIONS(TFileAccess)
};

QString Shown(const QString& Path) {
  return QDir::toNativeSeparators(Path);
}

QByteArray Native(const QString& Path) {
  return QFile::encodeName(Path);
}

std::function<void(const QString&)>& BeforeCommit() {
  static std::function<void(const QString&)> Hook;
  return Hook;
}

// What a name leads to when it is not a plain file.
QString KindFault(mode_t Mode) {
  if (S_ISDIR(Mode))
    return TFileAccess::tr("it is a folder");
  if (S_ISFIFO(Mode))
    return TFileAccess::tr("it is a pipe, not a plain file");
  if (S_ISCHR(Mode) || S_ISBLK(Mode))
    return TFileAccess::tr("it is a device, not a plain file");
  if (S_ISSOCK(Mode))
    return TFileAccess::tr("it is a socket, not a plain file");
  return TFileAccess::tr("it is not a plain file");
}

// The system says only that something on the way to Path is not a folder; the user needs to know
// which: the nearest existing one above Path. Empty when there is none (any more).
QString NotAFolder(const QString& Path) {
  QString At = QFileInfo(Path).absolutePath();
  for (;;) {
    struct stat Info {};
    if (::stat(Native(At).constData(), &Info) == 0)
      return S_ISDIR(Info.st_mode)
                 ? QString()
                 : TFileAccess::tr("\u201c%1\u201d is not a folder").arg(Shown(At));
    if (errno != ENOENT && errno != ENOTDIR)
      return {};
    const QString Up = QFileInfo(At).path();
    if (Up == At)
      return {};
    At = Up;
  }
}

// The name was decoded from bytes that are not UTF-8 (a dialog's listing of such a file, a
// dropped address): it holds the replacement character where those bytes were.
bool HasReplacedBytes(const QString& Path) {
  return Path.contains(QChar::ReplacementCharacter);
}

QString NotUtf8Name() {
  return TFileAccess::tr("the file name is not valid UTF-8");
}

// Why opening Path for reading failed with ErrorNumber.
QString ReadFault(const QString& Path, int ErrorNumber) {
  switch (ErrorNumber) {
  case ENOENT: {
    // A name the system holds in bytes that are not UTF-8 reaches the program with those bytes
    // replaced, and the replaced name leads nowhere: say why rather than that it is missing.
    if (HasReplacedBytes(Path))
      return NotUtf8Name();
    const QFileInfo Info(Path);
    if (Info.isSymLink())
      return TFileAccess::tr("it is a symbolic link to \u201c%1\u201d, which does not exist")
          .arg(Shown(Info.symLinkTarget()));
    return TFileAccess::tr("it does not exist");
  }
  case ENOTDIR:
    if (QString Fault = NotAFolder(Path); !Fault.isEmpty())
      return Fault;
    return TFileAccess::tr("it does not exist");
  case ELOOP:
    return TFileAccess::tr("it is a loop of symbolic links");
  case EACCES:
  case EPERM:
    return TFileAccess::tr("you do not have permission to read it");
  case ENAMETOOLONG:
    return TFileAccess::tr("its name is too long");
  default:
    break;
  }
  // A socket, or a device without its driver, refuses to open at all.
  struct stat Info {};
  if (::stat(Native(Path).constData(), &Info) == 0 && !S_ISREG(Info.st_mode))
    return KindFault(Info.st_mode);
  return TFileAccess::tr("it cannot be read: %1").arg(qt_error_string(ErrorNumber));
}

// Why writing the file at Final failed with ErrorNumber; Final is the file a link leads to, whose
// folder takes the new file.
QString WriteFault(const QString& Final, int ErrorNumber, const QString& Detail) {
  const QString Folder = QFileInfo(Final).absolutePath();
  switch (ErrorNumber) {
  case ENOENT:
    return TFileAccess::tr("the folder \u201c%1\u201d does not exist").arg(Shown(Folder));
  case ENOTDIR:
    if (QString Fault = NotAFolder(Final); !Fault.isEmpty())
      return Fault;
    return TFileAccess::tr("the folder \u201c%1\u201d does not exist").arg(Shown(Folder));
  case ELOOP:
    return TFileAccess::tr("it is a loop of symbolic links");
  case EACCES:
  case EPERM:
    if (QFileInfo::exists(Final) &&
        ::faccessat(AT_FDCWD, Native(Final).constData(), W_OK, AT_EACCESS) != 0)
      return TFileAccess::tr("you do not have permission to change it");
    return TFileAccess::tr("you do not have permission to write in the folder \u201c%1\u201d")
        .arg(Shown(Folder));
  case EROFS:
    return TFileAccess::tr("the disk can only be read");
  case ENOSPC:
  case EDQUOT:
    return TFileAccess::tr("the disk is full");
  case EFBIG:
    return TFileAccess::tr("the file is larger than this disk or account allows");
  case EISDIR:
    return TFileAccess::tr("it is a folder");
  case ENAMETOOLONG:
    return TFileAccess::tr("its name is too long");
  default:
    return Detail;
  }
}

QString CannotSave(const QString& Path, const QString& Why) {
  if (Why.isEmpty())
    return TFileAccess::tr("cannot save \u201c%1\u201d.").arg(Shown(Path));
  return TFileAccess::tr("cannot save \u201c%1\u201d: %2.").arg(Shown(Path), Why);
}

// The file QSaveFile replaces for Path: a symbolic link is followed to the file it names, which
// need not exist.
QString FinalPath(const QString& Path) {
  QFileInfo Info(Path);
  for (int Depth = 0; Depth < 128 && Info.isSymLink(); ++Depth)
    Info.setFile(Info.symLinkTarget());
  return Info.filePath();
}

// The new file takes the place of Old as it was: its mode (QSaveFile would add owner-write to a
// read-only file), and its owner and group where this process may give them (root may; a user
// may keep a group of theirs). Set on the open file, so that it has them from the moment it has
// the name. Set-user-ID and the like are not carried over to a file this process wrote.
bool KeepOwnerAndMode(int Descriptor, const struct stat& Old) {
  struct stat New {};
  if (::fstat(Descriptor, &New) != 0)
    return false;
  if (New.st_uid != Old.st_uid || New.st_gid != Old.st_gid) {
    if (::fchown(Descriptor, Old.st_uid, Old.st_gid) != 0)
      (void)::fchown(Descriptor, static_cast<uid_t>(-1), Old.st_gid);
  }
  return ::fchmod(Descriptor, Old.st_mode & 0777) == 0;
}

} // namespace

bool ReadPlainFile(const QString& Path, qint64 MaxSize, QByteArray& Bytes, QString& Error) {
  const auto Fail = [&Error, &Path](const QString& Why) {
    Error = TFileAccess::tr("cannot open \u201c%1\u201d: %2.").arg(Shown(Path), Why);
    return false;
  };
  if (Path.isEmpty()) {
    Error = TFileAccess::tr("cannot open a file without a name.");
    return false;
  }
  // Opened first and looked at afterwards, so that what is read is what was looked at: a name
  // checked and then opened may have become a pipe in between, and reading a pipe waits for ever.
  // O_NONBLOCK makes opening a pipe or a device return at once; O_NOCTTY keeps a terminal from
  // becoming this program's.
  const int Descriptor =
      ::open(Native(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (Descriptor < 0)
    return Fail(ReadFault(Path, errno));
  struct stat Info {};
  if (::fstat(Descriptor, &Info) != 0) {
    const int Code = errno;
    ::close(Descriptor);
    return Fail(ReadFault(Path, Code));
  }
  const auto TooLarge = [&Fail, MaxSize](qint64 Size) {
    return Fail(TFileAccess::tr("it is too large to open (%1 bytes; at most %2)")
                    .arg(Size)
                    .arg(QLocale().formattedDataSize(MaxSize, 0, QLocale::DataSizeIecFormat)));
  };
  if (!S_ISREG(Info.st_mode) || Info.st_size > MaxSize) {
    ::close(Descriptor);
    return S_ISREG(Info.st_mode) ? TooLarge(Info.st_size) : Fail(KindFault(Info.st_mode));
  }
  // A plain file never blocks, but some network file systems answer "try again" to a
  // non-blocking read.
  ::fcntl(Descriptor, F_SETFL, ::fcntl(Descriptor, F_GETFL) & ~O_NONBLOCK);

  QFile File;
  if (!File.open(Descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(Descriptor);
    return Fail(TFileAccess::tr("it cannot be read: %1").arg(File.errorString()));
  }
  // One byte more than allowed tells a file that grew since it was looked at.
  QByteArray Read = File.read(MaxSize + 1);
  if (File.error() != QFileDevice::NoError)
    return Fail(TFileAccess::tr("it cannot be read: %1").arg(File.errorString()));
  if (Read.size() > MaxSize)
    return TooLarge(std::max(File.size(), static_cast<qint64>(Read.size())));
  Bytes = std::move(Read);
  return true;
}

QString WriteFailureMessage(const QString& Path, int ErrorNumber, const QString& Detail) {
  return CannotSave(Path, WriteFault(Path, ErrorNumber, Detail));
}

bool WriteFileAtomically(const QString& Path, const QByteArray& Bytes, QString& Error) {
  if (Path.isEmpty()) {
    Error = TFileAccess::tr("cannot save a file without a name.");
    return false;
  }
  const auto Refuse = [&Error, &Path](const QString& Why) {
    Error = CannotSave(Path, Why);
    return false;
  };
  // Written, such a name would reach the disk as another name than the one it came from.
  if (HasReplacedBytes(Path))
    return Refuse(NotUtf8Name());
  // Never replace a file with nothing.
  if (Bytes.isEmpty())
    return Refuse(TFileAccess::tr("there is nothing to write into it"));

  // Asked before QSaveFile is, whose answers name its temporary file or say "Unknown error", and
  // which would put a plain file in the place of a pipe or a device.
  struct stat Old {};
  const bool Replacing = ::stat(Native(Path).constData(), &Old) == 0;
  if (!Replacing && errno != ENOENT)
    return Refuse(WriteFault(Path, errno, qt_error_string(errno)));
  if (Replacing && !S_ISREG(Old.st_mode))
    return Refuse(KindFault(Old.st_mode));
  const QString Final = FinalPath(Path);
  const QString Folder = QFileInfo(Final).absolutePath();
  struct stat FolderInfo {};
  if (::stat(Native(Folder).constData(), &FolderInfo) != 0)
    return Refuse(WriteFault(Final, errno, qt_error_string(errno)));
  if (!S_ISDIR(FolderInfo.st_mode))
    return Refuse(TFileAccess::tr("\u201c%1\u201d is not a folder").arg(Shown(Folder)));
  // The new file is made beside the old one and then takes its name, so the folder must take new
  // files even where the file itself could be written.
  if (::faccessat(AT_FDCWD, Native(Folder).constData(), W_OK, AT_EACCESS) != 0 ||
      (Replacing && ::faccessat(AT_FDCWD, Native(Final).constData(), W_OK, AT_EACCESS) != 0))
    return Refuse(WriteFault(Final, errno, qt_error_string(errno)));

  QSaveFile File(Path);
  // Unbuffered: with a buffer, a write cut short at commit (a full disk) goes unnoticed and
  // QSaveFile commits the truncated file. Written directly, a short write shows at once, and
  // writing the rest then fails with the system's reason, which is read before anything else can
  // change errno.
  errno = 0;
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return Refuse(WriteFault(Final, errno, File.errorString()));
  const auto Cancel = [&File, &Refuse, &Final](int Code) {
    const QString Detail = File.errorString();
    File.cancelWriting();
    return Refuse(WriteFault(Final, Code, Detail));
  };
  for (qint64 Written = 0; Written < Bytes.size();) {
    errno = 0;
    const qint64 Step = File.write(Bytes.constData() + Written, Bytes.size() - Written);
    if (Step <= 0)
      return Cancel(errno);
    Written += Step;
  }
  if (Replacing && !KeepOwnerAndMode(File.handle(), Old))
    return Cancel(errno);
  if (BeforeCommit())
    BeforeCommit()(Path);
  errno = 0;
  if (!File.commit())
    return Refuse(WriteFault(Final, errno, File.errorString()));
  return true;
}

void SetBeforeCommitHook(std::function<void(const QString& Path)> Hook) {
  BeforeCommit() = std::move(Hook);
}
