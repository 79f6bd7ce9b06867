// Centres of similitude, the four axes through them, and how straight the red line is.

#include "figure/Similitude.h"
#include "tests/support/Collinearity.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>
#include <utility>

namespace {

// Circles 200 and 224 apart, none touching another. Their exact centres of similitude:
//   pair 1: internal (233.3, 300), external (500, 300);
//   pair 2: internal (175, 150), external (250, 0);
//   pair 3: internal (240, 180), external (0, -300).
TFigure WorkedFigure() {
  return MakeFigure({{100, 300, 60}, {300, 300, 30}, {200, 100, 20}}, TLines::Built);
}

TFloat MiddleOffLine(const TAxis& Axis) {
  const TPoint Q[3] = {Axis.Points[0], Axis.Points[1], Axis.Points[2]};
  return ::MiddleOffLine(Q);
}

// Pair K's two tangent lines, a horizontal and a vertical one, made to meet exactly at Q.
void MeetAt(TFigure& F, int K, TPoint Q) {
  F.TangentLines[2 * K - 1] = MakeLine({Q.X - 10, Q.Y}, {Q.X + 10, Q.Y});
  F.TangentLines[2 * K] = MakeLine({Q.X, Q.Y - 10}, {Q.X, Q.Y + 10});
}

TEST(Similitude, PairsNumberTheirCirclesAsTheFigureDoes) {
  for (const auto& [K, ExpectedA, ExpectedB] : {std::tuple{1, 1, 2}, {2, 1, 3}, {3, 2, 3}}) {
    int A = 0, B = 0;
    PairCircles(K, A, B);
    EXPECT_EQ(A, ExpectedA) << K;
    EXPECT_EQ(B, ExpectedB) << K;
  }
}

TEST(Similitude, WorkedExample) {
  const TFigure F = WorkedFigure();
  ASSERT_TRUE(F.HasRedLine());
  const TSimilitude S = MakeSimilitude(F);
  const TPoint Internal[] = {{233, 300}, {175, 150}, {240, 180}};
  for (int K = 1; K <= 3; ++K) {
    const TPairCentres& P = S.Pairs[K];
    ASSERT_TRUE(P.HasInternal && P.HasExternal && P.HasInternalTangents) << K;
    // The crossing of the pixel tangents, a pixel or so from the exact point.
    EXPECT_NEAR(P.Internal.X, Internal[K - 1].X, 1) << K;
    EXPECT_NEAR(P.Internal.Y, Internal[K - 1].Y, 1) << K;
    // The figure's own meeting point, which its tangents start at once the red line is built.
    EXPECT_EQ(P.External, F.TangentLines[2 * K - 1].P1) << K;
    EXPECT_EQ(P.External, F.TangentLines[2 * K].P1) << K;
  }
  const auto& P = S.Pairs;
  ASSERT_TRUE(S.RedAxis.Exists);
  EXPECT_EQ(S.RedAxis.Points, (std::array{P[1].External, P[2].External, P[3].External}));
  // From pair 3's external centre (4, -291) to pair 1's (501, 300), past pair 2's (250, 0).
  EXPECT_EQ(S.RedAxis.Ends, MakeLine(P[3].External, P[1].External));
  const std::array<TPoint, 3> Mixed[] = {{P[1].External, P[2].Internal, P[3].Internal},
                                         {P[2].External, P[1].Internal, P[3].Internal},
                                         {P[3].External, P[1].Internal, P[2].Internal}};
  for (int K = 1; K <= 3; ++K) {
    const TAxis& Axis = S.Axes[K];
    ASSERT_TRUE(Axis.Exists) << K;
    EXPECT_EQ(Axis.Points, Mixed[K - 1]) << K;
    EXPECT_LE(MiddleOffLine(Axis), kCollinearityTolerance) << K;
  }
  // The ends are the two points farthest apart: on axis 1 the internal centre of pair 3 lies
  // between that of pair 2 and the external centre of pair 1.
  EXPECT_EQ(S.Axes[1].Ends, MakeLine(P[1].External, P[2].Internal));
  EXPECT_EQ(S.Axes[2].Ends, MakeLine(P[2].External, P[1].Internal));
  EXPECT_EQ(S.Axes[3].Ends, MakeLine(P[3].External, P[1].Internal));
}

TEST(Similitude, InternalCentreOfCirclesNotApartDividesTheCentres) {
  struct Case {
    const char* What;
    TCircle C1, C2;
    TPoint Expected;
  };
  // (R2 C1 + R1 C2) / (R1 + R2), rounded half to even.
  for (const Case C : {Case{"overlapping", {100, 100, 50}, {150, 100, 40}, {128, 100}},
                       Case{"touching", {0, 0, 30}, {30, 40, 20}, {18, 24}},
                       Case{"a half goes to even", {0, 0, 10}, {5, 0, 10}, {2, 0}},
                       Case{"nested", {200, 200, 150}, {220, 210, 30}, {217, 208}},
                       Case{"coincident", {70, 80, 10}, {70, 80, 10}, {70, 80}},
                       Case{"a point on a circle", {0, 0, 0}, {10, 0, 10}, {0, 0}}}) {
    for (const TFigure& F :
         {MakeFigure({C.C1, C.C2}, TLines::Built), MakeFigure({C.C2, C.C1}, TLines::Built)}) {
      const TPairCentres Pair = MakeSimilitude(F).Pairs[1];
      EXPECT_FALSE(Pair.HasInternalTangents) << C.What;
      ASSERT_TRUE(Pair.HasInternal) << C.What;
      EXPECT_EQ(Pair.Internal, C.Expected) << C.What;
    }
  }
  for (const auto& [C1, C2] : {std::pair{TCircle{5, 5, 0}, TCircle{5, 5, 0}},
                               std::pair{TCircle{0, 0, 0}, TCircle{90, 0, 0}},
                               std::pair{TCircle{0, 0, -20}, TCircle{90, 0, 20}}}) {
    const TPairCentres Pair = MakeSimilitude(MakeFigure({C1, C2}, TLines::Built)).Pairs[1];
    EXPECT_FALSE(Pair.HasInternal) << "no ratio";
    EXPECT_EQ(Pair.Internal, TPoint{}) << "nothing written";
  }
}

TEST(Similitude, FewerCirclesFillTheirPairsAndNoAxis) {
  const TFigure Two = MakeFigure({{100, 300, 60}, {300, 300, 30}}, TLines::Built);
  const TSimilitude S = MakeSimilitude(Two);
  EXPECT_TRUE(S.Pairs[1].HasInternal);
  // Without the red line the tangents are not extended, but they still meet.
  ASSERT_TRUE(S.Pairs[1].HasExternal);
  EXPECT_NEAR(S.Pairs[1].External.X, 500, 3);
  EXPECT_NEAR(S.Pairs[1].External.Y, 300, 3);
  for (int K = 2; K <= 3; ++K)
    EXPECT_EQ(S.Pairs[K], TPairCentres{}) << K;
  EXPECT_FALSE(S.RedAxis.Exists);
  for (int K = 1; K <= 3; ++K)
    EXPECT_FALSE(S.Axes[K].Exists) << K;

  for (const TFigure& F :
       {MakeFigure({}), MakeFigure({{100, 300, 60}}, TLines::Built), TFigure{}}) {
    const TSimilitude None = MakeSimilitude(F);
    for (int K = 1; K <= 3; ++K)
      EXPECT_EQ(None.Pairs[K], TPairCentres{}) << K;
  }
}

TEST(Similitude, PairWithoutExternalCentreLosesItsTwoAxes) {
  // Circles 1 and 2 of equal radius have parallel external tangents; their internal centre
  // still exists, so the axes through the other two external centres do.
  const TFigure F = MakeFigure({{100, 300, 40}, {300, 300, 40}, {200, 100, 20}}, TLines::Built);
  const TSimilitude S = MakeSimilitude(F);
  EXPECT_FALSE(S.Pairs[1].HasExternal);
  EXPECT_TRUE(S.Pairs[1].HasInternal);
  EXPECT_FALSE(S.RedAxis.Exists);
  EXPECT_FALSE(S.Axes[1].Exists);
  EXPECT_TRUE(S.Axes[2].Exists);
  EXPECT_TRUE(S.Axes[3].Exists);
  EXPECT_LE(MiddleOffLine(S.Axes[2]), kCollinearityTolerance);
  EXPECT_LE(MiddleOffLine(S.Axes[3]), kCollinearityTolerance);

  // A new figure's zero segments are one line, with no meeting point to take.
  TFigure New;
  New.CircleCount = 3;
  EXPECT_FALSE(MakeSimilitude(New).Pairs[1].HasExternal);
}

// D'Alembert: each external centre lies on one line with the internal centres of the other two
// pairs, as the three external centres do (Monge). Checked where the rule of the meeting points
// holds: every pair well conditioned, every point near the surface.
TEST(Similitude, FourAxesAreStraightOverSeededFigures) {
  std::mt19937 Rng(1789);
  std::uniform_int_distribution<int32_t> Coord(0, 569);
  std::uniform_int_distribution<int32_t> Radius(10, 150);
  int Checked = 0;
  for (int N = 0; N < 1600000; ++N) {
    TCircle C[3];
    for (TCircle& Circle : C)
      Circle = {Coord(Rng), Coord(Rng), Radius(Rng)};
    if (!IsWellConditionedPair(C[0], C[1]) || !IsWellConditionedPair(C[0], C[2]) ||
        !IsWellConditionedPair(C[1], C[2]))
      continue;
    const TSimilitude S = MakeSimilitude(MakeFigure({C[0], C[1], C[2]}, TLines::Built));
    bool Near = true;
    for (int K = 1; K <= 3; ++K) {
      ASSERT_TRUE(S.Pairs[K].HasInternal && S.Pairs[K].HasExternal);
      Near = Near && IsNearSurface(S.Pairs[K].Internal) && IsNearSurface(S.Pairs[K].External);
    }
    if (!Near)
      continue;
    ++Checked;
    SCOPED_TRACE(testing::Message()
                 << C[0].X << "," << C[0].Y << "," << C[0].R << " " << C[1].X << "," << C[1].Y
                 << "," << C[1].R << " " << C[2].X << "," << C[2].Y << "," << C[2].R);
    for (const TAxis* Axis : {&S.RedAxis, &S.Axes[1], &S.Axes[2], &S.Axes[3]}) {
      ASSERT_TRUE(Axis->Exists);
      EXPECT_LE(MiddleOffLine(*Axis), kCollinearityTolerance);
    }
    if (HasFailure())
      break;
  }
  EXPECT_GT(Checked, 2000);
}

TEST(Straightness, PixelDistanceOfTheWorkedFigure) {
  const TStraightness S = MeasureStraightness(WorkedFigure());
  ASSERT_TRUE(S.HasPixel);
  EXPECT_EQ(S.PixelPoints, (std::array<TPoint, 3>{{{501, 300}, {250, 0}, {4, -291}}}));
  EXPECT_EQ(S.PixelMiddle, 1);
  // (250, 0) from the line through (4, -291) and (501, 300): |497 * 291 - 591 * 246| / |(497,
  // 591)|.
  EXPECT_NEAR(static_cast<double>(S.PixelOffLine), 759 / std::hypot(497.0, 591.0), 1e-12);
  ASSERT_TRUE(S.HasExact);
  EXPECT_EQ(S.ExactMiddle, 1);
  EXPECT_NEAR(static_cast<double>(S.ExactPoints[0].X), 500, 1e-12);
  EXPECT_NEAR(static_cast<double>(S.ExactPoints[2].Y), -300, 1e-12);
  EXPECT_LT(S.ExactOffLine, 1e-9L);
}

TEST(Straightness, PixelDistanceOfPlacedMeetingPoints) {
  struct Case {
    TPoint Q1, Q2, Q3;
    int Middle;
    TFloat OffLine;
  };
  for (const Case C :
       {Case{{0, 0}, {100, 3}, {200, 0}, 1, 3}, Case{{100, 3}, {0, 0}, {200, 0}, 0, 3},
        Case{{50, 10}, {50, 400}, {46, 200}, 2, 4}, Case{{10, 10}, {20, 20}, {40, 40}, 1, 0},
        Case{{7, 7}, {7, 7}, {7, 7}, 2, 0}}) {
    TFigure F = MakeFigure({{100, 300, 60}, {300, 300, 30}, {200, 100, 20}});
    MeetAt(F, 1, C.Q1);
    MeetAt(F, 2, C.Q2);
    MeetAt(F, 3, C.Q3);
    const TStraightness S = MeasureStraightness(F);
    ASSERT_TRUE(S.HasPixel);
    EXPECT_EQ(S.PixelPoints, (std::array{C.Q1, C.Q2, C.Q3}));
    EXPECT_EQ(S.PixelMiddle, C.Middle);
    EXPECT_NEAR(static_cast<double>(S.PixelOffLine), static_cast<double>(C.OffLine), 1e-12);
  }
}

TEST(Straightness, MissingPointsAreNone) {
  // Circles 1 and 2 of equal radius: neither a meeting point nor an exact centre for pair 1.
  const TStraightness Equal =
      MeasureStraightness(MakeFigure({{100, 300, 40}, {300, 300, 40}, {200, 100, 20}}));
  EXPECT_FALSE(Equal.HasPixel);
  EXPECT_FALSE(Equal.HasExact);
  // Built, their tangents are parallel and still meet nowhere.
  const TStraightness Parallel = MeasureStraightness(
      MakeFigure({{100, 300, 40}, {300, 300, 40}, {200, 100, 20}}, TLines::Built));
  EXPECT_FALSE(Parallel.HasPixel);
  EXPECT_FALSE(Parallel.HasExact);
  // Unbuilt tangents still give exact centres.
  const TStraightness Unbuilt =
      MeasureStraightness(MakeFigure({{100, 300, 60}, {300, 300, 30}, {200, 100, 20}}));
  EXPECT_FALSE(Unbuilt.HasPixel);
  EXPECT_TRUE(Unbuilt.HasExact);
  const TStraightness Two = MeasureStraightness(MakeFigure({{100, 300, 60}, {300, 300, 30}}));
  EXPECT_FALSE(Two.HasPixel);
  EXPECT_FALSE(Two.HasExact);
}

// The exact centres lie on one line to the rounding of the floats, whatever the circles, nested
// and overlapping ones included, as long as the three radii differ.
TEST(Straightness, ExactCentresAreStraightOverSeededFigures) {
  std::mt19937 Rng(1822);
  std::uniform_int_distribution<int32_t> Coord(0, 569);
  std::uniform_int_distribution<int32_t> Radius(4, 200);
  TFloat Worst = 0;
  for (int N = 0; N < 20000; ++N) {
    TCircle C[3];
    for (TCircle& Circle : C)
      Circle = {Coord(Rng), Coord(Rng), Radius(Rng)};
    const TStraightness S = MeasureStraightness(MakeFigure({C[0], C[1], C[2]}));
    const bool Distinct = C[0].R != C[1].R && C[0].R != C[2].R && C[1].R != C[2].R;
    ASSERT_EQ(S.HasExact, Distinct);
    if (Distinct)
      Worst = std::max(Worst, S.ExactOffLine);
  }
  EXPECT_LT(Worst, 1e-9L);
}

} // namespace
