// The command line: what each use asks for, and the program's exit statuses when it runs without
// a display.

#include "app/CommandLine.h"
#include "document/FigureFile.h"
#include "figure/WholeFigure.h"
#include "tests/support/FigureFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using TAction = TCommand::TAction;

// ParseCommandLine takes the argument list as a program receives it, with the program's name
// first, so the name is put in front here and the tables below list just what a user types.
TCommand Parse(QStringList Arguments) {
  Arguments.prepend(QStringLiteral("monge-circles"));
  return ParseCommandLine(Arguments);
}

TEST(CommandLine, ReadsEachUse) {
  struct Case {
    QStringList Arguments;
    TAction Action;
    const char* File;
    bool Random;
    TExportKind Kind;
    int Scale;
  };
  const Case Cases[] = {
      {{}, TAction::Window, "", false, TExportKind::None, 1},
      {{"a.monge"}, TAction::Window, "a.monge", false, TExportKind::None, 1},
      {{"--random"}, TAction::Window, "", true, TExportKind::None, 1},
      {{"--random", "--seed", "7"}, TAction::Window, "", true, TExportKind::None, 1},
      {{"a.monge", "--export", "a.png"}, TAction::Export, "a.monge", false, TExportKind::Png, 1},
      {{"a.monge", "--export", "a.PNG", "--scale", "4"},
       TAction::Export,
       "a.monge",
       false,
       TExportKind::Png,
       4},
      {{"--random", "--export", "r.svg"}, TAction::Export, "", true, TExportKind::Svg, 1},
      {{"--export=r.pdf", "--random"}, TAction::Export, "", true, TExportKind::Pdf, 1},
      {{"--random", "--export", "r.TEX"}, TAction::Export, "", true, TExportKind::TikzPage, 1},
      {{"--random", "--export", "r.tikz"}, TAction::Export, "", true, TExportKind::TikzPicture, 1},
      {{"a.monge", "--export", "a.gif"}, TAction::Export, "a.monge", false, TExportKind::Gif, 1},
      {{"--random", "--export", "a.WebP", "--scale", "2"},
       TAction::Export,
       "",
       true,
       TExportKind::WebP,
       2},
      {{"--help"}, TAction::Help, "", false, TExportKind::None, 1},
      {{"-h"}, TAction::Help, "", false, TExportKind::None, 1},
      {{"--version"}, TAction::Version, "", false, TExportKind::None, 1},
      {{"--help-all"}, TAction::HelpAll, "", false, TExportKind::None, 1},
      {{"--help", "--help-all"}, TAction::Help, "", false, TExportKind::None, 1},
      // Qt's own options are Qt's business.
      {{"-reverse", "-platform", "xcb", "a.monge"},
       TAction::Window,
       "a.monge",
       false,
       TExportKind::None,
       1},
      {{"--random", "--export", "r.png", "-platform", "xcb"},
       TAction::Export,
       "",
       true,
       TExportKind::Png,
       1},
  };
  for (const Case& C : Cases) {
    const TCommand Command = Parse(C.Arguments);
    const std::string What = C.Arguments.join(' ').toStdString();
    EXPECT_EQ(Command.Action, C.Action) << What << ": " << Command.Text.toStdString();
    EXPECT_EQ(Command.File, C.File) << What;
    EXPECT_EQ(Command.Random, C.Random) << What;
    EXPECT_EQ(Command.Kind, C.Kind) << What;
    EXPECT_EQ(Command.Scale, C.Scale) << What;
  }
  EXPECT_EQ(Parse({"--random", "--seed", "4294967295"}).Seed, 4294967295u);
  EXPECT_EQ(Parse({"a.monge", "--export", "b.monge"}).Kind, TExportKind::Figure);
  EXPECT_EQ(Parse({"--random", "--export", "b.MONGE"}).Kind, TExportKind::Figure);
  EXPECT_EQ(Parse({"-platform", "vnc"}).Platform, "vnc");
  EXPECT_TRUE(Parse({"--help"}).Text.contains("--export"));
}

TEST(CommandLine, ViewsNameWhatTheExportShows) {
  const struct {
    const char* List;
    TViews Views;
  } Cases[] = {
      {"labels", {false, false, true, false, false}},
      {"internal,axes", {true, true, false, false, false}},
      {" straightness , thick ", {false, false, false, true, true}},
      {"menelaus", {false, false, false, false, false, true}},
      {"labels,menelaus,thick", {false, false, true, false, true, true}},
      {"all", {true, true, true, true, true, true}},
      {"thick,all", {true, true, true, true, true, true}},
      // All is every view but the construction steps, so that today's exports stay as they were.
      {"construction", {.Construction = true}},
      {"all,construction", {true, true, true, true, true, true, true}},
  };
  for (const auto& C : Cases) {
    const TCommand Command = Parse({"--random", "--export", "a.svg", "--views", C.List});
    EXPECT_EQ(Command.Action, TAction::Export) << C.List << ": " << Command.Text.toStdString();
    EXPECT_EQ(Command.Views, C.Views) << C.List;
    EXPECT_TRUE(Command.ViewsGiven);
  }
  EXPECT_EQ(Parse({"--random", "--export", "a.svg"}).Views, TViews{}) << "the designed drawing";
  EXPECT_FALSE(Parse({"--random", "--export", "a.svg"}).ViewsGiven);
  // --step with every kind of export, from 1 to 9.
  for (const char* Out : {"a.png", "a.svg", "a.pdf", "a.tex", "a.gif", "a.webp", "a.monge"})
    for (const char* Step : {"1", "9"}) {
      const TCommand Command = Parse({"--random", "--export", Out, "--step", Step});
      EXPECT_EQ(Command.Action, TAction::Export) << Out << ": " << Command.Text.toStdString();
      EXPECT_EQ(Command.Step, std::atoi(Step)) << Out;
    }
}

