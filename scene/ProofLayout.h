#pragma once

// Where the words of the proof in space lie on its picture, decided once for every front end:
// the line that says which proof is shown, under the front end's choice of proof where one is
// offered, and the key along the bottom, each on an opaque box with rounded corners so that no
// line of the picture runs through their words. The texts are broken at their spaces to the
// picture's width in the front end's measure, and come as the surface's text primitives, so that
// each front end writes them as it writes the surface's texts.

#include "scene/ProofScene.h"
#include "scene/Scene.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The size a front end shows the picture at where it has the room, and the least it shows it at.
inline constexpr TProofSize kProofPictureSize{600, 540};
inline constexpr TProofSize kLeastProofPictureSize{240, 220};

inline constexpr int32_t kProofStatusFontPixels = 14;
inline constexpr int32_t kProofKeyFontPixels = 12;

// Where the front end puts its choice of proof: the top-left corner of its row, in pixels of
// the picture.
inline constexpr TPoint kProofChoiceAt{12, 8};

// A front end offers its choice of proof wherever a proof is shown.
[[nodiscard]] constexpr bool OffersProofChoice(TProofKind Shown) {
  return Shown != TProofKind::None;
}

// A box for words, opaque in kProofBoxColour with a hairline edge in kProofBoxEdgeColour: its
// outline clockwise from the top left, its corners rounded by arcs of kProofBoxArcPoints points
// each, joined by straight sides on pixel centres.
inline constexpr std::size_t kProofBoxArcPoints = 5;
struct TProofWordBox {
  std::vector<TFloatPoint> Outline;
  friend bool operator==(const TProofWordBox&, const TProofWordBox&) = default;
};
// The box as a filled and edged polygon, for a front end that paints it as one.
[[nodiscard]] TProofShape WordBoxShape(const TProofWordBox& Box);

struct TProofOverlay {
  // Whether the front end shows its choice of proof: where a proof is shown.
  bool ChoiceShown = false;
  // Painted in this order after the scene's shapes: the boxes under the words, the key's symbols
  // in their rows, and the words as text primitives.
  std::vector<TProofWordBox> Boxes;
  std::vector<TProofShape> Symbols;
  TScene Texts;
  friend bool operator==(const TProofOverlay&, const TProofOverlay&) = default;
};

// The words of Scene laid out on its picture, measured by Measure; the status line starts under
// a choice of proof ChoiceHeight pixels high where one is shown.
[[nodiscard]] TProofOverlay LayOutProofWords(const TProofScene& Scene, const TMeasureText& Measure,
                                             int32_t ChoiceHeight);
