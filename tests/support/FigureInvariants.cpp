#include "tests/support/FigureInvariants.h"

#include "figure/Designed.h"
#include "figure/WholeFigure.h"
#include "tests/support/Collinearity.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The lines of a new figure, before its first reset: not tangents of anything.
constexpr TLine ZeroLine{};

constexpr int PairA(int K) {
  int A = 0, B = 0;
  PairCircles(K, A, B);
  return A;
}
constexpr int PairB(int K) {
  int A = 0, B = 0;
  PairCircles(K, A, B);
  return B;
}

std::string Text(long Value) {
  return std::to_string(Value);
}
// Started from a std::string: GCC 12 at -O3 warns falsely about a string literal + std::string.
std::string Text(TPoint P) {
  return std::string("(") + Text(P.X) + ", " + Text(P.Y) + ")";
}
std::string Text(TCircle C) {
  return std::string("(") + Text(C.X) + ", " + Text(C.Y) + ", r " + Text(C.R) + ")";
}
std::string Pixels(TFloat Value) {
  char Buffer[64];
  std::snprintf(Buffer, sizeof Buffer, "%.2Lf px", static_cast<long double>(Value));
  return Buffer;
}
std::string PairName(int K) {
  return "pair " + Text(K) + " (circles " + Text(PairA(K)) + " and " + Text(PairB(K)) + ")";
}

const TLine& First(const TFigure& F, int K) {
  return F.TangentLines[2 * K - 1];
}
const TLine& Second(const TFigure& F, int K) {
  return F.TangentLines[2 * K];
}

// Computed by MakePairTangents at some time: neither unset nor the zero segments of a new figure.
bool IsComputed(const TFigure& F, int K) {
  const bool Unset = First(F, K) == UnsetLine && Second(F, K) == UnsetLine;
  const bool Zero = First(F, K) == ZeroLine && Second(F, K) == ZeroLine;
  return !Unset && !Zero;
}

// True when pair K holds what its circles construct now: the external tangents as
// MakePairTangents stores them, or as MakeRedLine leaves them, both started at the point where
// those tangents meet. E1 and E2 get the constructed segments.
bool IsConstructed(const TFigure& F, int K, TLine& E1, TLine& E2) {
  if (!ExternalTangents(F.Circles[PairA(K)], F.Circles[PairB(K)], E1, E2))
    return false;
  const TLine& L1 = First(F, K);
  const TLine& L2 = Second(F, K);
  if (L1 == E1 && L2 == E2)
    return true;
  TPoint Q;
  return L1.P2 == E1.P2 && L2.P2 == E2.P2 && L1.P1 == L2.P1 &&
         MeetLines(E1, E2, Q) == TMeeting::AtPoint && L1.P1 == Q;
}

// Signed distance of P from the line through L, with the differences formed in 64 bits.
TFloat OffsetFromLine(TLine L, TPoint P) {
  const auto Dx = static_cast<TFloat>(int64_t{L.P2.X} - L.P1.X);
  const auto Dy = static_cast<TFloat>(int64_t{L.P2.Y} - L.P1.Y);
  const auto Px = static_cast<TFloat>(int64_t{P.X} - L.P1.X);
  const auto Py = static_cast<TFloat>(int64_t{P.Y} - L.P1.Y);
  return (Dx * Py - Dy * Px) / std::hypot(Dx, Dy);
}

