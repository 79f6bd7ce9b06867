#include "drawing/Canvas.h"

#include "geometry/Clipping.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The part of the polygon inside Box (Sutherland-Hodgman, one edge of the box at a time).
QPolygonF ClipPolygon(QPolygonF Polygon, const QRectF& Box) {
  // How far inside edge Edge of the box a point lies; negative outside it.
  const auto Inside = [&Box](int Edge, QPointF P) {
    switch (Edge) {
    case 0:
      return P.x() - Box.left();
    case 1:
      return Box.right() - P.x();
    case 2:
      return P.y() - Box.top();
    default:
      return Box.bottom() - P.y();
    }
  };
  for (int Edge = 0; Edge < 4 && !Polygon.isEmpty(); ++Edge) {
    QPolygonF Kept;
    QPointF Previous = Polygon.back();
    double PreviousIn = Inside(Edge, Previous);
    for (const QPointF Current : std::as_const(Polygon)) {
      const double CurrentIn = Inside(Edge, Current);
      if ((CurrentIn >= 0) != (PreviousIn >= 0))
        Kept << Previous + (Current - Previous) * (PreviousIn / (PreviousIn - CurrentIn));
      if (CurrentIn >= 0)
        Kept << Current;
      Previous = Current;
      PreviousIn = CurrentIn;
    }
    Polygon = std::move(Kept);
  }
  return Polygon;
}

QPointF PixelCentre(int32_t X, int32_t Y) {
  return {X + 0.5, Y + 0.5};
}

// One axis of the painter's map to device pixels: device = Scale * surface + Shift.
struct TAxisMap {
  double Scale = 1;
  double Shift = 0;
};

// The painter's map axis by axis; false when it turns, shears or bends the surface, which no
// snapping can keep sharp.
bool DeviceAxes(const QPainter& Painter, TAxisMap& X, TAxisMap& Y) {
  const QTransform T = Painter.deviceTransform();
  if (T.type() > QTransform::TxScale || T.m11() == 0 || T.m22() == 0)
    return false;
  X = {T.m11(), T.dx()};
  Y = {T.m22(), T.dy()};
  return true;
}

// The surface coordinate of the device-pixel boundary nearest to E.
double SnapEdge(double E, TAxisMap M) {
  return (std::nearbyint(M.Scale * E + M.Shift) - M.Shift) / M.Scale;
}

// A band W surface pixels wide, made whole device pixels and never less than one.
double SnapWidth(double W, TAxisMap M) {
  const double Scale = std::abs(M.Scale);
  return std::max(1.0, std::nearbyint(W * Scale)) / Scale;
}

// The centre of a band of Width (already whole device pixels) about C, moved so that the band's
// edges fall on device-pixel boundaries.
double SnapCentre(double C, double Width, TAxisMap M) {
  const double Half = Width / 2;
  return SnapEdge(C - Half, M) + Half * (M.Scale > 0 ? 1 : -1);
}

struct TDash {
  double On;
  double Off;
};

TDash DashOf(TPenStyle Style) {
  return Style == TPenStyle::Dash ? TDash{6, 4} : TDash{1, 1};
}

QFont CanvasFont() {
  QFont Font = SurfaceFont();
  Font.setHintingPreference(QFont::PreferNoHinting);
  return Font;
}

} // namespace

QFont SurfaceFont(int Pixels) {
  QFont Font;
  Font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(Pixels);
  return Font;
}

bool ClipSegment(QPointF& A, QPointF& B, const QRectF& Box, double& T0) {
  const double Dx = B.x() - A.x();
  const double Dy = B.y() - A.y();
  double T1 = 1;
  if (!ClipParameters(A.x(), A.y(), Dx, Dy, Box.left(), Box.top(), Box.right(), Box.bottom(), T0,
                      T1))
    return false;
  const QPointF Start = A;
  A = Start + T0 * QPointF(Dx, Dy);
  B = Start + T1 * QPointF(Dx, Dy);
  return true;
}

bool RimMeetsBox(QPointF Centre, double R, const QRectF& Box, double Grow) {
  const double Nearest = std::hypot(std::clamp(Centre.x(), Box.left(), Box.right()) - Centre.x(),
                                    std::clamp(Centre.y(), Box.top(), Box.bottom()) - Centre.y());
  const double Farthest =
      std::hypot(std::max(std::abs(Centre.x() - Box.left()), std::abs(Centre.x() - Box.right())),
                 std::max(std::abs(Centre.y() - Box.top()), std::abs(Centre.y() - Box.bottom())));
  return Nearest <= R + Grow && Farthest >= R - Grow;
}

