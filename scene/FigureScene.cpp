#include "scene/FigureScene.h"

#include "figure/ShownFigure.h"
#include "figure/WholeFigure.h"
#include "geometry/Clipping.h"
#include "geometry/Conversions.h"
#include "scene/Colours.h"
#include "scene/ConstructionScene.h"
#include "scene/ViewWords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <span>
#include <utility>

namespace {

void AddMarker(TSceneCanvas& Canvas, TPoint P, int32_t Radius) {
  // A meeting point may lie anywhere in 32 bits; one within Radius of the edge of that range is
  // far off the surface, shows nothing, and its box would not fit in 32 bits.
  const int32_t Edge = std::numeric_limits<int32_t>::max() - Radius;
  if (P.X < -Edge || P.X > Edge || P.Y < -Edge || P.Y > Edge)
    return;
  Canvas.Ellipse(P.X - Radius, P.Y - Radius, P.X + Radius, P.Y + Radius);
}

// Where labels go: the surface without its black top and left edges, which a label's pale box
// would turn grey.
TBox LabelRoom(TSurfaceSize Surface) {
  return {1, 1, Surface.Width, Surface.Height};
}

// P carried on along (Dx, Dy) until it lies past every corner of the surface, grown a little so
// that the line's end stays unseen; P itself when the surface lies wholly behind it.
TPoint CarryPastSurface(TPoint P, int64_t Dx, int64_t Dy, TSurfaceSize Surface) {
  const TFloat X = P.X, Y = P.Y;
  const TFloat Length = std::hypot(static_cast<TFloat>(Dx), static_cast<TFloat>(Dy));
  if (Length == 0)
    return P;
  constexpr TFloat Margin = 8;
  TFloat Needed = 0;
  for (const TFloat Cx : {-Margin, Surface.Width + Margin})
    for (const TFloat Cy : {-Margin, Surface.Height + Margin})
      Needed = std::max(Needed, ((Cx - X) * Dx + (Cy - Y) * Dy) / Length);
  if (Needed <= 0)
    return P;
  // Whole steps of the axis's own length keep the end on the very line through its points.
  const TFloat Steps = std::ceil(Needed / Length);
  if (FitsInt32(X + Steps * Dx) && FitsInt32(Y + Steps * Dy))
    return {Round(X + Steps * Dx), Round(Y + Steps * Dy)};
  // A step too long for 32 bits: just as far as needed, to the nearest pixel of the line. A
  // line that passes within reach of the surface ends near it, so that end fits; one that does
  // not fit passes far off the surface and keeps its own end.
  const TFloat Fx = X + Dx * Needed / Length;
  const TFloat Fy = Y + Dy * Needed / Length;
  if (FitsInt32(Fx) && FitsInt32(Fy))
    return {Round(Fx), Round(Fy)};
  return P;
}

// Whether the segment passes through the box grown by Grow pixels each way (Liang-Barsky).
bool SegmentMeetsBox(TLine L, TBox Box, TFloat Grow) {
  const TFloat X = L.P1.X, Y = L.P1.Y;
  const TFloat Dx = static_cast<TFloat>(L.P2.X) - X, Dy = static_cast<TFloat>(L.P2.Y) - Y;
  TFloat T0, T1;
  return ClipParameters<TFloat>(X, Y, Dx, Dy, Box.X1 - Grow, Box.Y1 - Grow, Box.X2 + Grow,
                                Box.Y2 + Grow, T0, T1);
}

// Whether the rim of C passes within Grow of Box.
bool RimMeetsBox(TCircle C, TBox Box, TFloat Grow) {
  return ::RimMeetsBox<TFloat>(C.X, C.Y, C.R, Box.X1, Box.Y1, Box.X2, Box.Y2, Grow);
}

// What the views are drawn from, each measured once a scene. Their words speak of Figure, their
// shapes are drawn from Drawn, the figure as View shows it.
struct TViewFacts {
  const TFigure& Figure;
  const TFigure& Drawn;
  const TPlaneView& View;
  const TViews& Views;
  TSimilitude Similitude;
  // With the Menelaus view on: its measures, the triangle's sides and their extensions.
  TMenelaus Menelaus;
  std::vector<TLine> TriangleSides;
  std::vector<TLine> SideExtensions;
  // With the Labels view on: its labels as placed.
  std::vector<TFigureLabel> Labels;
};

std::vector<TLine> TriangleSidesOf(const TFigure& Figure, const TMenelaus& M) {
  std::vector<TLine> Sides;
  if (!M.Exists)
    return Sides;
  for (const TMenelausSide& S : M.Sides) {
    const TCircle& A = Figure.Circles[S.From];
    const TCircle& B = Figure.Circles[S.To];
    Sides.push_back({{A.X, A.Y}, {B.X, B.Y}});
  }
  return Sides;
}

std::vector<TLine> SideExtensionsOf(const TFigure& Figure, const TMenelaus& M) {
  std::vector<TLine> Extensions;
  if (!M.Exists)
    return Extensions;
  for (const TMenelausSide& S : M.Sides) {
    // AQ / QB below -1 lies beyond B, between -1 and 0 before A; from 0 up, on the side.
    if (!S.HasBuilt || S.BuiltRatio >= 0)
      continue;
    const TCircle& End = Figure.Circles[S.BuiltRatio < -1 ? S.To : S.From];
    Extensions.push_back({{End.X, End.Y}, S.Built});
  }
  return Extensions;
}

// Everything the surface shows that a box laid over it could hide.
struct TDrawnThings {
  std::vector<TCircle> Rims;
  std::vector<TLine> Lines;
  std::vector<TBox> Boxes;
};

TDrawnThings CollectDrawnThings(const TViewFacts& Facts, TSurfaceSize Surface) {
  const TFigure& Figure = Facts.Drawn;
  const TSimilitude& S = Facts.Similitude;
  const TViews& Views = Facts.Views;
  TDrawnThings Drawn;
  for (int I = 1; I <= Figure.CircleCount; ++I)
    Drawn.Rims.push_back(Figure.Circles[I]);
  for (int K = 1; K <= Figure.CircleCount && K <= 3; ++K)
    for (const int Line : {2 * K - 1, 2 * K})
      Drawn.Lines.push_back(Figure.TangentLines[Line]);
  if (Figure.CircleCount >= 3 && Figure.HasRedLine()) {
    Drawn.Lines.push_back(Figure.RedLine1);
    Drawn.Lines.push_back(Figure.RedLine2);
  }
  for (const TKeptPoint& P : FigureKeptPoints(Figure, kPointRadii))
    Drawn.Boxes.push_back(KeptBox(P));
  for (int K = 1; K <= 3; ++K) {
    const TPairCentres& Pair = S.Pairs[K];
    if (Views.InternalTangents && Pair.HasInternalTangents) {
      Drawn.Lines.push_back(Pair.InternalTangent1);
      Drawn.Lines.push_back(Pair.InternalTangent2);
    }
    if (Views.Axes && Pair.HasInternal)
      Drawn.Boxes.push_back(KeptBox({Pair.Internal, kDiamondRadius}));
    if (Views.Axes && S.Axes[K].Exists)
      Drawn.Lines.push_back(AxisAcrossSurface(S.Axes[K].Ends, Surface));
  }
  Drawn.Lines.insert(Drawn.Lines.end(), Facts.TriangleSides.begin(), Facts.TriangleSides.end());
  Drawn.Lines.insert(Drawn.Lines.end(), Facts.SideExtensions.begin(), Facts.SideExtensions.end());
  for (const TFigureLabel& L : Facts.Labels)
    if (L.Placement.Placed)
      Drawn.Boxes.push_back(L.Placement.Box);
  return Drawn;
}

int CountCovered(TBox Box, const TDrawnThings& Drawn) {
  int Covered = 0;
  for (const TCircle& C : Drawn.Rims)
    Covered += RimMeetsBox(C, Box, 1);
  for (const TLine& L : Drawn.Lines)
    Covered += L != UnsetLine && L.P1 != L.P2 && SegmentMeetsBox(L, Box, 1);
  for (const TBox& B : Drawn.Boxes)
    Covered += BoxesOverlap(B, Box);
  return Covered;
}

// The corner box of a W x H text that covers the fewest drawn things; of equals, the first of
// lower left, lower right, upper left, upper right. A corner that overlaps a box of Taken (a
// text already there) is passed over while another is left.
TBox ChooseCorner(int32_t W, int32_t H, TSurfaceSize Surface, const TDrawnThings& Drawn,
                  std::span<const TBox> Taken) {
  const int32_t Left = kCornerInset;
  const int32_t Right = std::max(Surface.Width - kCornerInset - W, Left);
  const int32_t Top = kCornerInset;
  const int32_t Bottom = std::max(Surface.Height - kCornerInset - H, Top);
  const TBox Corners[] = {{Left, Bottom, Left + W, Bottom + H},
                          {Right, Bottom, Right + W, Bottom + H},
                          {Left, Top, Left + W, Top + H},
                          {Right, Top, Right + W, Top + H}};
  TBox Best = Corners[0];
  std::pair<bool, int> Fewest{true, std::numeric_limits<int>::max()};
  for (const TBox& Box : Corners) {
    const bool Overlaps =
        std::any_of(Taken.begin(), Taken.end(), [Box](TBox T) { return BoxesOverlap(Box, T); });
    if (const std::pair<bool, int> Covered{Overlaps, CountCovered(Box, Drawn)}; Covered < Fewest) {
      Fewest = Covered;
      Best = Box;
    }
  }
  return Best;
}

void AddInternalTangents(TSceneCanvas& Canvas, const TSimilitude& S, const TStrokes& Strokes) {
  Canvas.SetPenColor(kInternalTangentColour);
  Canvas.SetPenWidth(Strokes.Line);
  Canvas.SetPenStyle(TSceneDash::Dash);
  for (int K = 1; K <= 3; ++K)
    if (S.Pairs[K].HasInternalTangents) {
      Canvas.Segment(S.Pairs[K].InternalTangent1);
      Canvas.Segment(S.Pairs[K].InternalTangent2);
    }
  Canvas.SetPenStyle(TSceneDash::Solid);
}

void AddAxesAndCentres(TSceneCanvas& Canvas, const TSimilitude& S, const TStrokes& Strokes) {
  Canvas.SetPenWidth(Strokes.Line);
  for (int K = 1; K <= 3; ++K)
    if (S.Axes[K].Exists) {
      Canvas.SetPenColor(kAxisColours[K - 1]);
      Canvas.Segment(AxisAcrossSurface(S.Axes[K].Ends, Canvas.SurfaceSize()));
    }
  // Hollow diamonds, filled white like the red line's markers so that the lines through them
  // stop at their rims, and square where those are round.
  Canvas.SetPenColor(kInternalCentreColour);
  Canvas.SetPenWidth(2 * Strokes.MarkScale);
  Canvas.SetBrushColor(kBackgroundColour);
  const int32_t R = kDiamondRadius * Strokes.MarkScale;
  for (int K = 1; K <= 3; ++K)
    if (S.Pairs[K].HasInternal) {
      const TPoint C = S.Pairs[K].Internal;
      const TPoint Diamond[] = {{C.X, C.Y - R}, {C.X + R, C.Y}, {C.X, C.Y + R}, {C.X - R, C.Y}};
      Canvas.Polygon(Diamond);
    }
}

void AddTextBox(TSceneCanvas& Canvas, TBox Box, const std::string& Text) {
  Canvas.SetBrushColor(kViewBoxColour);
  Canvas.SetFontColor(kViewTextColour);
  Canvas.TextOut(Box.X1, Box.Y1, Text);
}

// Paragraphs wrapped to the surface's width and stacked as one block in the corner that covers
// the fewest of the things the figure and the views draw (the labels among them), clear of
// Taken's boxes while a corner is; each line against the block's outer edge. The boxes of the
// lines written.
std::vector<TBox> AddCornerTexts(TSceneCanvas& Canvas, const TViewFacts& Facts,
                                 const std::vector<std::string>& Paragraphs,
                                 std::span<const TBox> Taken) {
  const TSurfaceSize Surface = Canvas.SurfaceSize();
  std::vector<std::string> Lines;
  for (const std::string& Paragraph : Paragraphs)
    for (std::string& Line : WrapText(Canvas, Paragraph, Surface.Width - 2 * kCornerInset))
      Lines.push_back(std::move(Line));
  if (Lines.empty())
    return {};
  int32_t Width = 0, Height = 0;
  for (const std::string& Line : Lines) {
    const TTextSize Extent = Canvas.TextExtent(Line);
    Width = std::max(Width, Extent.Width);
    Height += Extent.Height;
  }
  const TDrawnThings Drawn = CollectDrawnThings(Facts, Surface);
  const TBox Block = ChooseCorner(Width, Height, Surface, Drawn, Taken);
  const bool Right = Block.X1 > kCornerInset;
  std::vector<TBox> Boxes;
  int32_t Y = Block.Y1;
  for (const std::string& Line : Lines) {
    const TTextSize Extent = Canvas.TextExtent(Line);
    const int32_t X = Right ? Block.X2 - Extent.Width : Block.X1;
    Boxes.push_back({X, Y, X + Extent.Width, Y + Extent.Height});
    AddTextBox(Canvas, Boxes.back(), Line);
    Y += Extent.Height;
  }
  return Boxes;
}

void AddMenelausTriangle(TSceneCanvas& Canvas, const TViewFacts& Facts, const TStrokes& Strokes) {
  // Without a triangle the pen stays as it was, so that the view leaves the scene as it found it.
  if (Facts.TriangleSides.empty())
    return;
  Canvas.SetPenColor(kTriangleColour);
  Canvas.SetPenWidth(Strokes.Line);
  Canvas.SetPenStyle(TSceneDash::Solid);
  for (const TLine& Side : Facts.TriangleSides)
    Canvas.Segment(Side);
  // Dashed where they run on past the centres: the same lines, but no side of the triangle.
  Canvas.SetPenStyle(TSceneDash::Dash);
  for (const TLine& Extension : Facts.SideExtensions)
    Canvas.Segment(Extension);
  Canvas.SetPenStyle(TSceneDash::Solid);
}

// The product in a corner, or why there is no triangle, then the factors beside the meeting
// points, placed clear of the figure's dots and markers, of the labels, of the product and of
// Taken (texts already on the surface): a corner holds a long text in whole lines only, while a
// factor finds room round its point.
void AddMenelausTexts(TSceneCanvas& Canvas, const TViewFacts& Facts, const TViewWords& Words,
                      std::span<const TBox> Taken) {
  const TFigure& Figure = Facts.Figure;
  const TMenelaus& M = Facts.Menelaus;
  const bool Designed = Facts.View == kDesignedPlaneView;
  std::vector<TBox> Laid(Taken.begin(), Taken.end());
  for (const TFigureLabel& L : Facts.Labels)
    if (L.Placement.Placed)
      Laid.push_back(L.Placement.Box);
  if (const std::string Product = MenelausProductWords(M, Words); !Product.empty())
    for (const TBox& Box : AddCornerTexts(Canvas, Facts, {Product}, Laid))
      Laid.push_back(Box);

  // Each factor beside its own meeting point, as the Labels view places its texts, leaving the
  // triangle's sides in view where it can as well as the figure's lines.
  std::vector<std::string> FactorTexts;
  std::vector<TLabel> Factors;
  for (const TMenelausSide& Side : M.Sides)
    if (TPoint At = Side.Built;
        M.Exists && Side.HasBuilt && (Designed || ShownPointOf(Facts.View, Side.Built, At))) {
      FactorTexts.push_back(MenelausFactorWords(Side, Figure, Words));
      const TTextSize Extent = Canvas.TextExtent(FactorTexts.back());
      Factors.push_back({At, Extent.Width, Extent.Height, kLabelReach});
    }
  if (Factors.empty())
    return;
  TDrawnLines Lines = FigureDrawnLines(Facts.Drawn);
  Lines.Segments.insert(Lines.Segments.end(), Facts.TriangleSides.begin(),
                        Facts.TriangleSides.end());
  Lines.Segments.insert(Lines.Segments.end(), Facts.SideExtensions.begin(),
                        Facts.SideExtensions.end());
  const std::vector<TPlacement> Placements =
      PlaceLabels(Factors, FigureKeptPoints(Facts.Drawn, kPointRadii),
                  LabelRoom(Canvas.SurfaceSize()), Lines, Laid);
  for (std::size_t I = 0; I < Placements.size(); ++I)
    if (Placements[I].Placed && Placements[I].Inside)
      AddTextBox(Canvas, Placements[I].Box, FactorTexts[I]);
}

} // namespace

