#include "figure/LabelLayout.h"

#include "figure/ConstructionSteps.h"
#include "figure/ShownFigure.h"
#include "figure/Similitude.h"
#include "geometry/Clipping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// The area a line may run through and still leave ink on the box's pixels: those pixels span
// X1 - 1/2 to X2 - 1/2, and the red line's ink reaches a pixel from where it runs.
struct TArea {
  TFloat X1, Y1, X2, Y2;
};

TArea InkArea(TBox B) {
  return {B.X1 - TFloat(1.5), B.Y1 - TFloat(1.5), B.X2 + TFloat(0.5), B.Y2 + TFloat(0.5)};
}

bool Contains(const TArea& A, TFloat X, TFloat Y) {
  return X >= A.X1 && X <= A.X2 && Y >= A.Y1 && Y <= A.Y2;
}

// The length of segment L within the area, clipped by the parameters of its crossings with
// each side (Liang and Barsky).
TFloat SegmentLengthIn(TLine L, const TArea& A) {
  // Most segments pass wide of a label's box.
  if (std::max(L.P1.X, L.P2.X) < A.X1 || std::min(L.P1.X, L.P2.X) > A.X2 ||
      std::max(L.P1.Y, L.P2.Y) < A.Y1 || std::min(L.P1.Y, L.P2.Y) > A.Y2)
    return 0;
  const TFloat X = L.P1.X, Y = L.P1.Y;
  const TFloat Dx = static_cast<TFloat>(L.P2.X) - L.P1.X;
  const TFloat Dy = static_cast<TFloat>(L.P2.Y) - L.P1.Y;
  TFloat T0, T1;
  if (!ClipParameters<TFloat>(X, Y, Dx, Dy, A.X1, A.Y1, A.X2, A.Y2, T0, T1) || T0 >= T1)
    return 0;
  return (T1 - T0) * std::sqrt(Dx * Dx + Dy * Dy);
}

// The length of the rim of C within the area: the arcs between the rim's crossings with the
// area's sides whose middles lie inside it.
TFloat RimLengthIn(TCircle C, const TArea& A) {
  const TFloat X = C.X, Y = C.Y, R = C.R;
  if (R <= 0)
    return 0;
  // Wholly outside the rim, or wholly inside it: no arc passes.
  const TFloat NearX = std::clamp(X, A.X1, A.X2) - X;
  const TFloat NearY = std::clamp(Y, A.Y1, A.Y2) - Y;
  const TFloat FarX = std::max(std::fabs(A.X1 - X), std::fabs(A.X2 - X));
  const TFloat FarY = std::max(std::fabs(A.Y1 - Y), std::fabs(A.Y2 - Y));
  if (NearX * NearX + NearY * NearY > R * R || FarX * FarX + FarY * FarY < R * R)
    return 0;
  // The crossings, at most two on each side, as offsets from the centre, each with a number
  // that grows with its angle as the angle does (less costly than the angle itself).
  struct TCrossing {
    TFloat Order, Dx, Dy;
  };
  const auto Order = [](TFloat Dx, TFloat Dy) {
    const TFloat T = Dy / (std::fabs(Dx) + std::fabs(Dy));
    return Dx >= 0 ? T : Dy >= 0 ? 2 - T : -2 - T;
  };
  std::array<TCrossing, 8> Crossings;
  std::size_t Count = 0;
  const auto Cross = [&](TFloat Side, bool Vertical) {
    const TFloat Offset = Side - (Vertical ? X : Y);
    if (std::fabs(Offset) > R)
      return;
    const TFloat Along = std::sqrt(R * R - Offset * Offset);
    for (const TFloat S : {-Along, Along}) {
      const TFloat Dx = Vertical ? Offset : S;
      const TFloat Dy = Vertical ? S : Offset;
      if (Contains(A, X + Dx, Y + Dy))
        Crossings[Count++] = {Order(Dx, Dy), Dx, Dy};
    }
  };
  Cross(A.X1, true);
  Cross(A.X2, true);
  Cross(A.Y1, false);
  Cross(A.Y2, false);
  constexpr TFloat Pi = std::numbers::pi_v<TFloat>;
  if (Count == 0)
    return Contains(A, X + R, Y) ? 2 * Pi * R : 0;
  // Sorted by hand: GCC 12 takes std::sort over the filled part of the array for a reach past
  // its end.
  for (std::size_t I = 1; I < Count; ++I)
    for (std::size_t J = I; J > 0 && Crossings[J].Order < Crossings[J - 1].Order; --J)
      std::swap(Crossings[J], Crossings[J - 1]);
  TFloat Length = 0;
  for (std::size_t I = 0; I < Count; ++I) {
    const TCrossing& From = Crossings[I];
    const TCrossing& To = Crossings[(I + 1) % Count];
    // The turn from one crossing to the next along the rim; from the last back to the first a
    // whole turn when they are one point, a rim that touches a side.
    const TFloat Sine = From.Dx * To.Dy - From.Dy * To.Dx;
    const TFloat Cosine = From.Dx * To.Dx + From.Dy * To.Dy;
    TFloat Arc = std::atan2(Sine, Cosine);
    // Crossings a rounding apart are one point, not the two ends of a whole turn.
    if (std::fabs(Arc) < TFloat(1e-15L))
      Arc = 0;
    if (Arc < 0 || (Arc == 0 && I + 1 == Count))
      Arc += 2 * Pi;
    if (!(Arc > 0))
      continue;
    // The arc's middle lies along the sum of its ends' offsets, or against it for an arc beyond a
    // half turn; square to the chord when the ends are opposite.
    TFloat Mx = From.Dx + To.Dx, My = From.Dy + To.Dy;
    TFloat Norm = std::sqrt(Mx * Mx + My * My);
    if (Norm < R * TFloat(1e-9L)) {
      Mx = -From.Dy;
      My = From.Dx;
      Norm = R;
    }
    const TFloat Toward = Arc > Pi ? -R / Norm : R / Norm;
    if (Contains(A, X + Mx * Toward, Y + My * Toward))
      Length += Arc * R;
  }
  return Length;
}

