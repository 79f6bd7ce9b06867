/*
 * Records drawing calls as primitives at the end of a scene. Each shape copies the pen and brush
 * of the moment, so later setter calls affect later shapes only. Measuring and writing a text
 * share one list of metrics, which keeps their boxes equal.
 */
#include "scene/SceneCanvas.h"

#include "geometry/Conversions.h"

#include <cmath>

// An advance of 30.2 and a height of 12.5 give a box of 31 + 6 = 37 by 13 + 2 = 15.
TTextSize TextBoxOf(const TTextMetrics& Metrics) {
  // Rounded up, so that the box holds all of the text; Trunc of a whole number is exact.
  return {Trunc(std::ceil(Metrics.Advance)) + 2 * kTextMarginX,
          Trunc(std::ceil(Metrics.Height)) + 2 * kTextMarginY};
}

TSceneCanvas::TSceneCanvas(TScene& Target, TSurfaceSize Size, const TMeasureText& Measurer)
    : Scene(Target), Surface(Size), Measure(Measurer) {}

// The reference lasts only until the next primitive is appended, which may move the list's
// storage.
TPrimitive& TSceneCanvas::Add(TPrimitiveKind Kind, TPoint A, TPoint B) {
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
  // The end becomes the next start, so successive calls draw a connected path.
  PenPosition = {X, Y};
}

void TSceneCanvas::Segment(TLine L) {
  MoveTo(L.P1.X, L.P1.Y);
  LineTo(L.P2.X, L.P2.Y);
}

const TTextMetrics& TSceneCanvas::Metrics(const std::string& Text) const {
  for (const TMeasured& M : Measured)
    if (M.FontSize == FontSize && M.Text == Text)
      return M.Metrics;
  // An empty measurer gives zero metrics, leaving a box of margins only, 6 by 2.
  Measured.push_back({Text, FontSize, Measure ? Measure(Text, FontSize) : TTextMetrics{}});
  return Measured.back().Metrics;
}

TTextSize TSceneCanvas::TextExtent(const std::string& Text) const {
  return TextBoxOf(Metrics(Text));
}

void TSceneCanvas::TextOut(int32_t X, int32_t Y, const std::string& Text) {
  // M stays valid below because Add grows the scene's list, not Measured.
  const TTextMetrics& M = Metrics(Text);
  const TTextSize Box = TextBoxOf(M);
  TPrimitive& P = Add(TPrimitiveKind::Text, {X, Y}, {Box.Width, Box.Height});
  P.Text = Text;
  P.FontSize = FontSize;
  P.TextColor = FontColor;
  P.Ascent = M.Ascent;
}
