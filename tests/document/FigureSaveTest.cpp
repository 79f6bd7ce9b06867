// Saving replaces the file only as a whole: a save that fails leaves the old file byte for byte
// and says why, naming the file.

#include "document/FigureFile.h"
#include "document/FileAccess.h"
#include "tests/document/MessageStyle.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test starts with a fresh temporary folder whose one file, figure.monge, holds OldFigure.
// SetUp writes it with WriteFigureFile, the function under test, and keeps the bytes read back
// from the disk. A test then tries a second save, usually of NewFigure, and compares the file, the
// folder listing and the error text with what they should be.
class FigureSave : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    QString Error;
    ASSERT_TRUE(WriteFigureFile(Path, OldFigure, Error)) << Error.toStdString();
    OldBytes = Contents(Path);
    // Contents gives an empty array for a file it cannot open, so with OldBytes empty a lost file
    // would later pass as unchanged.
    ASSERT_FALSE(OldBytes.isEmpty());
  }

  static QByteArray Contents(const QString& FilePath) {
    QFile File(FilePath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }

  // The folder holds the old file and nothing else: no half-written file left behind.
  void ExpectOldFileKept() const {
    EXPECT_EQ(Contents(Path), OldBytes);
    // Hidden files are listed too, so a leftover with a dot name would show. Subfolders are not
    // counted.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("figure.monge")});
  }

  static void ExpectMessage(const QString& Error, const QString& Path, const char* Mention) {
    EXPECT_TRUE(Error.contains(Path)) << Error.toStdString();
    EXPECT_TRUE(Error.contains(QString::fromUtf8(Mention), Qt::CaseInsensitive))
        << Error.toStdString();
  }

  QTemporaryDir Folder;
  // Built from Folder, so it must stay declared after it: members are initialised in declaration
  // order.
  const QString Path = Folder.filePath(QStringLiteral("figure.monge"));
  const TFigure OldFigure = MakeFigure({{160, 260, 110}, {360, 180, 60}}, TLines::Built);
  const TFigure NewFigure =
      MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
  QByteArray OldBytes;
};

TEST_F(FigureSave, ReplacesTheFileWhole) {
  QString Error;
  ASSERT_TRUE(WriteFigureFile(Path, NewFigure, Error)) << Error.toStdString();
  EXPECT_EQ(Contents(Path), FigureFileBytes(NewFigure));
  EXPECT_TRUE(Error.isEmpty());
  // This save succeeded, so the new bytes become the ones the helper expects to find.
  OldBytes = FigureFileBytes(NewFigure);
  ExpectOldFileKept(); // and nothing else in the folder
}

TEST_F(FigureSave, IntoAReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root writes into read-only folders; see WriteCutShortKeepsTheOldFile";
  // Without the write right no file can be created or renamed in the folder. Read and execute
  // stay, so the checks below can still list it and open the old file.
  ASSERT_TRUE(QFile::setPermissions(Folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  QString Error;
  EXPECT_FALSE(WriteFigureFile(Path, NewFigure, Error));
  ExpectMessage(Error, Path, "permission");
  ExpectOldFileKept();
  // The write right comes back so that QTemporaryDir can delete the folder's contents at the end.
  QFile::setPermissions(Folder.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A full disk: the write fails halfway.
TEST_F(FigureSave, WriteCutShortKeepsTheOldFile) {
  QString Error;
  // Starts as true, so the check below passes only if the call itself returned false.
  bool Saved = true;
  {
    // The limit lives only in this block, and the checks run after it.
    TFileSizeLimit Limit(16);
    ASSERT_TRUE(Limit.Active);
    Saved = WriteFigureFile(Path, NewFigure, Error);
  }

  EXPECT_FALSE(Saved);
  ExpectMessage(Error, Path, "larger than this disk or account allows");
  ExpectOldFileKept();
}

TEST_F(FigureSave, IntoAMissingFolderFailsCleanly) {
  const QString Missing = Folder.filePath(QStringLiteral("gone/figure.monge"));
  QString Error;
  EXPECT_FALSE(WriteFigureFile(Missing, NewFigure, Error));
  ExpectMessage(Error, Missing, "does not exist");
  EXPECT_TRUE(Error.contains(QStringLiteral("gone"))) << Error.toStdString();
  // A failed save must not create the missing folder on its way.
  EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("gone"))));
  ExpectOldFileKept();
}

TEST_F(FigureSave, UnderARegularFileFails) {
  // The saved figure itself stands where the path needs a folder.
  const QString Under = Path + QStringLiteral("/figure.monge");
  QString Error;
  EXPECT_FALSE(WriteFigureFile(Under, NewFigure, Error));
  ExpectMessage(Error, Under, "not a folder");
  ExpectOldFileKept();
}

TEST_F(FigureSave, OverAFolderFails) {
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("sub")));
  const QString Sub = Folder.filePath(QStringLiteral("sub"));
  QString Error;
  EXPECT_FALSE(WriteFigureFile(Sub, NewFigure, Error));
  ExpectMessage(Error, Sub, "folder");
  EXPECT_TRUE(QFileInfo(Sub).isDir());
}

