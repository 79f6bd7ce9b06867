// The words the page's script reads the scene's primitives from, at the places TSceneWord names.

#include "web/SceneBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
  Text.Text = "(1, 2) \xc3\xa4";
  Text.FontSize = 11;
  Text.TextColor = {0, 0, 255};
  TPrimitive Polygon;
  Polygon.Kind = TPrimitiveKind::Polygon;
  Polygon.Points = {{1, 2}, {3, 4}, {5, -6}};
  Scene.Primitives = {Text, Polygon};
  const std::vector<int32_t> W = FlattenScene(Scene);
  ASSERT_EQ(kSceneWordsPerPrimitive, 14);
  ASSERT_EQ(W.size(), 1u + 14 + 3 + 14 + 6);
  EXPECT_EQ(W[0], 2);
  const std::vector<int32_t> Head(W.begin() + 1, W.begin() + 15);
  EXPECT_EQ(Head, (std::vector<int32_t>{4, 0x01020304, 2, 2, 1, static_cast<int32_t>(0xffffff80u),
                                        -5, 6, 70, 13, 11, 0x0000ffff, 0, 9}));
  EXPECT_EQ(At(W, 1, TSceneWord::Kind), static_cast<int32_t>(TPrimitiveKind::Text));
  EXPECT_EQ(At(W, 1, TSceneWord::PenDash), static_cast<int32_t>(TSceneDash::Dot));
  EXPECT_EQ(At(W, 1, TSceneWord::BX), 70);
  EXPECT_EQ(At(W, 1, TSceneWord::TextColor), 0x0000ffff);
  EXPECT_EQ(At(W, 1, TSceneWord::TextBytes), 9);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&W[15]), 9), Text.Text);
  EXPECT_EQ(reinterpret_cast<const char*>(&W[15])[9], 0);
  EXPECT_EQ(At(W, 18, TSceneWord::Kind), static_cast<int32_t>(TPrimitiveKind::Polygon));
  EXPECT_EQ(At(W, 18, TSceneWord::PointCount), 3);
  const std::vector<int32_t> Points(W.end() - 6, W.end());
  EXPECT_EQ(Points, (std::vector<int32_t>{1, 2, 3, 4, 5, -6}));
}

} // namespace
