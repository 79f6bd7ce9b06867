#pragma once

// The drawing surface in the terms the figure is drawn in: a pen (colour, width), a brush
// (colour, clear or solid), rectangles, ellipses, and lines by move-to and line-to.
//
// Pixel rules: the point (X, Y) is the centre of pixel (X, Y), so axis-aligned 1-pixel lines
// stay sharp under antialiasing; a rectangle (X1, Y1, X2, Y2) covers pixels X1..X2 - 1 with
// its outline on the outermost ones, and the ellipse in a box is centred on the box's middle point
// with half its width and height as radii, so a circle's rim lies exactly at its radius from its
// centre. Lines are clipped in floating point before they reach the painter, which does not promise
// to draw coordinates far outside the surface.

#include "UGeometry.h"

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QSize>

class QPainter;

class TCanvas {
public:
  // Surface is the size of the area that can be seen; lines are clipped just outside it.
  TCanvas(QPainter& Painter, QSize Surface);

  void SetPenColor(QColor Color);
  void SetPenWidth(int Width);
  // Setting the brush colour makes the brush solid.
  void SetBrushColor(QColor Color);
  void SetBrushClear();

  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void MoveTo(int32_t X, int32_t Y);
  void LineTo(int32_t X, int32_t Y);

private:
  void ApplyPen();
  // The surface grown by a little more than the pen, where clipped lines may end unseen.
  [[nodiscard]] QRectF Reach() const;

  QPainter& Painter;
  QSize Surface;
  QPen Pen;
  TPoint PenPosition;
};
