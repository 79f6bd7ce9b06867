#include "scene/Shapes.h"

#include "geometry/Clipping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// An upright box in floating point, from its left and top edges to its right and bottom ones.
struct TPaintBox {
  TPaintFloat Left = 0;
  TPaintFloat Top = 0;
  TPaintFloat Right = 0;
  TPaintFloat Bottom = 0;
  [[nodiscard]] bool IsEmpty() const { return !(Right > Left && Bottom > Top); }
};

// Whether the boxes share an area: a box of no width or height shares none.
bool Overlap(const TPaintBox& A, const TPaintBox& B) {
  return !A.IsEmpty() && !B.IsEmpty() && A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom &&
         B.Top < A.Bottom;
}

// The part of A within B; an empty box where they share no area.
TPaintBox Intersected(const TPaintBox& A, const TPaintBox& B) {
  if (!Overlap(A, B))
    return {};
  return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
          std::min(A.Bottom, B.Bottom)};
}

TPaintPoint PixelCentre(TPoint P) {
  return {P.X + TPaintFloat(0.5), P.Y + TPaintFloat(0.5)};
}

// The surface coordinate of the device-pixel boundary nearest to E.
TPaintFloat SnapEdge(TPaintFloat E, TDeviceAxis M) {
  return (std::nearbyint(M.Scale * E + M.Shift) - M.Shift) / M.Scale;
}

// A band W surface pixels wide, made whole device pixels and never less than one.
TPaintFloat SnapWidth(TPaintFloat W, TDeviceAxis M) {
  const TPaintFloat Scale = std::abs(M.Scale);
  return std::max(TPaintFloat(1), std::nearbyint(W * Scale)) / Scale;
}

// The centre of a band of Width (already whole device pixels) about C, moved so that the band's
// edges fall on device-pixel boundaries.
TPaintFloat SnapCentre(TPaintFloat C, TPaintFloat Width, TDeviceAxis M) {
  const TPaintFloat Half = Width / 2;
  return SnapEdge(C - Half, M) + Half * (M.Scale > 0 ? 1 : -1);
}

// The segment A-B cut to Box (Liang-Barsky); false when no part of it lies inside. T0 is how far
// along A-B, as a fraction, the cut segment begins.
bool ClipSegment(TPaintPoint& A, TPaintPoint& B, const TPaintBox& Box, TPaintFloat& T0) {
  const TPaintFloat Dx = B.X - A.X;
  const TPaintFloat Dy = B.Y - A.Y;
  TPaintFloat T1 = 1;
  if (!ClipParameters(A.X, A.Y, Dx, Dy, Box.Left, Box.Top, Box.Right, Box.Bottom, T0, T1))
    return false;
  const TPaintPoint Start = A;
  A = {Start.X + T0 * Dx, Start.Y + T0 * Dy};
  B = {Start.X + T1 * Dx, Start.Y + T1 * Dy};
  return true;
}

class TResolver {
public:
  TResolver(const TShapeTarget& Target, std::vector<TShape>& Out)
      : Surface(Target.Surface), Device(Target.Device), Outside(Target.Outside), Shapes(Out) {}

  void Resolve(const TPrimitive& P) {
    switch (P.Kind) {
    case TPrimitiveKind::Rectangle:
      Rectangle(P);
      break;
    case TPrimitiveKind::Ellipse:
      Ellipse(P);
      break;
    case TPrimitiveKind::Polygon:
      Polygon(P);
      break;
    case TPrimitiveKind::Segment:
      Segment(P);
      break;
    case TPrimitiveKind::Text:
      Text(P);
      break;
    }
  }

private:
  // The surface grown by a little more than the pen, where clipped lines may end unseen.
  [[nodiscard]] TPaintBox Reach(const TScenePen& Pen) const {
    const TPaintFloat Margin = TPaintFloat(Pen.Width) + 2;
    return {-Margin, -Margin, Surface.Width + Margin, Surface.Height + Margin};
  }
  [[nodiscard]] TPaintBox Whole() const {
    return {0, 0, TPaintFloat(Surface.Width), TPaintFloat(Surface.Height)};
  }
  // Where lines are clipped: Reach, or the surface itself when parts outside are cut.
  [[nodiscard]] TPaintBox LineBounds(const TScenePen& Pen) const {
    return Outside == TOutside::Cut ? Whole() : Reach(Pen);
  }
  // Box, or the part of it on the surface when parts outside are cut.
  [[nodiscard]] TPaintBox Kept(const TPaintBox& Box) const {
    return Outside == TOutside::Cut ? Intersected(Box, Whole()) : Box;
  }

