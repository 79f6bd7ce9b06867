#pragma once

// A scene painted through the canvas, which keeps every pixel rule: each primitive in order, in
// the pen, brush and font it carries.

#include "scene/Scene.h"

#include <QColor>

class TCanvas;

[[nodiscard]] inline QColor QColorOf(TSceneColor C) {
  return QColor(C.R, C.G, C.B, C.A);
}

void PaintScene(TCanvas& Canvas, const TScene& Scene);

// Texts measured in the canvas's font at the size asked for. The canvas must outlive it.
[[nodiscard]] TMeasureSceneText MeasureOn(TCanvas& Canvas);
