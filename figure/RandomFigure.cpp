#include "figure/RandomFigure.h"

namespace {

// The ranges of W: circle i's radius from Random(W div 3 div i), centres from Random(W div 3).
bool HasRanges(int32_t W) {
  return Div(Div(W, 3), 3) >= 1;
}

} // namespace

bool InPaintBox(TLine L, int32_t PW, int32_t PH) {
  const auto Inside = [PW, PH](TPoint P) { return 0 <= P.X && P.X <= PW && 0 <= P.Y && P.Y <= PH; };
  return Inside(L.P1) && Inside(L.P2);
}

bool TryRandomFigure(TFigure& Figure, const TRandom& Random, int32_t W, int32_t PW, int32_t PH) {
  Figure.ResetFigure();
  bool Ok = true;
  for (int I = 1; I <= 3; ++I) {
    // The order of the draws is part of the rule: radius, then y, then x.
    const int32_t R = Random(Div(Div(W, 3), I)) + 10;
    const int32_t Y = Div(W, 6) + Random(Div(W, 3));
    const int32_t X = Div(W, 6) + Random(Div(W, 3));
    Figure.Circles[I] = MakeCircle(X, Y, R);
    if (X - R < 0 || X + R > PW || Y - R < 0 || Y + R > PH) {
      Ok = false;
      break;
    }
    Figure.CircleCount = I;
    // No centre may lie inside another circle; once that fails, later circles are still made
    // and bounds-tested, but no longer compared.
    for (int J = 1; Ok && J < I; ++J) {
      const TCircle& Other = Figure.Circles[J];
      const int32_t D = PointDistance(TPoint{X, Y}, TPoint{Other.X, Other.Y});
      if (D < R || D < Other.R)
        Ok = false;
    }
  }

  if (Ok) {
    // Pairs (1, 2), (1, 3), (2, 3): a failure skips the rest of its row, not the next row.
    for (int A = 1; A <= 2; ++A)
      for (int B = A + 1; B <= 3; ++B)
        if (!Figure.MakePairTangents(A, B)) {
          Ok = false;
          break;
        }
  }
  if (Ok) {
    if (!Figure.MakeRedLine())
      Ok = false;
    // Both tangents of pair 1-2 and the first of pair 1-3.
    for (int Line = 1; Ok && Line <= 3; ++Line)
      Ok = InPaintBox(Figure.TangentLines[Line], PW, PH);
  }
  return Ok && InPaintBox(Figure.RedLine1, PW, PH) && InPaintBox(Figure.RedLine2, PW, PH);
}

TRandomFigureResult MakeRandomCircles(TFigure& Figure, const TRandom& Random, int32_t W, int32_t PW,
                                      int32_t PH) {
  TRandomFigureResult Result;
  for (const int32_t Width : {W, kDesignedWindowWidth}) {
    if (!HasRanges(Width))
      continue;
    for (long Attempt = 0; Attempt < kAttemptsPerWidth; ++Attempt) {
      ++Result.Attempts;
      if (TryRandomFigure(Figure, Random, Width, PW, PH)) {
        Result.Made = true;
        Result.WidthUsed = Width;
        return Result;
      }
    }
  }
  Figure.ResetFigure();
  return Result;
}
