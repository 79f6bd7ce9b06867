/*
 * Passes scenes and text measuring on to the canvas, turning each UTF-8 std::string into a
 * QString.
 */
#include "drawing/ScenePainting.h"

#include "drawing/Canvas.h"

#include <QString>

void PaintScene(TCanvas& Canvas, const TScene& Scene) {
  Canvas.Paint(Scene);
}

TMeasureText MeasureOn(const TCanvas& Canvas) {
  return [&Canvas](const std::string& Text, int32_t FontSize) {
    return Canvas.MeasureText(QString::fromStdString(Text), FontSize);
  };
}