TCanvas::TCanvas(QPainter& Target, QSize Size, TOutside Beyond)
    : Painter(Target), Surface(Size), Outside(Beyond), Font(CanvasFont()), FontColor(Qt::black) {
  Painter.setRenderHint(QPainter::Antialiasing);
  // Flat ends: a segment of no length, such as an unset line, draws nothing.
  Pen.setCapStyle(Qt::FlatCap);
  Pen.setJoinStyle(Qt::MiterJoin);
  ApplyPen();
  Painter.setBrush(Qt::NoBrush);
  // Whatever font the painter came with (a widget's, the application's), the surface writes in
  // its own, and a vector file records that one.
  Painter.setFont(Font);
}

QRectF TCanvas::Reach() const {
  const double Margin = Pen.widthF() + 2;
  return {-Margin, -Margin, Surface.width() + 2 * Margin, Surface.height() + 2 * Margin};
}

QRectF TCanvas::LineBounds() const {
  return Outside == TOutside::Cut ? QRectF(QPointF(0, 0), QSizeF(Surface)) : Reach();
}

QRectF TCanvas::Kept(const QRectF& Box) const {
  return Outside == TOutside::Cut ? Box.intersected(QRectF(QPointF(0, 0), QSizeF(Surface))) : Box;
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
  // The pattern counts in pen widths; the dashes keep their lengths in pixels.
  SetPenStyle(PenStyle);
}

void TCanvas::SetPenStyle(TPenStyle Style) {
  PenStyle = Style;
  if (Style == TPenStyle::Solid) {
    Pen.setStyle(Qt::SolidLine);
  } else {
    const TDash Dash = DashOf(Style);
    const double W = std::max(Pen.widthF(), 1.0);
    Pen.setDashPattern({Dash.On / W, Dash.Off / W});
    Pen.setDashOffset(0);
  }
  ApplyPen();
}

void TCanvas::SetBrushColor(QColor Color) {
  Painter.setBrush(QBrush(Color, Qt::SolidPattern));
}

void TCanvas::SetBrushClear() {
  Painter.setBrush(Qt::NoBrush);
}

void TCanvas::SetFontColor(QColor Color) {
  FontColor = Color;
}

void TCanvas::SetFontSize(int Pixels) {
  Font.setPixelSize(std::max(Pixels, 1));
}

void TCanvas::FillSnapped(const QRectF& Box, const QBrush& Brush) {
  TAxisMap Mx, My;
  if (!DeviceAxes(Painter, Mx, My)) {
    Painter.fillRect(Box, Brush);
    return;
  }
  const QRectF Snapped(QPointF(SnapEdge(Box.left(), Mx), SnapEdge(Box.top(), My)),
                       QPointF(SnapEdge(Box.right(), Mx), SnapEdge(Box.bottom(), My)));
  // Edges on device pixels want no antialiasing, which would only smear the rounding error of
  // the map back and forth into a faint seam.
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.fillRect(Snapped, Brush);
  Painter.setRenderHint(QPainter::Antialiasing, true);
}

void TCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  // Filled bands on pixel edges rather than a stroked path: exact and sharp at every scale,
  // corners included.
  const QBrush Brush = Painter.brush();
  TAxisMap Mx, My;
  const bool Aligned = DeviceAxes(Painter, Mx, My);
  QRectF Box(X1, Y1, X2 - X1, Y2 - Y1);
  double Wx = Pen.widthF();
  double Wy = Wx;
  if (Aligned) {
    Box = QRectF(QPointF(SnapEdge(X1, Mx), SnapEdge(Y1, My)),
                 QPointF(SnapEdge(X2, Mx), SnapEdge(Y2, My)));
    Wx = SnapWidth(Wx, Mx);
    Wy = SnapWidth(Wy, My);
  }
  const QRectF Bands[] = {QRectF(Box.left(), Box.top(), Box.width(), Wy),
                          QRectF(Box.left(), Box.bottom() - Wy, Box.width(), Wy),
                          QRectF(Box.left(), Box.top(), Wx, Box.height()),
                          QRectF(Box.right() - Wx, Box.top(), Wx, Box.height())};
  Painter.setRenderHint(QPainter::Antialiasing, !Aligned);
  if (Brush.style() != Qt::NoBrush && !Kept(Box).isEmpty())
    Painter.fillRect(Kept(Box), Brush);
  if (PenStyle == TPenStyle::Solid)
    for (const QRectF& Band : Bands)
      if (!Kept(Band).isEmpty())
        Painter.fillRect(Kept(Band), Pen.color());
  Painter.setRenderHint(QPainter::Antialiasing, true);
  if (PenStyle == TPenStyle::Solid)
    return;

  // A patterned outline runs along the middle of each band, from the band's left or top end.
  // Snapped, its dashes and gaps are whole device pixels too (each at least one), which keeps a
  // dotted frame even where a surface pixel is one and a half device pixels.
  const TDash Dash = DashOf(PenStyle);
  const auto Stroke = [&](QPointF A, QPointF B, double Width, TAxisMap Along) {
    TDash Lengths = Dash;
    if (Aligned) {
      const double Scale = std::abs(Along.Scale);
      const double On = std::max(1.0, std::nearbyint(Dash.On * Scale));
      const double Period = std::max(On + 1, std::nearbyint((Dash.On + Dash.Off) * Scale));
      Lengths = {On / Scale, (Period - On) / Scale};
    }
    // Cut where it leaves the surface, the pattern carried on from the band's end.
    const double Length = QLineF(A, B).length();
    double T0 = 0;
    if (!ClipSegment(A, B, LineBounds(), T0))
      return;
    QPen Patterned = Pen;
    Patterned.setWidthF(Width);
    Patterned.setDashPattern({Lengths.On / Width, Lengths.Off / Width});
    Patterned.setDashOffset(std::fmod(T0 * Length, Lengths.On + Lengths.Off) / Width);
    Painter.setPen(Patterned);
    Painter.drawLine(QLineF(A, B));
  };
  const double Top = Box.top() + Wy / 2;
  const double Bottom = Box.bottom() - Wy / 2;
  const double Left = Box.left() + Wx / 2;
  const double Right = Box.right() - Wx / 2;
  // Every edge of a snapped dash lies on device pixels already: antialiasing would add nothing
  // but time, a few hundred dashes' worth on a dotted frame.
  Painter.setRenderHint(QPainter::Antialiasing, !Aligned);
  Stroke({Box.left(), Top}, {Box.right(), Top}, Wy, Mx);
  Stroke({Box.left(), Bottom}, {Box.right(), Bottom}, Wy, Mx);
  Stroke({Left, Box.top()}, {Left, Box.bottom()}, Wx, My);
  Stroke({Right, Box.top()}, {Right, Box.bottom()}, Wx, My);
  Painter.setRenderHint(QPainter::Antialiasing, true);
  ApplyPen();
}

void TCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  const QRectF Box = QRectF(PixelCentre(X1, Y1), PixelCentre(X2, Y2)).normalized();
  const QRectF Near = Reach();
  // An ellipse wholly outside the surface shows nothing; skipping it spares the painter
  // huge paths.
  if (!Box.intersects(Near))
    return;
  // The painter strokes a whole circle however little of it shows, and one with a radius of a
  // million pixels takes it seconds; so a circle far larger than the surface is drawn as the
  // short arc of it that crosses the surface, or not at all when its rim misses the surface.
  const double R = Box.width() / 2;
  const double Diagonal = std::hypot(Near.width(), Near.height());
  if (Box.width() != Box.height() || R <= 4 * Diagonal) {
    Painter.drawEllipse(Box);
    return;
  }
  const QPointF C = Box.center();
  const QPointF Corners[] = {Near.topLeft(), Near.topRight(), Near.bottomLeft(),
                             Near.bottomRight()};
  if (!RimMeetsBox(C, R, Near))
    return;
  // The centre lies more than three diagonals away, so the surface spans less than a right
  // angle as seen from it: the arc runs between the corners' smallest and largest angle from
  // the direction of the surface's middle.
  const QPointF Middle = Near.center();
  const double Towards = std::atan2(Middle.y() - C.y(), Middle.x() - C.x());
  double From = 0;
  double To = 0;
  for (const QPointF& P : Corners) {
    const double Angle =
        std::remainder(std::atan2(P.y() - C.y(), P.x() - C.x()) - Towards, 2 * M_PI);
    From = std::min(From, Angle);
    To = std::max(To, Angle);
  }
  // Chords that leave the true arc by at most a hundredth of a pixel.
  const double Step = 2 * std::acos(1 - 0.01 / R);
  const int Chords = std::max(1, static_cast<int>(std::ceil((To - From) / Step)));
  QPolygonF Arc;
  Arc.reserve(Chords + 1);
  for (int I = 0; I <= Chords; ++I) {
    const double Angle = Towards + From + (To - From) * I / Chords;
    Arc << QPointF(C.x() + R * std::cos(Angle), C.y() + R * std::sin(Angle));
  }
  Painter.drawPolyline(Arc);
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  QPolygonF Polygon;
  for (const TPoint P : Points)
    Polygon << PixelCentre(P.X, P.Y);
  Polygon = ClipPolygon(std::move(Polygon), Reach());
  if (!Polygon.isEmpty())
    Painter.drawPolygon(Polygon);
}

