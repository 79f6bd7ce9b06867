#include "app/ProofWindow.h"

#include "drawing/FigureDrawing.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QRadialGradient>
#include <QScreen>
#include <QStaticText>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using TMatrix = std::array<std::array<long double, 3>, 3>;
using TVector = TSpacePoint;

TVector operator+(TVector A, TVector B) {
  return {A.X + B.X, A.Y + B.Y, A.Z + B.Z};
}
TVector operator-(TVector A, TVector B) {
  return {A.X - B.X, A.Y - B.Y, A.Z - B.Z};
}
TVector operator*(long double K, TVector A) {
  return {K * A.X, K * A.Y, K * A.Z};
}
long double Dot(TVector A, TVector B) {
  return A.X * B.X + A.Y * B.Y + A.Z * B.Z;
}
TVector Cross(TVector A, TVector B) {
  return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}
long double Length(TVector A) {
  return std::sqrt(Dot(A, A));
}
TVector Unit(TVector A) {
  return (1 / Length(A)) * A;
}
TVector OnSurface(TFloatPoint P) {
  return {P.X, P.Y, 0};
}

TVector Apply(const TMatrix& M, TVector V) {
  return {M[0][0] * V.X + M[0][1] * V.Y + M[0][2] * V.Z,
          M[1][0] * V.X + M[1][1] * V.Y + M[1][2] * V.Z,
          M[2][0] * V.X + M[2][1] * V.Y + M[2][2] * V.Z};
}
// The inverse of a rotation, with or without a mirror in it.
TVector ApplyTransposed(const TMatrix& M, TVector V) {
  return {M[0][0] * V.X + M[1][0] * V.Y + M[2][0] * V.Z,
          M[0][1] * V.X + M[1][1] * V.Y + M[2][1] * V.Z,
          M[0][2] * V.X + M[1][2] * V.Y + M[2][2] * V.Z};
}
TMatrix Multiply(const TMatrix& A, const TMatrix& B) {
  TMatrix M{};
  for (std::size_t I = 0; I < 3; ++I)
    for (std::size_t J = 0; J < 3; ++J)
      for (std::size_t K = 0; K < 3; ++K)
        M[I][J] += A[I][K] * B[K][J];
  return M;
}
// Turning by Angle about the unit vector Axis, right-handed.
TMatrix AxisRotation(TVector Axis, long double Angle) {
  const long double C = std::cos(Angle), S = std::sin(Angle), T = 1 - C;
  const long double X = Axis.X, Y = Axis.Y, Z = Axis.Z;
  return {{{T * X * X + C, T * X * Y - S * Z, T * X * Z + S * Y},
           {T * X * Y + S * Z, T * Y * Y + C, T * Y * Z - S * X},
           {T * X * Z - S * Y, T * Y * Z + S * X, T * Z * Z + C}}};
}
// Rows made orthonormal again after many small turns, keeping the mirror the view starts with.
TMatrix Orthonormal(const TMatrix& M) {
  const TVector R0 = Unit({M[0][0], M[0][1], M[0][2]});
  TVector R1{M[1][0], M[1][1], M[1][2]};
  R1 = Unit(R1 - Dot(R1, R0) * R0);
  const TVector R2 = -1 * Cross(R0, R1);
  return {{{R0.X, R0.Y, R0.Z}, {R1.X, R1.Y, R1.Z}, {R2.X, R2.Y, R2.Z}}};
}

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double Radians(long double Degrees) {
  return Degrees * kPi / 180;
}

constexpr long double kSide = kPaintBoxSide;
constexpr TVector kCentre{kSide / 2, kSide / 2, 0};
// Half the surface's diagonal: the view is framed on it, so that it fits however it is turned.
const long double kSceneRadius = kSide * std::sqrt(2.0L) / 2;
const long double kEyeDistance = 3.2L * kSceneRadius;
const long double kNearDepth = 0.08L * kEyeDistance;
// What lies farther out on the surface's plane than this margin around it is left out.
constexpr long double kFarMargin = kSide;
constexpr long double kLineMargin = kSide / 4;
constexpr long double kMinZoom = 0.4;
constexpr long double kMaxZoom = 5;

const QColor kPlaneAbove(60, 100, 210);
const QColor kPlaneBelow(215, 135, 30);
const QColor kRed(230, 0, 0);
const QColor kBuiltRed(110, 0, 0);
const QColor kConeColor(70, 70, 95);
const QColor kText(20, 20, 30);

// One device pixel wide at every display scale, which the painter strokes along the path it
// rasterises: a wider or translucent pen it strokes by a detour through outlines, ten times
// slower.
QPen HairPen(const QColor& Colour, Qt::PenStyle Style = Qt::SolidLine) {
  QPen Pen(Colour, 1, Style);
  Pen.setCosmetic(true);
  return Pen;
}

QColor WithAlpha(QColor C, int Alpha) {
  C.setAlpha(Alpha);
  return C;
}
QColor Mix(const QColor& A, const QColor& B, qreal T) {
  return QColor::fromRgbF(float(A.redF() + (B.redF() - A.redF()) * T),
                          float(A.greenF() + (B.greenF() - A.greenF()) * T),
                          float(A.blueF() + (B.blueF() - A.blueF()) * T),
                          float(A.alphaF() + (B.alphaF() - A.alphaF()) * T));
}

// Keeps the part of a closed polygon where Side is not negative.
template <typename TSide>
std::vector<TVector> ClipPolygon(const std::vector<TVector>& Polygon, TSide Side) {
  std::vector<TVector> Out;
  const std::size_t N = Polygon.size();
  for (std::size_t I = 0; I < N; ++I) {
    const TVector P = Polygon[I], Q = Polygon[(I + 1) % N];
    const long double Fp = Side(P), Fq = Side(Q);
    if (Fp >= 0)
      Out.push_back(P);
    if ((Fp >= 0) != (Fq >= 0))
      Out.push_back(P + (Fp / (Fp - Fq)) * (Q - P));
  }
  return Out;
}

