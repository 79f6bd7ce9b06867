// Turns bytes into figures and sequences of operations on them, and checks after each step
// what must always hold. Built as a libFuzzer target, and as a replay of the seed corpus.
//
// Input: a sequence of operations, each an opcode byte and its little-endian operands read from
// the front. Coordinates and radii are mapped into +-100000 (values already there stay as they
// are, so seeds can be written by hand); a missing operand reads as 0.

#include "Figure.h"
#include "RandomFigure.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

constexpr int32_t kRange = 100000;

class TBytes {
public:
  TBytes(const uint8_t* Data, size_t Size) : Data(Data), Size(Size) {}
  [[nodiscard]] bool Empty() const { return Position >= Size; }
  uint8_t Byte() { return Empty() ? 0 : Data[Position++]; }
  int32_t Int() {
    uint32_t V = 0;
    for (int I = 0; I < 4; ++I)
      V |= static_cast<uint32_t>(Byte()) << (8 * I);
    int32_t S;
    std::memcpy(&S, &V, sizeof S);
    return S;
  }
  // A coordinate or radius in +-100000.
  int32_t Value() {
    const int32_t V = Int();
    return V >= -kRange && V <= kRange ? V : V % (kRange + 1);
  }
  // A radius a circle of the figure can have: the editing never makes one below 4.
  int32_t Radius() { return 4 + std::abs(Value()) % (kRange - 3); }

private:
  const uint8_t* Data;
  size_t Size;
  size_t Position = 0;
};

[[noreturn]] void Fail(const char* What) {
  std::fprintf(stderr, "invariant broken: %s\n", What);
  std::abort();
}

void Check(bool Condition, const char* What) {
  if (!Condition)
    Fail(What);
}

bool PairSet(const TFigure& F, int K) {
  return F.TangentLines[2 * K - 1] != UnsetLine && F.TangentLines[2 * K] != UnsetLine;
}

void CheckInvariants(const TFigure& F) {
  Check(F.CircleCount >= 0 && F.CircleCount <= 3, "CircleCount in 0..3");
  Check(F.DragIndex >= 0 && F.DragIndex <= F.CircleCount, "DragIndex in 0..CircleCount");
  for (int K = 1; K <= 3; ++K)
    Check((F.TangentLines[2 * K - 1] == UnsetLine) == (F.TangentLines[2 * K] == UnsetLine),
          "a pair's lines are both unset or both set");
  Check((F.RedLine1 == UnsetLine) == (F.RedLine2 == UnsetLine),
        "the red segments are both unset or both set");
}

// After an operation that ended by building the red line: it exists only if all three pairs
// met, and then it joins their meeting points.
void CheckRedLine(const TFigure& F) {
  if (!F.HasRedLine())
    return;
  for (int K = 1; K <= 3; ++K) {
    Check(PairSet(F, K), "the red line is set only when all three pairs met");
    Check(F.TangentLines[2 * K - 1].P1 == F.TangentLines[2 * K].P1,
          "both tangents of a pair start at its meeting point");
  }
  Check(F.RedLine1.P2 == F.RedLine2.P1, "the two red segments meet");
}

void CheckTangents(TCircle C1, TCircle C2) {
  TLine E1, E2;
  if (!ExternalTangents(C1, C2, E1, E2))
    return;
  // A negative radius means nothing to the figure; it must only stay defined.
  if (C1.R < 0 || C2.R < 0)
    return;
  Check(C1.R != C2.R, "equal radii have no external tangents");
  const TCircle& Small = C1.R < C2.R ? C1 : C2;
  const int32_t D1 = PointDistance(E1.P1, {Small.X, Small.Y});
  const int32_t D2 = PointDistance(E2.P1, {Small.X, Small.Y});
  Check(D1 >= Small.R - 2 && D1 <= Small.R + 2 && D2 >= Small.R - 2 && D2 <= Small.R + 2,
        "the tangents start on the smaller circle");
  TPoint P{-7, -7};
  (void)LineIntersect(E1, E2, P);
  TLine S1, S2;
  Check(ExternalTangents(C2, C1, S1, S2) && S1 == E1 && S2 == E2,
        "the order of the circles does not matter");
}

