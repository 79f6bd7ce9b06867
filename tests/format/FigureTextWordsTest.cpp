// A refused figure file in words: every fault in its own template with its details, the encodings
// a text's first bytes show, how a value is quoted and cut short, the marks of direction shown as
// escapes, and the refusals of a file before it is read. Both front ends word their refusals
// here, so these are the words of each.

#include "format/FigureTextWords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Feeds hand-built refusals, file names and raw bytes to the wording functions and compares the
// whole sentences that come back. Expected sentences live in tables: one pairs a refusal's details
// with its words, the other a byte string with the encoding it should be taken for. A refusal is
// turned into the words of its fault, which are then set inside an opening or saving sentence;
// when opening, the file's bytes can replace the fault by a remark on their encoding. An empty
// last argument selects the default English templates, and tests of other languages overwrite only
// the templates they need.
TFigureTextValue Text(std::string Written) {
  return {TFigureTextValueKind::Text, std::move(Written)};
}
// The kind changes the wording, not just the label: a text is announced as the text "svg", in
// quotation marks, while a number such as 1.0 stands bare in the sentence.
TFigureTextValue Number(std::string Written) {
  return {TFigureTextValueKind::Number, std::move(Written)};
}

// A refusal's details, for designated initializers that leave out what a fault does not give.
struct TDetails {
  // Designated initializers must follow the order in which these fields are declared, so moving a
  // field breaks the rows that name it together with a neighbour.
  TFigureTextFault Fault = TFigureTextFault::Empty;
  // Positions count from 1, so 0 in Line and Column means that the fault gives no position.
  int64_t Line = 0;
  int64_t Column = 0;
  // Has a meaning only when Fault is Syntax; under other faults it just keeps this default, which
  // is also a real reason.
  TFigureTextSyntax Syntax = TFigureTextSyntax::EndsEarly;
  std::string Key = "";
  TFigureTextValue Value = {};
  // Circles are numbered from 1, as the words show them: 2 is worded as "circle 2". 0 means that
  // no circle is concerned.
  int Circle = 0;
  // What is counted depends on the fault: bytes for TooLarge, circles for TooManyCircles and
  // WrongCircleCount.
  int64_t Count = 0;
  // Low and High are given together, for FieldOutOfRange, and are printed as the two ends of the
  // range.
  int64_t Low = 0;
  int64_t High = 0;
};

// Fills the refusal by position, so the ten values must stay in the order of its own fields. Line,
// Column, Count, Low and High share one type here, and two of them swapped could still compile and
// only show up as wrong numbers in the words.
TFigureTextRefusal Refusal(const TDetails& D) {
  return {D.Fault, D.Line, D.Column, D.Syntax, D.Key, D.Value, D.Circle, D.Count, D.Low, D.High};
}

// Words holds the fault's part alone, without the "cannot open" opening and without the final full
// stop. The test adds both, so one row checks the bare words, the opening sentence and the saving
// sentence.
struct TFaultWords {
  TDetails Refusal;
  const char* Words;
};

