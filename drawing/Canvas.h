#pragma once

// The drawing surface in the terms the figure is drawn in: a pen (colour, width, style), a brush
// (colour, clear or solid), a font (colour, size), rectangles, ellipses, polygons, lines by
// move-to and line-to or as whole segments, and text on a box.
//
// Pixel rules: the point (X, Y) is the centre of pixel (X, Y), so axis-aligned 1-pixel lines
// stay sharp under antialiasing; a rectangle (X1, Y1, X2, Y2) covers pixels X1..X2 - 1 with
// its outline on the outermost ones, and the ellipse in a box is centred on the box's middle point
// with half its width and height as radii, so a circle's rim lies exactly at its radius from its
// centre. A polygon joins its points, each a pixel centre, in order and back to the first, filled
// with the brush and outlined with the pen. Lines and polygons are clipped in floating point
// before they reach the painter, which does not promise to draw coordinates far outside the
// surface.
//
// Device pixels: where the painter only scales and shifts (a display's pixel ratio, a zoom), a
// rectangle's edges move to the nearest boundary between device pixels and each band of its
// outline is max(1, Round(W * scale)) device pixels wide, so that the surface's black edges are
// solid at every scale, with no grey half pixel beside them. A 1-pixel line that runs along an
// axis likewise covers a band of max(1, Round(scale)) whole device pixels round its centre. At a
// whole-number scale both are where the rules above put them; under a turn or a shear nothing
// moves.
//
// Dashes: the Dash pen lays 6 pixels drawn, 4 left out; the Dot pen 1 and 1. A line's pattern
// starts at its own start point, wherever the clipping cuts it, so that the dashes that show do
// not depend on how far off the surface the line begins. A rectangle with a dashed or dotted pen
// lays the pattern along each edge from its left or top end; where its edges snap, so do the
// dashes and gaps, each a whole number of device pixels and at least one.
//
// Text: Arial (where it is missing, the metric twin Liberation Sans) at the font size in surface
// pixels, unhinted, so that it measures the same at every scale and in every export. TextExtent
// is the text's advance and the font's line height, each rounded up, plus kTextMarginX across and
// kTextMarginY down on each side; TextOut covers exactly those pixels from its top-left corner,
// filled with the brush unless it is clear, with the text inside the margin in the font colour.

#include "geometry/UGeometry.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QSize>

#include <span>

class QPainter;
class QString;

enum class TPenStyle { Solid, Dash, Dot };

// Clips the segment A-B to Box (Liang-Barsky); false when no part of it lies inside. T0 is how
// far along A-B, as a fraction, the clipped segment begins.
bool ClipSegment(QPointF& A, QPointF& B, const QRectF& Box, double& T0);
// Whether the rim of the circle about Centre with radius R passes within Grow of Box: the box's
// nearest point lies inside the rim, its farthest outside.
bool RimMeetsBox(QPointF Centre, double R, const QRectF& Box, double Grow = 0);

// The surface's font: Arial, or where it is missing its metric twin Liberation Sans, at Pixels.
// The form is set in it at the designed 11 pixels and the surface, its child, inherits it; the
// canvas writes in it at the font size it is given, unhinted.
inline constexpr int kSurfaceFontPixels = 11;
[[nodiscard]] QFont SurfaceFont(int Pixels = kSurfaceFontPixels);

inline constexpr int kTextMarginX = 3;
inline constexpr int kTextMarginY = 1;

// What becomes of the parts of rectangles and lines outside the surface: left for the painter's
// own clip to cut (a window, an image, a PDF page), or cut off by the canvas, for a painter that
// keeps all it is given (an SVG file, whose every element an editor shows, inside its view or
// not). Circles, dots, markers and text are drawn whole either way: each is a shape of the figure
// or lies on the surface.
enum class TOutside { Clipped, Cut };

class TCanvas {
public:
  // Size is that of the area that can be seen; lines are clipped just outside it, or with
  // TOutside::Cut at its edges, as are rectangles.
  TCanvas(QPainter& Target, QSize Size, TOutside Beyond = TOutside::Clipped);

  [[nodiscard]] QSize SurfaceSize() const { return Surface; }

  void SetPenColor(QColor Color);
  void SetPenWidth(int Width);
  void SetPenStyle(TPenStyle Style);
  // Setting the brush colour makes the brush solid; a colour's alpha lets what lies under show.
  void SetBrushColor(QColor Color);
  void SetBrushClear();
  void SetFontColor(QColor Color);
  void SetFontSize(int Pixels);

  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void Polygon(std::span<const TPoint> Points);
  void MoveTo(int32_t X, int32_t Y);
  void LineTo(int32_t X, int32_t Y);
  // Move-to L's start, line-to its end.
  void Segment(TLine L);

  [[nodiscard]] QSize TextExtent(const QString& Text) const;
  // Extent is TextExtent(Text), measured already as a scene carries it: each measure shapes the
  // text anew.
  void TextOut(int32_t X, int32_t Y, const QString& Text, QSize Extent);

private:
  void ApplyPen();
  // The surface grown by a little more than the pen, where clipped lines may end unseen.
  [[nodiscard]] QRectF Reach() const;
  // Where lines are clipped: Reach, or the surface itself when parts outside are cut.
  [[nodiscard]] QRectF LineBounds() const;
  // Box, or the part of it on the surface when parts outside are cut.
  [[nodiscard]] QRectF Kept(const QRectF& Box) const;
  // Strokes A-B in the pen, its dash pattern begun Along pixels before A.
  void StrokeLine(QPointF A, QPointF B, double Along);
  // Fills Box with its edges on device pixels, as the rectangle's rule says.
  void FillSnapped(const QRectF& Box, const QBrush& Brush);

  QPainter& Painter;
  QSize Surface;
  TOutside Outside;
  QPen Pen;
  TPenStyle PenStyle = TPenStyle::Solid;
  QFont Font;
  QColor FontColor;
  TPoint PenPosition;
};
