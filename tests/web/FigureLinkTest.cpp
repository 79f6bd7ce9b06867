// A figure in a page's address: what is read, what is refused and why, and that every figure the
// page can show comes back from its own link.

#include "web/FigureLink.h"

#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Checks the reader and the writer of a figure's link against each other and against fixed texts.
// Tables of fragments go through ReadFigureLink, once for the circles alone and once with
// TLinkParts for the views, step and embed word; then figures and lessons, fixed and random, go
// through WriteFigureLink, and the random ones are read back. The output variables are filled
// beforehand with values the call must replace on success, or leave alone on refusal. Each check
// prints its fragment where the loop alone would not tell which case failed.
struct TGoodLink {
  const char* Fragment;
  std::vector<TCircle> Circles;
};

TEST(FigureLink, ReadsTheCirclesInTheirOrder) {
  const TGoodLink Cases[] = {
      {"", {}},
      {"#", {}},
      {"#1=234,444,79;2=401,247,35;3=446,347,21", {{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}},
      {"1=234,444,79", {{234, 444, 79}}},
      {"#1=-1000000,1000000,4", {{-1000000, 1000000, 4}}},
      {"#1=0,-0,2828427;2=5,6,7", {{0, 0, 2828427}, {5, 6, 7}}},
      // As chat and mail programs pass a link on.
      {"#1=1,2,30;", {{1, 2, 30}}},
      {"#;1=1,2,30;;", {{1, 2, 30}}},
      {"#1=1, 2, 30; 2=5,6,7", {{1, 2, 30}, {5, 6, 7}}},
      {"#1=1%2C2%2c30%3B2%3D5,6,7", {{1, 2, 30}, {5, 6, 7}}},
      {"#1=1%20,2,30", {{1, 2, 30}}},
      {"#1=1,2,30&utm_source=chat&utm_medium=mail", {{1, 2, 30}}},
      {"#1=1,2,30?fbclid=IwAR0", {{1, 2, 30}}},
      {"#1=1,2,30;embed", {{1, 2, 30}}},
  };
  for (const TGoodLink& C : Cases) {
    // A circle that stands in no fragment of the table: a reader that appended to the vector, or
    // left it alone for "" and "#", would fail the comparison.
    std::vector<TCircle> Circles{{9, 9, 9}};
    // Malformed and -1 are wrong answers for a good link, so a read that succeeds must itself
    // write Fine and 0.
    TLinkProblem Problem = TLinkProblem::Malformed;
    int Entry = -1;
    EXPECT_TRUE(ReadFigureLink(C.Fragment, Circles, Problem, Entry)) << C.Fragment;
    EXPECT_EQ(Circles, C.Circles) << C.Fragment;
    EXPECT_EQ(Problem, TLinkProblem::Fine);
    EXPECT_EQ(Entry, 0);
  }
}

struct TBadLink {
  const char* Fragment;
  TLinkProblem Problem;
  // The place of the faulty circle among the link's circles, counted from 1, not the number
  // written before "=": "#2=1,2,30" is at fault in entry 1. It is 0 when the count of circles is
  // at fault and no single one.
  int Entry;
};

TEST(FigureLink, RefusesWhatTheFileFormatRefusesAndSaysWhere) {
  using enum TLinkProblem;
  // The range cases lie one step past the limits: 1000001 for a coordinate, 3 and 2828428 for a
  // radius that may run from 4 to 2828427. A minus sign is part of a number, so a radius of -5 is
  // out of range, while "+1" is malformed, also when its sign comes escaped as %2B.
  const TBadLink Cases[] = {
      {"#1=1,2", Malformed, 1},
      {"#1=1,2,3,4", Malformed, 1},
      {"#1=+1,2,30", Malformed, 1},
      {"#1=1.5,2,30", Malformed, 1},
      {"#1=1e3,2,30", Malformed, 1},
      {"#1=01,2,30", Malformed, 1},
      {"#1=0x10,2,30", Malformed, 1},
      {"#1=--1,2,30", Malformed, 1},
      {"#1=-,2,30", Malformed, 1},
      {"#1=1,2,30;2=1,2", Malformed, 2},
      {"#1=1,2,30;x2=1,2,3;-2=1,2,3", Numbering, 2},
      {"#1:1,2,30", Malformed, 1},
      {"#1=1,2,30%", Malformed, 1},
      {"#1=%2B1,2,30", Malformed, 1},
      {"#2=1,2,30", Numbering, 1},
      {"#1=1,2,30;3=1,2,30", Numbering, 2},
      {"#1=1,2,30;1=1,2,30", Numbering, 2},
      {"#1=1,2,30;2=1,2,30;3=1,2,30;4=1,2,30", TooManyCircles, 0},
      {"#1=1000001,2,30", CoordinateOutOfRange, 1},
      {"#1=1,-1000001,30", CoordinateOutOfRange, 1},
      // A number too long for any type still gets the range's message.
      {"#1=99999999999999999999,2,30", CoordinateOutOfRange, 1},
      {"#1=1,-99999999999999999999,30", CoordinateOutOfRange, 1},
      {"#1=1,2,99999999999999999999", RadiusOutOfRange, 1},
      {"#1=1,2,30;2=1,2,3", RadiusOutOfRange, 2},
      {"#1=1,2,2828428", RadiusOutOfRange, 1},
      {"#1=1,2,-5", RadiusOutOfRange, 1},
  };
  for (const TBadLink& C : Cases) {
    // Kept apart from Circles to show that a refusal hands over nothing, not even the good first
    // circle of "#1=1,2,30;2=1,2,3".
    const std::vector<TCircle> Before{{9, 9, 9}};
    std::vector<TCircle> Circles = Before;
    TLinkProblem Problem = Fine;
    int Entry = -1;
    EXPECT_FALSE(ReadFigureLink(C.Fragment, Circles, Problem, Entry)) << C.Fragment;
    EXPECT_EQ(Problem, C.Problem) << C.Fragment;
    EXPECT_EQ(Entry, C.Entry) << C.Fragment;
    EXPECT_EQ(Circles, Before) << C.Fragment;
  }
}

// Beside the circles a link keeps the lesson: the views by their names and the step. A part that
// does not read is left out with a note; the circles and the other parts open all the same.
TEST(FigureLink, KeepsTheLessonBesideTheCircles) {
  using enum TLinkPartProblem;
  struct TCase {
    const char* Fragment;
    // Only the count, as the values are compared in the test of the circles' order.
    std::size_t Circles;
    // True once a views or step part has been read, even an empty "views="; false when neither
    // could be, as with "step=0" alone.
    bool HasLesson;
    TViews Views;
    // In the order of the parts in the link. A note names the part and not the value at fault:
    // "views=labels,grid" gives "views", and the whole part is dropped, labels too.
    std::vector<TLinkNote> Notes;
  };
  const TCase Cases[] = {
      {"#1=234,444,79;views=labels,construction;step=4",
       1,
       true,
       {.Labels = true, .Construction = true, .ConstructionStep = 4},
       {}},
      {"#step=9;views=thick", 0, true, {.ThickLines = true, .ConstructionStep = 9}, {}},
      {"#1=1,2,30;views=", 1, true, {}, {}},
      {"#1=1,2,30;views=labels,grid;step=3",
       1,
       true,
       {.ConstructionStep = 3},
       {{UnknownView, "views"}}},
      {"#1=1,2,30;step=10;views=axes", 1, true, {.Axes = true}, {{StepOutOfRange, "step"}}},
      {"#1=1,2,30;step=0", 1, false, {}, {{StepOutOfRange, "step"}}},
      {"#1=1,2,30;step=two;plane=1,2,3",
       1,
       false,
       {},
       {{StepNotWhole, "step"}, {UnknownPart, "plane"}}},
      {"#x=1,2,30", 0, false, {}, {{UnknownPart, "x"}}},
      // "embed" is a word alone; given a value it is a part the page does not know.
      {"#1=1,2,30;embed=yes", 1, false, {}, {{UnknownPart, "embed"}}},
      // The last of a part given twice counts.
      {"#views=axes;views=labels;step=2;step=5",
       0,
       true,
       {.Labels = true, .ConstructionStep = 5},
       {}},
  };
  for (const TCase& C : Cases) {
    std::vector<TCircle> Circles;
    TLinkParts Parts;
    TLinkProblem Problem = TLinkProblem::Malformed;
    int Entry = -1;
    ASSERT_TRUE(ReadFigureLink(C.Fragment, Circles, Parts, Problem, Entry)) << C.Fragment;
    EXPECT_EQ(Circles.size(), C.Circles) << C.Fragment;
    EXPECT_EQ(Parts.HasLesson, C.HasLesson) << C.Fragment;
    EXPECT_EQ(Parts.Lesson.Views, C.Views) << C.Fragment;
    EXPECT_EQ(Parts.Notes, C.Notes) << C.Fragment;
  }
  // A circle that does not read refuses the whole link, parts and all.
  std::vector<TCircle> Circles{{9, 9, 9}};
  TLinkParts Parts;
  // Set by hand so that a refused read which cleared or replaced Parts would show.
  Parts.HasLesson = true;
  TLinkProblem Problem = TLinkProblem::Fine;
  int Entry = 0;
  // The bad circle comes second in the link, yet Entry is 1: the other parts are not counted.
  EXPECT_FALSE(ReadFigureLink("#views=labels;1=1,2,3", Circles, Parts, Problem, Entry));
  EXPECT_EQ(Problem, TLinkProblem::RadiusOutOfRange);
  EXPECT_EQ(Entry, 1);
  EXPECT_TRUE(Parts.HasLesson) << "left as it was";
  EXPECT_EQ(Circles.size(), 1u);
}

// Every lesson comes back from the link written for it, after the circles; the designed one
// writes no part.
TEST(FigureLink, EveryLessonComesBackFromItsLink) {
  const TFigure F = MakeFigure({{234, 444, 79}, {401, 247, 35}});
  TLesson Lesson;
  EXPECT_EQ(WriteFigureLink(F, {.Lesson = Lesson}), "#1=234,444,79;2=401,247,35");
  Lesson.Views = {.Labels = true, .ThickLines = true, .Construction = true, .ConstructionStep = 6};
  EXPECT_EQ(WriteFigureLink(F, {.Lesson = Lesson}),
            "#1=234,444,79;2=401,247,35;views=labels,thick,construction;step=6");
  // With no circles and no views shown, the step follows "#" directly, without a leading ";" or an
  // empty "views=".
  EXPECT_EQ(WriteFigureLink(TFigure{}, {.Lesson = {{.ConstructionStep = 3}}}), "#step=3");
  // A fixed seed, so a failing run can be repeated.
  std::mt19937 Random(5);
  for (int N = 0; N < 300; ++N) {
    const TLesson Each = RandomLesson(Random);
    std::vector<TCircle> Circles;
    TLinkParts Parts;
    // Left unset, as nothing below reads Problem or Entry.
    TLinkProblem Problem;
    int Entry;
    ASSERT_TRUE(
        ReadFigureLink(WriteFigureLink(F, {.Lesson = Each}), Circles, Parts, Problem, Entry));
    EXPECT_EQ(Parts.Lesson, Each) << WriteFigureLink(F, {.Lesson = Each});
    // The designed lesson writes no part, so HasLesson must be false for it, although Parts.Lesson
    // still has to equal it.
    EXPECT_EQ(Parts.HasLesson, !IsDesignedLesson(Each));
    EXPECT_TRUE(Parts.Notes.empty());
  }
}

TEST(FigureLink, EmbedIsAPartOfTheLinkWithOrWithoutAFigure) {
  // The word is found alone, after a circle, before one, and with a ";" behind it.
  for (const char* Fragment :
       {"#embed", "#1=1,2,30;embed", "#embed;1=1,2,30", "#1=1,2,30;embed;"}) {
    std::vector<TCircle> Circles;
    TLinkParts Parts;
    TLinkProblem Problem;
    int Entry;
    ASSERT_TRUE(ReadFigureLink(Fragment, Circles, Parts, Problem, Entry)) << Fragment;
    EXPECT_TRUE(Parts.Embed) << Fragment;
  }
  TFigure F = MakeFigure({{1, 2, 30}});
  EXPECT_EQ(WriteFigureLink(F, {.Embed = true}), "#1=1,2,30;embed");
  EXPECT_EQ(WriteFigureLink(TFigure{}, {.Embed = true}), "#embed");
}

TEST(FigureLink, EveryFigureComesBackFromItsLink) {
  // No figure gives an empty text, not a bare "#".
  EXPECT_EQ(WriteFigureLink(TFigure{}), "");
  EXPECT_EQ(WriteFigureLink(MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}})),
            "#1=234,444,79;2=401,247,35;3=446,347,21");
  std::mt19937 Random(23);
  // Both ends are included in these distributions, so the limits themselves can be drawn, and a
  // count of 0 tests the empty link.
  std::uniform_int_distribution<int32_t> Coordinate(-kCoordinateLimit, kCoordinateLimit);
  std::uniform_int_distribution<int32_t> Radius(kSmallestRadius, kLargestRadius);
  std::uniform_int_distribution<int> Count(0, 3);
  for (int N = 0; N < 1000; ++N) {
    std::vector<TCircle> Circles(static_cast<std::size_t>(Count(Random)));
    // By reference, so the draws land in the vector. A braced list is evaluated from left to
    // right, which fixes the order of the draws as x, y, radius.
    for (TCircle& C : Circles)
      C = {Coordinate(Random), Coordinate(Random), Radius(Random)};
    TFigure F;
    // The circles are only placed, with no RebuildFigure after it: the link is written from the
    // circles themselves.
    F.PlaceCircles(Circles);
    std::vector<TCircle> Read;
    TLinkProblem Problem;
    int Entry;
    ASSERT_TRUE(ReadFigureLink(WriteFigureLink(F), Read, Problem, Entry)) << WriteFigureLink(F);
    EXPECT_EQ(Read, Circles);
  }
}

} // namespace
