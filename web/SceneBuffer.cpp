/*
 * Lays a scene out as one array of 32-bit words: the primitive count, then for each primitive a
 * fixed run of fields, its points and its text. Records differ in length, so a reader walks them
 * in order, using the point and byte counts that close the fixed fields.
 */
#include "web/SceneBuffer.h"

#include <cstring>

namespace {

int32_t PackColor(TSceneColor C) {
  return static_cast<int32_t>((uint32_t{C.R} << 24) | (uint32_t{C.G} << 16) | (uint32_t{C.B} << 8) |
                              uint32_t{C.A});
}

} // namespace

std::vector<int32_t> FlattenScene(const TScene& Scene) {
  std::vector<int32_t> Words;
  Words.reserve(1 + Scene.Primitives.size() * kSceneWordsPerPrimitive);
  Words.push_back(static_cast<int32_t>(Scene.Primitives.size()));
  for (const TPrimitive& P : Scene.Primitives) {
    const int32_t TextBytes = static_cast<int32_t>(P.Text.size());
    Words.insert(Words.end(),
                 {static_cast<int32_t>(P.Kind), PackColor(P.Pen.Color), P.Pen.Width,
                  static_cast<int32_t>(P.Pen.Dash), P.Brush.Solid ? 1 : 0, PackColor(P.Brush.Color),
                  P.A.X, P.A.Y, P.B.X, P.B.Y, P.FontSize, PackColor(P.TextColor),
                  static_cast<int32_t>(P.Points.size()), TextBytes});
    for (const TPoint Q : P.Points)
      Words.insert(Words.end(), {Q.X, Q.Y});
    const std::size_t Start = Words.size();
    // Text is padded with zero bytes to whole words: 5 bytes take (5 + 3) / 4 = 2 words.
    Words.resize(Start + (P.Text.size() + 3) / 4, 0);
    if (!P.Text.empty())
      std::memcpy(Words.data() + Start, P.Text.data(), P.Text.size());
  }
  return Words;
}
