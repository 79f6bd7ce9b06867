// The drift: smooth, on the surface, the same for a seed and a time, and every frame a figure
// the editing operations make.

#include "figure/Animation.h"
#include "tests/support/FigureAssertions.h"
#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <sstream>
#include <vector>

// Counts the allocations of this test binary, so that a frame can be shown to make none.
namespace {
long AllocationCount = 0;
} // namespace

void* operator new(std::size_t Size) {
  ++AllocationCount;
  if (void* P = std::malloc(Size == 0 ? 1 : Size))
    return P;
  throw std::bad_alloc();
}
// GCC at -O3 inlines these into the vectors' destructors and takes the replaced new for the
// built-in one, warning of a mismatch that is not there: this new allocates with malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* P) noexcept {
  std::free(P);
}
void operator delete(void* P, std::size_t) noexcept {
  std::free(P);
}
#pragma GCC diagnostic pop

namespace {

// Small, middling and large circles, one exactly as wide as the surface, one wider, and one
// whose centre starts far off the surface.
std::vector<TFigure> StartFigures() {
  return {MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built),
          MakeFigure({{100, 100, 4}, {300, 250, 200}, {250, 400, 25}}, TLines::Built),
          MakeFigure({{284, 284, 284}, {50, 500, 30}, {500, 50, 60}}, TLines::Built),
          MakeFigure({{-5000, 90000, 20}, {300, 300, 400}, {10, 10, 10}}, TLines::Built)};
}

// Where a centre may be for a circle of radius R: R..568 - R, or the middle when it does not fit.
bool OnTheSurface(int32_t V, int32_t R) {
  if (2 * R >= kPaintBoxSide - 1)
    return V == 284;
  return V >= R && V <= kPaintBoxSide - 1 - R;
}

