// The construction steps' captions in English, in another language's templates and numbers, and
// as a screen reader hears them.

#include "scene/ConstructionWords.h"
#include "scene/ConstructionScene.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Default-constructed words are the English ones. The object is shared by the tests and never
// changed, and the last test compares the address of one of its members, so it must stay a single
// object rather than be built anew for each call.
const TViewWords kEnglish;

// Gives the bare caption, without the step's number in front, by building the step from the figure
// and then filling the English template with the step's values.
std::string Caption(const TFigure& F, int Step) {
  return StepCaptionWords(MakeConstructionStep(F, Step), kEnglish);
}

struct TCaptionCase {
  int Step;
  const char* Text;
};

// Takes step numbers with their texts so that a figure can list just the steps of interest. A
// mismatch does not stop the loop, and the step number in the message tells which caption failed.
void ExpectCaptions(const TFigure& F, const std::vector<TCaptionCase>& Cases) {
  for (const TCaptionCase& C : Cases)
    EXPECT_EQ(Caption(F, C.Step), C.Text) << "step " << C.Step;
}

} // namespace

TEST(ConstructionWords, WorkedFigureInEnglish) {
  // The numbers follow from the first two circles: the radii give 79 - 35 = 44, and the centres
  // lie 167 across and 197 down from each other, 258 pixels apart, which halves to 129. The
  // midpoint (317.5, 345.5) becomes (317, 345) in whole pixels.
  const TFigure F = MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
  ExpectCaptions(
      F,
      {{1, "Circles 1, 2 and 3 and their centres C1, C2 and C3: the steps build the tangents of "
           "circles 1 and 2 first."},
       {2, "Shrink circle 1 by the radius of circle 2: centre (234,\u00a0444), radius 44."},
       {3, "The Thales circle on the segment from C2 to C1: centre (317,\u00a0345) from "
           "(317.5,\u00a0345.5), "
           "radius 129, half of 258."},
       {4, "The Thales circle meets the reduced circle at K1 (272,\u00a0466) and K2 "
           "(206,\u00a0410), where "
           "the lines to C2 and C1 stand at right angles."},
       {5, "The lines from C2 (401,\u00a0247) through K1 and K2 touch the reduced circle there."},
       {6, "Push each outward by 35, the radius of circle 2: the perpendicular radii end at "
           "(431,\u00a0265) and (379,\u00a0220), and the external tangents are E1 "
           "(431,\u00a0265)\u2013(302,\u00a0484) "
           "and E2 (379,\u00a0220)\u2013(184,\u00a0383)."},
       {7, "Carried on, E1 and E2 meet at S12 (534,\u00a090)."},
       {8, "The same for the other two pairs: S13 (523,\u00a0311) and S23 (515,\u00a0500)."},
       {9, "Join S12, S13 and S23 with the red line, and the three points lie on one line: "
           "Monge's theorem."}});
  const TConstructionStep Second = MakeConstructionStep(F, 2);
  // The shown form puts the step's number and a full stop before the caption; the spoken form
  // below also gives the number of steps, which the step itself must carry since no figure is
  // passed.
  EXPECT_EQ(ShownStepCaption(Second, kEnglish),
            "2. Shrink circle 1 by the radius of circle 2: centre (234,\u00a0444), radius 44.");
  EXPECT_EQ(EnglishStepCaption(Second), ShownStepCaption(Second, kEnglish));
  EXPECT_EQ(
      SpokenStepCaption(Second, kEnglish),
      "Step 2 of 9: Shrink circle 1 by the radius of circle 2: centre (234,\u00a0444), radius "
      "44.");
}

