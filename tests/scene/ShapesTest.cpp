// The scene resolved into what a painter draws: clipping, snapping to device pixels, dashes and
// their phase, huge circles as arcs, texts with their margins; and the SVG written from it.

#include "scene/Shapes.h"
#include "scene/SvgWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr TSurfaceSize kSurface{569, 569};
const TMeasureText kNoText;

// A scene of what Draw puts on a scene canvas.
template <typename TDraw> TScene SceneOf(TDraw&& Draw, const TMeasureText& Measure = kNoText) {
  TScene Scene;
  TSceneCanvas Canvas(Scene, kSurface, Measure);
  Draw(Canvas);
  return Scene;
}

// Within rounding of the floating type.
testing::AssertionResult Near(TPaintPoint P, TPaintPoint Q) {
  if (std::abs(P.X - Q.X) < 1e-9 && std::abs(P.Y - Q.Y) < 1e-9)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "(" << P.X << ", " << P.Y << ") is not (" << Q.X << ", " << Q.Y << ")";
}

TShapeTarget OnDevice(TPaintFloat Scale, TPaintFloat Shift = 0, TOutside Outside = {}) {
  return {kSurface, {true, {Scale, Shift}, {Scale, Shift}}, Outside};
}

TScene DashedSegment(TLine L) {
  return SceneOf([L](TSceneCanvas& C) {
    C.SetPenStyle(TSceneDash::Dash);
    C.Segment(L);
  });
}

TEST(Shapes, SegmentsRunBetweenPixelCentresCutWhereTheyLeave) {
  const struct {
    const char* Name;
    TLine Segment;
    TOutside Outside;
    TPaintPoint A, B;
  } Cases[] = {
      {"inside", {{10, 20}, {300, 40}}, TOutside::Clipped, {10.5, 20.5}, {300.5, 40.5}},
      // Just outside a 1-pixel pen's reach, 3 pixels beyond the edge.
      {"clipped", {{-100, 10}, {300, 10}}, TOutside::Clipped, {-3, 10.5}, {300.5, 10.5}},
      {"cut", {{-100, 10}, {300, 10}}, TOutside::Cut, {0, 10.5}, {300.5, 10.5}},
      {"cut both ends", {{284, -1000}, {284, 2000}}, TOutside::Cut, {284.5, 0}, {284.5, 569}},
  };
  for (const auto& C : Cases) {
    const std::vector<TShape> Shapes =
        ResolveScene(SceneOf([&](TSceneCanvas& Canvas) { Canvas.Segment(C.Segment); }),
                     OnDevice(1, 0, C.Outside));
    ASSERT_EQ(Shapes.size(), 1u) << C.Name;
    EXPECT_EQ(Shapes[0].Kind, TShapeKind::Line) << C.Name;
    EXPECT_TRUE(Near(Shapes[0].A, C.A)) << C.Name;
    EXPECT_TRUE(Near(Shapes[0].B, C.B)) << C.Name;
    EXPECT_TRUE(Shapes[0].Smooth) << C.Name;
  }
  // Nothing of a segment of no length, nor of one wholly off the surface.
  for (const TLine L : {TLine{{5, 5}, {5, 5}}, TLine{{-50, -50}, {-10, -90}}})
    EXPECT_TRUE(ResolveScene(SceneOf([L](TSceneCanvas& C) { C.Segment(L); }), OnDevice(1)).empty());
}

