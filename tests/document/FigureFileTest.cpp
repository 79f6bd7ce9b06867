// Reading figure files: what is accepted, what is refused and how the refusal reads.

#include "document/FigureFile.h"
#include "tests/document/MessageStyle.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

struct TBadFile {
  const char* Name;
  QByteArray Bytes;
  // Words the message must contain (besides the file's name), telling what is wrong.
  std::vector<const char*> Mentions;
};

void PrintTo(const TBadFile& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class BadFigureFile : public testing::TestWithParam<TBadFile> {};

TEST_P(BadFigureFile, IsRefusedWithAMessageNamingTheFileAndTheFault) {
  const TBadFile& Case = GetParam();
  const TReadResult Result =
      ParseFigureFile(Case.Bytes, QStringLiteral("/tmp/broken figure.monge"));
  EXPECT_FALSE(Result.Ok);
  EXPECT_TRUE(ReadsAsOneSentence(Result.Error, "cannot open", "/tmp/broken figure.monge"));
  for (const char* Word : Case.Mentions)
    EXPECT_TRUE(Result.Error.contains(QString::fromUtf8(Word), Qt::CaseInsensitive))
        << "\"" << Word << "\" missing from: " << Result.Error.toStdString();
  EXPECT_EQ(Result.Figure.CircleCount, 0) << "a refused file hands out no figure";
}

const QByteArray kNested(2000, '[');

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadFigureFile,
    testing::Values(
        TBadFile{"Empty", "", {"it is empty"}}, TBadFile{"OnlyWhiteSpace", " \r\n\t\n", {"empty"}},
        TBadFile{"PlainText", "three circles\n", {": line 1, column "}},
        // Qt points just past the token where it noticed the fault: the 1 in column 13.
        TBadFile{"SyntaxErrorOnLineThree",
                 "{\n  \"format\": \"monge-circles\",\n  \"version\" 1,\n  \"circles\": []\n}\n",
                 {"line 3, column 14", "separator"}},
        // Columns count characters, not the bytes of their UTF-8.
        TBadFile{"SyntaxErrorAfterWideCharacters",
                 "{\"\xE5\x90\x8D\xE5\x89\x8D\" 1}",
                 {"line 1, column 8"}},
        TBadFile{"CutShort",
                 R"({"format": "monge-circles", "version": 1, "circles": [)",
                 {"line 1, column 55", "unterminated"}},
        TBadFile{"GarbageAfterTheObject", WithCircles("") + "x", {"line 2", "garbage"}},
        TBadFile{"TrailingComma", WithCircles(R"({"x": 1, "y": 2, "r": 5},)"), {"line 1"}},
        TBadFile{"NulByte", QByteArray("{\"format\"\0: 1}", 14), {"line 1, column 11"}},
        TBadFile{"InvalidUtf8",
                 R"({"format": "monge-circles", "note": ")"
                 "\xFF\xFE"
                 R"("})",
                 {"line 1", "UTF8"}},
        // Not "line 1, column 2: illegal value" for text a program saved in another encoding.
        TBadFile{
            "Utf16WithAMark", InUtf16(WithCircles(""), true), {"it is UTF-16 text, not UTF-8"}},
        TBadFile{"Utf16WithoutAMark", InUtf16(WithCircles(""), false), {"UTF-16", "not UTF-8"}},
        TBadFile{"Utf16BigEndian", InUtf16BigEndian(WithCircles("")), {"UTF-16", "not UTF-8"}},
        TBadFile{
            "Utf32WithAMark", InUtf32(WithCircles(""), true), {"it is UTF-32 text, not UTF-8"}},
        TBadFile{"Utf32WithoutAMark", InUtf32(WithCircles(""), false), {"UTF-32", "not UTF-8"}},
        TBadFile{"Utf16Space", InUtf16(" \n", false), {"UTF-16"}},
        TBadFile{"NestedTooDeeply", kNested, {"line 1"}},
        TBadFile{"TopLevelList", R"([{"x": 1, "y": 2, "r": 5}])", {"list", "format"}},
        TBadFile{"NoFormat",
                 R"({"version": 1, "circles": []})",
                 {"format", "monge-circles", "not a figure file"}},
        TBadFile{"OtherFormat",
                 R"({"format": "svg", "version": 1, "circles": []})",
                 {"\"svg\"", "format"}},
        TBadFile{"FormatNotText", R"({"format": 7, "version": 1, "circles": []})", {"format", "7"}},
        TBadFile{"NoVersion", R"({"format": "monge-circles", "circles": []})", {"version"}},
        TBadFile{"VersionAsText", WithVersion(R"("1")"), {"version", "whole number", "text"}},
        TBadFile{"VersionWithAPoint", WithVersion("1.0"), {"version", "whole number", "1.0"}},
        TBadFile{"VersionZero", WithVersion("0"), {"version", "start at 1"}},
        TBadFile{"VersionNegative", WithVersion("-1"), {"version", "-1"}},
        TBadFile{"NewerVersion", WithVersion("2"), {"newer version", "version 2"}},
        TBadFile{"FarNewerVersion",
                 WithVersion("123456789012345678901234"),
                 {"newer version", "version 123456789012345678901234"}},
        TBadFile{"NoCircles", R"({"format": "monge-circles", "version": 1})", {"circles"}},
        TBadFile{"CirclesNotAList",
                 R"({"format": "monge-circles", "version": 1, "circles": {}})",
                 {"circles", "list", "object"}},
        TBadFile{"FourCircles",
                 WithCircles(R"({"x": 1, "y": 1, "r": 5}, {"x": 20, "y": 1, "r": 6},
                                {"x": 40, "y": 1, "r": 7}, {"x": 60, "y": 1, "r": 8})"),
                 {"4 circles", "at most 3"}},
        TBadFile{"CircleNotAnObject",
                 WithCircles(R"({"x": 1, "y": 1, "r": 5}, 12)"),
                 {"circle 2", "object", "12"}},
        TBadFile{"CircleWithoutRadius",
                 WithCircles(R"({"x": 1, "y": 1, "r": 5}, {"x": 1, "y": 1})"),
                 {"circle 2", "no \"r\""}},
        TBadFile{"CoordinateAsText",
                 WithCircles(R"({"x": "160", "y": 1, "r": 5})"),
                 {"circle 1", "\"x\"", "whole number", "text"}},
        TBadFile{
            "CoordinateNull", WithCircles(R"({"x": 160, "y": null, "r": 5})"), {"\"y\"", "null"}},
        TBadFile{"RadiusTrue", WithCircles(R"({"x": 160, "y": 1, "r": true})"), {"\"r\"", "true"}},
        TBadFile{
            "CoordinateAList", WithCircles(R"({"x": [160], "y": 1, "r": 5})"), {"\"x\"", "list"}},
        TBadFile{"Fraction", WithCircles(R"({"x": 1.5, "y": 1, "r": 5})"), {"whole number", "1.5"}},
        // A key that differs from "x" only by a leading byte-order mark is another key: its
        // whole number must not stand in for x's fraction.
        TBadFile{"FractionBesideAKeyWithAByteOrderMark",
                 WithCircles("{\"x\": 1.5, \"y\": 1, \"r\": 5, \"\xEF\xBB\xBFx\": 9}"),
                 {"whole number", "1.5"}},
        TBadFile{"Exponent", WithCircles(R"({"x": 1e3, "y": 1, "r": 5})"), {"whole number", "1e3"}},
        TBadFile{
            "PointZero", WithCircles(R"({"x": 160.0, "y": 1, "r": 5})"), {"whole number", "160.0"}},
        TBadFile{"NegativeZeroWithAPoint",
                 WithCircles(R"({"x": -0.0, "y": 1, "r": 5})"),
                 {"whole number", "-0.0"}},
        // Qt's reader takes these, though JSON does not.
        TBadFile{"TrailingPoint", WithCircles(R"({"x": 160., "y": 1, "r": 5})"), {"whole number"}},
        TBadFile{"LeadingPoint", WithCircles(R"({"x": .5, "y": 1, "r": 5})"), {"whole number"}},
        TBadFile{"XBeyondTheLimit",
                 WithCircles(R"({"x": 1000001, "y": 1, "r": 5})"),
                 {"\"x\"", "1000001", "outside", "-1000000..1000000"}},
        TBadFile{"YBelowTheLimit",
                 WithCircles(R"({"x": 0, "y": -1000001, "r": 5})"),
                 {"\"y\"", "-1000001", "outside"}},
        TBadFile{"RadiusBelowFour",
                 WithCircles(R"({"x": 0, "y": 0, "r": 3})"),
                 {"\"r\"", "outside", "4..2828427"}},
        TBadFile{
            "RadiusMinusZero", WithCircles(R"({"x": 0, "y": 0, "r": -0})"), {"\"r\"", "outside"}},
        TBadFile{"RadiusBeyondTheDiagonal",
                 WithCircles(R"({"x": 0, "y": 0, "r": 2828428})"),
                 {"\"r\"", "2828428", "outside"}},
        // 2^53 + 1 has no double of its own: a reader on doubles would see 2^53.
        TBadFile{"BeyondDoublePrecision",
                 WithCircles(R"({"x": 9007199254740993, "y": 0, "r": 5})"),
                 {"9007199254740993", "outside"}},
        TBadFile{"BeyondSixtyFourBits",
                 WithCircles(R"({"x": 0, "y": 99999999999999999999, "r": 5})"),
                 {"99999999999999999999", "outside"}},
        TBadFile{"HugeExponent", WithCircles(R"({"x": 0, "y": 0, "r": 1e400})"), {"line 1"}},
        TBadFile{"LaterCircleBroken",
                 WithCircles(R"({"x": 1, "y": 1, "r": 5}, {"x": 20, "y": 1, "r": 6},
                                {"x": 40, "y": 1, "r": 2})"),
                 {"circle 3", "\"r\""}},
        TBadFile{"LargerThanOneMebibyte",
                 WithCircles("") + QByteArray(1024 * 1024, ' '),
                 {"too large", "1 MiB"}}),
    [](const testing::TestParamInfo<TBadFile>& Info) { return std::string(Info.param.Name); });