// Equal radii reduce circle 1 to radius 60 - 60 = 0, so there is nothing to cross and the segment
// between the centres gives the direction. A push of 60 at right angles to it moves C2 (420, 220)
// by about (38, 46), to (458, 266).
TEST(ConstructionWords, SpecialCasesInEnglish) {
  // docs/equal-radii.monge.
  ExpectCaptions(
      MakeFigure({{200, 400, 60}, {420, 220, 60}, {430, 430, 30}}, TLines::Built),
      {{2,
        "Shrink circle 1 by the radius of circle 2: of equal radii only its centre (200,\u00a0400) "
        "is left."},
       {3, "Equal radii need no Thales circle: the tangents run parallel to the segment from C2 "
           "to C1."},
       {4, "Nothing to cross: the segment from C2 to C1 gives the tangents their direction."},
       {5, "The segment from C2 (420,\u00a0220) to C1 (200,\u00a0400) stands for both tangents."},
       {6, "Push it outward both ways by 60, the radius of both: the perpendicular radii end at "
           "(458,\u00a0266) and (382,\u00a0174), and the external tangents are E1 "
           "(458,\u00a0266)\u2013(238,\u00a0446) "
           "and E2 (382,\u00a0174)\u2013(162,\u00a0354)."},
       {7, "E1 and E2 are parallel: they never meet, and there is no S12."},
       {9, "No red line: circles 1 and 2 are the same size, so their tangents are parallel and "
           "meet at infinity."}});
  // Radii a pixel apart.
  ExpectCaptions(
      MakeFigure({{400, 26, 21}, {60, 510, 20}}, TLines::Built),
      {{4, "In whole pixels the Thales circle misses the reduced circle of radius 1: the exact "
           "touching points stand in."},
       {5, "The exact touching points: (44,\u00a0499) and (76,\u00a0522) on circle 2, "
           "(383,\u00a014) and "
           "(417,\u00a038) on circle 1."},
       {6, "Join them: the external tangents are E1 (44,\u00a0499)\u2013(383,\u00a014) and E2 "
           "(76,\u00a0522)\u2013(417,\u00a038)."},
       {7, "Carried on, E1 and E2 meet at S12 (\u22125998,\u00a09143)."}});
  // The centres are 20 apart and the reduced radius is 100 - 30 = 70, so C2 lies inside the
  // reduced circle. The Thales circle gets no farther than 20 from C1 and cannot reach it.
  const TFigure Nested = MakeFigure({{300, 300, 100}, {320, 300, 30}}, TLines::Built);
  ExpectCaptions(
      Nested,
      {{1, "Circles 1 and 2 and their centres C1 and C2: the steps build their external tangents."},
       {3, "The Thales circle on the segment from C2 to C1: centre (310,\u00a0300), radius 10, "
           "half of "
           "20."},
       {4, "The Thales circle does not meet the reduced circle: C2 lies within it, as circle 2 "
           "lies within circle 1."},
       {6, "Circles 1 and 2 have no external tangents, and so no S12."}});
  // Step 9 is asked for, but with two circles the construction has seven steps, so a number past
  // the end yields the last step.
  EXPECT_EQ(SpokenStepCaption(MakeConstructionStep(Nested, 9), kEnglish),
            "Step 7 of 7: Circles 1 and 2 have no external tangents, and so no S12.")
      << "two circles end at step 7";
  // With centres and radii both equal, the reduced circle has radius 0 just as for equal radii,
  // yet the caption must tell coincident circles apart, and does so as early as step 2.
  ExpectCaptions(MakeFigure({{300, 300, 50}, {300, 300, 50}}, TLines::Built),
                 {{2, "Circles 1 and 2 are one and the same circle: they have no external "
                      "tangents."}});
  // Circle 3 is about 7 pixels from the centre of circle 1, well under 79 - 20 = 59, so that pair
  // has no meeting point while pair 2 and 3 keeps theirs. Step 8 must word one missing and one
  // present point in the same sentence.
  ExpectCaptions(
      MakeFigure({{234, 444, 79}, {401, 247, 35}, {240, 440, 20}}, TLines::Built),
      {{8, "The same for the other two pairs: no S13 and S23 (17,\u00a0707)."},
       {9, "No red line: circle 3 lies inside circle 1, so they have no external tangents."}});
  // Placed without being built: every pair meets, and still there is no red line.
  ExpectCaptions(MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}),
                 {{9, "No red line has been drawn through the three points yet."}});
  ExpectCaptions(MakeFigure({{300, 300, 50}}, TLines::Built),
                 {{1, "Circle 1 and its centre C1: a second circle starts the construction."}});
  // A figure without circles still has a first step, so a front end always gets a caption to show
  // for it.
  ExpectCaptions(TFigure{}, {{1, "No circles yet: draw one to begin the construction."}});
}

// The captions no figure of the tests reaches: tangents too short to draw, and tangents of
// different radii that run parallel in whole pixels.
TEST(ConstructionWords, RareCasesFromTheirValues) {
  TStepValue Radius;
  Radius.Number = 1;
  // The copies start with the number 1, and Two is changed below. No kind is set on them because a
  // default value is worded as a number; Name needs its kind set.
  TStepValue One = Radius, Two = Radius, Name;
  Two.Number = 2;
  Name.Kind = TStepValueKind::Name;
  Name.Name = "S12";
  struct TCase {
    TStepCaption Caption;
    const char* Text;
  };
  const TCase Cases[] = {
      {{TStepText::TooShort, {Radius}},
       "In whole pixels the Thales circle misses the reduced circle of radius 1, and the exact "
       "tangents are too short to draw."},
      {{TStepText::DoNotMeet, {Name}}, "E1 and E2 do not meet in whole pixels: there is no S12."},
      {{TStepText::NoRedLineDoNotMeet, {One, Two}},
       "No red line: the tangents of circles 1 and 2, drawn in whole pixels, do not meet in one "
       "point."},
  };
  for (const TCase& C : Cases) {
    // The caption alone is filled in, so these texts can be checked without finding a figure that
    // leads to them.
    TConstructionStep S;
    S.Caption = C.Caption;
    EXPECT_EQ(StepCaptionWords(S, kEnglish), C.Text);
  }
}