// The parameters t of P + t Direction within the box From..To on both axes of the surface's
// plane (Liang and Barsky); false when the line misses it.
bool ClipToBox(TFloatPoint P, TFloatPoint Direction, long double From, long double To,
               long double& T0, long double& T1) {
  T0 = -std::numeric_limits<long double>::infinity();
  T1 = std::numeric_limits<long double>::infinity();
  const long double Start[2] = {P.X, P.Y};
  const long double Step[2] = {Direction.X, Direction.Y};
  for (int Axis = 0; Axis < 2; ++Axis) {
    if (Step[Axis] == 0) {
      if (Start[Axis] < From || Start[Axis] > To)
        return false;
      continue;
    }
    long double A = (From - Start[Axis]) / Step[Axis];
    long double B = (To - Start[Axis]) / Step[Axis];
    if (A > B)
      std::swap(A, B);
    T0 = std::max(T0, A);
    T1 = std::min(T1, B);
  }
  return T0 <= T1;
}

bool InFarBox(TFloatPoint P) {
  return P.X >= -kFarMargin && P.X <= kSide + kFarMargin && P.Y >= -kFarMargin &&
         P.Y <= kSide + kFarMargin;
}

QPolygonF ConvexHull(std::vector<QPointF> Points) {
  std::sort(Points.begin(), Points.end(), [](QPointF A, QPointF B) {
    return A.x() < B.x() || (A.x() == B.x() && A.y() < B.y());
  });
  if (Points.size() < 3)
    return QPolygonF(QList<QPointF>(Points.begin(), Points.end()));
  const auto Turn = [](QPointF O, QPointF A, QPointF B) {
    return (A.x() - O.x()) * (B.y() - O.y()) - (A.y() - O.y()) * (B.x() - O.x());
  };
  std::vector<QPointF> Hull(2 * Points.size());
  std::size_t K = 0;
  for (const QPointF P : Points) {
    while (K >= 2 && Turn(Hull[K - 2], Hull[K - 1], P) <= 0)
      --K;
    Hull[K++] = P;
  }
  for (std::size_t I = Points.size() - 1, Lower = K + 1; I-- > 0;) {
    while (K >= Lower && Turn(Hull[K - 2], Hull[K - 1], Points[I]) <= 0)
      --K;
    Hull[K++] = Points[I];
  }
  return QPolygonF(QList<QPointF>(Hull.begin(), Hull.begin() + static_cast<long>(K - 1)));
}

// How far above the window's middle the surface's centre is seen: the key below takes more room
// than the line above.
constexpr qreal kRaise = 20;

// The eye: where space lands on the screen, in perspective.
class TCamera {
public:
  TCamera(const TProofView& View, QSize Size)
      : Rotation(View.Rotation), Centre(Size.width() / 2.0, Size.height() / 2.0 - kRaise),
        Focal(View.Zoom * 0.52L * std::min(Size.width(), Size.height()) * kEyeDistance /
              kSceneRadius) {}

  // Eye coordinates: x to the right, y down, z the depth from the eye.
  [[nodiscard]] TVector ToEye(TVector P) const {
    TVector Q = Apply(Rotation, P - kCentre);
    Q.Z += kEyeDistance;
    return Q;
  }
  [[nodiscard]] long double Depth(TVector P) const { return ToEye(P).Z; }
  [[nodiscard]] bool InFront(TVector P) const { return Depth(P) >= kNearDepth; }
  // A point of eye coordinates at least kNearDepth deep.
  [[nodiscard]] QPointF ProjectEye(TVector Q) const {
    return {static_cast<qreal>(Centre.x() + Focal * Q.X / Q.Z),
            static_cast<qreal>(Centre.y() + Focal * Q.Y / Q.Z)};
  }
  [[nodiscard]] QPointF Project(TVector P) const { return ProjectEye(ToEye(P)); }
  [[nodiscard]] TVector Eye() const {
    return kCentre + ApplyTransposed(Rotation, {0, 0, -kEyeDistance});
  }
  // A direction of eye coordinates in space.
  [[nodiscard]] TVector FromEye(TVector Direction) const {
    return ApplyTransposed(Rotation, Direction);
  }

  // A closed polygon of space on the screen, cut where it passes behind the eye.
  [[nodiscard]] QPolygonF ProjectPolygon(const std::vector<TVector>& Polygon) const {
    std::vector<TVector> Eye;
    Eye.reserve(Polygon.size());
    for (const TVector& P : Polygon)
      Eye.push_back(ToEye(P));
    QPolygonF Out;
    for (const TVector& Q : ClipPolygon(Eye, [](TVector Q) { return Q.Z - kNearDepth; }))
      Out.append(ProjectEye(Q));
    return Out;
  }

  // A path of space on the screen, in the runs that lie before the eye.
  [[nodiscard]] std::vector<QPolygonF> ProjectPath(const std::vector<TVector>& Path) const {
    std::vector<QPolygonF> Runs;
    QPolygonF Run;
    for (std::size_t I = 0; I + 1 < Path.size(); ++I) {
      TVector P = ToEye(Path[I]), Q = ToEye(Path[I + 1]);
      const bool PIn = P.Z >= kNearDepth, QIn = Q.Z >= kNearDepth;
      if (!PIn && !QIn)
        continue;
      if (!PIn)
        P = P + ((kNearDepth - P.Z) / (Q.Z - P.Z)) * (Q - P);
      if (!QIn)
        Q = Q + ((kNearDepth - Q.Z) / (P.Z - Q.Z)) * (P - Q);
      if (Run.isEmpty() || !PIn)
        Run.append(ProjectEye(P));
      Run.append(ProjectEye(Q));
      if (!QIn) {
        Runs.push_back(Run);
        Run.clear();
      }
    }
    if (Run.size() >= 2)
      Runs.push_back(Run);
    return Runs;
  }

private:
  TMatrix Rotation;
  QPointF Centre;
  long double Focal;
};