bool IsEmpty(TBox B) {
  return B.X2 <= B.X1 || B.Y2 <= B.Y1;
}

bool FitsPixel(int64_t V) {
  return V >= std::numeric_limits<int32_t>::min() && V <= std::numeric_limits<int32_t>::max();
}

// The box of a W x H label on ring Gap at the given position around the anchor, formed in 64
// bits; none when it leaves the 32-bit plane (an anchor far off the surface).
std::optional<TBox> CandidateBox(TPoint Anchor, int64_t W, int64_t H, int64_t Gap, int Position) {
  const int64_t Ax = Anchor.X;
  const int64_t Ay = Anchor.Y;
  // Side positions centre the label on the anchor; a label of odd size sits one pixel low or
  // right of it, as Div truncates the half.
  const int64_t CentredX = Ax - W / 2;
  const int64_t CentredY = Ay - H / 2;
  const int64_t Right = Ax + Gap;
  const int64_t Left = Ax - Gap + 1 - W;
  const int64_t Above = Ay - Gap + 1 - H;
  const int64_t Below = Ay + Gap;
  struct TCorner {
    int64_t X, Y;
  };
  const TCorner Corners[] = {
      {Right, CentredY},   {CentredX, Above},   {CentredX, Below},  {Left, CentredY},
      {Right, Above},      {Right, Below},      {Left, Above},      {Left, Below},
      {Ax, Above},         {Ax - W + 1, Above}, {Ax, Below},        {Ax - W + 1, Below},
      {Right, Ay - H + 1}, {Right, Ay},         {Left, Ay - H + 1}, {Left, Ay}};
  const TCorner C = Corners[Position];
  if (!FitsPixel(C.X) || !FitsPixel(C.Y) || !FitsPixel(C.X + W) || !FitsPixel(C.Y + H))
    return std::nullopt;
  return TBox{static_cast<int32_t>(C.X), static_cast<int32_t>(C.Y), static_cast<int32_t>(C.X + W),
              static_cast<int32_t>(C.Y + H)};
}

constexpr int kPositions = 16;

bool IsFree(TBox Box, std::span<const TBox> Taken) {
  return std::none_of(Taken.begin(), Taken.end(), [Box](TBox T) { return BoxesOverlap(Box, T); });
}

