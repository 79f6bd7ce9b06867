#include "drawing/FigureViews.h"

#include "drawing/Canvas.h"
#include "drawing/MenelausView.h"
#include "figure/Figure.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Where labels go: the surface without its black top and left edges, which a label's pale box
// would turn grey.
TBox LabelRoom(QSize Surface) {
  return {1, 1, Surface.width(), Surface.height()};
}

// P carried on along (Dx, Dy) until it lies past every corner of the surface, grown a little so
// that the line's end stays unseen; P itself when the surface lies wholly behind it.
TPoint CarryPastSurface(TPoint P, int64_t Dx, int64_t Dy, QSize Surface) {
  const TFloat X = P.X, Y = P.Y;
  const TFloat Length = std::hypot(static_cast<TFloat>(Dx), static_cast<TFloat>(Dy));
  if (Length == 0)
    return P;
  constexpr TFloat Margin = 8;
  TFloat Needed = 0;
  for (const TFloat Cx : {-Margin, Surface.width() + Margin})
    for (const TFloat Cy : {-Margin, Surface.height() + Margin})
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

// Whether the segment passes through the box grown by Grow pixels each way.
bool SegmentMeetsBox(TLine L, TBox Box, double Grow) {
  QPointF A(L.P1.X, L.P1.Y), B(L.P2.X, L.P2.Y);
  double T0 = 0;
  return ClipSegment(
      A, B, QRectF(QPointF(Box.X1 - Grow, Box.Y1 - Grow), QPointF(Box.X2 + Grow, Box.Y2 + Grow)),
      T0);
}

// Everything the surface shows that a box laid over it could hide.
struct TDrawnThings {
  std::vector<TCircle> Rims;
  std::vector<TLine> Lines;
  std::vector<TBox> Boxes;
};

TDrawnThings CollectDrawnThings(const TFigure& Figure, const TSimilitude& S, const TViews& Views,
                                const std::vector<TFigureLabel>& Labels, QSize Surface) {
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
  for (const TKeptPoint& P : FigureKeptPoints(Figure))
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
  if (Views.Menelaus)
    for (const TLine& Side : MenelausTriangleSides(Figure))
      Drawn.Lines.push_back(Side);
  for (const TFigureLabel& L : Labels)
    if (L.Placement.Placed)
      Drawn.Boxes.push_back(L.Placement.Box);
  return Drawn;
}

int CountCovered(TBox Box, const TDrawnThings& Drawn) {
  int Covered = 0;
  for (const TCircle& C : Drawn.Rims)
    Covered += RimMeetsBox(QPointF(C.X, C.Y), C.R,
                           QRectF(QPointF(Box.X1, Box.Y1), QPointF(Box.X2, Box.Y2)), 1);
  for (const TLine& L : Drawn.Lines)
    Covered += L != UnsetLine && L.P1 != L.P2 && SegmentMeetsBox(L, Box, 1);
  for (const TBox& B : Drawn.Boxes)
    Covered += BoxesOverlap(B, Box);
  return Covered;
}

// The corner box of a W x H text that covers the fewest drawn things; of equals, the first of
// lower left, lower right, upper left, upper right. A corner that overlaps a box of Taken (a
// text already there) is passed over while another is left.
TBox ChooseCorner(int32_t W, int32_t H, QSize Surface, const TDrawnThings& Drawn,
                  std::span<const TBox> Taken) {
  const int32_t Left = kCornerInset;
  const int32_t Right = std::max(Surface.width() - kCornerInset - W, Left);
  const int32_t Top = kCornerInset;
  const int32_t Bottom = std::max(Surface.height() - kCornerInset - H, Top);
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

void DrawInternalTangents(TCanvas& Canvas, const TSimilitude& S, const TStrokes& Strokes) {
  Canvas.SetPenColor(InternalTangentColor);
  Canvas.SetPenWidth(Strokes.Line);
  Canvas.SetPenStyle(TPenStyle::Dash);
  for (int K = 1; K <= 3; ++K)
    if (S.Pairs[K].HasInternalTangents) {
      Canvas.Segment(S.Pairs[K].InternalTangent1);
      Canvas.Segment(S.Pairs[K].InternalTangent2);
    }
  Canvas.SetPenStyle(TPenStyle::Solid);
}

void DrawAxesAndCentres(TCanvas& Canvas, const TSimilitude& S, const TStrokes& Strokes) {
  Canvas.SetPenWidth(Strokes.Line);
  for (int K = 1; K <= 3; ++K)
    if (S.Axes[K].Exists) {
      Canvas.SetPenColor(AxisColors[K - 1]);
      Canvas.Segment(AxisAcrossSurface(S.Axes[K].Ends, Canvas.SurfaceSize()));
    }
  // Hollow diamonds, filled white like the red line's markers so that the lines through them
  // stop at their rims, and square where those are round.
  Canvas.SetPenColor(InternalCentreColor);
  Canvas.SetPenWidth(2 * Strokes.MarkScale);
  Canvas.SetBrushColor(QColor(255, 255, 255));
  const int32_t R = kDiamondRadius * Strokes.MarkScale;
  for (int K = 1; K <= 3; ++K)
    if (S.Pairs[K].HasInternal) {
      const TPoint C = S.Pairs[K].Internal;
      const TPoint Diamond[] = {{C.X, C.Y - R}, {C.X + R, C.Y}, {C.X, C.Y + R}, {C.X - R, C.Y}};
      Canvas.Polygon(Diamond);
    }
}

void DrawTextBox(TCanvas& Canvas, TBox Box, const QString& Text) {
  Canvas.SetBrushColor(ViewBoxColor);
  Canvas.SetFontColor(ViewTextColor);
  Canvas.TextOut(Box.X1, Box.Y1, Text);
}

} // namespace

TLine AxisAcrossSurface(TLine Ends, QSize Surface) {
  const int64_t Dx = int64_t{Ends.P2.X} - Ends.P1.X;
  const int64_t Dy = int64_t{Ends.P2.Y} - Ends.P1.Y;
  return {CarryPastSurface(Ends.P1, -Dx, -Dy, Surface), CarryPastSurface(Ends.P2, Dx, Dy, Surface)};
}

std::vector<TFigureLabel> LayOutViewLabels(TCanvas& Canvas, const TFigure& Figure) {
  Canvas.SetFontSize(kViewFontSize);
  const auto Measure = [&Canvas](const std::string& Text) {
    const QSize Extent = Canvas.TextExtent(QString::fromStdString(Text));
    return TTextSize{Extent.width(), Extent.height()};
  };
  return LayOutFigureLabels(Figure, Measure, LabelRoom(Canvas.SurfaceSize()));
}

TBox PlaceCornerText(TCanvas& Canvas, const TFigure& Figure, const TViews& Views,
                     const std::vector<TFigureLabel>& Labels, const QString& Text,
                     std::span<const TBox> Taken) {
  const QSize Extent = Canvas.TextExtent(Text);
  const TDrawnThings Drawn =
      CollectDrawnThings(Figure, MakeSimilitude(Figure), Views, Labels, Canvas.SurfaceSize());
  return ChooseCorner(Extent.width(), Extent.height(), Canvas.SurfaceSize(), Drawn, Taken);
}

QString StraightnessText(const TStraightness& S) {
  // Two decimals for both numbers, never an exponent: the exact one is a rounding error of the
  // floats, and "0.00" says so to a student where "2.9e-17" puzzles.
  const auto Pixels = [](bool Has, TFloat Value) {
    return Has ? QCoreApplication::translate("TFigureViews", "%1 px")
                     .arg(QLocale().toString(static_cast<double>(Value), 'f', 2))
               : QCoreApplication::translate("TFigureViews", "none");
  };
  return QCoreApplication::translate("TFigureViews", "Off the line: %1 as drawn, %2 exact")
      .arg(Pixels(S.HasPixel, S.PixelOffLine), Pixels(S.HasExact, S.ExactOffLine));
}

void DrawViews(TCanvas& Canvas, const TFigure& Figure, const TViews& Views) {
  if (!(Views.InternalTangents || Views.Axes || Views.Labels || Views.Straightness ||
        Views.Menelaus))
    return;
  const TSimilitude S = MakeSimilitude(Figure);
  if (Views.InternalTangents)
    DrawInternalTangents(Canvas, S, StrokesFor(Views));
  if (Views.Axes)
    DrawAxesAndCentres(Canvas, S, StrokesFor(Views));
  if (Views.Menelaus)
    DrawMenelausTriangle(Canvas, Figure, StrokesFor(Views));
  std::vector<TFigureLabel> Labels;
  if (Views.Labels) {
    Labels = LayOutViewLabels(Canvas, Figure);
    for (const TFigureLabel& L : Labels)
      if (L.Placement.Placed)
        DrawTextBox(Canvas, L.Placement.Box, QString::fromStdString(L.Text));
  }
  std::vector<TBox> Texts;
  if (Views.Straightness && Figure.CircleCount >= 3) {
    Canvas.SetFontSize(kViewFontSize);
    const QString Text = StraightnessText(MeasureStraightness(Figure));
    Texts.push_back(PlaceCornerText(Canvas, Figure, Views, Labels, Text));
    DrawTextBox(Canvas, Texts.back(), Text);
  }
  if (Views.Menelaus)
    DrawMenelausTexts(Canvas, Figure, Views, Labels, Texts);
}

void DrawSelection(TCanvas& Canvas, const TFigure& Figure, int Circle) {
  if (Circle < 1 || Circle > Figure.CircleCount)
    return;
  const TCircle& C = Figure.Circles[Circle];
  // Widened in 64 bits: the largest circles sit near the edge of the 32-bit plane.
  const int64_t R = int64_t{C.R} + kSelectionGap;
  const auto Fit = [](int64_t V) {
    return static_cast<int32_t>(std::clamp<int64_t>(V, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
  };
  Canvas.SetPenColor(SelectionColor);
  Canvas.SetPenWidth(2);
  Canvas.SetPenStyle(TPenStyle::Dash);
  Canvas.SetBrushClear();
  Canvas.Ellipse(Fit(C.X - R), Fit(C.Y - R), Fit(C.X + R), Fit(C.Y + R));
  Canvas.SetPenStyle(TPenStyle::Solid);
}

void DrawFocusFrame(TCanvas& Canvas) {
  const QSize Surface = Canvas.SurfaceSize();
  Canvas.SetPenColor(FocusColor);
  Canvas.SetPenWidth(1);
  Canvas.SetPenStyle(TPenStyle::Dot);
  Canvas.SetBrushClear();
  Canvas.Rectangle(kFocusInset, kFocusInset, Surface.width() - kFocusInset,
                   Surface.height() - kFocusInset);
  Canvas.SetPenStyle(TPenStyle::Solid);
}