TEST(Drift, TheSameSeedAndTimeGiveTheSameFigure) {
  for (const TFigure& Start : StartFigures()) {
    const TDrift A(Start, 42);
    const TDrift B(Start, 42);
    for (const double T : {0.0, 16.0, 1234.5, 60'000.0, -3'000.0, 1e9}) {
      TFigure FromA = Start, FromB = Start;
      ASSERT_TRUE(A.ApplyAt(FromA, T));
      ASSERT_TRUE(B.ApplyAt(FromB, T));
      EXPECT_TRUE(SameFigure(FromA, FromB)) << "at " << T << " ms";

      // A frame depends on its time alone, not on the frames shown before it.
      TFigure Replayed = Start;
      A.ApplyAt(Replayed, 5'000);
      A.ApplyAt(Replayed, 17);
      A.ApplyAt(Replayed, T);
      EXPECT_TRUE(SameFigure(Replayed, FromA)) << "at " << T << " ms";
    }
  }
  // Another seed, other paths.
  const TFigure Start = StartFigures()[0];
  TFigure One = Start, Other = Start;
  TDrift(Start, 1).ApplyAt(One, 5'000);
  TDrift(Start, 2).ApplyAt(Other, 5'000);
  EXPECT_NE(One.Circles[1], Other.Circles[1]);
}

TEST(Drift, StartsWhereTheCirclesAreOrAtTheNearestPlaceTheyFit) {
  const TFigure Start = StartFigures()[3];
  for (const uint32_t Seed : {1u, 2u, 3u, 4u}) {
    TFigure F = Start;
    TDrift(Start, Seed).ApplyAt(F, 0);
    EXPECT_EQ(F.Circles[1], (TCircle{20, 548, 20})) << "pulled in from far off the surface";
    EXPECT_EQ(F.Circles[2], (TCircle{284, 284, 400})) << "too large to fit: the middle";
    EXPECT_EQ(F.Circles[3], (TCircle{10, 10, 10})) << "already where it fits";
  }
  for (const TFigure& Fits : {StartFigures()[0], StartFigures()[1]}) {
    TFigure F = Fits;
    TDrift(Fits, 9).ApplyAt(F, 0);
    EXPECT_TRUE(SameFigure(F, Fits));
  }
}

// Each axis of each circle, 1 first and x before y, takes three raw draws of the seeded engine:
// the period, the way it sets off, the free phase. An odd second draw sends the centre down its
// axis first, an even one up it. The centres start near the middle of their swings, where 200 ms
// moves them several pixels and nowhere near a turn.
TEST(Drift, TheSeedPicksTheWayEachCentreSetsOff) {
  const TFigure Start = MakeFigure({{280, 290, 10}, {290, 280, 12}, {284, 284, 8}}, TLines::Built);
  int Down = 0, Up = 0;
  for (uint32_t Seed = 1; Seed <= 40; ++Seed) {
    std::mt19937 Draws(Seed);
    TFigure F = Start;
    ASSERT_TRUE(TDrift(Start, Seed).ApplyAt(F, 200));
    for (int I = 1; I <= 3; ++I)
      for (const bool AlongX : {true, false}) {
        Draws();
        const bool Backward = Draws() % 2 == 1;
        Draws();
        const int32_t Moved =
            AlongX ? F.Circles[I].X - Start.Circles[I].X : F.Circles[I].Y - Start.Circles[I].Y;
        EXPECT_GE(std::abs(Moved), 3) << "seed " << Seed << ", circle " << I;
        EXPECT_EQ(Moved < 0, Backward) << "seed " << Seed << ", circle " << I << " along "
                                       << (AlongX ? "x" : "y") << " moved " << Moved;
        ++(Backward ? Down : Up);
      }
  }
  EXPECT_GT(Down, 60);
  EXPECT_GT(Up, 60);
}

// Two minutes of frames 16 ms apart, four of the slowest swings: every centre stays where its
// circle fits, reaches both ends of its range, and moves no more than 3 pixels on either axis
// from one frame to the next; the radii and the count stay as they were. Far times stay on the
// surface too.
TEST(Drift, FramesStayOnTheSurfaceAndMoveSmoothly) {
  for (const TFigure& Start : StartFigures()) {
    for (const uint32_t Seed : {7u, 8u}) {
      const TDrift Drift(Start, Seed);
      TFigure F = Start;
      TFigure Previous = F;
      Drift.ApplyAt(Previous, 0);
      TNumberedArray<TPoint, 1, 3> Least, Most;
      for (int I = 1; I <= 3; ++I)
        Least[I] = Most[I] = {Previous.Circles[I].X, Previous.Circles[I].Y};
      for (int Frame = 1; Frame <= 7'500; ++Frame) {
        ASSERT_TRUE(Drift.ApplyAt(F, 16.0 * Frame));
        ASSERT_EQ(F.CircleCount, 3);
        for (int I = 1; I <= 3; ++I) {
          const TCircle C = F.Circles[I];
          const TCircle P = Previous.Circles[I];
          ASSERT_EQ(C.R, Start.Circles[I].R);
          ASSERT_TRUE(OnTheSurface(C.X, C.R) && OnTheSurface(C.Y, C.R))
              << "circle " << I << " at " << C.X << "," << C.Y << ", frame " << Frame;
          ASSERT_LE(std::abs(C.X - P.X), 3) << "circle " << I << ", frame " << Frame;
          ASSERT_LE(std::abs(C.Y - P.Y), 3) << "circle " << I << ", frame " << Frame;
          Least[I] = {std::min(Least[I].X, C.X), std::min(Least[I].Y, C.Y)};
          Most[I] = {std::max(Most[I].X, C.X), std::max(Most[I].Y, C.Y)};
        }
        Previous = F;
      }
      for (int I = 1; I <= 3; ++I) {
        const int32_t R = Start.Circles[I].R;
        const TPoint Low = 2 * R >= kPaintBoxSide - 1 ? TPoint{284, 284} : TPoint{R, R};
        const TPoint High = {kPaintBoxSide - 1 - Low.X, kPaintBoxSide - 1 - Low.Y};
        EXPECT_EQ(Least[I], Low) << "circle " << I;
        EXPECT_EQ(Most[I], High) << "circle " << I;
      }
      for (const double T : {-1e7, 1e9, 4.5e12, 1e300}) {
        Drift.ApplyAt(F, T);
        for (int I = 1; I <= 3; ++I)
          EXPECT_TRUE(OnTheSurface(F.Circles[I].X, F.Circles[I].R) &&
                      OnTheSurface(F.Circles[I].Y, F.Circles[I].R))
              << "circle " << I << " at " << T << " ms";
      }
    }
  }
}

// A frame drags each centre in turn, so each pair is computed from its circles' final places and
// the red line rebuilt on lines that already meet: the frame is the figure RebuildFigure makes of
// its circles, and the figure the mouse makes dragging each centre there in turn.
TEST(Drift, EveryFrameIsTheFigureItsCirclesBuild) {
  for (const TFigure& Start : StartFigures()) {
    const TDrift Drift(Start, 5);
    TFigure F = Start;
    for (int Frame = 0; Frame < 2'000; ++Frame) {
      const TFigure Before = F;
      Drift.ApplyAt(F, 40.0 * Frame);

      TFigure Rebuilt = F;
      Rebuilt.RebuildFigure();
      ASSERT_TRUE(SameFigure(F, Rebuilt)) << "frame " << Frame;

      // By the mouse, where it can take each centre: pressed on it, moved, released.
      TFigure Mouse = Before;
      bool Grabbed = true;
      for (int I = 1; I <= 3 && Grabbed; ++I) {
        const TCircle C = Mouse.Circles[I];
        Mouse.MouseDown(TMouseButton::Left, C.X, C.Y);
        Grabbed = Mouse.DragIndex == I;
        Mouse.MouseMove(F.Circles[I].X, F.Circles[I].Y);
        Mouse.MouseUp();
      }
      Mouse.MovingCenter = F.MovingCenter;
      if (Grabbed) {
        ASSERT_TRUE(SameFigure(F, Mouse)) << "frame " << Frame;
      }
    }
  }
}

TEST(Drift, MovesOnlyTheCirclesThereAre) {
  const TFigure Three = StartFigures()[0];
  const TDrift Drift(Three, 3);
  TFigure Two = Three;
  Two.CircleCount = 2;
  Two.RebuildFigure();
  const TFigure Before = Two;
  Drift.ApplyAt(Two, 8'000);
  EXPECT_EQ(Two.Circles[3], Before.Circles[3]) << "a stale circle stays";
  EXPECT_EQ(Two.TangentLines[3], Before.TangentLines[3]);
  EXPECT_NE(Two.Circles[1], Before.Circles[1]);

  TFigure Empty;
  Empty.ResetFigure();
  const TFigure EmptyBefore = Empty;
  Drift.ApplyAt(Empty, 8'000);
  EXPECT_TRUE(SameFigure(Empty, EmptyBefore));
}

TEST(Drift, RefusesATimeThatIsNotANumber) {
  const TFigure Start = StartFigures()[0];
  const TDrift Drift(Start, 1);
  for (const double T : {NAN, INFINITY, -INFINITY}) {
    TFigure F = Start;
    EXPECT_FALSE(Drift.ApplyAt(F, T));
    EXPECT_TRUE(SameFigure(F, Start));
  }
}

TEST(Drift, AFrameAllocatesNothing) {
  const TFigure Start = StartFigures()[0];
  const TDrift Drift(Start, 1);
  TFigure F = Start;
  const long Before = AllocationCount;
  for (int Frame = 0; Frame < 100; ++Frame)
    Drift.ApplyAt(F, 16.0 * Frame);
  EXPECT_EQ(AllocationCount, Before);
}

// A loop of N frames goes out to half its length and back the same way: frame K and frame N - K
// are at one time, frame 0 at the start, and each step is one frame's share of the loop.
TEST(LoopFrameTime, GoesOutAndBackInEvenSteps) {
  for (const int Frames : {1, 2, 7, 10, 150, 3600}) {
    const double Loop = 6000;
    EXPECT_EQ(LoopFrameTime(0, Frames, Loop), 0.0) << Frames;
    for (int K = 1; K < Frames; ++K) {
      EXPECT_EQ(LoopFrameTime(K, Frames, Loop), LoopFrameTime(Frames - K, Frames, Loop)) << K;
      EXPECT_LE(LoopFrameTime(K, Frames, Loop), Loop / 2) << K;
      const double Step = LoopFrameTime(K, Frames, Loop) - LoopFrameTime(K - 1, Frames, Loop);
      EXPECT_TRUE(std::abs(std::abs(Step) - Loop / Frames) < 1e-9 || Step == 0) << K;
    }
  }
  EXPECT_EQ(LoopFrameTime(75, 150, 6000), 3000.0);
  EXPECT_EQ(LoopFrameTime(0, 0, 6000), 0.0);
}

} // namespace