  TShape& Add(TShapeKind Kind, bool Smooth) {
    TShape& S = Shapes.emplace_back();
    S.Kind = Kind;
    S.Smooth = Smooth;
    return S;
  }

  void AddFill(const TPaintBox& Box, TSceneColor Color, bool Smooth) {
    TShape& S = Add(TShapeKind::Fill, Smooth);
    S.Filled = true;
    S.Fill = Color;
    S.A = {Box.Left, Box.Top};
    S.B = {Box.Right, Box.Bottom};
  }

  static TShapeStroke StrokeOf(const TScenePen& Pen, TPaintFloat Width) {
    TShapeStroke S;
    S.Color = Pen.Color;
    S.Width = Width;
    if (Pen.Dash != TSceneDash::Solid) {
      const TDashLengths Dash = DashLengthsOf(Pen.Dash);
      S.Dashed = true;
      S.On = Dash.On;
      S.Off = Dash.Off;
    }
    return S;
  }

  void Rectangle(const TPrimitive& P) {
    // Filled bands on pixel edges rather than a stroked path: exact and sharp at every scale,
    // corners included.
    const bool Aligned = Device.Aligned;
    TPaintBox Box{TPaintFloat(P.A.X), TPaintFloat(P.A.Y), TPaintFloat(P.B.X), TPaintFloat(P.B.Y)};
    TPaintFloat Wx = P.Pen.Width;
    TPaintFloat Wy = Wx;
    if (Aligned) {
      Box = {SnapEdge(Box.Left, Device.X), SnapEdge(Box.Top, Device.Y),
             SnapEdge(Box.Right, Device.X), SnapEdge(Box.Bottom, Device.Y)};
      Wx = SnapWidth(Wx, Device.X);
      Wy = SnapWidth(Wy, Device.Y);
    }
    if (P.Brush.Solid && !Kept(Box).IsEmpty())
      AddFill(Kept(Box), P.Brush.Color, !Aligned);
    if (P.Pen.Dash == TSceneDash::Solid) {
      const TPaintBox Bands[] = {{Box.Left, Box.Top, Box.Right, Box.Top + Wy},
                                 {Box.Left, Box.Bottom - Wy, Box.Right, Box.Bottom},
                                 {Box.Left, Box.Top, Box.Left + Wx, Box.Bottom},
                                 {Box.Right - Wx, Box.Top, Box.Right, Box.Bottom}};
      for (const TPaintBox& Band : Bands)
        if (!Kept(Band).IsEmpty())
          AddFill(Kept(Band), P.Pen.Color, !Aligned);
      return;
    }
    // A patterned outline runs along the middle of each band, from the band's left or top end.
    // Snapped, its dashes and gaps are whole device pixels too (each at least one), which keeps
    // a dotted frame even where a surface pixel is one and a half device pixels.
    const TDashLengths Dash = DashLengthsOf(P.Pen.Dash);
    const auto Edge = [&](TPaintPoint A, TPaintPoint B, TPaintFloat Width, TDeviceAxis Along) {
      TDashLengths Lengths = Dash;
      if (Aligned) {
        const TPaintFloat Scale = std::abs(Along.Scale);
        const TPaintFloat On = std::max(TPaintFloat(1), std::nearbyint(Dash.On * Scale));
        const TPaintFloat Period = std::max(On + 1, std::nearbyint((Dash.On + Dash.Off) * Scale));
        Lengths = {On / Scale, (Period - On) / Scale};
      }
      // Cut where it leaves the surface, the pattern carried on from the band's end.
      const TPaintFloat Length = std::hypot(B.X - A.X, B.Y - A.Y);
      TPaintFloat T0 = 0;
      if (!ClipSegment(A, B, LineBounds(P.Pen), T0))
        return;
      TShape& S = Add(TShapeKind::Line, !Aligned);
      S.Stroke = StrokeOf(P.Pen, Width);
      S.Stroke.On = Lengths.On;
      S.Stroke.Off = Lengths.Off;
      S.Stroke.Phase = std::fmod(T0 * Length, Lengths.On + Lengths.Off);
      S.A = A;
      S.B = B;
    };
    const TPaintFloat Top = Box.Top + Wy / 2;
    const TPaintFloat Bottom = Box.Bottom - Wy / 2;
    const TPaintFloat Left = Box.Left + Wx / 2;
    const TPaintFloat Right = Box.Right - Wx / 2;
    Edge({Box.Left, Top}, {Box.Right, Top}, Wy, Device.X);
    Edge({Box.Left, Bottom}, {Box.Right, Bottom}, Wy, Device.X);
    Edge({Left, Box.Top}, {Left, Box.Bottom}, Wx, Device.Y);
    Edge({Right, Box.Top}, {Right, Box.Bottom}, Wx, Device.Y);
  }