// Draws from the input while it lasts, then from a generator seeded by it.
class TScriptedRandom {
public:
  TScriptedRandom(TBytes& Bytes, uint32_t Seed) : Bytes(Bytes), Rng(Seed) {}
  int32_t operator()(int32_t N) {
    if (!Bytes.Empty())
      return static_cast<int32_t>(static_cast<uint32_t>(Bytes.Int()) % static_cast<uint32_t>(N));
    return std::uniform_int_distribution<int32_t>(0, N - 1)(Rng);
  }

private:
  TBytes& Bytes;
  std::mt19937 Rng;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  TBytes Bytes(Data, Size);
  TFigure F;
  bool RandomUsed = false;
  for (int Step = 0; Step < 256 && !Bytes.Empty(); ++Step) {
    switch (Bytes.Byte()) {
    case 'C': { // set circle i, or add it after the last one
      const int I = 1 + Bytes.Byte() % 3;
      const TCircle C{Bytes.Value(), Bytes.Value(), Bytes.Radius()};
      if (I <= F.CircleCount)
        F.Circles[I] = C;
      else if (F.CircleCount < 3)
        F.Circles[++F.CircleCount] = C;
      break;
    }
    case 'P': {
      static constexpr int Pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
      const auto& Pair = Pairs[Bytes.Byte() % 3];
      F.MakePairTangents(Pair[0], Pair[1]);
      break;
    }
    case 'L':
      F.MakeRedLine();
      CheckRedLine(F);
      break;
    case 'D': {
      const auto Button = static_cast<TMouseButton>(Bytes.Byte() % 3);
      const TCursorRequest Request = F.MouseDown(Button, Bytes.Value(), Bytes.Value());
      if (Request.Kind == TCursorRequest::TKind::MoveTo) {
        const TCircle& C = F.Circles[F.DragIndex];
        const int32_t D = PointDistance({C.X, C.Y}, Request.Point);
        Check(D >= C.R - 2 && D <= C.R + 2, "a resize press puts the cursor on the rim");
      }
      break;
    }
    case 'M': {
      const bool Sizing = F.DragIndex > 0 && !F.MovingCenter;
      F.MouseMove(Bytes.Value(), Bytes.Value());
      if (Sizing)
        Check(F.Circles[F.DragIndex].R >= 4, "a resize never makes a radius below 4");
      if (F.CircleCount == 3)
        CheckRedLine(F);
      break;
    }
    case 'U':
      F.MouseUp();
      Check(F.DragIndex == 0, "a release ends the drag");
      if (F.CircleCount == 3)
        CheckRedLine(F);
      break;
    case 'R': { // the random generator on a scripted source
      const int32_t W = static_cast<int32_t>(static_cast<uint32_t>(Bytes.Int()) % 20000);
      const uint32_t Seed = static_cast<uint32_t>(Bytes.Int());
      TScriptedRandom Random(Bytes, Seed);
      const TRandom Source = [&Random](int32_t N) { return Random(N); };
      bool Made;
      if (W >= 9 && (W > 1300 || RandomUsed)) {
        // One attempt at any width; the whole loop runs up to 200,000 of them on a wide
        // window, too slow to fuzz, and is tested on its own.
        Made = TryRandomFigure(F, Source, W, 569, 569);
        if (!Made)
          F.ResetFigure();
      } else {
        RandomUsed = true;
        Made = MakeRandomCircles(F, Source, W, 569, 569).Made;
      }
      if (Made) {
        Check(F.CircleCount == 3 && F.HasRedLine() && InPaintBox(F.RedLine1, 569, 569) &&
                  InPaintBox(F.RedLine2, 569, 569),
              "a random figure's red line fits");
        CheckRedLine(F);
      }
      break;
    }
    case 'Z':
      F.ResetFigure();
      break;
    case 'G': // the constructions on two arbitrary circles
      CheckTangents({Bytes.Value(), Bytes.Value(), Bytes.Value()},
                    {Bytes.Value(), Bytes.Value(), Bytes.Value()});
      break;
    case 'I': { // lines may start anywhere a far meeting point put them
      const TLine L1{{Bytes.Int(), Bytes.Int()}, {Bytes.Int(), Bytes.Int()}};
      const TLine L2{{Bytes.Int(), Bytes.Int()}, {Bytes.Int(), Bytes.Int()}};
      TPoint P{-7, -7};
      (void)LineIntersect(L1, L2, P);
      break;
    }
    default:
      break;
    }
    CheckInvariants(F);
  }
  return 0;
}
