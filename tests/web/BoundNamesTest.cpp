// The names the page's script and the native replay know the enumerations by: one for every
// value, from the first to the last, each read back as its value.

#include "web/BoundNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Walks an enumeration's bound names and checks each against a running count, so the values must
// come in order from 0 without gaps; the tests below supply each enumeration's last value and then
// pin a few spellings.
template <typename TEnum> void ExpectNamedThrough(TEnum Last) {
  std::set<std::string> Names;
  int Count = 0;
  ForEachBoundName<TEnum>([&](const char* Name, TEnum Value) {
    EXPECT_EQ(static_cast<int>(Value), Count);
    EXPECT_TRUE(Names.insert(Name).second) << Name << " names two values";
    // BoundValue gives an optional; an empty one compares unequal to Value, so a failed lookup
    // fails here without being dereferenced.
    EXPECT_EQ(BoundValue<TEnum>(Name), Value) << Name;
    ++Count;
  });
  // With Last at 2, the walk must have visited 0, 1 and 2, leaving Count at 3.
  EXPECT_EQ(Count, static_cast<int>(Last) + 1);
  EXPECT_FALSE(BoundValue<TEnum>("").has_value());
  EXPECT_FALSE(BoundValue<TEnum>("NoSuchName").has_value());
}

// A named value appended to an enumeration must replace its argument here, or the count exceeds
// Last + 1.
TEST(BoundNames, EveryValueHasOneNameOfItsOwn) {
  ExpectNamedThrough(TMouseButton::Middle);
  ExpectNamedThrough(TPointer::Touch);
  ExpectNamedThrough(TEditKey::Other);
  ExpectNamedThrough(TCursorRequest::TKind::MoveTo);
  ExpectNamedThrough(TLinkProblem::RadiusOutOfRange);
  ExpectNamedThrough(TLinkPartProblem::UnknownPart);
  ExpectNamedThrough(TPrimitiveKind::Text);
  ExpectNamedThrough(TSceneDash::Dot);
  ExpectNamedThrough(TSceneWord::Points);
  ExpectNamedThrough(TPageMarks::SelectionAndFocusFrame);
  ExpectNamedThrough(TProofKind::TopsPlane);
  ExpectNamedThrough(TProofTurn::Down);
  ExpectNamedThrough(TProofShapeKind::Dot);
  ExpectNamedThrough(TProofFill::Shaded);
  ExpectNamedThrough(TProofWord::Points);
  ExpectNamedThrough(TCircleField::R);
}

// Two names swapped in both directions would still pass the round trip above; literal spellings
// catch that.
TEST(BoundNames, NamesAreTheValuesOwn) {
  EXPECT_STREQ(BoundName(TEditKey::GrowMore), "GrowMore");
  EXPECT_STREQ(BoundName(TPrimitiveKind::Segment), "Segment");
  EXPECT_STREQ(BoundName(TLinkProblem::CoordinateOutOfRange), "CoordinateOutOfRange");
  EXPECT_EQ(BoundValue<TSceneDash>("Dash"), TSceneDash::Dash);
}

} // namespace
