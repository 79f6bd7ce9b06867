// Records, conversions and the segment operations.

#include "geometry/UGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Checks the basic geometry on whole-pixel points against small tables worked out by hand. Y grows
// downward, so directions and the order of paired results are part of what is expected. Most
// results are rounded or truncated to pixels, and the cases are chosen where the two differ, where
// a line is vertical or has no length, or where no answer exists. Functions that can fail get
// outputs preset to a recognisable value, which must still be there after a refusal.
constexpr TFloat kPi = std::numbers::pi_v<TFloat>;

TLine Seg(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  return MakeLine(TPoint{X1, Y1}, TPoint{X2, Y2});
}

// Half to even sends 2.5 down to 2 but 3.5 up to 4, where rounding halves away from zero would
// give 3 and 4.
TEST(Conversions, RoundGoesHalfToEvenTruncTowardZero) {
  struct Case {
    TFloat Value;
    int32_t Rounded;
    int32_t Truncated;
  };
  for (const Case C : {Case{2.5L, 2, 2}, Case{3.5L, 4, 3}, Case{-2.5L, -2, -2}, Case{-3.5L, -4, -3},
                       Case{0.5L, 0, 0}, Case{-0.5L, 0, 0}, Case{2.7L, 3, 2}, Case{-2.7L, -3, -2},
                       Case{1.4999L, 1, 1}}) {
    EXPECT_EQ(Round(C.Value), C.Rounded) << C.Value;
    EXPECT_EQ(Trunc(C.Value), C.Truncated) << C.Value;
  }
  EXPECT_EQ(Div(7, 2), 3);
  // The quotient -3.5 is cut toward zero to -3; a floor would give -4.
  EXPECT_EQ(Div(-7, 2), -3);
  // What has to fit is the rounded value: 2147483647.4 rounds to the largest 32-bit number, while
  // 2147483647.6 rounds to one more. Infinity and NaN never fit.
  EXPECT_TRUE(FitsInt32(2147483647.4L));
  EXPECT_FALSE(FitsInt32(2147483647.6L));
  EXPECT_TRUE(FitsInt32(-2147483648.4L));
  EXPECT_FALSE(FitsInt32(-2147483648.6L));
  EXPECT_FALSE(FitsInt32(std::numeric_limits<TFloat>::infinity()));
  EXPECT_FALSE(FitsInt32(std::numeric_limits<TFloat>::quiet_NaN()));
}

// With Y downward, a line going up has the angle -pi/2 and one going down +pi/2. A line without
// length counts as going down. The line to the left gives pi, although its slope is 0 like that of
// a line to the right, so the direction counts and not the slope alone.
TEST(LineAngle, ScreenConventionAndVerticalBranches) {
  struct Case {
    TLine L;
    TFloat Angle;
  };
  for (const Case C : {Case{Seg(0, 0, 0, -5), -kPi / 2}, Case{Seg(0, 0, 0, 5), kPi / 2},
                       Case{Seg(3, 3, 3, 3), kPi / 2}, Case{Seg(0, 0, 1, 1), kPi / 4},
                       Case{Seg(0, 0, -1, 0), kPi}, Case{Seg(0, 0, 1, -1), -kPi / 4}})
    EXPECT_NEAR(static_cast<double>(LineAngle(C.L)), static_cast<double>(C.Angle), 1e-15)
        << C.L.P2.X << "," << C.L.P2.Y;
}

// The last case has differences of 200000, whose squares are 40000000000 each against a 32-bit
// limit of 2147483647. The distance is 282842.7, rounded to 282843.
TEST(PointDistance, RoundsTheDistanceAndDoesNotOverflow) {
  EXPECT_EQ(PointDistance({0, 0}, {3, 4}), 5);
  EXPECT_EQ(PointDistance({0, 0}, {1, 1}), 1); // 1.414
  EXPECT_EQ(PointDistance({0, 0}, {1, 2}), 2); // 2.236
  EXPECT_EQ(PointDistance({5, 5}, {5, 5}), 0);
  // 32-bit squares would overflow here.
  EXPECT_EQ(PointDistance({-100000, -100000}, {100000, 100000}), 282843);
}

// Only the end moves, by Delta along the line, and a negative Delta shortens it. The step is
// truncated on each axis: 5 along a diagonal is about 3.54 each way and moves the end from 10 to
// 13, where rounding would give 14.
TEST(ExtendLine, TruncatesTheStepAndKeepsTheStart) {
  struct Case {
    TLine L;
    int32_t Delta;
    TLine Expected;
  };
  for (const Case C : {Case{Seg(0, 0, 10, 0), -4, Seg(0, 0, 6, 0)},
                       Case{Seg(0, 0, 10, 10), 5, Seg(0, 0, 13, 13)}, // 3.53 -> 3
                       Case{Seg(0, 0, 10, 10), -5, Seg(0, 0, 7, 7)},  // -3.53 -> -3
                       Case{Seg(0, 0, 10, 0), -15, Seg(0, 0, -5, 0)}, // beyond the start
                       Case{Seg(4, 4, 4, 4), 6, Seg(4, 4, 4, 10)}}) { // no length: down
    // The function changes its argument in place, so it works on a copy and the table entry stays
    // as it was.
    TLine L = C.L;
    ExtendLine(L, C.Delta);
    EXPECT_EQ(L, C.Expected) << C.Delta;
  }
}