struct TGoodFile {
  const char* Name;
  QByteArray Bytes;
  std::vector<TCircle> Circles;
};

void PrintTo(const TGoodFile& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class GoodFigureFile : public testing::TestWithParam<TGoodFile> {};

// The opened figure is the circles placed and rebuilt, as a finished edit leaves them.
TEST_P(GoodFigureFile, OpensAsItsCirclesRebuilt) {
  const TGoodFile& Case = GetParam();
  const TReadResult Result = ParseFigureFile(Case.Bytes, QStringLiteral("good.monge"));
  ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
  EXPECT_TRUE(Result.Error.isEmpty());
  TFigure Expected;
  Expected.PlaceCircles(Case.Circles);
  Expected.RebuildFigure();
  EXPECT_TRUE(SameWholeFigure(Result.Figure, Expected));
  EXPECT_EQ(Result.Figure.DragIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GoodFigureFile,
    testing::Values(
        TGoodFile{"AsWritten",
                  "{\"format\": \"monge-circles\", \"version\": 1,\n \"circles\": [{\"x\": 160, "
                  "\"y\": 260, \"r\": 110}, {\"x\": 360, \"y\": 180, \"r\": 60}]}",
                  {{160, 260, 110}, {360, 180, 60}}},
        TGoodFile{"NoCircles", WithCircles(""), {}},
        TGoodFile{"ThreeCircles",
                  WithCircles(R"({"x": 167, "y": 405, "r": 80}, {"x": 200, "y": 211, "r": 15},
                                 {"x": 311, "y": 461, "r": 36})"),
                  {{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}},
        TGoodFile{"KeysInAnyOrder",
                  R"({"circles": [{"r": 60, "y": 180, "x": 360}], "version": 1,
                      "format": "monge-circles"})",
                  {{360, 180, 60}}},
        // A later version may add keys; whatever they hold, numbers of any kind included.
        TGoodFile{"UnknownKeysSkipped",
                  R"({"format": "monge-circles", "version": 1, "scale": 1.5, "title": "Monge",
                      "views": {"grid": true, "zoom": [1e3, -0.5]},
                      "circles": [{"x": 360, "y": 180, "r": 60, "colour": "#ff00ff",
                                   "weight": 2.5}]})",
                  {{360, 180, 60}}},
        TGoodFile{"CarriageReturnsAndTabs",
                  "{\r\n\t\"format\": \"monge-circles\",\r\n\t\"version\": 1,\r\n\t\"circles\": "
                  "[\r\n\t\t{\"x\": 1, \"y\": 2, \"r\": 30}\r\n\t]\r\n}",
                  {{1, 2, 30}}},
        TGoodFile{"ByteOrderMark",
                  "\xEF\xBB\xBF" + WithCircles(R"({"x": 1, "y": 2, "r": 30})"),
                  {{1, 2, 30}}},
        TGoodFile{"MinusZeroIsZero", WithCircles(R"({"x": -0, "y": 2, "r": 30})"), {{0, 2, 30}}},
        TGoodFile{"EscapedKeys",
                  WithCircles(R"({"\u0078": 5, "\u0079": 6, "\u0072": 30, "\u0078\u0078": 1.5})"),
                  {{5, 6, 30}}},
        // As QJsonDocument does, the last of a repeated key counts.
        TGoodFile{"RepeatedKeyLastCounts",
                  WithCircles(R"({"x": 1.5, "y": 2, "r": 30, "x": 7})"),
                  {{7, 2, 30}}},
        TGoodFile{"RepeatedCirclesLastCounts",
                  R"({"format": "monge-circles", "version": 1,
                      "circles": [{"x": 1, "y": 2, "r": 3.5}, {"x": 1, "y": 2, "r": 4}],
                      "circles": [{"x": 9, "y": 8, "r": 70}]})",
                  {{9, 8, 70}}},
        TGoodFile{"ExtremesOfTheRanges",
                  WithCircles(R"({"x": -1000000, "y": -1000000, "r": 2828427},
                                 {"x": 1000000, "y": 1000000, "r": 4},
                                 {"x": 1000000, "y": -1000000, "r": 4})"),
                  {{-1000000, -1000000, 2828427}, {1000000, 1000000, 4}, {1000000, -1000000, 4}}},
        TGoodFile{"EqualRadii",
                  WithCircles(R"({"x": 100, "y": 100, "r": 50}, {"x": 300, "y": 100, "r": 50},
                                 {"x": 200, "y": 300, "r": 20})"),
                  {{100, 100, 50}, {300, 100, 50}, {200, 300, 20}}},
        TGoodFile{"NestedCircles",
                  WithCircles(R"({"x": 300, "y": 300, "r": 200}, {"x": 320, "y": 300, "r": 40})"),
                  {{300, 300, 200}, {320, 300, 40}}}),
    [](const testing::TestParamInfo<TGoodFile>& Info) { return std::string(Info.param.Name); });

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
  void Write(const QString& Path, const QByteArray& Bytes) const {
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(Bytes), Bytes.size());
  }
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