  void Ellipse(const TPrimitive& P) {
    const TPaintPoint C1 = PixelCentre(P.A), C2 = PixelCentre(P.B);
    const TPaintBox Box{std::min(C1.X, C2.X), std::min(C1.Y, C2.Y), std::max(C1.X, C2.X),
                        std::max(C1.Y, C2.Y)};
    const TPaintBox Near = Reach(P.Pen);
    // An ellipse wholly outside the surface shows nothing; leaving it out spares the painter
    // huge paths.
    if (!Overlap(Box, Near))
      return;
    const TPaintFloat Width = Box.Right - Box.Left;
    const TPaintFloat R = Width / 2;
    const TPaintFloat Diagonal = std::hypot(Near.Right - Near.Left, Near.Bottom - Near.Top);
    if (Width != Box.Bottom - Box.Top || R <= 4 * Diagonal) {
      TShape& S = Add(TShapeKind::Ellipse, true);
      S.Stroke = StrokeOf(P.Pen, P.Pen.Width);
      S.Filled = P.Brush.Solid;
      S.Fill = P.Brush.Color;
      S.A = {Box.Left, Box.Top};
      S.B = {Box.Right, Box.Bottom};
      return;
    }
    const TPaintPoint C{(Box.Left + Box.Right) / 2, (Box.Top + Box.Bottom) / 2};
    if (!RimMeetsBox(C.X, C.Y, R, Near.Left, Near.Top, Near.Right, Near.Bottom))
      return;
    // The centre lies more than three diagonals away, so the surface spans less than a right
    // angle as seen from it: the arc runs between the corners' smallest and largest angle from
    // the direction of the surface's middle.
    const TPaintPoint Middle{(Near.Left + Near.Right) / 2, (Near.Top + Near.Bottom) / 2};
    const TPaintFloat Towards = std::atan2(Middle.Y - C.Y, Middle.X - C.X);
    constexpr TPaintFloat Turn = 2 * std::numbers::pi_v<TPaintFloat>;
    TPaintFloat From = 0;
    TPaintFloat To = 0;
    for (const TPaintPoint Corner : {TPaintPoint{Near.Left, Near.Top},
                                     {Near.Right, Near.Top},
                                     {Near.Left, Near.Bottom},
                                     {Near.Right, Near.Bottom}}) {
      const TPaintFloat Angle =
          std::remainder(std::atan2(Corner.Y - C.Y, Corner.X - C.X) - Towards, Turn);
      From = std::min(From, Angle);
      To = std::max(To, Angle);
    }
    // Chords that leave the true arc by at most a hundredth of a pixel.
    const TPaintFloat Step = 2 * std::acos(1 - TPaintFloat(0.01) / R);
    const int32_t Chords = std::max(1, Trunc(std::ceil((To - From) / Step)));
    TShape& S = Add(TShapeKind::Polyline, true);
    S.Stroke = StrokeOf(P.Pen, P.Pen.Width);
    S.Points.reserve(static_cast<std::size_t>(Chords) + 1);
    for (int32_t I = 0; I <= Chords; ++I) {
      const TPaintFloat Angle = Towards + From + (To - From) * I / Chords;
      S.Points.push_back({C.X + R * std::cos(Angle), C.Y + R * std::sin(Angle)});
    }
  }

  void Polygon(const TPrimitive& P) {
    std::vector<TPaintPoint> Corners;
    Corners.reserve(P.Points.size());
    for (const TPoint Q : P.Points)
      Corners.push_back(PixelCentre(Q));
    const TPaintBox Near = Reach(P.Pen);
    Corners = ClipPolygonToBox(std::move(Corners), Near.Left, Near.Top, Near.Right, Near.Bottom);
    if (Corners.empty())
      return;
    TShape& S = Add(TShapeKind::Polygon, true);
    S.Stroke = StrokeOf(P.Pen, P.Pen.Width);
    S.Filled = P.Brush.Solid;
    S.Fill = P.Brush.Color;
    S.Points = std::move(Corners);
  }