// The animation's options, each at its range's ends, with their defaults where none is given;
// --seed seeds a FILE's drift too, and --border goes with every picture.
TEST(CommandLine, AnimationsAndBordersTakeTheirRanges) {
  struct Case {
    QStringList Arguments;
    int Seconds;
    int Fps;
    int Scale;
    TSurfaceBorder Border;
    std::optional<uint32_t> Seed;
  };
  const Case Cases[] = {
      {{"a.monge", "--export", "a.gif"}, 6, 25, 1, TSurfaceBorder::Designed, {}},
      {{"a.monge", "--export", "a.gif", "--seconds", "1", "--fps", "10"},
       1,
       10,
       1,
       TSurfaceBorder::Designed,
       {}},
      {{"a.monge", "--export", "a.gif", "--seconds", "60", "--fps", "50", "--scale", "2"},
       60,
       50,
       2,
       TSurfaceBorder::Designed,
       {}},
      {{"a.monge", "--export", "a.gif", "--fps", "20"}, 6, 20, 1, TSurfaceBorder::Designed, {}},
      {{"a.monge", "--export", "a.webp", "--fps", "1"}, 6, 1, 1, TSurfaceBorder::Designed, {}},
      {{"a.monge", "--export", "a.webp", "--fps", "60", "--seed", "9"},
       6,
       60,
       1,
       TSurfaceBorder::Designed,
       9u},
      {{"a.monge", "--export", "a.webp", "--fps", "24", "--border", "none"},
       6,
       24,
       1,
       TSurfaceBorder::None,
       {}},
      {{"--random", "--seed", "3", "--export", "a.gif", "--border", "full"},
       6,
       25,
       1,
       TSurfaceBorder::Full,
       3u},
      {{"a.monge", "--export", "a.tex", "--border", "full"}, 6, 25, 1, TSurfaceBorder::Full, {}},
      {{"a.monge", "--export", "a.png", "--border", "designed"},
       6,
       25,
       1,
       TSurfaceBorder::Designed,
       {}},
  };
  for (const Case& C : Cases) {
    const TCommand Command = Parse(C.Arguments);
    const std::string What = C.Arguments.join(' ').toStdString();
    EXPECT_EQ(Command.Action, TAction::Export) << What << ": " << Command.Text.toStdString();
    EXPECT_EQ(Command.Seconds, C.Seconds) << What;
    EXPECT_EQ(Command.FramesPerSecond, C.Fps) << What;
    EXPECT_EQ(Command.Scale, C.Scale) << What;
    EXPECT_EQ(Command.Border, C.Border) << What;
    EXPECT_EQ(Command.Seed, C.Seed) << What;
  }
}

// Each reason is one clause in the messages' style, to which the program adds its name, the
// pointer to the help and the full stop; it names what is wrong.
TEST(CommandLine, WrongUsageSaysWhyInOneLine) {
  struct Case {
    QStringList Arguments;
    const char* Names;
  };
  const Case Cases[] = {
      {{"--bogus"}, "unknown option \u201c--bogus\u201d"},
      {{"-bogus=1", "a.monge"}, "unknown option \u201c-bogus\u201d"},
      {{"a.monge", "b.monge"}, "one FILE at most"},
      {{""}, "FILE"},
      {{"a.monge", "--random"}, "--random"},
      {{"--seed", "3"}, "--seed"},
      {{"--random", "--seed", "-1"}, "\u201c-1\u201d"},
      {{"--random", "--seed", "4294967296"}, "\u201c4294967296\u201d"},
      {{"--random", "--seed", "x"}, "\u201cx\u201d"},
      {{"--random=yes"}, "--random takes no value"},
      {{"a.monge", "--export", "a.jpg"}, "\u201ca.jpg\u201d"},
      {{"a.monge", "--export", "a"}, "\u201ca\u201d"},
      {{"--export", "a.png"}, "--export"},
      {{"a.monge", "--export", "a.png", "--scale", "5"}, "\u201c5\u201d"},
      {{"a.monge", "--export", "a.png", "--scale", "0"}, "\u201c0\u201d"},
      {{"a.monge", "--export", "a.png", "--scale", "1.5"}, "\u201c1.5\u201d"},
      {{"a.monge", "--export", "a.svg", "--scale", "2"}, "--scale"},
      {{"a.monge", "--export", "a.pdf", "--scale", "1"}, "--scale"},
      {{"a.monge", "--scale", "2"}, "--scale"},
      {{"a.monge", "--export"}, "--export needs a value"},
      {{"-platform"}, "-platform needs a value"},
      // Given twice, one value would silently win over the other.
      {{"--random", "--export", "a.png", "--export", "b.svg"}, "--export"},
      {{"--random", "--export=a.png", "--export", "a.png"}, "--export"},
      {{"a.monge", "--export", "a.png", "--scale", "2", "--scale", "3"}, "--scale"},
      {{"--random", "--seed", "1", "--seed", "1"}, "--seed"},
      {{"--random", "--random"}, "--random"},
      {{"--random", "--export", "a.png", "--views", "labels,colour"}, "\u201clabels,colour\u201d"},
      {{"--random", "--export", "a.png", "--views", ""}, "the views are"},
      {{"--random", "--views", "labels"}, "--views goes with --export"},
      {{"--random", "--export", "a.png", "--views", "all", "--views", "thick"}, "--views"},
      {{"--random", "--export", "a.tex", "--scale", "2"}, "--scale"},
      // The animations' ranges, and what goes only with them.
      {{"a.monge", "--export", "a.gif", "--fps", "24"}, "\u201c24\u201d"},
      {{"a.monge", "--export", "a.gif", "--fps", "60"}, "10, 20, 25 or 50"},
      {{"a.monge", "--export", "a.webp", "--fps", "61"}, "\u201c61\u201d"},
      {{"a.monge", "--export", "a.webp", "--fps", "0"}, "from 1 to 60"},
      {{"a.monge", "--export", "a.webp", "--fps", "2.5"}, "\u201c2.5\u201d"},
      {{"a.monge", "--export", "a.gif", "--seconds", "0"}, "\u201c0\u201d"},
      {{"a.monge", "--export", "a.gif", "--seconds", "61"}, "from 1 to 60"},
      {{"a.monge", "--export", "a.webp", "--seconds", "six"}, "\u201csix\u201d"},
      {{"a.monge", "--export", "a.gif", "--scale", "3"}, "from 1 to 2"},
      {{"a.monge", "--export", "a.webp", "--scale", "0"}, "\u201c0\u201d"},
      {{"a.monge", "--export", "a.png", "--seconds", "6"}, "--seconds goes with --export to a GIF"},
      {{"a.monge", "--export", "a.svg", "--fps", "25"}, "--fps goes with --export to a GIF"},
      {{"a.monge", "--seconds", "6"}, "--seconds goes with --export"},
      {{"--random", "--fps", "25"}, "--fps goes with --export"},
      {{"a.monge", "--export", "a.png", "--seed", "3"}, "--seed goes with --random or"},
      {{"--random", "--export", "a.gif", "--fps", "25", "--fps", "50"}, "--fps may be given"},
      {{"--random", "--export", "a.gif", "--seconds", "2", "--seconds", "2"}, "--seconds may"},
      // The border of every picture, and none for a figure file.
      {{"a.monge", "--export", "a.png", "--border", "thick"}, "\u201cthick\u201d"},
      {{"a.monge", "--export", "a.png", "--border", "Full"}, "designed, full or none"},
      {{"a.monge", "--border", "full"}, "--border goes with --export"},
      {{"--random", "--export", "a.svg", "--border", "full", "--border", "none"}, "--border"},
      {{"a.monge", "--export", "b.monge", "--border", "full"}, "a figure file"},
      // The frame of every picture, and a file's only where there is a file.
      {{"a.monge", "--export", "a.png", "--frame", "wide"}, "designed, whole or file"},
      {{"a.monge", "--frame", "whole"}, "--frame goes with --export"},
      {{"--random", "--export", "a.png", "--frame", "file"}, "--frame file needs a FILE"},
      {{"a.monge", "--export", "a.svg", "--frame", "whole", "--frame", "designed"}, "--frame"},
      {{"a.monge", "--export", "b.monge", "--frame", "whole"}, "a figure file"},
      // The construction's step, checked before any file is read.
      {{"missing.monge", "--export", "a.png", "--step", "10"},
       "--step must be a whole number from 1 to 9"},
      {{"a.monge", "--export", "a.svg", "--step", "0"}, "\u201c0\u201d"},
      {{"a.monge", "--export", "b.monge", "--step", "two"}, "\u201ctwo\u201d"},
      {{"a.monge", "--export", "a.gif", "--step", "4", "--step", "5"}, "--step may be given"},
      {{"a.monge", "--step", "3"}, "--step goes with --export"},
      {{"a.monge", "--export", "a.png", "--views", "construction,grid"},
       "and construction, or all"},
      {{"a.monge", "--export", "b.monge", "--scale", "2"}, "--scale is for PNG, GIF and WebP"},
      {{"a.monge", "--export", "b.monge", "--seconds", "2"}, "--seconds goes with"},
  };
  for (const Case& C : Cases) {
    const TCommand Command = Parse(C.Arguments);
    const std::string What = C.Arguments.join(' ').toStdString();
    EXPECT_EQ(Command.Action, TAction::WrongUsage) << What;
    const std::string Text = Command.Text.toStdString();
    EXPECT_TRUE(Command.Text.contains(QString::fromUtf8(C.Names))) << What << ": " << Text;
    EXPECT_FALSE(Command.Text.contains('\n')) << Text;
    EXPECT_FALSE(Command.Text.contains('\'') || Command.Text.contains('"')) << Text;
    EXPECT_FALSE(Command.Text.endsWith('.')) << Text;
    EXPECT_FALSE(Command.Text.front().isUpper() && !Command.Text.startsWith("FILE")) << Text;
  }
}

