#include "scene/ConstructionScene.h"

#include "figure/LabelLayout.h"
#include "scene/Colours.h"
#include "scene/ConstructionWords.h"
#include "scene/ViewWords.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// What the scene already holds that a label or the caption should stay clear of: the rims and
// segments it draws, its filled dots and markers, and its texts.
struct TSceneCover {
  TDrawnLines Lines;
  std::vector<TKeptPoint> Points;
  std::vector<TBox> Texts;
};

TSceneCover CoverOf(const TScene& Scene) {
  TSceneCover Cover;
  for (const TPrimitive& P : Scene.Primitives) {
    const TPoint Centre{static_cast<int32_t>((int64_t{P.A.X} + P.B.X) / 2),
                        static_cast<int32_t>((int64_t{P.A.Y} + P.B.Y) / 2)};
    const int32_t Radius = static_cast<int32_t>((int64_t{P.B.X} - P.A.X) / 2);
    switch (P.Kind) {
    case TPrimitiveKind::Ellipse:
      if (P.Brush.Solid)
        Cover.Points.push_back({Centre, Radius});
      else
        Cover.Lines.Rims.push_back({Centre.X, Centre.Y, Radius});
      break;
    case TPrimitiveKind::Segment:
      Cover.Lines.Segments.push_back({P.A, P.B});
      break;
    case TPrimitiveKind::Text:
      Cover.Texts.push_back({P.A.X, P.A.Y, P.A.X + P.B.X, P.A.Y + P.B.Y});
      break;
    case TPrimitiveKind::Polygon:
      if (!P.Points.empty()) {
        const auto [Left, Right] = std::minmax_element(
            P.Points.begin(), P.Points.end(), [](TPoint A, TPoint B) { return A.X < B.X; });
        const auto [Top, Bottom] = std::minmax_element(
            P.Points.begin(), P.Points.end(), [](TPoint A, TPoint B) { return A.Y < B.Y; });
        const int64_t Half = std::max(int64_t{Right->X} - Left->X, int64_t{Bottom->Y} - Top->Y) / 2;
        Cover.Points.push_back({{static_cast<int32_t>((int64_t{Left->X} + Right->X) / 2),
                                 static_cast<int32_t>((int64_t{Top->Y} + Bottom->Y) / 2)},
                                static_cast<int32_t>(std::min<int64_t>(
                                    Half + 1, std::numeric_limits<int32_t>::max()))});
      }
      break;
    case TPrimitiveKind::Rectangle:
      // The background, and the window's frames: nothing a text would hide.
      break;
    }
  }
  return Cover;
}

// Where labels go: the surface without its black top and left edges, as the Labels view has it.
TBox NameRoom(TSurfaceSize Surface) {
  return {1, 1, Surface.Width, Surface.Height};
}

void Circle(TSceneCanvas& Canvas, TCircle C) {
  if (C.R > 0)
    Canvas.Ellipse(C.X - C.R, C.Y - C.R, C.X + C.R, C.Y + C.R);
}

void Dot(TSceneCanvas& Canvas, TPoint P, int32_t Radius) {
  // A point near the edge of the 32-bit plane is far off the surface and its box would not fit.
  const int32_t Edge = std::numeric_limits<int32_t>::max() - Radius;
  if (P.X < -Edge || P.X > Edge || P.Y < -Edge || P.Y > Edge)
    return;
  Canvas.Ellipse(P.X - Radius, P.Y - Radius, P.X + Radius, P.Y + Radius);
}

// The corner of a right angle at Vertex between the lines towards A and towards B, Side pixels
// along each: two short strokes that close the square.
void RightAngle(TSceneCanvas& Canvas, TPoint Vertex, TPoint A, TPoint B, int32_t Side) {
  const auto Unit = [Vertex](TPoint To, TFloat& X, TFloat& Y) {
    X = static_cast<TFloat>(To.X) - Vertex.X;
    Y = static_cast<TFloat>(To.Y) - Vertex.Y;
    const TFloat Length = std::hypot(X, Y);
    if (Length == 0)
      return false;
    X /= Length;
    Y /= Length;
    return true;
  };
  TFloat Ux, Uy, Vx, Vy;
  if (!Unit(A, Ux, Uy) || !Unit(B, Vx, Vy))
    return;
  const auto At = [&](TFloat Along, TFloat Across) {
    return TPoint{Vertex.X + Round(Side * (Along * Ux + Across * Vx)),
                  Vertex.Y + Round(Side * (Along * Uy + Across * Vy))};
  };
  const TPoint OnA = At(1, 0), Corner = At(1, 1), OnB = At(0, 1);
  Canvas.MoveTo(OnA.X, OnA.Y);
  Canvas.LineTo(Corner.X, Corner.Y);
  Canvas.LineTo(OnB.X, OnB.Y);
}

const TStepPair& DetailedPair(const TConstructionStep& Step) {
  return Step.Pairs[PairNumber(Step.First, Step.Second)];
}