std::vector<TLine> MenelausTriangleSides(const TFigure& Figure) {
  return TriangleSidesOf(Figure, MeasureMenelaus(Figure));
}

std::vector<TLine> MenelausSideExtensions(const TFigure& Figure) {
  return SideExtensionsOf(Figure, MeasureMenelaus(Figure));
}

std::vector<std::string> WrapText(const TSceneCanvas& Canvas, const std::string& Text,
                                  int32_t Width) {
  const TTextSize Whole = Canvas.TextExtent(Text);
  if (Whole.Width <= Width)
    return {Text};
  std::vector<std::string> Words;
  for (std::size_t Start = 0; Start <= Text.size();) {
    const std::size_t End = std::min(Text.find(' ', Start), Text.size());
    if (End > Start)
      Words.push_back(Text.substr(Start, End - Start));
    Start = End + 1;
  }
  const auto Characters = [](const std::string& S) {
    return std::count_if(S.begin(), S.end(), [](char C) { return (C & 0xc0) != 0x80; });
  };
  // A line's words guessed from the whole text's width per character, then measured: a word
  // fewer while it is too wide, a word more only where the measure leaves room for one as the
  // guess reckons it. Each measure shapes the text anew, and the guess is most often right.
  const double PerCharacter = static_cast<double>(Whole.Width) /
                              static_cast<double>(std::max<std::ptrdiff_t>(Characters(Text), 1));
  const auto Joined = [&Words](std::size_t From, std::size_t To) {
    std::string Line = Words[From];
    for (std::size_t I = From + 1; I < To; ++I)
      Line += ' ' + Words[I];
    return Line;
  };
  const auto Measured = [&](std::size_t From, std::size_t To) {
    return Canvas.TextExtent(Joined(From, To)).Width;
  };
  const auto Guess = [&](std::size_t To) {
    return PerCharacter * static_cast<double>(1 + Characters(Words[To]));
  };
  std::vector<std::string> Lines;
  for (std::size_t From = 0; From < Words.size();) {
    std::size_t To = From + 1;
    double Guessed = PerCharacter * static_cast<double>(Characters(Words[From]));
    while (To < Words.size() && Guessed + Guess(To) <= Width)
      Guessed += Guess(To++);
    int32_t Line = Measured(From, To);
    while (To > From + 1 && Line > Width)
      Line = Measured(From, --To);
    while (To < Words.size() && Line + Guess(To) <= Width) {
      const int32_t Longer = Measured(From, To + 1);
      if (Longer > Width)
        break;
      Line = Longer;
      ++To;
    }
    Lines.push_back(Joined(From, To));
    From = To;
  }
  return Lines;
}