// Raw argv bytes, as a shell passes them.
TCommand ParseBytes(std::initializer_list<const char*> Arguments) {
  // The vector holds pointers to string literals, which outlive the call. Unlike a real argv it
  // has no null pointer at its end, so the count passed along is what marks where it stops.
  std::vector<const char*> Argv{"monge-circles"};
  Argv.insert(Argv.end(), Arguments);
  return ParseCommandLine(DecodeArguments(static_cast<int>(Argv.size()), Argv.data()));
}

TEST(CommandLine, ANameThatIsNotUtf8IsRefusedNotChanged) {
  struct Case {
    std::initializer_list<const char*> Arguments;
    int Status;
    const char* Says;
  };
  // The byte ff cannot occur in UTF-8. The byte c3 opens a two-byte character that the full stop
  // after it does not complete, so one replacement character is shown and the full stop survives.
  // The status tells which name was at fault, 2 for FILE and 3 for OUT; with both wrong, as in the
  // last row, FILE is reported.
  const Case Cases[] = {
      {{"fig\xff.monge", "--export", "out.png"}, 2, "cannot open \u201cfig\ufffd.monge\u201d"},
      {{"fig\xff.monge"}, 2, "cannot open \u201cfig\ufffd.monge\u201d"},
      {{"fig.monge", "--export", "out\xff.png"}, 3, "cannot write \u201cout\ufffd.png\u201d"},
      {{"fig.monge", "--export=out\xc3.png"}, 3, "cannot write \u201cout\ufffd.png\u201d"},
      // A surrogate written out in UTF-8 is not UTF-8 either.
      {{"--random", "--export", "\xed\xa0\x80.svg"}, 3, "cannot write \u201c"},
      {{"fig\xfe.monge", "--export", "out\xff.png"}, 2, "cannot open"},
  };
  for (const Case& C : Cases) {
    const TCommand Command = ParseBytes(C.Arguments);
    EXPECT_EQ(Command.Action, TAction::Refused) << *C.Arguments.begin();
    EXPECT_EQ(Command.Status, C.Status) << *C.Arguments.begin();
    // The expected texts are written as a user sees them, so the message goes through VisibleText
    // before it is compared.
    const QString Shown = VisibleText(Command.Text);
    EXPECT_TRUE(Shown.startsWith(QString::fromUtf8(C.Says))) << Shown.toStdString();
    EXPECT_TRUE(Shown.endsWith(": the file name is not valid UTF-8.")) << Shown.toStdString();
  }
  // Usage comes first: the command is wrong whatever its names.
  EXPECT_EQ(ParseBytes({"fig\xff.monge", "--random"}).Action, TAction::WrongUsage);
  // Valid UTF-8 is carried whole: the replacement character itself, a leading byte-order mark.
  const TCommand Replacement = ParseBytes({"fig.monge", "--export", "out\xef\xbf\xbd.png"});
  // Finding U+FFFD in a decoded name is therefore no proof of a bad byte: here it is a real part
  // of the name, and the export goes ahead.
  EXPECT_EQ(Replacement.Action, TAction::Export);
  EXPECT_EQ(Replacement.Out, QString::fromUtf8("out\ufffd.png"));
  // The bytes ef bb bf are the byte-order mark and c3 a9 is the letter é, so the name is the mark
  // followed by "été.monge".
  const TCommand Marked = ParseBytes({"\xef\xbb\xbf\xc3\xa9t\xc3\xa9.monge"});
  EXPECT_EQ(Marked.Action, TAction::Window);
  // (QString::fromUtf8 would drop that mark, and so open another file.)
  EXPECT_EQ(Marked.File, QChar(u'\xfeff') + QString::fromUtf8("\u00e9t\u00e9.monge"));
}

TEST(CommandLine, MessagesShowEveryCharacterAndNoControl) {
  // A control character below 0x20 is shown by the picture at U+2400 plus its code: newline 0x0a
  // gives U+240A and escape 0x1b gives U+241B. Delete, 0x7f, has its picture at U+2421. The
  // control 0x9b becomes U+FFFD, and so does a surrogate without its partner; the last row has a
  // low one before a high one, which do not pair, hence two marks. The emoji is a proper pair and
  // stays.
  const struct {
    QString Text;
    const char* Shown;
  } Cases[] = {
      {QString::fromUtf8("caf\u00e9 \u2260 \U0001F600"), "caf\u00e9 \u2260 \U0001F600"},
      {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), "a\u2400b"},
      {QStringLiteral("one\ntwo\r"), "one\u240atwo\u240d"},
      {QStringLiteral("\x1b[31mred\x7f"), "\u241b[31mred\u2421"},
      {QString(QChar(u'\x9b')) + QStringLiteral("2J"), "\ufffd2J"},
      {QString(QChar(u'\xdcff')) + QChar(u'\xd83d') + QStringLiteral("x"), "\ufffd\ufffdx"},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(VisibleText(C.Text), QString::fromUtf8(C.Shown)) << C.Shown;
}

