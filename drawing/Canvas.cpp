#include "Canvas.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// Clips the segment A-B to Box (Liang-Barsky); false when no part of it lies inside.
bool ClipSegment(QPointF& A, QPointF& B, const QRectF& Box) {
  const double Dx = B.x() - A.x();
  const double Dy = B.y() - A.y();
  double T0 = 0, T1 = 1;
  const std::pair<double, double> Edges[] = {{-Dx, A.x() - Box.left()},
                                             {Dx, Box.right() - A.x()},
                                             {-Dy, A.y() - Box.top()},
                                             {Dy, Box.bottom() - A.y()}};
  for (const auto& [P, Q] : Edges) {
    if (P == 0) {
      if (Q < 0)
        return false;
      continue;
    }
    const double T = Q / P;
    if (P < 0)
      T0 = std::max(T0, T);
    else
      T1 = std::min(T1, T);
    if (T0 > T1)
      return false;
  }
  const QPointF Start = A;
  A = Start + T0 * QPointF(Dx, Dy);
  B = Start + T1 * QPointF(Dx, Dy);
  return true;
}

QPointF PixelCentre(int32_t X, int32_t Y) {
  return {X + 0.5, Y + 0.5};
}

} // namespace

TCanvas::TCanvas(QPainter& Painter, QSize Surface) : Painter(Painter), Surface(Surface) {
  Painter.setRenderHint(QPainter::Antialiasing);
  // Flat ends: a segment of no length, such as an unset line, draws nothing.
  Pen.setCapStyle(Qt::FlatCap);
  Pen.setJoinStyle(Qt::MiterJoin);
  ApplyPen();
  Painter.setBrush(Qt::NoBrush);
}

QRectF TCanvas::Reach() const {
  const double Margin = Pen.widthF() + 2;
  return {-Margin, -Margin, Surface.width() + 2 * Margin, Surface.height() + 2 * Margin};
}

void TCanvas::ApplyPen() {
  Painter.setPen(Pen);
}

void TCanvas::SetPenColor(QColor Color) {
  Pen.setColor(Color);
  ApplyPen();
}

void TCanvas::SetPenWidth(int Width) {
  Pen.setWidth(Width);
  ApplyPen();
}

void TCanvas::SetBrushColor(QColor Color) {
  Painter.setBrush(QBrush(Color, Qt::SolidPattern));
}

void TCanvas::SetBrushClear() {
  Painter.setBrush(Qt::NoBrush);
}

void TCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  // Filled bands on pixel edges rather than a stroked path: exact and sharp at every scale,
  // corners included.
  const QRectF Box(X1, Y1, X2 - X1, Y2 - Y1);
  if (Painter.brush().style() != Qt::NoBrush)
    Painter.fillRect(Box, Painter.brush());
  const double W = Pen.widthF();
  const QColor Outline = Pen.color();
  Painter.fillRect(QRectF(Box.left(), Box.top(), Box.width(), W), Outline);
  Painter.fillRect(QRectF(Box.left(), Box.bottom() - W, Box.width(), W), Outline);
  Painter.fillRect(QRectF(Box.left(), Box.top(), W, Box.height()), Outline);
  Painter.fillRect(QRectF(Box.right() - W, Box.top(), W, Box.height()), Outline);
}

void TCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  const QRectF Box(PixelCentre(X1, Y1), PixelCentre(X2, Y2));
  // An ellipse wholly outside the surface shows nothing; skipping it spares the painter
  // huge paths.
  if (Box.normalized().intersects(Reach()))
    Painter.drawEllipse(Box);
}

void TCanvas::MoveTo(int32_t X, int32_t Y) {
  PenPosition = TPoint{X, Y};
}

void TCanvas::LineTo(int32_t X, int32_t Y) {
  QPointF A = PixelCentre(PenPosition.X, PenPosition.Y);
  QPointF B = PixelCentre(X, Y);
  PenPosition = TPoint{X, Y};
  if (ClipSegment(A, B, Reach()))
    Painter.drawLine(QLineF(A, B));
}
