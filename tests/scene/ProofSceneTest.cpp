// The proof in space as a scene: the region it is drawn over and framed on, which proof it shows
// and what it says, the key, and the shapes of the picture, for every front end.

#include "scene/ProofScene.h"
#include "scene/ProofView.h"
#include "scene/ProofWords.h"

#include "tests/support/FigureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr TProofSize kSize{600, 540};

TSphereProof ProofOf(const std::vector<TCircle>& Circles) {
  TFigure F;
  F.PlaceCircles(Circles);
  F.RebuildFigure();
  return MakeSphereProof(F);
}

TProofScene SceneOf(const TSphereProof& P, TProofKind Preferred = TProofKind::TouchingPlanes,
                    const TProofView& View = StartingProofView()) {
  return BuildProofScene(P, View, kSize, Preferred, TProofWords{});
}

bool Contains(const std::string& Text, const std::string& Part) {
  return Text.find(Part) != std::string::npos;
}

bool InPicture(TFloatPoint P) {
  return P.X >= 0 && P.X <= kSize.Width && P.Y >= 0 && P.Y <= kSize.Height;
}

// Whether P lies within the convex polygon Outline (either way round).
bool Inside(const std::vector<TFloatPoint>& Outline, TFloatPoint P) {
  int Sign = 0;
  for (std::size_t I = 0; I < Outline.size(); ++I) {
    const TFloatPoint A = Outline[I], B = Outline[(I + 1) % Outline.size()];
    const TFloat Turn = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
    const int S = Turn > 0 ? 1 : Turn < 0 ? -1 : 0;
    if (S != 0 && Sign != 0 && S != Sign)
      return false;
    Sign = S != 0 ? S : Sign;
  }
  return true;
}

const TSceneColor kRed{230, 0, 0};

// The shapes of the apex marks: red dots.
std::vector<TFloatPoint> ApexDots(const TProofScene& Scene) {
  std::vector<TFloatPoint> Dots;
  for (const TProofShape& S : Scene.Shapes)
    if (S.Kind == TProofShapeKind::Dot && S.Fill == TProofFill::Solid && S.FillColor == kRed)
      Dots.push_back(S.Points.front());
  return Dots;
}

// The figure drawn by hand whose red line runs far below the circles: the apexes are
// (1350, 230), (450, 710) and (0, 950).
const std::vector<TCircle> kHandDrawn{{150, 150, 60}, {450, 170, 45}, {300, 430, 30}};

TEST(ProofRegion, HoldsTheCirclesTheApexesAndTheRedLineBetweenThem) {
  const TSphereProof P = ProofOf(kHandDrawn);
  const TProofRegion R = ProofRegion(P);
  for (const TFloatPoint Apex : {TFloatPoint{1350, 230}, {450, 710}, {0, 950}})
    EXPECT_TRUE(InRegion(R, Apex)) << Apex.X << ", " << Apex.Y;
  for (int I = 1; I <= 3; ++I) {
    const TSphere& S = P.Spheres[I];
    EXPECT_TRUE(InRegion(R, {S.Centre.X - S.R, S.Centre.Y - S.R})) << I;
    EXPECT_TRUE(InRegion(R, {S.Centre.X + S.R, S.Centre.Y + S.R})) << I;
  }
  // The surface with it, and room round the points for their marks.
  EXPECT_LE(R.Left, -10);
  EXPECT_GE(R.Right, 1360);
  EXPECT_LE(R.Top, 0);
  EXPECT_GE(R.Bottom, 960);
}

TEST(ProofRegion, IsTheSurfaceForAFigureWithinIt) {
  // The README's figure, whose circles and meeting points all lie on the surface.
  const TSphereProof P = ProofOf({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}});
  EXPECT_EQ(ProofRegion(P), (TProofRegion{0, 0, kPaintBoxSide, kPaintBoxSide}));
  EXPECT_EQ(ProofRegion(ProofOf({})), (TProofRegion{0, 0, kPaintBoxSide, kPaintBoxSide}));
}

