#include "FigureScript.h"

#include "figure/Designed.h"
#include "figure/RandomFigure.h"
#include "tests/support/FigureInvariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kSurface = kPaintBoxSide;
// Attempts of the quick random figure: enough to succeed now and then at the designed width,
// few enough to keep an input fast. The whole loop runs up to 200,000 of them.
constexpr int kQuickAttempts = 8;
// The widths whose ranges give a figure in a few hundred attempts at most (the designed one,
// 953, in about 50).
constexpr int32_t kQuickWidths[] = {250, 1000};

void Check(bool Condition, const char* What) {
  if (!Condition)
    Fail(What);
}

// Draws from the input first, each value taken modulo N, then from a generator.
class TScriptedRandom {
public:
  TScriptedRandom(std::vector<int32_t> Values, uint32_t Seed)
      : Script(std::move(Values)), Rng(Seed) {}
  int32_t operator()(int32_t N) {
    if (Next < Script.size())
      return static_cast<int32_t>(static_cast<uint32_t>(Script[Next++]) % static_cast<uint32_t>(N));
    return std::uniform_int_distribution<int32_t>(0, N - 1)(Rng);
  }

private:
  std::vector<int32_t> Script;
  std::size_t Next = 0;
  std::mt19937 Rng;
};

struct TRandomOperands {
  int32_t W;
  uint32_t Seed;
  std::vector<int32_t> Script;
};

TRandomOperands ReadRandomOperands(TFuzzBytes& Bytes) {
  TRandomOperands Operands;
  Operands.W = static_cast<int32_t>(static_cast<uint32_t>(Bytes.Int()) % 20000);
  Operands.Seed = static_cast<uint32_t>(Bytes.Int());
  const int Draws = Bytes.Byte() % 10;
  for (int I = 0; I < Draws; ++I)
    Operands.Script.push_back(Bytes.Int());
  return Operands;
}

// What "Make random circles" promises when it succeeds.
void CheckRandomFigure(const TFigure& F) {
  Check(F.CircleCount == 3 && F.HasRedLine(), "a random figure has three circles and a red line");
  for (int Line = 1; Line <= 3; ++Line)
    Check(InPaintBox(F.TangentLines[Line], kSurface, kSurface), "a random figure's tangents fit");
  Check(InPaintBox(F.RedLine1, kSurface, kSurface) && InPaintBox(F.RedLine2, kSurface, kSurface),
        "a random figure's red line fits");
}

void MakeQuickRandomFigure(TFigure& F, const TRandomOperands& Operands) {
  // Below 9 the ranges are empty; the whole loop skips such a width, and so does this.
  if (Operands.W < 9)
    return;
  TScriptedRandom Random(Operands.Script, Operands.Seed);
  const TRandom Source = [&Random](int32_t N) { return Random(N); };
  for (int Attempt = 0; Attempt < kQuickAttempts; ++Attempt)
    if (TryRandomFigure(F, Source, Operands.W, kSurface, kSurface)) {
      CheckRandomFigure(F);
      return;
    }
  // As the whole loop leaves a figure it could not make.
  F.ResetFigure();
}

void MakeWholeRandomFigure(TFigure& F, const TRandomOperands& Operands) {
  TScriptedRandom Random(Operands.Script, Operands.Seed);
  const TRandom Source = [&Random](int32_t N) { return Random(N); };
  const TRandomFigureResult Result = MakeRandomCircles(F, Source, Operands.W, kSurface, kSurface);
  if (Result.Made)
    CheckRandomFigure(F);
  else
    Check(F.CircleCount == 0, "a random figure that failed leaves the figure cleared");
}

