// The exported figure of every kind: kinds by file name, the same bytes every time, and writes
// that fail without losing a file.

#include "drawing/FigureExport.h"
#include "ExportFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

namespace {

// The same bytes every time

struct TExportCase {
  const char* Name;
  TExportKind Kind;
};
const TExportCase ExportCases[] = {
    {"png", TExportKind::Png}, {"svg", TExportKind::Svg}, {"pdf", TExportKind::Pdf}};

QByteArray Export(TExportKind Kind, const TFigure& F, const TViews& Views = {}) {
  return FigureExport(Kind, F, 2, DefaultFigureTitle(), Views);
}

TEST(ExportRepeats, SameFigureGivesTheSameBytesASecondLater) {
  const TFigure F = ThreeCircles();
  QList<QByteArray> Before;
  for (const TExportCase& C : ExportCases)
    for (const TViews& Views : {TViews{}, AllViews})
      Before.append(Export(C.Kind, F, Views));
  // Qt stamps PDFs with the time to the second: make sure the second has turned.
  const qint64 Second = QDateTime::currentSecsSinceEpoch();
  while (QDateTime::currentSecsSinceEpoch() == Second)
    QThread::msleep(20);
  int I = 0;
  for (const TExportCase& C : ExportCases)
    for (const TViews& Views : {TViews{}, AllViews}) {
      const QByteArray After = Export(C.Kind, F, Views);
      EXPECT_FALSE(After.isEmpty()) << C.Name;
      EXPECT_EQ(After, Before[I++]) << C.Name << (Views == AllViews ? " with every view" : "");
    }
}

TEST(ExportRepeats, SameBytesUnderAnyFileName) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const TFigure F = ThreeCircles();
  for (const TExportCase& C : ExportCases) {
    QList<QByteArray> Written;
    for (const QString& Name : {QString("figure.%1").arg(C.Name),
                                QString("another name, elsewhere.%1").arg(C.Name).toUpper()}) {
      const QString Path = Folder.filePath(Name);
      QString Error;
      ASSERT_TRUE(WriteExport(Path, Export(ExportKindFromFileName(Path), F), Error))
          << Error.toStdString();
      QFile File(Path);
      ASSERT_TRUE(File.open(QIODevice::ReadOnly));
      const QByteArray Bytes = File.readAll();
      EXPECT_FALSE(Bytes.contains(Name.toUtf8())) << C.Name;
      EXPECT_FALSE(Bytes.contains(Folder.path().toUtf8())) << C.Name;
      Written.append(Bytes);
    }
    EXPECT_EQ(Written[0], Written[1]) << C.Name;
  }
}

TEST(ExportRepeats, DifferentFiguresGiveDifferentBytes) {
  // The determinism must not come from ignoring the figure.
  const TFigure A = ThreeCircles();
  const TFigure B = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 37}}, TLines::Built);
  for (const TExportCase& C : ExportCases)
    EXPECT_NE(Export(C.Kind, A), Export(C.Kind, B)) << C.Name;
}

// Kinds by file name

TEST(ExportKind, ComesFromTheExtensionInAnyCase) {
  const struct {
    const char* Name;
    TExportKind Kind;
  } Cases[] = {
      {"figure.png", TExportKind::Png},
      {"FIGURE.PNG", TExportKind::Png},
      {"/home/user/drawings/figure.Svg", TExportKind::Svg},
      {"figure.pdf", TExportKind::Pdf},
      {"figure.old.pdf", TExportKind::Pdf},
      {"figure", TExportKind::None},
      {"figure.png.txt", TExportKind::None},
      {"figure.jpeg", TExportKind::None},
      {"figure.pdfx", TExportKind::None},
      {"figure.", TExportKind::None},
      {"/tmp/some.png/figure", TExportKind::None},
      {"", TExportKind::None},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(ExportKindFromFileName(C.Name), C.Kind) << C.Name;
}

TEST(ExportKind, NoneExportsNothing) {
  EXPECT_TRUE(FigureExport(TExportKind::None, ThreeCircles(), 1, DefaultFigureTitle()).isEmpty());
}

// Writing files

class WriteExportTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

  QString ExistingFile(const QString& Name) {
    const QString Path = Folder.filePath(Name);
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
    return QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir Folder;
  const QByteArray Old = "the figure saved before";
  const QByteArray New = FigurePng(ThreeCircles(), 1);
};

TEST_F(WriteExportTest, ReplacesAnExistingFile) {
  const QString Path = ExistingFile("figure.png");
  QString Error;
  ASSERT_TRUE(WriteExport(Path, New, Error)) << Error.toStdString();
  EXPECT_EQ(Contents(Path), New);
  EXPECT_EQ(Error, QString());
  EXPECT_EQ(FolderEntries(), QStringList{"figure.png"}) << "no temporary file stays behind";
}

TEST_F(WriteExportTest, MissingFolderIsNamed) {
  const QString Path = Folder.filePath("no such folder/figure.png");
  QString Error;
  ASSERT_FALSE(WriteExport(Path, New, Error));
  EXPECT_TRUE(Error.contains(QDir::toNativeSeparators(Path))) << Error.toStdString();
  EXPECT_TRUE(Error.contains("folder")) << Error.toStdString();
  EXPECT_TRUE(Error.contains("does not exist")) << Error.toStdString();
}

TEST_F(WriteExportTest, AFolderIsNotReplaced) {
  ASSERT_TRUE(QDir(Folder.path()).mkdir("figure.png"));
  QString Error;
  ASSERT_FALSE(WriteExport(Folder.filePath("figure.png"), New, Error));
  EXPECT_TRUE(Error.contains("it is a folder")) << Error.toStdString();
  EXPECT_TRUE(QFileInfo(Folder.filePath("figure.png")).isDir());
}

TEST_F(WriteExportTest, NothingToWriteLeavesTheFile) {
  const QString Path = ExistingFile("figure.png");
  QString Error;
  EXPECT_FALSE(WriteExport(Path, QByteArray(), Error));
  EXPECT_TRUE(Error.contains(QDir::toNativeSeparators(Path))) << Error.toStdString();
  EXPECT_EQ(Contents(Path), Old);
}

// A limit on the size of any file this process writes, for as long as it lives: writes beyond it
// fail with EFBIG, even for root, as they would on a full disk.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Limit = Saved;
    Limit.rlim_cur = Bytes;
    Active = setrlimit(RLIMIT_FSIZE, &Limit) == 0;
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  bool Active = false;

private:
  rlimit Saved{};
  void (*OldHandler)(int) = nullptr;
};

