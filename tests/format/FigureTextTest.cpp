// The text of figure files: what opens, what is refused and with which details, and what is
// written. The files themselves are the shared fixture of tests/format/.

#include "format/FigureText.h"

#include "figure/ConstructionSteps.h"
#include "format/ShownText.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFileCases.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Checks both directions of the figure text format. Bytes go through ReadFigureText and must give
// either a rebuilt figure or a refusal equal in all its details, while figures go through
// FigureTextBytes and FigureTextWriteFault. Fixture cases arrive as test parameters, and
// ExpectedRefusal turns the names in a bad case into the refusal to compare with. The remaining
// tests build their own input for what depends on locale, length, NUL bytes or random figures.
// PrintTo sits outside the unnamed namespace, beside the refusal's own type, so that GoogleTest
// finds it by argument-dependent lookup, and it is declared ahead of the tests that print
// refusals.
void PrintTo(const TFigureTextRefusal& Refusal, std::ostream* Out);

namespace {

// The names the fixture's index gives the faults and the kinds of value.
constexpr std::pair<const char*, TFigureTextFault> kFaultNames[] = {
    {"TooLarge", TFigureTextFault::TooLarge},
    {"Empty", TFigureTextFault::Empty},
    {"Syntax", TFigureTextFault::Syntax},
    {"TooDeep", TFigureTextFault::TooDeep},
    {"NotAnObject", TFigureTextFault::NotAnObject},
    {"NoFormat", TFigureTextFault::NoFormat},
    {"OtherFormat", TFigureTextFault::OtherFormat},
    {"NoVersion", TFigureTextFault::NoVersion},
    {"VersionNotWhole", TFigureTextFault::VersionNotWhole},
    {"VersionBelowOne", TFigureTextFault::VersionBelowOne},
    {"NewerVersion", TFigureTextFault::NewerVersion},
    {"NoCircles", TFigureTextFault::NoCircles},
    {"CirclesNotAList", TFigureTextFault::CirclesNotAList},
    {"TooManyCircles", TFigureTextFault::TooManyCircles},
    {"CircleNotAnObject", TFigureTextFault::CircleNotAnObject},
    {"NoField", TFigureTextFault::NoField},
    {"FieldNotWhole", TFigureTextFault::FieldNotWhole},
    {"FieldOutOfRange", TFigureTextFault::FieldOutOfRange},
    {"WrongCircleCount", TFigureTextFault::WrongCircleCount},
    {"LessonNotAnObject", TFigureTextFault::LessonNotAnObject},
    {"LessonViewsNotAList", TFigureTextFault::LessonViewsNotAList},
    {"LessonUnknownView", TFigureTextFault::LessonUnknownView},
    {"LessonStepNotWhole", TFigureTextFault::LessonStepNotWhole},
    {"LessonStepOutOfRange", TFigureTextFault::LessonStepOutOfRange},
};

constexpr std::pair<const char*, TFigureTextSyntax> kSyntaxNames[] = {
    {"EndsEarly", TFigureTextSyntax::EndsEarly},
    {"NulByte", TFigureTextSyntax::NulByte},
    {"NotUtf8", TFigureTextSyntax::NotUtf8},
    {"ControlCharacter", TFigureTextSyntax::ControlCharacter},
    {"BadEscape", TFigureTextSyntax::BadEscape},
    {"NotAValue", TFigureTextSyntax::NotAValue},
    {"Misplaced", TFigureTextSyntax::Misplaced},
    {"AfterTheEnd", TFigureTextSyntax::AfterTheEnd},
    {"NumberTooLarge", TFigureTextSyntax::NumberTooLarge},
};

// "null" must stay in this table: ExpectedRefusal looks it up for each case that gives no kind of
// value, and without it those cases would fail as unknown names.
constexpr std::pair<const char*, TFigureTextValueKind> kValueKindNames[] = {
    {"number", TFigureTextValueKind::Number}, {"text", TFigureTextValueKind::Text},
    {"true", TFigureTextValueKind::True},     {"false", TFigureTextValueKind::False},
    {"null", TFigureTextValueKind::Null},     {"list", TFigureTextValueKind::List},
    {"object", TFigureTextValueKind::Object},
};

// Searches from the front and compares the characters, case included. An unknown name gives
// nullopt, so a misspelt fixture entry fails its test instead of passing for some other fault.
template <typename T, std::size_t N>
std::optional<T> Named(const std::pair<const char*, T> (&Names)[N], const std::string& Name) {
  for (const auto& [Spelling, Value] : Names)
    if (Name == Spelling)
      return Value;
  return std::nullopt;
}

// The reverse of Named, for failure messages. A value without a table entry prints as "?", so a
// fault added to the enumeration but not to the table still prints.
template <typename T, std::size_t N>
const char* NameOf(const std::pair<const char*, T> (&Names)[N], T Value) {
  for (const auto& [Spelling, Named] : Names)
    if (Named == Value)
      return Spelling;
  return "?";
}

// The refusal the fixture's entry describes, every detail it leaves out at its default.
std::optional<TFigureTextRefusal> ExpectedRefusal(const TBadFigureFile& Case) {
  TFigureTextRefusal Refusal;
  const std::optional<TFigureTextFault> Fault = Named(kFaultNames, Case.Fault);
  const std::optional<TFigureTextValueKind> Kind =
      Named(kValueKindNames, Case.ValueKind.value_or("null"));
  const std::optional<TFigureTextSyntax> Syntax =
      Named(kSyntaxNames, Case.Syntax.value_or("EndsEarly"));
  if (!Fault || !Kind || !Syntax)
    return std::nullopt;
  Refusal.Fault = *Fault;
  Refusal.Syntax = *Syntax;
  Refusal.Line = Case.Line.value_or(0);
  Refusal.Column = Case.Column.value_or(0);
  Refusal.Key = Case.Key.value_or("");
  Refusal.Value = {*Kind, Case.Value.value_or("")};
  Refusal.Circle = static_cast<int>(Case.Circle.value_or(0));
  Refusal.Count = Case.Count.value_or(0);
  Refusal.Low = Case.Low.value_or(0);
  Refusal.High = Case.High.value_or(0);
  return Refusal;
}

// GoogleTest needs distinct names within a suite. A normal entry keeps its own name; one that
// carries a problem gets its index added, so two problem entries both named Case at 0 and 1 become
// Case0 and Case1.
std::string CaseName(const std::string& Name, std::size_t Index, const std::string& Problem) {
  return Problem.empty() ? Name : Name + std::to_string(Index);
}

// The parameters are collected while tests are being registered, before any test runs and could
// fail. Trouble with the fixture therefore travels in the case's Problem, and the test body
// reports it.
class BadFigureText : public testing::TestWithParam<TBadFigureFile> {};

TEST_P(BadFigureText, IsRefusedForItsFaultWithItsDetails) {
  const TBadFigureFile& Case = GetParam();
  ASSERT_TRUE(Case.Problem.empty()) << Case.Problem;
  const std::optional<TFigureTextRefusal> Expected = ExpectedRefusal(Case);
  ASSERT_TRUE(Expected) << "the index names an unknown fault or kind of value";
  const TFigureTextRead Read = ReadFigureText(Case.Bytes);
  ASSERT_FALSE(Read.Ok);
  EXPECT_EQ(Read.Refusal, *Expected);
  EXPECT_EQ(Case.Syntax.has_value(), Read.Refusal.Fault == TFigureTextFault::Syntax)
      << "a syntax error's kind is in the index";
  EXPECT_EQ(Read.Figure.CircleCount, 0) << "a refused text hands out no figure";
}

INSTANTIATE_TEST_SUITE_P(Fixture, BadFigureText, testing::ValuesIn(BadFigureFiles()),
                         [](const testing::TestParamInfo<TBadFigureFile>& Info) {
                           return CaseName(Info.param.Name, Info.index, Info.param.Problem);
                         });

class GoodFigureText : public testing::TestWithParam<TGoodFigureFile> {};

// The opened figure is the circles placed and rebuilt, as a finished edit leaves them.
TEST_P(GoodFigureText, OpensAsItsCirclesRebuilt) {
  const TGoodFigureFile& Case = GetParam();
  ASSERT_TRUE(Case.Problem.empty()) << Case.Problem;
  const TFigureTextRead Read = ReadFigureText(Case.Bytes);
  ASSERT_TRUE(Read.Ok) << testing::PrintToString(Read.Refusal);
  TFigure Expected;
  // The circles go in first, since the rebuild derives the rest of the figure from them.
  Expected.PlaceCircles(Case.Circles);
  Expected.RebuildFigure();
  EXPECT_TRUE(SameWholeFigure(Read.Figure, Expected));
}

// A file keeps its lesson, or has none (a key of another name, "views" among them, is skipped),
// or has one that does not read: then the circles open all the same, with a note of why.
TEST_P(GoodFigureText, KeepsItsLessonOrSaysWhyNot) {
  const TGoodFigureFile& Case = GetParam();
  ASSERT_TRUE(Case.Problem.empty()) << Case.Problem;
  const TFigureTextRead Read = ReadFigureText(Case.Bytes);
  ASSERT_TRUE(Read.Ok);
  EXPECT_EQ(Read.HasLesson, Case.HasLesson);
  TLesson Expected;
  for (const std::string& Name : Case.LessonViews) {
    ASSERT_NE(ViewNamed(Name), nullptr) << Name;
    Expected.Views.*ViewNamed(Name) = true;
  }
  Expected.Views.ConstructionStep = static_cast<int32_t>(Case.LessonStep);
  EXPECT_EQ(Read.Lesson, Expected);
  ASSERT_EQ(Read.LessonNote.has_value(), !Case.LessonNote.empty());
  if (Read.LessonNote) {
    EXPECT_EQ(std::optional(Read.LessonNote->Fault), Named(kFaultNames, Case.LessonNote));
    EXPECT_FALSE(Read.HasLesson);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixture, GoodFigureText, testing::ValuesIn(GoodFigureFiles()),
                         [](const testing::TestParamInfo<TGoodFigureFile>& Info) {
                           return CaseName(Info.param.Name, Info.index, Info.param.Problem);
                         });

// Wraps the text of zero or more circle objects, separated by commas, in an otherwise valid file.
// An empty string gives an empty list, which is a figure without circles and not a fault.
std::string WithCircles(const std::string& Circles) {
  return R"({"format": "monge-circles", "version": 1, "circles": [)" + Circles + "]}\n";
}

// An unclosed text quotes the rest of the file; the refusal keeps the start of it only.
TEST(FigureTextSyntaxError, QuotesTheTextShortened) {
  const std::string Start = R"({"format": ")";
  const TFigureTextRead Read = ReadFigureText(Start + std::string(100'000, 'a'));
  ASSERT_FALSE(Read.Ok);
  EXPECT_EQ(Read.Refusal.Fault, TFigureTextFault::Syntax);
  EXPECT_EQ(Read.Refusal.Line, 1);
  EXPECT_EQ(Read.Refusal.Column, static_cast<int64_t>(Start.size()) + 100'000 + 1);
  EXPECT_EQ(Read.Refusal.Syntax, TFigureTextSyntax::EndsEarly);
  EXPECT_EQ(Read.Refusal.Value.Written, "") << "nothing after the end to quote";
  // A number that runs on is quoted shortened.
  const TFigureTextRead Number = ReadFigureText(std::string(100'000, '9'));
  ASSERT_FALSE(Number.Ok);
  EXPECT_EQ(Number.Refusal.Syntax, TFigureTextSyntax::NumberTooLarge);
  EXPECT_EQ(Number.Refusal.Value.Written, std::string(24, '9') + "...");
}

// The JSON reader takes a NUL byte for the end of its input; the refusal says what it is.
TEST(FigureTextSyntaxError, NamesANulByte) {
  for (const std::string& Bytes :
       {std::string("{\"format\"\0: 1}", 14), WithCircles("") + std::string(1, '\0') + "{}"}) {
    const TFigureTextRead Read = ReadFigureText(Bytes);
    ASSERT_FALSE(Read.Ok);
    EXPECT_EQ(Read.Refusal.Fault, TFigureTextFault::Syntax);
    EXPECT_EQ(Read.Refusal.Syntax, TFigureTextSyntax::NulByte);
  }
}

// The JSON reader writes a number's characters with the decimal point of the C locale in force,
// which a desktop session sets from its language.
TEST(FigureTextNumbers, KeepTheirFullStopInEveryLocale) {
  TFigureTextRead Fraction, Whole;
  {
    const TCommaNumbers Comma;
    if (!Comma.Active())
      GTEST_SKIP() << "no locale with a decimal comma is installed";
    Fraction = ReadFigureText(WithCircles(R"({"x": 1.5, "y": 2, "r": 30})"));
    Whole = ReadFigureText(WithCircles(R"({"x": 1, "y": 2, "r": 30, "weight": 2.5e1})"));
  }
  ASSERT_FALSE(Fraction.Ok);
  EXPECT_EQ(Fraction.Refusal.Value.Written, "1.5");
  EXPECT_TRUE(Whole.Ok);
}

TEST(FigureTextBytes, ReadInTheOrderAPersonThinksOfIt) {
  EXPECT_EQ(FigureTextBytes(MakeFigure({{160, 260, 110}, {360, 180, 60}}, TLines::Built)),
            "{\n"
            "  \"format\": \"monge-circles\",\n"
            "  \"version\": 1,\n"
            "  \"circles\": [\n"
            "    {\"x\": 160, \"y\": 260, \"r\": 110},\n"
            "    {\"x\": 360, \"y\": 180, \"r\": 60}\n"
            "  ]\n"
            "}\n");
  // A figure without circles gets its brackets on one line, with no line break between them.
  EXPECT_EQ(FigureTextBytes(TFigure{}),
            "{\n  \"format\": \"monge-circles\",\n  \"version\": 1,\n  \"circles\": []\n}\n");
}

// The same circles give the same bytes, whatever else the figure holds at the moment.
TEST(FigureTextBytes, DependOnTheCirclesOnly) {
  const TFigure Built =
      MakeFigure({{167, 405, 80}, {200, 211, 15}, {-311, 461, 36}}, TLines::Built);
  // Has the same circles as Built but without its lines, and is in the middle of a drag.
  TFigure Dragging = MakeFigure({{167, 405, 80}, {200, 211, 15}, {-311, 461, 36}});
  Dragging.DragIndex = 2;
  Dragging.MovingCenter = true;
  TFigure Stale = Built;
  // Lowers only the count, so the third circle's numbers remain in the figure. Its X, -311, occurs
  // nowhere else in it, which makes that text proof that the circle was written.
  Stale.CircleCount = 2;
  const std::string Bytes = FigureTextBytes(Built);
  EXPECT_EQ(FigureTextBytes(Dragging), Bytes);
  EXPECT_EQ(FigureTextBytes(Stale).find("-311"), std::string::npos)
      << "a stale circle is not written";
}

// Every figure the editing can make is written, and opens again as itself with the same bytes.
TEST(FigureTextBytes, OpenAsTheFigureTheyWereWrittenFrom) {
  // A fixed seed, so that a failing round can be repeated.
  std::mt19937 Random(2026);
  std::uniform_int_distribution<int32_t> Coordinate(-kCoordinateLimit, kCoordinateLimit);
  std::uniform_int_distribution<int32_t> Radius(kSmallestRadius, kLargestRadius);
  std::uniform_int_distribution<int> Count(0, 3);
  for (int Round = 0; Round < 500; ++Round) {
    std::vector<TCircle> Circles(static_cast<std::size_t>(Count(Random)));
    // Calls within braces run from left to right, so the draws come in the order X, Y, radius; as
    // function arguments their order would be open.
    for (TCircle& C : Circles)
      C = {Coordinate(Random), Coordinate(Random), Radius(Random)};
    TFigure Figure;
    Figure.PlaceCircles(Circles);
    Figure.RebuildFigure();
    ASSERT_EQ(FigureTextWriteFault(Figure), std::nullopt);
    const std::string Bytes = FigureTextBytes(Figure);
    const TFigureTextRead Read = ReadFigureText(Bytes);
    ASSERT_TRUE(Read.Ok) << Bytes;
    EXPECT_TRUE(SameWholeFigure(Read.Figure, Figure)) << Bytes;
    // Equal bytes show that opening and saving a file without an edit leaves it unchanged.
    EXPECT_EQ(FigureTextBytes(Read.Figure), Bytes);
  }
}

// A lesson is written after the circles, its views in the View menu's order, and the designed one
// not at all: a figure shown as designed keeps the bytes it always had.
TEST(FigureTextBytes, KeepTheLessonAfterTheCircles) {
  const TFigure F = MakeFigure({{160, 260, 110}}, TLines::Built);
  const std::string Circles = "{\n  \"format\": \"monge-circles\",\n  \"version\": 1,\n  "
                              "\"circles\": [\n    {\"x\": 160, \"y\": 260, \"r\": 110}\n  ]";
  EXPECT_EQ(FigureTextBytes(F, TLesson{}), Circles + "\n}\n");
  TLesson Lesson;
  Lesson.Views.Construction = true;
  Lesson.Views.Labels = true;
  Lesson.Views.ConstructionStep = 4;
  EXPECT_EQ(FigureTextBytes(F, Lesson),
            Circles +
                ",\n  \"lesson\": {\"views\": [\"labels\", \"construction\"], \"step\": 4}\n}\n");
  TLesson StepOnly;
  StepOnly.Views.ConstructionStep = 12;
  EXPECT_EQ(FigureTextBytes(F, StepOnly), Circles + ",\n  \"lesson\": {\"step\": 9}\n}\n")
      << "a step kept beyond the last is the last";
}

// Every lesson a window can show is written and read back as itself, with every figure.
TEST(FigureTextBytes, OpenWithTheLessonTheyWereWrittenWith) {
  std::mt19937 Random(31);
  for (int Round = 0; Round < 300; ++Round) {
    const TLesson Lesson = RandomLesson(Random);
    const TFigure F = MakeFigure({{100, 100, 40}, {300, 300, 60}}, TLines::Built);
    const std::string Bytes = FigureTextBytes(F, Lesson);
    const TFigureTextRead Read = ReadFigureText(Bytes);
    ASSERT_TRUE(Read.Ok) << Bytes;
    EXPECT_EQ(Read.HasLesson, !IsDesignedLesson(Lesson)) << Bytes;
    EXPECT_EQ(Read.Lesson, Lesson) << Bytes;
    EXPECT_FALSE(Read.LessonNote);
    EXPECT_EQ(FigureTextBytes(Read.Figure, Read.Lesson), Bytes);
  }
}

// A note names what is wrong with the lesson as a refusal would.
TEST(FigureTextLesson, NotesSayWhatIsWrong) {
  const auto NoteOf = [](const std::string& Lesson) {
    const TFigureTextRead Read = ReadFigureText(
        R"({"format": "monge-circles", "version": 1, "circles": [], "lesson": )" + Lesson + "}");
    EXPECT_TRUE(Read.Ok) << Lesson;
    return Read.LessonNote.value_or(TFigureTextRefusal{});
  };
  const TFigureTextRefusal Unknown = NoteOf(R"({"views": ["axes", "labels", "grid"]})");
  EXPECT_EQ(Unknown.Fault, TFigureTextFault::LessonUnknownView);
  EXPECT_EQ(Unknown.Key, "views");
  EXPECT_EQ(Unknown.Count, 3);
  EXPECT_EQ(Unknown.Value, (TFigureTextValue{TFigureTextValueKind::Text, "grid"}));
  const TFigureTextRefusal Step = NoteOf(R"({"step": 0})");
  EXPECT_EQ(Step.Fault, TFigureTextFault::LessonStepOutOfRange);
  EXPECT_EQ(Step.Value.Written, "0");
  EXPECT_EQ(Step.Low, 1);
  EXPECT_EQ(Step.High, kConstructionSteps);
  EXPECT_EQ(NoteOf(R"({"step": "3"})").Fault, TFigureTextFault::LessonStepNotWhole);
  EXPECT_EQ(NoteOf("null").Fault, TFigureTextFault::LessonNotAnObject);
  EXPECT_EQ(NoteOf(R"({"views": {"labels": true}})").Fault, TFigureTextFault::LessonViewsNotAList);
  // More entries than a lesson lists, even of views it knows, are no list of its views.
  std::string Many = R"({"views": [)";
  for (int I = 0; I < 65; ++I)
    Many += I == 0 ? R"("axes")" : R"(, "axes")";
  EXPECT_EQ(NoteOf(Many + "]}").Fault, TFigureTextFault::LessonViewsNotAList);
}

// Builds the refusal for a number outside Low to High, both of which are themselves allowed. Value
// is the number as text, and Circle counts from 1.
TFigureTextRefusal OutOfRange(int Circle, const char* Key, const char* Value, int64_t Low,
                              int64_t High) {
  TFigureTextRefusal Refusal;
  Refusal.Fault = TFigureTextFault::FieldOutOfRange;
  Refusal.Circle = Circle;
  Refusal.Key = Key;
  Refusal.Value = {TFigureTextValueKind::Number, Value};
  Refusal.Low = Low;
  Refusal.High = High;
  return Refusal;
}

// Only the count is set: the fault concerns the figure as a whole, so circle, key and range stay
// at their defaults.
TFigureTextRefusal WrongCount(int Count) {
  TFigureTextRefusal Refusal;
  Refusal.Fault = TFigureTextFault::WrongCircleCount;
  Refusal.Count = Count;
  return Refusal;
}

TEST(FigureTextWriteFault, NamesWhatCannotBeWritten) {
  TFigure Four = MakeFigure({{0, 0, 40}, {100, 0, 40}, {200, 0, 40}});
  // Only the count says four; three circles were placed. The count has to be judged before any
  // circle is read by it.
  Four.CircleCount = 4;
  TFigure Negative;
  Negative.CircleCount = -1;
  // A stale circle beyond the count is not written, so it does not count.
  TFigure Stale = MakeFigure({{0, 0, 40}, {0, 0, 3}});
  Stale.CircleCount = 1;
  // An empty Fault means that the figure can be written. "extremes" lies exactly on the limits,
  // with coordinates of 1000000 either way and radii of 4 and 2828427, and the out-of-range cases
  // lie one beyond them. In "radius 3" the first two circles are good, which shows that the search
  // reaches the third.
  const struct {
    const char* Name;
    TFigure Figure;
    std::optional<TFigureTextRefusal> Fault;
  } Cases[] = {
      {"extremes", MakeFigure({{-1000000, 1000000, 2828427}, {1000000, -1000000, 4}}), {}},
      {"stale circle", Stale, {}},
      {"y beyond", MakeFigure({{0, 0, 40}, {0, 1000001, 40}}),
       OutOfRange(2, "y", "1000001", -1000000, 1000000)},
      {"x below", MakeFigure({{-1000001, 0, 40}}),
       OutOfRange(1, "x", "-1000001", -1000000, 1000000)},
      {"radius 3", MakeFigure({{0, 0, 40}, {9, 9, 9}, {0, 0, 3}}),
       OutOfRange(3, "r", "3", 4, 2828427)},
      {"radius beyond", MakeFigure({{0, 0, 2828428}}), OutOfRange(1, "r", "2828428", 4, 2828427)},
      {"four circles", Four, WrongCount(4)},
      {"negative count", Negative, WrongCount(-1)},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(FigureTextWriteFault(Case.Figure), Case.Fault) << Case.Name;
}

} // namespace

void PrintTo(const TFigureTextRefusal& Refusal, std::ostream* Out) {
  *Out << NameOf(kFaultNames, Refusal.Fault) << " line " << Refusal.Line << " column "
       << Refusal.Column << " key \"" << Refusal.Key << "\" value "
       << NameOf(kValueKindNames, Refusal.Value.Kind) << " \"" << Refusal.Value.Written
       << "\" circle " << Refusal.Circle << " count " << Refusal.Count << " range " << Refusal.Low
       << ".." << Refusal.High << " syntax " << NameOf(kSyntaxNames, Refusal.Syntax);
}

// What a file holds reaches a message with its marks of direction as escapes, on every front end:
// a right-to-left override would turn the rest of the message round. Its bytes that are not
// UTF-8 reach it as the same characters on each, whatever decodes the message.
TEST(ShownText, WritesTheMarksOfDirectionAsEscapes) {
  const std::pair<const char*, const char*> Cases[] = {
      {"monge\u202Ecircles", "monge\\u202Ecircles"},
      {"\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069",
       "\\u061C\\u200E\\u200F\\u202A\\u202B\\u202C\\u202D\\u202E\\u2066\\u2067\\u2068\\u2069"},
      // Right-to-left letters and the marks' neighbours stay.
      {"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u200D\u2029\u2065\u061B",
       "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u200D\u2029\u2065\u061B"},
      // Each byte that is no part of a character becomes U+FFFD, as Qt decodes it: a byte
      // that starts none, a character cut short (a mark among them), too long a form, a
      // surrogate, a number beyond U+10FFFF. Characters of every length stay as they are.
      {"a\xff\xe2\x80", "a\uFFFD\uFFFD\uFFFD"},
      {"\xef\xbb{", "\uFFFD\uFFFD{"},
      {"\xf0\x9f\x98", "\uFFFD\uFFFD\uFFFD"},
      {"\xc0\x80\xe0\x80x", "\uFFFD\uFFFD\uFFFD\uFFFDx"},
      {"\xed\xa0\x80z", "\uFFFD\uFFFD\uFFFDz"},
      {"\xf4\x90\x80\x80\xf5", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\u00e9\u20ac\U0001F600\U0010FFFF\u007f", "\u00e9\u20ac\U0001F600\U0010FFFF\u007f"},
      {"{\"x\": 1}", "{\"x\": 1}"},
      {"", ""},
  };
  for (const auto& [Text, Shown] : Cases)
    EXPECT_EQ(ShownText(Text), Shown);
}
