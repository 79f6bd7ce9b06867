#pragma once

// The surface as the window paints it at ratio 1, on grey so that every pixel the drawing leaves
// unpainted shows, with the window's marks drawn after the figure.

#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureViews.h"
#include "figure/Figure.h"

#include <QImage>
#include <QPainter>

struct TMarks {
  int Selected = 0;
  bool Focus = false;
};

inline QImage DrawSurface(const TFigure& F, const TViews& Views, TMarks Marks = {}) {
  QImage Image(569, 569, QImage::Format_RGB32);
  Image.fill(Qt::gray);
  QPainter Painter(&Image);
  TCanvas Canvas(Painter, QSize(569, 569));
  DrawFigure(Canvas, F, 937, 635, Views);
  if (Marks.Selected)
    DrawSelection(Canvas, F, Marks.Selected);
  if (Marks.Focus)
    DrawFocusFrame(Canvas);
  return Image;
}
