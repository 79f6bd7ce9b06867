#pragma once

// The drawing surface over QPainter: it paints a scene's shapes, every pixel rule already
// resolved in plain C++ (scene/Shapes.h) for the painter's own map to device pixels, and keeps
// only what is Qt's: that map, the stroking and filling, and the font.
//
// Text: Arial (where it is missing, the metric twin Liberation Sans) at the font size in surface
// pixels, unhinted, so that it measures the same at every scale and in every export.

#include "scene/Scene.h"
#include "scene/SceneCanvas.h"
#include "scene/Shapes.h"

#include <QFont>
#include <QPen>
#include <QSize>

#include <vector>

class QPainter;
class QString;

// The surface's font: Arial, or where it is missing its metric twin Liberation Sans, at Pixels.
// The form is set in it at the designed kSurfaceFontPixels and the surface, its child, inherits
// it; the canvas writes in it at the font size it is given, unhinted.
[[nodiscard]] QFont SurfaceFont(int Pixels = kSurfaceFontPixels);
// Texts as the canvas's font sets them, for a scene drawn on no canvas yet (an export's).
[[nodiscard]] TMeasureText SurfaceTextMeasure();

class TCanvas {
public:
  // Size is that of the area that can be seen; lines are clipped just outside it, or with
  // TOutside::Cut at its edges, as are rectangles.
  TCanvas(QPainter& Target, QSize Size, TOutside Beyond = TOutside::Clipped);

  [[nodiscard]] QSize SurfaceSize() const { return Surface; }

  // Paints the scene's primitives in order, resolved for the painter's present map.
  void Paint(const TScene& Scene);
  void Paint(const std::vector<TShape>& Shapes);

  // The text as the canvas's font sets it at FontSize surface pixels.
  [[nodiscard]] TTextMetrics MeasureText(const QString& Text, int32_t FontSize) const;

private:
  [[nodiscard]] TDeviceMap DeviceMap() const;
  void UseStroke(const TShapeStroke& Stroke);
  void UseBrush(bool Filled, TSceneColor Color);
  void UseSmooth(bool Smooth);

  QPainter& Painter;
  QSize Surface;
  TOutside Outside;
  QFont Font;
  // What the painter holds, so that each is handed over only when a shape changes it.
  TShapeStroke Stroke;
  bool HasStroke = false;
  bool Filled = false;
  TSceneColor BrushColor;
  bool Smooth = true;
  std::vector<TShape> Shapes;
};
