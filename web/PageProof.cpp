/*
 * Turns a figure's proof into flat lists of numbers for the page to paint. The setters and turns
 * only store the view, size, words and step; Frame then builds the scene from them, lays out its
 * labels, flattens both into one list and keeps the texts, which TextShapes resolves afterwards.
 * So Frame comes before TextShapes, and a change shows only at the next Frame. The proof itself is
 * rebuilt only when Follow is given a different figure.
 */
#include "web/PageProof.h"

#include "web/SceneBuffer.h"

#include <array>
#include <cstddef>

namespace {

// Each channel is widened to unsigned before its shift, so a red of 128 or more can't run into an
// int's sign bit. A double holds every 32-bit whole number exactly: opaque red, 0xFF0000FF,
// arrives as 4278190335.
double ColorWord(TSceneColor C) {
  return static_cast<double>((uint32_t{C.R} << 24) | (uint32_t{C.G} << 16) | (uint32_t{C.B} << 8) |
                             uint32_t{C.A});
}

void FlattenShape(const TProofShape& S, double Ratio, std::vector<double>& Words) {
  // Filled by name, so the order of the Put calls doesn't matter, but a word added to TProofWord
  // without a Put would go out as 0.
  std::array<double, kProofWordsPerShape> Head{};
  const auto Put = [&Head](TProofWord Word, double Value) {
    Head[static_cast<std::size_t>(Word)] = Value;
  };
  Put(TProofWord::Kind, static_cast<double>(S.Kind));
  Put(TProofWord::Fill, static_cast<double>(S.Fill));
  Put(TProofWord::FillColor, ColorWord(S.FillColor));
  Put(TProofWord::PenShown, S.Pen.Shown ? 1 : 0);
  Put(TProofWord::PenColor, ColorWord(S.Pen.Color));
  // Ratio reaches the pen alone: the points, radius and shade stay in the picture's pixels.
  const TProofStroke Stroke = ProofStrokeOf(S.Pen, static_cast<TFloat>(Ratio));
  Put(TProofWord::PenWidth, static_cast<double>(Stroke.Width));
  Put(TProofWord::DashOn, static_cast<double>(Stroke.On));
  Put(TProofWord::DashOff, static_cast<double>(Stroke.Off));
  Put(TProofWord::Radius, static_cast<double>(S.Radius));
  Put(TProofWord::ShadeCentreX, static_cast<double>(S.Shade.Centre.X));
  Put(TProofWord::ShadeCentreY, static_cast<double>(S.Shade.Centre.Y));
  Put(TProofWord::ShadeRadius, static_cast<double>(S.Shade.Radius));
  Put(TProofWord::ShadeFocusX, static_cast<double>(S.Shade.Focus.X));
  Put(TProofWord::ShadeFocusY, static_cast<double>(S.Shade.Focus.Y));
  constexpr std::array<TProofWord, 4> Stops{TProofWord::ShadeColor1, TProofWord::ShadeColor2,
                                            TProofWord::ShadeColor3, TProofWord::ShadeColor4};
  for (std::size_t I = 0; I < Stops.size(); ++I)
    Put(Stops[I], ColorWord(S.Shade.Colours[I]));
  // The shapes vary in length, so this count is what leads a reader to the next one: with 3 points
  // it starts 19 + 2 * 3 = 25 words on.
  Put(TProofWord::PointCount, static_cast<double>(S.Points.size()));
  Words.insert(Words.end(), Head.begin(), Head.end());
  for (const TFloatPoint P : S.Points)
    Words.insert(Words.end(), {static_cast<double>(P.X), static_cast<double>(P.Y)});
}

} // namespace

void FlattenProofShapes(const std::vector<TProofShape>& Scene,
                        const std::vector<TProofShape>& Overlay, double Ratio,
                        std::vector<double>& Words) {
  Words.clear();
  Words.push_back(static_cast<double>(Scene.size() + Overlay.size()));
  for (const std::vector<TProofShape>* Shapes : {&Scene, &Overlay})
    for (const TProofShape& S : *Shapes)
      FlattenShape(S, Ratio, Words);
}

// Proof is made from FigureShown, which works because FigureShown is declared before it and so is
// built first.
TPageProof::TPageProof() : Proof(MakeSphereProof(FigureShown)), ViewState(StartingProofView()) {}

