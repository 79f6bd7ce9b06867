#include "scene/ProofScene.h"

#include "figure/FigureWords.h"
#include "geometry/Clipping.h"
#include "scene/Colours.h"
#include "scene/ProofWords.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr TFloat kPi = static_cast<TFloat>(3.141592653589793238462643383279502884L);

// The proof's own colours: the plane above the surface blue and the one below orange, the plane
// through the tops teal; the red line and its apexes a deep red, the red line as built darker.
constexpr TSceneColor kPlaneAbove{60, 100, 210};
constexpr TSceneColor kPlaneBelow{215, 135, 30};
constexpr TSceneColor kTopsPlane{20, 140, 150};
// The planes are see-through; the one plane through the tops, which lies over the spheres more
// often than not, a little more.
constexpr uint8_t kPlaneAlpha = 58;
constexpr uint8_t kTopsPlaneAlpha = 44;
constexpr TSceneColor kRed{230, 0, 0};
constexpr TSceneColor kBuiltRed{110, 0, 0};
constexpr TSceneColor kConeColor{70, 70, 95};
constexpr TSceneColor kWhite{255, 255, 255};
// The drawing surface, and the ground of the region beyond it, white and see-through.
constexpr TSceneColor kSurface{255, 255, 255, 185};
constexpr TSceneColor kGround{255, 255, 255, 110};
constexpr TSceneColor kBlack{0, 0, 0};

constexpr uint8_t Channel(TFloat Value) {
  return static_cast<uint8_t>(std::clamp(Value, TFloat{0}, TFloat{255}) + TFloat{0.5});
}
// The colour with its brightness divided by Percent / 100, as a painter's "darker" takes it.
constexpr TSceneColor Darker(TSceneColor C, int Percent) {
  const TFloat K = TFloat{100} / Percent;
  return {Channel(C.R * K), Channel(C.G * K), Channel(C.B * K), C.A};
}
constexpr TSceneColor Mix(TSceneColor A, TSceneColor B, TFloat T) {
  return {Channel(A.R + (B.R - A.R) * T), Channel(A.G + (B.G - A.G) * T),
          Channel(A.B + (B.B - A.B) * T), Channel(A.A + (B.A - A.A) * T)};
}
constexpr TSceneColor WithAlpha(TSceneColor C, uint8_t Alpha) {
  C.A = Alpha;
  return C;
}

// Each worked out once, at compile time.
constexpr TSceneColor kConeLineColour = Mix(kConeColor, kWhite, 0.3);
constexpr TSceneColor kTopsLineColour = Darker(kTopsPlane, 160);
constexpr TSceneColor kPlaneAboveEdge = Darker(kPlaneAbove, 140);
constexpr TSceneColor kPlaneBelowEdge = Darker(kPlaneBelow, 140);
constexpr TSceneColor kTopsPlaneEdge = Darker(kTopsPlane, 140);
constexpr TSceneColor kPlaneAboveDot = Darker(kPlaneAbove, 160);
constexpr TSceneColor kPlaneBelowDot = Darker(kPlaneBelow, 160);
constexpr TSceneColor kTopsDot = Darker(kTopsPlane, 160);

// A ball in its circle's colour: its edge, its equator, and its shading from the highlight out.
struct TBallColours {
  TSceneColor Edge;
  TSceneColor Equator;
  std::array<TSceneColor, 4> Shade;
};
constexpr TBallColours BallColoursOf(TSceneColor Base) {
  return {Darker(Base, 200),
          Darker(Base, 115),
          {Mix(Base, kWhite, 0.85), Mix(Base, kWhite, 0.3), Darker(Base, 125), Darker(Base, 190)}};
}
constexpr std::array<TBallColours, 3> kBallColours{BallColoursOf(kCircleColours[0]),
                                                   BallColoursOf(kCircleColours[1]),
                                                   BallColoursOf(kCircleColours[2])};

constexpr TProofPen HairPen(TSceneColor Colour, TSceneDash Dash = TSceneDash::Solid) {
  return {true, Colour, 0, Dash};
}
constexpr TProofPen WidePen(TSceneColor Colour, TFloat Width) {
  return {true, Colour, Width, TSceneDash::Solid};
}

// The red line's width, and the cones' edges: wide enough to read as lines beside the hairlines
// of the spheres and the planes.
constexpr TFloat kRedLineWidth = 2.4;
constexpr TFloat kConeEdgeWidth = 1.5;

TSpacePoint OnSurface(TFloatPoint P) {
  return {P.X, P.Y, 0};
}

constexpr int kCircleSteps = 96;
constexpr int kHalfCircle = kCircleSteps / 2;

// The cosine and sine at every step round a circle, worked out once: extended-precision
// trigonometry is slow enough to show in a frame.
const std::array<std::pair<TFloat, TFloat>, kCircleSteps + 1>& UnitCircle() {
  static const auto Table = [] {
    std::array<std::pair<TFloat, TFloat>, kCircleSteps + 1> T;
    for (int K = 0; K <= kCircleSteps; ++K)
      T[static_cast<std::size_t>(K)] = {std::cos(2 * kPi * K / kCircleSteps),
                                        std::sin(2 * kPi * K / kCircleSteps)};
    return T;
  }();
  return Table;
}

// Each point of the circle about Centre in the plane of the unit vectors U and V, from step From
// to step To of kCircleSteps round it, starting along U toward V, handed to Visit in turn.
template <typename TVisit>
void ForCirclePath(TSpacePoint Centre, TSpacePoint U, TSpacePoint V, TFloat Radius, int From,
                   int To, TVisit&& Visit) {
  const TSpacePoint Ru = Radius * U, Rv = Radius * V;
  for (int K = From; K <= To; ++K) {
    const auto [Cos, Sin] = UnitCircle()[static_cast<std::size_t>(K)];
    Visit(TSpacePoint{Centre.X + Cos * Ru.X + Sin * Rv.X, Centre.Y + Cos * Ru.Y + Sin * Rv.Y,
                      Centre.Z + Cos * Ru.Z + Sin * Rv.Z});
  }
}

