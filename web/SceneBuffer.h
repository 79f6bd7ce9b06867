#pragma once

// The scene for the page's script, read through typed views of the module's memory without a
// call per primitive: its primitives as 32-bit words, which the browser test compares between
// two builds, and the shapes the page paints, every pixel rule resolved (scene/Shapes.h).
//
// The scene as one run of 32-bit words, for the page's script to read through a typed view of
// the module's memory without a call per primitive: the count, then each primitive in drawing
// order as the words TSceneWord names, then its points' X and Y in turn, then its UTF-8 text
// padded with zeros to whole words. The binding gives the script TSceneWord by name.
//
// A colour is one word, 0xRRGGBBAA; a kind and a dash are the values of TPrimitiveKind and
// TSceneDash, which the binding names too.

#include "scene/Scene.h"
#include "scene/Shapes.h"

#include <cstdint>
#include <string>
#include <vector>

// The words of one primitive, in their order; Points is where its points begin.
enum class TSceneWord : int32_t {
  Kind,
  PenColor,
  PenWidth,
  PenDash,
  BrushSolid,
  BrushColor,
  AX,
  AY,
  BX,
  BY,
  FontSize,
  TextColor,
  PointCount,
  TextBytes,
  Points,
};

inline constexpr int32_t kSceneWordsPerPrimitive = static_cast<int32_t>(TSceneWord::Points);

[[nodiscard]] std::vector<int32_t> FlattenScene(const TScene& Scene);
// The same into Words, whose room is kept for the next scene: a drag flattens one at every move.
void FlattenScene(const TScene& Scene, std::vector<int32_t>& Words);

// The shapes as one run of floating numbers: the count, then each shape in drawing order as the
// numbers TShapeWord names, then its points' X and Y in turn. A shape's text is the UTF-8 bytes
// TextBytes long from TextStart of Texts, all texts one after another. A colour is 0xRRGGBBAA, a
// kind a value of TShapeKind, and a flag 1 or 0.
enum class TShapeWord : int32_t {
  Kind,
  Smooth,
  StrokeColor,
  StrokeWidth,
  Dashed,
  On,
  Off,
  Phase,
  Filled,
  FillColor,
  AX,
  AY,
  BX,
  BY,
  FontSize,
  // A text's box, margins included: its left, top, right and bottom edges.
  BoxLeft,
  BoxTop,
  BoxRight,
  BoxBottom,
  PointCount,
  TextStart,
  TextBytes,
  Points,
};

inline constexpr int32_t kShapeWordsPerShape = static_cast<int32_t>(TShapeWord::Points);

// Words and Texts keep their room for the next frame.
void FlattenShapes(const std::vector<TShape>& Shapes, std::vector<TPaintFloat>& Words,
                   std::string& Texts);
