// How often the external tangents of two circles are lost, by the construction in whole pixels
// alone and with the touching points it falls back on, over seeded random pairs; and how good the
// fallback's lines are. scripts/measure-tangent-failures.sh runs it.
//
//   tangent_sweep [PAIRS] [SEED]
//
// Surface: both centres anywhere on the 569-pixel surface, radii 4 to 280, neither circle inside
// the other (the smaller centre outside the larger circle shrunk by the smaller radius, in
// integers), PAIRS of them. Near touching: the same rule up to the largest radius a drag makes, the
// smaller centre placed 0 to 3 pixels outside the shrunk circle, every centre within the
// coordinates the constructions are made for, PAIRS / 4 of them.

#include "geometry/UGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>

namespace {

constexpr int32_t kSurface = 569;
constexpr int32_t kLargestRadius = 2'828'427;

// What the fallback's lines are held to: within 1.5 pixels of each rim where the segment is at
// least 1.5 sqrt(R) long, otherwise both ends within a pixel of their rims.
struct TQuality {
  long Long = 0, Short = 0, Apart = 0, NoMeeting = 0;
  TFloat WorstLong = 0, WorstEnd = 0;
};

struct TClass {
  std::string Name;
  long Pairs = 0, DesignedFails = 0, Fails = 0;
  TQuality Built;
  // Of the pairs the designed steps build, how many the touching points build too, and how many
  // of those they pair the other way round (their E1 nearer the designed E2).
  long Compared = 0, Swapped = 0;
};

TFloat Distance(TFloat X1, TFloat Y1, TFloat X2, TFloat Y2) {
  return std::hypot(X1 - X2, Y1 - Y2);
}

TFloat OffLine(TLine L, const TCircle& C) {
  const TFloat Dx = static_cast<TFloat>(int64_t{L.P2.X} - L.P1.X);
  const TFloat Dy = static_cast<TFloat>(int64_t{L.P2.Y} - L.P1.Y);
  return std::fabs(Dx * (static_cast<TFloat>(C.Y) - L.P1.Y) -
                   Dy * (static_cast<TFloat>(C.X) - L.P1.X)) /
         std::hypot(Dx, Dy);
}

// The designed steps alone: the tangents from the smaller centre to the shrunk larger circle.
bool DesignedStepsSucceed(const TCircle& Big, const TCircle& Small) {
  if (Big.R == Small.R)
    return Big.X != Small.X || Big.Y != Small.Y;
  TLine T1, T2;
  return TangentsFromPoint(MakeCircle(Big.X, Big.Y, Big.R - Small.R), {Small.X, Small.Y}, T1, T2);
}

void Judge(const TCircle& Big, const TCircle& Small, TLine E1, TLine E2, TQuality& Q) {
  for (const TLine E : {E1, E2}) {
    const TFloat Length = Distance(E.P1.X, E.P1.Y, E.P2.X, E.P2.Y);
    if (Length >= 1.5L * std::sqrt(static_cast<TFloat>(Big.R))) {
      ++Q.Long;
      Q.WorstLong = std::max({Q.WorstLong, std::fabs(OffLine(E, Big) - Big.R),
                              std::fabs(OffLine(E, Small) - Small.R)});
    } else {
      ++Q.Short;
      Q.WorstEnd =
          std::max({Q.WorstEnd, std::fabs(Distance(E.P1.X, E.P1.Y, Small.X, Small.Y) - Small.R),
                    std::fabs(Distance(E.P2.X, E.P2.Y, Big.X, Big.Y) - Big.R)});
    }
  }
  TPoint P;
  if (MeetLines(E1, E2, P) != TMeeting::AtPoint)
    ++Q.NoMeeting;
}

void Count(TClass& Class, const TCircle& C1, const TCircle& C2) {
  const TCircle& Big = C1.R < C2.R ? C2 : C1;
  const TCircle& Small = C1.R < C2.R ? C1 : C2;
  ++Class.Pairs;
  const bool Designed = DesignedStepsSucceed(Big, Small);
  TLine E1, E2;
  const bool Ok = ExternalTangents(C1, C2, E1, E2);
  Class.DesignedFails += !Designed;
  Class.Fails += !Ok;
  if (!Designed && Ok)
    Judge(Big, Small, E1, E2, Class.Built);
  TLine F1, F2;
  if (Designed && Big.R != Small.R && TangentsFromTouchingPoints(Big, Small, F1, F2)) {
    const auto Gap = [](TLine A, TLine B) {
      return Distance(A.P1.X, A.P1.Y, B.P1.X, B.P1.Y) + Distance(A.P2.X, A.P2.Y, B.P2.X, B.P2.Y);
    };
    ++Class.Compared;
    Class.Swapped += Gap(F1, E1) + Gap(F2, E2) > Gap(F1, E2) + Gap(F2, E1);
  }
}

void Print(const TClass& C) {
  const auto Percent = [&C](long N) { return C.Pairs ? 100.0 * N / C.Pairs : 0.0; };
  std::printf("%-44s %9ld pairs: designed steps fail %7ld (%5.1f %%), now %5ld (%5.2f %%)\n",
              C.Name.c_str(), C.Pairs, C.DesignedFails, Percent(C.DesignedFails), C.Fails,
              Percent(C.Fails));
  const TQuality& Q = C.Built;
  if (Q.Long + Q.Short > 0)
    std::printf("    built from touching points: %ld lines of 1.5 sqrt(R) or more, worst %.2Lf px "
                "from a rim; %ld shorter, worst end %.2Lf px off its rim; %ld pairs whose two "
                "lines meet in no point\n",
                Q.Long, static_cast<long double>(Q.WorstLong), Q.Short,
                static_cast<long double>(Q.WorstEnd), Q.NoMeeting);
  if (C.Compared > 0)
    std::printf("    built by the designed steps and from the touching points: %ld, paired the "
                "other way round: %ld\n",
                C.Compared, C.Swapped);
}

// Inside or touching from inside, decided in integers as the constructions decide it.
bool Nested(const TCircle& A, const TCircle& B) {
  const int64_t Dx = int64_t{A.X} - B.X, Dy = int64_t{A.Y} - B.Y;
  const int64_t Reduced = std::abs(int64_t{A.R} - B.R);
  return Dx * Dx + Dy * Dy <= Reduced * Reduced;
}

// The pair's class by its radii and by how far the rounded centre distance exceeds R - r.
TClass& ClassOf(TClass (&Classes)[5], const TCircle& A, const TCircle& B) {
  const int32_t Reduced = std::abs(A.R - B.R);
  if (Reduced == 0)
    return Classes[0];
  if (Reduced == 1)
    return Classes[1];
  const int32_t Over = PointDistance({A.X, A.Y}, {B.X, B.Y}) - Reduced;
  return Classes[Over <= 0 ? 2 : Over == 1 ? 3 : 4];
}

void Sweep(const char* Title, long Pairs, uint32_t Seed, bool NearTouching) {
  const char* const Names[] = {
      "equal radii", "radii 1 apart", "radii 2+ apart, rounded distance R - r + 0",
      "radii 2+ apart, rounded distance R - r + 1", "radii 2+ apart, rounded distance R - r + 2+"};
  TClass Classes[5];
  for (int I = 0; I < 5; ++I)
    Classes[I].Name = Names[I];
  std::mt19937_64 Rng(Seed);
  std::uniform_int_distribution<int32_t> Coord(0, kSurface - 1);
  std::uniform_int_distribution<int32_t> Radius(4, 280);
  std::uniform_int_distribution<int32_t> BigRadius(4, kLargestRadius);
  std::uniform_int_distribution<int32_t> Centre(-kCoordinateLimit, kCoordinateLimit);
  std::uniform_real_distribution<double> Unit(0, 1);
  long Drawn = 0;
  for (long Made = 0; Made < Pairs; ++Drawn) {
    TCircle A, B;
    if (!NearTouching) {
      A = {Coord(Rng), Coord(Rng), Radius(Rng)};
      B = {Coord(Rng), Coord(Rng), Radius(Rng)};
    } else {
      const int32_t R1 = BigRadius(Rng), R2 = BigRadius(Rng);
      A = {Centre(Rng), Centre(Rng), std::max(R1, R2)};
      const TFloat Away = std::abs(R1 - R2) + 3 * Unit(Rng);
      const TFloat Angle = 2 * std::numbers::pi_v<TFloat> * Unit(Rng);
      B = {A.X + Round(Away * std::cos(Angle)), A.Y + Round(Away * std::sin(Angle)),
           std::min(R1, R2)};
    }
    if (std::abs(B.X) > kCoordinateLimit || std::abs(B.Y) > kCoordinateLimit || Nested(A, B))
      continue;
    ++Made;
    Count(ClassOf(Classes, A, B), A, B);
  }
  std::printf("%s: %ld pairs kept of %ld drawn, seed %u\n", Title, Pairs, Drawn, Seed);
  for (const TClass& C : Classes)
    Print(C);
}

} // namespace

int main(int Argc, char** Argv) {
  const long Pairs = Argc > 1 ? std::atol(Argv[1]) : 3'600'000;
  const auto Seed = static_cast<uint32_t>(Argc > 2 ? std::atol(Argv[2]) : 27);
  Sweep("surface, radii 4-280", Pairs, Seed, false);
  Sweep("near touching, radii 4-2,828,427", Pairs / 4, Seed + 1, true);
  return 0;
}