TLine AxisAcrossSurface(TLine Ends, TSurfaceSize Surface) {
  const int64_t Dx = int64_t{Ends.P2.X} - Ends.P1.X;
  const int64_t Dy = int64_t{Ends.P2.Y} - Ends.P1.Y;
  return {CarryPastSurface(Ends.P1, -Dx, -Dy, Surface), CarryPastSurface(Ends.P2, Dx, Dy, Surface)};
}

std::vector<TFigureLabel> LayOutViewLabels(const TFigure& Figure, const TMeasureText& Measure,
                                           TSurfaceSize Surface) {
  const auto MeasureLabel = [&Measure](const std::string& Text) {
    return TextBoxOf(Measure ? Measure(Text, kViewFontSize) : TTextMetrics{});
  };
  return LayOutFigureLabels(Figure, MeasureLabel, LabelRoom(Surface), kPointRadii);
}

void AddDesignedFigure(TSceneCanvas& Canvas, const TFigure& Figure, const TViews& Views,
                       int32_t ClientWidth, int32_t ClientHeight, TSurfaceBorder Border) {
  const TStrokes Strokes = StrokesFor(Views);
  // The rectangle spans the window's client area, larger than the surface: of its outline only
  // the top and left edges show. Drawn the surface's own size, all four do; drawn in the
  // background's colour, none, and every other pixel stays where it was.
  const TSurfaceSize Surface = Canvas.SurfaceSize();
  const bool Full = Border == TSurfaceBorder::Full;
  Canvas.SetBrushColor(kBackgroundColour);
  Canvas.SetPenColor(Border == TSurfaceBorder::None ? kBackgroundColour : kEdgeColour);
  Canvas.SetPenWidth(1);
  Canvas.SetPenStyle(TSceneDash::Solid);
  Canvas.Rectangle(0, 0, Full ? Surface.Width : ClientWidth, Full ? Surface.Height : ClientHeight);

  Canvas.SetPenWidth(Strokes.Line);
  Canvas.SetBrushClear();
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    Canvas.SetPenColor(CircleColourFor(I, Views));
    Canvas.Ellipse(C.X - C.R, C.Y - C.R, C.X + C.R, C.Y + C.R);
  }
  // Each dot is filled in its own colour but keeps the pen of the last outline: a pixel's rim
  // as designed. Under Thick Lines that rim is three pixels of another circle's colour, so there
  // each dot is outlined in its own.
  const int32_t Dot = kCentreDotRadius * Strokes.MarkScale;
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    if (Views.ThickLines)
      Canvas.SetPenColor(CircleColourFor(I, Views));
    Canvas.SetBrushColor(CircleColourFor(I, Views));
    Canvas.Ellipse(C.X - Dot, C.Y - Dot, C.X + Dot, C.Y + Dot);
  }

  Canvas.SetPenColor(kEdgeColour);
  Canvas.SetBrushColor(kBackgroundColour);
  for (int K = 1; K <= Figure.CircleCount && K <= 3; ++K) {
    Canvas.Segment(Figure.TangentLines[2 * K - 1]);
    Canvas.Segment(Figure.TangentLines[2 * K]);
    // The red line goes on top of all tangents, and only once it exists: an unset line would
    // leave its markers as stray dots in the corner.
    if (K == 3 && Figure.HasRedLine()) {
      Canvas.SetPenWidth(Strokes.RedLine);
      Canvas.SetPenColor(kRedLineColour);
      const int32_t Marker = kMarkerRadius * Strokes.MarkScale;
      for (const TLine& Segment : {Figure.RedLine1, Figure.RedLine2}) {
        Canvas.Segment(Segment);
        AddMarker(Canvas, Segment.P1, Marker);
        AddMarker(Canvas, Segment.P2, Marker);
      }
    }
  }
}