void TCanvas::MoveTo(int32_t X, int32_t Y) {
  PenPosition = TPoint{X, Y};
}

void TCanvas::LineTo(int32_t X, int32_t Y) {
  QPointF A = PixelCentre(PenPosition.X, PenPosition.Y);
  QPointF B = PixelCentre(X, Y);
  PenPosition = TPoint{X, Y};
  const double Length = QLineF(A, B).length();
  double T0 = 0;
  if (ClipSegment(A, B, LineBounds(), T0))
    StrokeLine(A, B, T0 * Length);
}

void TCanvas::Segment(TLine L) {
  MoveTo(L.P1.X, L.P1.Y);
  LineTo(L.P2.X, L.P2.Y);
}

void TCanvas::StrokeLine(QPointF A, QPointF B, double Along) {
  double Width = Pen.widthF();
  bool Smooth = true;
  TAxisMap Mx, My;
  if (Width == 1 && A != B && (A.x() == B.x() || A.y() == B.y()) && DeviceAxes(Painter, Mx, My)) {
    const bool Level = A.y() == B.y();
    const TAxisMap Across = Level ? My : Mx;
    Width = SnapWidth(1, Across);
    if (Level) {
      A.setY(SnapCentre(A.y(), Width, Across));
      B.setY(A.y());
    } else {
      A.setX(SnapCentre(A.x(), Width, Across));
      B.setX(A.x());
    }
    // At a whole-number scale the band lay on device pixels already, and the line is drawn as
    // ever. At any other, antialiasing would only smear the rounding of the map back and forth
    // into a faint seam beside the band; without it the ends go to whole device pixels too.
    const double Scale = std::abs(Across.Scale);
    Smooth = Scale == std::nearbyint(Scale);
  }
  const bool Dashed = PenStyle != TPenStyle::Solid;
  const bool Adjusted = Width != Pen.widthF() || (Dashed && Along != 0);
  if (Adjusted) {
    QPen Stroke = Pen;
    Stroke.setWidthF(Width);
    if (Dashed) {
      const TDash Dash = DashOf(PenStyle);
      Stroke.setDashPattern({Dash.On / Width, Dash.Off / Width});
      Stroke.setDashOffset(std::fmod(Along, Dash.On + Dash.Off) / Width);
    }
    Painter.setPen(Stroke);
  }
  if (!Smooth)
    Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.drawLine(QLineF(A, B));
  if (!Smooth)
    Painter.setRenderHint(QPainter::Antialiasing, true);
  if (Adjusted)
    ApplyPen();
}

QSize TCanvas::TextExtent(const QString& Text) const {
  const QFontMetricsF Metrics(Font);
  return {static_cast<int>(std::ceil(Metrics.horizontalAdvance(Text))) + 2 * kTextMarginX,
          static_cast<int>(std::ceil(Metrics.height())) + 2 * kTextMarginY};
}

void TCanvas::TextOut(int32_t X, int32_t Y, const QString& Text, QSize Extent) {
  const QRectF Box(X, Y, Extent.width(), Extent.height());
  if (!Box.intersects(Reach()))
    return;
  if (Painter.brush().style() != Qt::NoBrush)
    FillSnapped(Box, Painter.brush());
  Painter.setFont(Font);
  Painter.setPen(FontColor);
  const double Baseline = Y + kTextMarginY + QFontMetricsF(Font).ascent();
  Painter.drawText(QPointF(X + kTextMarginX, Baseline), Text);
  ApplyPen();
}