TEST(CommandLine, TheSameSeedGivesTheSameFigure) {
  // The third figure, from another seed, guards against a generator that ignores its seed: the
  // comparison of A with B alone would pass then too.
  const TFigure A = RandomFigure(11), B = RandomFigure(11), C = RandomFigure(12);
  ASSERT_EQ(A.CircleCount, 3);
  EXPECT_TRUE(A.HasRedLine());
  EXPECT_TRUE(ShowsSameFigure(A, B));
  EXPECT_FALSE(ShowsSameFigure(A, C));
}

// The installed program, run as a user runs it, with no display at all.
class ProgramTest : public testing::Test {
protected:
  struct TRun {
    int Status = -1;
    QByteArray Out, Err;
  };
  // An empty Language leaves the language settings of the surrounding environment as they are.
  TRun Run(const QStringList& Arguments, const QString& Language = QString()) {
    return Start(QStringLiteral(MONGE_PROGRAM), Arguments, Language);
  }
  // With arguments that are raw bytes, which a QStringList cannot hold: a shell expands them
  // from octal escapes.
  TRun RunBytes(const QList<QByteArray>& Arguments) {
    // The script takes the program's path off the list, then goes once round the remaining
    // arguments: a round drops the first, decodes it with printf's %b and appends the result, so
    // after the last round the decoded ones stand in their old order. The full stop added by
    // printf and cut off again keeps newlines at the end of an argument, which command
    // substitution would strip. The "sh" before the path becomes $0, so that the path is $1.
    QStringList Shell{QStringLiteral("-c"),
                      QStringLiteral("p=$1; shift\n"
                                     "for a do shift; v=$(printf '%b.' \"$a\"); set -- \"$@\" "
                                     "\"${v%.}\"; done\n"
                                     "exec \"$p\" \"$@\""),
                      QStringLiteral("sh"), QStringLiteral(MONGE_PROGRAM)};
    for (const QByteArray& Argument : Arguments) {
      QString Escaped;
      for (const char Byte : Argument) {
        const auto Code = static_cast<unsigned char>(Byte);
        // Bytes outside printable ASCII become \0 and three octal digits, so ff is passed as
        // \0377. The backslash is escaped as well, because %b would otherwise read it as the start
        // of an escape. What is left is plain ASCII, which a QString carries unchanged.
        Escaped += Code < 0x20 || Code >= 0x7f || Byte == '\\'
                       ? QStringLiteral("\\0%1").arg(Code, 3, 8, QLatin1Char('0'))
                       : QString(QLatin1Char(Byte));
      }
      Shell.append(Escaped);
    }
    return Start(QStringLiteral("/bin/sh"), Shell, QString());
  }
  // Path gives a name in the folder as bytes, for system calls and RunBytes, and so can hold a
  // name that is not UTF-8. In gives it as a QString for Qt and Run.
  QByteArray Path(const char* Name) const { return QFile::encodeName(Folder.path()) + '/' + Name; }
  QString In(const QString& Name) const { return Folder.filePath(Name); }

  // GoogleTest makes a new fixture for each test, so a test starts with empty folders, and they
  // are removed with it.
  QTemporaryDir Folder;
  QTemporaryDir Runtime;
  // The display the program is given; none when empty.
  QString Display;

private:
  TRun Start(const QString& Program, const QStringList& Arguments, const QString& Language) {
    QProcess P;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    // For "de_DE" this sets LANGUAGE to de and LANG to de_DE.UTF-8. LC_ALL and LC_MESSAGES take
    // precedence over LANG, so values inherited from the tester's session are removed.
    if (!Language.isEmpty()) {
      Env.insert(QStringLiteral("LANGUAGE"), Language.left(2));
      Env.insert(QStringLiteral("LANG"), Language + QStringLiteral(".UTF-8"));
      Env.remove(QStringLiteral("LC_ALL"));
      Env.remove(QStringLiteral("LC_MESSAGES"));
    }
    // The tests may run inside a desktop session or with a Qt platform chosen; inherited by the
    // program, either would let it find a display that these tests count on being absent.
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      Env.remove(QString::fromLatin1(Name));
    if (!Display.isEmpty())
      Env.insert(QStringLiteral("DISPLAY"), Display);
    // A session's runtime folder, as a desktop login gives one.
    Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
    P.setProcessEnvironment(Env);
    P.start(Program, Arguments);
    // An EXPECT because an ASSERT cannot be used in a function that returns a value. It fails both
    // when the program does not start and when it runs longer than 30 seconds.
    EXPECT_TRUE(P.waitForFinished(30000));
    // An exit code means nothing after a crash, so a crash is reported as -1, which matches none
    // of the statuses the tests expect.
    return {P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1, P.readAllStandardOutput(),
            P.readAllStandardError()};
  }
};

// The help and the complaints about a wrong command line come in the session's language.
// The same command writes the same bytes: a seeded random figure and its drift, a FILE's drift
// with the default seed or a given one, the figure file itself. Another seed, another drift.
TEST_F(ProgramTest, TheSameCommandWritesTheSameBytes) {
  {
    QFile F(In("one.monge"));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(FigureFileBytes(MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}})));
  }
  const auto Bytes = [this](QStringList Arguments, const QString& Out) {
    QFile::remove(In(Out));
    Arguments << "--export" << In(Out);
    const TRun R = Run(Arguments);
    EXPECT_EQ(R.Status, 0) << Arguments.join(' ').toStdString() << R.Err.toStdString();
    QFile F(In(Out));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  };
  const QStringList Short{"--seconds", "1", "--fps", "10"};
  const QStringList Commands[] = {
      QStringList{"--random", "--seed", "7"} + Short,
      QStringList{In("one.monge")} + Short,
      QStringList{In("one.monge"), "--seed", "3"} + Short,
  };
  for (const QStringList& Command : Commands)
    for (const char* Out : {"a.gif", "a.webp"}) {
      const QByteArray First = Bytes(Command, Out);
      EXPECT_FALSE(First.isEmpty());
      EXPECT_EQ(Bytes(Command, Out), First) << Command.join(' ').toStdString() << " " << Out;
    }
  EXPECT_NE(Bytes(Commands[1], "a.gif"), Bytes(Commands[2], "a.gif")) << "the seed drives it";
  EXPECT_NE(Bytes(QStringList{"--random", "--seed", "8"} + Short, "a.gif"),
            Bytes(Commands[0], "a.gif"));

  // The figure file of a seeded random figure is the one the window would save.
  const QByteArray Figure = Bytes({"--random", "--seed", "7"}, "r.monge");
  EXPECT_EQ(Figure, FigureFileBytes(RandomFigure(7)));
  EXPECT_EQ(Bytes({"--random", "--seed", "7"}, "r.monge"), Figure);
  EXPECT_EQ(Bytes({In("one.monge")}, "copy.monge"),
            FigureFileBytes(ReadFigureFile(In("one.monge")).Figure));
}

