// Writing whole files, for figure files and exports alike: a file is replaced in one step or not
// at all, keeps its mode, only a plain file is ever replaced, and every failure says why in the
// same words.

#include "document/FileAccess.h"
#include "tests/document/MessageStyle.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& Path) {
  return QFile::encodeName(Path);
}

class AtomicWrite : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

  QString PathOf(const QString& Name) const { return Folder.filePath(Name); }
  QString ExistingFile(const QString& Name) const {
    const QString Path = PathOf(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Old);
    return Path;
  }
  static QByteArray Contents(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  QStringList FolderEntries() const {
    return QDir(Folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  static mode_t ModeOf(const QString& Path) {
    struct stat Info {};
    return ::stat(Native(Path).constData(), &Info) == 0 ? Info.st_mode : 0;
  }
  static void ExpectRefusal(const QString& Error, const QString& Path, const char* Mention) {
    EXPECT_TRUE(ReadsAsOneSentence(Error, "cannot save", QDir::toNativeSeparators(Path)));
    EXPECT_TRUE(Error.contains(QString::fromUtf8(Mention))) << Error.toStdString();
  }

  QTemporaryDir Folder;
  const QByteArray Old = "the figure saved before";
  const QByteArray New = "the figure as it is now\n";
};

TEST_F(AtomicWrite, ReplacesAnExistingFile) {
  const QString Path = ExistingFile("figure.png");
  QString Error;
  ASSERT_TRUE(WriteFileAtomically(Path, New, Error)) << Error.toStdString();
  EXPECT_EQ(Contents(Path), New);
  EXPECT_EQ(Error, QString());
  EXPECT_EQ(FolderEntries(), QStringList{"figure.png"}) << "no temporary file stays behind";
}

TEST_F(AtomicWrite, ANewFileGetsTheUsualMode) {
  const mode_t Mask = ::umask(022);
  ::umask(Mask);
  QString Error;
  ASSERT_TRUE(WriteFileAtomically(PathOf("new.svg"), New, Error)) << Error.toStdString();
  EXPECT_EQ(ModeOf(PathOf("new.svg")) & 07777, 0666 & ~Mask);
}

// The atomic save writes a new file: without care it has the usual mode, not the replaced one's,
// and a read-only file replaced by root becomes writable.
TEST_F(AtomicWrite, KeepsTheModeOfTheFileItReplaces) {
  const bool Root = ::geteuid() == 0;
  for (const mode_t Mode : {0600, 0640, 0664, 0604, 0755, 0444, 0400}) {
    const QString Path = ExistingFile(QStringLiteral("figure-%1.png").arg(Mode, 0, 8));
    ASSERT_EQ(::chmod(Native(Path).constData(), Mode), 0);
    QString Error;
    const bool Written = WriteFileAtomically(Path, New, Error);
    if (!Root && (Mode & 0200) == 0) {
      EXPECT_FALSE(Written) << std::oct << Mode;
      ExpectRefusal(Error, Path, "you do not have permission to change it");
      EXPECT_EQ(Contents(Path), Old);
      continue;
    }
    ASSERT_TRUE(Written) << std::oct << Mode << ": " << Error.toStdString();
    EXPECT_EQ(Contents(Path), New) << std::oct << Mode;
    EXPECT_EQ(ModeOf(Path) & 07777, Mode) << std::oct << Mode;
  }
}

TEST_F(AtomicWrite, ThroughALinkTheFileItLeadsToIsReplaced) {
  ASSERT_TRUE(QDir(Folder.path()).mkdir("real"));
  const QString Target = ExistingFile("real/figure.pdf");
  ASSERT_EQ(::chmod(Native(Target).constData(), 0640), 0);
  const QString Link = PathOf("figure.pdf");
  ASSERT_TRUE(QFile::link(Target, Link));
  QString Error;
  ASSERT_TRUE(WriteFileAtomically(Link, New, Error)) << Error.toStdString();
  EXPECT_TRUE(QFileInfo(Link).isSymLink());
  EXPECT_EQ(Contents(Target), New);
  EXPECT_EQ(ModeOf(Target) & 07777, 0640);
  EXPECT_EQ(QDir(PathOf("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"figure.pdf"});
}

// A pipe, a device or a socket in the way is not replaced by a plain file: a program reading the
// pipe, or whatever reads the device, would silently lose it. Neither is a folder.
TEST_F(AtomicWrite, WhatIsNotAPlainFileIsNotReplaced) {
  struct TCase {
    QString Name;
    const char* Says;
  };
  std::vector<TCase> Cases;
  ASSERT_TRUE(QDir(Folder.path()).mkdir("folder.png"));
  Cases.push_back({"folder.png", "it is a folder"});
  ASSERT_EQ(::mkfifo(Native(PathOf("pipe.png")).constData(), 0644), 0) << std::strerror(errno);
  Cases.push_back({"pipe.png", "it is a pipe, not a plain file"});
  ASSERT_TRUE(QFile::link(PathOf("pipe.png"), PathOf("link to pipe.svg")));
  Cases.push_back({"link to pipe.svg", "it is a pipe, not a plain file"});
  // A node of /dev/null's kind of its own, where this process may make one: the real one is not
  // to be put at risk.
  if (::mknod(Native(PathOf("null.pdf")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    Cases.push_back({"null.pdf", "it is a device, not a plain file"});
  const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(Socket, 0);
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  const QByteArray SocketPath = Native(PathOf("socket.png"));
  if (static_cast<std::size_t>(SocketPath.size()) < sizeof(Address.sun_path)) {
    std::memcpy(Address.sun_path, SocketPath.constData(),
                static_cast<std::size_t>(SocketPath.size()));
    if (::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0)
      Cases.push_back({"socket.png", "it is a socket, not a plain file"});
  }
  const QStringList Before = FolderEntries();

  for (const TCase& C : Cases) {
    const QString Path = PathOf(C.Name);
    const mode_t Kind = ModeOf(Path) & S_IFMT;
    QString Error;
    EXPECT_FALSE(WriteFileAtomically(Path, New, Error)) << C.Name.toStdString();
    ExpectRefusal(Error, Path, C.Says);
    EXPECT_EQ(ModeOf(Path) & S_IFMT, Kind) << C.Name.toStdString() << " is what it was";
  }
  EXPECT_EQ(FolderEntries(), Before);
  ::close(Socket);
}

// The system's ENOENT and ENOTDIR name the temporary file, or nothing: the message names the
// folder that is missing, or the file that stands where a folder should be.
TEST_F(AtomicWrite, NamesTheFolderThatIsMissingOrIsNoFolder) {
  const QString File = ExistingFile("figure.monge");
  const struct {
    QString Path;
    QString Says;
  } Cases[] = {
      {PathOf("no such folder/figure.png"),
       QStringLiteral("the folder \u201c%1\u201d does not exist")
           .arg(QDir::toNativeSeparators(PathOf("no such folder")))},
      {File + "/figure.png",
       QStringLiteral("\u201c%1\u201d is not a folder").arg(QDir::toNativeSeparators(File))},
      {File + "/deeper/figure.png",
       QStringLiteral("\u201c%1\u201d is not a folder").arg(QDir::toNativeSeparators(File))},
  };
  for (const auto& C : Cases) {
    QString Error;
    EXPECT_FALSE(WriteFileAtomically(C.Path, New, Error)) << C.Path.toStdString();
    EXPECT_TRUE(ReadsAsOneSentence(Error, "cannot save", QDir::toNativeSeparators(C.Path)));
    EXPECT_TRUE(Error.contains(C.Says)) << Error.toStdString();
  }
  EXPECT_EQ(Contents(File), Old);
  EXPECT_EQ(FolderEntries(), QStringList{"figure.monge"});
}

TEST_F(AtomicWrite, ALoopOfLinksIsSaidToBeOne) {
  ASSERT_TRUE(QFile::link(PathOf("b.png"), PathOf("a.png")));
  ASSERT_TRUE(QFile::link(PathOf("a.png"), PathOf("b.png")));
  QString Error;
  EXPECT_FALSE(WriteFileAtomically(PathOf("a.png"), New, Error));
  ExpectRefusal(Error, PathOf("a.png"), "loop of symbolic links");
  EXPECT_TRUE(QFileInfo(PathOf("a.png")).isSymLink());
  EXPECT_EQ(FolderEntries(), (QStringList{"a.png", "b.png"}));
}

// A name is written as the bytes of its UTF-8, "\ufffd" included: telling a name whose bytes a
// dialog replaced from one that holds the character is the window's part (FileNaming.h).
TEST_F(AtomicWrite, ANameWithTheReplacementCharacterIsWrittenAsItsUtf8) {
  const QString Name = PathOf(QString::fromUtf8("r\xef\xbf\xbd.png"));
  QString Error;
  ASSERT_TRUE(WriteFileAtomically(Name, New, Error)) << Error.toStdString();
  ASSERT_TRUE(WriteFileAtomically(Name, New + New, Error)) << Error.toStdString();
  QByteArray Bytes;
  ASSERT_TRUE(ReadPlainFile(Name, 1024, Bytes, Error)) << Error.toStdString();
  EXPECT_EQ(Bytes, New + New);
  const QByteArray Raw = Native(Folder.path()) + "/r\xef\xbf\xbd.png";
  EXPECT_EQ(::access(Raw.constData(), F_OK), 0);
  EXPECT_EQ(FolderEntries().size(), 1);
}

// Names up to the longest a folder takes (255 bytes) are replaced as often as they are saved:
// the new file never needs a name longer than the old one's.
TEST_F(AtomicWrite, ANameOfAnyLengthIsReplacedAgainAndAgain) {
  QStringList Names;
  for (const int Length : {200, 248, 249, 250, 254, 255})
    Names.append(QString(Length - 4, QLatin1Char('n')) + QStringLiteral(".png"));
  // 83 three-byte letters and ".png": 253 bytes.
  Names.append(QString(83, QChar(0x0905)) + QStringLiteral(".png"));
  for (const QString& Name : Names) {
    SCOPED_TRACE(Native(Name).size());
    for (int Save = 0; Save < 3; ++Save) {
      const QByteArray Bytes = New + QByteArray::number(Save);
      QString Error;
      ASSERT_TRUE(WriteFileAtomically(PathOf(Name), Bytes, Error)) << Error.toStdString();
      EXPECT_EQ(Contents(PathOf(Name)), Bytes);
    }
  }
  EXPECT_EQ(FolderEntries().size(), Names.size()) << FolderEntries().join(", ").toStdString();
}

// Another program puts a pipe (or a folder) in the file's place after the checks: the commit
// sees what it would replace and leaves it be, on file systems that swap names and those that
// refuse to.
TEST_F(AtomicWrite, WhatTakesTheFilesPlaceMeanwhileIsNotReplaced) {
  struct TCase {
    const char* What;
    bool Existing;
    bool FlagsRefused;
    bool Folder;
  };
  for (const TCase C : {TCase{"pipe over a file", true, false, false},
                        TCase{"pipe where none was", false, false, false},
                        TCase{"folder over a file", true, false, true},
                        TCase{"pipe, without the flags", true, true, false},
                        TCase{"pipe where none was, without the flags", false, true, false}}) {
    SCOPED_TRACE(C.What);
    const QString Path = PathOf(QStringLiteral("raced.png"));
    if (C.Existing)
      ExistingFile(QStringLiteral("raced.png"));
    const QString Says = C.Folder ? "it is a folder" : "it is a pipe, not a plain file";
    SetRenameFlagsRefused(C.FlagsRefused);
    SetBeforeCommitHook([&](const QString&) {
      QFile::remove(Path);
      if (C.Folder)
        ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("raced.png")));
      else
        ASSERT_EQ(::mkfifo(Native(Path).constData(), 0644), 0) << std::strerror(errno);
    });
    QString Error;
    const bool Written = WriteFileAtomically(Path, New, Error);
    SetBeforeCommitHook({});
    SetRenameFlagsRefused(false);
    EXPECT_FALSE(Written);
    ExpectRefusal(Error, Path, Says.toUtf8().constData());
    EXPECT_EQ(ModeOf(Path) & S_IFMT, C.Folder ? S_IFDIR : S_IFIFO);
    EXPECT_EQ(FolderEntries(), QStringList{"raced.png"}) << "no new file stays behind";
    if (C.Folder)
      ASSERT_TRUE(QDir(Folder.path()).rmdir(QStringLiteral("raced.png")));
    else
      ASSERT_TRUE(QFile::remove(Path));
  }
}

// Where the file system refuses to swap names, the file is still replaced, and made.
TEST_F(AtomicWrite, WithoutTheSwapTheFileIsStillReplaced) {
  const QString Path = ExistingFile(QStringLiteral("figure.svg"));
  SetRenameFlagsRefused(true);
  QString Error;
  const bool Replaced = WriteFileAtomically(Path, New, Error);
  const bool Made = WriteFileAtomically(PathOf(QStringLiteral("new.svg")), New, Error);
  SetRenameFlagsRefused(false);
  EXPECT_TRUE(Replaced && Made) << Error.toStdString();
  EXPECT_EQ(Contents(Path), New);
  EXPECT_EQ(Contents(PathOf(QStringLiteral("new.svg"))), New);
  EXPECT_EQ(FolderEntries(), (QStringList{"figure.svg", "new.svg"}));
}

// A save cut off between naming its new file and renaming it leaves a short file of its own; the
// next save in that folder removes such files, and nothing that only looks like one.
TEST_F(AtomicWrite, TheLeftoverOfACutOffSaveGoesAtTheNextSave) {
  ExistingFile(QStringLiteral(".mc-Ab12Cd"));
  ExistingFile(QStringLiteral(".mc-zzzzzz"));
  const QStringList Kept = {".mc-Ab12C",  ".mc-Ab12Cde", "mc-Ab12Cd",  ".mc-Ab_2Cd",
                            ".mc-folder", ".mc-linkto",  ".mc-pipe00", "figure.png.mc-Ab12Cd"};
  for (const char* Name :
       {".mc-Ab12C", ".mc-Ab12Cde", "mc-Ab12Cd", ".mc-Ab_2Cd", "figure.png.mc-Ab12Cd"})
    ExistingFile(QString::fromLatin1(Name));
  ASSERT_TRUE(QDir(Folder.path()).mkdir(".mc-folder"));
  ASSERT_TRUE(QFile::link(PathOf(".mc-Ab12C"), PathOf(".mc-linkto")));
  ASSERT_EQ(::mkfifo(Native(PathOf(".mc-pipe00")).constData(), 0644), 0);
  QString Error;
  ASSERT_TRUE(WriteFileAtomically(PathOf("figure.png"), New, Error)) << Error.toStdString();
  QStringList Expected = Kept;
  Expected.append("figure.png");
  Expected.sort();
  QStringList Entries = FolderEntries();
  Entries.sort();
  EXPECT_EQ(Entries, Expected);
  EXPECT_EQ(Contents(PathOf(".mc-Ab12C")), Old) << "a look-alike is left whole";
}

// A disk that fills up while the new file is written: the old file stays, and the message says
// what a user can do something about.
TEST(FullDisk, TheOldFileStaysWholeAndTheDiskIsSaidToBeFull) {
  TSmallDisk Disk(64);
  if (!Disk.Active)
    GTEST_SKIP() << TSmallDisk::kWhyNot;
  const QByteArray Old(800, 'o');
  ASSERT_TRUE(Disk.HoldsOnly("old.pdf", Old));
  QString Error;
  EXPECT_FALSE(WriteFileAtomically(Disk.PathOf("old.pdf"), QByteArray(20000, 'n'), Error));
  EXPECT_TRUE(Error.endsWith(": the disk is full.")) << Error.toStdString();
  QFile File(Disk.PathOf("old.pdf"));
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), Old);
  EXPECT_EQ(
      QDir(Disk.PathOf(".")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      (QStringList{"filler", "old.pdf"}));
}

// The kernel's own files say they are plain and empty; reading one may never end (/proc/kmsg)
// and writing one changes the system. They are told by what was opened, not by the name: a link
// into /proc is one, a file given on /proc/self/fd is not.
TEST(SystemFiles, AreNeitherReadNorWritten) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  ASSERT_TRUE(QFile::link("/proc/version", Folder.filePath("version.monge")));
  QStringList Refused = {"/proc/version", "/proc/self/status", Folder.filePath("version.monge")};
  for (const char* Name :
       {"/sys/kernel/mm/transparent_hugepage/enabled", "/sys/power/state", "/sys/kernel/profiling"})
    if (QFile::exists(Name))
      Refused.append(Name);
  for (const QString& Path : Refused) {
    QByteArray Bytes;
    QString Error;
    EXPECT_FALSE(ReadPlainFile(Path, 1024, Bytes, Error)) << Path.toStdString();
    EXPECT_EQ(Error,
              QStringLiteral("cannot open \u201c%1\u201d: it is a file of the system.").arg(Path));
    EXPECT_TRUE(Bytes.isEmpty());
  }

  QFile Plain(Folder.filePath("plain.monge"));
  ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
  Plain.write("a figure");
  Plain.close();
  ASSERT_TRUE(Plain.open(QIODevice::ReadOnly));
  QByteArray Bytes;
  QString Error;
  EXPECT_TRUE(
      ReadPlainFile(QStringLiteral("/proc/self/fd/%1").arg(Plain.handle()), 1024, Bytes, Error))
      << Error.toStdString();
  EXPECT_EQ(Bytes, "a figure");

  // A name in /proc is not written, nor one already there asked about (nothing is written then).
  EXPECT_FALSE(WriteFileAtomically("/proc/version.png", "bytes", Error));
  EXPECT_EQ(Error,
            "cannot save \u201c/proc/version.png\u201d: \u201c/proc\u201d is a folder of the "
            "system, where no file can be written.");
  EXPECT_FALSE(MayWriteFile("/proc/sys/kernel/hostname", Error));
  EXPECT_EQ(Error,
            "cannot save \u201c/proc/sys/kernel/hostname\u201d: it is a file of the system.");
}

// A right-to-left override in a name would turn the rest of the message round: it is shown as
// its escape, and so is every other mark of direction.
TEST(ShownName, WritesTheMarksOfDirectionAsEscapes) {
  EXPECT_EQ(ShownName(QString::fromUtf8("/tmp/gpj.\u202Eexe.monge")),
            QStringLiteral("/tmp/gpj.\\u202Eexe.monge"));
  QString Every;
  for (const char16_t C : {u'\x061C', u'\x200E', u'\x200F', u'\x202A', u'\x202B', u'\x202C',
                           u'\x202D', u'\x202E', u'\x2066', u'\x2067', u'\x2068', u'\x2069'})
    Every += QChar(C);
  EXPECT_EQ(ShownName(Every), QStringLiteral("\\u061C\\u200E\\u200F\\u202A\\u202B\\u202C\\u202D"
                                             "\\u202E\\u2066\\u2067\\u2068\\u2069"));
  // Letters of right-to-left scripts, and the marks' neighbours, stay as they are.
  const QString Kept = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 "
                                         "\u200D\u2060\u2065\u2029\u061B");
  EXPECT_EQ(ShownName(Kept), Kept);
  QString Error;
  EXPECT_FALSE(WriteFileAtomically(QString::fromUtf8("/no such folder/\u202Efig.png"), "x", Error));
  EXPECT_TRUE(
      Error.startsWith(QString::fromUtf8("cannot save \u201c/no such folder/\\u202Efig.png")))
      << Error.toStdString();
  EXPECT_FALSE(Error.contains(QChar(0x202E)));
}

TEST_F(AtomicWrite, NothingToWriteLeavesTheFile) {
  const QString Path = ExistingFile("figure.png");
  QString Error;
  EXPECT_FALSE(WriteFileAtomically(Path, QByteArray(), Error));
  ExpectRefusal(Error, Path, "nothing to write");
  EXPECT_EQ(Contents(Path), Old);
}

TEST_F(AtomicWrite, WithoutAName) {
  QString Error;
  EXPECT_FALSE(WriteFileAtomically(QString(), New, Error));
  EXPECT_EQ(Error, "cannot save a file without a name.");
}

// The first write stops at the limit with part of the bytes written; the rest then fails.
TEST_F(AtomicWrite, AWriteCutShortLeavesTheExistingFileUntouched) {
  const QString Path = ExistingFile("figure.png");
  const QByteArray Large(8192, 'x');
  QString Error;
  bool Written = true;
  {
    TFileSizeLimit Limit(1024);
    ASSERT_TRUE(Limit.Active);
    Written = WriteFileAtomically(Path, Large, Error);
  }
  EXPECT_FALSE(Written);
  EXPECT_EQ(Contents(Path), Old);
  EXPECT_EQ(FolderEntries(), QStringList{"figure.png"}) << "the half-written copy is gone";
  ExpectRefusal(Error, Path, "the file is larger than this disk or account allows");
}

TEST_F(AtomicWrite, NoPermissionIsSaid) {
  // A read-only file in a folder that takes no new files: neither replaced nor written beside.
  const QString Existing = ExistingFile("figure.png");
  const QString Beside = PathOf("another.png");
  ASSERT_TRUE(QFile::setPermissions(Existing, QFile::ReadOwner));
  ASSERT_TRUE(QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner));
  const bool Privileged = QFileInfo(Existing).isWritable();
  QString Errors[2];
  bool Written[2] = {false, false};
  if (!Privileged) {
    Written[0] = WriteFileAtomically(Existing, New, Errors[0]);
    Written[1] = WriteFileAtomically(Beside, New, Errors[1]);
  }
  QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (Privileged)
    GTEST_SKIP() << "running with privileges that ignore file permissions";
  EXPECT_FALSE(Written[0]);
  EXPECT_FALSE(Written[1]);
  EXPECT_EQ(Contents(Existing), Old);
  EXPECT_EQ(FolderEntries(), QStringList{"figure.png"});
  ExpectRefusal(Errors[0], Existing, "you do not have permission");
  ExpectRefusal(Errors[1], Beside, "you do not have permission to write in the folder");
}

TEST(WriteFailureMessage, SaysWhyInWordsAUserCanActOn) {
  const QString Path = QStringLiteral("/home/user/drawings/figure.pdf");
  const struct {
    int ErrorNumber;
    const char* Says;
  } Cases[] = {
      {ENOENT, "the folder \u201c/home/user/drawings\u201d does not exist"},
      {EACCES, "you do not have permission to write in the folder \u201c/home/user/drawings\u201d"},
      {EPERM, "you do not have permission to write in the folder \u201c/home/user/drawings\u201d"},
      {EROFS, "the disk can only be read"},
      {ENOSPC, "the disk is full"},
      {EDQUOT, "the disk is full"},
      {EFBIG, "the file is larger than this disk or account allows"},
      {EISDIR, "it is a folder"},
      {ELOOP, "it is a loop of symbolic links"},
      {ENAMETOOLONG, "its name is too long"},
      {EIO, "Input/output error"},
  };
  for (const auto& C : Cases) {
    const QString Message = WriteFailureMessage(Path, C.ErrorNumber, "Input/output error");
    EXPECT_EQ(Message.toStdString(), QStringLiteral("cannot save \u201c%1\u201d: %2.")
                                         .arg(Path, QString::fromUtf8(C.Says))
                                         .toStdString());
  }
  EXPECT_EQ(WriteFailureMessage(Path, 0, {}).toStdString(),
            "cannot save \u201c/home/user/drawings/figure.pdf\u201d.");
}

} // namespace
