#pragma once

// A canvas that draws nothing: it speaks the desktop canvas's terms (pen, brush, font,
// rectangle, ellipse, polygon, move-to, line-to, text) and writes each shape it is given, with
// the pen, brush and font it is drawn in, to the end of a scene. The figure's drawing is written
// once against it; each front end paints the scene.

#include "figure/LabelLayout.h"
#include "scene/Scene.h"

#include <span>
#include <string>
#include <vector>

// The surface's size in pixels.
struct TSurfaceSize {
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const TSurfaceSize&, const TSurfaceSize&) = default;
};
// The surface's font size: the designed form is set in it at 11 pixels, and the surface writes
// in it until told otherwise.
inline constexpr int32_t kSurfaceFontPixels = 11;

// A text's box holds the text's advance and the font's line height, each rounded up to whole
// pixels, with this much room across on either side and down above and below: the text stands
// kTextMarginX in from the box's left and kTextMarginY down from its top.
inline constexpr int32_t kTextMarginX = 3;
inline constexpr int32_t kTextMarginY = 1;
[[nodiscard]] TTextSize TextBoxOf(const TTextMetrics& Metrics);

class TSceneCanvas {
public:
  // Draws at the end of Target, on a surface of Size; Measurer sets the texts and must outlive
  // the canvas.
  TSceneCanvas(TScene& Target, TSurfaceSize Size, const TMeasureText& Measurer);

  [[nodiscard]] TSurfaceSize SurfaceSize() const { return Surface; }

  void SetPenColor(TSceneColor Color) { Pen.Color = Color; }
  void SetPenWidth(int32_t Width) { Pen.Width = Width; }
  void SetPenStyle(TSceneDash Style) { Pen.Dash = Style; }
  // Setting the brush colour makes the brush solid; a colour's alpha lets what lies under show.
  void SetBrushColor(TSceneColor Color) { Brush = {true, Color}; }
  // A clear brush keeps no colour, so that two clear brushes are equal.
  void SetBrushClear() { Brush = {}; }
  void SetFontColor(TSceneColor Color) { FontColor = Color; }
  void SetFontSize(int32_t Pixels) { FontSize = Pixels; }

  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void Polygon(std::span<const TPoint> Points);
  void MoveTo(int32_t X, int32_t Y) { PenPosition = {X, Y}; }
  void LineTo(int32_t X, int32_t Y);
  // Move-to L's start, line-to its end.
  void Segment(TLine L);

  // The text's box at the current font size, from the caller's measure (TextBoxOf); each text
  // and size is measured once, however often it is asked for.
  [[nodiscard]] TTextSize TextExtent(const std::string& Text) const;
  void TextOut(int32_t X, int32_t Y, const std::string& Text);

private:
  TPrimitive& Add(TPrimitiveKind Kind, TPoint A, TPoint B);

  struct TMeasured {
    std::string Text;
    int32_t FontSize = 0;
    TTextMetrics Metrics;
  };
  [[nodiscard]] const TTextMetrics& Metrics(const std::string& Text) const;

  TScene& Scene;
  TSurfaceSize Surface;
  const TMeasureText& Measure;
  TScenePen Pen;
  TSceneBrush Brush;
  TSceneColor FontColor;
  int32_t FontSize = kSurfaceFontPixels;
  TPoint PenPosition;
  // A figure writes a dozen texts at most: a list searched from the start will do.
  mutable std::vector<TMeasured> Measured;
};
