// A circle typed in: what reads as a whole number in a field's range, and why the rest does not.

#include "figure/CircleEntry.h"

#include "figure/Designed.h"
#include "figure/EditSession.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how three typed strings become a circle, and when Enter may open that typing. A table
// pairs each X, Y and R text with either the circle it must give or the fault and the field to
// blame, and one loop runs every row through the reader. A second test walks one edit session
// through selection, drift, press and release, so its checks depend on their order.
struct TEntryCase {
  const char* X;
  const char* Y;
  const char* R;
  TCircleEntryFault Fault;
  TCircleField Field;
  TCircle Read;
};

TEST(CircleEntry, ReadsWholeNumbersInTheFilesRanges) {
  using F = TCircleEntryFault;
  using W = TCircleField;
  // Limits are tried on both sides: 1000000 reads and 1000001 does not. A number of twenty digits
  // counts as out of range, not as malformed. Fine rows name W::X only to fill the slot, since the
  // loop never compares it.
  const TEntryCase Cases[] = {
      {"234", "444", "79", F::Fine, W::X, {234, 444, 79}},
      {" -5 ", "+0", "004", F::Fine, W::X, {-5, 0, 4}},
      {"\u22121000000", "1000000", "2828427", F::Fine, W::X, {-1000000, 1000000, 2828427}},
      {"-1000001", "0", "10", F::OutOfRange, W::X, {}},
      {"0", "1000001", "10", F::OutOfRange, W::Y, {}},
      {"0", "0", "3", F::OutOfRange, W::R, {}},
      {"0", "0", "2828428", F::OutOfRange, W::R, {}},
      {"0", "0", "-40", F::OutOfRange, W::R, {}},
      {"99999999999999999999", "0", "10", F::OutOfRange, W::X, {}},
      {"", "0", "10", F::Empty, W::X, {}},
      {"0", "   ", "10", F::Empty, W::Y, {}},
      {"1.5", "0", "10", F::NotWhole, W::X, {}},
      {"0", "1e3", "10", F::NotWhole, W::Y, {}},
      {"0", "0", "12 000", F::NotWhole, W::R, {}},
      {"0", "0", "1,000", F::NotWhole, W::R, {}},
      {"-", "0", "10", F::NotWhole, W::X, {}},
      {"--5", "0", "10", F::NotWhole, W::X, {}},
      {"0x10", "0", "10", F::NotWhole, W::X, {}},
      // The first field at fault is named.
      {"a", "b", "c", F::NotWhole, W::X, {}},
      {"1", "1.0", "", F::NotWhole, W::Y, {}},
  };
  for (const TEntryCase& C : Cases) {
    SCOPED_TRACE(std::string(C.X) + " | " + C.Y + " | " + C.R);
    // No row reads as 7, 7, 7, so a partial write would show: with "0", "0", "3" the first two
    // fields are good, yet the circle must stay untouched.
    TCircle Read{7, 7, 7};
    TCircleEntryProblem Why;
    const bool Fine = C.Fault == F::Fine;
    EXPECT_EQ(ReadCircleEntry(C.X, C.Y, C.R, Read, Why), Fine);
    if (Fine) {
      EXPECT_EQ(Read, MakeCircle(C.Read.X, C.Read.Y, C.Read.R));
      continue;
    }
    EXPECT_EQ(Read, (TCircle{7, 7, 7})) << "written only when all three read";
    EXPECT_EQ(Why.Fault, C.Fault);
    EXPECT_EQ(Why.Field, C.Field);
    // The limits reported belong to the field at fault, even when it is empty or not a whole
    // number.
    const TCircleFieldRange Range = CircleFieldRange(C.Field);
    EXPECT_EQ(Why.Low, Range.Low);
    EXPECT_EQ(Why.High, Range.High);
  }
  // The loop compares the reader with this same function, so the limits themselves are pinned to
  // the constants here.
  EXPECT_EQ(CircleFieldRange(TCircleField::R).Low, kSmallestRadius);
  EXPECT_EQ(CircleFieldRange(TCircleField::R).High, kLargestRadius);
  EXPECT_EQ(CircleFieldRange(TCircleField::X).High, kCoordinateLimit);
}

// Enter types in the selected circle, and nothing while the circles drift or one is dragged:
// then the key belongs to what goes on.
TEST(CircleEntry, EnterTypesInTheSelectedCircleWhileTheCirclesStandStill) {
  TEditSession Session;
  Session.SetFigure(MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built));
  EXPECT_EQ(CircleEnterTypesIn(Session.Figure(), false), 0) << "nothing selected";
  (void)Session.Key(TEditKey::Circle2, false);
  EXPECT_EQ(CircleEnterTypesIn(Session.Figure(), false), 2);
  // Circle 2 is still selected; only the drifting flag differs from the check before.
  EXPECT_EQ(CircleEnterTypesIn(Session.Figure(), true), 0) << "drifting";
  TCursorRequest Cursor;
  (void)Session.Press(TMouseButton::Left, 446, 347, Cursor);
  EXPECT_EQ(CircleEnterTypesIn(Session.Figure(), false), 0) << "circle 3 held by a drag";
  (void)Session.Release();
  // Compared with the session's own selection, so this holds whichever circle the press left
  // selected.
  EXPECT_EQ(CircleEnterTypesIn(Session.Figure(), false), Session.Figure().SelectedCircle());
}

} // namespace
