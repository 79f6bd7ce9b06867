#include "scene/SvgWriter.h"

#include "geometry/Conversions.h"
#include "scene/Shapes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The file as it is written, element by element, each attribute appended where it goes: an SVG
// holds a hundred elements at most, and a writer that builds no strings of its own stays small
// on the page.
class TSvgOut {
public:
  explicit TSvgOut(std::string& Target) : Out(Target) {}

  // Text for XML: its markup characters as entities, and the control characters XML 1.0 has no
  // place for left out.
  void Escaped(const std::string& Text) {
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
  }

  void Key(const char* Name) {
    Out += ' ';
    Out += Name;
    Out += "=\"";
  }
  void Number(const char* Name, TPaintFloat Value) {
    Key(Name);
    Out += ShapeNumber(Value);
    Out += '"';
  }
  void Colour(const char* Name, TSceneColor C) {
    static constexpr char Digits[] = "0123456789abcdef";
    Key(Name);
    Out += '#';
    for (const uint8_t V : {C.R, C.G, C.B}) {
      Out += Digits[V >> 4];
      Out += Digits[V & 15];
    }
    Out += '"';
  }
  // The colour and, where it lets what lies under show, its opacity.
  void Paint(const char* Name, const char* Opacity, TSceneColor C) {
    Colour(Name, C);
    if (C.A != 255)
      Number(Opacity, C.A / TPaintFloat(255));
  }

  void Fill(const TShape& S) {
    if (S.Filled)
      Paint("fill", "fill-opacity", S.Fill);
    else
      Out += " fill=\"none\"";
  }
  void Stroke(const TShapeStroke& S) {
    if (S.Width <= 0)
      return;
    Paint("stroke", "stroke-opacity", S.Color);
    Number("stroke-width", S.Width);
    if (!S.Dashed)
      return;
    Key("stroke-dasharray");
    Out += ShapeNumber(S.On);
    Out += ' ';
    Out += ShapeNumber(S.Off);
    Out += '"';
    if (S.Phase != 0)
      Number("stroke-dashoffset", S.Phase);
  }
  void Points(const std::vector<TPaintPoint>& List) {
    Key("points");
    for (std::size_t I = 0; I < List.size(); ++I) {
      if (I > 0)
        Out += ' ';
      Out += ShapeNumber(List[I].X);
      Out += ',';
      Out += ShapeNumber(List[I].Y);
    }
    Out += '"';
  }

  void Write(const TShape& S) {
    switch (S.Kind) {
    case TShapeKind::Fill:
      Out += "<rect";
      Number("x", S.A.X);
      Number("y", S.A.Y);
      Number("width", S.B.X - S.A.X);
      Number("height", S.B.Y - S.A.Y);
      Fill(S);
      break;
    case TShapeKind::Line:
      Out += "<line";
      Number("x1", S.A.X);
      Number("y1", S.A.Y);
      Number("x2", S.B.X);
      Number("y2", S.B.Y);
      Out += " fill=\"none\"";
      Stroke(S.Stroke);
      break;
    case TShapeKind::Ellipse: {
      const TPaintFloat Rx = (S.B.X - S.A.X) / 2, Ry = (S.B.Y - S.A.Y) / 2;
      Out += Rx == Ry ? "<circle" : "<ellipse";
      Number("cx", (S.A.X + S.B.X) / 2);
      Number("cy", (S.A.Y + S.B.Y) / 2);
      if (Rx == Ry) {
        Number("r", Rx);
      } else {
        Number("rx", Rx);
        Number("ry", Ry);
      }
      Fill(S);
      Stroke(S.Stroke);
      break;
    }
    case TShapeKind::Polyline:
      Out += "<polyline";
      Points(S.Points);
      Out += " fill=\"none\"";
      Stroke(S.Stroke);
      break;
    case TShapeKind::Polygon:
      Out += "<polygon";
      Points(S.Points);
      Fill(S);
      Stroke(S.Stroke);
      break;
    case TShapeKind::Text:
      // Arial alone: a list of families is read as one name by some renderers, which then fall
      // back to another font; every system the file goes to has Arial or its metric twin under
      // that name.
      Out += "<text";
      Number("x", S.A.X);
      Number("y", S.A.Y);
      Out += " font-family=\"Arial\" font-size=\"";
      Out += std::to_string(S.FontSize);
      Out += '"';
      Paint("fill", "fill-opacity", S.Fill);
      Out += '>';
      Escaped(S.Text);
      Out += "</text>\n";
      return;
    }
    Out += "/>\n";
  }

private:
  std::string& Out;
};

} // namespace

std::string SceneSvg(const TScene& Scene, TSurfaceSize Surface, const TSvgTitle& Title) {
  const std::string W = std::to_string(Surface.Width);
  const std::string H = std::to_string(Surface.Height);
  std::string Out;
  TSvgOut Svg(Out);
  Out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  Svg.Key("width");
  Out += W + "pt\"";
  Svg.Key("height");
  Out += H + "pt\"";
  Svg.Key("viewBox");
  Out += "0 0 " + W + ' ' + H + "\">\n<title>";
  Svg.Escaped(Title.Title);
  Out += "</title>\n<desc>";
  Svg.Escaped(Title.Description);
  Out += "</desc>\n";
  // The canvas's joins and ends: flat, and mitred up to twice the width as Qt's painter mitres.
  Out += "<g stroke-linecap=\"butt\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\">\n";
  for (const TShape& S : ResolveScene(Scene, {Surface, {}, TOutside::Cut}))
    Svg.Write(S);
  Out += "</g>\n</svg>\n";
  return Out;
}