// The dashes that show start where the line's own pattern has got to: a line begun 99.5 pixels
// off the surface shows its pattern 9.5 pixels in (6 drawn, 4 left out), whatever the cut.
TEST(Shapes, DashesKeepThePhaseOfTheLinesStart) {
  const struct {
    TLine Segment;
    TOutside Outside;
    TPaintFloat Phase;
  } Cases[] = {
      {{{10, 10}, {300, 10}}, TOutside::Cut, 0},
      {{{-100, 10}, {300, 10}}, TOutside::Cut, 9.5},
      // Clipped 3 pixels out: 96.5 into the pattern.
      {{{-100, 10}, {300, 10}}, TOutside::Clipped, 6.5},
      {{{300, 10}, {-100, 10}}, TOutside::Cut, 0},
      {{{10, -27}, {10, 300}}, TOutside::Cut, 6.5},
  };
  for (const auto& C : Cases) {
    const std::vector<TShape> Shapes =
        ResolveScene(DashedSegment(C.Segment), OnDevice(1, 0, C.Outside));
    ASSERT_EQ(Shapes.size(), 1u);
    const TShapeStroke& S = Shapes[0].Stroke;
    EXPECT_TRUE(S.Dashed);
    EXPECT_EQ(S.On, 6);
    EXPECT_EQ(S.Off, 4);
    EXPECT_NEAR(S.Phase, C.Phase, 1e-9) << C.Segment.P1.X << "," << C.Segment.P1.Y;
  }
}

// A rectangle's edges go to the nearest device-pixel boundary and its outline to whole device
// pixels, drawn sharp; a dotted outline's dots and gaps too, at least one device pixel each.
TEST(Shapes, RectanglesSnapToDevicePixels) {
  const TScene Frame = SceneOf([](TSceneCanvas& C) {
    C.SetBrushColor({255, 255, 255});
    C.Rectangle(1, 1, 3, 3);
  });
  // At 1.3 with a shift of 0.4 the edges at 1.7 and 4.3 device pixels go to 2 and 4.
  const std::vector<TShape> Shapes = ResolveScene(Frame, OnDevice(1.3, 0.4));
  ASSERT_EQ(Shapes.size(), 5u) << "the fill and four bands";
  for (const TShape& S : Shapes) {
    EXPECT_EQ(S.Kind, TShapeKind::Fill);
    EXPECT_FALSE(S.Smooth);
    for (const TPaintFloat Edge : {S.A.X, S.A.Y, S.B.X, S.B.Y}) {
      const TPaintFloat Device = 1.3 * Edge + 0.4;
      EXPECT_NEAR(Device, std::nearbyint(Device), 1e-9);
    }
  }
  EXPECT_NEAR(1.3 * Shapes[0].A.X + 0.4, 2, 1e-9);
  EXPECT_NEAR(1.3 * Shapes[0].B.X + 0.4, 4, 1e-9);
  // Each band one device pixel across.
  EXPECT_NEAR(1.3 * (Shapes[1].B.Y - Shapes[1].A.Y), 1, 1e-9);

  const TScene Dotted = SceneOf([](TSceneCanvas& C) {
    C.SetPenStyle(TSceneDash::Dot);
    C.Rectangle(2, 2, 567, 567);
  });
  for (const TPaintFloat Scale : {1.0, 1.5, 2.0, 0.75}) {
    const std::vector<TShape> Edges = ResolveScene(Dotted, OnDevice(Scale));
    ASSERT_EQ(Edges.size(), 4u) << Scale;
    for (const TShape& S : Edges) {
      EXPECT_EQ(S.Kind, TShapeKind::Line);
      EXPECT_GE(S.Stroke.On * Scale, 1 - 1e-9) << Scale;
      EXPECT_GE(S.Stroke.Off * Scale, 1 - 1e-9) << Scale;
      EXPECT_NEAR(S.Stroke.On * Scale, std::nearbyint(S.Stroke.On * Scale), 1e-9) << Scale;
      EXPECT_EQ(S.Smooth, false);
    }
  }
  // Under a turn nothing snaps, and everything is smoothed.
  const std::vector<TShape> Turned = ResolveScene(Frame, {kSurface, {false, {}, {}}, {}});
  for (const TShape& S : Turned)
    EXPECT_TRUE(S.Smooth);
  EXPECT_TRUE(Near(Turned[0].A, {1, 1}));
}