TEST_F(FigureFileOnDisk, MissingFile) {
  ExpectRefused(PathOf("none.monge"), "does not exist");
}

TEST_F(FigureFileOnDisk, Folder) {
  ExpectRefused(Folder.path(), "folder");
}

TEST_F(FigureFileOnDisk, Device) {
  ExpectRefused(QStringLiteral("/dev/null"), "it is a device, not a plain file");
}

TEST_F(FigureFileOnDisk, LargerThanOneMebibyte) {
  const QByteArray Large = WithCircles("") + QByteArray(1024 * 1024, '\n');
  Write(PathOf("large.monge"), Large);
  ExpectRefused(
      PathOf("large.monge"),
      QStringLiteral("it is too large to open (%1 bytes; at most 1 MiB)").arg(Large.size()));
}

TEST_F(FigureFileOnDisk, ContentsFault) {
  Write(PathOf("broken.monge"), WithVersion("7"));
  ExpectRefused(PathOf("broken.monge"), "newer version");
}

TEST_F(FigureFileOnDisk, Unreadable) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root reads every file";
  Write(PathOf("locked.monge"), WithCircles(""));
  ASSERT_TRUE(QFile::setPermissions(PathOf("locked.monge"), QFileDevice::WriteOwner));
  ExpectRefused(PathOf("locked.monge"), "you do not have permission to read it");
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
