// The name a save or export writes, and whether the replace question is still to be asked; where
// the file dialogs open.

#include "app/FileNaming.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

TEST(FileNaming, TheWrittenNameAndWhetherToAsk) {
  const QStringList Figure{"monge"};
  const QStringList Export{"png", "svg", "pdf"};
  struct Case {
    const char* Typed;
    const char* Suffix;
    const QStringList& Known;
    QSet<QString> Present;
    TFinalName Final;
  };
  const Case Cases[] = {
      // The dialog checked "precious", which is not there, if it asked at all; the file written
      // would be.
      {"/d/precious", "monge", Figure, {"/d/precious.monge"}, {"/d/precious.monge", true}},
      {"/d/precious", "monge", Figure, {}, {"/d/precious.monge", false}},
      // Asked about "precious" is not asked about "precious.monge".
      {"/d/precious",
       "monge",
       Figure,
       {"/d/precious", "/d/precious.monge"},
       {"/d/precious.monge", true}},
      // The dialogs never ask: the very name written is asked about.
      {"/d/precious.monge", "monge", Figure, {"/d/precious.monge"}, {"/d/precious.monge", true}},
      {"/d/OLD.MONGE", "monge", Figure, {"/d/OLD.MONGE"}, {"/d/OLD.MONGE", true}},
      // A dot inside a name is no extension of ours.
      {"/d/Dr. Smith", "monge", Figure, {"/d/Dr. Smith.monge"}, {"/d/Dr. Smith.monge", true}},
      {"/d/notes.txt", "monge", Figure, {}, {"/d/notes.txt.monge", false}},
      {"/d/precious.", "monge", Figure, {"/d/precious.monge"}, {"/d/precious.monge", true}},
      {"/d/pic", "png", Export, {"/d/pic.png"}, {"/d/pic.png", true}},
      {"/d/pic", "pdf", Export, {"/d/pic.png"}, {"/d/pic.pdf", false}},
      // A name that says another export type keeps it.
      {"/d/pic.svg", "png", Export, {"/d/pic.svg"}, {"/d/pic.svg", true}},
      {"/d/pic.svg", "png", Export, {}, {"/d/pic.svg", false}},
      {"/d/pic.jpg", "png", Export, {"/d/pic.jpg.png"}, {"/d/pic.jpg.png", true}},
      {"", "png", Export, {}, {"", false}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Typed);
    const TFinalName Final =
        FinalFileName(QString::fromUtf8(C.Typed), QString::fromUtf8(C.Suffix), C.Known,
                      [&](const QString& Path) { return C.Present.contains(Path); });
    EXPECT_EQ(Final.Path.toStdString(), C.Final.Path.toStdString());
    EXPECT_EQ(Final.AskReplace, C.Final.AskReplace);
  }
}

TEST(FileNaming, DialogsOpenInTheFirstFolderThatIsThere) {
  struct Case {
    const char* What;
    const char* FigureFile;
    const char* LastFolder;
    QSet<QString> Present;
    const char* Start;
  };
  const Case Cases[] = {
      {"the figure's folder", "/w/fig.monge", "/last", {"/w", "/last", "/h/Documents", "/h"}, "/w"},
      {"the figure's folder has gone",
       "/w/fig.monge",
       "/last",
       {"/last", "/h/Documents", "/h"},
       "/last"},
      {"untitled", "", "/last", {"/last", "/h/Documents", "/h"}, "/last"},
      {"nothing used yet", "", "", {"/h/Documents", "/h"}, "/h/Documents"},
      {"the last folder has gone", "", "/last", {"/h/Documents", "/h"}, "/h/Documents"},
      {"no Documents folder", "", "", {"/h"}, "/h"},
      {"not even home", "", "", {}, "/"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(StartFolder(QString::fromUtf8(C.FigureFile), QString::fromUtf8(C.LastFolder),
                          QStringLiteral("/h/Documents"), QStringLiteral("/h"),
                          [&](const QString& Path) { return C.Present.contains(Path); })
                  .toStdString(),
              C.Start)
        << C.What;
  }
}

// A dialog lists a file whose name is not UTF-8 with U+FFFD in place of its bytes; that name would
// reach another file. A name that holds U+FFFD itself is a name like any other.
TEST(FileNaming, ANameStandsForAFileWhoseNameIsNotUtf8) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QByteArray Root = QFile::encodeName(Folder.path());
  for (const QByteArray& Made : {Root + "/fig\xff.monge", Root + "/real\xef\xbf\xbd.monge"}) {
    const int Descriptor = ::open(Made.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(Descriptor, 0);
    ::close(Descriptor);
  }
  ASSERT_EQ(::mkdir((Root + "/dir\xfe").constData(), 0755), 0);
  const QString Replacement(QChar::ReplacementCharacter);
  const struct {
    QString Name;
    bool Undecodable;
  } Cases[] = {
      {"fig" + Replacement + ".monge", true},
      {"dir" + Replacement + "/new.monge", true},
      {"dir" + Replacement, true},
      // It exists, with the character in its name.
      {"real" + Replacement + ".monge", false},
      // Nothing in the folder reads so: a new name that holds the character.
      {"new" + Replacement + ".monge", false},
      {"fig.monge", false},
      {"elsewhere" + Replacement + "/fig" + Replacement + ".monge", false},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(NamesUndecodableFile(Folder.filePath(C.Name)), C.Undecodable) << C.Name.toStdString();
  // Names QDir cannot spell are removed by their bytes.
  ::unlink((Root + "/fig\xff.monge").constData());
  ::rmdir((Root + "/dir\xfe").constData());
}

} // namespace