// Radii 50 and 51 put pair 1's apex 10,000 pixels off; the region reaches toward it only as far
// as kApexReach half-diagonals, and grows steadily as radius 51 comes down to 50.
TEST(ProofRegion, TakesAFarApexAtItsReach) {
  TFloat Previous = 0;
  for (const int R : {70, 60, 55, 52, 51}) {
    const TSphereProof P = ProofOf({{200, 300, 50}, {400, 300, R}, {300, 450, 20}});
    const TProofRegion Region = ProofRegion(P);
    const TFloat Width = Region.Right - Region.Left;
    EXPECT_GE(Width, Previous) << R;
    Previous = Width;
    const TFloat Reach = kApexReach * kPaintBoxSide * std::sqrt(TFloat{2}) / 2;
    EXPECT_LE(Width, kPaintBoxSide / TFloat{2} + Reach + kPaintBoxSide) << R;
  }
}

// At Home the whole of the figure drawn by hand is in the picture: the three apexes, the red
// line between them, and the planes under all three.
TEST(ProofScene, FramesTheApexesAndTheRedLineAtHome) {
  const TSphereProof P = ProofOf(kHandDrawn);
  ASSERT_EQ(P.Planes, TTangentPlanes::Two);
  for (const TProofKind Kind : {TProofKind::TouchingPlanes, TProofKind::TopsPlane}) {
    SCOPED_TRACE(static_cast<int>(Kind));
    const TProofScene Scene = SceneOf(P, Kind);
    const std::vector<TFloatPoint> Apexes = ApexDots(Scene);
    ASSERT_EQ(Apexes.size(), 3u);
    for (const TFloatPoint A : Apexes)
      EXPECT_TRUE(InPicture(A)) << A.X << ", " << A.Y;
    // Each apex lies under a plane's patch: the planes reach it.
    for (const TFloatPoint A : Apexes) {
      bool Under = false;
      for (const TProofShape& S : Scene.Shapes)
        if (S.Kind == TProofShapeKind::Polygon && S.Fill == TProofFill::Solid &&
            S.FillColor.A < 100 && S.Pen.Shown)
          Under = Under || Inside(S.Points, A);
      EXPECT_TRUE(Under) << A.X << ", " << A.Y;
    }
    // The red line, in pieces, reaches from the one outer apex to the other.
    TFloat Left = INFINITY, Right = -INFINITY;
    for (const TProofShape& S : Scene.Shapes)
      if (S.Kind == TProofShapeKind::Polygon && S.FillColor == kRed)
        for (const TFloatPoint Q : S.Points) {
          Left = std::min(Left, Q.X);
          Right = std::max(Right, Q.X);
        }
    const auto [Low, High] = std::minmax_element(
        Apexes.begin(), Apexes.end(), [](TFloatPoint A, TFloatPoint B) { return A.X < B.X; });
    EXPECT_LE(Left, Low->X);
    EXPECT_GE(Right, High->X);
  }
}

