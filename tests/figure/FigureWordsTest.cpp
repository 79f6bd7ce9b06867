// The figure in words, with sentences of the test's own, and why a figure has no red line.

#include "figure/FigureWords.h"
#include "figure/MissingRedLine.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sentences whose every placeholder shows where it went.
TFigureWords TestWords() {
  TFigureWords W;
  // Indexed by the circle count, 0 to 2. A figure of three circles takes one of the two names
  // below instead, chosen by whether it has a red line.
  W.NameByCount = {"empty", "one", "two"};
  W.NameWithRedLine = "three, red";
  W.NameWithoutRedLine = "three, no red";
  // One sentence for each count from 0 to 3. No sentence here begins or ends with a space, so the
  // single spaces in the expected descriptions have to come from DescribeFigure's joining.
  W.Count = {"N0.", "N1.", "N2.", "N3."};
  W.Colours = {"magenta", "lime", "blue"};
  // The values are the circle's number, its colour, x, y and radius, in that order.
  W.Circle = "[%1 %2 at %3 %4 r %5]";
  // The points arrive already written as "(x, y)": the parentheses in the expected text are not in
  // this template. The third value of InternalCentre works the same way.
  W.RedLine = "red %1 %2 %3.";
  W.SameSize = "same %1 %2.";
  // The order carries the meaning: %1 is the inner circle and %2 the outer one, so the numbers may
  // descend, as in "2 in 1."
  W.Inside = "%1 in %2.";
  W.TangentsDoNotMeet = "apart %1 %2.";
  W.InternalCentre = "internal %1 %2 %3.";
  // Reduces the measurement to which of its two parts are present, so the expected texts need no
  // measured values. A figure with a red line is expected to give "straight pixel exact", the one
  // with a nested pair "straight - exact".
  W.Straightness = [](const TStraightness& S) {
    return std::string("straight ") + (S.HasPixel ? "pixel" : "-") + (S.HasExact ? " exact" : " -");
  };
  return W;
}