TEST_F(WriteExportTest, AFailedWriteLeavesTheExistingFileUntouched) {
  const QString Path = ExistingFile("figure.png");
  ASSERT_GT(New.size(), 4096);
  QString Error;
  bool Written = true;
  {
    TFileSizeLimit Limit(1024);
    ASSERT_TRUE(Limit.Active);
    Written = WriteExport(Path, New, Error);
  }
  EXPECT_FALSE(Written);
  EXPECT_EQ(Contents(Path), Old);
  EXPECT_EQ(FolderEntries(), QStringList{"figure.png"}) << "the half-written copy is gone";
  EXPECT_TRUE(Error.contains(QDir::toNativeSeparators(Path))) << Error.toStdString();
  EXPECT_TRUE(Error.contains("larger than this disk")) << Error.toStdString();
}

TEST_F(WriteExportTest, NoPermissionIsSaid) {
  // A read-only file in a folder that takes no new files: neither replaced nor written beside.
  const QString Existing = ExistingFile("figure.png");
  const QString Beside = Folder.filePath("another.png");
  ASSERT_TRUE(QFile::setPermissions(Existing, QFile::ReadOwner));
  ASSERT_TRUE(QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::ExeOwner));
  const bool Privileged = QFileInfo(Existing).isWritable();
  QString Errors[2];
  bool Written[2] = {false, false};
  if (!Privileged) {
    Written[0] = WriteExport(Existing, New, Errors[0]);
    Written[1] = WriteExport(Beside, New, Errors[1]);
  }
  QFile::setPermissions(Folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (Privileged)
    GTEST_SKIP() << "running with privileges that ignore file permissions";
  EXPECT_FALSE(Written[0]);
  EXPECT_FALSE(Written[1]);
  EXPECT_EQ(Contents(Existing), Old);
  EXPECT_EQ(FolderEntries(), QStringList{"figure.png"});
  for (int I = 0; I < 2; ++I) {
    EXPECT_TRUE(Errors[I].contains(QDir::toNativeSeparators(I == 0 ? Existing : Beside)))
        << Errors[I].toStdString();
    EXPECT_TRUE(Errors[I].contains("permission")) << Errors[I].toStdString();
  }
}

TEST(WriteFailureMessage, SaysWhyInWordsAUserCanActOn) {
  const QString Path = QStringLiteral("/home/user/drawings/figure.pdf");
  const struct {
    int ErrorNumber;
    const char* Says;
  } Cases[] = {
      {ENOENT, "the folder \u201c/home/user/drawings\u201d does not exist"},
      {ENOTDIR, "does not exist"},
      {EACCES, "you do not have permission"},
      {EPERM, "you do not have permission"},
      {EROFS, "can only be read"},
      {ENOSPC, "the disk is full"},
      {EDQUOT, "the disk is full"},
      {EFBIG, "larger than this disk"},
      {EIO, "Input/output error"},
  };
  for (const auto& C : Cases) {
    const QString Message = WriteFailureMessage(Path, C.ErrorNumber, "Input/output error");
    EXPECT_TRUE(Message.contains("\u201c/home/user/drawings/figure.pdf\u201d"))
        << Message.toStdString();
    EXPECT_TRUE(Message.contains(QString::fromUtf8(C.Says))) << Message.toStdString();
  }
  EXPECT_EQ(WriteFailureMessage(Path, 0, {}),
            "Could not save \u201c/home/user/drawings/figure.pdf\u201d.");
}

} // namespace