std::vector<TSpacePoint> CirclePath(TSpacePoint Centre, TSpacePoint U, TSpacePoint V, TFloat Radius,
                                    int From, int To) {
  std::vector<TSpacePoint> Path;
  Path.reserve(static_cast<std::size_t>(To - From) + 1);
  ForCirclePath(Centre, U, V, Radius, From, To, [&Path](TSpacePoint P) { Path.push_back(P); });
  return Path;
}

// How many chords keep a circle of the surface within a pixel of its rim, however large it is.
TFloat EquatorSteps(const TSphere& S) {
  return std::ceil(kPi * std::sqrt(S.R / 2));
}

std::vector<TSpacePoint> EquatorPath(const TSphere& S) {
  const TFloat Steps = EquatorSteps(S);
  if (Steps <= kCircleSteps)
    return CirclePath(OnSurface(S.Centre), {1, 0, 0}, {0, 1, 0}, S.R, 0, kCircleSteps);
  const int N = static_cast<int>(std::min(Steps, TFloat{8192}));
  std::vector<TSpacePoint> Path;
  Path.reserve(static_cast<std::size_t>(N) + 1);
  for (int K = 0; K <= N; ++K)
    Path.push_back({S.Centre.X + S.R * std::cos(2 * kPi * K / N),
                    S.Centre.Y + S.R * std::sin(2 * kPi * K / N), 0});
  return Path;
}

// The steps of the half of an upright circle on the Side of the surface.
int HalfFrom(TFloat Side) {
  return Side > 0 ? 0 : kHalfCircle;
}

// The corners of the convex hull of Points in order round it (Andrew's monotone chain), as
// indices into Points.
std::vector<std::size_t> ConvexHullOf(const std::vector<TFloatPoint>& Points) {
  std::vector<std::size_t> Order(Points.size());
  for (std::size_t I = 0; I < Order.size(); ++I)
    Order[I] = I;
  std::sort(Order.begin(), Order.end(), [&Points](std::size_t I, std::size_t J) {
    const TFloatPoint A = Points[I], B = Points[J];
    return A.X < B.X || (A.X == B.X && A.Y < B.Y);
  });
  if (Order.size() < 3)
    return Order;
  const auto Turn = [&Points](std::size_t O, std::size_t A, std::size_t B) {
    const TFloatPoint P = Points[O], Q = Points[A], R = Points[B];
    return (Q.X - P.X) * (R.Y - P.Y) - (Q.Y - P.Y) * (R.X - P.X);
  };
  std::vector<std::size_t> Hull(2 * Order.size());
  std::size_t K = 0;
  for (const std::size_t P : Order) {
    while (K >= 2 && Turn(Hull[K - 2], Hull[K - 1], P) <= 0)
      --K;
    Hull[K++] = P;
  }
  for (std::size_t I = Order.size() - 1, Lower = K + 1; I-- > 0;) {
    while (K >= Lower && Turn(Hull[K - 2], Hull[K - 1], Order[I]) <= 0)
      --K;
    Hull[K++] = Order[I];
  }
  Hull.resize(K - 1);
  return Hull;
}

std::vector<TFloatPoint> ConvexHull(const std::vector<TFloatPoint>& Points) {
  std::vector<TFloatPoint> Hull;
  for (const std::size_t I : ConvexHullOf(Points))
    Hull.push_back(Points[I]);
  return Hull;
}

TProofShape MakeShape(TProofShapeKind Kind, std::vector<TFloatPoint> Points, TProofPen Pen) {
  TProofShape S;
  S.Kind = Kind;
  S.Points = std::move(Points);
  S.Pen = Pen;
  return S;
}
TProofShape Polygon(std::vector<TFloatPoint> Points, TProofPen Edge) {
  return MakeShape(TProofShapeKind::Polygon, std::move(Points), Edge);
}
TProofShape FilledPolygon(std::vector<TFloatPoint> Points, TSceneColor Fill, TProofPen Edge = {}) {
  TProofShape S = Polygon(std::move(Points), Edge);
  S.Fill = TProofFill::Solid;
  S.FillColor = Fill;
  return S;
}
TProofShape Polyline(std::vector<TFloatPoint> Points, TProofPen Pen) {
  return MakeShape(TProofShapeKind::Polyline, std::move(Points), Pen);
}
TProofShape Dot(TFloatPoint At, TFloat Radius, TProofFill Fill, TSceneColor FillColor,
                TProofPen Edge) {
  TProofShape S = MakeShape(TProofShapeKind::Dot, {At}, Edge);
  S.Radius = Radius;
  S.Fill = Fill;
  S.FillColor = FillColor;
  return S;
}

// A line wider than a pixel, as the quadrilateral it covers: a painter strokes a wide pen by a
// detour through outlines, several times slower than it fills four corners.
TProofShape ThickLine(TFloatPoint A, TFloatPoint B, TSceneColor Colour, TFloat Width) {
  const TFloat Length = std::hypot(B.X - A.X, B.Y - A.Y);
  if (Length == 0)
    return FilledPolygon({}, Colour);
  const TFloat Sx = (A.Y - B.Y) / Length * Width / 2, Sy = (B.X - A.X) / Length * Width / 2;
  return FilledPolygon(
      {{A.X + Sx, A.Y + Sy}, {B.X + Sx, B.Y + Sy}, {B.X - Sx, B.Y - Sy}, {A.X - Sx, A.Y - Sy}},
      Colour);
}

// The exact centre of similitude, where a cone has its apex, and the meeting point as the figure
// builds it, a ring round it.
TProofShape ApexDot(TFloatPoint At) {
  return Dot(At, 3.8, TProofFill::Solid, kRed, HairPen(kWhite));
}
TProofShape MeetingRing(TFloatPoint At) {
  return Dot(At, 6.5, TProofFill::None, {}, HairPen(kBlack));
}
TProofShape TouchDot(TFloatPoint At, TSceneColor Colour) {
  return Dot(At, 3.5, TProofFill::Solid, Colour, HairPen(kWhite));
}