// A 1-pixel line along an axis covers whole device pixels: a band of Round(scale) of them,
// drawn sharp where that is not the scale itself.
TEST(Shapes, AxisLinesCoverWholeDevicePixels) {
  const TScene Level = SceneOf([](TSceneCanvas& C) { C.Segment({{10, 100}, {400, 100}}); });
  for (const TPaintFloat Scale : {1.0, 1.25, 1.5, 2.0}) {
    const std::vector<TShape> Shapes = ResolveScene(Level, OnDevice(Scale));
    ASSERT_EQ(Shapes.size(), 1u);
    const TShape& S = Shapes[0];
    const TPaintFloat Band = std::max(1.0, std::nearbyint(Scale));
    EXPECT_NEAR(S.Stroke.Width * Scale, Band, 1e-9) << Scale;
    const TPaintFloat Top = (S.A.Y - S.Stroke.Width / 2) * Scale;
    EXPECT_NEAR(Top, std::nearbyint(Top), 1e-9) << Scale;
    EXPECT_EQ(S.Smooth, Scale == std::nearbyint(Scale)) << Scale;
  }
}

// A circle of a million pixels is the arc of it that crosses the surface, within a hundredth of
// a pixel of the rim; one whose rim misses the surface is nothing.
TEST(Shapes, HugeCirclesAreTheArcThatShows) {
  const TCircle Huge{284, 1'000'284, 1'000'000};
  const std::vector<TShape> Shapes =
      ResolveScene(SceneOf([Huge](TSceneCanvas& C) {
                     C.Ellipse(Huge.X - Huge.R, Huge.Y - Huge.R, Huge.X + Huge.R, Huge.Y + Huge.R);
                   }),
                   OnDevice(1));
  ASSERT_EQ(Shapes.size(), 1u);
  const TShape& Arc = Shapes[0];
  ASSERT_EQ(Arc.Kind, TShapeKind::Polyline);
  ASSERT_GE(Arc.Points.size(), 2u);
  const TPaintFloat Cx = Huge.X + 0.5, Cy = Huge.Y + 0.5;
  for (std::size_t I = 0; I < Arc.Points.size(); ++I) {
    const TPaintPoint P = Arc.Points[I];
    EXPECT_NEAR(std::hypot(P.X - Cx, P.Y - Cy), Huge.R, 1e-6);
    if (I > 0) {
      const TPaintPoint Q = Arc.Points[I - 1];
      const TPaintFloat Mx = (P.X + Q.X) / 2, My = (P.Y + Q.Y) / 2;
      EXPECT_LE(Huge.R - std::hypot(Mx - Cx, My - Cy), 0.01 + 1e-6) << "chord " << I;
    }
  }
  // From beyond the surface's left to beyond its right.
  EXPECT_LT(std::min(Arc.Points.front().X, Arc.Points.back().X), -3);
  EXPECT_GT(std::max(Arc.Points.front().X, Arc.Points.back().X), 572);

  const TCircle Around{284, 284, 1'000'000};
  EXPECT_TRUE(ResolveScene(SceneOf([Around](TSceneCanvas& C) {
                             C.Ellipse(Around.X - Around.R, Around.Y - Around.R,
                                       Around.X + Around.R, Around.Y + Around.R);
                           }),
                           OnDevice(1))
                  .empty())
      << "the surface lies wholly inside the rim";
}

// A text stands its margins in from its box's corner, its baseline the font's ascent below.
TEST(Shapes, TextsStandInsideTheirMargins) {
  const TMeasureText Measure = [](const std::string& Text, int32_t FontSize) {
    return TTextMetrics{7.25 * static_cast<TPaintFloat>(Text.size()), FontSize * 1.15,
                        FontSize * 0.9};
  };
  const TScene Scene = SceneOf(
      [](TSceneCanvas& C) {
        C.SetFontSize(12);
        C.SetBrushColor({255, 255, 255, 192});
        C.TextOut(100, 200, "abcd");
      },
      Measure);
  ASSERT_EQ(Scene.Primitives.size(), 1u);
  EXPECT_EQ(Scene.Primitives[0].B, (TPoint{29 + 2 * kTextMarginX, 14 + 2 * kTextMarginY}));
  const std::vector<TShape> Shapes = ResolveScene(Scene, OnDevice(1));
  ASSERT_EQ(Shapes.size(), 2u);
  EXPECT_EQ(Shapes[0].Kind, TShapeKind::Fill);
  EXPECT_EQ(Shapes[0].Fill, (TSceneColor{255, 255, 255, 192}));
  EXPECT_TRUE(Near(Shapes[0].B, {135, 216}));
  EXPECT_EQ(Shapes[1].Kind, TShapeKind::Text);
  EXPECT_TRUE(Near(Shapes[1].A, {100 + kTextMarginX, 200 + kTextMarginY + 12 * 0.9}));
  EXPECT_EQ(Shapes[1].FontSize, 12);
  EXPECT_EQ(Shapes[1].Text, "abcd");
}

