// An output named like its input, however spelt, is recognised as the input.

#include "document/FileIdentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Makes small files, a subdirectory and links in a temporary folder, then asks IsSameFile whether
// two names lead to one file. One test runs a table of spellings against a single input; the other
// moves the process into the folder so that bare names resolve there. QTemporaryDir deletes each
// folder when its test ends.
TEST(FileIdentity, SpellingsOfOneFileAreTheSameFile) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Input = Folder.filePath(QStringLiteral("fig.svg"));
  const QString Other = Folder.filePath(QStringLiteral("other.svg"));
  for (const QString& Name : {Input, Other}) {
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("{}");
  }
  ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("sub")));
  const QString Link = Folder.filePath(QStringLiteral("link.svg"));
  const QString LinkToLink = Folder.filePath(QStringLiteral("link2.svg"));
  const QString HardLink = Folder.filePath(QStringLiteral("hard.svg"));
  ASSERT_TRUE(QFile::link(Input, Link));
  ASSERT_TRUE(QFile::link(Link, LinkToLink));
  // QFile::link makes symbolic links here, so a hard link needs the system call. Its resolved path
  // stays hard.svg, so comparing resolved paths alone would call it another file.
  ASSERT_EQ(::link(QFile::encodeName(Input).constData(), QFile::encodeName(HardLink).constData()),
            0);

  const struct {
    QString Out;
    bool Same;
  } Cases[] = {
      {Input, true},
      {Folder.filePath(QStringLiteral("sub/../fig.svg")), true},
      {Link, true},
      {LinkToLink, true},
      {HardLink, true},
      {Other, false},
      {Folder.filePath(QStringLiteral("missing.svg")), false},
      {QString(), false},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(IsSameFile(Input, Case.Out), Case.Same) << Case.Out.toStdString();
    // Asked both ways round, since either name may be the link, missing or empty.
    EXPECT_EQ(IsSameFile(Case.Out, Input), Case.Same) << Case.Out.toStdString();
  }
}

TEST(FileIdentity, RelativeNameIsTheSameFile) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Input = Folder.filePath(QStringLiteral("fig.png"));
  QFile File(Input);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.close();
  // The current directory belongs to the whole process, so it is kept to be put back for later
  // tests.
  const QString Before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Folder.path()));
  EXPECT_TRUE(IsSameFile(QStringLiteral("fig.png"), Input));
  EXPECT_TRUE(IsSameFile(QStringLiteral("./fig.png"), QStringLiteral("fig.png")));
  QDir::setCurrent(Before);
}

} // namespace