TEST(ProofScene, ShowsTheProofThatHoldsAndNamesIt) {
  const struct {
    const char* Name;
    std::vector<TCircle> Circles;
    TProofChoices Choices;
    TProofKind AskingForPlanes, AskingForTops;
    const char* Says;
  } Cases[] = {
      {"two touching planes",
       {{100, 300, 60}, {300, 300, 30}, {200, 100, 20}},
       {true, true},
       TProofKind::TouchingPlanes,
       TProofKind::TopsPlane,
       "Two planes touch all three spheres"},
      {"the red line cuts the circles",
       {{334, 377, 101}, {191, 230, 42}, {218, 329, 15}},
       {false, true},
       TProofKind::TopsPlane,
       TProofKind::TopsPlane,
       "No plane touches all three spheres from one side, since the red line carried on cuts "
       "every circle. The plane through the tops of the three spheres meets the surface in the "
       "red line through"},
      {"one upright plane",
       {{100, 50, 50}, {300, 30, 30}, {200, 80, 80}},
       {true, true},
       TProofKind::TouchingPlanes,
       TProofKind::TopsPlane,
       "One upright plane touches all three spheres"},
      {"a circle inside another",
       {{200, 200, 100}, {220, 210, 20}, {400, 320, 30}},
       {false, false},
       TProofKind::None,
       TProofKind::None,
       "No proof in space: circle 2 lies inside circle 1"},
      {"centres on one line",
       {{100, 100, 10}, {200, 200, 20}, {300, 300, 40}},
       {false, false},
       TProofKind::None,
       TProofKind::None,
       "No proof in space: the three centres lie on one line"},
      {"three of one size",
       {{100, 100, 30}, {300, 120, 30}, {200, 300, 30}},
       {false, false},
       TProofKind::None,
       TProofKind::None,
       "No proof in space: the three circles are the same size"},
      {"two circles",
       {{200, 300, 60}, {400, 300, 30}},
       {false, false},
       TProofKind::None,
       TProofKind::None,
       "Two spheres and the cone that touches both"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TSphereProof P = ProofOf(Case.Circles);
    EXPECT_EQ(ProofChoices(P), Case.Choices);
    const TProofScene Planes = SceneOf(P, TProofKind::TouchingPlanes);
    const TProofScene Tops = SceneOf(P, TProofKind::TopsPlane);
    EXPECT_EQ(Planes.Shown, Case.AskingForPlanes);
    EXPECT_EQ(Tops.Shown, Case.AskingForTops);
    EXPECT_EQ(Planes.Choices, Case.Choices);
    EXPECT_TRUE(Planes.Status.starts_with(Case.Says)) << Planes.Status;
    if (Case.AskingForTops == TProofKind::TopsPlane) {
      EXPECT_TRUE(Contains(Tops.Status, "The plane through the tops of the three spheres"))
          << Tops.Status;
    }
    EXPECT_FALSE(Contains(Planes.Status, "crosses")) << Planes.Status;
  }
}

// Shapes in a colour, counted: the planes are see-through fills of their own colours, the red
// line is a red fill, the apexes red dots.
std::size_t FilledIn(const TProofScene& Scene, TSceneColor Colour) {
  return static_cast<std::size_t>(
      std::count_if(Scene.Shapes.begin(), Scene.Shapes.end(), [Colour](const TProofShape& S) {
        return S.Fill == TProofFill::Solid && S.FillColor.R == Colour.R &&
               S.FillColor.G == Colour.G && S.FillColor.B == Colour.B;
      }));
}
std::size_t RedLines(const TProofScene& Scene) {
  return static_cast<std::size_t>(
      std::count_if(Scene.Shapes.begin(), Scene.Shapes.end(), [](const TProofShape& S) {
        return S.Kind == TProofShapeKind::Polygon && S.Fill == TProofFill::Solid &&
               S.FillColor == kRed;
      }));
}
// The cones' wide edges.
std::size_t ConeEdges(const TProofScene& Scene) {
  return static_cast<std::size_t>(
      std::count_if(Scene.Shapes.begin(), Scene.Shapes.end(), [](const TProofShape& S) {
        return S.Kind == TProofShapeKind::Polyline && S.Pen.Width > 1 && S.Pen.Width < 2;
      }));
}

// Step by step the proof adds one thing at a time: the spheres; one cone and its apex at S12;
// the other cones; the two planes; the red line where they meet, which makes the whole proof.
TEST(ProofScene, StepsBuildTheProofOneThingAtATime) {
  const TSphereProof P = ProofOf({{100, 300, 60}, {300, 300, 30}, {200, 100, 20}});
  const TProofScene Whole = SceneOf(P);
  ASSERT_EQ(Whole.Shown, TProofKind::TouchingPlanes);
  std::vector<TProofScene> Steps;
  for (int Step = 1; Step <= kProofSteps; ++Step)
    Steps.push_back(BuildProofScene(P, StartingProofView(), kSize, TProofKind::TouchingPlanes,
                                    TProofWords{}, Step));
  const TSceneColor PlaneAbove{60, 100, 210};
  struct TExpected {
    std::size_t Apexes;
    bool Cones, AllCones, Planes, RedLine;
    const char* Says;
  };
  const TExpected Expected[] = {
      {0, false, false, false, false, "Step 1 of 5: Each circle is the equator of a sphere"},
      {1, true, false, false, false,
       "Step 2 of 5: The cone that touches spheres 1 and 2 has its apex at S12, where the "
       "tangents of circles 1 and 2 meet"},
      {3, true, true, false, false,
       "Step 3 of 5: The same for the other pairs: their cones have their apexes at S13 and S23."},
      {3, true, true, true, false, "Step 4 of 5: A plane touches all three spheres from above"},
      {3, true, true, true, true,
       "Step 5 of 5: The two planes meet in a straight line that lies in the surface: the red "
       "line through ("},
  };
  for (int I = 0; I < kProofSteps; ++I) {
    SCOPED_TRACE(testing::Message() << "step " << I + 1);
    const TProofScene& S = Steps[static_cast<std::size_t>(I)];
    const TExpected& E = Expected[I];
    EXPECT_EQ(S.Step, I + 1);
    EXPECT_EQ(ApexDots(S).size(), E.Apexes);
    EXPECT_EQ(ConeEdges(S) > 0, E.Cones);
    if (I > 0) {
      EXPECT_GE(S.Shapes.size(), Steps[static_cast<std::size_t>(I - 1)].Shapes.size());
    }
    EXPECT_EQ(ConeEdges(S) == ConeEdges(Whole), E.AllCones);
    EXPECT_EQ(FilledIn(S, PlaneAbove) > 0, E.Planes);
    EXPECT_EQ(RedLines(S) > 0, E.RedLine);
    EXPECT_TRUE(S.Status.starts_with(E.Says)) << S.Status;
    // The key names only what the picture holds.
    const bool KeysRedLine = std::any_of(S.Key.begin(), S.Key.end(), [](const TProofKeyRow& R) {
      return R.Kind == TProofKeyKind::RedLine;
    });
    EXPECT_EQ(KeysRedLine, E.RedLine);
  }
  // The last step is the whole proof.
  EXPECT_EQ(Steps.back().Shapes, Whole.Shapes);
  EXPECT_EQ(Steps.back().Key, Whole.Key);
  EXPECT_EQ(Whole.Step, 0);
}

// The plane through the tops goes the same way with its lines through two tops; where no proof
// is shown the steps do not apply, and the line says why.
TEST(ProofScene, StepsOfThePlaneThroughTheTops) {
  const TSphereProof Tops = ProofOf({{334, 377, 101}, {191, 230, 42}, {218, 329, 15}});
  const auto At = [](const TSphereProof& P, int Step) {
    return BuildProofScene(P, StartingProofView(), kSize, TProofKind::TopsPlane, TProofWords{},
                           Step);
  };
  ASSERT_EQ(At(Tops, 0).Shown, TProofKind::TopsPlane);
  EXPECT_TRUE(At(Tops, 2).Status.starts_with(
      "Step 2 of 5: The line through the tops of spheres 1 and 2 comes down to the surface at "
      "S12"))
      << At(Tops, 2).Status;
  EXPECT_EQ(ApexDots(At(Tops, 1)).size(), 0u);
  EXPECT_TRUE(At(Tops, 4).Status.starts_with("Step 4 of 5: The plane through the three tops"));
  const TSceneColor TopsPlane{20, 140, 150};
  EXPECT_EQ(FilledIn(At(Tops, 3), TopsPlane), 0u);
  EXPECT_GT(FilledIn(At(Tops, 4), TopsPlane), 0u);
  EXPECT_EQ(At(Tops, 5).Shapes, At(Tops, 0).Shapes);

  const TSphereProof Nested = ProofOf({{200, 200, 100}, {220, 210, 20}, {400, 320, 30}});
  const TProofScene NestedStep = At(Nested, 2);
  EXPECT_EQ(NestedStep.Step, 0);
  EXPECT_EQ(NestedStep.Status, At(Nested, 0).Status);
  EXPECT_TRUE(NestedStep.Status.starts_with("No proof in space")) << NestedStep.Status;
  // Pair 1-2 of one size has no cone: the first cone built is the next pair's.
  const TSphereProof Equal = ProofOf({{100, 300, 40}, {300, 300, 40}, {200, 100, 20}});
  EXPECT_EQ(FirstProofPair(Equal, TProofKind::TouchingPlanes), 2);
  EXPECT_TRUE(ProofStepWords(Equal, TProofKind::TouchingPlanes, 2, TProofWords{}).find("at S13") !=
              std::string::npos);
}

// The random figures without touching planes, one in seven: each shows the plane through the
// tops, and says so; none is left without a proof.
TEST(ProofScene, EveryRandomFigureHasAProof) {
  for (uint32_t Seed = 1; Seed <= 3000; ++Seed) {
    SCOPED_TRACE(testing::Message() << "seed " << Seed);
    const TSphereProof P = MakeSphereProof(SeededFigure(Seed));
    const TProofKind Shown = ShownProof(P, TProofKind::TouchingPlanes);
    EXPECT_EQ(Shown, P.Planes == TTangentPlanes::Two || P.Planes == TTangentPlanes::Upright
                         ? TProofKind::TouchingPlanes
                         : TProofKind::TopsPlane);
    EXPECT_EQ(ShownProof(P, TProofKind::TopsPlane), TProofKind::TopsPlane);
    if (Shown == TProofKind::TopsPlane) {
      EXPECT_TRUE(Contains(ProofStatusWords(P, Shown, TProofWords{}), "plane through the tops"));
    }
  }
}

// The words match what is there: "as built" only where something is built, cones only where
// there are cones, and the point at infinity where two circles are of one size.
TEST(ProofScene, WordsSayOnlyWhatThePictureHolds) {
  const struct {
    const char* Name;
    std::vector<TCircle> Circles;
    TProofKind Preferred;
    // Whether the key's rows of the red line and of the meeting points say "as built".
    bool LineAsBuilt, PointsAsBuilt;
    bool Cones;
    const char* StatusHas;
  } Cases[] = {
      {"two planes",
       {{100, 300, 60}, {300, 300, 30}, {200, 100, 20}},
       TProofKind::TouchingPlanes,
       true,
       true,
       true,
       "through ("},
      {"two of one size",
       {{100, 300, 30}, {300, 300, 30}, {200, 100, 10}},
       TProofKind::TouchingPlanes,
       false,
       true,
       true,
       "parallel to the tangents of circles 1 and 2, which are the same size and meet at "
       "infinity"},
      {"two of one size, through the tops",
       {{100, 300, 30}, {300, 300, 30}, {200, 100, 10}},
       TProofKind::TopsPlane,
       false,
       true,
       false,
       "Circles 1 and 2 are the same size: the line through their tops, like their tangents, "
       "runs parallel to the red line and meets it at infinity."},
      {"three of one size",
       {{100, 100, 30}, {300, 120, 30}, {200, 300, 30}},
       TProofKind::TouchingPlanes,
       false,
       false,
       false,
       "meet at infinity"},
      {"a circle inside another",
       {{200, 200, 100}, {220, 210, 20}, {400, 320, 30}},
       TProofKind::TouchingPlanes,
       false,
       true,
       true,
       "no external tangents"},
  };
  const TProofWords Words;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TSphereProof P = ProofOf(Case.Circles);
    const TProofScene Scene = SceneOf(P, Case.Preferred);
    EXPECT_TRUE(Contains(Scene.Status, Case.StatusHas)) << Scene.Status;
    for (const TProofKeyRow& Row : Scene.Key) {
      if (Row.Kind == TProofKeyKind::RedLine)
        EXPECT_EQ(Contains(Row.Text, "as built"), Case.LineAsBuilt) << Row.Text;
      else if (Row.Kind == TProofKeyKind::MeetingPoint)
        EXPECT_EQ(Contains(Row.Text, "as built"), Case.PointsAsBuilt) << Row.Text;
      else
        EXPECT_FALSE(Contains(Row.Text, "as built")) << Row.Text;
    }
    const std::string Description = ProofDescriptionWords(P, Scene.Shown, Words);
    EXPECT_TRUE(Description.starts_with(Scene.Status));
    EXPECT_EQ(Contains(Description, "cone"), Case.Cones) << Description;
  }
}

