#include "drawing/FigureDrawing.h"

#include "drawing/Canvas.h"
#include "drawing/FigureViews.h"
#include "figure/Figure.h"

#include <cstdint>
#include <limits>

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

QColor CircleColor(int I) {
  return CircleColors[I - 1];
}

void DrawMarker(TCanvas& Canvas, TPoint P, int32_t Radius) {
  // A meeting point may lie anywhere in 32 bits; one within Radius of the edge of that range is
  // far off the surface, shows nothing, and its box would not fit in 32 bits.
  const int32_t Edge = std::numeric_limits<int32_t>::max() - Radius;
  if (P.X < -Edge || P.X > Edge || P.Y < -Edge || P.Y > Edge)
    return;
  Canvas.Ellipse(P.X - Radius, P.Y - Radius, P.X + Radius, P.Y + Radius);
}

} // namespace

void DrawFigure(TCanvas& Canvas, const TFigure& Figure, int ClientWidth, int ClientHeight,
                const TViews& Views) {
  // The rectangle spans the window's client area, larger than the surface: of its outline only
  // the top and left edges show.
  Canvas.SetBrushColor(White);
  Canvas.SetPenColor(Black);
  Canvas.SetPenWidth(1);
  Canvas.SetPenStyle(TPenStyle::Solid);
  Canvas.Rectangle(0, 0, ClientWidth, ClientHeight);

  const TStrokes Strokes = StrokesFor(Views);
  Canvas.SetPenWidth(Strokes.Line);
  Canvas.SetBrushClear();
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    Canvas.SetPenColor(CircleColor(I));
    Canvas.Ellipse(C.X - C.R, C.Y - C.R, C.X + C.R, C.Y + C.R);
  }
  // Each dot is filled in its own colour but keeps the pen of the last outline.
  const int32_t Dot = kCentreDotRadius * Strokes.MarkScale;
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    Canvas.SetBrushColor(CircleColor(I));
    Canvas.Ellipse(C.X - Dot, C.Y - Dot, C.X + Dot, C.Y + Dot);
  }

  Canvas.SetPenColor(Black);
  Canvas.SetBrushColor(White);
  for (int K = 1; K <= Figure.CircleCount && K <= 3; ++K) {
    Canvas.Segment(Figure.TangentLines[2 * K - 1]);
    Canvas.Segment(Figure.TangentLines[2 * K]);
    // The red line goes on top of all tangents, and only once it exists: an unset line would
    // leave its markers as stray dots in the corner.
    if (K == 3 && Figure.HasRedLine()) {
      Canvas.SetPenWidth(Strokes.RedLine);
      Canvas.SetPenColor(Red);
      const int32_t Marker = kMarkerRadius * Strokes.MarkScale;
      for (const TLine& Segment : {Figure.RedLine1, Figure.RedLine2}) {
        Canvas.Segment(Segment);
        DrawMarker(Canvas, Segment.P1, Marker);
        DrawMarker(Canvas, Segment.P2, Marker);
      }
    }
  }
  DrawViews(Canvas, Figure, Views);
}