// Every fault, in the desktop's words: the refusal's details each template names.
const std::vector<TFaultWords> kFaults = {
    {{.Fault = TFigureTextFault::TooLarge, .Count = 1048577},
     "it is too large to be a figure file (1048577 bytes; at most 1 MiB)"},
    {{.Fault = TFigureTextFault::Empty}, "it is empty"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::EndsEarly},
     "line 3, column 14: the text ends before the figure does"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::NulByte},
     "line 3, column 14: a NUL byte, which a text file does not hold"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::NotUtf8},
     "line 3, column 14: a byte that is not UTF-8"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::ControlCharacter,
      .Value = Text("U+0009")},
     "line 3, column 14: the control character U+0009 inside quotation marks, where it must be "
     "written as an escape"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::BadEscape,
      .Value = Text("\\ud800")},
     "line 3, column 14: the escape \u201c\\ud800\u201d, which JSON does not have"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::NotAValue,
      .Value = Text("}")},
     "line 3, column 14: \u201c}\u201d where a value belongs: a number, a text in quotation marks, "
     "true, false, null, a list or an object"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::Misplaced,
      .Value = Text("1")},
     "line 3, column 14: \u201c1\u201d where a colon, a comma or a closing bracket belongs"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::AfterTheEnd,
      .Value = Text("x")},
     "line 3, column 14: \u201cx\u201d after the end of the figure"},
    {{.Fault = TFigureTextFault::Syntax,
      .Line = 3,
      .Column = 14,
      .Syntax = TFigureTextSyntax::NumberTooLarge,
      .Value = Text("1e400")},
     "line 3, column 14: the number 1e400, which is too large"},
    {{.Fault = TFigureTextFault::TooDeep, .Line = 1, .Column = 1026},
     "line 1, column 1026: lists and objects are nested more than 1024 deep"},
    {{.Fault = TFigureTextFault::NotAnObject, .Value = {TFigureTextValueKind::List, ""}},
     "it holds a list, not an object with \"format\", \"version\" and \"circles\""},
    {{.Fault = TFigureTextFault::NoFormat, .Key = "format"},
     "it has no \"format\": \"monge-circles\", so it is not a figure file"},
    {{.Fault = TFigureTextFault::OtherFormat, .Key = "format", .Value = Text("svg")},
     "its \"format\" is the text \"svg\", not \"monge-circles\""},
    {{.Fault = TFigureTextFault::NoVersion, .Key = "version"}, "it has no \"version\""},
    {{.Fault = TFigureTextFault::VersionNotWhole, .Key = "version", .Value = Number("1.0")},
     "\"version\" is 1.0, not a whole number"},
    {{.Fault = TFigureTextFault::VersionBelowOne, .Key = "version", .Value = Number("-1")},
     "\"version\" is -1; versions start at 1"},
    {{.Fault = TFigureTextFault::NewerVersion, .Key = "version", .Value = Number("2")},
     "it was made by a newer version of this program (version 2); this version opens version 1 "
     "only"},
    {{.Fault = TFigureTextFault::NoCircles, .Key = "circles"}, "it has no \"circles\""},
    {{.Fault = TFigureTextFault::CirclesNotAList,
      .Key = "circles",
      .Value = {TFigureTextValueKind::Object, ""}},
     "\"circles\" must be a list, not an object"},
    {{.Fault = TFigureTextFault::TooManyCircles, .Key = "circles", .Count = 4},
     "it has 4 circles; a figure has at most 3"},
    {{.Fault = TFigureTextFault::CircleNotAnObject, .Value = Number("12"), .Circle = 2},
     "circle 2 must be an object with \"x\", \"y\" and \"r\", not 12"},
    {{.Fault = TFigureTextFault::NoField, .Key = "r", .Circle = 2}, "circle 2 has no \"r\""},
    {{.Fault = TFigureTextFault::FieldNotWhole,
      .Key = "y",
      .Value = {TFigureTextValueKind::Null, "null"},
      .Circle = 1},
     "circle 1: \"y\" is null, not a whole number"},
    {{.Fault = TFigureTextFault::FieldOutOfRange,
      .Key = "x",
      .Value = Number("-1000001"),
      .Circle = 3,
      .Low = -1000000,
      .High = 1000000},
     "circle 3: \"x\" is -1000001, outside the range -1000000..1000000"},
    {{.Fault = TFigureTextFault::WrongCircleCount, .Count = 5}, "the figure has 5 circles"},
};