// Within the label's reach, the free candidate that covers the least of the lines, the first of
// equals; failing any, the first free one beyond. Inside the surface when asked.
std::optional<TBox> FindFreeBox(const TLabel& Label, std::span<const TBox> Taken, TBox Surface,
                                const TDrawnLines& Lines, bool WithinSurface) {
  const int64_t Outmost = std::max(
      {int64_t{Surface.X2} - Surface.X1, int64_t{Surface.Y2} - Surface.Y1, int64_t{kLabelGap}});
  std::optional<TBox> Best;
  TFloat Least = 0;
  for (int64_t Gap = kLabelGap; Gap <= Outmost; Gap += kLabelStep) {
    if (Best && Gap > Label.Reach)
      return Best;
    for (int Position = 0; Position < kPositions; ++Position) {
      const std::optional<TBox> Box =
          CandidateBox(Label.Anchor, Label.Width, Label.Height, Gap, Position);
      if (!Box || (WithinSurface && !BoxWithin(*Box, Surface)) || !IsFree(*Box, Taken))
        continue;
      if (Gap > Label.Reach)
        return Box;
      const TFloat Covered = CoveredLength(*Box, Lines);
      if (!Best || Covered < Least) {
        Best = Box;
        Least = Covered;
      }
      // Nothing later can cover less than nothing, and ties go to the first.
      if (Least == 0)
        return Best;
    }
  }
  return Best;
}

TPlacement PlaceLabel(const TLabel& Label, std::span<const TBox> Taken, TBox Surface,
                      const TDrawnLines& Lines) {
  if (Label.Width < 0 || Label.Height < 0)
    return {};
  for (const bool WithinSurface : {true, false})
    if (const std::optional<TBox> Box = FindFreeBox(Label, Taken, Surface, Lines, WithinSurface))
      return TPlacement{true, BoxWithin(*Box, Surface), *Box};
  return {};
}

} // namespace

bool BoxesOverlap(TBox A, TBox B) {
  if (IsEmpty(A) || IsEmpty(B))
    return false;
  return A.X1 < B.X2 && B.X1 < A.X2 && A.Y1 < B.Y2 && B.Y1 < A.Y2;
}

bool BoxWithin(TBox Inner, TBox Outer) {
  return Inner.X1 >= Outer.X1 && Inner.X2 <= Outer.X2 && Inner.Y1 >= Outer.Y1 &&
         Inner.Y2 <= Outer.Y2;
}