TEST(MoveAndRotate, MoveKeepsDirectionRotateKeepsRoundedLength) {
  TLine L = Seg(1, 2, 4, 6);
  MoveLineTo(L, {10, 10});
  // Both ends shift by the same (9, 8), which takes the old start (1, 2) to (10, 10) and the end
  // (4, 6) to (13, 14).
  EXPECT_EQ(L, Seg(10, 10, 13, 14));

  struct Case {
    TLine L;
    TFloat Angle;
    TLine Expected;
  };
  // The angle is the new direction, not a turn added to the old one, and the start stays fixed.
  // The last case has sides 4 and 3, so length 5, and at pi it runs from X 5 to X 0.
  for (const Case C : {Case{Seg(10, 10, 20, 10), kPi / 2, Seg(10, 10, 10, 20)}, // downward
                       Case{Seg(10, 10, 20, 10), -kPi / 2, Seg(10, 10, 10, 0)},
                       Case{Seg(0, 0, 1, 1), 0, Seg(0, 0, 1, 0)}, // length 1.41 rounds to 1
                       Case{Seg(5, 5, 9, 8), kPi, Seg(5, 5, 0, 5)}}) {
    TLine R = C.L;
    RotateLineTo(R, C.Angle);
    EXPECT_EQ(R, C.Expected);
  }
}

// Here angles grow counter-clockwise as seen on the screen, the reverse of LineAngle. The result
// starts at Q, has the given length and takes the direction of the line plus the offset, so with
// an offset of 0 it is parallel to the line.
TEST(AngledLine, UpwardConventionAndVerticalBranches) {
  struct Case {
    TLine L;
    TFloat Offset;
    TPoint ExpectedEnd;
  };
  const TPoint Q{5, 5};
  for (const Case C : {
           Case{Seg(0, 10, 0, 0), 0, {5, -5}},        // vertical, pointing up: phi = +pi/2
           Case{Seg(0, 0, 0, 10), 0, {5, 15}},        // vertical, pointing down: phi = -pi/2
           Case{Seg(3, 3, 3, 3), 0, {5, 15}},         // no length: phi = -pi/2
           Case{Seg(0, 0, 10, 0), kHalfPi, {5, -5}},  // counter-clockwise side is up
           Case{Seg(0, 0, 10, 0), -kHalfPi, {5, 15}}, // clockwise side is down
           Case{Seg(0, 0, 10, -10), 0, {12, -2}},     // 45 degrees up: 7.07 each way
       }) {
    const TLine A = AngledLine(C.L, Q, 10, C.Offset);
    EXPECT_EQ(A.P1, Q);
    EXPECT_EQ(A.P2, C.ExpectedEnd) << C.L.P2.X << "," << C.L.P2.Y << " " << C.Offset;
  }
}

TEST(SlopeIntercept, VerticalLineGetsTheHugeSlopeAndIntercept) {
  TFloat M = 0, B = 0;
  SlopeIntercept(Seg(0, 1, 2, 5), M, B);
  EXPECT_EQ(M, 2);
  EXPECT_EQ(B, 1);
  SlopeIntercept(Seg(7, 1, 7, 5), M, B);
  EXPECT_EQ(M, VerticalSlope);
  EXPECT_EQ(B, 1 - 7 * VerticalSlope);
}

TEST(LineIntersect, PointsAndTheLineThatSuppliesY) {
  struct Case {
    TLine L1, L2;
    TPoint Expected;
  };
  // The lines count as endless: (7, 15) lies beyond the end of the vertical segment, which stops
  // at 9. Y is computed from the rounded X, so an error of up to half a pixel is multiplied by the
  // slope, and the flatter line keeps it small. With equal steepness the order of the arguments
  // decides the result.
  for (const Case C : {
           Case{Seg(7, 0, 7, 9), Seg(0, 1, 1, 3), {7, 15}}, // vertical x = 7, y = 2x + 1
           Case{Seg(0, 1, 1, 3), Seg(7, 0, 7, 9), {7, 15}},
           Case{Seg(7, 9, 7, 0), Seg(0, 4, 10, 4), {7, 4}},
           // x = 0.105 rounds to 0; y from the flatter line gives 1 (the steeper would give 0)
           Case{Seg(0, 0, 1, 10), Seg(0, 1, 2, 2), {0, 1}},
           Case{Seg(0, 1, 2, 2), Seg(0, 0, 1, 10), {0, 1}},
           // equal steepness: x = 1.5 rounds to 2 and the second line supplies y
           Case{Seg(0, 0, 1, 1), Seg(0, 3, 3, 0), {2, 1}},
           Case{Seg(0, 3, 3, 0), Seg(0, 0, 1, 1), {2, 2}},
       }) {
    TPoint P{-99, -99};
    EXPECT_TRUE(LineIntersect(C.L1, C.L2, P));
    EXPECT_EQ(P, C.Expected);
  }
}