// Works in three passes: the table is checked for completeness, then each row's English words are
// compared, then the same rows run through numbered templates. The last pass catches a fault that
// borrows another's template, which equal English wording could hide.
TEST(FigureTextWords, EveryFaultInItsOwnTemplateWithItsDetails) {
  // Every fault, and every reason a text is not JSON, has its case.
  std::set<TFigureTextFault> Faults;
  std::set<TFigureTextSyntax> Syntaxes;
  for (const TFaultWords& Case : kFaults) {
    Faults.insert(Case.Refusal.Fault);
    // Rows of other faults carry the default EndsEarly. Collected without this condition, they
    // would make that reason look covered even if its own row were gone.
    if (Case.Refusal.Fault == TFigureTextFault::Syntax)
      Syntaxes.insert(Case.Refusal.Syntax);
  }
  // Takes the enumerators to be numbered from 0 without gaps, with WrongCircleCount the last one
  // worded here: 19 different faults in the table match 18 + 1. The faults of a lesson have no
  // row, so a fault added before WrongCircleCount needs one, or the test stops here.
  ASSERT_EQ(Faults.size(), static_cast<std::size_t>(TFigureTextFault::WrongCircleCount) + 1);
  // The same count for the reasons of a syntax error: nine different ones against NumberTooLarge,
  // numbered 8, plus 1.
  ASSERT_EQ(Syntaxes.size(), static_cast<std::size_t>(TFigureTextSyntax::NumberTooLarge) + 1);
  for (const TFaultWords& Case : kFaults) {
    const TFigureTextRefusal R = Refusal(Case.Refusal);
    EXPECT_EQ(FigureTextFaultWords(R, {}), Case.Words);
    // The bytes "{}" suggest no other encoding, so the fault's own words stay in the sentence.
    // Bytes that looked like UTF-16 would replace them.
    EXPECT_EQ(OpenRefusalWords("fig.monge", "{}", R, {}),
              "cannot open \u201cfig.monge\u201d: " + std::string(Case.Words) + ".");
    // Saving passes no bytes, as there is no text whose encoding could be guessed.
    EXPECT_EQ(SaveRefusalWords("fig.monge", R, {}),
              "cannot save \u201cfig.monge\u201d: " + std::string(Case.Words) + ".");
  }
  // Each takes its fault's own template, which follow the sentences in the faults' order (a
  // syntax error's followed by those of its reasons, in their order): with each template marked
  // by its place, the words are the fault's template whole, a syntax error's reason inside it.
  TFigureTextWords Marked;
  // Each entry of the array points to a member of the words, so the loop overwrites the templates
  // without naming them. Template 4 becomes "<4:%1|%2|%3|%4|%5>": the number tells which template
  // was used, the brackets where it starts and ends, and the bars keep its values apart.
  for (std::size_t I = 0; I < kFigureTextWordTemplates.size(); ++I)
    Marked.*kFigureTextWordTemplates[I] = "<" + std::to_string(I) + ":%1|%2|%3|%4|%5>";
  // The 2 skips the opening and saving sentences, which come first in the array.
  const int SyntaxAt = 2 + static_cast<int>(TFigureTextFault::Syntax);
  const int Reasons = static_cast<int>(TFigureTextSyntax::NumberTooLarge) + 1;
  for (const TFaultWords& Case : kFaults) {
    const std::string Words = FigureTextFaultWords(Refusal(Case.Refusal), Marked);
    const int Fault = static_cast<int>(Case.Refusal.Fault);
    // Faults after Syntax lie further on by the nine reasons placed between them.
    // WrongCircleCount, numbered 18, is therefore expected at 2 + 18 + 9 = 29, while a fault up to
    // and including Syntax is simply at 2 plus its number.
    const int At = 2 + Fault + (Case.Refusal.Fault > TFigureTextFault::Syntax ? Reasons : 0);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the words begin with the mark. The colon keeps template 1 from passing for template 14.
    EXPECT_EQ(Words.rfind("<" + std::to_string(At) + ":", 0), 0u) << Words;
    EXPECT_EQ(Words.back(), '>') << Words;
    if (Case.Refusal.Fault == TFigureTextFault::Syntax) {
      const int Reason = SyntaxAt + 1 + static_cast<int>(Case.Refusal.Syntax);
      // The bar before the mark shows that the reason was filled in as a later value of the syntax
      // template, after the line and column, and not put in front of it or used alone.
      EXPECT_NE(Words.find("|<" + std::to_string(Reason) + ":"), std::string::npos) << Words;
    }
  }
}

// The values of a template are not searched again: a name or a value holding "%1" stays as it is.
TEST(FigureTextWords, ANameOrAValueHoldingAPlaceholderStaysAsItIs) {
  // The value passes through two templates, first the fault's and then the opening sentence, so a
  // second search at either level would show. Were %1 and %2 replaced one after the other, the
  // "%2" of the name would turn into the fault's words once the name was in place.
  const TFigureTextRefusal R =
      Refusal({.Fault = TFigureTextFault::OtherFormat, .Key = "format", .Value = Text("%2%1")});
  EXPECT_EQ(OpenRefusalWords("%2.monge", "{}", R, {}),
            "cannot open \u201c%2.monge\u201d: its \"format\" is the text \"%2%1\", not "
            "\"monge-circles\".");
}