void AddViews(TSceneCanvas& Canvas, const TFigure& Figure, const TViews& Views,
              const TViewWords& Words, const TFigure& Drawn, const TPlaneView& View) {
  // Whole Figure shrinks no further than its smallest scale: there it says where the points went.
  const bool Farther = View.Scale == kWholeFigureSmallestScale &&
                       WholeFigureView(Figure) == TWholeFigure{View, true, false};
  if (!(Views.InternalTangents || Views.Axes || Views.Labels || Views.Straightness ||
        Views.Menelaus || Farther))
    return;
  TViewFacts Facts{Figure, Drawn, View, Views, MakeSimilitude(Drawn), {}, {}, {}, {}};
  if (Views.Menelaus) {
    Facts.Menelaus = MeasureMenelaus(Figure);
    const TMenelaus Shown = &Drawn == &Figure ? Facts.Menelaus : MeasureMenelaus(Drawn);
    Facts.TriangleSides = TriangleSidesOf(Drawn, Shown);
    Facts.SideExtensions = SideExtensionsOf(Drawn, Shown);
  }
  const TStrokes Strokes = StrokesFor(Views);
  if (Views.InternalTangents)
    AddInternalTangents(Canvas, Facts.Similitude, Strokes);
  if (Views.Axes)
    AddAxesAndCentres(Canvas, Facts.Similitude, Strokes);
  if (Views.Menelaus)
    AddMenelausTriangle(Canvas, Facts, Strokes);
  Canvas.SetFontSize(Strokes.FontSize);
  if (Views.Labels) {
    Facts.Labels = LayOutFigureLabels(
        Figure, [&Canvas](const std::string& Text) { return Canvas.TextExtent(Text); },
        LabelRoom(Canvas.SurfaceSize()), kPointRadii, View);
    for (const TFigureLabel& L : Facts.Labels)
      if (L.Placement.Placed)
        AddTextBox(Canvas, L.Placement.Box, L.Text);
  }
  // The straightness line, and below it why there is no red line: both views measure the red
  // line, and a student looking at either asks where it went.
  std::vector<TBox> Laid;
  if (Views.Straightness || Views.Menelaus) {
    std::vector<std::string> Corner;
    if (Views.Straightness && Figure.CircleCount >= 3)
      Corner.push_back(StraightnessWords(MeasureStraightness(Figure), Words));
    if (std::string Why = NoRedLineWords(Figure, Words); !Why.empty())
      Corner.push_back(std::move(Why));
    if (Farther)
      Corner.push_back(Words.PointsFarther);
    Laid = AddCornerTexts(Canvas, Facts, Corner, {});
  } else if (Farther) {
    Laid = AddCornerTexts(Canvas, Facts, {Words.PointsFarther}, {});
  }
  if (Views.Menelaus)
    AddMenelausTexts(Canvas, Facts, Words, Laid);
}

