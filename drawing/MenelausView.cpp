#include "drawing/MenelausView.h"

#include "drawing/Canvas.h"
#include "drawing/FigureViews.h"
#include "figure/Figure.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// Two decimals, never an exponent, as the straightness line writes its numbers.
QString Number(TFloat Value) {
  return QLocale().toString(static_cast<double>(Value), 'f', 2);
}

void DrawTextBox(TCanvas& Canvas, TBox Box, const QString& Text) {
  Canvas.SetBrushColor(ViewBoxColor);
  Canvas.SetFontColor(ViewTextColor);
  Canvas.TextOut(Box.X1, Box.Y1, Text);
}

} // namespace

std::vector<TLine> MenelausTriangleSides(const TFigure& Figure) {
  const TMenelaus M = MeasureMenelaus(Figure);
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

void DrawMenelausTriangle(TCanvas& Canvas, const TFigure& Figure, const TStrokes& Strokes) {
  Canvas.SetPenColor(TriangleColor);
  Canvas.SetPenWidth(Strokes.Line);
  Canvas.SetPenStyle(TPenStyle::Solid);
  for (const TLine& Side : MenelausTriangleSides(Figure))
    Canvas.Segment(Side);
}

QString MenelausRatioText(const TMenelausSide& Side, const TFigure& Figure) {
  const QLocale Locale;
  return QCoreApplication::translate("TMenelausView", "r%1 : r%2 = %3 : %4")
      .arg(Side.From)
      .arg(Side.To)
      .arg(Locale.toString(Figure.Circles[Side.From].R),
           Locale.toString(Figure.Circles[Side.To].R));
}

QString MenelausProductText(const TMenelaus& M) {
  const QString Exact = Number(M.ExactProduct);
  if (!M.HasBuiltProduct)
    return QCoreApplication::translate("TMenelausView", "Menelaus: none as built, %1 exact")
        .arg(Exact);
  QStringList Factors;
  for (const TMenelausSide& S : M.Sides)
    Factors << QStringLiteral("(%1)").arg(Number(S.BuiltRatio));
  return QCoreApplication::translate("TMenelausView", "Menelaus: %1 = %2 as built, %3 exact")
      .arg(Factors.join(QStringLiteral(" \u00d7 ")), Number(M.BuiltProduct), Exact);
}

void DrawMenelausTexts(TCanvas& Canvas, const TFigure& Figure, const TViews& Views,
                       const std::vector<TFigureLabel>& Labels, std::span<const TBox> Taken) {
  const TMenelaus M = MeasureMenelaus(Figure);
  if (!M.Exists)
    return;
  Canvas.SetFontSize(kViewFontSize);
  std::vector<TBox> Laid(Taken.begin(), Taken.end());
  for (const TFigureLabel& L : Labels)
    if (L.Placement.Placed)
      Laid.push_back(L.Placement.Box);

  // Each ratio beside its own meeting point, as the Labels view places its texts, leaving the
  // triangle's sides in view where it can as well as the figure's lines.
  std::vector<QString> Texts;
  std::vector<TLabel> Ratios;
  for (const TMenelausSide& S : M.Sides)
    if (S.HasBuilt) {
      Texts.push_back(MenelausRatioText(S, Figure));
      const QSize Extent = Canvas.TextExtent(Texts.back());
      Ratios.push_back({S.Built, Extent.width(), Extent.height(), kLabelReach});
    }
  TDrawnLines Lines = FigureDrawnLines(Figure);
  for (const TLine& Side : MenelausTriangleSides(Figure))
    Lines.Segments.push_back(Side);
  const QSize Surface = Canvas.SurfaceSize();
  const std::vector<TPlacement> Placements = PlaceLabels(
      Ratios, FigureKeptPoints(Figure), {1, 1, Surface.width(), Surface.height()}, Lines, Laid);
  for (std::size_t I = 0; I < Placements.size(); ++I)
    if (Placements[I].Placed && Placements[I].Inside) {
      DrawTextBox(Canvas, Placements[I].Box, Texts[I]);
      Laid.push_back(Placements[I].Box);
    }

  const QString Product = MenelausProductText(M);
  DrawTextBox(Canvas, PlaceCornerText(Canvas, Figure, Views, Labels, Product, Laid), Product);
}