// Something put in its place in the painting order as one: an outline and the lines over it.
struct TDepthShape {
  TFloat Depth = 0;
  std::vector<TProofShape> Parts;
};

void AddFarthestFirst(std::vector<TProofShape>& Out, std::vector<TDepthShape>& Shapes) {
  std::stable_sort(Shapes.begin(), Shapes.end(),
                   [](const TDepthShape& A, const TDepthShape& B) { return A.Depth > B.Depth; });
  for (TDepthShape& Shape : Shapes)
    for (TProofShape& Part : Shape.Parts)
      Out.push_back(std::move(Part));
}

// What the picture shows of a proof.
struct TShowing {
  bool Cones = false;
  bool TouchingPlanes = false;
  // The lines through two tops with the tops, and the plane through them.
  bool TopsLines = false;
  bool TopsPlane = false;
  // With Cones or TopsLines, the one pair whose cone or line is shown, 0 for all three; the
  // meeting points of the pairs shown.
  int OnlyPair = 0;
  bool MeetingPoints = true;
  // The line of the exact meeting points, and the red line as built.
  bool ExactLine = false;
  bool BuiltLine = true;
  [[nodiscard]] bool ShowsPair(int K) const { return OnlyPair == 0 || OnlyPair == K; }
};

TShowing WhatIsShown(const TSphereProof& P, TProofKind Shown, int Step) {
  TShowing S;
  S.TopsPlane = Shown == TProofKind::TopsPlane;
  S.TopsLines = S.TopsPlane;
  S.Cones = !S.TopsPlane;
  // Three spheres of one size show their parallel planes, which are why there is no red line.
  S.TouchingPlanes = Shown == TProofKind::TouchingPlanes ||
                     (P.SphereCount == 3 && P.Planes == TTangentPlanes::Parallel);
  int Inner = 0, Outer = 0;
  S.ExactLine = P.HasLine && !NestedPair(P, Inner, Outer);
  if (Step < 1 || Step > kProofSteps || Shown == TProofKind::None)
    return S;
  // Each step adds to the one before: the spheres, one pair's cone or line, the others', the
  // planes, the red line.
  S.Cones = S.Cones && Step >= 2;
  S.TopsLines = S.TopsLines && Step >= 2;
  S.OnlyPair = Step == 2 ? FirstProofPair(P, Shown) : 0;
  S.MeetingPoints = Step >= 2;
  S.TouchingPlanes = S.TouchingPlanes && Step >= 4;
  S.TopsPlane = S.TopsPlane && Step >= 4;
  S.ExactLine = S.ExactLine && Step >= 5;
  S.BuiltLine = Step >= 5;
  return S;
}

// The scene in three passes, far things first: whatever lies on the far side of the surface
// from the eye, the surface with what lies in it, and whatever lies on the eye's side. The
// surface's plane parts the scene, so nothing in one pass hides behind a later one.
class TProofBuilder {
public:
  TProofBuilder(const TSphereProof& Shown, const TShowing& What, const TProofCamera& Seen,
                const TProofRegion& Over, std::vector<TProofShape>& Target)
      : Proof(Shown), Show(What), Camera(Seen), Region(Over), Out(Target), Eye(Seen.Eye()) {
    for (int I = 1; I <= Proof.SphereCount; ++I)
      LargestRadius = std::max(LargestRadius, Proof.Spheres[I].R);
    const TFloat Across = std::max(Region.Right - Region.Left, Region.Bottom - Region.Top);
    PlaneHeightLimit = std::max(TFloat{0.4} * Across, TFloat{1.25} * LargestRadius);
    for (int I = 1; I <= Proof.SphereCount; ++I)
      Balls[static_cast<std::size_t>(I - 1)] = OutlineOf(Proof.Spheres[I]);
  }

  void Build() {
    const TFloat EyeSide = Eye.Z >= 0 ? 1 : -1;
    AddHalf(-EyeSide);
    AddSurface();
    AddHalf(EyeSide);
  }

private:
  // The part of the scene with Side z >= 0.
  void AddHalf(TFloat Side) {
    std::vector<TDepthShape> Behind, Solids, Before;
    if (Show.TouchingPlanes)
      for (const bool Upper : {true, false})
        AddTouchingPlane(Side, Upper, Behind, Before);
    if (Show.TopsPlane)
      AddTopsPlane(Side, Behind, Before);
    for (int I = 1; I <= Proof.SphereCount; ++I)
      AddHemisphere(I, Side, Solids);
    if (Show.Cones)
      for (int K = 1; K <= 3; ++K)
        if (Show.ShowsPair(K))
          AddHalfCone(K, Side, Solids);
    AddFarthestFirst(Out, Behind);
    AddFarthestFirst(Out, Solids);
    AddFarthestFirst(Out, Before);
    if (Show.TouchingPlanes)
      AddPlaneTouchPoints(Side);
    if (Show.TopsLines && Side > 0)
      AddTops();
  }

  // A sphere as the eye sees it, worked out once for both its halves: its outline against the
  // sky (the rim, with each point's height over the surface) and its equator, on the picture.
  struct TBallOutline {
    // False from inside the sphere or too near it, where there is no outline to draw.
    bool Seen = false;
    std::vector<TFloatPoint> Rim;
    std::vector<TFloat> RimHeights;
    std::vector<TFloatPoint> Equator;
    TFloatPoint Middle;
    // How far the rim reaches from the centre, and where the highlight is, on the picture.
    TFloat Reach = 0;
    TFloatPoint Highlight;
  };