// The constructions on two circles anywhere, of any radius up to the largest a drag makes,
// negative ones included: those mean nothing to the figure and must only stay defined.
void CheckConstructions(TCircle C1, TCircle C2) {
  TLine E1, E2;
  if (!ExternalTangents(C1, C2, E1, E2))
    return;
  TLine S1, S2;
  // Of equal radii the first circle counts as the larger, so the swapped pair starts on the other
  // circle; its lines are held to the same rules below.
  Check(ExternalTangents(C2, C1, S1, S2) && (C1.R == C2.R || (S1 == E1 && S2 == E2)),
        "the order of the circles does not matter");
  TPoint P{-7, -7};
  Check(LineIntersect(E1, E2, P) == (MeetLines(E1, E2, P) != TMeeting::None),
        "LineIntersect agrees with MeetLines");
  if (C1.R < 4 || C2.R < 4)
    return;
  const auto Step = [](TLine L) {
    return std::pair{int64_t{L.P2.X} - L.P1.X, int64_t{L.P2.Y} - L.P1.Y};
  };
  Check(C1.R != C2.R || (Step(E1) == Step(E2) && Step(S1) == Step(S2)),
        "equal radii have parallel external tangents");
  for (const TLine& E : {E1, E2, S1, S2})
    if (const std::string Fault = TangentFault(E, C1, C2); !Fault.empty())
      Fail("external tangent of two circles: " + Fault);
}

} // namespace

int32_t TFuzzBytes::Int() {
  uint32_t V = 0;
  for (int I = 0; I < 4; ++I)
    V |= static_cast<uint32_t>(Byte()) << (8 * I);
  int32_t S;
  std::memcpy(&S, &V, sizeof S);
  return S;
}

unsigned TFuzzBytes::Sum() const {
  unsigned Total = 0;
  for (size_t I = 0; I < Size; ++I)
    Total += Data[I];
  return Total;
}

int32_t TFuzzBytes::Coordinate() {
  const int32_t V = Int();
  return std::abs(int64_t{V}) <= kCoordinateLimit ? V : V % (kCoordinateLimit + 1);
}

int32_t TFuzzBytes::Radius() {
  const int64_t V = Int();
  if (V >= 4 && V <= kLargestRadius)
    return static_cast<int32_t>(V);
  return static_cast<int32_t>(4 + std::abs(V) % (kLargestRadius - 3));
}

void Fail(const std::string& What) {
  std::fprintf(stderr, "invariant broken: %s\n", What.c_str());
  std::abort();
}