// A line wider than a pixel, filled as the quadrilateral it covers: the painter strokes a wide pen
// by a detour through outlines, several times slower.
void DrawThickLine(QPainter& Painter, QPointF A, QPointF B, const QColor& Colour, qreal Width) {
  const qreal Length = std::hypot(B.x() - A.x(), B.y() - A.y());
  if (Length == 0)
    return;
  const QPointF Side((A.y() - B.y()) / Length * Width / 2, (B.x() - A.x()) / Length * Width / 2);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Colour);
  Painter.drawPolygon(QPolygonF{A + Side, B + Side, B - Side, A - Side});
}

// The exact centre of similitude, where a cone has its apex, and the meeting point as the figure
// builds it, a ring round it.
void DrawApex(QPainter& Painter, QPointF At) {
  Painter.setPen(HairPen(Qt::white));
  Painter.setBrush(kRed);
  Painter.drawEllipse(At, 3.8, 3.8);
}
void DrawMeetingPoint(QPainter& Painter, QPointF At) {
  Painter.setPen(HairPen(Qt::black));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawEllipse(At, 6.5, 6.5);
}

constexpr int kCircleSteps = 96;
constexpr int kHalfCircle = kCircleSteps / 2;

// The cosine and sine at every step round a circle, worked out once: long double trigonometry is
// slow enough to show in a frame.
const std::array<std::pair<long double, long double>, kCircleSteps + 1>& UnitCircle() {
  static const auto Table = [] {
    std::array<std::pair<long double, long double>, kCircleSteps + 1> T;
    for (int K = 0; K <= kCircleSteps; ++K)
      T[static_cast<std::size_t>(K)] = {std::cos(2 * kPi * K / kCircleSteps),
                                        std::sin(2 * kPi * K / kCircleSteps)};
    return T;
  }();
  return Table;
}

// The points of the circle about Centre in the plane of the unit vectors U and V, from step
// From to step To of kCircleSteps round it, starting along U toward V.
std::vector<TVector> CirclePath(TVector Centre, TVector U, TVector V, long double Radius, int From,
                                int To) {
  std::vector<TVector> Path;
  Path.reserve(static_cast<std::size_t>(To - From) + 1);
  for (int K = From; K <= To; ++K) {
    const auto [Cos, Sin] = UnitCircle()[static_cast<std::size_t>(K)];
    Path.push_back(Centre + (Radius * Cos) * U + (Radius * Sin) * V);
  }
  return Path;
}

// A circle of the surface, in chords that stay within a pixel of its rim however large it is.
std::vector<TVector> EquatorPath(const TSphere& S) {
  const long double Steps = std::ceil(kPi * std::sqrt(S.R / 2));
  if (Steps <= kCircleSteps)
    return CirclePath(OnSurface(S.Centre), {1, 0, 0}, {0, 1, 0}, S.R, 0, kCircleSteps);
  const int N = static_cast<int>(std::min(Steps, 8192.0L));
  std::vector<TVector> Path;
  Path.reserve(static_cast<std::size_t>(N) + 1);
  for (int K = 0; K <= N; ++K)
    Path.push_back({S.Centre.X + S.R * std::cos(2 * kPi * K / N),
                    S.Centre.Y + S.R * std::sin(2 * kPi * K / N), 0});
  return Path;
}

// The steps of the half of an upright circle on the Side of the surface.
int HalfFrom(long double Side) {
  return Side > 0 ? 0 : kHalfCircle;
}

// Something drawn in one pass of the painter: a filled outline, and lines over it. Edges and lines
// are opaque and one pixel wide: the painter strokes those along the path it rasterises, and
// takes ten times as long for a translucent or a wider one.
struct TShape {
  long double Depth = 0;
  QPolygonF Outline;
  QBrush Fill;
  QPen Edge = QPen(Qt::NoPen);
  std::vector<QPolygonF> Lines;
  QPen LinePen = QPen(Qt::NoPen);
};

// Translucent fills cost the painter far more per pixel with antialiasing than without: the
// inside is filled whole pixels at a time, and the antialiased edge over it smooths the border.
// And a fill of more than about a hundred rows Qt's raster engine hands to its thread pool, whose
// hand-over costs more than the filling: in bands of 64 rows of the device it stays on this
// thread, several times faster.
void FillOutline(QPainter& Painter, const QPolygonF& Outline, const QBrush& Fill,
                 const QPen& Edge) {
  if (Fill.style() != Qt::NoBrush) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Fill);
    const QRectF Bounds = Outline.boundingRect();
    const qreal Band = 64 / Painter.device()->devicePixelRatioF();
    for (qreal Top = std::floor(Bounds.top()); Top < Bounds.bottom(); Top += Band) {
      Painter.setClipRect(QRectF(Bounds.left() - 1, Top, Bounds.width() + 2, Band));
      Painter.drawPolygon(Outline);
    }
    Painter.setClipping(false);
  }
  Painter.setRenderHint(QPainter::Antialiasing, true);
  Painter.setPen(Edge);
  Painter.setBrush(Qt::NoBrush);
  Painter.drawPolygon(Outline);
}

void DrawShape(QPainter& Painter, const TShape& Shape) {
  if (Shape.Outline.size() >= 3)
    FillOutline(Painter, Shape.Outline, Shape.Fill, Shape.Edge);
  Painter.setPen(Shape.LinePen);
  Painter.setBrush(Qt::NoBrush);
  for (const QPolygonF& Line : Shape.Lines)
    Painter.drawPolyline(Line);
}

void DrawFarthestFirst(QPainter& Painter, std::vector<TShape>& Shapes) {
  std::stable_sort(Shapes.begin(), Shapes.end(),
                   [](const TShape& A, const TShape& B) { return A.Depth > B.Depth; });
  for (const TShape& Shape : Shapes)
    DrawShape(Painter, Shape);
}