  [[nodiscard]] TBallOutline OutlineOf(const TSphere& S) const {
    TBallOutline Ball;
    const TSpacePoint C = OnSurface(S.Centre);
    const TSpacePoint ToEye = Eye - C;
    const TFloat L = Length(ToEye);
    if (L <= S.R * TFloat{1.02} || Camera.Depth(C) - S.R < Camera.NearDepth())
      return Ball;
    Ball.Seen = true;
    const TSpacePoint W = (1 / L) * ToEye;
    const TSpacePoint U =
        Unit(std::fabs(W.Z) < TFloat{0.9} ? Cross(W, {0, 0, 1}) : Cross(W, {1, 0, 0}));
    const TSpacePoint V = Cross(W, U);
    const TSpacePoint RimCentre = C + (S.R * S.R / (L * L)) * ToEye;
    const TFloat RimRadius = S.R * std::sqrt(L * L - S.R * S.R) / L;
    Ball.Middle = Camera.Project(C);
    TFloat Reach2 = 0;
    Ball.Rim.reserve(kCircleSteps + 1);
    Ball.RimHeights.reserve(kCircleSteps + 1);
    ForCirclePath(RimCentre, U, V, RimRadius, 0, kCircleSteps, [&](TSpacePoint P) {
      const TFloatPoint Q = Camera.Project(P);
      const TFloat Dx = Q.X - Ball.Middle.X, Dy = Q.Y - Ball.Middle.Y;
      Reach2 = std::max(Reach2, Dx * Dx + Dy * Dy);
      Ball.Rim.push_back(Q);
      Ball.RimHeights.push_back(P.Z);
    });
    Ball.Reach = std::sqrt(Reach2);
    Ball.Equator.reserve(kCircleSteps + 1);
    ForCirclePath(C, {1, 0, 0}, {0, 1, 0}, S.R, 0, kCircleSteps,
                  [&](TSpacePoint P) { Ball.Equator.push_back(Camera.Project(P)); });
    // The highlight where the surface turns halfway between the light and the eye.
    const TSpacePoint Light = Unit(Camera.FromEye({TFloat{-0.45}, TFloat{-0.7}, -1}));
    Ball.Highlight = Camera.Project(C + S.R * Unit(Light + W));
    return Ball;
  }

  [[nodiscard]] bool FacesEye(TSpacePoint OnSphere, TSpacePoint Centre) const {
    return Dot(OnSphere - Centre, Eye - OnSphere) > 0;
  }

  [[nodiscard]] std::vector<TSpacePoint> RegionCorners() const {
    return {{Region.Left, Region.Top, 0},
            {Region.Right, Region.Top, 0},
            {Region.Right, Region.Bottom, 0},
            {Region.Left, Region.Bottom, 0}};
  }

  // Patch cut at a height that keeps a steep plane in view, and to the half Side.
  [[nodiscard]] std::vector<TSpacePoint> CutPatch(std::vector<TSpacePoint> Patch,
                                                  TFloat Side) const {
    const TFloat Limit = PlaneHeightLimit;
    Patch = ClipPolygonToHalfSpace(Patch, [Limit](const TSpacePoint& P) { return Limit - P.Z; });
    Patch = ClipPolygonToHalfSpace(Patch, [Limit](const TSpacePoint& P) { return Limit + P.Z; });
    return ClipPolygonToHalfSpace(Patch, [Side](const TSpacePoint& P) { return Side * P.Z; });
  }

  // The patch of a touching plane over the region.
  [[nodiscard]] std::vector<TSpacePoint> TouchingPatch(TFloat Side, bool Upper) const {
    std::vector<TSpacePoint> Patch = RegionCorners();
    switch (Proof.Planes) {
    case TTangentPlanes::Two:
      for (TSpacePoint& P : Patch) {
        const TFloat Z = UpperPlaneHeight(Proof, P.X, P.Y);
        P.Z = Upper ? Z : -Z;
      }
      break;
    case TTangentPlanes::Parallel:
      for (TSpacePoint& P : Patch)
        P.Z = Upper ? -Proof.D : Proof.D;
      break;
    case TTangentPlanes::Upright: {
      // One plane, standing on the red line where it crosses the region.
      const TFloatPoint N = Proof.LineNormal;
      const TFloatPoint P{N.X * Proof.LineOffset, N.Y * Proof.LineOffset};
      TFloat T0, T1;
      if (!Upper || !ClipLineParameters(P.X, P.Y, -N.Y, N.X, Region.Left, Region.Top, Region.Right,
                                        Region.Bottom, T0, T1))
        return {};
      const TSpacePoint A{P.X - N.Y * T0, P.Y + N.X * T0, 0};
      const TSpacePoint B{P.X - N.Y * T1, P.Y + N.X * T1, 0};
      const TSpacePoint Up{0, 0, Side * PlaneHeightLimit};
      return {A, B, B + Up, A + Up};
    }
    default:
      return {};
    }
    return CutPatch(std::move(Patch), Side);
  }

  void AddPatch(const std::vector<TSpacePoint>& Patch, TSceneColor Colour, TSceneColor Edge,
                uint8_t Alpha, bool EyeOnSpheresSide, std::vector<TDepthShape>& Behind,
                std::vector<TDepthShape>& Before) const {
    if (Patch.size() < 3)
      return;
    TDepthShape Shape;
    TProofShape Outline =
        FilledPolygon(Camera.ProjectPolygon(Patch), WithAlpha(Colour, Alpha), HairPen(Edge));
    if (Outline.Points.size() < 3)
      return;
    Shape.Parts.push_back(std::move(Outline));
    TSpacePoint Middle{};
    for (const TSpacePoint& P : Patch)
      Middle = Middle + (TFloat{1} / static_cast<TFloat>(Patch.size())) * P;
    Shape.Depth = Camera.Depth(Middle);
    // The spheres lie on one side of the plane: from the eye on that side the plane is behind
    // them, from the other in front.
    (EyeOnSpheresSide ? Behind : Before).push_back(std::move(Shape));
  }

  void AddTouchingPlane(TFloat Side, bool Upper, std::vector<TDepthShape>& Behind,
                        std::vector<TDepthShape>& Before) const {
    AddPatch(TouchingPatch(Side, Upper), Upper ? kPlaneAbove : kPlaneBelow,
             Upper ? kPlaneAboveEdge : kPlaneBelowEdge, kPlaneAlpha,
             PlaneDistance(Proof, Eye, Upper) > 0, Behind, Before);
  }