// The construction lines of the pair built in detail, in the pens of a drawing's scaffolding.
void AddConstructionLines(TSceneCanvas& Canvas, const TConstructionStep& Step,
                          const TViews& Views) {
  const TStrokes Strokes = StrokesFor(Views);
  const TStepObjects& Shows = Step.Shows;
  const TExternalConstruction& C = DetailedPair(Step).Construction;
  const TPoint S{C.Small.X, C.Small.Y};
  const TPoint B{C.Big.X, C.Big.Y};
  const int32_t Side = kRightAngleSide * Strokes.MarkScale;
  Canvas.SetPenWidth(Strokes.Line);
  Canvas.SetBrushClear();
  if (Shows.ReducedCircle) {
    // The larger circle shrunk: its own colour, dashed.
    Canvas.SetPenColor(CircleColourFor(Step.Big, Views));
    Canvas.SetPenStyle(TSceneDash::Dash);
    Circle(Canvas, C.Reduced);
  }
  Canvas.SetPenColor(kConstructionColour);
  // For equal radii the tangents from the point lie on the centre segment itself.
  if (Shows.CentreSegment &&
      !(Shows.TangentsFromPoint && Step.Case == TConstructionCase::EqualRadii)) {
    Canvas.SetPenStyle(TSceneDash::Dot);
    Canvas.Segment({S, B});
  }
  if (Shows.ThalesCircle) {
    Canvas.SetPenStyle(TSceneDash::Dash);
    Circle(Canvas, C.Thales);
  }
  if (Shows.Crossings) {
    Canvas.SetPenStyle(TSceneDash::Dot);
    Canvas.Segment({B, C.K1});
    Canvas.Segment({B, C.K2});
    Canvas.SetPenStyle(TSceneDash::Solid);
    RightAngle(Canvas, C.K1, S, B, Side);
    RightAngle(Canvas, C.K2, S, B, Side);
  }
  if (Shows.TangentsFromPoint) {
    Canvas.SetPenStyle(TSceneDash::Dash);
    Canvas.Segment(C.T1);
    if (C.T2 != C.T1)
      Canvas.Segment(C.T2);
  }
  if (Shows.PerpendicularRadii) {
    Canvas.SetPenStyle(TSceneDash::Solid);
    Canvas.Segment(C.N1);
    Canvas.Segment(C.N2);
    RightAngle(Canvas, C.N1.P2, S, C.E1.P2, Side);
    RightAngle(Canvas, C.N2.P2, S, C.E2.P2, Side);
  }
  Canvas.SetPenStyle(TSceneDash::Solid);
}

struct TName {
  std::string Text;
  TPoint Anchor;
};

// The construction's points and the meeting points' markers over the figure's lines, and the
// names of what the step has built.
void AddPointsAndNames(TSceneCanvas& Canvas, const TScene& Scene, const TConstructionStep& Step,
                       const TStrokes& Strokes) {
  const TStepObjects& Shows = Step.Shows;
  std::vector<TName> Names;
  for (int I = 1; I <= Step.Drawn.CircleCount; ++I)
    Names.push_back({CentreName(I), {Step.Drawn.Circles[I].X, Step.Drawn.Circles[I].Y}});

  Canvas.SetPenColor(kConstructionColour);
  Canvas.SetPenWidth(1);
  Canvas.SetPenStyle(TSceneDash::Solid);
  Canvas.SetBrushColor(kConstructionColour);
  const int32_t Radius = kConstructionDotRadius * Strokes.MarkScale;
  if (Step.First != 0) {
    const TExternalConstruction& C = DetailedPair(Step).Construction;
    if (Shows.ThalesCircle)
      Dot(Canvas, {C.Thales.X, C.Thales.Y}, Radius);
    if (Shows.Crossings) {
      Dot(Canvas, C.K1, Radius);
      Dot(Canvas, C.K2, Radius);
      Names.push_back({"K1", C.K1});
      Names.push_back({"K2", C.K2});
    }
    if (Shows.TouchingPoints)
      for (const TPoint P : {C.E1.P1, C.E2.P1, C.E1.P2, C.E2.P2})
        Dot(Canvas, P, Radius);
  }

  // The meeting points marked as the red line marks them, in black until it does.
  Canvas.SetPenColor(kEdgeColour);
  Canvas.SetPenWidth(Strokes.RedLine);
  Canvas.SetBrushColor(kBackgroundColour);
  for (int K = 1; K <= 3; ++K) {
    const TStepPair& Pair = Step.Pairs[K];
    const bool Detailed = Pair.First != 0 && K == PairNumber(Step.First, Step.Second);
    if (!(Detailed ? Shows.MeetingPoint : Shows.OtherPairs) || Pair.Meeting != TMeeting::AtPoint)
      continue;
    if (!Shows.RedLine)
      Dot(Canvas, Pair.MeetingPoint, kMarkerRadius * Strokes.MarkScale);
    Names.push_back({MeetingPointName(Pair.First, Pair.Second), Pair.MeetingPoint});
  }

  Canvas.SetFontSize(Strokes.FontSize);
  const TSceneCover Cover = CoverOf(Scene);
  std::vector<TLabel> Labels;
  for (const TName& N : Names) {
    const TTextSize Extent = Canvas.TextExtent(N.Text);
    Labels.push_back({N.Anchor, Extent.Width, Extent.Height, kLabelReach});
  }
  const std::vector<TPlacement> Placements =
      PlaceLabels(Labels, Cover.Points, NameRoom(Canvas.SurfaceSize()), Cover.Lines, Cover.Texts);
  Canvas.SetBrushColor(kViewBoxColour);
  Canvas.SetFontColor(kViewTextColour);
  for (std::size_t I = 0; I < Placements.size(); ++I)
    if (Placements[I].Placed && Placements[I].Inside)
      Canvas.TextOut(Placements[I].Box.X1, Placements[I].Box.Y1, Names[I].Text);
}

} // namespace