// The scene in three passes, far things first: whatever lies on the far side of the surface
// from the eye, the surface with what lies in it, and whatever lies on the eye's side. The
// surface's plane parts the scene, so nothing in one pass hides behind a later one.
class TProofScene {
public:
  TProofScene(QPainter& Target, const TSphereProof& Shown, const TCamera& Seen)
      : Painter(Target), Proof(Shown), Camera(Seen), Eye(Seen.Eye()) {
    for (int I = 1; I <= Proof.SphereCount; ++I)
      LargestRadius = std::max(LargestRadius, Proof.Spheres[I].R);
    PlaneHeightLimit = std::max(0.4L * kSide, 1.25L * LargestRadius);
  }

  void Draw() {
    const long double EyeSide = Eye.Z >= 0 ? 1 : -1;
    DrawHalf(-EyeSide);
    DrawSurface();
    DrawHalf(EyeSide);
  }

private:
  // The part of the scene with Side z >= 0.
  void DrawHalf(long double Side) {
    std::vector<TShape> Behind, Solids, Before;
    for (const bool Upper : {true, false})
      AddPlane(Side, Upper, Behind, Before);
    for (int I = 1; I <= Proof.SphereCount; ++I)
      AddHemisphere(I, Side, Solids);
    for (int K = 1; K <= 3; ++K)
      AddHalfCone(K, Side, Solids);
    DrawFarthestFirst(Painter, Behind);
    DrawFarthestFirst(Painter, Solids);
    DrawFarthestFirst(Painter, Before);
    DrawPlaneTouchPoints(Side);
  }

  [[nodiscard]] bool FacesEye(TVector OnSphere, TVector Centre) const {
    return Dot(OnSphere - Centre, Eye - OnSphere) > 0;
  }

  // The patch of a plane over the surface's square, cut at a height that keeps a steep plane
  // in view, and to the half Side.
  [[nodiscard]] std::vector<TVector> PlanePatch(long double Side, bool Upper) const {
    std::vector<TVector> Patch;
    switch (Proof.Planes) {
    case TTangentPlanes::Two:
      for (const auto& [X, Y] :
           {std::pair{0.0L, 0.0L}, {kSide, 0.0L}, {kSide, kSide}, {0.0L, kSide}}) {
        const long double Z = UpperPlaneHeight(Proof, X, Y);
        Patch.push_back({X, Y, Upper ? Z : -Z});
      }
      break;
    case TTangentPlanes::Parallel:
      for (const auto& [X, Y] :
           {std::pair{0.0L, 0.0L}, {kSide, 0.0L}, {kSide, kSide}, {0.0L, kSide}})
        Patch.push_back({X, Y, Upper ? -Proof.D : Proof.D});
      break;
    case TTangentPlanes::Upright: {
      // One plane, standing on the red line where it crosses the square.
      long double T0, T1;
      const TFloatPoint N = Proof.LineNormal;
      const TFloatPoint P{N.X * Proof.LineOffset, N.Y * Proof.LineOffset};
      if (!Upper || !ClipToBox(P, {-N.Y, N.X}, 0, kSide, T0, T1))
        return {};
      const TVector A{P.X - N.Y * T0, P.Y + N.X * T0, 0}, B{P.X - N.Y * T1, P.Y + N.X * T1, 0};
      const TVector Up{0, 0, Side * PlaneHeightLimit};
      return {A, B, B + Up, A + Up};
    }
    default:
      return {};
    }
    const long double Limit = PlaneHeightLimit;
    Patch = ClipPolygon(Patch, [Limit](TVector P) { return Limit - P.Z; });
    Patch = ClipPolygon(Patch, [Limit](TVector P) { return Limit + P.Z; });
    return ClipPolygon(Patch, [Side](TVector P) { return Side * P.Z; });
  }

  void AddPlane(long double Side, bool Upper, std::vector<TShape>& Behind,
                std::vector<TShape>& Before) const {
    const std::vector<TVector> Patch = PlanePatch(Side, Upper);
    if (Patch.size() < 3)
      return;
    TShape Shape;
    Shape.Outline = Camera.ProjectPolygon(Patch);
    const QColor Colour = Upper ? kPlaneAbove : kPlaneBelow;
    Shape.Fill = WithAlpha(Colour, 58);
    Shape.Edge = HairPen(Colour.darker(140));
    TVector Middle{};
    for (const TVector& P : Patch)
      Middle = Middle + (1.0L / static_cast<long double>(Patch.size())) * P;
    Shape.Depth = Camera.Depth(Middle);
    // The spheres lie on one side of the plane: from the eye on that side the plane is behind
    // them, from the other in front.
    (PlaneDistance(Proof, Eye, Upper) > 0 ? Behind : Before).push_back(Shape);
  }

  void DrawPlaneTouchPoints(long double Side) {
    if (Proof.Planes != TTangentPlanes::Two && Proof.Planes != TTangentPlanes::Parallel)
      return;
    const bool Upper = Side > 0;
    const QColor Colour = (Upper ? kPlaneAbove : kPlaneBelow).darker(160);
    Painter.setPen(HairPen(Qt::white));
    Painter.setBrush(Colour);
    for (int I = 1; I <= 3; ++I) {
      const TVector T = PlaneTouchPoint(Proof, I, Upper);
      const TVector C = OnSurface(Proof.Spheres[I].Centre);
      if (FacesEye(T, C) && Camera.InFront(T))
        Painter.drawEllipse(Camera.Project(T), 3.5, 3.5);
    }
  }

