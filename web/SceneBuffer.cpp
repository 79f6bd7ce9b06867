#include "web/SceneBuffer.h"

#include <array>
#include <cstring>

namespace {

int32_t PackColor(TSceneColor C) {
  return static_cast<int32_t>((uint32_t{C.R} << 24) | (uint32_t{C.G} << 16) | (uint32_t{C.B} << 8) |
                              uint32_t{C.A});
}

} // namespace

std::vector<int32_t> FlattenScene(const TScene& Scene) {
  std::vector<int32_t> Words;
  FlattenScene(Scene, Words);
  return Words;
}

void FlattenScene(const TScene& Scene, std::vector<int32_t>& Words) {
  Words.clear();
  Words.reserve(1 + Scene.Primitives.size() * kSceneWordsPerPrimitive);
  Words.push_back(static_cast<int32_t>(Scene.Primitives.size()));
  for (const TPrimitive& P : Scene.Primitives) {
    std::array<int32_t, kSceneWordsPerPrimitive> Head{};
    const auto Put = [&Head](TSceneWord Word, int32_t Value) {
      Head[static_cast<std::size_t>(Word)] = Value;
    };
    Put(TSceneWord::Kind, static_cast<int32_t>(P.Kind));
    Put(TSceneWord::PenColor, PackColor(P.Pen.Color));
    Put(TSceneWord::PenWidth, P.Pen.Width);
    Put(TSceneWord::PenDash, static_cast<int32_t>(P.Pen.Dash));
    Put(TSceneWord::BrushSolid, P.Brush.Solid ? 1 : 0);
    Put(TSceneWord::BrushColor, PackColor(P.Brush.Color));
    Put(TSceneWord::AX, P.A.X);
    Put(TSceneWord::AY, P.A.Y);
    Put(TSceneWord::BX, P.B.X);
    Put(TSceneWord::BY, P.B.Y);
    Put(TSceneWord::FontSize, P.FontSize);
    Put(TSceneWord::TextColor, PackColor(P.TextColor));
    Put(TSceneWord::PointCount, static_cast<int32_t>(P.Points.size()));
    Put(TSceneWord::TextBytes, static_cast<int32_t>(P.Text.size()));
    Words.insert(Words.end(), Head.begin(), Head.end());
    for (const TPoint Q : P.Points)
      Words.insert(Words.end(), {Q.X, Q.Y});
    const std::size_t Start = Words.size();
    Words.resize(Start + (P.Text.size() + 3) / 4, 0);
    if (!P.Text.empty())
      std::memcpy(Words.data() + Start, P.Text.data(), P.Text.size());
  }
}