  // The plane through the tops cuts every sphere below its top; most of each ball lies below it,
  // so it is ordered as though the balls lay wholly there.
  void AddTopsPlane(TFloat Side, std::vector<TDepthShape>& Behind,
                    std::vector<TDepthShape>& Before) const {
    std::vector<TSpacePoint> Patch = RegionCorners();
    for (TSpacePoint& P : Patch)
      P.Z = TopsPlaneHeight(Proof, P.X, P.Y);
    AddPatch(CutPatch(std::move(Patch), Side), kTopsPlane, kTopsPlaneEdge, kTopsPlaneAlpha,
             Eye.Z < TopsPlaneHeight(Proof, Eye.X, Eye.Y), Behind, Before);
  }

  void AddPlaneTouchPoints(TFloat Side) {
    if (Proof.Planes != TTangentPlanes::Two && Proof.Planes != TTangentPlanes::Parallel)
      return;
    const bool Upper = Side > 0;
    for (int I = 1; I <= 3; ++I) {
      const TSpacePoint T = PlaneTouchPoint(Proof, I, Upper);
      const TSpacePoint C = OnSurface(Proof.Spheres[I].Centre);
      if (FacesEye(T, C) && Camera.InFront(T))
        Out.push_back(TouchDot(Camera.Project(T), Upper ? kPlaneAboveDot : kPlaneBelowDot));
    }
  }

  // Each pair's line through the two tops, from where it meets the surface at the pair's
  // meeting point (or the region's edge, on the way there) to the higher top; for two spheres of
  // one size, the line through their tops across the region, parallel to the surface. Then the
  // tops that face the eye.
  void AddTops() {
    for (int K = 1; K <= 3; ++K) {
      if (!Show.ShowsPair(K))
        continue;
      int A, B;
      PairCircles(K, A, B);
      const TSpacePoint TopA = SphereTop(Proof, A), TopB = SphereTop(Proof, B);
      const TTouchingCone& Cone = Proof.Cones[K];
      TFloat T0 = 0, T1 = 0;
      TSpacePoint From, To;
      if (Cone.HasApex) {
        const TSpacePoint Apex = OnSurface(Cone.Apex);
        const TSpacePoint High = TopA.Z > TopB.Z ? TopA : TopB;
        if (!ClipParameters(Apex.X, Apex.Y, High.X - Apex.X, High.Y - Apex.Y, Region.Left,
                            Region.Top, Region.Right, Region.Bottom, T0, T1))
          continue;
        From = PointBetween(Apex, High, T0);
        To = High;
      } else {
        if (!ClipLineParameters(TopA.X, TopA.Y, TopB.X - TopA.X, TopB.Y - TopA.Y, Region.Left,
                                Region.Top, Region.Right, Region.Bottom, T0, T1))
          continue;
        From = PointBetween(TopA, TopB, T0);
        To = PointBetween(TopA, TopB, T1);
      }
      for (const std::vector<TFloatPoint>& Run : Camera.ProjectPath({From, To}))
        Out.push_back(Polyline(Run, WidePen(kTopsLineColour, kConeEdgeWidth)));
    }
    for (int I = 1; I <= 3; ++I) {
      int A = 0, B = 0;
      if (Show.OnlyPair != 0)
        PairCircles(Show.OnlyPair, A, B);
      const TSpacePoint T = SphereTop(Proof, I);
      if ((Show.OnlyPair == 0 || I == A || I == B) &&
          FacesEye(T, OnSurface(Proof.Spheres[I].Centre)) && Camera.InFront(T))
        Out.push_back(TouchDot(Camera.Project(T), kTopsDot));
    }
  }