  void Segment(const TPrimitive& P) {
    TPaintPoint A = PixelCentre(P.A);
    TPaintPoint B = PixelCentre(P.B);
    const TPaintFloat Length = std::hypot(B.X - A.X, B.Y - A.Y);
    TPaintFloat T0 = 0;
    // A segment of no length, such as an unset line, draws nothing with flat ends.
    if (!ClipSegment(A, B, LineBounds(P.Pen), T0) || A == B)
      return;
    TPaintFloat Width = P.Pen.Width;
    bool Smooth = true;
    if (Width == 1 && (A.X == B.X || A.Y == B.Y) && Device.Aligned) {
      const bool Level = A.Y == B.Y;
      const TDeviceAxis Across = Level ? Device.Y : Device.X;
      Width = SnapWidth(1, Across);
      if (Level)
        A.Y = B.Y = SnapCentre(A.Y, Width, Across);
      else
        A.X = B.X = SnapCentre(A.X, Width, Across);
      // At a whole-number scale the band lay on device pixels already, and the line is drawn as
      // ever. At any other, antialiasing would only smear the rounding of the map back and forth
      // into a faint seam beside the band; without it the ends go to whole device pixels too.
      const TPaintFloat Scale = std::abs(Across.Scale);
      Smooth = Scale == std::nearbyint(Scale);
    }
    TShape& S = Add(TShapeKind::Line, Smooth);
    S.Stroke = StrokeOf(P.Pen, Width);
    if (S.Stroke.Dashed)
      S.Stroke.Phase = std::fmod(T0 * Length, S.Stroke.On + S.Stroke.Off);
    S.A = A;
    S.B = B;
  }

  void Text(const TPrimitive& P) {
    const TPaintBox Box{TPaintFloat(P.A.X), TPaintFloat(P.A.Y), TPaintFloat(P.A.X) + P.B.X,
                        TPaintFloat(P.A.Y) + P.B.Y};
    if (!Overlap(Box, Reach(P.Pen)))
      return;
    if (P.Brush.Solid) {
      if (Device.Aligned)
        AddFill({SnapEdge(Box.Left, Device.X), SnapEdge(Box.Top, Device.Y),
                 SnapEdge(Box.Right, Device.X), SnapEdge(Box.Bottom, Device.Y)},
                P.Brush.Color, false);
      else
        AddFill(Box, P.Brush.Color, true);
    }
    TShape& S = Add(TShapeKind::Text, true);
    S.Filled = true;
    S.Fill = P.TextColor;
    S.A = {Box.Left + kTextMarginX, Box.Top + kTextMarginY + P.Ascent};
    S.Text = P.Text;
    S.FontSize = std::max(P.FontSize, 1);
    S.Box1 = {Box.Left, Box.Top};
    S.Box2 = {Box.Right, Box.Bottom};
  }

  TSurfaceSize Surface;
  TDeviceMap Device;
  TOutside Outside;
  std::vector<TShape>& Shapes;
};

} // namespace

TDashLengths DashLengthsOf(TSceneDash Dash) {
  switch (Dash) {
  case TSceneDash::Dash:
    return {6, 4};
  case TSceneDash::Dot:
    return {1, 1};
  case TSceneDash::Solid:
    break;
  }
  return {};
}

void ResolveScene(const TScene& Scene, const TShapeTarget& Target, std::vector<TShape>& Shapes) {
  Shapes.clear();
  Shapes.reserve(Scene.Primitives.size() + 8);
  TResolver Resolver(Target, Shapes);
  for (const TPrimitive& P : Scene.Primitives)
    Resolver.Resolve(P);
}

std::vector<TShape> ResolveScene(const TScene& Scene, const TShapeTarget& Target) {
  std::vector<TShape> Shapes;
  ResolveScene(Scene, Target, Shapes);
  return Shapes;
}

std::string ShapeNumber(TPaintFloat Value) {
  if (!std::isfinite(Value))
    return "0";
  // Whole pixels and thousandths apart, each small enough for 32 bits: a file holds nothing
  // farther out than a circle a few surfaces across.
  const TPaintFloat Limit = 2e9;
  Value = std::fmax(-Limit, std::fmin(Limit, Value));
  int32_t Whole = Trunc(Value);
  int32_t Thousandths = Round((Value - Whole) * 1000);
  if (std::abs(Thousandths) == 1000) {
    Whole += Thousandths / 1000;
    Thousandths = 0;
  }
  const bool Negative = Whole < 0 || Thousandths < 0;
  std::string Out = Negative ? "-" : "";
  Out += std::to_string(std::abs(Whole));
  if (Thousandths != 0) {
    std::string Digits = std::to_string(std::abs(Thousandths));
    Digits.insert(0, 3 - Digits.size(), '0');
    while (Digits.back() == '0')
      Digits.pop_back();
    Out += '.' + Digits;
  }
  return Out;
}