TEST(Shapes, NumbersToAThousandthInAFullStop) {
  const struct {
    TPaintFloat Value;
    const char* Written;
  } Cases[] = {{0, "0"},
               {0.5, "0.5"},
               {-0.5, "-0.5"},
               {568.5, "568.5"},
               {2.9996, "3"},
               {-0.0004, "0"},
               {123.4567, "123.457"},
               {-7.25, "-7.25"},
               {1e12, "2000000000"},
               {std::nan(""), "0"},
               {0.1234, "0.123"}};
  for (const auto& C : Cases)
    EXPECT_EQ(ShapeNumber(C.Value), C.Written) << C.Value;
}

// The file of a small scene, element by element: the title escaped, the background's edges cut
// to the surface, a dashed line with the phase of its start, a circle, a text in its box.
TEST(SvgWriter, WritesEachShapeOfTheScene) {
  const TMeasureText Measure = [](const std::string&, int32_t) { return TTextMetrics{20, 14, 11}; };
  const TScene Scene = SceneOf(
      [](TSceneCanvas& C) {
        C.SetBrushColor({255, 255, 255});
        C.Rectangle(0, 0, 937, 635);
        C.SetBrushClear();
        C.SetPenColor({204, 112, 0});
        C.SetPenStyle(TSceneDash::Dash);
        C.Segment({{-100, 10}, {300, 10}});
        C.SetPenStyle(TSceneDash::Solid);
        C.SetPenColor({255, 0, 255});
        C.Ellipse(150, 150, 250, 250);
        C.SetBrushColor({255, 255, 255, 192});
        C.SetFontColor({34, 34, 34});
        C.SetFontSize(12);
        C.TextOut(40, 50, "a<b & \"c\"");
      },
      Measure);
  const std::string Svg = SceneSvg(Scene, kSurface, {"Monge's <Circle> & Theorem", "Why."});
  EXPECT_EQ(Svg, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"569pt\" "
                 "height=\"569pt\" viewBox=\"0 0 569 569\">\n"
                 "<title>Monge's &lt;Circle&gt; &amp; Theorem</title>\n"
                 "<desc>Why.</desc>\n"
                 "<g stroke-linecap=\"butt\" stroke-linejoin=\"miter\" stroke-miterlimit=\"2\">\n"
                 "<rect x=\"0\" y=\"0\" width=\"569\" height=\"569\" fill=\"#ffffff\"/>\n"
                 "<rect x=\"0\" y=\"0\" width=\"569\" height=\"1\" fill=\"#000000\"/>\n"
                 "<rect x=\"0\" y=\"0\" width=\"1\" height=\"569\" fill=\"#000000\"/>\n"
                 "<line x1=\"0\" y1=\"10.5\" x2=\"300.5\" y2=\"10.5\" fill=\"none\" "
                 "stroke=\"#cc7000\" stroke-width=\"1\" stroke-dasharray=\"6 4\" "
                 "stroke-dashoffset=\"9.5\"/>\n"
                 "<circle cx=\"200.5\" cy=\"200.5\" r=\"50\" fill=\"none\" stroke=\"#ff00ff\" "
                 "stroke-width=\"1\"/>\n"
                 "<rect x=\"40\" y=\"50\" width=\"26\" height=\"16\" fill=\"#ffffff\" "
                 "fill-opacity=\"0.753\"/>\n"
                 "<text x=\"43\" y=\"62\" font-family=\"Arial\" font-size=\"12\" "
                 "fill=\"#222222\">a&lt;b &amp; &quot;c&quot;</text>\n"
                 "</g>\n</svg>\n");
}

} // namespace