// The key names what its symbols mean, the touching dots and the arcs among them, row by row as
// the picture holds them.
TEST(ProofScene, TheKeyExplainsEveryKindOfMark) {
  const auto Kinds = [](const TProofScene& Scene) {
    std::vector<TProofKeyKind> K;
    for (const TProofKeyRow& Row : Scene.Key) {
      K.push_back(Row.Kind);
      EXPECT_FALSE(Row.Text.empty());
      EXPECT_FALSE(Row.Symbol.empty());
    }
    return K;
  };
  const TSphereProof Two = ProofOf({{100, 300, 60}, {300, 300, 30}, {200, 100, 20}});
  EXPECT_EQ(
      Kinds(SceneOf(Two)),
      (std::vector{TProofKeyKind::PlaneAbove, TProofKeyKind::PlaneBelow, TProofKeyKind::PlaneTouch,
                   TProofKeyKind::ConeTouch, TProofKeyKind::MeetingPoint, TProofKeyKind::RedLine}));
  EXPECT_EQ(
      Kinds(SceneOf(Two, TProofKind::TopsPlane)),
      (std::vector{TProofKeyKind::TopsPlane, TProofKeyKind::SphereTop, TProofKeyKind::TopsLine,
                   TProofKeyKind::MeetingPoint, TProofKeyKind::RedLine}));
  EXPECT_EQ(Kinds(SceneOf(ProofOf({{100, 100, 30}, {300, 120, 30}, {200, 300, 30}}))),
            (std::vector{TProofKeyKind::PlaneAbove, TProofKeyKind::PlaneBelow,
                         TProofKeyKind::PlaneTouch}));
  EXPECT_TRUE(Kinds(SceneOf(ProofOf({}))).empty());
}