// Another language's templates and decimal sign; coordinates are never grouped.
TEST(ConstructionWords, TheFrontEndsTemplatesAndNumbers) {
  // Starts as a copy of the English defaults, so a template not replaced below would still come
  // out in English.
  TViewWords German;
  German.Construction.Point = "(%1 | %2)";
  German.Construction.Shown = "Schritt %1: %2";
  // %1%2 stand side by side on purpose: the two centres' names must join to C2C1 with no space
  // slipped in between.
  German.Construction.Thales =
      "Thaleskreis über %1%2: Mitte %3 aus %4, Radius %5 (die Hälfte von %6).";
  German.Construction.Meet = "Verlängert treffen sich E1 und E2 in %1 %2.";
  German.Numbers = {",", ".", 1};
  const TFigure F = MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
  EXPECT_EQ(ShownStepCaption(MakeConstructionStep(F, 3), German),
            "Schritt 3: Thaleskreis über C2C1: Mitte (317 | 345) aus (317,5 | 345,5), Radius 129 "
            "(die Hälfte von 258).");
  // S12 is where the whole-pixel tangents cross, not the exact centre of similitude. For radii 21
  // and 20 the exact point would be (-6740, 10190), while the lines (44, 499) to (383, 14) and
  // (76, 522) to (417, 38) cross near (-5998, 9143).
  const TFigure Far = MakeFigure({{400, 26, 21}, {60, 510, 20}}, TLines::Built);
  EXPECT_EQ(StepCaptionWords(MakeConstructionStep(Far, 7), German),
            "Verlängert treffen sich E1 und E2 in S12 (\u22125998 | 9143).");

  TStepValue Half;
  Half.Kind = TStepValueKind::HalfPoint;
  // A half point is held in halves of a pixel, so whole numbers keep it exact: -635 is -317.5 and
  // 2469 is 1234.5. The odd negative value checks that sign and half both survive.
  Half.P = {-635, 2469};
  EXPECT_EQ(StepValueWords(Half, German), "(\u2212317,5 | 1234,5)");
  TStepValue Missing;
  Missing.Kind = TStepValueKind::Meeting;
  Missing.Name = "S23";
  // A meeting that does not exist is worded through NoMeeting, which receives the name; its
  // coordinates are not used.
  Missing.Exists = false;
  German.Construction.NoMeeting = "kein %1";
  EXPECT_EQ(StepValueWords(Missing, German), "kein S23");
}

// Each text its own template; a front end hands over every template of TConstructionWords in
// kConstructionWordTemplates' order, and a missing red line is told in the views' own sentences.
TEST(ConstructionWords, EveryTextHasATemplateOfItsOwn) {
  std::set<std::string> Seen;
  // The cast relies on the texts being numbered from 0 to kStepTexts - 1 without gaps.
  for (int I = 0; I < kStepTexts; ++I) {
    const std::string& T = StepTemplate(kEnglish, static_cast<TStepText>(I));
    EXPECT_FALSE(T.empty()) << I;
    EXPECT_TRUE(Seen.insert(T).second) << "text " << I << " repeats another: " << T;
  }
  // Comparing addresses proves that this text is the views' own sentence and not a copy that
  // happens to read the same, so replacing Inside changes both places at once.
  EXPECT_EQ(&StepTemplate(kEnglish, TStepText::NoRedLineInside), &kEnglish.Inside);
  TConstructionWords Numbered;
  std::set<std::string> Listed;
  for (std::size_t I = 0; I < kConstructionWordTemplates.size(); ++I) {
    // Writes each template's position in the list into the member it points to, so a member's
    // content afterwards tells where it is listed.
    Numbered.*kConstructionWordTemplates[I] = std::to_string(I);
    Listed.insert(TConstructionWords{}.*kConstructionWordTemplates[I]);
  }
  // The set drops repeats, so the sizes agree only if no member is listed twice and no two English
  // templates read the same.
  EXPECT_EQ(Listed.size(), kConstructionWordTemplates.size()) << "each template listed once";
  EXPECT_EQ(Numbered.NoRedLineUnbuilt, std::to_string(kConstructionWordTemplates.size() - 1));
  // Holds only while the struct consists of nothing but strings. A template added to it but not to
  // the list makes the struct larger than the list accounts for, and the test fails.
  EXPECT_EQ(sizeof(TConstructionWords), kConstructionWordTemplates.size() * sizeof(std::string))
      << "every template listed";
}