TEST(FigureWords, FillInPutsEachValueWhereItsNumberIs) {
  struct Case {
    const char* Template;
    // The list does not own its elements. Their backing arrays live as long as Cases because it is
    // brace-initialized in place; a Case returned from a function would be left with a dangling
    // list.
    std::initializer_list<std::string_view> Values;
    const char* Expected;
  };
  // Placeholders without a value, "%0" and a lone "%" stay as they are, and an inserted "%2" is
  // not replaced in turn. The German literal is split before "er" because a hex escape takes every
  // hex digit that follows, and "e" is one.
  const Case Cases[] = {
      {"%1 and %2", {"a", "b"}, "a and b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1%1", {"x"}, "xx"},
      {"%3 is not given", {"a", "b"}, "%3 is not given"},
      {"100% sure, %0, %", {"a"}, "100% sure, %0, %"},
      {"values are not searched: %1 %2", {"%2", "b"}, "values are not searched: %2 b"},
      {"Kreis %1 \xE2\x80\x93 gr\xC3\xB6\xC3\x9F"
       "er",
       {"3"},
       "Kreis 3 \xE2\x80\x93 gr\xC3\xB6\xC3\x9F"
       "er"},
      {"", {"a"}, ""},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(FillIn(C.Template, C.Values), C.Expected) << C.Template;
}

TEST(FigureWords, TheDescriptionTellsEachCircleAndTheRedLineOrWhyNot) {
  struct Case {
    const char* Why;
    TFigure Figure;
    TSpokenViews Views;
    const char* Name;
    const char* Description;
  };
  // Used by the three cases that expect a red line. The last case has the same circles without
  // built lines, and its description ends after the circles.
  const TFigure Three = MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
  const TSpokenViews None;
  // The first flag asks for the internal centres, the second for the straightness, as the case
  // that sets just the second shows.
  const TSpokenViews All{true, true};
  // Sentences come in a fixed order: count, circles, red line or reason, internal centres,
  // straightness. A view that the figure has too few circles for is left out without a word. The
  // internal centre of two circles divides their centre line in the ratio of the radii: for radii
  // 40 and 20 with centres 30 px apart, x is 100 + 30 * 40 / 60 = 120.
  const Case Cases[] = {
      {"no circles", TFigure{}, None, "empty", "N0."},
      {"views need circles", TFigure{}, All, "empty", "N0."},
      {"one circle", MakeFigure({{160, 260, 110}}, TLines::Built), All, "one",
       "N1. [1 magenta at 160 260 r 110]"},
      {"negative coordinates", MakeFigure({{-5, -1000000, 4}}), None, "one",
       "N1. [1 magenta at -5 -1000000 r 4]"},
      {"two circles and their internal centre, no straightness",
       MakeFigure({{100, 100, 40}, {130, 100, 20}}, TLines::Built), All, "two",
       "N2. [1 magenta at 100 100 r 40] [2 lime at 130 100 r 20] internal 1 2 (120, 100)."},
      {"the red line through its three points", Three, None, "three, red",
       "N3. [1 magenta at 167 405 r 80] [2 lime at 200 211 r 15] [3 blue at 311 461 r 36] "
       "red (121, 33) (208, 166) (428, 507)."},
      {"every view", Three, All, "three, red",
       "N3. [1 magenta at 167 405 r 80] [2 lime at 200 211 r 15] [3 blue at 311 461 r 36] "
       "red (121, 33) (208, 166) (428, 507). internal 1 2 (195, 241). internal 1 3 (266, 444). "
       "internal 2 3 (233, 285). straight pixel exact"},
      {"the straightness alone", Three, TSpokenViews{false, true}, "three, red",
       "N3. [1 magenta at 167 405 r 80] [2 lime at 200 211 r 15] [3 blue at 311 461 r 36] "
       "red (121, 33) (208, 166) (428, 507). straight pixel exact"},
      {"equal radii", MakeFigure({{120, 200, 40}, {330, 150, 40}, {280, 330, 20}}, TLines::Built),
       None, "three, no red",
       "N3. [1 magenta at 120 200 r 40] [2 lime at 330 150 r 40] [3 blue at 280 330 r 20] "
       "same 1 2."},
      {"the inner circle first",
       MakeFigure({{280, 280, 200}, {300, 290, 50}, {100, 100, 30}}, TLines::Built),
       TSpokenViews{false, true}, "three, no red",
       "N3. [1 magenta at 280 280 r 200] [2 lime at 300 290 r 50] [3 blue at 100 100 r 30] "
       "2 in 1. straight - exact"},
      {"touching from inside", MakeFigure({{100, 100, 40}, {100, 101, 39}, {400, 400, 25}}), None,
       "three, no red",
       "N3. [1 magenta at 100 100 r 40] [2 lime at 100 101 r 39] [3 blue at 400 400 r 25] "
       "2 in 1."},
      {"a red line never built has no reason",
       MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}), None, "three, no red",
       "N3. [1 magenta at 167 405 r 80] [2 lime at 200 211 r 15] [3 blue at 311 461 r 36]"},
  };
  const TFigureWords Words = TestWords();
  for (const Case& C : Cases) {
    EXPECT_EQ(NameFigure(C.Figure, Words), C.Name) << C.Why;
    EXPECT_EQ(DescribeFigure(C.Figure, C.Views, Words), C.Description) << C.Why;
  }
}

