#include "document/FileAccess.h"

#include "format/FigureTextWords.h"
#include "format/ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <utility>

namespace {

// The translation context of every message about reading and writing files.
class TFileAccess {
  Q_DECLARE_TR_FUNCTIONS(TFileAccess)
};

QString Shown(const QString& Path) {
  return ShownName(Path);
}

QByteArray Native(const QString& Path) {
  return QFile::encodeName(Path);
}

QString FromUtf8(const std::string& Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The sentence for Path not read, for Why; as format/ words it for every front end.
QString CannotOpen(const QString& Path, const QString& Why) {
  return FromUtf8(CannotOpenWords(QDir::toNativeSeparators(Path).toStdString(), Why.toStdString(),
                                  FileReadWords()));
}

QString CannotBeRead(const QString& Detail) {
  return FromUtf8(CannotBeReadWords(Detail.toStdString(), FileReadWords()));
}

std::function<void(const QString&)>& BeforeCommit() {
  static std::function<void(const QString&)> Hook;
  return Hook;
}

bool& RenameFlagsRefused() {
  static bool Refused = false;
  return Refused;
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

QString SystemFileFault() {
  return TFileAccess::tr("it is a file of the system");
}

// The kernel's own file systems: their files say they are plain and empty, yet reading one may
// wait for ever (/proc/kmsg) or use up what it hands over, and writing one changes the system.
bool IsSystemFileSystem(const struct statfs& Info) {
  switch (static_cast<unsigned long>(Info.f_type)) {
  case PROC_SUPER_MAGIC:
  case SYSFS_MAGIC:
  case DEBUGFS_MAGIC:
  case TRACEFS_MAGIC:
    return true;
  default:
    return false;
  }
}

// File systems that answer "try again" to a read without waiting, where O_NONBLOCK must go.
bool IsNetworkFileSystem(const struct statfs& Info) {
  switch (static_cast<unsigned long>(Info.f_type)) {
  case NFS_SUPER_MAGIC:
  case SMB_SUPER_MAGIC:
  case CIFS_SUPER_MAGIC:
  case SMB2_SUPER_MAGIC:
  case FUSE_SUPER_MAGIC:
  case CEPH_SUPER_MAGIC:
  case V9FS_MAGIC:
  case AFS_SUPER_MAGIC:
  case AFS_FS_MAGIC:
  case CODA_SUPER_MAGIC:
    return true;
  default:
    return false;
  }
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

QString NotUtf8Name() {
  return TFileAccess::tr("the file name is not valid UTF-8");
}

// Why opening Path for reading failed with ErrorNumber.
QString ReadFault(const QString& Path, int ErrorNumber) {
  switch (ErrorNumber) {
  case ENOENT: {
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
  return CannotBeRead(qt_error_string(ErrorNumber));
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

// The file that is replaced for Path: a symbolic link is followed to the file it names, which
// need not exist.
QString FinalPath(const QString& Path) {
  QFileInfo Info(Path);
  for (int Depth = 0; Depth < 128 && Info.isSymLink(); ++Depth)
    Info.setFile(Info.symLinkTarget());
  return Info.filePath();
}

// The new file takes the place of Old as it was: its mode, and its owner and group where this
// process may give them (root may; a user may keep a group of theirs). Set on the open file, so
// that it has them from the moment it has the name. Set-user-ID and the like are not carried over
// to a file this process wrote.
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

// What Path is about to replace, and where.
struct TTarget {
  // The file a link leads to, and the folder that takes the new file.
  QString Final;
  QString Folder;
  bool Replacing = false;
  struct stat Old {};
};

// The checks made before anything is written, in the order a user would fix them.
bool CheckTarget(const QString& Path, TTarget& Target, QString& Why) {
  const auto Refuse = [&Why](const QString& Fault) {
    Why = Fault;
    return false;
  };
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
  if (struct statfs Kind{};
      ::statfs(Native(Folder).constData(), &Kind) == 0 && IsSystemFileSystem(Kind))
    return Refuse(Replacing ? SystemFileFault()
                            : TFileAccess::tr("\u201c%1\u201d is a folder of the system, where no "
                                              "file can be written")
                                  .arg(Shown(Folder)));
  // The new file is made in the folder and then takes the old one's name, so the folder must
  // take new files even where the file itself could be written.
  if (::faccessat(AT_FDCWD, Native(Folder).constData(), W_OK, AT_EACCESS) != 0 ||
      (Replacing && ::faccessat(AT_FDCWD, Native(Final).constData(), W_OK, AT_EACCESS) != 0))
    return Refuse(WriteFault(Final, errno, qt_error_string(errno)));
  Target.Final = Final;
  Target.Folder = Folder;
  Target.Replacing = Replacing;
  Target.Old = Old;
  return true;
}

// The short names a save gives its new file before it takes the target's place: far shorter than
// any name, so that a target of 255 bytes can still be replaced.
constexpr char kShortPrefix[] = ".mc-";
constexpr int kShortLetters = 6;

QByteArray ShortName() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray Name(kShortPrefix);
  for (int I = 0; I < kShortLetters; ++I)
    Name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
  return Name;
}

bool IsShortName(const char* Name) {
  const QByteArrayView View(Name);
  if (View.size() != qsizetype(sizeof kShortPrefix) - 1 + kShortLetters ||
      !View.startsWith(kShortPrefix))
    return false;
  return std::all_of(View.begin() + sizeof kShortPrefix - 1, View.end(), [](char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9');
  });
}

// A save cut off between giving its file a short name and renaming it leaves that file behind:
// such plain files of this user's are removed, and nothing else.
void RemoveLeftovers(const QByteArray& Folder) {
  DIR* Listing = ::opendir(Folder.constData());
  if (!Listing)
    return;
  const int At = ::dirfd(Listing);
  while (const dirent* Entry = ::readdir(Listing)) {
    if (!IsShortName(Entry->d_name))
      continue;
    struct stat Info {};
    if (::fstatat(At, Entry->d_name, &Info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(Info.st_mode) &&
        Info.st_uid == ::geteuid())
      (void)::unlinkat(At, Entry->d_name, 0);
  }
  ::closedir(Listing);
}

int RenameWithFlags(const QByteArray& From, const QByteArray& To, unsigned Flags) {
  if (RenameFlagsRefused()) {
    errno = EINVAL;
    return -1;
  }
  return ::renameat2(AT_FDCWD, From.constData(), AT_FDCWD, To.constData(), Flags);
}

// Writes every byte, through short writes and interruptions; false with errno set otherwise.
bool WriteAll(int Descriptor, const QByteArray& Bytes) {
  for (qsizetype Written = 0; Written < Bytes.size();) {
    const ssize_t Step = ::write(Descriptor, Bytes.constData() + Written,
                                 static_cast<std::size_t>(Bytes.size() - Written));
    if (Step < 0 && errno == EINTR)
      continue;
    if (Step <= 0) {
      if (Step == 0)
        errno = ENOSPC;
      return false;
    }
    Written += Step;
  }
  return true;
}

// The new file, written and on disk, under the short name Short in the folder; it takes Final's
// place so that what is not a plain file is never replaced. Where the file system can swap two
// names, the swap is made and undone when what came out is not a plain file; where it cannot,
// what is there is looked at just before the rename. Short is gone afterwards, whatever happens.
bool TakePlace(const QByteArray& Short, const QByteArray& Final, QString& Why, int& Code) {
  const auto Fail = [&](int ErrorNumber, const QString& Fault = {}) {
    Code = ErrorNumber;
    Why = Fault;
    (void)::unlink(Short.constData());
    return false;
  };
  // A name that comes and goes in between is tried again, a few times.
  for (int Attempt = 0; Attempt < 4; ++Attempt) {
    if (RenameWithFlags(Short, Final, RENAME_EXCHANGE) == 0) {
      struct stat Out {};
      if (::lstat(Short.constData(), &Out) == 0 && !S_ISREG(Out.st_mode)) {
        // Swapped back: the pipe or the folder has its name again, the new file its short one.
        if (RenameWithFlags(Short, Final, RENAME_EXCHANGE) != 0)
          return Fail(errno);
        return Fail(0, KindFault(Out.st_mode));
      }
      (void)::unlink(Short.constData());
      return true;
    }
    if (errno == ENOENT) {
      if (RenameWithFlags(Short, Final, RENAME_NOREPLACE) == 0)
        return true;
      if (errno == EEXIST)
        continue;
    }
    if (errno != EINVAL && errno != ENOSYS)
      return Fail(errno);
    // The file system refuses the flags (NFS, some FUSE file systems): looked at, then renamed.
    struct stat There {};
    if (::lstat(Final.constData(), &There) == 0 && !S_ISREG(There.st_mode))
      return Fail(0, KindFault(There.st_mode));
    if (::rename(Short.constData(), Final.constData()) != 0)
      return Fail(errno);
    return true;
  }
  return Fail(EEXIST);
}

// Opens a new file in Folder for writing: one without a name where the file system makes such
// files and /proc can give it one, else one under a short name of its own, in Short.
int OpenNewFile(const QByteArray& Folder, QByteArray& Short) {
  if (::access("/proc/self/fd", X_OK) == 0) {
    const int Anonymous = ::open(Folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (Anonymous >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
      return Anonymous;
  }
  for (int Attempt = 0; Attempt < 100; ++Attempt) {
    Short = Folder + '/' + ShortName();
    const int Named =
        ::open(Short.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (Named >= 0 || errno != EEXIST)
      return Named;
  }
  return -1;
}

} // namespace

bool IsFileOfTheSystem(int Descriptor) {
  struct statfs Kind {};
  return ::fstatfs(Descriptor, &Kind) == 0 && IsSystemFileSystem(Kind);
}

TFileReadWords FileReadWords() {
  TFileReadWords W;
  W.CannotOpen = TFileAccess::tr("cannot open \u201c%1\u201d: %2.").toStdString();
  W.TooLarge = TFileAccess::tr("it is too large to open (%1 bytes; at most %2)").toStdString();
  W.CannotBeRead = TFileAccess::tr("it cannot be read: %1").toStdString();
  return W;
}

QString ShownText(const QString& Text) {
  QString Shown;
  Shown.reserve(Text.size());
  for (const QChar C : Text) {
    if (IsDirectionControl(C.unicode()))
      Shown += QStringLiteral("\\u") +
               QStringLiteral("%1").arg(C.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    else
      Shown += C;
  }
  return Shown;
}

QString ShownName(const QString& Path) {
  return ShownText(QDir::toNativeSeparators(Path));
}

bool ReadPlainFile(const QString& Path, qint64 MaxSize, QByteArray& Bytes, QString& Error) {
  const auto Fail = [&Error, &Path](const QString& Why) {
    Error = CannotOpen(Path, Why);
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
  struct statfs Kind {};
  if (::fstat(Descriptor, &Info) != 0 || ::fstatfs(Descriptor, &Kind) != 0) {
    const int Code = errno;
    ::close(Descriptor);
    return Fail(ReadFault(Path, Code));
  }
  const auto TooLarge = [&Fail, MaxSize](qint64 Size) {
    const QString Most = QLocale().formattedDataSize(MaxSize, 0, QLocale::DataSizeIecFormat);
    return Fail(FromUtf8(TooLargeToOpenWords(Size, Most.toStdString(), FileReadWords())));
  };
  // What was opened decides, not the name: /proc/self/fd/0 leads to whatever is given on the
  // standard input, and a link may lead into /proc.
  if (IsSystemFileSystem(Kind)) {
    ::close(Descriptor);
    return Fail(SystemFileFault());
  }
  if (!S_ISREG(Info.st_mode) || Info.st_size > MaxSize) {
    ::close(Descriptor);
    return S_ISREG(Info.st_mode) ? TooLarge(Info.st_size) : Fail(KindFault(Info.st_mode));
  }
  // A plain file never blocks, and O_NONBLOCK stays as a second guard against one that would;
  // network file systems answer "try again" to a non-blocking read, so there it goes.
  if (IsNetworkFileSystem(Kind))
    ::fcntl(Descriptor, F_SETFL, ::fcntl(Descriptor, F_GETFL) & ~O_NONBLOCK);

  QFile File;
  if (!File.open(Descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(Descriptor);
    return Fail(CannotBeRead(File.errorString()));
  }
  // One byte more than allowed tells a file that grew since it was looked at.
  QByteArray Read = File.read(MaxSize + 1);
  if (File.error() != QFileDevice::NoError)
    return Fail(CannotBeRead(File.errorString()));
  if (Read.size() > MaxSize)
    return TooLarge(std::max(File.size(), static_cast<qint64>(Read.size())));
  Bytes = std::move(Read);
  return true;
}

QString WriteFailureMessage(const QString& Path, int ErrorNumber, const QString& Detail) {
  return CannotSave(Path, WriteFault(Path, ErrorNumber, Detail));
}

QString NotUtf8NameMessage(const QString& Path, bool Writing) {
  if (Writing)
    return CannotSave(Path, NotUtf8Name());
  return CannotOpen(Path, NotUtf8Name());
}

bool MayWriteFile(const QString& Path, QString& Error) {
  if (Path.isEmpty()) {
    Error = TFileAccess::tr("cannot save a file without a name.");
    return false;
  }
  TTarget Target;
  QString Why;
  if (!CheckTarget(Path, Target, Why)) {
    Error = CannotSave(Path, Why);
    return false;
  }
  return true;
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
  // Never replace a file with nothing.
  if (Bytes.isEmpty())
    return Refuse(TFileAccess::tr("there is nothing to write into it"));
  TTarget Target;
  if (QString Why; !CheckTarget(Path, Target, Why))
    return Refuse(Why);

  const QByteArray Folder = Native(Target.Folder);
  const QByteArray Final = Native(QDir(Target.Folder).filePath(QFileInfo(Target.Final).fileName()));
  RemoveLeftovers(Folder);
  QByteArray Short;
  const int Descriptor = OpenNewFile(Folder, Short);
  const auto Fail = [&](int Code) {
    const QString Detail = qt_error_string(Code);
    if (Descriptor >= 0)
      ::close(Descriptor);
    if (!Short.isEmpty())
      (void)::unlink(Short.constData());
    return Refuse(WriteFault(Target.Final, Code, Detail));
  };
  if (Descriptor < 0)
    return Fail(errno);
  // Every byte, the old file's owner and mode, and the disk's word that all of it is there,
  // before the new file has any name the old one could be confused with.
  if (!WriteAll(Descriptor, Bytes) ||
      (Target.Replacing && !KeepOwnerAndMode(Descriptor, Target.Old)) || ::fsync(Descriptor) != 0)
    return Fail(errno);
  if (BeforeCommit())
    BeforeCommit()(Path);
  if (Short.isEmpty()) {
    const QByteArray Handle = "/proc/self/fd/" + QByteArray::number(Descriptor);
    // With nothing of the name there, the new file is linked straight in; linking never replaces.
    if (!Target.Replacing && ::linkat(AT_FDCWD, Handle.constData(), AT_FDCWD, Final.constData(),
                                      AT_SYMLINK_FOLLOW) == 0) {
      ::close(Descriptor);
      return true;
    }
    if (!Target.Replacing && errno != EEXIST)
      return Fail(errno);
    for (int Attempt = 0; Short.isEmpty() && Attempt < 100; ++Attempt) {
      const QByteArray Name = Folder + '/' + ShortName();
      if (::linkat(AT_FDCWD, Handle.constData(), AT_FDCWD, Name.constData(), AT_SYMLINK_FOLLOW) ==
          0)
        Short = Name;
      else if (errno != EEXIST)
        return Fail(errno);
    }
    if (Short.isEmpty())
      return Fail(EEXIST);
  }
  ::close(Descriptor);
  QString Why;
  int Code = 0;
  if (!TakePlace(Short, Final, Why, Code))
    return Refuse(Why.isEmpty() ? WriteFault(Target.Final, Code, qt_error_string(Code)) : Why);
  return true;
}

void SetBeforeCommitHook(std::function<void(const QString& Path)> Hook) {
  BeforeCommit() = std::move(Hook);
}

void SetRenameFlagsRefused(bool Refused) {
  RenameFlagsRefused() = Refused;
}
