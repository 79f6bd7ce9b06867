// The words the page's script reads the scene's primitives from, at the places TSceneWord names.

#include "web/SceneBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Start is the index of the primitive's first word, not the primitive's number, since texts and
// points make the distances between primitives uneven.
int32_t At(const std::vector<int32_t>& Words, int32_t Start, TSceneWord Word) {
  return Words[static_cast<std::size_t>(Start + static_cast<int32_t>(Word))];
}

TEST(SceneBuffer, LaysOutEachPrimitiveInWords) {
  TScene Scene;
  TPrimitive Text;
  Text.Kind = TPrimitiveKind::Text;
  Text.Pen = {{1, 2, 3, 4}, 2, TSceneDash::Dot};
  Text.Brush = {true, {255, 255, 255, 128}};
  Text.A = {-5, 6};
  Text.B = {70, 13};
  // Seven ASCII bytes and a two-byte letter: 9 bytes but 8 characters, so a count of characters
  // would be caught.
  Text.Text = "(1, 2) \xc3\xa4";
  Text.FontSize = 11;
  Text.TextColor = {0, 0, 255};
  TPrimitive Polygon;
  Polygon.Kind = TPrimitiveKind::Polygon;
  Polygon.Points = {{1, 2}, {3, 4}, {5, -6}};
  Scene.Primitives = {Text, Polygon};
  const std::vector<int32_t> W = FlattenScene(Scene);
  ASSERT_EQ(kSceneWordsPerPrimitive, 14);
  // One word for the count, 14 for the text's head, 3 for its 9 bytes and ending zero padded to
  // 12, 14 for the polygon's head and 6 for its three points.
  ASSERT_EQ(W.size(), 1u + 14 + 3 + 14 + 6);
  EXPECT_EQ(W[0], 2);
  const std::vector<int32_t> Head(W.begin() + 1, W.begin() + 15);
  // A colour is packed with red in the top byte and alpha in the lowest. White at alpha 128 is
  // 0xffffff80, which is negative as an int32_t, hence the cast. The text colour gives no alpha
  // and gets 255.
  EXPECT_EQ(Head, (std::vector<int32_t>{4, 0x01020304, 2, 2, 1, static_cast<int32_t>(0xffffff80u),
                                        -5, 6, 70, 13, 11, 0x0000ffff, 0, 9}));
  EXPECT_EQ(At(W, 1, TSceneWord::Kind), static_cast<int32_t>(TPrimitiveKind::Text));
  EXPECT_EQ(At(W, 1, TSceneWord::PenDash), static_cast<int32_t>(TSceneDash::Dot));
  EXPECT_EQ(At(W, 1, TSceneWord::BX), 70);
  EXPECT_EQ(At(W, 1, TSceneWord::TextColor), 0x0000ffff);
  EXPECT_EQ(At(W, 1, TSceneWord::TextBytes), 9);
  // The text's bytes begin right after its head, at 1 + 14 = 15.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&W[15]), 9), Text.Text);
  EXPECT_EQ(reinterpret_cast<const char*>(&W[15])[9], 0);
  // The polygon starts at 1 + 14 + 3 = 18, after the padded text.
  EXPECT_EQ(At(W, 18, TSceneWord::Kind), static_cast<int32_t>(TPrimitiveKind::Polygon));
  EXPECT_EQ(At(W, 18, TSceneWord::PointCount), 3);
  const std::vector<int32_t> Points(W.end() - 6, W.end());
  EXPECT_EQ(Points, (std::vector<int32_t>{1, 2, 3, 4, 5, -6}));
}

// The shapes the page paints, in the floating numbers TShapeWord names, their texts apart.
TEST(SceneBuffer, LaysOutEachShapeInNumbers) {
  TShape Line;
  Line.Kind = TShapeKind::Line;
  Line.Smooth = false;
  Line.Stroke = {{204, 112, 0, 255}, 1.5, true, 6, 4, 9.5};
  Line.A = {0, 10.5};
  Line.B = {300.5, 10.5};
  TShape Text;
  Text.Kind = TShapeKind::Text;
  Text.Filled = true;
  Text.Fill = {34, 34, 34, 255};
  Text.A = {43, 62.25};
  // The literal is split because a hex escape takes in all the hex digits that follow: unsplit,
  // the 2 would become part of \x92. The text has 5 + 3 + 1 = 9 bytes.
  Text.Text = "S12: \xe2\x88\x92"
              "2";
  Text.FontSize = 12;
  Text.Box1 = {40, 50};
  Text.Box2 = {66.5, 66};
  TShape Polyline;
  Polyline.Kind = TShapeKind::Polyline;
  Polyline.Points = {{-3.5, 2}, {600.25, 4}};
  std::vector<TPaintFloat> W;
  std::string Texts;
  FlattenShapes({Line, Text, Polyline}, W, Texts);
  ASSERT_EQ(kShapeWordsPerShape, 22);
  ASSERT_EQ(W.size(), 1u + 3 * 22 + 4);
  EXPECT_EQ(W[0], 3);
  // Steps of 22 words reach each head here because texts go to their own string and only the last
  // shape has points.
  const auto At = [&W](int Shape, TShapeWord Word) {
    return W[static_cast<std::size_t>(1 + Shape * 22 + static_cast<int>(Word))];
  };
  EXPECT_EQ(At(0, TShapeWord::Kind), static_cast<int>(TShapeKind::Line));
  EXPECT_EQ(At(0, TShapeWord::Smooth), 0);
  // 204, 112, 0, 255 is cc, 70, 00, ff in hex. Held as a floating number, the colour stays
  // positive, unlike the scene's signed words.
  EXPECT_EQ(At(0, TShapeWord::StrokeColor), 0xcc7000ffu);
  EXPECT_EQ(At(0, TShapeWord::StrokeWidth), 1.5);
  EXPECT_EQ(At(0, TShapeWord::Dashed), 1);
  EXPECT_EQ(At(0, TShapeWord::Phase), 9.5);
  EXPECT_EQ(At(0, TShapeWord::BX), 300.5);
  EXPECT_EQ(At(1, TShapeWord::FillColor), 0x222222ffu);
  EXPECT_EQ(At(1, TShapeWord::AY), 62.25);
  EXPECT_EQ(At(1, TShapeWord::TextStart), 0);
  EXPECT_EQ(At(1, TShapeWord::TextBytes), 9);
  EXPECT_EQ(At(1, TShapeWord::BoxTop), 50);
  EXPECT_EQ(At(1, TShapeWord::BoxRight), 66.5);
  EXPECT_EQ(Texts, Text.Text);
  EXPECT_EQ(At(2, TShapeWord::PointCount), 2);
  // The polyline has no text, yet its start is 9, the length of the texts gathered before it.
  EXPECT_EQ(At(2, TShapeWord::TextStart), 9);
  EXPECT_EQ(std::vector<TPaintFloat>(W.end() - 4, W.end()),
            (std::vector<TPaintFloat>{-3.5, 2, 600.25, 4}));
}

} // namespace