  // Half a sphere: the outline of the half ball, which is the hull of its equator and of the
  // part of its outline against the sky that lies in this half, shaded as lit from the upper
  // left; and on it the circles where cones touch it.
  void AddHemisphere(int I, TFloat Side, std::vector<TDepthShape>& Solids) const {
    const TSphere& S = Proof.Spheres[I];
    const TSpacePoint C = OnSurface(S.Centre);
    if (!Balls[static_cast<std::size_t>(I - 1)].Seen)
      return;
    const TBallOutline& Ball = Balls[static_cast<std::size_t>(I - 1)];
    std::vector<TFloatPoint> Points;
    Points.reserve(Ball.Rim.size() + Ball.Equator.size());
    // The rim's points in this half make one arc (the rim is a circle, which crosses the surface
    // twice); its ends are the points whose neighbour before or after lies in the other half.
    const std::size_t N = Ball.Rim.size() - 1; // the last point closes the circle
    const auto InHalf = [&](std::size_t K) { return Side * Ball.RimHeights[K % N] >= 0; };
    std::size_t First = N, Last = N;
    for (std::size_t K = 0; K < N; ++K) {
      if (!InHalf(K))
        continue;
      Points.push_back(Ball.Rim[K]);
      if (!InHalf(K + N - 1))
        First = K;
      if (!InHalf(K + 1))
        Last = K;
    }
    if (Points.size() < N) {
      // The equator lies within the whole rim, so only its points beyond the chord between the
      // arc's ends can be corners of the half ball's outline: the rest lie between the chord and
      // the arc. Fewer points, a quicker hull.
      const bool Chord = First != N && Last != N && First != Last;
      const TFloatPoint A = Chord ? Ball.Rim[First] : TFloatPoint{};
      const TFloatPoint B = Chord ? Ball.Rim[Last] : TFloatPoint{};
      const auto Beside = [&](TFloatPoint P) {
        return (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
      };
      const TFloat ArcSide = Chord ? Beside(Ball.Rim[(First + 1) % N]) : 0;
      for (const TFloatPoint P : Ball.Equator)
        if (!Chord || ArcSide == 0 || (Beside(P) > 0) != (ArcSide > 0))
          Points.push_back(P);
    }

    TDepthShape Shape;
    Shape.Depth = Camera.Depth(C + TSpacePoint{0, 0, Side * TFloat{0.375} * S.R});
    const TBallColours& Colours = kBallColours[static_cast<std::size_t>(I - 1)];
    TProofShape Outline = Polygon(ConvexHull(Points), HairPen(Colours.Edge));
    Outline.Fill = TProofFill::Shaded;
    Outline.Shade = {Ball.Middle, Ball.Reach * TFloat{1.02}, Ball.Highlight, Colours.Shade};
    Shape.Parts.push_back(std::move(Outline));

    // Each cone touches the sphere along a circle upright on the cone's axis.
    if (Show.Cones)
      for (int K = 1; K <= 3; ++K) {
        const TTouchingCone& Cone = Proof.Cones[K];
        int A, B;
        PairCircles(K, A, B);
        if (!Cone.HasCone || (A != I && B != I) || !Show.ShowsPair(K))
          continue;
        const std::size_t Which = A == I ? 0 : 1;
        const TSpacePoint Across{-Cone.Axis.Y, Cone.Axis.X, 0};
        // The ball lies wholly before the eye: so does the arc.
        std::vector<TFloatPoint> Arc;
        const auto Flush = [&] {
          if (Arc.size() >= 2)
            Shape.Parts.push_back(Polyline(std::move(Arc), HairPen(kConeColor)));
          Arc.clear();
        };
        ForCirclePath(OnSurface(Cone.TouchCentres[Which]), Across, {0, 0, 1},
                      Cone.TouchRadii[Which], HalfFrom(Side), HalfFrom(Side) + kHalfCircle,
                      [&](TSpacePoint P) {
                        if (FacesEye(P, C))
                          Arc.push_back(Camera.Project(P));
                        else
                          Flush();
                      });
        Flush();
      }
    Solids.push_back(std::move(Shape));
  }

  // Half of a cone, from its apex to where it touches the larger sphere, in its outline only (a
  // translucent fill would cost more than all the rest of the picture); a cone whose apex lies
  // beyond the region is cut off where it leaves it.
  void AddHalfCone(int K, TFloat Side, std::vector<TDepthShape>& Solids) const {
    const TTouchingCone& Cone = Proof.Cones[K];
    if (!Cone.HasCone)
      return;
    const std::size_t Base = Cone.TouchRadii[0] > Cone.TouchRadii[1] ? 0 : 1;
    const TSpacePoint Apex = OnSurface(Cone.Apex);
    const TSpacePoint BaseCentre = OnSurface(Cone.TouchCentres[Base]);
    const TFloat BaseRadius = Cone.TouchRadii[Base];
    TFloat T0 = 0, T1 = 1;
    // The part of the axis from the base toward the apex that lies over the region.
    if (!ClipParameters(BaseCentre.X, BaseCentre.Y, Apex.X - BaseCentre.X, Apex.Y - BaseCentre.Y,
                        Region.Left, Region.Top, Region.Right, Region.Bottom, T0, T1))
      return;
    const TFloat Start = 1 - T1;
    const TSpacePoint Across{-Cone.Axis.Y, Cone.Axis.X, 0};
    const int From = HalfFrom(Side);
    std::vector<TSpacePoint> Solid =
        CirclePath(BaseCentre, Across, {0, 0, 1}, BaseRadius, From, From + kHalfCircle);
    const TSpacePoint Tip = Apex + Start * (BaseCentre - Apex);
    if (Start == 0)
      Solid.push_back(Apex);
    else
      for (const TSpacePoint& P :
           CirclePath(Tip, Across, {0, 0, 1}, Start * BaseRadius, From, From + kHalfCircle))
        Solid.push_back(P);
    std::vector<TFloatPoint> Points;
    Points.reserve(Solid.size());
    for (const TSpacePoint& P : Solid) {
      if (!Camera.InFront(P))
        return;
      Points.push_back(Camera.Project(P));
    }
    // Its outline: the two lines from the tip to the base, where the cone's side turns from the
    // eye, as lines wide enough to read, and the arcs of the base and the tip as hairlines.
    TDepthShape Shape;
    const std::vector<std::size_t> Hull = ConvexHullOf(Points);
    const TSceneColor Colour = kConeLineColour;
    std::vector<TFloatPoint> Arc;
    const auto EndArc = [&] {
      if (Arc.size() >= 2)
        Shape.Parts.push_back(Polyline(std::move(Arc), HairPen(Colour)));
      Arc.clear();
    };
    for (std::size_t I = 0; I < Hull.size() && Hull.size() >= 2; ++I) {
      const std::size_t A = Hull[I], B = Hull[(I + 1) % Hull.size()];
      // The first points are the base's, the rest the tip's.
      if ((A <= kHalfCircle) != (B <= kHalfCircle)) {
        EndArc();
        Shape.Parts.push_back(Polyline({Points[A], Points[B]}, WidePen(Colour, kConeEdgeWidth)));
        continue;
      }
      if (Arc.empty())
        Arc.push_back(Points[A]);
      Arc.push_back(Points[B]);
    }
    EndArc();
    Shape.Depth =
        Camera.Depth(TFloat{0.5} * (Tip + BaseCentre) + TSpacePoint{0, 0, Side * BaseRadius / 3});
    Solids.push_back(std::move(Shape));
  }

  // The square of the drawing surface, see-through, and what lies in it: the circles, the red
  // line and the meeting points.
  void AddSurface() {
    constexpr TFloat Side = kPaintBoxSide;
    // The region beyond the surface, fainter, so that what lies below it reads as below.
    if (Region != TProofRegion{0, 0, Side, Side}) {
      TProofShape Ground = FilledPolygon(Camera.ProjectPolygon(RegionCorners()), kGround);
      if (Ground.Points.size() >= 3)
        Out.push_back(std::move(Ground));
    }
    const std::vector<TSpacePoint> Square{{0, 0, 0}, {Side, 0, 0}, {Side, Side, 0}, {0, Side, 0}};
    TProofShape Surface = FilledPolygon(Camera.ProjectPolygon(Square), kSurface, HairPen(kBlack));
    if (Surface.Points.size() >= 3)
      Out.push_back(std::move(Surface));
    for (int I = 1; I <= Proof.SphereCount; ++I) {
      const TSphere& S = Proof.Spheres[I];
      const TProofPen Pen = HairPen(kBallColours[static_cast<std::size_t>(I - 1)].Equator);
      // A ball wholly before the eye has its equator on the picture already, unless it is so
      // large that its rim needs more chords than the outline takes.
      const TBallOutline& Ball = Balls[static_cast<std::size_t>(I - 1)];
      if (Ball.Seen && EquatorSteps(S) <= kCircleSteps) {
        Out.push_back(Polyline(Ball.Equator, Pen));
        continue;
      }
      for (std::vector<TFloatPoint>& Run : Camera.ProjectPath(EquatorPath(S)))
        Out.push_back(Polyline(std::move(Run), Pen));
    }
    if (Show.TouchingPlanes && Proof.Planes == TTangentPlanes::Upright)
      AddUprightTouchPoints();
    AddRedLines();
    AddMeetingPoints();
  }

  void AddUprightTouchPoints() {
    for (int I = 1; I <= 3; ++I) {
      const TSpacePoint T = PlaneTouchPoint(Proof, I, true);
      if (Camera.InFront(T))
        Out.push_back(TouchDot(Camera.Project(T), kPlaneAboveDot));
    }
  }

  void AddRedLines() {
    if (Show.ExactLine) {
      // Across the region, which holds every meeting point not too far off.
      const TFloatPoint N = Proof.LineNormal;
      const TFloatPoint P{N.X * Proof.LineOffset, N.Y * Proof.LineOffset};
      TFloat T0, T1;
      if (ClipLineParameters(P.X, P.Y, -N.Y, N.X, Region.Left, Region.Top, Region.Right,
                             Region.Bottom, T0, T1))
        for (const std::vector<TFloatPoint>& Run : Camera.ProjectPath(
                 {{P.X - N.Y * T0, P.Y + N.X * T0, 0}, {P.X - N.Y * T1, P.Y + N.X * T1, 0}}))
          Out.push_back(ThickLine(Run.front(), Run.back(), kRed, kRedLineWidth));
    }
    if (Proof.HasBuiltLine && Show.BuiltLine) {
      const TLine& L = Proof.BuiltLine;
      const TFloat X = L.P1.X, Y = L.P1.Y;
      const TFloat Dx = static_cast<TFloat>(L.P2.X) - L.P1.X;
      const TFloat Dy = static_cast<TFloat>(L.P2.Y) - L.P1.Y;
      TFloat T0, T1;
      if (ClipParameters(X, Y, Dx, Dy, Region.Left, Region.Top, Region.Right, Region.Bottom, T0,
                         T1))
        for (std::vector<TFloatPoint>& Run :
             Camera.ProjectPath({{X + Dx * T0, Y + Dy * T0, 0}, {X + Dx * T1, Y + Dy * T1, 0}}))
          Out.push_back(Polyline(std::move(Run), HairPen(kBuiltRed, TSceneDash::Dash)));
    }
  }

  void AddMeetingPoints() {
    for (int K = 1; K <= 3; ++K) {
      const TTouchingCone& Cone = Proof.Cones[K];
      if (!Cone.HasCone || !Show.MeetingPoints || !Show.ShowsPair(K))
        continue;
      if (Cone.HasBuilt) {
        const TFloatPoint B{static_cast<TFloat>(Cone.Built.X), static_cast<TFloat>(Cone.Built.Y)};
        if (InRegion(Region, B) && Camera.InFront(OnSurface(B)))
          Out.push_back(MeetingRing(Camera.Project(OnSurface(B))));
      }
      if (InRegion(Region, Cone.Apex) && Camera.InFront(OnSurface(Cone.Apex)))
        Out.push_back(ApexDot(Camera.Project(OnSurface(Cone.Apex))));
    }
  }

  const TSphereProof& Proof;
  const TShowing& Show;
  const TProofCamera& Camera;
  const TProofRegion& Region;
  std::vector<TProofShape>& Out;
  const TSpacePoint Eye;
  TFloat LargestRadius = 0;
  TFloat PlaneHeightLimit = 0;
  std::array<TBallOutline, 3> Balls;
};

// The key's symbols, about (0, 0).
TProofShape KeyPlane(TSceneColor Colour) {
  return FilledPolygon({{-10, -5}, {10, -5}, {10, 5}, {-10, 5}}, Mix(Colour, kWhite, 0.65),
                       HairPen(Darker(Colour, 140)));
}

std::vector<TProofShape> KeySymbol(TProofKeyKind Kind, bool Built) {
  switch (Kind) {
  case TProofKeyKind::PlaneAbove:
  case TProofKeyKind::UprightPlane:
    return {KeyPlane(kPlaneAbove)};
  case TProofKeyKind::PlaneBelow:
    return {KeyPlane(kPlaneBelow)};
  case TProofKeyKind::TopsPlane:
    return {KeyPlane(kTopsPlane)};
  case TProofKeyKind::PlaneTouch:
    return {TouchDot({0, 0}, kPlaneAboveDot)};
  case TProofKeyKind::SphereTop:
    return {TouchDot({0, 0}, kTopsDot)};
  case TProofKeyKind::ConeTouch: {
    std::vector<TFloatPoint> Arc;
    for (int K = 0; K <= 16; ++K) {
      const TFloat T = kPi * K / 16;
      Arc.push_back({3 * std::cos(T) - 1, 7 * std::sin(T) - 7 * TFloat{0.5}});
    }
    return {Dot({0, 0}, 8, TProofFill::Solid, Mix(kCircleColours[0], kWhite, 0.6),
                HairPen(Darker(kCircleColours[0], 200))),
            Polyline(std::move(Arc), HairPen(kConeColor))};
  }
  case TProofKeyKind::TopsLine:
    return {Polyline({{-12, 5}, {12, -5}}, HairPen(Darker(kTopsPlane, 140))), ApexDot({-12, 5})};
  case TProofKeyKind::MeetingPoint:
    if (!Built)
      return {ApexDot({0, 0})};
    return {MeetingRing({5, 0}), ApexDot({-5, 0})};
  case TProofKeyKind::RedLine:
    if (!Built)
      return {ThickLine({-12, 0}, {12, 0}, kRed, kRedLineWidth)};
    return {ThickLine({-12, -2}, {12, -2}, kRed, kRedLineWidth),
            Polyline({{-12, 3}, {12, 3}}, HairPen(kBuiltRed, TSceneDash::Dash))};
  }
  return {};
}

std::vector<TProofKeyRow> BuildKey(const TSphereProof& P, TProofKind Shown, const TShowing& Show,
                                   const TProofWords& W) {
  std::vector<TProofKeyRow> Rows;
  const auto Add = [&](TProofKeyKind Kind, const std::string& Text, bool Built = false) {
    Rows.push_back({Kind, KeySymbol(Kind, Built), Text});
  };
  bool HasCone = false, HasBuilt = false;
  for (int K = 1; K <= 3; ++K) {
    HasCone = HasCone || P.Cones[K].HasCone;
    HasBuilt = HasBuilt || (P.Cones[K].HasCone && P.Cones[K].HasBuilt);
  }
  if (Show.TouchingPlanes) {
    if (P.Planes == TTangentPlanes::Upright) {
      Add(TProofKeyKind::UprightPlane, W.KeyUprightPlane);
    } else {
      Add(TProofKeyKind::PlaneAbove, W.KeyPlaneAbove);
      Add(TProofKeyKind::PlaneBelow, W.KeyPlaneBelow);
    }
    Add(TProofKeyKind::PlaneTouch, W.KeyPlaneTouch);
  }
  if (Show.TopsPlane)
    Add(TProofKeyKind::TopsPlane, W.KeyTopsPlane);
  if (Show.TopsLines) {
    Add(TProofKeyKind::SphereTop, W.KeySphereTop);
    Add(TProofKeyKind::TopsLine, W.KeyTopsLine);
  }
  if (Show.Cones && HasCone) {
    Add(TProofKeyKind::ConeTouch, W.KeyConeTouch);
    Add(TProofKeyKind::MeetingPoint, HasBuilt ? W.KeyApexAndBuilt : W.KeyApex, HasBuilt);
  } else if (Show.TopsLines) {
    Add(TProofKeyKind::MeetingPoint, HasBuilt ? W.KeyMeetingPointAndBuilt : W.KeyMeetingPoint,
        HasBuilt);
  }
  if (Show.ExactLine || (P.HasBuiltLine && Show.BuiltLine)) {
    const bool Built = P.HasBuiltLine && Show.BuiltLine;
    const std::string& Text = Shown == TProofKind::TopsPlane
                                  ? (Built ? W.KeyRedLineTopsAndBuilt : W.KeyRedLineTops)
                              : Shown == TProofKind::TouchingPlanes
                                  ? (Built ? W.KeyRedLinePlanesAndBuilt : W.KeyRedLinePlanes)
                                  : (Built ? W.KeyRedLineExactAndBuilt : W.KeyRedLineExact);
    Add(TProofKeyKind::RedLine, Text, Built);
  }
  return Rows;
}

} // namespace

