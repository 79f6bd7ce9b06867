#include "scene/SvgWriter.h"

#include "geometry/Conversions.h"
#include "scene/Shapes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Text for XML: its markup characters as entities, and the control characters XML 1.0 has no
// place for left out.
std::string Escaped(const std::string& Text) {
  std::string Out;
  Out.reserve(Text.size());
  for (const char C : Text) {
    switch (C) {
    case '&':
      Out += "&amp;";
      break;
    case '<':
      Out += "&lt;";
      break;
    case '>':
      Out += "&gt;";
      break;
    case '"':
      Out += "&quot;";
      break;
    default:
      if (static_cast<unsigned char>(C) >= 0x20 || C == '\t' || C == '\n')
        Out += C;
    }
  }
  return Out;
}

std::string Colour(TSceneColor C) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string Out = "#";
  for (const uint8_t V : {C.R, C.G, C.B}) {
    Out += Digits[V >> 4];
    Out += Digits[V & 15];
  }
  return Out;
}

// The colour's alpha as an opacity attribute named Key, none where it is opaque.
std::string Opacity(TSceneColor C, const char* Key) {
  if (C.A == 255)
    return {};
  return std::string(" ") + Key + "=\"" + ShapeNumber(C.A / TPaintFloat(255)) + '"';
}

std::string Attribute(const char* Key, TPaintFloat Value) {
  return std::string(" ") + Key + "=\"" + ShapeNumber(Value) + '"';
}

std::string FillOf(const TShape& S) {
  if (!S.Filled)
    return " fill=\"none\"";
  return " fill=\"" + Colour(S.Fill) + '"' + Opacity(S.Fill, "fill-opacity");
}

std::string StrokeOf(const TShapeStroke& S) {
  if (S.Width <= 0)
    return {};
  std::string Out = " stroke=\"" + Colour(S.Color) + '"' + Opacity(S.Color, "stroke-opacity") +
                    Attribute("stroke-width", S.Width);
  if (S.Dashed) {
    Out += " stroke-dasharray=\"" + ShapeNumber(S.On) + ' ' + ShapeNumber(S.Off) + '"';
    if (S.Phase != 0)
      Out += Attribute("stroke-dashoffset", S.Phase);
  }
  return Out;
}

std::string Points(const std::vector<TPaintPoint>& List) {
  std::string Out;
  for (const TPaintPoint P : List) {
    if (!Out.empty())
      Out += ' ';
    Out += ShapeNumber(P.X) + ',' + ShapeNumber(P.Y);
  }
  return Out;
}

void Write(std::string& Out, const TShape& S) {
  switch (S.Kind) {
  case TShapeKind::Fill:
    Out += "<rect" + Attribute("x", S.A.X) + Attribute("y", S.A.Y) +
           Attribute("width", S.B.X - S.A.X) + Attribute("height", S.B.Y - S.A.Y) + FillOf(S) +
           "/>\n";
    break;
  case TShapeKind::Line:
    Out += "<line" + Attribute("x1", S.A.X) + Attribute("y1", S.A.Y) + Attribute("x2", S.B.X) +
           Attribute("y2", S.B.Y) + " fill=\"none\"" + StrokeOf(S.Stroke) + "/>\n";
    break;
  case TShapeKind::Ellipse: {
    const TPaintFloat Cx = (S.A.X + S.B.X) / 2, Cy = (S.A.Y + S.B.Y) / 2;
    const TPaintFloat Rx = (S.B.X - S.A.X) / 2, Ry = (S.B.Y - S.A.Y) / 2;
    Out += Rx == Ry ? "<circle" + Attribute("cx", Cx) + Attribute("cy", Cy) + Attribute("r", Rx)
                    : "<ellipse" + Attribute("cx", Cx) + Attribute("cy", Cy) + Attribute("rx", Rx) +
                          Attribute("ry", Ry);
    Out += FillOf(S) + StrokeOf(S.Stroke) + "/>\n";
    break;
  }
  case TShapeKind::Polyline:
    Out +=
        "<polyline points=\"" + Points(S.Points) + "\" fill=\"none\"" + StrokeOf(S.Stroke) + "/>\n";
    break;
  case TShapeKind::Polygon:
    Out += "<polygon points=\"" + Points(S.Points) + '"' + FillOf(S) + StrokeOf(S.Stroke) + "/>\n";
    break;
  case TShapeKind::Text:
    // Arial alone: a list of families is read as one name by some renderers, which then fall
    // back to another font; every system the file goes to has Arial or its metric twin under
    // that name.
    Out += "<text" + Attribute("x", S.A.X) + Attribute("y", S.A.Y) +
           " font-family=\"Arial\" font-size=\"" + std::to_string(S.FontSize) + "\" fill=\"" +
           Colour(S.Fill) + '"' + Opacity(S.Fill, "fill-opacity") + '>' + Escaped(S.Text) +
           "</text>\n";
    break;
  }
}

} // namespace

std::string SceneSvg(const TScene& Scene, TSurfaceSize Surface, const TSvgTitle& Title) {
  const std::string W = std::to_string(Surface.Width);
  const std::string H = std::to_string(Surface.Height);
  std::string Out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                    W + "pt\" height=\"" + H + "pt\" viewBox=\"0 0 " + W + ' ' + H + "\">\n";
  Out += "<title>" + Escaped(Title.Title) + "</title>\n";
  Out += "<desc>" + Escaped(Title.Description) + "</desc>\n";
  // The canvas's joins and ends: flat, and mitred up to twice the width as Qt's painter mitres.
  Out += "<g stroke-linecap=\"butt\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\">\n";
  for (const TShape& S : ResolveScene(Scene, {Surface, {}, TOutside::Cut}))
    Write(Out, S);
  Out += "</g>\n</svg>\n";
  return Out;
}