// Sorted by x, then y, to compare sets of points.
void SortPoints(TPoint (&P)[3]) {
  std::sort(std::begin(P), std::end(P),
            [](TPoint A, TPoint B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
}

std::string StructureFault(const TFigure& F) {
  for (int I = 1; I <= F.CircleCount; ++I) {
    const TCircle& C = F.Circles[I];
    if (C.R < kSmallestRadius || C.R > kLargestRadius)
      return "circle " + Text(I) + " " + Text(C) + " has a radius outside " +
             Text(kSmallestRadius) + ".." + Text(kLargestRadius);
    if (std::abs(C.X) > kCoordinateLimit || std::abs(C.Y) > kCoordinateLimit)
      return "circle " + Text(I) + " " + Text(C) + " lies beyond +-" + Text(kCoordinateLimit);
  }
  for (int K = 1; K <= 3; ++K) {
    if ((First(F, K) == UnsetLine) != (Second(F, K) == UnsetLine))
      return PairName(K) + ": one line is unset and the other is not";
    if (!IsComputed(F, K))
      continue;
    // Only a reset lowers CircleCount, and it unsets every pair.
    if (PairB(K) > F.CircleCount)
      return PairName(K) + " is set, but circle " + Text(PairB(K)) + " does not exist";
    // A radius never changes without its pairs being recomputed, and equal radii make two
    // parallel tangents, which never meet to be extended: a centre moved since leaves them so.
    const TLine& L1 = First(F, K);
    const TLine& L2 = Second(F, K);
    const auto Step = [](int32_t From, int32_t To) { return int64_t{To} - From; };
    if (F.Circles[PairA(K)].R == F.Circles[PairB(K)].R &&
        (Step(L1.P1.X, L1.P2.X) != Step(L2.P1.X, L2.P2.X) ||
         Step(L1.P1.Y, L1.P2.Y) != Step(L2.P1.Y, L2.P2.Y)))
      return PairName(K) + " has circles of equal radii " + Text(F.Circles[PairA(K)].R) +
             ", but its lines " + Text(L1.P1) + "-" + Text(L1.P2) + " and " + Text(L2.P1) + "-" +
             Text(L2.P2) + " are not parallel";
  }

  // A segment of a built red line equals the marker when two meeting points lie at (-1, -1);
  // it still meets the other segment there.
  if ((F.RedLine1 == UnsetLine) != (F.RedLine2 == UnsetLine) && F.RedLine1.P2 != F.RedLine2.P1)
    return "one red segment is unset and the other is not";
  return {};
}

std::string RedLineFault(const TFigure& F, TPoint (&Q)[3]) {
  if (F.CircleCount != 3)
    return "the red line is set with " + Text(F.CircleCount) + " circles";
  for (int K = 1; K <= 3; ++K) {
    if (!IsComputed(F, K))
      return "the red line is set, but " + PairName(K) + " is not";
    if (First(F, K).P1 != Second(F, K).P1)
      return "the red line is set, but the tangents of " + PairName(K) + " start at " +
             Text(First(F, K).P1) + " and " + Text(Second(F, K).P1) + ", not at one meeting point";
    Q[K - 1] = First(F, K).P1;
  }
  if (F.RedLine1.P2 != F.RedLine2.P1)
    return "the red segments do not meet: the first ends at " + Text(F.RedLine1.P2) +
           ", the second starts at " + Text(F.RedLine2.P1);

  TPoint Ends[3] = {F.RedLine1.P1, F.RedLine1.P2, F.RedLine2.P2};
  // Along x, or along y when the three share one x.
  const bool ByX = !(Ends[0].X == Ends[1].X && Ends[1].X == Ends[2].X);
  const auto Along = [ByX](TPoint P) { return ByX ? P.X : P.Y; };
  if (Along(Ends[0]) > Along(Ends[1]) || Along(Ends[1]) > Along(Ends[2]))
    return "the red line's points " + Text(Ends[0]) + ", " + Text(Ends[1]) + ", " + Text(Ends[2]) +
           " are out of order along " + (ByX ? "x" : "y");
  TPoint Sorted[3] = {Q[0], Q[1], Q[2]};
  SortPoints(Ends);
  SortPoints(Sorted);
  if (!std::equal(std::begin(Ends), std::end(Ends), std::begin(Sorted)))
    return "the red line runs through " + Text(Ends[0]) + ", " + Text(Ends[1]) + ", " +
           Text(Ends[2]) + ", not through the meeting points " + Text(Q[0]) + ", " + Text(Q[1]) +
           ", " + Text(Q[2]);
  return {};
}

} // namespace

std::string TangentFault(TLine L, TCircle A, TCircle B) {
  if (L.P1 == L.P2)
    return {};
  const TFloat DA = OffsetFromLine(L, {A.X, A.Y});
  const TFloat DB = OffsetFromLine(L, {B.X, B.Y});
  const auto OnRim = [](TPoint P, const TCircle& C) {
    const TFloat FromCentre = std::hypot(static_cast<TFloat>(int64_t{P.X} - C.X),
                                         static_cast<TFloat>(int64_t{P.Y} - C.Y));
    return std::fabs(FromCentre - C.R) <= kShortTangentEndTolerance;
  };
  const TFloat Length = std::hypot(static_cast<TFloat>(int64_t{L.P2.X} - L.P1.X),
                                   static_cast<TFloat>(int64_t{L.P2.Y} - L.P1.Y));
  const bool Short =
      Length < kShortTangentFactor * std::sqrt(static_cast<TFloat>(std::max(A.R, B.R)));
  const bool EndsOnRims =
      Short && ((OnRim(L.P1, A) && OnRim(L.P2, B)) || (OnRim(L.P1, B) && OnRim(L.P2, A)));
  for (const auto& [C, D] : {std::pair{A, DA}, std::pair{B, DB}}) {
    const TFloat Miss = std::fabs(std::fabs(D) - C.R);
    if (!(Miss <= kTangentTolerance) && !EndsOnRims)
      return "the line " + Text(L.P1) + "-" + Text(L.P2) + " passes " + Pixels(Miss) +
             " from the rim of " + Text(C);
  }
  if ((DA < 0) != (DB < 0))
    return "the line " + Text(L.P1) + "-" + Text(L.P2) + " runs between the centres of " + Text(A) +
           " and " + Text(B);
  return {};
}

std::string FigureFault(const TFigure& F) {
  if (F.CircleCount < 0 || F.CircleCount > 3)
    return "CircleCount is " + Text(F.CircleCount) + ", outside 0..3";
  if (F.DragIndex < 0 || F.DragIndex > F.CircleCount)
    return "DragIndex is " + Text(F.DragIndex) + ", outside 0.." + Text(F.CircleCount);
  if (std::string Fault = StructureFault(F); !Fault.empty())
    return Fault;

  // Both zero segments: a new figure, or one whose three meeting points all lie at (0, 0).
  const bool Red = !(F.RedLine1 == UnsetLine && F.RedLine2 == UnsetLine) &&
                   !(F.RedLine1 == ZeroLine && F.RedLine2 == ZeroLine);
  TPoint Q[3];
  if (Red)
    if (std::string Fault = RedLineFault(F, Q); !Fault.empty())
      return Fault;

  bool AllConstructed = true;
  for (int K = 1; K <= 3; ++K) {
    TLine E[2];
    if (!IsComputed(F, K) || !IsConstructed(F, K, E[0], E[1])) {
      AllConstructed = false;
      continue;
    }
    for (int I = 0; I < 2; ++I)
      if (std::string Fault = TangentFault(E[I], F.Circles[PairA(K)], F.Circles[PairB(K)]);
          !Fault.empty())
        return PairName(K) + ", line " + Text(2 * K - 1 + I) + ": " + Fault;
  }

  if (Red && AllConstructed) {
    const TCircle& C1 = F.Circles[1];
    const TCircle& C2 = F.Circles[2];
    const TCircle& C3 = F.Circles[3];
    const bool Testable = IsWellConditionedPair(C1, C2) && IsWellConditionedPair(C1, C3) &&
                          IsWellConditionedPair(C2, C3) && IsNearSurface(Q[0]) &&
                          IsNearSurface(Q[1]) && IsNearSurface(Q[2]);
    if (Testable) {
      const TFloat Off = MiddleOffLine(Q);
      if (Off > kCollinearityTolerance)
        return "the meeting points " + Text(Q[0]) + ", " + Text(Q[1]) + ", " + Text(Q[2]) +
               " lie " + Pixels(Off) + " off one line, more than " + Pixels(kCollinearityTolerance);
    }
  }
  return {};
}

std::string FigureText(const TFigure& F) {
  const auto Line = [](TLine L) { return Text(L.P1) + "-" + Text(L.P2); };
  std::string Out = "CircleCount " + Text(F.CircleCount) + ", circles";
  for (int I = 1; I <= 3; ++I)
    Out.append(" ").append(Text(F.Circles[I]));
  Out += ", lines";
  for (int I = 1; I <= 6; ++I)
    Out.append(" ").append(Line(F.TangentLines[I]));
  Out += ", red " + Line(F.RedLine1) + " " + Line(F.RedLine2) + ", DragIndex " + Text(F.DragIndex) +
         (F.MovingCenter ? ", moving a centre" : "");
  return Out;
}

namespace {

// The extent of some figure points on both axes, in floating point: meeting points reach 32 bits.
struct TExtent {
  bool Any = false;
  TFloat Left = 0, Top = 0, Right = 0, Bottom = 0;
  void Add(TFloat X, TFloat Y) {
    Left = Any ? std::min(Left, X) : X;
    Right = Any ? std::max(Right, X) : X;
    Top = Any ? std::min(Top, Y) : Y;
    Bottom = Any ? std::max(Bottom, Y) : Y;
    Any = true;
  }
  [[nodiscard]] TFloat Span() const { return std::max(Right - Left, Bottom - Top); }
};

// The first corner of E the view shows outside the margin, or empty.
std::string OutsideMargin(const TPlaneView& View, const TExtent& E, const char* What) {
  const TFloat Low = kWholeFigureMargin - 1, High = kPaintBoxSide - kWholeFigureMargin;
  const auto Shown = [&View](TFloat V, int32_t Offset) { return View.Scale * V + Offset; };
  for (const TFloat X : {E.Left, E.Right})
    for (const TFloat Y : {E.Top, E.Bottom}) {
      const TFloat SX = Shown(X, View.OffsetX), SY = Shown(Y, View.OffsetY);
      if (SX < Low || SX > High || SY < Low || SY > High)
        return std::string(What) + " corner (" + Pixels(X) + ", " + Pixels(Y) + ") shows at (" +
               Pixels(SX) + ", " + Pixels(SY) + "), outside the margin";
    }
  return {};
}

} // namespace

std::string WholeFigureFault(const TFigure& F) {
  const TWholeFigure W = WholeFigureView(F);
  if (F.CircleCount == 0)
    return W.View == kDesignedPlaneView && W.HoldsEverything
               ? ""
               : "no circles, yet not the designed view";
  const TFloat Smallest = static_cast<TFloat>(1) / 64;
  if (W.View.Scale < Smallest || W.View.Scale > 4)
    return "Whole Figure at scale " + Pixels(W.View.Scale) + ", outside 1 : 64 to 4 : 1";
  TExtent Circles, All;
  for (int I = 1; I <= F.CircleCount; ++I) {
    const TCircle& C = F.Circles[I];
    for (TExtent* E : {&Circles, &All}) {
      E->Add(static_cast<TFloat>(C.X) - C.R, static_cast<TFloat>(C.Y) - C.R);
      E->Add(static_cast<TFloat>(C.X) + C.R, static_cast<TFloat>(C.Y) + C.R);
    }
  }
  for (int K = 1; K <= 3; ++K)
    if (PairB(K) <= F.CircleCount && IsComputed(F, K))
      for (const TLine& L : {First(F, K), Second(F, K)}) {
        All.Add(L.P1.X, L.P1.Y);
        All.Add(L.P2.X, L.P2.Y);
      }
  if (F.CircleCount == 3 && F.HasRedLine())
    for (const TLine& L : {F.RedLine1, F.RedLine2}) {
      All.Add(L.P1.X, L.P1.Y);
      All.Add(L.P2.X, L.P2.Y);
    }
  // The surface's pixels between the margins, and how many figure pixels they hold at 1 : 64.
  const TFloat Room = kPaintBoxSide - 1 - 2 * kWholeFigureMargin;
  if (All.Span() <= Room / Smallest) {
    if (!W.HoldsEverything)
      return "Whole Figure says it cannot hold a figure " + Pixels(All.Span()) + " across";
    if (const std::string Out = OutsideMargin(W.View, All, "the figure's"); !Out.empty())
      return Out;
    const TFloat Best = std::min<TFloat>(4, Room / std::max<TFloat>(All.Span(), 1));
    if (std::fabs(W.View.Scale - Best) > Best * 1e-9L)
      return "Whole Figure at scale " + Pixels(W.View.Scale) + " where " + Pixels(Best) +
             " holds it";
    const TFloat MiddleX = W.View.Scale * (All.Left + All.Right) / 2 + W.View.OffsetX;
    const TFloat MiddleY = W.View.Scale * (All.Top + All.Bottom) / 2 + W.View.OffsetY;
    if (std::fabs(MiddleX - kPaintBoxSide / 2) > 0.5L ||
        std::fabs(MiddleY - kPaintBoxSide / 2) > 0.5L)
      return "Whole Figure not centred: the figure's middle shows at (" + Pixels(MiddleX) + ", " +
             Pixels(MiddleY) + ")";
    return {};
  }
  // Wider than the margins hold at 1 : 64, the figure may still fit the surface itself, which is
  // what Whole Figure's holding means: only the scale is judged here.
  if (W.View.Scale != Smallest)
    return "a figure " + Pixels(All.Span()) + " across shown at scale " + Pixels(W.View.Scale) +
           ", not at the smallest";
  if (Circles.Span() <= Room / Smallest) {
    if (!W.HoldsCircles)
      return "Whole Figure says it cannot hold circles " + Pixels(Circles.Span()) + " across";
    return OutsideMargin(W.View, Circles, "the circles'");
  }
  // Circles wider than the margins may still fit the surface; wider than the surface they do not.
  const bool WiderThanTheSurface = Circles.Span() * Smallest > kPaintBoxSide - 1;
  return W.HoldsCircles && WiderThanTheSurface
             ? "Whole Figure says it holds circles too wide for 1 : 64"
             : "";
}