// A value is cut after 24 UTF-16 code units, as the desktop has always counted them, but never
// inside a character: one beyond the Basic Multilingual Plane that would straddle the cut is
// left out whole (the desktop once kept half of it).
TEST(FigureTextWords, AValueIsCutShortOutsideACharacter) {
  // OtherFormat is used because its template shows the value in quotation marks, which makes the
  // exact place of the cut visible.
  const auto Format = [](std::string Written) {
    return FigureTextFaultWords(
        Refusal({.Fault = TFigureTextFault::OtherFormat, .Key = "format", .Value = Text(Written)}),
        {});
  };
  // Four bytes in UTF-8 but two UTF-16 units, so it tells a count of units from a count of bytes
  // or of characters.
  const std::string Grin = "\U0001F600";
  // Exactly 24 units are within the limit: nothing is cut and no dots are added.
  EXPECT_EQ(Format(std::string(24, 'a')),
            "its \"format\" is the text \"" + std::string(24, 'a') + "\", not \"monge-circles\"");
  EXPECT_EQ(Format(std::string(25, 'a')), "its \"format\" is the text \"" + std::string(24, 'a') +
                                              "...\", not \"monge-circles\"");
  // 22 + 2 = 24 units, so the cut falls just behind the character, which is kept; only the "b"
  // gives way to the dots.
  EXPECT_EQ(Format(std::string(22, 'a') + Grin + "b"), "its \"format\" is the text \"" +
                                                           std::string(22, 'a') + Grin +
                                                           "...\", not \"monge-circles\"");
  // 23 + 2 = 25 units: the cut would fall between the character's two halves, so 23 letters remain
  // and not 24.
  EXPECT_EQ(Format(std::string(23, 'a') + Grin + "b"), "its \"format\" is the text \"" +
                                                           std::string(23, 'a') +
                                                           "...\", not \"monge-circles\"");
  // Ends exactly at the limit on a two-unit character, so there must be no dots although the text
  // is 26 bytes long.
  EXPECT_EQ(Format(std::string(22, 'a') + Grin), "its \"format\" is the text \"" +
                                                     std::string(22, 'a') + Grin +
                                                     "\", not \"monge-circles\"");
  // Two bytes and three bytes make one unit each.
  EXPECT_EQ(Format(std::string(12, 'a') + "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u20ac\u20ac"
                                          "\u20ac\u20ac\u20ac\u20acz"),
            "its \"format\" is the text \"" + std::string(12, 'a') +
                "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac...\", "
                "not \"monge-circles\"");
  // A number is cut the same way; true, false and null are never long enough.
  EXPECT_EQ(FigureTextFaultWords(Refusal({.Fault = TFigureTextFault::NewerVersion,
                                          .Value = Number(std::string(30, '9'))}),
                                 {}),
            "it was made by a newer version of this program (version " + std::string(24, '9') +
                "...); this version opens version 1 only");
}

// The marks of direction in a name, a value or the reader's account are shown as escapes, so
// that none turns the sentence round; a value is cut before its marks are written out.
TEST(FigureTextWords, MarksOfDirectionAreShownAsEscapes) {
  const TFigureTextRefusal Format = Refusal({.Fault = TFigureTextFault::OtherFormat,
                                             .Key = "format",
                                             .Value = Text("monge\u202Ecircles")});
  EXPECT_EQ(OpenRefusalWords("fig\u202E.monge", "{}", Format, {}),
            "cannot open \u201cfig\\u202E.monge\u201d: its \"format\" is the text "
            "\"monge\\u202Ecircles\", not \"monge-circles\".");
  const TFigureTextRefusal Syntax = Refusal({.Fault = TFigureTextFault::Syntax,
                                             .Line = 1,
                                             .Column = 12,
                                             .Syntax = TFigureTextSyntax::Misplaced,
                                             .Value = Text("\u2066\u200F")});
  EXPECT_EQ(FigureTextFaultWords(Syntax, {}),
            "line 1, column 12: \u201c\\u2066\\u200F\u201d where a "
            "colon, a comma or a closing bracket belongs");
  // Holds 23 plain letters. With two marks behind them the value has 25 units, so the cut keeps
  // one mark, which is then written as six characters. Escaping first would let the cut fall
  // inside the escape and leave a lone backslash.
  const std::string Marks(23, 'a');
  EXPECT_EQ(FigureTextFaultWords(Refusal({.Fault = TFigureTextFault::FieldNotWhole,
                                          .Key = "x",
                                          .Value = Text(Marks + "\u061C\u061C"),
                                          .Circle = 1}),
                                 {}),
            "circle 1: \"x\" is the text \"" + Marks + "\\u061C...\", not a whole number");
  EXPECT_EQ(SaveRefusalWords("\u202Bfig.monge",
                             Refusal({.Fault = TFigureTextFault::WrongCircleCount, .Count = 4}),
                             {}),
            "cannot save \u201c\\u202Bfig.monge\u201d: the figure has 4 circles.");
}

