/*
 * Turns drawing calls into primitives appended to the scene in call order. Shapes go through Add,
 * which copies the pen and brush current at that moment, so a later change of either leaves
 * earlier shapes alone. Text also passes through TextExtent, whose list of measured texts lasts as
 * long as the canvas.
 */
#include "scene/SceneCanvas.h"

TSceneCanvas::TSceneCanvas(TScene& Target, TSurfaceSize Size, const TMeasureSceneText& Measurer)
    : Scene(Target), Surface(Size), Measure(Measurer) {}

TPrimitive& TSceneCanvas::Add(TPrimitiveKind Kind, TPoint A, TPoint B) {
  // The caller fills in the remaining fields through the returned reference, before another shape
  // is added.
  TPrimitive& P = Scene.Primitives.emplace_back();
  P.Kind = Kind;
  P.Pen = Pen;
  P.Brush = Brush;
  P.A = A;
  P.B = B;
  return P;
}

void TSceneCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  Add(TPrimitiveKind::Rectangle, {X1, Y1}, {X2, Y2});
}

void TSceneCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  Add(TPrimitiveKind::Ellipse, {X1, Y1}, {X2, Y2});
}

void TSceneCanvas::Polygon(std::span<const TPoint> Points) {
  Add(TPrimitiveKind::Polygon, {}, {}).Points.assign(Points.begin(), Points.end());
}

void TSceneCanvas::LineTo(int32_t X, int32_t Y) {
  Add(TPrimitiveKind::Segment, PenPosition, {X, Y});
  PenPosition = {X, Y};
}

void TSceneCanvas::Segment(TLine L) {
  MoveTo(L.P1.X, L.P1.Y);
  LineTo(L.P2.X, L.P2.Y);
}

TTextExtent TSceneCanvas::TextExtent(const std::string& Text) const {
  for (const TMeasured& M : Measured)
    if (M.FontSize == FontSize && M.Text == Text)
      return M.Extent;
  // A measurer that is not set gives a zero extent, which is remembered like a measured one.
  const TTextExtent Extent = Measure ? Measure(Text, FontSize) : TTextExtent{};
  Measured.push_back({Text, FontSize, Extent});
  return Extent;
}

void TSceneCanvas::TextOut(int32_t X, int32_t Y, const std::string& Text) {
  const TTextExtent Extent = TextExtent(Text);
  TPrimitive& P = Add(TPrimitiveKind::Text, {X, Y}, {Extent.Width, Extent.Height});
  P.Text = Text;
  P.FontSize = FontSize;
  P.TextColor = FontColor;
}
