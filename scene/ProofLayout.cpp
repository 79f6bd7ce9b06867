#include "scene/ProofLayout.h"

#include "scene/FigureScene.h"
#include "scene/SceneCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

TProofWordBox WordBox(TFloat Left, TFloat Top, TFloat Right, TFloat Bottom) {
  constexpr TFloat Radius = 5;
  constexpr int Chords = static_cast<int>(kProofBoxArcPoints) - 1;
  // The corners clockwise from the top left: each one's centre and the angle it starts at, in
  // quarter turns.
  const std::pair<TFloatPoint, int> Corners[] = {{{Left + Radius, Top + Radius}, 2},
                                                 {{Right - Radius, Top + Radius}, 3},
                                                 {{Right - Radius, Bottom - Radius}, 0},
                                                 {{Left + Radius, Bottom - Radius}, 1}};
  TProofWordBox Box;
  for (const auto& [Centre, From] : Corners)
    for (int K = 0; K <= Chords; ++K) {
      const TFloat Angle = std::numbers::pi_v<TFloat> / 2 * (From + TFloat(K) / Chords);
      Box.Outline.push_back(
          {Centre.X + Radius * std::cos(Angle), Centre.Y + Radius * std::sin(Angle)});
    }
  return Box;
}

// Lines as long as fit Width, each with its box's height.
struct TLines {
  std::vector<std::string> Texts;
  int32_t Widest = 0;
  int32_t Height = 0;
};

TLines Wrapped(TSceneCanvas& Canvas, const std::string& Text, int32_t FontSize, int32_t Width) {
  Canvas.SetFontSize(FontSize);
  TLines Lines;
  Lines.Texts = WrapText(Canvas, Text, Width);
  for (const std::string& Line : Lines.Texts) {
    const TTextSize Extent = Canvas.TextExtent(Line);
    Lines.Widest = std::max(Lines.Widest, Extent.Width);
    Lines.Height += Extent.Height;
  }
  return Lines;
}

// Writes Lines one under the other from (X, Y).
void WriteLines(TSceneCanvas& Canvas, const TLines& Lines, int32_t FontSize, int32_t X, int32_t Y) {
  Canvas.SetFontSize(FontSize);
  for (const std::string& Line : Lines.Texts) {
    Canvas.TextOut(X, Y, Line);
    Y += Canvas.TextExtent(Line).Height;
  }
}

TProofShape Moved(TProofShape Shape, TFloat Dx, TFloat Dy) {
  for (TFloatPoint& P : Shape.Points)
    P = {P.X + Dx, P.Y + Dy};
  Shape.Shade.Centre = {Shape.Shade.Centre.X + Dx, Shape.Shade.Centre.Y + Dy};
  Shape.Shade.Focus = {Shape.Shade.Focus.X + Dx, Shape.Shade.Focus.Y + Dy};
  return Shape;
}

// The boxes of the lines, margins included, keep 9 pixels from the picture's right; the status
// line's start 9 pixels in and down, or 7 pixels below the choice of proof.
constexpr int32_t kRight = 9;
constexpr int32_t kStatusLeft = 9;
constexpr int32_t kStatusTop = 9;
constexpr int32_t kBelowChoice = 7;
// A box for words reaches this far round the boxes of its lines.
constexpr TFloat kBoxReach = 2.5;
// The key: its rows at least 18 pixels high and 12 above the picture's bottom, each symbol
// about a point 24 pixels in, the words from 45 pixels in; its box from 8.5 pixels in and up
// from the bottom, 4.5 above the rows and 5.5 beyond the widest line.
constexpr int32_t kKeyRow = 18;
constexpr int32_t kKeyBottom = 12;
constexpr int32_t kKeySymbolX = 24;
constexpr int32_t kKeyTextX = 45;
constexpr TFloat kKeyBoxEdge = 8.5;
constexpr TFloat kKeyBoxAbove = 4.5;
constexpr TFloat kKeyBoxBeyond = 5.5;

} // namespace

TProofShape WordBoxShape(const TProofWordBox& Box) {
  TProofShape Shape;
  Shape.Kind = TProofShapeKind::Polygon;
  Shape.Points = Box.Outline;
  Shape.Fill = TProofFill::Solid;
  Shape.FillColor = kProofBoxColour;
  Shape.Pen = {true, kProofBoxEdgeColour, 0, TSceneDash::Solid};
  return Shape;
}

TProofOverlay LayOutProofWords(const TProofScene& Scene, const TMeasureText& Measure,
                               int32_t ChoiceHeight) {
  TProofOverlay Overlay;
  const TProofSize Size = Scene.Size;
  TSceneCanvas Canvas(Overlay.Texts, {Size.Width, Size.Height}, Measure);
  Canvas.SetBrushClear();
  Canvas.SetFontColor(kProofTextColour);
  Overlay.ChoiceShown = OffersProofChoice(Scene.Shown);

  const int32_t StatusTop =
      Overlay.ChoiceShown ? kProofChoiceAt.Y + ChoiceHeight + kBelowChoice : kStatusTop;
  const TLines Status =
      Wrapped(Canvas, Scene.Status, kProofStatusFontPixels, Size.Width - kStatusLeft - kRight);
  if (!Status.Texts.empty())
    Overlay.Boxes.push_back(WordBox(kStatusLeft - kBoxReach, StatusTop - kBoxReach,
                                    kStatusLeft + Status.Widest + kBoxReach,
                                    StatusTop + Status.Height + kBoxReach));
  WriteLines(Canvas, Status, kProofStatusFontPixels, kStatusLeft, StatusTop);

  if (Scene.Key.empty())
    return Overlay;
  std::vector<TLines> Rows;
  std::vector<int32_t> Heights;
  int32_t Widest = 0, Height = 0;
  for (const TProofKeyRow& Row : Scene.Key) {
    Rows.push_back(Wrapped(Canvas, Row.Text, kProofKeyFontPixels, Size.Width - kKeyTextX - kRight));
    Widest = std::max(Widest, Rows.back().Widest);
    Heights.push_back(std::max(kKeyRow, Rows.back().Height));
    Height += Heights.back();
  }
  const int32_t Top = Size.Height - kKeyBottom - Height;
  Overlay.Boxes.push_back(WordBox(kKeyBoxEdge, Top - kKeyBoxAbove,
                                  kKeyTextX + Widest + kKeyBoxBeyond, Size.Height - kKeyBoxEdge));
  int32_t Y = Top;
  for (std::size_t I = 0; I < Scene.Key.size(); ++I) {
    for (const TProofShape& Part : Scene.Key[I].Symbol)
      Overlay.Symbols.push_back(Moved(Part, kKeySymbolX, Y + TFloat(Heights[I]) / 2));
    WriteLines(Canvas, Rows[I], kProofKeyFontPixels, kKeyTextX,
               Y + (Heights[I] - Rows[I].Height) / 2);
    Y += Heights[I];
  }
  return Overlay;
}