void AddSelection(TSceneCanvas& Canvas, const TFigure& Figure, int32_t Circle,
                  const TPlaneView& View) {
  if (Circle < 1 || Circle > Figure.CircleCount)
    return;
  const TCircle C = ShownCircleOf(View, Figure.Circles[Circle]);
  // Widened in 64 bits: the largest circles sit near the edge of the 32-bit plane.
  const int64_t R = int64_t{C.R} + kSelectionGap;
  const auto Fit = [](int64_t V) {
    return static_cast<int32_t>(std::clamp<int64_t>(V, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  };
  Canvas.SetPenColor(kSelectionColour);
  Canvas.SetPenWidth(2);
  Canvas.SetPenStyle(TSceneDash::Dash);
  Canvas.SetBrushClear();
  Canvas.Ellipse(Fit(C.X - R), Fit(C.Y - R), Fit(C.X + R), Fit(C.Y + R));
  Canvas.SetPenStyle(TSceneDash::Solid);
}

void AddFocusFrame(TSceneCanvas& Canvas) {
  const TSurfaceSize Surface = Canvas.SurfaceSize();
  Canvas.SetPenColor(kFocusColour);
  Canvas.SetPenWidth(1);
  Canvas.SetPenStyle(TSceneDash::Dot);
  Canvas.SetBrushClear();
  Canvas.Rectangle(kFocusInset, kFocusInset, Surface.Width - kFocusInset,
                   Surface.Height - kFocusInset);
  Canvas.SetPenStyle(TSceneDash::Solid);
}

TScene BuildScene(const TFigure& Figure, const TViews& Views, const TViewWords& Words,
                  const TMeasureText& Measure, int32_t ClientWidth, int32_t ClientHeight,
                  const TSceneMarks& Marks, TSurfaceSize Surface, TSurfaceBorder Border,
                  const TPlaneView& View) {
  TScene Scene;
  // Room for three circles with their lines and a view or two, without a move.
  Scene.Primitives.reserve(32);
  TSceneCanvas Canvas(Scene, Surface, Measure);
  // At another view every shape is drawn from the figure as shown, while the words and numbers
  // stay the figure's own; the designed view draws the figure itself.
  const bool Designed = View == kDesignedPlaneView;
  const TFigure Shown = Designed ? TFigure{} : ShownFigure(Figure, View);
  const TFigure& Drawn = Designed ? Figure : Shown;
  const std::optional<TConstructionStep> Step = ShownConstructionStep(Figure, Views);
  const std::optional<TConstructionStep> DrawnStep =
      Designed ? Step : ShownConstructionStep(Drawn, Views);
  if (Step && DrawnStep)
    AddConstructionStep(Canvas, Scene, *DrawnStep, Views, ClientWidth, ClientHeight, Border);
  else
    AddDesignedFigure(Canvas, Drawn, Views, ClientWidth, ClientHeight, Border);
  AddViews(Canvas, Figure, Views, Words, Drawn, View);
  if (Step)
    AddStepCaption(Canvas, Scene, *Step, Views, Words);
  AddSelection(Canvas, Figure, Marks.SelectedCircle, View);
  if (Marks.FocusFrame)
    AddFocusFrame(Canvas);
  return Scene;
}
