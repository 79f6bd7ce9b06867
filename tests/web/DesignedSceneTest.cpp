// The designed drawing as scene primitives, in the desktop's order, colours and widths, and the
// words the page's script reads them from.

#include "web/DesignedScene.h"
#include "web/SceneBuffer.h"

#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TSceneColor Black{0, 0, 0};
constexpr TSceneColor White{255, 255, 255};
constexpr TSceneColor Red{255, 0, 0};
constexpr TSceneColor Fuchsia{255, 0, 255};
constexpr TSceneColor SkyBlue{166, 202, 240};

TEST(DesignedScene, DrawsInTheDesignedOrder) {
  const TFigure F = MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
  ASSERT_TRUE(F.HasRedLine());
  const std::vector<TPrimitive> P = BuildDesignedScene(F).Primitives;
  // Background, three outlines, three dots, six tangents, two red segments with two markers each.
  ASSERT_EQ(P.size(), 1u + 3 + 3 + 6 + 2 * 3);
  EXPECT_EQ(P[0].Kind, TPrimitiveKind::Rectangle);
  EXPECT_EQ(P[0].B, (TPoint{937, 635}));
  EXPECT_EQ(P[0].Pen, (TScenePen{Black, 1, TSceneDash::Solid}));
  EXPECT_EQ(P[0].Brush, (TSceneBrush{true, White}));

  EXPECT_EQ(P[1].Kind, TPrimitiveKind::Ellipse);
  EXPECT_EQ(P[1].A, (TPoint{155, 365}));
  EXPECT_EQ(P[1].B, (TPoint{313, 523}));
  EXPECT_EQ(P[1].Pen.Color, Fuchsia);
  EXPECT_FALSE(P[1].Brush.Solid);
  // The dots keep the last outline's pen, each filled in its own colour.
  for (int I = 4; I <= 6; ++I) {
    EXPECT_EQ(P[I].Pen.Color, SkyBlue);
    EXPECT_EQ(P[I].B.X - P[I].A.X, 8);
  }
  EXPECT_EQ(P[4].Brush, (TSceneBrush{true, Fuchsia}));
  for (int K = 1; K <= 6; ++K) {
    EXPECT_EQ(P[6 + K].Kind, TPrimitiveKind::Segment);
    EXPECT_EQ(P[6 + K].A, F.TangentLines[K].P1);
    EXPECT_EQ(P[6 + K].Pen, (TScenePen{Black, 1, TSceneDash::Solid}));
  }
  EXPECT_EQ(P[13].A, F.RedLine1.P1);
  EXPECT_EQ(P[13].Pen, (TScenePen{Red, 2, TSceneDash::Solid}));
  EXPECT_EQ(P[14].Kind, TPrimitiveKind::Ellipse);
  EXPECT_EQ(P[14].A, (TPoint{F.RedLine1.P1.X - 2, F.RedLine1.P1.Y - 2}));
  EXPECT_EQ(P[14].Brush, (TSceneBrush{true, White}));
  EXPECT_EQ(P[16].B, F.RedLine2.P2);
}

TEST(DesignedScene, NoRedLineUntilItExists) {
  // Two equal radii: no meeting point for their pair, so no red line.
  const TFigure Equal = MakeFigure({{100, 100, 30}, {300, 100, 30}, {200, 400, 10}}, TLines::Built);
  ASSERT_FALSE(Equal.HasRedLine());
  EXPECT_EQ(BuildDesignedScene(Equal).Primitives.size(), 1u + 3 + 3 + 6);
  EXPECT_EQ(BuildDesignedScene(TFigure{}).Primitives.size(), 1u);
  // With two circles, the tangents of pairs 1 and 2 are drawn, as the desktop draws them.
  const TFigure Two = MakeFigure({{100, 100, 30}, {300, 100, 50}}, TLines::Built);
  EXPECT_EQ(BuildDesignedScene(Two).Primitives.size(), 1u + 2 + 2 + 4);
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
  ASSERT_EQ(W.size(), 1u + 14 + 3 + 14 + 6);
  EXPECT_EQ(W[0], 2);
  const std::vector<int32_t> Head(W.begin() + 1, W.begin() + 15);
  EXPECT_EQ(Head, (std::vector<int32_t>{4, 0x01020304, 2, 2, 1, static_cast<int32_t>(0xffffff80u),
                                        -5, 6, 70, 13, 11, 0x0000ffff, 0, 9}));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&W[15]), 9), Text.Text);
  EXPECT_EQ(reinterpret_cast<const char*>(&W[15])[9], 0);
  EXPECT_EQ(W[18], 2);
  EXPECT_EQ(W[18 + 12], 3);
  const std::vector<int32_t> Points(W.end() - 6, W.end());
  EXPECT_EQ(Points, (std::vector<int32_t>{1, 2, 3, 4, 5, -6}));
}

} // namespace