  // Half a sphere: the outline of the half ball, which is the hull of its equator and of the
  // part of its outline against the sky that lies in this half, shaded as lit from the upper
  // left; and on it the circles where cones touch it.
  void AddHemisphere(int I, long double Side, std::vector<TShape>& Solids) const {
    const TSphere& S = Proof.Spheres[I];
    const TVector C = OnSurface(S.Centre);
    const TVector ToEye = Eye - C;
    const long double L = Length(ToEye);
    // From inside a sphere, or too near it, there is no outline to draw.
    if (L <= S.R * 1.02L || Camera.Depth(C) - S.R < kNearDepth)
      return;
    const TVector W = (1 / L) * ToEye;
    const TVector U = Unit(std::fabs(W.Z) < 0.9L ? Cross(W, {0, 0, 1}) : Cross(W, {1, 0, 0}));
    const TVector V = Cross(W, U);
    const TVector RimCentre = C + (S.R * S.R / (L * L)) * ToEye;
    const long double RimRadius = S.R * std::sqrt(L * L - S.R * S.R) / L;

    std::vector<QPointF> Points;
    const QPointF Middle = Camera.Project(C);
    qreal Reach = 0;
    for (const TVector& P : CirclePath(RimCentre, U, V, RimRadius, 0, kCircleSteps)) {
      const QPointF Q = Camera.Project(P);
      Reach = std::max(Reach, std::hypot(Q.x() - Middle.x(), Q.y() - Middle.y()));
      if (Side * P.Z >= 0)
        Points.push_back(Q);
    }
    for (const TVector& P : CirclePath(C, {1, 0, 0}, {0, 1, 0}, S.R, 0, kCircleSteps))
      Points.push_back(Camera.Project(P));

    TShape Shape;
    Shape.Outline = ConvexHull(std::move(Points));
    Shape.Depth = Camera.Depth(C + TVector{0, 0, Side * 0.375L * S.R});
    // The highlight where the surface turns halfway between the light and the eye.
    const TVector Light = Unit(Camera.FromEye({-0.45L, -0.7L, -1}));
    const TVector Highlight = C + S.R * Unit(Light + W);
    QRadialGradient Shade(Middle, Reach * 1.02, Camera.Project(Highlight));
    const QColor Base = CircleColors[I - 1];
    Shade.setColorAt(0, Mix(Base, Qt::white, 0.85));
    Shade.setColorAt(0.4, Mix(Base, Qt::white, 0.3));
    Shade.setColorAt(0.85, Base.darker(125));
    Shade.setColorAt(1, Base.darker(190));
    Shape.Fill = Shade;
    Shape.Edge = HairPen(Base.darker(200));

    // Each cone touches the sphere along a circle upright on the cone's axis.
    for (int K = 1; K <= 3; ++K) {
      const TTouchingCone& Cone = Proof.Cones[K];
      int A, B;
      PairCircles(K, A, B);
      if (!Cone.HasCone || (A != I && B != I))
        continue;
      const std::size_t Which = A == I ? 0 : 1;
      const TVector Across{-Cone.Axis.Y, Cone.Axis.X, 0};
      std::vector<TVector> Arc;
      for (const TVector& P :
           CirclePath(OnSurface(Cone.TouchCentres[Which]), Across, {0, 0, 1},
                      Cone.TouchRadii[Which], HalfFrom(Side), HalfFrom(Side) + kHalfCircle)) {
        if (FacesEye(P, C)) {
          Arc.push_back(P);
        } else if (!Arc.empty()) {
          for (QPolygonF& Run : Camera.ProjectPath(Arc))
            Shape.Lines.push_back(std::move(Run));
          Arc.clear();
        }
      }
      for (QPolygonF& Run : Camera.ProjectPath(Arc))
        Shape.Lines.push_back(std::move(Run));
    }
    Shape.LinePen = HairPen(kConeColor);
    Solids.push_back(std::move(Shape));
  }

  // Half of a cone, from its apex to where it touches the larger sphere, faint; a cone whose apex
  // lies far off the surface is cut off two surface widths before it.
  void AddHalfCone(int K, long double Side, std::vector<TShape>& Solids) const {
    const TTouchingCone& Cone = Proof.Cones[K];
    if (!Cone.HasCone)
      return;
    const std::size_t Base = Cone.TouchRadii[0] > Cone.TouchRadii[1] ? 0 : 1;
    const TVector Apex = OnSurface(Cone.Apex);
    const TVector BaseCentre = OnSurface(Cone.TouchCentres[Base]);
    const long double BaseRadius = Cone.TouchRadii[Base];
    const long double Height = Length(BaseCentre - Apex);
    const long double Start = std::max(0.0L, 1 - 2 * kSide / Height);
    const TVector Across{-Cone.Axis.Y, Cone.Axis.X, 0};
    const int From = HalfFrom(Side);
    std::vector<TVector> Solid =
        CirclePath(BaseCentre, Across, {0, 0, 1}, BaseRadius, From, From + kHalfCircle);
    const TVector Tip = Apex + Start * (BaseCentre - Apex);
    if (Start == 0)
      Solid.push_back(Apex);
    else
      for (const TVector& P :
           CirclePath(Tip, Across, {0, 0, 1}, Start * BaseRadius, From, From + kHalfCircle))
        Solid.push_back(P);
    std::vector<QPointF> Points;
    for (const TVector& P : Solid) {
      if (!Camera.InFront(P))
        return;
      Points.push_back(Camera.Project(P));
    }
    TShape Shape;
    Shape.Outline = ConvexHull(std::move(Points));
    // Only its outline: a translucent fill would cost more than all the rest of the frame.
    Shape.Fill = Qt::NoBrush;
    Shape.Edge = HairPen(Mix(kConeColor, Qt::white, 0.45));
    Shape.Depth = Camera.Depth(0.5L * (Tip + BaseCentre) + TVector{0, 0, Side * BaseRadius / 3});
    Solids.push_back(std::move(Shape));
  }

  // The square of the drawing surface, see-through, and what lies in it: the circles, the red
  // line where the planes meet and the meeting points.
  void DrawSurface() {
    const std::vector<TVector> Square{{0, 0, 0}, {kSide, 0, 0}, {kSide, kSide, 0}, {0, kSide, 0}};
    FillOutline(Painter, Camera.ProjectPolygon(Square), QColor(255, 255, 255, 185),
                HairPen(Qt::black));

    Painter.setBrush(Qt::NoBrush);
    for (int I = 1; I <= Proof.SphereCount; ++I) {
      Painter.setPen(HairPen(CircleColors[I - 1].darker(115)));
      for (const QPolygonF& Run : Camera.ProjectPath(EquatorPath(Proof.Spheres[I])))
        Painter.drawPolyline(Run);
    }
    if (Proof.Planes == TTangentPlanes::Upright)
      DrawUprightTouchPoints();
    DrawRedLines();
    DrawMeetingPoints();
  }

