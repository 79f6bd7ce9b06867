#pragma once

// A scene painted through the canvas: each primitive in order, in the pen, brush and font it
// carries, resolved for the canvas's painter.

#include "scene/Scene.h"

#include <QColor>

class TCanvas;

[[nodiscard]] inline QColor QColorOf(TSceneColor C) {
  return QColor(C.R, C.G, C.B, C.A);
}

void PaintScene(TCanvas& Canvas, const TScene& Scene);

// Texts as the canvas's font sets them at the size asked for. The canvas must outlive it.
[[nodiscard]] TMeasureText MeasureOn(const TCanvas& Canvas);