// The cones' sides are lines a pixel and a half wide, not hairlines; the proof through the tops
// draws no cones, but its lines through the tops as wide.
TEST(ProofScene, ConesAreDrawnInVisibleLines) {
  const TSphereProof P = ProofOf({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}});
  const auto WideLines = [](const TProofScene& Scene) {
    int N = 0;
    for (const TProofShape& S : Scene.Shapes)
      N += S.Kind == TProofShapeKind::Polyline && S.Pen.Shown && S.Pen.Width >= 1.5 ? 1 : 0;
    return N;
  };
  // Two sides for each half of each of the three cones.
  EXPECT_GE(WideLines(SceneOf(P)), 12);
  EXPECT_EQ(WideLines(SceneOf(P, TProofKind::TopsPlane)), 3);
}

// Figures at the edges of what a file may hold, seen from around: every point of the picture is
// a number, and the words are there.
TEST(ProofScene, FiguresAtTheLimitsGiveFinitePicturesFromEveryDirection) {
  const std::vector<TCircle> Figures[] = {
      {{-1'000'000, -1'000'000, 2'828'427}, {1'000'000, 1'000'000, 4}, {0, 0, 1000}},
      {{1'000'284, 284, 1'000'000}, {284, 284, 40}, {100, 500, 41}},
      {{100, 100, 50}, {300, 100, 51}, {200, 300, 52}},
      {{-300'000, -300'000, 100'000}, {399'430, 201'493, 692'508}, {-493'479, -81'291, 290'168}},
      {{100, 50, 50}, {300, 30, 30}, {200, 80, 80}},
      {{284, 284, 4}, {284, 284, 5}, {284, 284, 6}},
  };
  for (const auto& Circles : Figures) {
    const TSphereProof P = ProofOf(Circles);
    TProofView View = StartingProofView();
    for (int Turn = 0; Turn < 24; ++Turn) {
      View = TurnProofView(View, Turn % 2 ? TProofTurn::Down : TProofTurn::Left, true);
      for (const TProofKind Kind : {TProofKind::TouchingPlanes, TProofKind::TopsPlane}) {
        const TProofScene Scene = SceneOf(P, Kind, View);
        EXPECT_FALSE(Scene.Status.empty());
        for (const TProofShape& S : Scene.Shapes)
          for (const TFloatPoint Q : S.Points)
            ASSERT_TRUE(std::isfinite(Q.X) && std::isfinite(Q.Y)) << Circles[0].X;
      }
    }
  }
}

// A pen as both front ends stroke it: whole device pixels, at least one, its dashes in those
// widths; worked numbers at the display ratios a desktop and a browser report.
TEST(ProofStroke, CoversWholeDevicePixelsAndDashesInThem) {
  struct TCase {
    TProofPen Pen;
    TFloat Ratio;
    int32_t DevicePixels;
    TProofStroke Stroke;
  };
  const TSceneColor Ink{0, 0, 0, 255};
  const TCase Cases[] = {
      {{true, Ink, 0, TSceneDash::Solid}, 1, 1, {1, 0, 0}},
      {{true, Ink, 0, TSceneDash::Dash}, 2, 1, {0.5, 3, 2}},
      {{true, Ink, 0, TSceneDash::Dot}, 1.25, 1, {0.8, 0.8, 0.8}},
      {{true, Ink, 1.5, TSceneDash::Solid}, 1, 2, {2, 0, 0}},
      {{true, Ink, 1.5, TSceneDash::Dash}, 2, 3, {1.5, 9, 6}},
      {{true, Ink, 2.4, TSceneDash::Solid}, 1.25, 3, {2.4, 0, 0}},
      {{true, Ink, 0.2, TSceneDash::Solid}, 1, 1, {1, 0, 0}},
  };
  for (const TCase& C : Cases) {
    EXPECT_EQ(ProofLineDevicePixels(C.Pen.Width, C.Ratio), C.DevicePixels)
        << C.Pen.Width << " at " << C.Ratio;
    const TProofStroke S = ProofStrokeOf(C.Pen, C.Ratio);
    EXPECT_NEAR(S.Width, C.Stroke.Width, 1e-12) << C.Pen.Width << " at " << C.Ratio;
    EXPECT_NEAR(S.On, C.Stroke.On, 1e-12) << C.Pen.Width << " at " << C.Ratio;
    EXPECT_NEAR(S.Off, C.Stroke.Off, 1e-12) << C.Pen.Width << " at " << C.Ratio;
  }
}

TEST(ProofView, ZoomStaysWithinItsRange) {
  const TProofView Start = StartingProofView();
  EXPECT_EQ(ZoomProofView(Start, 1).Zoom, kProofZoomStep);
  EXPECT_EQ(ZoomProofView(Start, 100).Zoom, kMaxProofZoom);
  EXPECT_EQ(ZoomProofView(Start, -100).Zoom, kMinProofZoom);
  EXPECT_EQ(ZoomProofView(Start, 3).Rotation, Start.Rotation);
}

// A turn and its opposite come back to where they started; a drag turns the way the pointer
// moves, as a key that way does.
TEST(ProofView, TurnsComeBackAndDragsTurnAsKeysDo) {
  const TProofView Start = StartingProofView();
  const struct {
    TProofTurn Toward, Back;
    TFloatPoint DragBy;
  } Cases[] = {{TProofTurn::Left, TProofTurn::Right, {-40, 0}},
               {TProofTurn::Right, TProofTurn::Left, {40, 0}},
               {TProofTurn::Up, TProofTurn::Down, {0, -40}},
               {TProofTurn::Down, TProofTurn::Up, {0, 40}}};
  const TFloatPoint Middle{kSize.Width / TFloat{2}, kSize.Height / TFloat{2}};
  for (const auto& Case : Cases) {
    const TProofView Turned = TurnProofView(Start, Case.Toward, false);
    const TProofView Back = TurnProofView(Turned, Case.Back, false);
    const TProofView Dragged =
        TurnProofBall(Start, Middle, {Middle.X + Case.DragBy.X, Middle.Y + Case.DragBy.Y}, kSize);
    for (std::size_t Row = 0; Row < 3; ++Row)
      for (std::size_t Column = 0; Column < 3; ++Column) {
        EXPECT_NEAR(static_cast<double>(Back.Rotation[Row][Column]),
                    static_cast<double>(Start.Rotation[Row][Column]), 1e-12);
        const TFloat ByKey = Turned.Rotation[Row][Column] - Start.Rotation[Row][Column];
        const TFloat ByDrag = Dragged.Rotation[Row][Column] - Start.Rotation[Row][Column];
        if (std::fabs(ByKey) > 1e-3) {
          EXPECT_GT(ByKey * ByDrag, 0) << Row << ", " << Column;
        }
      }
  }
  // A drag of no length turns nothing.
  EXPECT_EQ(TurnProofBall(Start, Middle, Middle, kSize), Start);
}

// The camera looks at the region's centre, seen a little above the picture's middle, and the
// eye stands on the side of the surface the starting view looks from, above it.
TEST(ProofCamera, LooksAtTheRegionsCentre) {
  const TProofRegion Region{0, 0, 569, 569};
  const TProofCamera Camera(StartingProofView(), Region, kSize);
  const TFloatPoint Centre = Camera.Project({284.5, 284.5, 0});
  EXPECT_NEAR(static_cast<double>(Centre.X), 300, 1e-9);
  EXPECT_LT(Centre.Y, 270);
  EXPECT_GT(Camera.Eye().Z, 0);
  // A point behind the eye is not drawn, and a polygon across the eye's plane is cut.
  const TSpacePoint Behind = Camera.Eye() + (Camera.Eye() - TSpacePoint{284.5, 284.5, 0});
  EXPECT_FALSE(Camera.InFront(Behind));
  for (const TFloatPoint Q : Camera.ProjectPolygon({{284.5, 284.5, 0}, Behind, {0, 0, 0}}))
    EXPECT_TRUE(std::isfinite(Q.X) && std::isfinite(Q.Y));
}

} // namespace