// --frame whole shows the figure's whole plane: for circles whose meeting points lie far off the
// surface, every red marker is on the picture, where the designed frame shows fewer; the
// designed frame is the default, and file is the designed one while files keep no view.
TEST_F(ProgramTest, FrameWholeShowsEveryMeetingPoint) {
  const TFigure F = MakeFigure({{150, 150, 60}, {450, 170, 45}, {300, 430, 30}}, TLines::Built);
  {
    QFile File(In("far.monge"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(FigureFileBytes(F));
  }
  const auto Picture = [this](const QStringList& Frame) {
    QFile::remove(In("f.png"));
    const TRun R = Run(QStringList{In("far.monge"), "--export", In("f.png")} + Frame);
    EXPECT_EQ(R.Status, 0) << R.Err.toStdString();
    return QImage(In("f.png"));
  };
  const TPlaneView Whole = WholeFigureView(F).View;
  const QImage Shown = Picture({"--frame", "whole"});
  ASSERT_FALSE(Shown.isNull());
  for (const TPoint P : {TPoint{1350, 230}, TPoint{450, 710}, TPoint{0, 950}}) {
    const TPoint At = SurfacePixelOf(Whole, P);
    ASSERT_TRUE(Shown.rect().contains(At.X, At.Y)) << P.X << ", " << P.Y;
    // A marker is a red ring round the point.
    bool Red = false;
    for (int DY = -3; DY <= 3; ++DY)
      for (int DX = -3; DX <= 3; ++DX)
        Red = Red || Shown.pixelColor(At.X + DX, At.Y + DY) == QColor(255, 0, 0);
    EXPECT_TRUE(Red) << P.X << ", " << P.Y;
  }
  const QImage Designed = Picture({});
  EXPECT_EQ(Picture({"--frame", "designed"}), Designed);
  EXPECT_EQ(Picture({"--frame", "file"}), Designed);
  EXPECT_NE(Shown, Designed);
}

// ImageMagick, as a slide program would, finds every frame: seconds times the rate.
TEST_F(ProgramTest, TheAnimationsFramesDecodeElsewhere) {
  const QString Identify = QStandardPaths::findExecutable("identify");
  if (Identify.isEmpty())
    GTEST_SKIP() << "identify (imagemagick) is not installed";
  const struct {
    const char* Out;
    const char* Seconds;
    const char* Fps;
    int Frames;
  } Cases[] = {{"a.gif", "2", "10", 20}, {"b.gif", "1", "25", 25}, {"c.webp", "2", "6", 12}};
  for (const auto& C : Cases) {
    const TRun R = Run({"--random", "--seed", "11", "--export", In(C.Out), "--seconds", C.Seconds,
                        "--fps", C.Fps, "--views", "all"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    QProcess P;
    P.start(Identify, {"-format", "%w %h\n", In(C.Out)});
    ASSERT_TRUE(P.waitForFinished(60'000));
    const QStringList Lines =
        QString::fromUtf8(P.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(Lines.size(), C.Frames) << C.Out << ": " << P.readAllStandardError().toStdString();
  }
}

// The help and the complaints about a wrong command line come in the session's language.
TEST_F(ProgramTest, SpeaksTheSessionsLanguage) {
  const TRun Help = Run({"--help"}, "de_DE");
  EXPECT_EQ(Help.Status, 0);
  // Option names stay the same in every language, so their presence shows that the help was
  // printed, and the absence of the English phrase shows that it was translated.
  EXPECT_TRUE(Help.Out.contains("--export")) << Help.Out.toStdString();
  EXPECT_FALSE(Help.Out.contains("Write OUT")) << Help.Out.toStdString();
  const TRun Wrong = Run({"--scale", "9", "--random", "--export", In("a.png")}, "de_DE");
  EXPECT_EQ(Wrong.Status, 1);
  EXPECT_TRUE(Wrong.Err.startsWith("monge-circles: ")) << Wrong.Err.toStdString();
  EXPECT_TRUE(Wrong.Err.contains("--scale")) << Wrong.Err.toStdString();
  EXPECT_TRUE(Wrong.Err.contains("siehe monge-circles --help")) << Wrong.Err.toStdString();
  EXPECT_FALSE(Wrong.Err.contains("whole number")) << Wrong.Err.toStdString();
  // The same mistake in English confirms that "whole number" really is part of this message;
  // without it, the phrase's absence from the German one would prove little.
  const TRun English = Run({"--scale", "9", "--random", "--export", In("a.png")}, "en_GB");
  EXPECT_TRUE(English.Err.contains("whole number from 1 to 4")) << English.Err.toStdString();
}

// A figure file keeps the lesson its export asks for, and an export of it shows that lesson
// unless --views or --step says otherwise; a lesson that does not read is said and left out.
TEST_F(ProgramTest, ExportsKeepAndShowTheLesson) {
  {
    QFile F(In("plain.monge"));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(FigureFileBytes(MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}})));
    QFile Bad(In("bad-lesson.monge"));
    ASSERT_TRUE(Bad.open(QIODevice::WriteOnly));
    Bad.write(R"({"format": "monge-circles", "version": 1, "circles": [], "lesson": {"step": 0}})");
  }
  const TRun Keep = Run({In("plain.monge"), "--export", In("lesson.monge"), "--views",
                         "labels,thick", "--step", "5"});
  ASSERT_EQ(Keep.Status, 0) << Keep.Err.toStdString();
  const TReadResult Kept = ReadFigureFile(In("lesson.monge"));
  ASSERT_TRUE(Kept.Ok && Kept.HasLesson);
  EXPECT_EQ(
      Kept.Lesson.Views,
      (TViews{.Labels = true, .ThickLines = true, .Construction = true, .ConstructionStep = 5}));
  // Again from the lesson's file: it keeps its lesson, and its picture is the lesson's.
  ASSERT_EQ(Run({In("lesson.monge"), "--export", In("again.monge")}).Status, 0);
  EXPECT_EQ(ReadFigureFile(In("again.monge")).Lesson, Kept.Lesson);
  ASSERT_EQ(Run({In("lesson.monge"), "--export", In("lesson.svg")}).Status, 0);
  ASSERT_EQ(Run({In("plain.monge"), "--export", In("asked.svg"), "--views",
                 "labels,thick,construction", "--step", "5"})
                .Status,
            0);
  const auto Bytes = [this](const char* Name) {
    QFile F(In(Name));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
  };
  EXPECT_FALSE(Bytes("lesson.svg").isEmpty());
  EXPECT_EQ(Bytes("lesson.svg"), Bytes("asked.svg"));
  // --views in place of the lesson's views, its step kept; --step shows the construction.
  ASSERT_EQ(Run({In("lesson.monge"), "--export", In("other.monge"), "--views", "axes"}).Status, 0);
  EXPECT_EQ(ReadFigureFile(In("other.monge")).Lesson.Views,
            (TViews{.Axes = true, .ConstructionStep = 5}));
  ASSERT_EQ(Run({In("plain.monge"), "--export", In("steps.monge"), "--step", "2"}).Status, 0);
  EXPECT_EQ(ReadFigureFile(In("steps.monge")).Lesson.Views,
            (TViews{.Construction = true, .ConstructionStep = 2}));
  // An export of a plain figure stays the designed drawing.
  ASSERT_EQ(Run({In("plain.monge"), "--export", In("plain.svg")}).Status, 0);
  ASSERT_EQ(Run({In("plain.monge"), "--export", In("plain-all.svg"), "--views", "all"}).Status, 0);
  EXPECT_NE(Bytes("plain.svg"), Bytes("lesson.svg"));
  const TRun Bad = Run({In("bad-lesson.monge"), "--export", In("bad.png")});
  EXPECT_EQ(Bad.Status, 0) << Bad.Err.toStdString();
  EXPECT_TRUE(Bad.Err.contains("opened without its lesson")) << Bad.Err.toStdString();
  EXPECT_TRUE(QFile::exists(In("bad.png")));
}

TEST_F(ProgramTest, ExitStatusesWithoutADisplay) {
  {
    QFile F(In("one.monge"));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(FigureFileBytes(MakeFigure({{160, 260, 110}, {360, 180, 60}}, TLines::Built)));
    QFile Bad(In("bad.monge"));
    ASSERT_TRUE(Bad.open(QIODevice::WriteOnly));
    Bad.write("{]");
  }
  struct Case {
    QStringList Arguments;
    int Status;
    const char* Written; // the file that must exist afterwards, or none
  };
  const Case Cases[] = {
      {{"--help"}, 0, nullptr},
      {{"--version"}, 0, nullptr},
      {{In("one.monge"), "--export", In("one.png")}, 0, "one.png"},
      {{In("one.monge"), "--export", In("one.svg")}, 0, "one.svg"},
      {{"--random", "--seed", "5", "--export", In("r.pdf")}, 0, "r.pdf"},
      {{"--random", "--seed", "5", "--export", In("r2.png"), "--scale", "2"}, 0, "r2.png"},
      {{"--random", "--seed", "5", "--export", In("r.tex"), "--views", "all"}, 0, "r.tex"},
      {{"--random", "--seed", "5", "--export", In("r.tikz"), "--views", "all"}, 0, "r.tikz"},
      {{"--random", "--export", In("v.png"), "--views", "bogus"}, 1, nullptr},
      {{"--bogus"}, 1, nullptr},
      {{}, 1, nullptr}, // the window, and no display to show it on
      {{In("missing.monge"), "--export", In("m.png")}, 2, nullptr},
      {{In("bad.monge"), "--export", In("b.png")}, 2, nullptr},
      {{In("one.monge"), "--export", In("no folder/x.png")}, 3, nullptr},
      // Nothing is shown, so Qt's platform options do not matter; they never abort the program.
      {{"--random", "--seed", "1", "--export", In("p1.png"), "-platform", "xcb"}, 0, "p1.png"},
      {{"--random", "--seed", "1", "--export", In("p2.svg"), "-platform", "bogus"}, 0, "p2.svg"},
      {{"-platform=bogus", "-style", "nosuch", "--random", "--export", In("p3.pdf")}, 0, "p3.pdf"},
      {{"--help", "-platform", "bogus"}, 0, nullptr},
      {{"--version", "-platform", "xcb"}, 0, nullptr},
      {{"--help-all", "-platform", "xcb"}, 0, nullptr},
      {{"--bogus", "-platform", "bogus"}, 1, nullptr},
      // An option given twice writes nothing.
      {{"--random", "--export", In("t1.png"), "--export", In("t2.svg")}, 1, nullptr},
      {{In("one.monge"), "--export", In("t3.png"), "--scale", "2", "--scale", "3"}, 1, nullptr},
      {{"--random", "--seed", "1", "--seed", "2", "--export", In("t4.png")}, 1, nullptr},
      {{In("one.monge"), In("one.monge"), "--export", In("t5.png")}, 1, nullptr},
      // The animations and the figure file; ranges refused before anything is written.
      {{In("one.monge"), "--export", In("a.gif"), "--seconds", "1", "--fps", "10"}, 0, "a.gif"},
      {{"--random", "--export", In("a.webp"), "--seconds", "1", "--fps", "4"}, 0, "a.webp"},
      {{"--random", "--seed", "5", "--export", In("r.monge")}, 0, "r.monge"},
      {{In("one.monge"), "--export", In("t6.gif"), "--fps", "24"}, 1, nullptr},
      {{In("one.monge"), "--export", In("t7.webp"), "--seconds", "90"}, 1, nullptr},
      {{In("one.monge"), "--export", In("t8.gif"), "--scale", "3"}, 1, nullptr},
      {{In("one.monge"), "--export", In("t9.png"), "--border", "thin"}, 1, nullptr},
      // A step out of range is wrong usage, said before the file is looked for.
      {{In("missing.monge"), "--export", In("t10.png"), "--step", "10"}, 1, nullptr},
      {{In("one.monge"), "--export", In("s.pdf"), "--step", "4"}, 0, "s.pdf"},
  };
  for (const Case& C : Cases) {
    const TRun R = Run(C.Arguments);
    const std::string What = C.Arguments.join(' ').toStdString();
    EXPECT_EQ(R.Status, C.Status) << What << "\n" << R.Err.toStdString();
    if (C.Status != 0) {
      EXPECT_EQ(R.Err.count('\n'), 1) << What << ": one line\n" << R.Err.toStdString();
      EXPECT_TRUE(R.Err.startsWith("monge-circles: ")) << R.Err.toStdString();
      EXPECT_TRUE(R.Err.endsWith(".\n")) << R.Err.toStdString();
      EXPECT_FALSE(R.Err.contains(". (") || R.Err.contains("..")) << R.Err.toStdString();
    }
    if (C.Written) {
      EXPECT_TRUE(QFile::exists(In(C.Written))) << What;
    }
  }
  for (const char* Name : {"m.png", "b.png", "t1.png", "t2.svg", "t3.png", "t4.png", "t5.png",
                           "t6.gif", "t7.webp", "t8.gif", "t9.png", "t10.png"})
    EXPECT_FALSE(QFile::exists(In(Name))) << Name;
  EXPECT_EQ(QImage(In("r2.png")).size(), QSize(1138, 1138));

  // An OUT that is a pipe is refused and stays a pipe: replacing it would leave a plain file
  // where the reader of the pipe waits.
  const QByteArray Pipe = QFile::encodeName(In("pipe.png"));
  ASSERT_EQ(::mkfifo(Pipe.constData(), 0644), 0);
  const TRun ToPipe = Run({"--random", "--seed", "1", "--export", In("pipe.png")});
  EXPECT_EQ(ToPipe.Status, 3) << ToPipe.Err.toStdString();
  EXPECT_TRUE(ToPipe.Err.contains("pipe")) << ToPipe.Err.toStdString();
  struct stat PipeInfo {};
  ASSERT_EQ(::lstat(Pipe.constData(), &PipeInfo), 0);
  EXPECT_TRUE(S_ISFIFO(PipeInfo.st_mode));

  EXPECT_TRUE(Run({"--help"}).Out.contains("--export"));
  EXPECT_TRUE(Run({"--version"}).Out.startsWith("monge-circles 1."));

  // The same seed, the same bytes, whatever the file is called.
  ASSERT_EQ(Run({"--random", "--seed", "9", "--export", In("s1.png")}).Status, 0);
  ASSERT_EQ(Run({"--random", "--seed", "9", "--export", In("s2.png")}).Status, 0);
  QFile A(In("s1.png")), B(In("s2.png"));
  ASSERT_TRUE(A.open(QIODevice::ReadOnly) && B.open(QIODevice::ReadOnly));
  EXPECT_EQ(A.readAll(), B.readAll());
}

// The usage message, whole: the program's name, one clause, the way to the help, one full stop.
TEST_F(ProgramTest, WrongUsageKeepsTheMessagesStyle) {
  // The whole message is compared, so a change to its wording has to be made here too.
  EXPECT_EQ(Run({"--bogus"}).Err,
            "monge-circles: unknown option \u201c--bogus\u201d (see monge-circles --help).\n");
  EXPECT_EQ(Run({"--random", "--export", In("a.png"), "--export", In("b.png")}).Err,
            "monge-circles: --export may be given only once (see monge-circles --help).\n");
  const TRun German = Run({"--bogus"}, "de_DE");
  EXPECT_EQ(German.Status, 1);
  // German opens a quotation with U+201E and closes it with U+201C, the mark that opens one in
  // English, so the quotes are translated along with the words.
  EXPECT_TRUE(German.Err.contains("\u201e--bogus\u201c")) << German.Err.toStdString();
  EXPECT_FALSE(German.Err.contains("unknown")) << German.Err.toStdString();
  const TRun Twice = Run({"--random", "--seed", "1", "--seed", "2"}, "de_DE");
  EXPECT_EQ(Twice.Status, 1);
  EXPECT_TRUE(Twice.Err.contains("--seed")) << Twice.Err.toStdString();
  EXPECT_FALSE(Twice.Err.contains("only once")) << Twice.Err.toStdString();
}

// The full help lists Qt's own options as well, and needs no display, reachable or not.
TEST_F(ProgramTest, TheFullHelpNamesQtsOptions) {
  for (const char* Screen : {"", ":98"}) {
    Display = QString::fromLatin1(Screen);
    const TRun Help = Run({"--help-all"});
    EXPECT_EQ(Help.Status, 0) << Screen << Help.Err.toStdString();
    EXPECT_TRUE(Help.Out.contains("--export")) << Help.Out.toStdString();
    EXPECT_TRUE(Help.Out.contains("platform <")) << Help.Out.toStdString();
    EXPECT_TRUE(Help.Err.isEmpty()) << Help.Err.toStdString();
  }
  // In the session's language, Qt's options too.
  const TRun German = Run({"--help-all"}, "de_DE");
  EXPECT_FALSE(German.Out.contains("The window's title")) << German.Out.toStdString();
}

// Every option the full help names is one the program takes: --qmljsdebugger, which Qt lists for
// every program, was refused as unknown.
TEST(CommandLine, TheFullHelpListsOnlyOptionsThatWork) {
  const TCommand All = ParseCommandLine({"monge-circles", "--help-all"});
  ASSERT_EQ(All.Action, TCommand::TAction::HelpAll);
  const QRegularExpression Listed(R"(^\s+(?:-\w, )?--([\w-]+)( <[^>]+>)?)",
                                  QRegularExpression::MultilineOption);
  QStringList Names;
  for (auto Match = Listed.globalMatch(All.Text); Match.hasNext();) {
    const auto Option = Match.next();
    Names.append(Option.captured(1));
    QStringList Arguments{"monge-circles", "--" + Option.captured(1)};
    if (!Option.captured(2).isEmpty())
      Arguments.append("value");
    // Known, whatever else the command lacks.
    const TCommand C = ParseCommandLine(Arguments);
    EXPECT_FALSE(C.Action == TCommand::TAction::WrongUsage && C.Text.startsWith("unknown option"))
        << Arguments.join(' ').toStdString() << ": " << C.Text.toStdString();
  }
  EXPECT_GE(Names.size(), 20) << Names.join(", ").toStdString();
  for (const char* Qt : {"platform", "style", "reverse", "qwindowgeometry", "display"})
    EXPECT_TRUE(Names.contains(Qt)) << Qt;
  EXPECT_FALSE(All.Text.contains("qmljsdebugger"));
  EXPECT_TRUE(ParseCommandLine({"monge-circles", "--qmljsdebugger=port:1234"})
                  .Text.startsWith("unknown option"));
}

// The help names every kind of wrong usage the README names.
TEST(CommandLine, TheHelpNamesTwoFilesAsWrongUsage) {
  const TCommand Help = ParseCommandLine({"monge-circles", "--help"});
  EXPECT_TRUE(Help.Text.contains("a missing or bad value, two FILEs)")) << Help.Text.toStdString();
  EXPECT_EQ(ParseCommandLine({"monge-circles", "a.monge", "b.monge"}).Action,
            TCommand::TAction::WrongUsage);
}

// The kernel's own files are neither read (reading /proc/kmsg waited for ever and took the
// kernel's messages away) nor written.
TEST_F(ProgramTest, FilesOfTheSystemAreNeitherReadNorWritten) {
  QStringList Read = {"/proc/version", "/proc/self/status"};
  if (::access("/proc/kmsg", R_OK) == 0)
    Read.append("/proc/kmsg");
  for (const QString& File : Read) {
    const TRun R = Run({File, "--export", In("out.png")});
    EXPECT_EQ(R.Status, 2) << File.toStdString();
    EXPECT_EQ(R.Err, "monge-circles: cannot open \u201c" + File.toUtf8() +
                         "\u201d: it is a file of the system.\n");
  }
  const TRun Write = Run({"--random", "--export", "/proc/version.png"});
  EXPECT_EQ(Write.Status, 3);
  EXPECT_EQ(Write.Err,
            "monge-circles: cannot save \u201c/proc/version.png\u201d: \u201c/proc\u201d is "
            "a folder of the system, where no file can be written.\n");
  EXPECT_FALSE(QFile::exists(In("out.png")));
}

TEST_F(ProgramTest, AnExportNeverReplacesTheFigureItIsMadeFrom) {
  const QByteArray Figure =
      FigureFileBytes(MakeFigure({{160, 260, 110}, {360, 180, 60}}, TLines::Built));
  // The figures are stored under the suffixes of exports because FILE and OUT have to be able to
  // name the same file, and OUT's suffix must be one the program accepts.
  for (const char* Name : {"fig.svg", "fig.png", "fig.pdf"}) {
    QFile F(In(Name));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Figure);
  }
  ASSERT_TRUE(QDir(Folder.path()).mkdir("sub"));
  ASSERT_TRUE(QFile::link(In("fig.svg"), In("link.svg")));
  ASSERT_TRUE(QFile::link(In("fig.png"), In("link.png")));
  // A hard link has a path of its own that leads to no other, yet it is the same file as fig.pdf.
  // Comparing resolved paths would miss it, unlike the symbolic links above.
  ASSERT_EQ(::link(Path("fig.pdf").constData(), Path("hard.pdf").constData()), 0);
  const struct {
    const char* File;
    const char* Out;
  } Cases[] = {
      {"fig.svg", "fig.svg"},   {"fig.png", "fig.png"},        {"fig.pdf", "fig.pdf"},
      {"fig.svg", "link.svg"},  {"link.png", "fig.png"},       {"fig.pdf", "hard.pdf"},
      {"link.svg", "link.svg"}, {"fig.png", "sub/../fig.png"},
  };
  for (const auto& C : Cases) {
    const TRun R = Run({In(C.File), "--export", In(C.Out)});
    EXPECT_EQ(R.Status, 3) << C.File << " " << C.Out;
    // The message shows OUT as it was given, with links and "sub/.." left unresolved.
    EXPECT_EQ(R.Err, "monge-circles: cannot write \u201c" + QFile::encodeName(In(C.Out)) +
                         "\u201d: it is the figure being read.\n");
    // The three figures are read again after each run, so that damage is reported with the case
    // that caused it.
    for (const char* Name : {"fig.svg", "fig.png", "fig.pdf"}) {
      QFile F(In(Name));
      ASSERT_TRUE(F.open(QIODevice::ReadOnly));
      EXPECT_EQ(F.readAll(), Figure) << Name << " after " << C.File << " " << C.Out;
    }
    // Writing a new file over a link's path would leave the figure intact but turn the link into a
    // plain file, so the links are checked as well.
    EXPECT_TRUE(QFileInfo(In("link.svg")).isSymLink());
    EXPECT_TRUE(QFileInfo(In("link.png")).isSymLink());
  }
  // Another file of the same name elsewhere is no reason to refuse.
  EXPECT_EQ(Run({In("fig.svg"), "--export", In("sub/fig.svg")}).Status, 0);
}

// Qt carries file names in UTF-8: one that is not cannot reach the disk as itself, and is
// refused with the status of its part (FILE 2, OUT 3) before anything is read or written.
TEST_F(ProgramTest, ANameThatIsNotUtf8IsRefused) {
  const QByteArray Figure = FigureFileBytes(MakeFigure({{160, 260, 110}}, TLines::Built));
  for (const char* Name : {"fig\xff.monge", "fig.monge"}) {
    const int Fd = ::open(Path(Name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(Fd, 0) << Name;
    ASSERT_EQ(::write(Fd, Figure.constData(), static_cast<size_t>(Figure.size())), Figure.size());
    ::close(Fd);
  }
  const auto Entries = [this] {
    return QDir(Folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  };
  const QStringList Before = Entries();
  const struct {
    QList<QByteArray> Arguments;
    int Status;
    const char* Says;
  } Cases[] = {
      {{Path("fig\xff.monge"), "--export", Path("out.png")}, 2, "cannot open"},
      {{Path("fig\xff.monge")}, 2, "cannot open"}, // the window, refused before it needs a display
      {{Path("fig.monge"), "--export", Path("out\xff.png")}, 3, "cannot write"},
      {{Path("fig.monge"), "--export=" + Path("out\xff.svg")}, 3, "cannot write"},
      {{"--random", "--export", Path("\xc3(.pdf")}, 3, "cannot write"},
  };
  for (const auto& C : Cases) {
    const TRun R = RunBytes(C.Arguments);
    const std::string What = C.Arguments.join(' ').toStdString();
    EXPECT_EQ(R.Status, C.Status) << What << "\n" << R.Err.toStdString();
    EXPECT_TRUE(R.Err.startsWith(QByteArray("monge-circles: ") + C.Says + " \u201c"))
        << R.Err.toStdString();
    // The undecodable byte is shown as the replacement character.
    EXPECT_TRUE(R.Err.contains("\ufffd")) << R.Err.toStdString();
    EXPECT_TRUE(R.Err.endsWith("\u201d: the file name is not valid UTF-8.\n"))
        << R.Err.toStdString();
    EXPECT_EQ(R.Err.count('\n'), 1) << R.Err.toStdString();
    EXPECT_EQ(Entries(), Before) << What;
  }
  // A name that is UTF-8 reaches the disk as it was typed, a leading byte-order mark included.
  for (const char* Name : {"\xef\xbb\xbf"
                           "bom.monge",
                           "mark\xef\xbf\xbd.monge"}) {
    const int Fd = ::open(Path(Name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(Fd, 0) << Name;
    ASSERT_EQ(::write(Fd, Figure.constData(), static_cast<size_t>(Figure.size())), Figure.size());
    ::close(Fd);
  }
  const TRun Bom = RunBytes({Path("\xef\xbb\xbf"
                                  "bom.monge"),
                             "--export",
                             Path("\xef\xbb\xbf"
                                  "bom.png")});
  EXPECT_EQ(Bom.Status, 0) << Bom.Err.toStdString();
  EXPECT_EQ(::access(Path("\xef\xbb\xbf"
                          "bom.png")
                         .constData(),
                     F_OK),
            0);
  EXPECT_FALSE(QFile::exists(In("bom.png")));
  EXPECT_EQ(RunBytes({Path("mark\xef\xbf\xbd.monge"), "--export", Path("mark.svg")}).Status, 0);
  // Written too: "\ufffd" is a character a name may hold.
  EXPECT_EQ(
      RunBytes({Path("mark\xef\xbf\xbd.monge"), "--export", Path("r\xef\xbf\xbd.png")}).Status, 0);
  EXPECT_EQ(::access(Path("r\xef\xbf\xbd.png").constData(), F_OK), 0);
}

// What a file holds reaches the terminal whole and harmless: a NUL does not cut the line, an
// escape sequence is shown, not obeyed.
TEST_F(ProgramTest, AMessageIsPrintedWhole) {
  QFile F(In("nul.monge"));
  ASSERT_TRUE(F.open(QIODevice::WriteOnly));
  F.write(R"({"format": "mo\u0000zq\u001b[2J", "version": 1, "circles": []})");
  F.close();
  const TRun R = Run({In("nul.monge"), "--export", In("n.png")});
  EXPECT_EQ(R.Status, 2);
  EXPECT_TRUE(R.Err.contains("zq")) << R.Err.toStdString();
  EXPECT_TRUE(R.Err.endsWith(".\n")) << R.Err.toStdString();
  EXPECT_FALSE(R.Err.contains('\0') || R.Err.contains('\x1b')) << R.Err.toStdString();
  // No such file exists, so the name itself is what the message quotes. Its newline has to be
  // shown as a visible character, or the count of lines below would be two.
  const TRun Name = Run({In("a\nb\x1b[2J.monge"), "--export", In("n.png")});
  EXPECT_EQ(Name.Status, 2);
  EXPECT_EQ(Name.Err.count('\n'), 1) << Name.Err.toStdString();
  EXPECT_FALSE(Name.Err.contains('\x1b')) << Name.Err.toStdString();
}

} // namespace