TStep RunFigureOperation(uint8_t Op, TFuzzBytes& Bytes, TFigure& F, TScriptState& State) {
  ++State.Steps;
  switch (Op) {
  case 'C': {
    const int N = Bytes.Byte() % 4;
    std::vector<TCircle> Circles;
    for (int I = 0; I < N; ++I)
      Circles.push_back({Bytes.Coordinate(), Bytes.Coordinate(), Bytes.Radius()});
    F.PlaceCircles(Circles);
    return TStep::Figure;
  }
  case 'B':
    F.RebuildFigure();
    return TStep::Figure;
  case 'D': {
    const auto Button = static_cast<TMouseButton>(Bytes.Byte() % 3);
    const TPoint P{Bytes.Int(), Bytes.Int()};
    const TPlaneView& View = State.View;
    const int Before = F.CircleCount;
    const TCursorRequest Request = F.MouseDown(Button, P, View);
    if (Request.Kind == TCursorRequest::TKind::MoveTo) {
      const TCircle& C = F.Circles[F.DragIndex];
      const int32_t D = PointDistance(SurfacePixelOf(View, {C.X, C.Y}), Request.Point);
      const int32_t R = SurfaceLength(View, C.R);
      Check(D >= R - 2 && D <= R + 2, "a resize press puts the cursor on the rim");
    }
    if (F.CircleCount > Before) {
      const TCircle& C = F.Circles[F.CircleCount];
      const TPoint Rim = SurfacePixelOf(View, {C.X + 4, C.Y});
      const TPoint Pressed{std::clamp(P.X, -kCoordinateLimit, kCoordinateLimit),
                           std::clamp(P.Y, -kCoordinateLimit, kCoordinateLimit)};
      const TPoint Shift{Rim.X - Pressed.X, Rim.Y - Pressed.Y};
      const bool Designed = View == kDesignedPlaneView;
      Check((!Designed || Request == TCursorRequest{TCursorRequest::TKind::ShiftBy, {4, 0}}) &&
                (Shift == TPoint{} ? Request.Kind == TCursorRequest::TKind::None
                                   : Request.Point == Shift) &&
                C.R == 4 && F.DragIndex == F.CircleCount,
            "a new circle has radius 4, is dragged, and the cursor goes onto its rim");
    }
    return TStep::Figure;
  }
  case 'M': {
    const TPoint At = FigurePixelAt(State.View, {Bytes.Int(), Bytes.Int()});
    F.MouseMove(At.X, At.Y);
    return TStep::Figure;
  }
  case 'V': {
    // Scales from 1 : 64 to 16 : 1 in zoom steps; offsets anywhere, held.
    TPlaneView View;
    View.Scale = std::exp2(static_cast<TFloat>(Bytes.Byte() % 41 - 24) / 4);
    View.OffsetX = Bytes.Int();
    View.OffsetY = Bytes.Int();
    State.View = HoldPlaneView(View);
    Check(VisibleFigureBox(State.View).Left <= VisibleFigureBox(State.View).Right,
          "a held view shows some of the figure's range");
    return TStep::Geometry;
  }
  case 'U':
    F.MouseUp();
    Check(F.DragIndex == 0, "a release ends the drag");
    return TStep::Figure;
  case 'R':
    MakeQuickRandomFigure(F, ReadRandomOperands(Bytes));
    return TStep::Figure;
  case 'W': {
    const bool First = State.Steps == 1;
    const TRandomOperands Operands = ReadRandomOperands(Bytes);
    // On a very narrow or wide window the loop runs up to 200,000 attempts, a tenth of a second
    // under the sanitizers, where a whole input should take a fraction of a millisecond. So
    // only an input of this one operation, its operands complete and nothing after them, whose
    // bytes add up to a multiple of 256, runs the loop for such a width: the fuzzer keeps one
    // once it covers something new, and its mutations rarely keep the sum. Everywhere else
    // such a width gets the quick attempts, and a width near the designed one the whole loop,
    // once per input.
    const bool Quick = Operands.W >= kQuickWidths[0] && Operands.W <= kQuickWidths[1];
    const bool LongKind = First && Bytes.Exhausted() && Bytes.Sum() % 256 == 0;
    if (LongKind || (Quick && !State.WholeRandomUsed)) {
      State.WholeRandomUsed = true;
      MakeWholeRandomFigure(F, Operands);
    } else {
      MakeQuickRandomFigure(F, Operands);
    }
    return TStep::Figure;
  }
  case 'Z':
    F.ResetFigure();
    return TStep::Figure;
  case 'N':
    F = TFigure{};
    return TStep::Figure;
  case 'G': {
    const auto AnyRadius = [&Bytes] {
      const int32_t V = Bytes.Int();
      return std::abs(int64_t{V}) <= kLargestRadius ? V : V % (kLargestRadius + 1);
    };
    const TCircle C1{Bytes.Coordinate(), Bytes.Coordinate(), AnyRadius()};
    const TCircle C2{Bytes.Coordinate(), Bytes.Coordinate(), AnyRadius()};
    CheckConstructions(C1, C2);
    return TStep::Geometry;
  }
  case 'I': {
    // A far meeting point may start a segment anywhere in 32 bits.
    const TLine L1{{Bytes.Int(), Bytes.Int()}, {Bytes.Int(), Bytes.Int()}};
    const TLine L2{{Bytes.Int(), Bytes.Int()}, {Bytes.Int(), Bytes.Int()}};
    TPoint P{-7, -7};
    const TMeeting Meeting = MeetLines(L1, L2, P);
    TPoint Q{-7, -7};
    Check(LineIntersect(L1, L2, Q) == (Meeting != TMeeting::None) && P == Q,
          "LineIntersect agrees with MeetLines");
    return TStep::Geometry;
  }
  default:
    return TStep::Unknown;
  }
}
