/*
 * Paints resolved shapes through a QPainter and measures texts in the same font. A scene first
 * goes through ResolveScene with the painter's current device map, and the resulting list is then
 * drawn in order. Pen, brush and antialiasing are mirrored in members, so nothing else may change
 * them on the painter while a canvas is in use. Measuring and drawing both start from CanvasFont,
 * which keeps layout and output in step.
 */
#include "drawing/Canvas.h"

#include "drawing/ScenePainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <algorithm>

namespace {

QPointF PointOf(TPaintPoint P) {
  return {P.X, P.Y};
}

QRectF RectOf(const TShape& S) {
  return {PointOf(S.A), PointOf(S.B)};
}

QPolygonF PolygonOf(const std::vector<TPaintPoint>& Points) {
  QPolygonF Polygon;
  Polygon.reserve(static_cast<qsizetype>(Points.size()));
  for (const TPaintPoint P : Points)
    Polygon << PointOf(P);
  return Polygon;
}

TTextMetrics MeasureIn(QFont Font, const QString& Text, int32_t FontSize) {
  // Font is a copy, so the caller's size stays; QFont takes only pixel sizes above zero.
  Font.setPixelSize(std::max(FontSize, 1));
  const QFontMetricsF Metrics(Font);
  return {Metrics.horizontalAdvance(Text), Metrics.height(), Metrics.ascent()};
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

// The state set here matches the members' initial values: antialiasing on, no brush. The pen is
// left alone, since HasStroke starts false and makes the first stroke set it.
TCanvas::TCanvas(QPainter& Target, QSize Size, TOutside Beyond)
    : Painter(Target), Surface(Size), Outside(Beyond), Font(CanvasFont()) {
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setBrush(Qt::NoBrush);
  // Whatever font the painter came with (a widget's, the application's), the surface writes in
  // its own, and a vector file records that one.
  Painter.setFont(Font);
}

TDeviceMap TCanvas::DeviceMap() const {
  const QTransform T = Painter.deviceTransform();
  // Separate x and y maps can describe only moving and scaling, so a rotated, sheared or projected
  // painter, or one with a zero scale, gets a map marked false.
  if (T.type() > QTransform::TxScale || T.m11() == 0 || T.m22() == 0)
    return {false, {}, {}};
  return {true, {T.m11(), T.dx()}, {T.m22(), T.dy()}};
}

void TCanvas::UseStroke(const TShapeStroke& S) {
  if (HasStroke && S == Stroke)
    return;
  Stroke = S;
  HasStroke = true;
  if (S.Width <= 0) {
    Painter.setPen(Qt::NoPen);
    return;
  }
  const qreal Width = S.Width;
  QPen Pen(QColorOf(S.Color), Width);
  // Flat ends: a line ends where its points say, with nothing added.
  Pen.setCapStyle(Qt::FlatCap);
  Pen.setJoinStyle(Qt::MiterJoin);
  if (S.Dashed) {
    // Qt counts a pattern in pen widths.
    Pen.setDashPattern({S.On / Width, S.Off / Width});
    // With On 6, Off 4 and Width 2 the pattern is 3, 2, and a Phase of 2 becomes an offset of 1.
    // The early return above keeps Width from being zero here.
    Pen.setDashOffset(S.Phase / Width);
  }
  Painter.setPen(Pen);
}

void TCanvas::UseBrush(bool Fill, TSceneColor Color) {
  // While nothing is filled, a differing colour is no change.
  if (Fill == Filled && (!Fill || Color == BrushColor))
    return;
  Filled = Fill;
  BrushColor = Color;
  if (Fill)
    Painter.setBrush(QBrush(QColorOf(Color), Qt::SolidPattern));
  else
    Painter.setBrush(Qt::NoBrush);
}

void TCanvas::UseSmooth(bool On) {
  if (On == Smooth)
    return;
  Smooth = On;
  Painter.setRenderHint(QPainter::Antialiasing, On);
}

void TCanvas::Paint(const TScene& Scene) {
  ResolveScene(Scene, {{Surface.width(), Surface.height()}, DeviceMap(), Outside}, Shapes);
  Paint(Shapes);
}

void TCanvas::Paint(const std::vector<TShape>& List) {
  for (const TShape& S : List) {
    UseSmooth(S.Smooth);
    switch (S.Kind) {
    case TShapeKind::Fill:
      Painter.fillRect(RectOf(S), QColorOf(S.Fill));
      break;
    case TShapeKind::Line:
      UseStroke(S.Stroke);
      Painter.drawLine(QLineF(PointOf(S.A), PointOf(S.B)));
      break;
    case TShapeKind::Ellipse:
      UseStroke(S.Stroke);
      UseBrush(S.Filled, S.Fill);
      Painter.drawEllipse(RectOf(S));
      break;
    case TShapeKind::Polyline:
      UseStroke(S.Stroke);
      Painter.drawPolyline(PolygonOf(S.Points));
      break;
    case TShapeKind::Polygon:
      UseStroke(S.Stroke);
      UseBrush(S.Filled, S.Fill);
      Painter.drawPolygon(PolygonOf(S.Points));
      break;
    case TShapeKind::Text:
      Font.setPixelSize(S.FontSize);
      Painter.setFont(Font);
      Painter.setPen(QColorOf(S.Fill));
      // The text colour has just replaced the pen without UseStroke, so the next stroke must be
      // set even if it equals the last one.
      HasStroke = false;
      Painter.drawText(PointOf(S.A), QString::fromStdString(S.Text));
      break;
    }
  }
  UseSmooth(true);
}

TTextMetrics TCanvas::MeasureText(const QString& Text, int32_t FontSize) const {
  return MeasureIn(Font, Text, FontSize);
}

TMeasureText SurfaceTextMeasure() {
  // The lambda holds its own font, so the measure needs no canvas to stay alive.
  return [Font = CanvasFont()](const std::string& Text, int32_t FontSize) {
    return MeasureIn(Font, QString::fromStdString(Text), FontSize);
  };
}