  void DrawUprightTouchPoints() {
    Painter.setPen(HairPen(Qt::white));
    Painter.setBrush(kPlaneAbove.darker(160));
    for (int I = 1; I <= 3; ++I) {
      const TVector T = PlaneTouchPoint(Proof, I, true);
      if (Camera.InFront(T))
        Painter.drawEllipse(Camera.Project(T), 3.5, 3.5);
    }
  }

  void DrawSegment(TVector A, TVector B) {
    for (const QPolygonF& Run : Camera.ProjectPath({A, B}))
      Painter.drawPolyline(Run);
  }
  void DrawThickSegment(TVector A, TVector B, const QColor& Colour, qreal Width) {
    for (const QPolygonF& Run : Camera.ProjectPath({A, B}))
      DrawThickLine(Painter, Run.first(), Run.last(), Colour, Width);
  }

  void DrawRedLines() {
    if (Proof.HasLine) {
      // Across the square and a margin, and on to every apex not too far off.
      const TFloatPoint N = Proof.LineNormal;
      const TFloatPoint P{N.X * Proof.LineOffset, N.Y * Proof.LineOffset};
      const TFloatPoint Along{-N.Y, N.X};
      long double T0, T1;
      bool Shown = ClipToBox(P, Along, -kLineMargin, kSide + kLineMargin, T0, T1);
      for (int K = 1; K <= 3; ++K) {
        const TTouchingCone& Cone = Proof.Cones[K];
        if (!Cone.HasApex || !InFarBox(Cone.Apex))
          continue;
        const long double T = (Cone.Apex.X - P.X) * Along.X + (Cone.Apex.Y - P.Y) * Along.Y;
        T0 = Shown ? std::min(T0, T) : T;
        T1 = Shown ? std::max(T1, T) : T;
        Shown = true;
      }
      if (Shown)
        DrawThickSegment({P.X + Along.X * T0, P.Y + Along.Y * T0, 0},
                         {P.X + Along.X * T1, P.Y + Along.Y * T1, 0}, kRed, 2.4);
    }
    if (Proof.HasBuiltLine) {
      const TLine& L = Proof.BuiltLine;
      const TFloatPoint From{static_cast<long double>(L.P1.X), static_cast<long double>(L.P1.Y)};
      const TFloatPoint Step{static_cast<long double>(L.P2.X) - L.P1.X,
                             static_cast<long double>(L.P2.Y) - L.P1.Y};
      long double T0, T1;
      if (ClipToBox(From, Step, -kFarMargin, kSide + kFarMargin, T0, T1) && T1 >= 0 && T0 <= 1) {
        T0 = std::max(T0, 0.0L);
        T1 = std::min(T1, 1.0L);
        QPen Pen = HairPen(kBuiltRed, Qt::DashLine);
        Painter.setPen(Pen);
        DrawSegment({From.X + Step.X * T0, From.Y + Step.Y * T0, 0},
                    {From.X + Step.X * T1, From.Y + Step.Y * T1, 0});
      }
    }
  }

  void DrawMeetingPoints() {
    for (int K = 1; K <= 3; ++K) {
      const TTouchingCone& Cone = Proof.Cones[K];
      if (Cone.HasBuilt) {
        const TFloatPoint B{static_cast<long double>(Cone.Built.X),
                            static_cast<long double>(Cone.Built.Y)};
        if (InFarBox(B) && Camera.InFront(OnSurface(B)))
          DrawMeetingPoint(Painter, Camera.Project(OnSurface(B)));
      }
      if (Cone.HasApex && InFarBox(Cone.Apex) && Camera.InFront(OnSurface(Cone.Apex)))
        DrawApex(Painter, Camera.Project(OnSurface(Cone.Apex)));
    }
  }

  QPainter& Painter;
  const TSphereProof& Proof;
  const TCamera& Camera;
  const TVector Eye;
  long double LargestRadius = 0;
  long double PlaneHeightLimit = 0;
};

QString Number(long double Value) {
  // Without thousands separators, which in English would read as the comma between x and y.
  QLocale Locale;
  Locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return Locale.toString(static_cast<double>(Value), 'f', 1);
}

QString ExactPoint(TFloatPoint P) {
  //: A point of the drawing surface: its x and y, each with one decimal.
  // Kept on one line where the text wraps.
  return TProofWindow::tr("(%1, %2)")
      .arg(Number(P.X), Number(P.Y))
      .replace(QLatin1Char(' '), QChar::Nbsp);
}

// "A", "A and B", "A, B and C".
QString Listed(const QStringList& Items) {
  switch (Items.size()) {
  case 0:
    return {};
  case 1:
    return Items[0];
  case 2:
    return TProofWindow::tr("%1 and %2").arg(Items[0], Items[1]);
  default:
    return TProofWindow::tr("%1, %2 and %3").arg(Items[0], Items[1], Items[2]);
  }
}

} // namespace