std::optional<TConstructionStep> ShownConstructionStep(const TFigure& Figure, const TViews& Views) {
  if (!Views.Construction)
    return std::nullopt;
  return MakeConstructionStep(Figure, Views.ConstructionStep);
}

void AddConstructionStep(TSceneCanvas& Canvas, TScene& Scene, const TConstructionStep& Step,
                         const TViews& Views, int32_t ClientWidth, int32_t ClientHeight,
                         TSurfaceBorder Border) {
  const std::size_t Background = Scene.Primitives.size();
  AddDesignedFigure(Canvas, Step.Drawn, Views, ClientWidth, ClientHeight, Border);
  if (Step.First != 0) {
    // Drawn apart and laid in just above the background, so that every line of the figure and
    // every centre dot stays on top of the construction that led to it.
    TScene Lines;
    const TMeasureText NoTexts;
    TSceneCanvas Under(Lines, Canvas.SurfaceSize(), NoTexts);
    AddConstructionLines(Under, Step, Views);
    const auto At = Scene.Primitives.begin() + static_cast<std::ptrdiff_t>(Background + 1);
    Scene.Primitives.insert(At, Lines.Primitives.begin(), Lines.Primitives.end());
  }
  AddPointsAndNames(Canvas, Scene, Step, StrokesFor(Views));
}

void AddStepCaption(TSceneCanvas& Canvas, const TScene& Scene, const TConstructionStep& Step,
                    const TViews& Views, const TViewWords& Words) {
  const std::string Caption = ShownStepCaption(Step, Words);
  const TSurfaceSize Surface = Canvas.SurfaceSize();
  Canvas.SetFontSize(StrokesFor(Views).FontSize);
  const std::vector<std::string> Lines =
      WrapText(Canvas, Caption, std::max(Surface.Width - 2 * kCornerInset, 1));
  int32_t Width = 0, Height = 0;
  for (const std::string& Line : Lines) {
    const TTextSize Extent = Canvas.TextExtent(Line);
    Width = std::max(Width, Extent.Width);
    Height += Extent.Height;
  }

  // The corners in the order the views' corner texts take them: lower left, lower right, upper
  // left, upper right.
  std::vector<TBox> Corners;
  for (const bool Upper : {false, true})
    for (const bool AtRight : {false, true}) {
      const int32_t X =
          AtRight ? std::max(Surface.Width - kCornerInset - Width, kCornerInset) : kCornerInset;
      const int32_t Y =
          Upper ? kCornerInset : std::max(Surface.Height - kCornerInset - Height, kCornerInset);
      Corners.push_back({X, Y, X + Width, Y + Height});
    }
  const TSceneCover Cover = CoverOf(Scene);
  const auto Hides = [&Cover](TBox Box) {
    const auto Over = [Box](TBox Other) { return BoxesOverlap(Box, Other); };
    return std::any_of(Cover.Texts.begin(), Cover.Texts.end(), Over) ||
           std::any_of(Cover.Points.begin(), Cover.Points.end(),
                       [&Over](const TKeptPoint& P) { return Over(KeptBox(P)); });
  };
  std::size_t Best = 0;
  std::pair<bool, TFloat> Least{true, std::numeric_limits<TFloat>::infinity()};
  for (std::size_t I = 0; I < Corners.size(); ++I) {
    const std::pair<bool, TFloat> Covered{Hides(Corners[I]),
                                          CoveredLength(Corners[I], Cover.Lines)};
    if (Covered < Least) {
      Least = Covered;
      Best = I;
    }
  }

  // Lines flush left in the left corners, flush right in the right ones.
  const bool FlushRight = Best % 2 == 1;
  Canvas.SetBrushColor(kViewBoxColour);
  Canvas.SetFontColor(kViewTextColour);
  int32_t Y = Corners[Best].Y1;
  for (const std::string& Line : Lines) {
    const TTextSize Extent = Canvas.TextExtent(Line);
    Canvas.TextOut(FlushRight ? Corners[Best].X2 - Extent.Width : Corners[Best].X1, Y, Line);
    Y += Extent.Height;
  }
}

std::string EnglishStepCaption(const TConstructionStep& Step) {
  static const TViewWords Words;
  return ShownStepCaption(Step, Words);
}