bool TPageProof::Follow(const TFigure& Figure) {
  // The view, the step and the preferred proof are left as they are when the figure changes.
  if (ShowsSameFigure(Figure, FigureShown))
    return false;
  FigureShown = Figure;
  Proof = MakeSphereProof(Figure);
  return true;
}

void TPageProof::SetSize(int32_t Width, int32_t Height) {
  PictureSize = {Width, Height};
}

void TPageProof::SetWords(const TProofWords& Shown, const std::string& Decimal) {
  Words = Shown;
  // The number format that came with Shown is dropped for the default one, in which only the
  // decimal sign is then replaced.
  Words.Numbers = TProofWords{}.Numbers;
  Words.Numbers.Decimal = Decimal;
}

void TPageProof::TurnBall(double FromX, double FromY, double ToX, double ToY) {
  ViewState = ClampedProofView(TurnProofBall(ViewState, {FromX, FromY}, {ToX, ToY}, PictureSize));
}

void TPageProof::Turn(TProofTurn Toward, bool Large) {
  ViewState = ClampedProofView(TurnProofView(ViewState, Toward, Large));
}

void TPageProof::Zoom(double Notches) {
  ViewState = ClampedProofView(ZoomProofView(ViewState, static_cast<TFloat>(Notches)));
}

void TPageProof::ResetView() {
  ViewState = StartingProofView();
}

void TPageProof::SetView(const TProofView& View) {
  ViewState = ClampedProofView(View);
}

void TPageProof::SetStepByStep(bool On) {
  // Turning it on again at a later step goes back to step 1.
  ProofStep = On ? 1 : 0;
}

bool TPageProof::StepBy(int32_t Direction) {
  if (ShownProof(Proof, Preferred) == TProofKind::None)
    return false;
  const int32_t Next = StepProof(ProofStep, Direction);
  const bool Moved = Next != ProofStep;
  ProofStep = Next;
  return Moved;
}

TPageProofState TPageProof::State() const {
  const TProofKind Kind = ShownProof(Proof, Preferred);
  // With no proof to show, the texts are those of step 0, but ProofStep is kept, so a later figure
  // with a proof resumes at the same step.
  const int32_t Shown = Kind == TProofKind::None ? 0 : ProofStep;
  return {Kind,
          ProofChoices(Proof),
          OffersProofChoice(Kind),
          ProofStep,
          ProofStep != 0,
          ProofStep > 1,
          ProofStep != 0 && ProofStep < kProofSteps,
          Words.Name,
          ProofDescriptionWords(Proof, Kind, Words, Shown),
          Shown == 0 ? std::string() : ProofStepWords(Proof, Kind, Shown, Words)};
}

TPageProofFacts TPageProof::Facts() {
  TPageProofFacts F;
  F.Size = kProofPictureSize;
  F.LeastSize = kLeastProofPictureSize;
  F.ChoiceAt = kProofChoiceAt;
  for (std::size_t I = 0; I < kShadeStops.size(); ++I)
    F.ShadeStops[I] = static_cast<double>(kShadeStops[I]);
  F.SkyTop = ColorWord(kProofSkyTop);
  F.SkyBottom = ColorWord(kProofSkyBottom);
  return F;
}

const std::vector<double>& TPageProof::Frame(const TMeasureText& Measure, double Ratio) {
  const TProofScene Scene =
      BuildProofScene(Proof, ViewState, PictureSize, Preferred, Words, ProofStep);
  const TProofOverlay Overlay = LayOutProofWords(Scene, Measure, ChoiceHeight);
  std::vector<TProofShape> Labels;
  for (const TProofWordBox& Box : Overlay.Boxes)
    Labels.push_back(WordBoxShape(Box));
  Labels.insert(Labels.end(), Overlay.Symbols.begin(), Overlay.Symbols.end());
  FlattenProofShapes(Scene.Shapes, Labels, Ratio, ShapeWords);
  TextScene = Overlay.Texts;
  return ShapeWords;
}

// The texts are those of the last Frame, while PictureSize is read now: a SetSize between the two
// would resolve old texts against the new size.
const std::vector<TPaintFloat>& TPageProof::TextShapes(TPaintFloat Scale) {
  const TDeviceMap Device{true, {Scale, 0}, {Scale, 0}};
  ResolveScene(TextScene, {{PictureSize.Width, PictureSize.Height}, Device, TOutside::Clipped},
               TextShapeList);
  FlattenShapes(TextShapeList, TextShapeWords, TextBytes);
  return TextShapeWords;
}
