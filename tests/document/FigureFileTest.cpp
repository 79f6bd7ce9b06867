// Reading figure files: the bad and good files every reader runs, from their bytes and from the
// disk, each refusal in the words this program gives it; text in another encoding; and the faults
// of the file itself rather than of its contents.

#include "document/FigureFile.h"
#include "document/FileAccess.h"
#include "tests/document/MessageStyle.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFileCases.h"
#include "tests/support/FigureFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A figure file around the text of its circles list.
QByteArray WithCircles(const QByteArray& Circles) {
  return R"({"format": "monge-circles", "version": 1, "circles": [)" + Circles + "]}\n";
}

QByteArray WithVersion(const QByteArray& Version) {
  return R"({"format": "monge-circles", "version": )" + Version + R"(, "circles": []})";
}

QByteArray BytesOf(const std::string& Bytes) {
  return QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

QString FromUtf8(const std::string& Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string CaseName(const std::string& Name, std::size_t Index, const std::string& Problem) {
  return Problem.empty() ? Name : Name + std::to_string(Index);
}

void Write(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << Path.toStdString();
  ASSERT_EQ(File.write(Bytes), Bytes.size());
}

// The words this program gives a fault beyond the details every case is checked for, by the
// name of the shared file; a syntax error's are the program's too, never the JSON reader's.
struct TWords {
  const char* Case;
  std::vector<const char*> Mentions;
};

const TWords kWords[] = {
    {"Empty", {"it is empty"}},
    {"OnlyWhiteSpace", {"it is empty"}},
    {"OnlyAByteOrderMark", {"it is empty"}},
    {"NestedTooDeeply", {"nested more than 1024 deep"}},
    {"TopLevelList", {"it holds a list, not an object with \"format\""}},
    {"TopLevelText", {"it holds the text \"monge-circles\", not an object"}},
    {"NoFormat", {"it has no \"format\": \"monge-circles\"", "not a figure file"}},
    {"OtherFormat", {"its \"format\" is the text \"svg\", not \"monge-circles\""}},
    {"FormatNotText", {"its \"format\" is 7, not"}},
    {"NoVersion", {"it has no \"version\""}},
    {"VersionAsText", {"\"version\" is the text \"1\", not a whole number"}},
    {"VersionWithAPoint", {"\"version\" is 1.0, not a whole number"}},
    {"VersionZero", {"\"version\" is 0; versions start at 1"}},
    {"VersionNegative", {"\"version\" is -1; versions start at 1"}},
    {"NewerVersion", {"made by a newer version of this program (version 2)", "version 1 only"}},
    {"FarNewerVersion", {"newer version", "version 123456789012345678901234)"}},
    {"NoCircles", {"it has no \"circles\""}},
    {"CirclesNotAList", {"\"circles\" must be a list, not an object"}},
    {"FourCircles", {"it has 4 circles; a figure has at most 3"}},
    {"CircleNotAnObject", {"circle 2 must be an object with \"x\", \"y\" and \"r\", not 12"}},
    {"CircleWithoutRadius", {"circle 2 has no \"r\""}},
    {"CoordinateAsText", {"circle 1: \"x\" is the text \"160\", not a whole number"}},
    {"CoordinateNull", {"\"y\" is null, not a whole number"}},
    {"RadiusTrue", {"\"r\" is true, not a whole number"}},
    {"CoordinateAList", {"\"x\" is a list, not a whole number"}},
    {"RadiusAnObject", {"\"r\" is an object, not a whole number"}},
    {"Fraction", {"\"x\" is 1.5, not a whole number"}},
    {"FractionBesideAKeyWithAByteOrderMark", {"\"x\" is 1.5, not a whole number"}},
    {"Exponent", {"\"x\" is 1e3, not a whole number"}},
    {"PointZero", {"\"x\" is 160.0, not a whole number"}},
    {"NegativeZeroWithAPoint", {"\"x\" is -0.0, not a whole number"}},
    {"XBeyondTheLimit", {"circle 1: \"x\" is 1000001, outside the range -1000000..1000000"}},
    {"YBelowTheLimit", {"\"y\" is -1000001, outside the range"}},
    {"RadiusBelowFour", {"\"r\" is 3, outside the range 4..2828427"}},
    {"RadiusMinusZero", {"\"r\" is -0, outside the range"}},
    {"RadiusBeyondTheDiagonal", {"\"r\" is 2828428, outside the range"}},
    {"BeyondDoublePrecision", {"9007199254740993, outside the range"}},
    {"BeyondSixtyFourBits", {"99999999999999999999, outside the range"}},
    {"LaterCircleBroken", {"circle 3: \"r\" is 2, outside"}},
    {"LargerThanOneMebibyte", {"too large", "1048577 bytes", "at most 1 MiB"}},
    {"PlainText", {"line 1, column 3: \u201cth\u201d where a value belongs"}},
    {"CutShort", {"the text ends before the figure does"}},
    {"NulByte", {"a NUL byte"}},
    {"InvalidUtf8", {"a byte that is not UTF-8"}},
    {"PartOfAByteOrderMark", {"a byte that is not UTF-8"}},
    {"ControlCharacterInAText", {"the control character U+0009", "written as an escape"}},
    {"LoneSurrogate", {"the escape \u201c\\ud800\u201d, which JSON does not have"}},
    {"SyntaxErrorOnLineThree", {"\u201c1\u201d where a colon, a comma or a closing bracket"}},
    {"GarbageAfterTheObject", {"\u201cx\u201d after the end of the figure"}},
    {"HugeExponent", {"the number 1e400, which is too large"}},
};

class BadFigureFile : public testing::TestWithParam<TBadFigureFile> {
protected:
  // Message is the refusal of the case's bytes in the file Name.
  static void ExpectNamesTheFault(const TBadFigureFile& Case, const QString& Message,
                                  const QString& Name) {
    EXPECT_TRUE(ReadsAsOneSentence(Message, "cannot open", Name));
    const auto ExpectMention = [&Message](const QString& Words) {
      EXPECT_TRUE(Message.contains(Words))
          << "\"" << Words.toStdString() << "\" missing from: " << Message.toStdString();
    };
    if (Case.Line && Case.Column)
      ExpectMention(QStringLiteral("line %1, column %2").arg(*Case.Line).arg(*Case.Column));
    // As written, and no longer than a message shows a value.
    if (Case.Value)
      ExpectMention(FromUtf8(*Case.Value).left(24));
    // A circle's keys are single letters: only in quotes do they name the key.
    if (Case.Key)
      ExpectMention(Case.Circle ? QStringLiteral("\"%1\"").arg(FromUtf8(*Case.Key))
                                : FromUtf8(*Case.Key));
    if (Case.Circle)
      ExpectMention(QStringLiteral("circle %1").arg(*Case.Circle));
    if (Case.Count)
      ExpectMention(QString::number(*Case.Count));
    if (Case.Low && Case.High)
      ExpectMention(QStringLiteral("%1..%2").arg(*Case.Low).arg(*Case.High));
    const auto Words = std::find_if(std::begin(kWords), std::end(kWords),
                                    [&Case](const TWords& W) { return Case.Name == W.Case; });
    if (Words != std::end(kWords))
      for (const char* Mention : Words->Mentions)
        ExpectMention(QString::fromUtf8(Mention));
    for (const char* Reader : {"last read", "syntax error", "parse", "unexpected"})
      EXPECT_FALSE(Message.contains(QLatin1String(Reader))) << Message.toStdString();
  }
};

TEST_P(BadFigureFile, IsRefusedWithAMessageNamingTheFileAndTheFault) {
  const TBadFigureFile& Case = GetParam();
  ASSERT_TRUE(Case.Problem.empty()) << Case.Problem;
  const QByteArray Bytes = BytesOf(Case.Bytes);

  const QString Name = QStringLiteral("/tmp/broken figure.monge");
  const TReadResult Parsed = ParseFigureFile(Bytes, Name);
  EXPECT_FALSE(Parsed.Ok);
  EXPECT_EQ(Parsed.Figure.CircleCount, 0) << "a refused file hands out no figure";
  ExpectNamesTheFault(Case, Parsed.Error, Name);

  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Path = Folder.filePath(QStringLiteral("broken figure.monge"));
  Write(Path, Bytes);
  const TReadResult Read = ReadFigureFile(Path);
  EXPECT_FALSE(Read.Ok);
  EXPECT_EQ(Read.Figure.CircleCount, 0);
  ExpectNamesTheFault(Case, Read.Error, QDir::toNativeSeparators(Path));
}

INSTANTIATE_TEST_SUITE_P(Fixture, BadFigureFile, testing::ValuesIn(BadFigureFiles()),
                         [](const testing::TestParamInfo<TBadFigureFile>& Info) {
                           return CaseName(Info.param.Name, Info.index, Info.param.Problem);
                         });

// A renamed shared file must not take the check of its words away unseen.
TEST(BadFigureFileWords, EachNamesASharedFile) {
  const std::vector<TBadFigureFile> Cases = BadFigureFiles();
  for (const TWords& Words : kWords)
    EXPECT_TRUE(std::any_of(Cases.begin(), Cases.end(), [&Words](const TBadFigureFile& C) {
      return C.Name == Words.Case;
    })) << Words.Case;
}

// Text as other programs may save it. Figure files are ASCII, so each byte becomes a code unit.
QByteArray Widened(const QByteArray& Text, int Width, bool BigEndian) {
  QByteArray Wide;
  for (const char Byte : Text) {
    QByteArray Unit(Width, '\0');
    Unit[BigEndian ? Width - 1 : 0] = Byte;
    Wide += Unit;
  }
  return Wide;
}
QByteArray InUtf16(const QByteArray& Text, bool Mark) {
  return (Mark ? QByteArray("\xFF\xFE") : QByteArray()) + Widened(Text, 2, false);
}
QByteArray InUtf16BigEndian(const QByteArray& Text) {
  return QByteArray("\xFE\xFF") + Widened(Text, 2, true);
}
QByteArray InUtf32(const QByteArray& Text, bool Mark) {
  return (Mark ? QByteArray("\x00\x00\xFE\xFF", 4) : QByteArray()) + Widened(Text, 4, true);
}

struct TWideFile {
  const char* Name;
  QByteArray Bytes;
  const char* Encoding;
};

void PrintTo(const TWideFile& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class WideFigureFile : public testing::TestWithParam<TWideFile> {};

// Not "line 1, column 1" and the JSON reader's words for text a program saved in another encoding.
TEST_P(WideFigureFile, IsRefusedNamingItsEncoding) {
  const TWideFile& Case = GetParam();
  const TReadResult Result =
      ParseFigureFile(Case.Bytes, QStringLiteral("/tmp/broken figure.monge"));
  EXPECT_FALSE(Result.Ok);
  EXPECT_TRUE(ReadsAsOneSentence(Result.Error, "cannot open", "/tmp/broken figure.monge"));
  EXPECT_TRUE(
      Result.Error.endsWith(QStringLiteral(": it is %1 text, not UTF-8.").arg(Case.Encoding)))
      << Result.Error.toStdString();
  EXPECT_EQ(Result.Figure.CircleCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WideFigureFile,
    testing::Values(TWideFile{"Utf16WithAMark", InUtf16(WithCircles(""), true), "UTF-16"},
                    TWideFile{"Utf16WithoutAMark", InUtf16(WithCircles(""), false), "UTF-16"},
                    TWideFile{"Utf16BigEndian", InUtf16BigEndian(WithCircles("")), "UTF-16"},
                    TWideFile{"Utf32WithAMark", InUtf32(WithCircles(""), true), "UTF-32"},
                    TWideFile{"Utf32WithoutAMark", InUtf32(WithCircles(""), false), "UTF-32"},
                    TWideFile{"Utf16Space", InUtf16(" \n", false), "UTF-16"},
                    TWideFile{"Utf16BigEndianWithoutAMark", Widened(WithCircles(""), 2, true),
                              "UTF-16"}),
    [](const testing::TestParamInfo<TWideFile>& Info) { return std::string(Info.param.Name); });

// A zero byte at the start that widens no character text starts with: binary, not text in
// another encoding.
TEST(BinaryFigureFile, IsSaidNotToBeText) {
  for (const QByteArray& Bytes :
       {QByteArray(1, '\0'), QByteArray(4, '\0'), QByteArray(300, '\0'),
        QByteArray("\x00\x01\x02\x03", 4), QByteArray("\x00\x8f{\"format\"", 11),
        QByteArray("\x01\x00\x00\x00", 4), QByteArray("\x89\x00PNG", 5),
        QByteArray("\x00\x00\x00\x00\x7b", 5)}) {
    const TReadResult Result = ParseFigureFile(Bytes, QStringLiteral("data.monge"));
    EXPECT_EQ(Result.Error.toStdString(), "cannot open \u201cdata.monge\u201d: it is not text.")
        << Bytes.toHex().toStdString();
  }
}

// What the file holds reaches the message with its marks of direction as escapes: a
// right-to-left override in a value would turn the rest of the message round.
TEST(FigureFileWords, AMarkOfDirectionInAValueIsShownAsItsEscape) {
  const TReadResult Result = ParseFigureFile(
      R"({"format": "monge\u202Ecircles", "version": 1, "circles": []})", "fig\u202E.monge");
  EXPECT_EQ(Result.Error.toStdString(), "cannot open \u201cfig\\u202E.monge\u201d: its "
                                        "\"format\" is the text \"monge\\u202Ecircles\", not "
                                        "\"monge-circles\".");
  const TReadResult Syntax = ParseFigureFile(QByteArray("{\"format\": \xe2\x80\xae}"), "fig.monge");
  EXPECT_FALSE(Syntax.Error.contains(QChar(0x202E))) << Syntax.Error.toStdString();
}

// The desktop words its refusals from format/'s templates, which the page words them from too:
// untranslated, the desktop's source texts are the templates' own.
TEST(FigureFileWords, AreTheTemplatesOfEveryFrontEnd) {
  EXPECT_EQ(FigureFileWords(), TFigureTextWords{});
  EXPECT_EQ(FileReadWords(), TFileReadWords{});
}

// Too large is said as too large, whatever the bytes are.
TEST(WideFigureFileTooLarge, IsSaidToBeTooLarge) {
  const TReadResult Result = ParseFigureFile(
      InUtf16(WithCircles("") + QByteArray(600 * 1024, ' '), true), QStringLiteral("wide.monge"));
  EXPECT_TRUE(Result.Error.contains("too large")) << Result.Error.toStdString();
}

class GoodFigureFile : public testing::TestWithParam<TGoodFigureFile> {};

// The opened figure is the circles placed and rebuilt, as a finished edit leaves them, from the
// bytes and from the disk alike.
TEST_P(GoodFigureFile, OpensAsItsCirclesRebuilt) {
  const TGoodFigureFile& Case = GetParam();
  ASSERT_TRUE(Case.Problem.empty()) << Case.Problem;
  TFigure Expected;
  Expected.PlaceCircles(Case.Circles);
  Expected.RebuildFigure();
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  const QString Path = Folder.filePath(QStringLiteral("good.monge"));
  Write(Path, BytesOf(Case.Bytes));
  for (const TReadResult& Result :
       {ParseFigureFile(BytesOf(Case.Bytes), QStringLiteral("good.monge")), ReadFigureFile(Path)}) {
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    EXPECT_TRUE(Result.Error.isEmpty());
    EXPECT_TRUE(SameWholeFigure(Result.Figure, Expected));
    EXPECT_EQ(Result.Figure.DragIndex, 0);
    // Its lesson, if it keeps one that reads; one that does not is left out with a note.
    EXPECT_EQ(Result.HasLesson, Case.HasLesson);
    TLesson Lesson;
    for (const std::string& Name : Case.LessonViews)
      Lesson.Views.*ViewNamed(Name) = true;
    Lesson.Views.ConstructionStep = static_cast<int32_t>(Case.LessonStep);
    EXPECT_EQ(Result.Lesson, Lesson);
    EXPECT_EQ(Result.LessonNote.isEmpty(), Case.LessonNote.empty())
        << Result.LessonNote.toStdString();
    if (!Result.LessonNote.isEmpty()) {
      EXPECT_TRUE(Result.LessonNote.contains(QStringLiteral("good.monge” opened without its "
                                                            "lesson: ")))
          << Result.LessonNote.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixture, GoodFigureFile, testing::ValuesIn(GoodFigureFiles()),
                         [](const testing::TestParamInfo<TGoodFigureFile>& Info) {
                           return CaseName(Info.param.Name, Info.index, Info.param.Problem);
                         });

TEST(FigureFileBytes, ReadsInTheOrderAPersonThinksOfIt) {
  EXPECT_EQ(FigureFileBytes(MakeFigure({{160, 260, 110}, {360, 180, 60}}, TLines::Built)),
            "{\n"
            "  \"format\": \"monge-circles\",\n"
            "  \"version\": 1,\n"
            "  \"circles\": [\n"
            "    {\"x\": 160, \"y\": 260, \"r\": 110},\n"
            "    {\"x\": 360, \"y\": 180, \"r\": 60}\n"
            "  ]\n"
            "}\n");
  EXPECT_EQ(FigureFileBytes(TFigure{}),
            "{\n  \"format\": \"monge-circles\",\n  \"version\": 1,\n  \"circles\": []\n}\n");
}

// The same circles give the same bytes, whatever else the figure holds at the moment.
TEST(FigureFileBytes, DependOnTheCirclesOnly) {
  const TFigure Built =
      MakeFigure({{167, 405, 80}, {200, 211, 15}, {-311, 461, 36}}, TLines::Built);
  TFigure Dragging = MakeFigure({{167, 405, 80}, {200, 211, 15}, {-311, 461, 36}});
  Dragging.DragIndex = 2;
  Dragging.MovingCenter = true;
  TFigure Stale = MakeFigure({{167, 405, 80}, {200, 211, 15}, {-311, 461, 36}}, TLines::Built);
  Stale.CircleCount = 2;
  const QByteArray Bytes = FigureFileBytes(Built);
  EXPECT_EQ(FigureFileBytes(Dragging), Bytes);
  EXPECT_EQ(FigureFileBytes(Built), Bytes);
  EXPECT_FALSE(FigureFileBytes(Stale).contains("-311")) << "a stale circle is not written";
  EXPECT_TRUE(Bytes.endsWith("}\n"));
}

TEST(FigureFileFault, NamesTheCircleOutsideTheRanges) {
  EXPECT_TRUE(FigureFileFault(MakeFigure({{-1000000, 1000000, 2828427}, {0, 0, 4}})).isEmpty());
  const QString Fault = FigureFileFault(MakeFigure({{0, 0, 40}, {0, 1000001, 40}}));
  EXPECT_TRUE(Fault.contains("circle 2")) << Fault.toStdString();
  EXPECT_TRUE(Fault.contains("\"y\"")) << Fault.toStdString();
  EXPECT_FALSE(FigureFileFault(MakeFigure({{0, 0, 3}})).isEmpty());
}

// Faults of the file itself rather than of its contents.
class FigureFileOnDisk : public testing::Test {
protected:
  QString PathOf(const char* Name) const { return Folder.filePath(QString::fromUtf8(Name)); }
  static void ExpectRefused(const QString& Path, const QString& Mention) {
    const TReadResult Result = ReadFigureFile(Path);
    EXPECT_FALSE(Result.Ok);
    EXPECT_TRUE(ReadsAsOneSentence(Result.Error, "cannot open", Path));
    EXPECT_TRUE(Result.Error.contains(Mention, Qt::CaseInsensitive)) << Result.Error.toStdString();
    EXPECT_EQ(Result.Figure.CircleCount, 0);
  }
  void MakePipe(const char* Name) const {
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf(Name)).constData(), 0644), 0)
        << std::strerror(errno);
  }
  QTemporaryDir Folder;
};

TEST_F(FigureFileOnDisk, OpensAWrittenFile) {
  const TFigure Figure =
      MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
  QString Error;
  ASSERT_TRUE(WriteFigureFile(PathOf("three.monge"), Figure, Error)) << Error.toStdString();
  const TReadResult Result = ReadFigureFile(PathOf("three.monge"));
  ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
  EXPECT_TRUE(SameShownFigure(Result.Figure, Figure));
}

// A file that is not there, cannot be read, or is not a figure file for what it is rather than for
// what it holds.
TEST_F(FigureFileOnDisk, RefusesWhatCannotBeOpenedSayingWhy) {
  const QByteArray Large = WithCircles("") + QByteArray(1024 * 1024, '\n');
  Write(PathOf("large.monge"), Large);
  Write(PathOf("newer.monge"), WithVersion("7"));
  struct TCase {
    QString Path;
    QString Says;
  };
  std::vector<TCase> Cases = {
      {PathOf("none.monge"), "it does not exist"},
      {Folder.path(), "folder"},
      {QStringLiteral("/dev/null"), "it is a device, not a plain file"},
      {PathOf("large.monge"),
       QStringLiteral("it is too large to open (%1 bytes; at most 1 MiB)").arg(Large.size())},
      {PathOf("newer.monge"), "newer version"},
  };
  // Root reads every file.
  if (geteuid() != 0) {
    Write(PathOf("locked.monge"), WithCircles(""));
    ASSERT_TRUE(QFile::setPermissions(PathOf("locked.monge"), QFileDevice::WriteOwner));
    Cases.push_back({PathOf("locked.monge"), "you do not have permission to read it"});
  }
  for (const TCase& C : Cases)
    ExpectRefused(C.Path, C.Says);
}

// Opening a pipe for reading waits for a writer, and reading it waits for its end: neither may
// happen. A name that is no plain file is refused, and the message says what it is instead.
TEST_F(FigureFileOnDisk, SaysWhatStandsInTheWayWithoutWaitingOnIt) {
  Write(PathOf("figure.monge"), WithCircles(R"({"x": 1, "y": 2, "r": 30})"));
  MakePipe("pipe.monge");
  ASSERT_TRUE(QFile::link(PathOf("pipe.monge"), PathOf("link to pipe.monge")));
  ASSERT_TRUE(QFile::link(PathOf("b.monge"), PathOf("a.monge")));
  ASSERT_TRUE(QFile::link(PathOf("a.monge"), PathOf("b.monge")));
  ASSERT_TRUE(QFile::link(PathOf("gone.monge"), PathOf("dangling.monge")));
  const struct {
    QString Path;
    QString Says;
  } Cases[] = {
      {PathOf("pipe.monge"), "it is a pipe, not a plain file"},
      {PathOf("link to pipe.monge"), "it is a pipe, not a plain file"},
      {PathOf("a.monge"), "it is a loop of symbolic links"},
      {PathOf("dangling.monge"),
       QStringLiteral("it is a symbolic link to \u201c%1\u201d, which does not exist")
           .arg(PathOf("gone.monge"))},
      {PathOf("figure.monge/inside.monge"),
       QStringLiteral("\u201c%1\u201d is not a folder").arg(PathOf("figure.monge"))},
      {PathOf("figure.monge/deeper/inside.monge"),
       QStringLiteral("\u201c%1\u201d is not a folder").arg(PathOf("figure.monge"))},
  };
  for (const auto& C : Cases)
    ExpectRefused(C.Path, C.Says);
}

// The name is looked at only through what was opened: a link that another program turns from a
// figure into a pipe and back between the reader's look and its read must not make it wait. Every
// read returns, with the figure or with the pipe refused.
TEST_F(FigureFileOnDisk, ALinkTurningIntoAPipeNeverHangsTheReader) {
  Write(PathOf("figure.monge"), WithCircles(R"({"x": 1, "y": 2, "r": 30})"));
  MakePipe("pipe.monge");
  const QByteArray Link = QFile::encodeName(PathOf("flip.monge"));
  const QByteArray Next = QFile::encodeName(PathOf("flip.next"));
  const QByteArray Targets[] = {QFile::encodeName(PathOf("figure.monge")),
                                QFile::encodeName(PathOf("pipe.monge"))};
  ASSERT_EQ(::symlink(Targets[0].constData(), Link.constData()), 0);
  std::atomic<bool> Done{false};
  std::thread Flipper([&] {
    for (int Flip = 0; !Done; ++Flip) {
      // Replaced in one step, so that the name always leads somewhere.
      ::unlink(Next.constData());
      if (::symlink(Targets[Flip % 2].constData(), Next.constData()) == 0)
        ::rename(Next.constData(), Link.constData());
      // A reader caught waiting on the pipe is let go by a writer that comes and leaves at once,
      // so that the fault shows as a failure rather than as a test that never ends.
      if (const int Writer = ::open(Targets[1].constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          Writer >= 0)
        ::close(Writer);
    }
  });
  constexpr int kReads = 20000;
  int Opened = 0;
  int Refused = 0;
  int Read = 0; // from the pipe: the fault
  QString Said;
  for (int I = 0; I < kReads; ++I) {
    const TReadResult Result = ReadFigureFile(PathOf("flip.monge"));
    if (Result.Ok && Result.Figure.CircleCount == 1) {
      ++Opened;
    } else if (Result.Error.contains("it is a pipe, not a plain file")) {
      ++Refused;
    } else {
      ++Read;
      Said = Result.Error;
    }
  }
  Done = true;
  Flipper.join();
  EXPECT_EQ(Read, 0) << "the pipe was read; the last time: " << Said.toStdString();
  RecordProperty("opened", Opened);
  RecordProperty("refused", Refused);
}

} // namespace
