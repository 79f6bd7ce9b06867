#include "drawing/ScenePainting.h"

#include "drawing/Canvas.h"

#include <QString>

namespace {

TPenStyle PenStyleOf(TSceneDash Dash) {
  switch (Dash) {
  case TSceneDash::Dash:
    return TPenStyle::Dash;
  case TSceneDash::Dot:
    return TPenStyle::Dot;
  case TSceneDash::Solid:
    break;
  }
  return TPenStyle::Solid;
}

} // namespace

void PaintScene(TCanvas& Canvas, const TScene& Scene) {
  // The canvas's state is set only where a primitive's differs from the one before: each change
  // of the pen hands the painter a new one.
  bool First = true;
  TScenePen Pen;
  TSceneBrush Brush;
  for (const TPrimitive& P : Scene.Primitives) {
    if (First || P.Pen.Color != Pen.Color)
      Canvas.SetPenColor(QColorOf(P.Pen.Color));
    if (First || P.Pen.Width != Pen.Width)
      Canvas.SetPenWidth(P.Pen.Width);
    if (First || P.Pen.Dash != Pen.Dash)
      Canvas.SetPenStyle(PenStyleOf(P.Pen.Dash));
    if (First || P.Brush != Brush) {
      if (P.Brush.Solid)
        Canvas.SetBrushColor(QColorOf(P.Brush.Color));
      else
        Canvas.SetBrushClear();
    }
    First = false;
    Pen = P.Pen;
    Brush = P.Brush;
    switch (P.Kind) {
    case TPrimitiveKind::Rectangle:
      Canvas.Rectangle(P.A.X, P.A.Y, P.B.X, P.B.Y);
      break;
    case TPrimitiveKind::Ellipse:
      Canvas.Ellipse(P.A.X, P.A.Y, P.B.X, P.B.Y);
      break;
    case TPrimitiveKind::Polygon:
      Canvas.Polygon(P.Points);
      break;
    case TPrimitiveKind::Segment:
      Canvas.Segment({P.A, P.B});
      break;
    case TPrimitiveKind::Text:
      Canvas.SetFontSize(P.FontSize);
      Canvas.SetFontColor(QColorOf(P.TextColor));
      Canvas.TextOut(P.A.X, P.A.Y, QString::fromStdString(P.Text), QSize(P.B.X, P.B.Y));
      break;
    }
  }
}

TMeasureSceneText MeasureOn(TCanvas& Canvas) {
  return [&Canvas](const std::string& Text, int32_t FontSize) {
    Canvas.SetFontSize(FontSize);
    const QSize Extent = Canvas.TextExtent(QString::fromStdString(Text));
    return TTextExtent{Extent.width(), Extent.height()};
  };
}
