#include "figure/WholeFigure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kLastPixel = kPaintBoxSide - 1;
// The surface pixels between the margins on either side, which the box's span may fill.
constexpr TFloat kRoom = kLastPixel - 2 * kWholeFigureMargin;

void AddPoint(std::optional<TFigureBox>& Box, TFloat X, TFloat Y) {
  if (!Box) {
    Box = TFigureBox{X, Y, X, Y};
    return;
  }
  Box->Left = std::min(Box->Left, X);
  Box->Top = std::min(Box->Top, Y);
  Box->Right = std::max(Box->Right, X);
  Box->Bottom = std::max(Box->Bottom, Y);
}

void AddPoint(std::optional<TFigureBox>& Box, TPoint P) {
  AddPoint(Box, P.X, P.Y);
}

// Whether the view shows Box within the margins, give or take the half pixel of its rounding.
bool Holds(const TPlaneView& View, const TFigureBox& Box) {
  const auto Inside = [&View](TFloat Low, TFloat High, int32_t Offset) {
    const TFloat From = View.Scale * Low + Offset;
    const TFloat To = View.Scale * High + Offset;
    return From >= kWholeFigureMargin - 1 && To <= kLastPixel - kWholeFigureMargin + 1;
  };
  return Inside(Box.Left, Box.Right, View.OffsetX) && Inside(Box.Top, Box.Bottom, View.OffsetY);
}

// The point of segment L nearest (X, Y).
void NearestOnSegment(TLine L, TFloat X, TFloat Y, TFloat& NX, TFloat& NY) {
  const TFloat AX = L.P1.X, AY = L.P1.Y;
  const TFloat DX = static_cast<TFloat>(L.P2.X) - AX, DY = static_cast<TFloat>(L.P2.Y) - AY;
  const TFloat Length2 = DX * DX + DY * DY;
  const TFloat T = Length2 == 0 ? 0
                                : std::clamp(((X - AX) * DX + (Y - AY) * DY) / Length2,
                                             static_cast<TFloat>(0), static_cast<TFloat>(1));
  NX = AX + T * DX;
  NY = AY + T * DY;
}

} // namespace

std::optional<TFigureBox> CirclesBox(const TFigure& Figure) {
  std::optional<TFigureBox> Box;
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    AddPoint(Box, static_cast<TFloat>(C.X) - C.R, static_cast<TFloat>(C.Y) - C.R);
    AddPoint(Box, static_cast<TFloat>(C.X) + C.R, static_cast<TFloat>(C.Y) + C.R);
  }
  return Box;
}

std::optional<TFigureBox> WholeFigureBox(const TFigure& Figure) {
  std::optional<TFigureBox> Box = CirclesBox(Figure);
  if (!Box)
    return Box;
  for (int K = 1; K <= 3; ++K) {
    int A, B;
    PairCircles(K, A, B);
    if (B > Figure.CircleCount)
      continue;
    for (const TLine& L : {Figure.TangentLines[2 * K - 1], Figure.TangentLines[2 * K]}) {
      // Not computed: unset, or the zero segments of a figure whose pair has never been.
      if (L == UnsetLine || L == TLine{})
        continue;
      AddPoint(Box, L.P1);
      AddPoint(Box, L.P2);
    }
  }
  if (Figure.CircleCount == 3 && Figure.HasRedLine()) {
    AddPoint(Box, Figure.RedLine1.P1);
    AddPoint(Box, Figure.RedLine1.P2);
    AddPoint(Box, Figure.RedLine2.P2);
  }
  return Box;
}

TWholeFigure WholeFigureView(const TFigure& Figure) {
  const std::optional<TFigureBox> Whole = WholeFigureBox(Figure);
  const std::optional<TFigureBox> Circles = CirclesBox(Figure);
  if (!Whole || !Circles)
    return {};
  const TFloat Width = Whole->Right - Whole->Left, Height = Whole->Bottom - Whole->Top;
  const TFloat Fit =
      std::min(kRoom / std::max<TFloat>(Width, 1), kRoom / std::max<TFloat>(Height, 1));
  TWholeFigure Result;
  if (Fit >= kWholeFigureSmallestScale) {
    Result.View =
        CentredPlaneView(std::min(Fit, kWholeFigureLargestScale), (Whole->Left + Whole->Right) / 2,
                         (Whole->Top + Whole->Bottom) / 2);
  } else {
    // Too far out for the smallest scale: the circles stay in sight, and of the rest what lies
    // towards the red line near them, so that the line shows which way the points lie.
    const TFloat Scale = kWholeFigureSmallestScale;
    const TFloat CX = (Circles->Left + Circles->Right) / 2,
                 CY = (Circles->Top + Circles->Bottom) / 2;
    TFloat TX = (Whole->Left + Whole->Right) / 2, TY = (Whole->Top + Whole->Bottom) / 2;
    if (Figure.CircleCount == 3 && Figure.HasRedLine()) {
      TFloat X1, Y1, X2, Y2;
      NearestOnSegment(Figure.RedLine1, CX, CY, X1, Y1);
      NearestOnSegment(Figure.RedLine2, CX, CY, X2, Y2);
      const auto Squared = [CX, CY](TFloat X, TFloat Y) {
        return (X - CX) * (X - CX) + (Y - CY) * (Y - CY);
      };
      const bool First = Squared(X1, Y1) <= Squared(X2, Y2);
      TX = First ? X1 : X2;
      TY = First ? Y1 : Y2;
    }
    // The centres that keep the circles within the margins, on each axis; none where they are
    // wider than the surface holds, and then the circles' own centre.
    const TFloat Half = kRoom / 2 / Scale;
    const auto Towards = [Half](TFloat Target, TFloat Low, TFloat High, TFloat Own) {
      return High - Low > 2 * Half ? Own : std::clamp(Target, High - Half, Low + Half);
    };
    Result.View = CentredPlaneView(Scale, Towards(TX, Circles->Left, Circles->Right, CX),
                                   Towards(TY, Circles->Top, Circles->Bottom, CY));
  }
  Result.HoldsCircles = Holds(Result.View, *Circles);
  Result.HoldsEverything = Holds(Result.View, *Whole);
  return Result;
}
