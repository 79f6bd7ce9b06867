#pragma once

// The proof in space on the page: the view the page's drags and keys turn, the proof asked for,
// the picture's size and the words in the page's language, and each frame of the page's figure
// as the scene (scene/ProofScene.h) and the layout of its words (scene/ProofLayout.h) give it,
// as the desktop's proof window paints them. The page builds none of it until the proof is
// opened.
//
// A frame comes as words for the script to read through a typed view of the module's memory
// without a call per shape: the shapes in painting order (the scene's, then the boxes and the
// key's symbols of the words), each as the words TProofWord names and then its points' X and Y
// in turn (the boxes of the words as polygons); and the words as the surface's text primitives
// (web/SceneBuffer.h). The words of the
// shapes are doubles, as the scene's points are: a colour is 0xRRGGBBAA, a kind, fill or dash a
// value of TProofShapeKind, TProofFill or TSceneDash, which the binding names.

#include "figure/Figure.h"
#include "figure/SphereProof.h"
#include "scene/ProofLayout.h"
#include "scene/ProofScene.h"
#include "scene/ProofView.h"
#include "scene/ProofWords.h"
#include "scene/Scene.h"
#include "scene/Shapes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The words of one shape, in their order; Points is where its points begin.
enum class TProofWord : int32_t {
  Kind,
  Fill,
  FillColor,
  PenShown,
  PenColor,
  // The pen as the canvas strokes it (see ProofStrokeOf): its width, and its dashes drawn and
  // left out, 0 for a solid line.
  PenWidth,
  DashOn,
  DashOff,
  Radius,
  ShadeCentreX,
  ShadeCentreY,
  ShadeRadius,
  ShadeFocusX,
  ShadeFocusY,
  // The shade's colours at kShadeStops, from the highlight out.
  ShadeColor1,
  ShadeColor2,
  ShadeColor3,
  ShadeColor4,
  PointCount,
  Points,
};

inline constexpr int32_t kProofWordsPerShape = static_cast<int32_t>(TProofWord::Points);

// The shapes as words for a canvas of Ratio device pixels to a pixel of the picture: the count,
// then each shape (see TProofWord). Words' room is kept for the next frame: a drag flattens one
// at every move.
void FlattenProofShapes(const std::vector<TProofShape>& Scene,
                        const std::vector<TProofShape>& Overlay, double Ratio,
                        std::vector<double>& Words);

// What the page shows round the picture.
struct TPageProofState {
  TProofKind Shown = TProofKind::None;
  TProofChoices Choices;
  // Whether the page shows its choice of proof over the picture (at kProofChoiceAt), with the
  // steps' buttons beside it.
  bool ChoiceShown = false;
  // The step asked for, 0 for the whole proof (see kProofSteps; a step shows where a proof is
  // shown), and whether Previous and Next go anywhere from it.
  int32_t Step = 0;
  bool StepByStep = false;
  bool CanStepBack = false;
  bool CanStepOn = false;
  // The picture's name, and what a screen reader hears of it; at a step, the step's line alone,
  // which the page's live region says as it changes ("" for the whole proof).
  std::string Name;
  std::string Description;
  std::string StepLine;
};

// What the page lays the picture out and paints it by: its size where there is room and its
// least size, the choice of proof's corner, the stops of the shading and the
// sky's colours, top and bottom.
struct TPageProofFacts {
  TProofSize Size;
  TProofSize LeastSize;
  TPoint ChoiceAt;
  std::array<double, kShadeStops.size()> ShadeStops{};
  // Colour words, as the shapes'.
  double SkyTop = 0;
  double SkyBottom = 0;
};

class TPageProof {
public:
  TPageProof();

  // Shows the proof of Figure; true when that is another figure than the one it showed.
  bool Follow(const TFigure& Figure);

  void SetSize(int32_t Width, int32_t Height);
  [[nodiscard]] TProofSize Size() const { return PictureSize; }
  // The height the page's choice of proof takes over the picture.
  void SetChoiceHeight(int32_t Height) { ChoiceHeight = Height; }
  // The words in the page's language, their numbers with Decimal as the decimal sign.
  void SetWords(const TProofWords& Words, const std::string& Decimal);

  // A drag from (FromX, FromY) to (ToX, ToY) on the picture, a key's turn, the wheel's notches
  // (in when positive), and Home.
  void TurnBall(double FromX, double FromY, double ToX, double ToY);
  void Turn(TProofTurn Toward, bool Large);
  void Zoom(double Notches);
  void ResetView();
  [[nodiscard]] const TProofView& View() const { return ViewState; }
  void SetView(const TProofView& View);

  // The proof asked for: shown wherever it holds, the other one where only that does.
  void SetPreferred(TProofKind Kind) { Preferred = Kind; }
  [[nodiscard]] TProofKind PreferredProof() const { return Preferred; }

  // The proof step by step from step 1 (On), or whole; the step after (Direction > 0) or before
  // the one shown, as the desktop's proof window goes: true when it moved.
  void SetStepByStep(bool On);
  bool StepBy(int32_t Direction);

  [[nodiscard]] TPageProofState State() const;
  [[nodiscard]] static TPageProofFacts Facts();

  // The frame's shapes for a canvas of Ratio device pixels to a pixel of the picture, with its
  // words measured by Measure; valid until the next call.
  [[nodiscard]] const std::vector<double>& Frame(const TMeasureText& Measure, double Ratio);
  // The words this frame laid out, as the shapes a canvas of Scale device pixels a picture pixel
  // paints, their bytes in TextShapeBytes (see web/SceneBuffer.h); valid until the next call.
  [[nodiscard]] const std::vector<TPaintFloat>& TextShapes(TPaintFloat Scale);
  [[nodiscard]] const std::string& TextShapeBytes() const { return TextBytes; }

private:
  TFigure FigureShown;
  TSphereProof Proof;
  TProofWords Words;
  TProofView ViewState;
  TProofKind Preferred = TProofKind::TouchingPlanes;
  TProofSize PictureSize = kProofPictureSize;
  int32_t ChoiceHeight = 0;
  int32_t ProofStep = 0;
  std::vector<double> ShapeWords;
  TScene TextScene;
  std::vector<TShape> TextShapeList;
  std::vector<TPaintFloat> TextShapeWords;
  std::string TextBytes;
};