// A true result does not promise a point: the same segment given twice returns true and leaves P
// alone, so a caller that goes on to use P must have set it beforehand.
TEST(LineIntersect, NoPointWrittenForParallelSameOrUnrepresentable) {
  struct Case {
    const char* What;
    TLine L1, L2;
    bool Result;
  };
  for (const Case C : {
           Case{"distinct verticals", Seg(3, 0, 3, 5), Seg(4, 0, 4, 5), false},
           Case{"distinct parallels", Seg(0, 0, 2, 1), Seg(0, 5, 2, 6), false},
           Case{"same segment", Seg(1, 2, 8, 5), Seg(1, 2, 8, 5), true},
           Case{"zero segments at the origin", Seg(0, 0, 0, 0), Seg(0, 0, 0, 0), true},
           // nearly parallel: they meet about 4e18 pixels away, beyond 32 bits
           Case{"too far", Seg(0, 0, 2000000000, 1), Seg(0, 1, 1999999999, 2), false},
       }) {
    TPoint P{-99, -99};
    EXPECT_EQ(LineIntersect(C.L1, C.L2, P), C.Result) << C.What;
    EXPECT_EQ(P, (TPoint{-99, -99})) << C.What;
  }
}

TEST(CircleIntersections, WorkedExampleAndRejections) {
  TPoint Q1{-99, -99}, Q2{-99, -99};
  // The centres are 8 apart and both radii are 5, so the points lie halfway at X = 4, and sqrt(25
  // - 16) = 3 above and below. The upper one comes first.
  ASSERT_TRUE(CircleIntersections({0, 0, 5}, {8, 0, 5}, Q1, Q2));
  EXPECT_EQ(Q1, (TPoint{4, -3}));
  EXPECT_EQ(Q2, (TPoint{4, 3}));

  struct Case {
    const char* What;
    TCircle C1, C2;
  };
  // Touching counts as no intersection, from outside at distance 10 = 5 + 5 as well as from inside
  // at 7 = 10 - 3.
  for (const Case C :
       {Case{"apart", {0, 0, 5}, {20, 0, 5}}, Case{"touching outside", {0, 0, 5}, {10, 0, 5}},
        Case{"inside", {0, 0, 10}, {2, 0, 3}}, Case{"touching inside", {0, 0, 10}, {7, 0, 3}},
        Case{"concentric", {4, 4, 10}, {4, 4, 3}}, Case{"identical", {4, 4, 10}, {4, 4, 10}},
        Case{"zero radius", {0, 0, 0}, {3, 0, 5}}}) {
    TPoint P1{-99, -99}, P2{-99, -99};
    EXPECT_FALSE(CircleIntersections(C.C1, C.C2, P1, P2)) << C.What;
    EXPECT_EQ(P1, (TPoint{-99, -99})) << C.What;
    EXPECT_EQ(P2, (TPoint{-99, -99})) << C.What;
  }
}

TEST(TangentsFromPoint, TouchingPointsLieOnTheCircle) {
  const TCircle C{100, 100, 30};
  const TPoint P{220, 140};
  TLine T1, T2;
  ASSERT_TRUE(TangentsFromPoint(C, P, T1, T2));
  // Both tangents start at P and end where they touch. That end is a whole pixel, so its distance
  // from the centre may differ from the radius by 1.
  for (const TLine& T : {T1, T2}) {
    EXPECT_EQ(T.P1, P);
    EXPECT_NEAR(PointDistance({C.X, C.Y}, T.P2), C.R, 1);
  }
  EXPECT_NE(T1.P2, T2.P2);

  TLine U1 = Seg(9, 9, 9, 9), U2 = U1;
  // The point is 10 from the centre of a circle of radius 30, so no tangent exists and both lines
  // must keep their preset value.
  EXPECT_FALSE(TangentsFromPoint(C, {110, 100}, U1, U2)); // from inside
  EXPECT_EQ(U1, Seg(9, 9, 9, 9));
  EXPECT_EQ(U2, Seg(9, 9, 9, 9));
}

} // namespace
