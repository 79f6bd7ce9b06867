#pragma once

// The scene as one run of 32-bit words, for the page's script to read out of the module's memory
// without a call per primitive:
//
//   count, then for each primitive in drawing order:
//     kind, pen colour, pen width, pen dash, brush solid, brush colour,
//     A.X, A.Y, B.X, B.Y, font size, text colour, point count, text bytes,
//     the points' X and Y in turn, then the UTF-8 text padded with zeros to whole words.
//
// A colour is one word, 0xRRGGBBAA; kinds and dashes are the scene's enumerations' values.

#include "scene/Scene.h"

#include <cstdint>
#include <vector>

inline constexpr int32_t kSceneWordsPerPrimitive = 14;

[[nodiscard]] std::vector<int32_t> FlattenScene(const TScene& Scene);
