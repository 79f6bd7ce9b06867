#include "figure/LabelLayout.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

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
  const TCorner Corners[] = {{Right, CentredY}, {CentredX, Above}, {CentredX, Below},
                             {Left, CentredY},  {Right, Above},    {Right, Below},
                             {Left, Above},     {Left, Below}};
  const TCorner C = Corners[Position];
  if (!FitsPixel(C.X) || !FitsPixel(C.Y) || !FitsPixel(C.X + W) || !FitsPixel(C.Y + H))
    return std::nullopt;
  return TBox{static_cast<int32_t>(C.X), static_cast<int32_t>(C.Y), static_cast<int32_t>(C.X + W),
              static_cast<int32_t>(C.Y + H)};
}

constexpr int kPositions = 8;

bool IsFree(TBox Box, std::span<const TBox> Taken) {
  return std::none_of(Taken.begin(), Taken.end(), [Box](TBox T) { return BoxesOverlap(Box, T); });
}

// The first free candidate over the rings, inside the surface when asked.
std::optional<TBox> FindFreeBox(const TLabel& Label, std::span<const TBox> Taken, TBox Surface,
                                bool WithinSurface) {
  const int64_t Reach = std::max(
      {int64_t{Surface.X2} - Surface.X1, int64_t{Surface.Y2} - Surface.Y1, int64_t{kLabelGap}});
  for (int64_t Gap = kLabelGap; Gap <= Reach; Gap += kLabelStep)
    for (int Position = 0; Position < kPositions; ++Position) {
      const std::optional<TBox> Box =
          CandidateBox(Label.Anchor, Label.Width, Label.Height, Gap, Position);
      if (Box && (!WithinSurface || BoxWithin(*Box, Surface)) && IsFree(*Box, Taken))
        return Box;
    }
  return std::nullopt;
}

TPlacement PlaceLabel(const TLabel& Label, std::span<const TBox> Taken, TBox Surface) {
  if (Label.Width < 0 || Label.Height < 0)
    return {};
  for (const bool WithinSurface : {true, false})
    if (const std::optional<TBox> Box = FindFreeBox(Label, Taken, Surface, WithinSurface))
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

std::vector<TPlacement> PlaceLabels(std::span<const TLabel> Labels,
                                    std::span<const TKeptPoint> Kept, TBox Surface) {
  std::vector<TBox> Taken;
  for (const TKeptPoint& P : Kept)
    Taken.push_back(KeptBox(P));
  std::vector<TPlacement> Placements;
  for (const TLabel& Label : Labels) {
    Placements.push_back(PlaceLabel(Label, Taken, Surface));
    if (Placements.back().Placed)
      Taken.push_back(Placements.back().Box);
  }
  return Placements;
}

std::string CircleLabelText(int Index, TCircle C) {
  return std::to_string(Index) + ": " + PointLabelText({C.X, C.Y}) + " r " + std::to_string(C.R);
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

} // namespace

std::vector<TKeptPoint> FigureKeptPoints(const TFigure& Figure) {
  std::vector<TKeptPoint> Kept;
  for (int I = 1; I <= Figure.CircleCount; ++I)
    Kept.push_back({{Figure.Circles[I].X, Figure.Circles[I].Y}, kCentreDotRadius});
  for (const TPoint P : MeetingPoints(Figure))
    Kept.push_back({P, kMarkerRadius});
  return Kept;
}

std::vector<TFigureLabel> LayOutFigureLabels(const TFigure& Figure, const TMeasureText& Measure,
                                             TBox Surface) {
  std::vector<TFigureLabel> Result;
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    Result.push_back({CircleLabelText(I, C), {C.X, C.Y}, {}});
  }
  for (const TPoint P : MeetingPoints(Figure))
    Result.push_back({PointLabelText(P), P, {}});

  std::vector<TLabel> Labels;
  for (const TFigureLabel& L : Result) {
    const TTextSize Size = Measure(L.Text);
    Labels.push_back({L.Anchor, Size.Width, Size.Height});
  }
  const std::vector<TPlacement> Placements = PlaceLabels(Labels, FigureKeptPoints(Figure), Surface);
  for (std::size_t I = 0; I < Result.size(); ++I)
    Result[I].Placement = Placements[I];
  return Result;
}