// Name ends up in the name of the test, so it must be unique and made of letters and digits. Bytes
// is a string with its own length because many of the cases hold zero bytes.
struct TEncodingCase {
  const char* Name;
  std::string Bytes;
  TTextEncoding Encoding;
};

// Figure files are ASCII, so each byte becomes a code unit.
std::string Widened(std::string_view Text, std::size_t Width, bool BigEndian) {
  std::string Wide;
  for (const char Byte : Text) {
    std::string Unit(Width, '\0');
    // The byte goes to the low-order end of its unit, with zeros around it: "{" at width 4 becomes
    // 00 00 00 7B big-endian and 7B 00 00 00 little-endian. No byte order mark is added; the cases
    // that want one put it in front.
    Unit[BigEndian ? Width - 1 : 0] = Byte;
    Wide += Unit;
  }
  return Wide;
}

// Must stay above the table of encodings, which is built from it: objects at this level are
// initialized in the order they are written.
const std::string kFigure = R"({"format": "monge-circles", "version": 1, "circles": []})";

// Literals containing a zero byte need their length spelled out, since a string made from the bare
// literal ends at the first zero. The little-endian UTF-32 mark begins with the same two bytes as
// the UTF-16 one, so only the two zeros after them tell the cases apart. NotText covers zeros that
// fit no widened text character, and Unknown covers bytes that give no sign of another encoding.
const std::vector<TEncodingCase> kEncodings = {
    {"Utf16WithAMark", "\xFF\xFE" + Widened(kFigure, 2, false), TTextEncoding::Utf16},
    {"Utf16WithoutAMark", Widened(kFigure, 2, false), TTextEncoding::Utf16},
    {"Utf16BigEndian", "\xFE\xFF" + Widened(kFigure, 2, true), TTextEncoding::Utf16},
    {"Utf16BigEndianWithoutAMark", Widened(kFigure, 2, true), TTextEncoding::Utf16},
    {"Utf16Space", Widened(" \n", 2, false), TTextEncoding::Utf16},
    {"Utf16OneCharacter", std::string("{\0", 2), TTextEncoding::Utf16},
    {"Utf32WithAMark", std::string("\x00\x00\xFE\xFF", 4) + Widened(kFigure, 4, true),
     TTextEncoding::Utf32},
    {"Utf32LittleEndianWithAMark", std::string("\xFF\xFE\x00\x00", 4) + Widened(kFigure, 4, false),
     TTextEncoding::Utf32},
    {"Utf32WithoutAMark", Widened(kFigure, 4, true), TTextEncoding::Utf32},
    {"Utf32LittleEndianWithoutAMark", Widened(kFigure, 4, false), TTextEncoding::Utf32},
    {"OneZeroByte", std::string(1, '\0'), TTextEncoding::NotText},
    {"FourZeroBytes", std::string(4, '\0'), TTextEncoding::NotText},
    {"Binary", std::string("\x00\x01\x02\x03", 4), TTextEncoding::NotText},
    {"ZeroBeforeAByteOfNoText", std::string("\x00\x8f{\"format\"", 11), TTextEncoding::NotText},
    {"ZeroAfterAByteOfNoText", std::string("\x89\x00PNG", 5), TTextEncoding::NotText},
    {"ControlWidened", std::string("\x01\x00\x00\x00", 4), TTextEncoding::NotText},
    {"Utf8", kFigure, TTextEncoding::Unknown},
    {"Utf8WithAMark", "\xEF\xBB\xBF" + kFigure, TTextEncoding::Unknown},
    {"Empty", "", TTextEncoding::Unknown},
    {"OneByte", "{", TTextEncoding::Unknown},
    {"ZeroLater", std::string("{\"\0", 3), TTextEncoding::Unknown},
};