// Pairs are tried in the order 1-2, 1-3, 2-3. For Inside, A is the inner circle and B the outer
// one, whatever their indices.
TEST(FigureWords, WhyNoRedLineNamesTheFirstPairToBlame) {
  struct Case {
    const char* Why;
    TFigure Figure;
    TNoRedLine Reason;
    int A;
    int B;
  };
  // Touching from inside counts as Inside: offset (24, 32) is a distance of 40, exactly 50 - 10.
  // With offset (1, 33) the distance is about 33.02, just over 40 - 7, so the tangents exist but
  // do not meet. With offset (-31, -25) it is about 39.8, just under 60 - 20, yet the blame is
  // expected on the later pair of equal radii.
  const Case Cases[] = {
      {"fewer than three circles", MakeFigure({{100, 100, 40}, {100, 100, 40}}, TLines::Built),
       TNoRedLine::NotMissing, 0, 0},
      {"the red line is there",
       MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built),
       TNoRedLine::NotMissing, 0, 0},
      {"pair 1 and 2 of one size",
       MakeFigure({{120, 200, 40}, {330, 150, 40}, {280, 330, 20}}, TLines::Built),
       TNoRedLine::SameSize, 1, 2},
      {"pair 2 and 3 of one size",
       MakeFigure({{120, 200, 60}, {330, 150, 25}, {280, 330, 25}}, TLines::Built),
       TNoRedLine::SameSize, 2, 3},
      {"the smaller circle first, inside the larger",
       MakeFigure({{100, 100, 20}, {400, 400, 40}, {110, 100, 50}}, TLines::Built),
       TNoRedLine::Inside, 1, 3},
      {"pair 1 and 3 before pair 2 and 3",
       MakeFigure({{100, 100, 30}, {300, 110, 60}, {300, 100, 30}}, TLines::Built),
       TNoRedLine::SameSize, 1, 3},
      {"touching from inside, one pixel apart",
       MakeFigure({{100, 100, 40}, {100, 101, 39}, {400, 400, 25}}, TLines::Built),
       TNoRedLine::Inside, 2, 1},
      {"touching from inside, askew",
       MakeFigure({{400, 400, 25}, {100, 100, 50}, {124, 132, 10}}, TLines::Built),
       TNoRedLine::Inside, 3, 2},
      {"drawn tangents a pixel inside are not to blame",
       MakeFigure({{300, 300, 60}, {269, 275, 20}, {100, 500, 60}}, TLines::Built),
       TNoRedLine::SameSize, 1, 3},
      {"all but touching from inside: both tangents round onto one line",
       MakeFigure({{100, 100, 40}, {101, 133, 7}, {400, 400, 25}}, TLines::Built),
       TNoRedLine::TangentsDoNotMeet, 1, 2},
      {"placed but never built",
       MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::None),
       TNoRedLine::Unexplained, 0, 0},
  };
  for (const Case& C : Cases) {
    // Starting from 0 lets the cases without a pair to blame pass whether WhyNoRedLine writes
    // zeros or leaves both untouched.
    int A = 0, B = 0;
    EXPECT_EQ(WhyNoRedLine(C.Figure, A, B), C.Reason) << C.Why;
    EXPECT_EQ(A, C.A) << C.Why;
    EXPECT_EQ(B, C.B) << C.Why;
  }
}

} // namespace

// Every step that acts on one circle names it, a new one too.
TEST(FigureWords, EachStepIsNamed) {
  const TStepWords W;
  struct TCase {
    TEditKind Kind;
    int Circle;
    const char* Name;
  };
  // The four kinds that act on one circle show its number; the others are given 0, which must not
  // appear in their names.
  const TCase Cases[] = {{TEditKind::NewCircle, 3, "New Circle 3"},
                         {TEditKind::Move, 2, "Move Circle 2"},
                         {TEditKind::Resize, 1, "Resize Circle 1"},
                         {TEditKind::SetCircle, 2, "Set Circle 2"},
                         {TEditKind::EditFigure, 0, "Edit Figure"},
                         {TEditKind::Animate, 0, "Animate"},
                         {TEditKind::RandomCircles, 0, "Make Random Circles"},
                         {TEditKind::Reset, 0, "Reset"}};
  for (const TCase& C : Cases)
    EXPECT_EQ(NameEdit(C.Kind, C.Circle, W), C.Name);
  // Replaces a single template and leaves the other defaults, which shows that NameEdit takes its
  // text from the words passed in.
  TStepWords German;
  German.NewCircle = "Neuer Kreis %1";
  EXPECT_EQ(NameEdit(TEditKind::NewCircle, 1, German), "Neuer Kreis 1");
}