TEST_F(FigureSave, AFigureOutsideTheRangesIsNotWritten) {
  TFigure Bad = NewFigure;
  // Circles are counted from 1, so this is the last of NewFigure's three: its radius goes from 36
  // to 3, and the message must name it by the same number.
  Bad.Circles[3].R = 3;
  QString Error;
  EXPECT_FALSE(WriteFigureFile(Path, Bad, Error));
  ExpectMessage(Error, Path, "circle 3");
  ExpectOldFileKept();
}

TEST_F(FigureSave, WithoutAName) {
  QString Error;
  EXPECT_FALSE(WriteFigureFile(QString(), NewFigure, Error));
  // ExpectMessage would prove little here, since every string contains an empty path.
  EXPECT_TRUE(Error.contains(QStringLiteral("without a name"))) << Error.toStdString();
}

// The last step of a save, the new file taking the old one's name, can fail too: here the folder
// is swapped for a plain file of its name after the new file was written, as another program might.
TEST_F(FigureSave, AFailedCommitSaysWhyAndKeepsTheOldFile) {
  const QString Sub = Folder.filePath(QStringLiteral("figures"));
  const QString Away = Folder.filePath(QStringLiteral("figures away"));
  const QString Target = Sub + QStringLiteral("/figure.monge");
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("figures")));
  QString Error;
  ASSERT_TRUE(WriteFigureFile(Target, OldFigure, Error)) << Error.toStdString();
  // Set only after the first save, which has to succeed. The rename carries off the old file
  // together with anything already written beside it, and Stand leaves an empty plain file under
  // the folder's name.
  SetBeforeCommitHook([&Sub, &Away](const QString&) {
    ASSERT_TRUE(QDir().rename(Sub, Away));
    QFile Stand(Sub);
    ASSERT_TRUE(Stand.open(QIODevice::WriteOnly));
  });
  const bool Saved = WriteFigureFile(Target, NewFigure, Error);
  // Cleared before any assertion can leave the test, because the hook refers to local variables
  // and would also run in later saves.
  SetBeforeCommitHook({});
  // The plain file has to go first, as the folder cannot take back a name in use.
  ASSERT_TRUE(QFile::remove(Sub));
  ASSERT_TRUE(QDir().rename(Away, Sub));

  EXPECT_FALSE(Saved);
  EXPECT_TRUE(ReadsAsOneSentence(Error, "cannot save", QDir::toNativeSeparators(Target)));
  EXPECT_TRUE(Error.contains(
      QStringLiteral("\u201c%1\u201d is not a folder").arg(QDir::toNativeSeparators(Sub))))
      << Error.toStdString();
  // OldBytes was read from the other figure.monge, but both were saved from OldFigure, so the same
  // bytes are due here.
  EXPECT_EQ(Contents(Target), OldBytes);
  EXPECT_EQ(QDir(Sub).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("figure.monge")})
      << "nothing half-made is left beside it";
}

// A read-only figure (a worksheet handed out) that root saves over stays read-only; QSaveFile
// alone makes it writable by its owner.
TEST_F(FigureSave, KeepsTheModeOfTheFileItReplaces) {
  // The reverse of the skip in IntoAReadOnlyFolderKeepsTheOldFile: this one needs root.
  if (geteuid() != 0)
    GTEST_SKIP() << "only root may replace a read-only file";
  ASSERT_TRUE(QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther));
  QString Error;
  ASSERT_TRUE(WriteFigureFile(Path, NewFigure, Error)) << Error.toStdString();
  EXPECT_EQ(Contents(Path), FigureFileBytes(NewFigure));
  struct stat Info {};
  ASSERT_EQ(::stat(QFile::encodeName(Path).constData(), &Info), 0);
  // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
  // Read for owner, group and others, as set above, is 0444; a file made writable by its owner
  // would give 0644.
  EXPECT_EQ(Info.st_mode & 07777, 0444u);
}

} // namespace