TProofWindow::TProofWindow(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("ProofWindow"));
  setWindowTitle(tr("Proof in Space — Monge's Circle Theorem"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  setMinimumSize(240, 220);
  resize(DefaultSize());
  ViewState = StartingView();
  SphereProof = MakeSphereProof(FigureShown);
  Status = StatusText();
  Describe();
}

QFont TProofWindow::LayoutFont(int PixelSize) const {
  QFont Font = font();
  Font.setPixelSize(PixelSize);
  return Font;
}

const QStaticText& TProofWindow::LaidOut(const QString& Text, int Width, int PixelSize) const {
  // The status changes with every move of a circle; the few last ones are enough to keep.
  const QString Key = QStringLiteral("%1 %2 ").arg(Width).arg(PixelSize) + Text;
  if (const auto It = Layouts.constFind(Key); It != Layouts.constEnd())
    return *It;
  if (Layouts.size() > 16)
    Layouts.clear();
  QStaticText Layout(Text);
  Layout.setTextFormat(Qt::PlainText);
  Layout.setTextWidth(Width);
  Layout.prepare(QTransform(), LayoutFont(PixelSize));
  return *Layouts.insert(Key, Layout);
}

TProofView TProofWindow::StartingView() {
  // From straight above, the surface reads as in the main window (x to the right, y down): the
  // eye's depth is -z, a mirror. Then the surface tips away from the eye, which looks on from in
  // front of its lower edge, 36 degrees above it: the plane below shows through the surface.
  const TMatrix Mirror{{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}};
  const TMatrix Tilt = AxisRotation({1, 0, 0}, Radians(-54));
  return {Multiply(Tilt, Mirror), 1};
}

void TProofWindow::SetView(const TProofView& View) {
  ViewState = View;
  ViewState.Zoom = std::clamp(ViewState.Zoom, kMinZoom, kMaxZoom);
  update();
}

void TProofWindow::SetFigure(const TFigure& Figure) {
  if (ShowsSameFigure(Figure, FigureShown))
    return;
  FigureShown = Figure;
  SphereProof = MakeSphereProof(Figure);
  Status = StatusText();
  Describe();
  update();
}

QString TProofWindow::StatusText() const {
  const TSphereProof& P = SphereProof;
  switch (P.SphereCount) {
  case 0:
    return tr("No circles yet: make three in the main window, and each becomes the equator of a "
              "sphere.");
  case 1:
    return tr("One sphere: two more circles are needed for the planes that touch all three.");
  case 2:
    return P.Cones[1].HasCone
               ? tr("Two spheres and the cone that touches both: one more circle is needed for "
                    "the planes.")
               : tr("Two spheres: one more circle is needed for the planes.");
  default:
    break;
  }
  switch (P.Planes) {
  case TTangentPlanes::CollinearCentres:
    return tr("The three centres lie on one line, so the spheres fix no pair of planes.");
  case TTangentPlanes::None:
    return tr("No plane touches all three spheres from one side: the red line crosses the "
              "circles.");
  case TTangentPlanes::Upright:
    return tr("One upright plane touches all three spheres: it stands on the red line, which "
              "touches the circles.");
  case TTangentPlanes::Parallel:
    return tr("The three spheres are of one size: the planes that touch them are parallel, and "
              "the red line lies at infinity.");
  case TTangentPlanes::Two:
  case TTangentPlanes::TooFewCircles:
    break;
  }
  QStringList Apexes;
  for (int K = 1; K <= 3; ++K)
    if (P.Cones[K].HasApex)
      Apexes.append(ExactPoint(P.Cones[K].Apex));
  return tr("Two planes touch all three spheres; they meet in the red line through %1.")
      .arg(Listed(Apexes));
}

void TProofWindow::Describe() {
  const QString Name = tr("Proof in space: the circles as equators of spheres, the cones that "
                          "touch them in pairs, and the planes that touch all three");
  QStringList Words{Status};
  if (SphereProof.SphereCount >= 2)
    Words.append(tr("Each cone has its apex at a meeting point of tangents, marked in red beside "
                    "the point the figure builds."));
  Words.append(tr("Drag or use the arrow keys to turn the view, the wheel to zoom, Home to go "
                  "back."));
  const QString Description = Words.join(QLatin1Char(' '));
  if (Name != accessibleName()) {
    setAccessibleName(Name);
    QAccessibleEvent Event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Event);
  }
  if (Description != accessibleDescription()) {
    setAccessibleDescription(Description);
    QAccessibleEvent Event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
  }
}

void TProofWindow::PaintView(QPainter& Painter, QSize Size) const {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient Sky(0, 0, 0, Size.height());
  Sky.setColorAt(0, QColor(232, 238, 247));
  Sky.setColorAt(1, QColor(252, 252, 254));
  Painter.fillRect(QRect(QPoint(0, 0), Size), Sky);

  const TCamera Camera(ViewState, Size);
  TProofScene(Painter, SphereProof, Camera).Draw();

  // What the planes do, or what is missing, along the top.
  const QStaticText& Line = LaidOut(Status, Size.width() - 24, 14);
  Painter.setFont(LayoutFont(14));
  const QRectF Box(QPointF(12, 10), Line.size());
  Painter.setPen(HairPen(QColor(200, 206, 216)));
  Painter.setBrush(QColor(252, 252, 254));
  Painter.drawRoundedRect(Box.adjusted(-5.5, -3.5, 5.5, 3.5), 5, 5);
  Painter.setPen(kText);
  Painter.drawStaticText(Box.topLeft(), Line);

  // The key, along the bottom.
  Painter.setFont(LayoutFont(12));
  const int Row = 18;
  const int PlaneRows = SphereProof.Planes == TTangentPlanes::Upright ? 1
                        : HasTangentPlanes(SphereProof)               ? 2
                                                                      : 0;
  bool HasApex = false;
  for (int K = 1; K <= 3; ++K)
    HasApex = HasApex || SphereProof.Cones[K].HasApex;
  const bool HasRedLine = SphereProof.HasLine || SphereProof.HasBuiltLine;
  qreal Y = Size.height() - 12 - Row * (PlaneRows + int{HasApex} + int{HasRedLine});
  const auto Key = [&](const QString& Text, auto&& Symbol) {
    Symbol(QPointF(24, Y + Row / 2.0));
    const QStaticText& Entry = LaidOut(Text, Size.width() - 60, 12);
    Painter.setPen(kText);
    Painter.drawStaticText(QPointF(48, Y + (Row - Entry.size().height()) / 2), Entry);
    Y += Row;
  };
  for (int I = 0; I < PlaneRows; ++I) {
    const bool Upper = I == 0;
    const QColor Colour = Upper ? kPlaneAbove : kPlaneBelow;
    Key(PlaneRows == 1 ? tr("upright plane touching all three spheres")
        : Upper        ? tr("plane touching the spheres from above")
                       : tr("plane touching the spheres from below"),
        [&](QPointF At) {
          Painter.setPen(HairPen(Colour.darker(140)));
          Painter.setBrush(Mix(Colour, Qt::white, 0.65));
          Painter.drawRect(QRectF(At.x() - 10, At.y() - 5, 20, 10));
        });
  }
  if (HasApex)
    Key(tr("apex of a cone: the exact meeting point, and the point as built"), [&](QPointF At) {
      DrawMeetingPoint(Painter, At + QPointF(5, 0));
      DrawApex(Painter, At - QPointF(5, 0));
    });
  if (HasRedLine)
    Key(HasTangentPlanes(SphereProof) && SphereProof.HasLine
            ? tr("the red line where the planes meet, and as built")
            : tr("the red line through the exact points, and as built"),
        [&](QPointF At) {
          DrawThickLine(Painter, At + QPointF(-12, -2), At + QPointF(12, -2), kRed, 2.4);
          Painter.setPen(HairPen(kBuiltRed, Qt::DashLine));
          Painter.drawLine(At + QPointF(-12, 3), At + QPointF(12, 3));
        });
  Painter.restore();
}