// GoogleTest finds this through the namespace of the type, so the two must stay together. Without
// it, a failing case would be printed as a dump of the object's memory.
void PrintTo(const TEncodingCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class FigureTextEncoding : public testing::TestWithParam<TEncodingCase> {};

TEST_P(FigureTextEncoding, IsGuessedFromTheFirstBytes) {
  EXPECT_EQ(GuessTextEncoding(GetParam().Bytes), GetParam().Encoding);
}

INSTANTIATE_TEST_SUITE_P(Cases, FigureTextEncoding, testing::ValuesIn(kEncodings),
                         [](const testing::TestParamInfo<TEncodingCase>& Info) {
                           // Replaces the running number GoogleTest would otherwise append, so a
                           // failure names its case, as in
                           // "IsGuessedFromTheFirstBytes/Utf16Space".
                           return std::string(Info.param.Name);
                         });

// The encoding is said in place of the reader's fault, except that too large stays too large.
TEST(FigureTextWords, AnOtherEncodingIsSaidInPlaceOfTheFault) {
  const TFigureTextRefusal Syntax =
      Refusal({.Fault = TFigureTextFault::Syntax, .Line = 1, .Column = 1});
  const std::string Utf16 = Widened(kFigure, 2, false);
  EXPECT_EQ(OpenRefusalWords("wide.monge", Utf16, Syntax, {}),
            "cannot open \u201cwide.monge\u201d: it is UTF-16 text, not UTF-8.");
  // Starts with 7B 00 00 00, whose first two bytes alone would pass for UTF-16; the guess has to
  // look at all four.
  EXPECT_EQ(OpenRefusalWords("wide.monge", Widened(kFigure, 4, false), Syntax, {}),
            "cannot open \u201cwide.monge\u201d: it is UTF-32 text, not UTF-8.");
  EXPECT_EQ(OpenRefusalWords("data.monge", std::string(4, '\0'), Syntax, {}),
            "cannot open \u201cdata.monge\u201d: it is not text.");
  // The same bytes as in the UTF-16 case above, so only the fault differs: the size is reported
  // even where the encoding is recognized.
  EXPECT_EQ(OpenRefusalWords("wide.monge", Utf16,
                             Refusal({.Fault = TFigureTextFault::TooLarge, .Count = 2000000}), {}),
            "cannot open \u201cwide.monge\u201d: it is too large to be a figure file (2000000 "
            "bytes; at most 1 MiB).");
  // What the reader refuses the bytes for is what the words name.
  TFigureTextWords German;
  // Only these two templates are translated, as no other is used: the encoding's words take the
  // place of %2 in the sentence, and the fault's own template is passed over.
  German.CannotOpen = "\u201e%1\u201c kann nicht ge\u00f6ffnet werden: %2.";
  German.OtherEncoding = "der Text ist in %1 kodiert, nicht in UTF-8";
  const TFigureTextRead Read = ReadFigureText(Utf16);
  // The refusal means something only for a text that was refused, so the test stops here if the
  // reader accepts the bytes.
  ASSERT_FALSE(Read.Ok);
  EXPECT_EQ(OpenRefusalWords("wide.monge", Utf16, Read.Refusal, German),
            "\u201ewide.monge\u201c kann nicht ge\u00f6ffnet werden: der Text ist in UTF-16 "
            "kodiert, nicht in UTF-8.");
}

// A file refused before it is read, in the words the desktop gives every file it reads.
TEST(FileReadWords, SayWhyAFileIsNotRead) {
  // Worded in two steps: the inner call gives the reason without a full stop, the outer one sets
  // it behind the name and ends the sentence. 1048577 is one byte more than 1 MiB.
  EXPECT_EQ(CannotOpenWords("big\u2067.monge", TooLargeToOpenWords(1048577, "1 MiB", {}), {}),
            "cannot open \u201cbig\\u2067.monge\u201d: it is too large to open (1048577 bytes; at "
            "most 1 MiB).");
  EXPECT_EQ(CannotOpenWords("gone.monge", CannotBeReadWords("No such file", {}), {}),
            "cannot open \u201cgone.monge\u201d: it cannot be read: No such file.");
  // These templates are a set of their own, apart from those of a figure's faults. Both calls
  // below need the same set, or the sentence and its reason would come out in different languages.
  TFileReadWords French;
  French.CannotOpen = "impossible d\u2019ouvrir \u00ab\u00a0%1\u00a0\u00bb\u00a0: %2.";
  French.TooLarge = "le fichier est trop grand pour \u00eatre ouvert (%1\u00a0octets\u00a0; %2 au "
                    "plus)";
  // The limit is passed as finished text, so the caller chooses its unit: "1 Mio" appears as
  // given, while the size is a number put in by the template.
  EXPECT_EQ(CannotOpenWords("big.monge", TooLargeToOpenWords(2097152, "1 Mio", French), French),
            "impossible d\u2019ouvrir \u00ab\u00a0big.monge\u00a0\u00bb\u00a0: le fichier est "
            "trop grand pour \u00eatre ouvert (2097152\u00a0octets\u00a0; 1 Mio au plus).");
}

} // namespace