TBox KeptBox(TKeptPoint P) {
  // Clamped to the 32-bit plane, so that a point at its very edge keeps what can be kept.
  const auto Clamp = [](int64_t V) {
    return static_cast<int32_t>(std::clamp<int64_t>(V, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  };
  const int64_t R = std::max(P.Radius, 0);
  return TBox{Clamp(P.Centre.X - R), Clamp(P.Centre.Y - R), Clamp(P.Centre.X + R + 1),
              Clamp(P.Centre.Y + R + 1)};
}

TFloat CoveredLength(TBox Box, const TDrawnLines& Lines) {
  if (IsEmpty(Box))
    return 0;
  const TArea Area = InkArea(Box);
  TFloat Length = 0;
  for (const TCircle& C : Lines.Rims)
    Length += RimLengthIn(C, Area);
  for (const TLine& L : Lines.Segments)
    Length += SegmentLengthIn(L, Area);
  return Length;
}

std::vector<TPlacement> PlaceLabels(std::span<const TLabel> Labels,
                                    std::span<const TKeptPoint> Kept, TBox Surface,
                                    const TDrawnLines& Lines, std::span<const TBox> Earlier) {
  std::vector<TBox> Taken(Earlier.begin(), Earlier.end());
  for (const TKeptPoint& P : Kept)
    Taken.push_back(KeptBox(P));
  std::vector<TPlacement> Placements;
  for (const TLabel& Label : Labels) {
    Placements.push_back(PlaceLabel(Label, Taken, Surface, Lines));
    if (Placements.back().Placed)
      Taken.push_back(Placements.back().Box);
  }
  return Placements;
}

std::string CircleLabelText(int Index, TCircle C) {
  return CentreName(Index) + " " + PointLabelText({C.X, C.Y}) + " r " + std::to_string(C.R);
}

std::string PointLabelText(TPoint P) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely about a string literal + std::string.
  std::string Text = "(";
  Text += std::to_string(P.X);
  Text += ", ";
  Text += std::to_string(P.Y);
  Text += ")";
  return Text;
}

namespace {

// The red line's points from one end to the other, each once: two or all three may coincide.
std::vector<TPoint> MeetingPoints(const TFigure& Figure) {
  std::vector<TPoint> Points;
  if (!Figure.HasRedLine())
    return Points;
  for (const TPoint P : {Figure.RedLine1.P1, Figure.RedLine1.P2, Figure.RedLine2.P2})
    if (std::find(Points.begin(), Points.end(), P) == Points.end())
      Points.push_back(P);
  return Points;
}

// The names of the pairs whose tangents meet at P: once the red line is built, each pair's
// tangents start at its meeting point.
std::string MeetingPointNames(const TFigure& Figure, TPoint P) {
  std::string Names;
  for (int K = 1; K <= 3 && Figure.HasRedLine(); ++K) {
    if (Figure.TangentLines[2 * K - 1].P1 != P)
      continue;
    int A, B;
    PairCircles(K, A, B);
    Names += (Names.empty() ? "" : " = ") + MeetingPointName(A, B);
  }
  return Names;
}

} // namespace

std::string MeetingLabelText(const TFigure& Figure, TPoint P) {
  const std::string Names = MeetingPointNames(Figure, P);
  return Names.empty() ? PointLabelText(P) : Names + " " + PointLabelText(P);
}

std::vector<TKeptPoint> FigureKeptPoints(const TFigure& Figure, TPointRadii Radii) {
  std::vector<TKeptPoint> Kept;
  for (int I = 1; I <= Figure.CircleCount; ++I)
    Kept.push_back({{Figure.Circles[I].X, Figure.Circles[I].Y}, Radii.Dot});
  for (const TPoint P : MeetingPoints(Figure))
    Kept.push_back({P, Radii.Marker});
  return Kept;
}

TDrawnLines FigureDrawnLines(const TFigure& Figure) {
  TDrawnLines Lines;
  for (int I = 1; I <= Figure.CircleCount; ++I)
    Lines.Rims.push_back(Figure.Circles[I]);
  for (int K = 1; K <= 3; ++K) {
    int A, B;
    PairCircles(K, A, B);
    if (B <= Figure.CircleCount)
      for (const int Line : {2 * K - 1, 2 * K})
        Lines.Segments.push_back(Figure.TangentLines[Line]);
  }
  if (Figure.HasRedLine()) {
    Lines.Segments.push_back(Figure.RedLine1);
    Lines.Segments.push_back(Figure.RedLine2);
  }
  return Lines;
}

std::vector<TFigureLabel> LayOutFigureLabels(const TFigure& Figure, const TMeasureLabel& Measure,
                                             TBox Surface, TPointRadii Radii,
                                             const TPlaneView& View) {
  std::vector<TFigureLabel> Result;
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    Result.push_back({CircleLabelText(I, C), {C.X, C.Y}, {}});
  }
  for (const TPoint P : MeetingPoints(Figure))
    Result.push_back({MeetingLabelText(Figure, P), P, {}});

  const bool Designed = View == kDesignedPlaneView;
  const TFigure Shown = Designed ? TFigure{} : ShownFigure(Figure, View);
  const TFigure& Drawn = Designed ? Figure : Shown;
  std::vector<TLabel> Labels;
  std::vector<std::size_t> Placed;
  for (std::size_t I = 0; I < Result.size(); ++I) {
    // A label whose point lies too far out to be shown is not placed.
    TPoint At = Result[I].Anchor;
    if (!Designed && !ShownPointOf(View, At, At))
      continue;
    const TTextSize Size = Measure(Result[I].Text);
    // A circle's label may go as far beyond its rim as a point's beyond the point.
    const bool OfCircle = I < static_cast<std::size_t>(Figure.CircleCount);
    const int64_t Reach =
        kLabelReach + (OfCircle ? int64_t{Drawn.Circles[static_cast<int>(I) + 1].R} : 0);
    Labels.push_back({At, Size.Width, Size.Height, Reach});
    Placed.push_back(I);
  }
  const std::vector<TPlacement> Placements =
      PlaceLabels(Labels, FigureKeptPoints(Drawn, Radii), Surface, FigureDrawnLines(Drawn));
  for (std::size_t I = 0; I < Placed.size(); ++I)
    Result[Placed[I]].Placement = Placements[I];
  return Result;
}
