/*
 * Lays a drawing out as one flat run of numbers, a scene as integers with its texts inside the
 * run, shapes as floating numbers with their texts in a string beside it. Both clear the caller's
 * buffer, write the count, then for each item fill a zeroed head by the enum's indices and append
 * it, followed by the part whose length varies. Items differ in length, so a reader finds the next
 * one only through the counts in the head. No state is kept between calls except the room in the
 * caller's buffers.
 */
#include "web/SceneBuffer.h"

#include <array>
#include <cstring>

namespace {

// Each channel is widened before its shift, as a byte would be promoted to a signed int and 255
// shifted by 24 would reach the sign bit. R 255, G 128, B 0, A 255 give 0xFF8000FF.
uint32_t ColorWord(TSceneColor C) {
  return (uint32_t{C.R} << 24) | (uint32_t{C.G} << 16) | (uint32_t{C.B} << 8) | uint32_t{C.A};
}

// The same bits as a signed word: 0xFF8000FF becomes -8388353, so a reader must take it as
// unsigned again.
int32_t PackColor(TSceneColor C) {
  return static_cast<int32_t>(ColorWord(C));
}

} // namespace

std::vector<int32_t> FlattenScene(const TScene& Scene) {
  std::vector<int32_t> Words;
  FlattenScene(Scene, Words);
  return Words;
}

void FlattenScene(const TScene& Scene, std::vector<int32_t>& Words) {
  Words.clear();
  // Room for the count and the heads only; points and texts may still make the buffer grow.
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
    // Counts points, not words: 3 points take 6 words after the head.
    Put(TSceneWord::PointCount, static_cast<int32_t>(P.Points.size()));
    Put(TSceneWord::TextBytes, static_cast<int32_t>(P.Text.size()));
    Words.insert(Words.end(), Head.begin(), Head.end());
    for (const TPoint Q : P.Points)
      Words.insert(Words.end(), {Q.X, Q.Y});
    const std::size_t Start = Words.size();
    // Rounds up to whole words: 5 bytes take (5 + 3) / 4 = 2 words with 3 zero bytes at the end,
    // and an empty text takes none. With 3 points, such a primitive is 14 + 6 + 2 = 22 words long.
    Words.resize(Start + (P.Text.size() + 3) / 4, 0);
    if (!P.Text.empty())
      std::memcpy(Words.data() + Start, P.Text.data(), P.Text.size());
  }
}

void FlattenShapes(const std::vector<TShape>& Shapes, std::vector<TPaintFloat>& Words,
                   std::string& Texts) {
  Words.clear();
  Texts.clear();
  Words.reserve(1 + Shapes.size() * kShapeWordsPerShape);
  Words.push_back(static_cast<TPaintFloat>(Shapes.size()));
  for (const TShape& S : Shapes) {
    std::array<TPaintFloat, kShapeWordsPerShape> Head{};
    const auto Put = [&Head](TShapeWord Word, TPaintFloat Value) {
      Head[static_cast<std::size_t>(Word)] = Value;
    };
    Put(TShapeWord::Kind, static_cast<TPaintFloat>(S.Kind));
    Put(TShapeWord::Smooth, S.Smooth ? 1 : 0);
    // The unsigned word, not PackColor's, so that the number stays 0 or above.
    Put(TShapeWord::StrokeColor, ColorWord(S.Stroke.Color));
    Put(TShapeWord::StrokeWidth, S.Stroke.Width);
    Put(TShapeWord::Dashed, S.Stroke.Dashed ? 1 : 0);
    Put(TShapeWord::On, S.Stroke.On);
    Put(TShapeWord::Off, S.Stroke.Off);
    Put(TShapeWord::Phase, S.Stroke.Phase);
    Put(TShapeWord::Filled, S.Filled ? 1 : 0);
    Put(TShapeWord::FillColor, ColorWord(S.Fill));
    Put(TShapeWord::AX, S.A.X);
    Put(TShapeWord::AY, S.A.Y);
    Put(TShapeWord::BX, S.B.X);
    Put(TShapeWord::BY, S.B.Y);
    Put(TShapeWord::FontSize, S.FontSize);
    Put(TShapeWord::BoxLeft, S.Box1.X);
    Put(TShapeWord::BoxTop, S.Box1.Y);
    Put(TShapeWord::BoxRight, S.Box2.X);
    Put(TShapeWord::BoxBottom, S.Box2.Y);
    Put(TShapeWord::PointCount, static_cast<TPaintFloat>(S.Points.size()));
    // Must be taken before the text is appended: texts of 2 and 3 bytes start at 0 and 2. A shape
    // without text gets the current end and a length of 0.
    Put(TShapeWord::TextStart, static_cast<TPaintFloat>(Texts.size()));
    Put(TShapeWord::TextBytes, static_cast<TPaintFloat>(S.Text.size()));
    Texts += S.Text;
    Words.insert(Words.end(), Head.begin(), Head.end());
    for (const TPaintPoint P : S.Points)
      Words.insert(Words.end(), {P.X, P.Y});
  }
}