void TProofWindow::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  PaintView(Painter, size());
}

void TProofWindow::TurnBall(QPointF From, QPointF To) {
  // The pointer drags a ball filling most of the window; beyond its edge the surface of the
  // ball flattens into a sheet, so that turning goes on smoothly there.
  const qreal Radius = 0.45 * std::min(width(), height());
  const auto OnBall = [&](QPointF P) {
    const long double X = (P.x() - width() / 2.0) / Radius;
    const long double Y = (P.y() - height() / 2.0) / Radius;
    const long double R2 = X * X + Y * Y;
    const long double Z = R2 <= 0.5L ? -std::sqrt(1 - R2) : -0.5L / std::sqrt(R2);
    return Unit({X, Y, Z});
  };
  const TVector A = OnBall(From), B = OnBall(To);
  const TVector Axis = Cross(A, B);
  const long double Sine = Length(Axis);
  if (Sine < 1e-12L)
    return;
  const TMatrix Turn = AxisRotation((1 / Sine) * Axis, std::atan2(Sine, Dot(A, B)));
  ViewState.Rotation = Orthonormal(Multiply(Turn, ViewState.Rotation));
  update();
}

void TProofWindow::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton)
    return QWidget::mousePressEvent(Event);
  Turning = true;
  TurnFrom = Event->position();
  setCursor(Qt::ClosedHandCursor);
}

void TProofWindow::mouseMoveEvent(QMouseEvent* Event) {
  if (!Turning)
    return QWidget::mouseMoveEvent(Event);
  TurnBall(TurnFrom, Event->position());
  TurnFrom = Event->position();
}

void TProofWindow::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || !Turning)
    return QWidget::mouseReleaseEvent(Event);
  TurnBall(TurnFrom, Event->position());
  Turning = false;
  setCursor(Qt::OpenHandCursor);
}

void TProofWindow::wheelEvent(QWheelEvent* Event) {
  const qreal Notches = Event->angleDelta().y() / 120.0;
  if (Notches == 0)
    return QWidget::wheelEvent(Event);
  SetView(
      {ViewState.Rotation, ViewState.Zoom * std::pow(1.15L, static_cast<long double>(Notches))});
  Event->accept();
}

void TProofWindow::keyPressEvent(QKeyEvent* Event) {
  // An arrow turns the scene as a drag that way would: 5 degrees, 15 with Shift.
  const long double Step = Radians(Event->modifiers() & Qt::ShiftModifier ? 15 : 5);
  TVector Toward{};
  switch (Event->key()) {
  case Qt::Key_Left:
    Toward = {-1, 0, 0};
    break;
  case Qt::Key_Right:
    Toward = {1, 0, 0};
    break;
  case Qt::Key_Up:
    Toward = {0, -1, 0};
    break;
  case Qt::Key_Down:
    Toward = {0, 1, 0};
    break;
  case Qt::Key_Home:
    SetView(StartingView());
    return;
  case Qt::Key_Plus:
  case Qt::Key_Equal:
    SetView({ViewState.Rotation, ViewState.Zoom * 1.15L});
    return;
  case Qt::Key_Minus:
    SetView({ViewState.Rotation, ViewState.Zoom / 1.15L});
    return;
  default:
    return QWidget::keyPressEvent(Event);
  }
  // The front of the ball moves toward the arrow.
  const TVector Axis = Cross({0, 0, -1}, Toward);
  ViewState.Rotation = Orthonormal(Multiply(AxisRotation(Axis, Step), ViewState.Rotation));
  update();
}

void TProofWindow::ShowBeside(const QWidget* Main) {
  const QScreen* Screen = Main->screen();
  const QRect Available = Screen->availableGeometry();
  const QRect Beside = Main->frameGeometry();
  const QSize Frame = frameGeometry().size() - geometry().size();
  const QSize Outer = size() + (isVisible() && !Frame.isEmpty() ? Frame : QSize(8, 34));
  if (!isVisible()) {
    // To the right of the main window where there is room, else to its left, else over its right
    // edge; level with its top.
    int X = Beside.right() + 1;
    if (X + Outer.width() > Available.right() + 1)
      X = Beside.left() - Outer.width() >= Available.left() ? Beside.left() - Outer.width()
                                                            : Available.right() + 1 - Outer.width();
    const int Y = std::clamp(Beside.top(), Available.top(),
                             std::max(Available.top(), Available.bottom() + 1 - Outer.height()));
    move(std::max(X, Available.left()), Y);
  }
  show();
  raise();
  activateWindow();
}