TProofChoices ProofChoices(const TSphereProof& P) {
  int Inner = 0, Outer = 0;
  if (P.SphereCount < 3 || NestedPair(P, Inner, Outer))
    return {};
  return {P.Planes == TTangentPlanes::Two || P.Planes == TTangentPlanes::Upright, HasTopsPlane(P)};
}

int32_t ProofLineDevicePixels(TFloat Width, TFloat Ratio) {
  return Width > 0 ? std::max(1, Round(Width * Ratio)) : 1;
}

TProofStroke ProofStrokeOf(const TProofPen& Pen, TFloat Ratio) {
  TProofStroke Stroke;
  Stroke.Width = static_cast<TFloat>(ProofLineDevicePixels(Pen.Width, Ratio)) / Ratio;
  if (Pen.Dash != TSceneDash::Solid) {
    const std::array<TFloat, 2>& Pattern =
        Pen.Dash == TSceneDash::Dash ? kProofDashPattern : kProofDotPattern;
    Stroke.On = Pattern[0] * Stroke.Width;
    Stroke.Off = Pattern[1] * Stroke.Width;
  }
  return Stroke;
}

TProofKind ShownProof(const TSphereProof& P, TProofKind Preferred) {
  const TProofChoices Choices = ProofChoices(P);
  if (Preferred == TProofKind::TopsPlane && Choices.TopsPlane)
    return TProofKind::TopsPlane;
  if (Choices.TouchingPlanes)
    return TProofKind::TouchingPlanes;
  return Choices.TopsPlane ? TProofKind::TopsPlane : TProofKind::None;
}

