#include "web/DesignedScene.h"

#include "figure/Figure.h"

#include <limits>

namespace {

constexpr TSceneColor White{255, 255, 255};
constexpr TSceneColor Black{0, 0, 0};
constexpr TSceneColor Red{255, 0, 0};
// Circles 1, 2 and 3: fuchsia, lime and sky blue.
constexpr TSceneColor CircleColors[] = {{255, 0, 255}, {0, 255, 0}, {166, 202, 240}};

TSceneColor CircleColor(int I) {
  return CircleColors[I - 1];
}

// The pen and brush as the desktop's canvas holds them between calls.
struct TState {
  TScenePen Pen;
  TSceneBrush Brush;
};

void Add(TScene& Scene, const TState& S, TPrimitiveKind Kind, TPoint A, TPoint B) {
  TPrimitive P;
  P.Kind = Kind;
  P.Pen = S.Pen;
  P.Brush = S.Brush;
  P.A = A;
  P.B = B;
  Scene.Primitives.push_back(std::move(P));
}

void AddMarker(TScene& Scene, const TState& S, TPoint P) {
  // A meeting point may lie anywhere in 32 bits; one within 2 of the edge of that range is far
  // off the surface, shows nothing, and its box would not fit in 32 bits.
  constexpr int32_t Edge = std::numeric_limits<int32_t>::max() - 2;
  if (P.X < -Edge || P.X > Edge || P.Y < -Edge || P.Y > Edge)
    return;
  Add(Scene, S, TPrimitiveKind::Ellipse, {P.X - 2, P.Y - 2}, {P.X + 2, P.Y + 2});
}

} // namespace

TScene BuildDesignedScene(const TFigure& Figure) {
  TScene Scene;
  TState S;
  S.Pen = {Black, 1, TSceneDash::Solid};
  S.Brush = {true, White};
  Add(Scene, S, TPrimitiveKind::Rectangle, {0, 0}, {kDesignedClientWidth, kDesignedClientHeight});

  S.Brush = {};
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    S.Pen.Color = CircleColor(I);
    Add(Scene, S, TPrimitiveKind::Ellipse, {C.X - C.R, C.Y - C.R}, {C.X + C.R, C.Y + C.R});
  }
  // Each dot is filled in its own colour but keeps the pen of the last outline.
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    S.Brush = {true, CircleColor(I)};
    Add(Scene, S, TPrimitiveKind::Ellipse, {C.X - 4, C.Y - 4}, {C.X + 4, C.Y + 4});
  }

  S.Pen.Color = Black;
  S.Brush = {true, White};
  for (int K = 1; K <= Figure.CircleCount && K <= 3; ++K) {
    for (const TLine& L : {Figure.TangentLines[2 * K - 1], Figure.TangentLines[2 * K]})
      Add(Scene, S, TPrimitiveKind::Segment, L.P1, L.P2);
    // The red line goes on top of all tangents, and only once it exists: an unset line would
    // leave its markers as stray dots in the corner.
    if (K == 3 && Figure.HasRedLine()) {
      S.Pen.Width = 2;
      S.Pen.Color = Red;
      for (const TLine& Segment : {Figure.RedLine1, Figure.RedLine2}) {
        Add(Scene, S, TPrimitiveKind::Segment, Segment.P1, Segment.P2);
        AddMarker(Scene, S, Segment.P1);
        AddMarker(Scene, S, Segment.P2);
      }
    }
  }
  return Scene;
}