int FirstProofPair(const TSphereProof& Proof, TProofKind Shown) {
  for (int K = 1; K <= 3; ++K)
    if (Shown == TProofKind::TopsPlane ? Proof.Cones[K].HasApex : Proof.Cones[K].HasCone)
      return K;
  return 1;
}

TProofScene BuildProofScene(const TSphereProof& Proof, const TProofView& View, TProofSize Size,
                            TProofKind Preferred, const TProofWords& Words, int Step) {
  TProofScene Scene;
  Scene.Size = Size;
  Scene.Shown = ShownProof(Proof, Preferred);
  Scene.Choices = ProofChoices(Proof);
  Scene.Step = Scene.Shown == TProofKind::None ? 0 : std::clamp(Step, 0, kProofSteps);
  const TShowing Show = WhatIsShown(Proof, Scene.Shown, Scene.Step);
  const TProofRegion Region = ProofRegion(Proof);
  const TProofCamera Camera(View, Region, Size);
  Scene.Shapes.reserve(160);
  TProofBuilder(Proof, Show, Camera, Region, Scene.Shapes).Build();
  Scene.Status = ProofStepWords(Proof, Scene.Shown, Scene.Step, Words);
  Scene.Key = BuildKey(Proof, Scene.Shown, Show, Words);
  return Scene;
}
