#pragma once

// The proof in space as a picture, decided once for every front end: the spheres, the cones, the
// planes, the surface and the red line of a figure's proof, seen through a view, as flat shapes
// in painting order (far things first, each already projected, cut where it passes behind the eye
// and to the region the proof is drawn over), with the line of words over it and the key below.
// A front end paints the shapes in order and lays out the words; it holds no geometry of its own.
//
// Two proofs are shown. The one with two touching planes: a plane that touches all three spheres
// from above touches the three cones too, so it holds their apexes, the meeting points, and so
// does its mirror image below; the two planes meet in the red line. It needs the red line to
// pass by every circle. The one that always works: the plane through the three tops of the
// spheres meets the surface in the red line, since the line through two tops meets it at the
// pair's meeting point.

#include "figure/SphereProof.h"
#include "scene/ProofView.h"
#include "scene/Scene.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class TProofKind : uint8_t {
  // Fewer than three spheres, or a figure for which neither proof holds; the words say why.
  None,
  TouchingPlanes,
  TopsPlane,
};

// The proofs Proof's figure allows: the touching planes where they exist and meet (two planes,
// or one upright), the plane through the tops wherever the centres make a triangle, the radii
// are not all one and no circle lies inside another.
struct TProofChoices {
  bool TouchingPlanes = false;
  bool TopsPlane = false;
  friend bool operator==(const TProofChoices&, const TProofChoices&) = default;
};
[[nodiscard]] TProofChoices ProofChoices(const TSphereProof& Proof);
// The proof shown when Preferred is asked for: Preferred where it holds, else the other one that
// holds, else none.
[[nodiscard]] TProofKind ShownProof(const TSphereProof& Proof, TProofKind Preferred);

// A line's width: Hair is one device pixel at every display scale, which a painter strokes fast
// along the path it rasterises; a width in pixels of the picture is stroked as an outline.
struct TProofPen {
  bool Shown = false;
  TSceneColor Color;
  // 0 for a hairline.
  TFloat Width = 0;
  TSceneDash Dash = TSceneDash::Solid;
  friend bool operator==(const TProofPen&, const TProofPen&) = default;
};

// A dashed and a dotted pen's patterns, drawn and left out, in the pen's widths (a hairline's is
// one device pixel).
inline constexpr std::array<TFloat, 2> kProofDashPattern{6, 4};
inline constexpr std::array<TFloat, 2> kProofDotPattern{1, 1};

// A pen as a painter of Ratio device pixels to a pixel of the picture strokes it, in pixels of
// the picture: whole device pixels wide, at least one (a hairline exactly one), and its dashes
// On drawn and Off left out in those widths (both 0 for a solid pen).
struct TProofStroke {
  TFloat Width = 0;
  TFloat On = 0;
  TFloat Off = 0;
  friend bool operator==(const TProofStroke&, const TProofStroke&) = default;
};
[[nodiscard]] int32_t ProofLineDevicePixels(TFloat Width, TFloat Ratio);
[[nodiscard]] TProofStroke ProofStrokeOf(const TProofPen& Pen, TFloat Ratio);

// A ball's shading, as a radial gradient: about Centre out to Radius, its brightest spot toward
// Focus, through Colours at kShadeStops of the way out.
inline constexpr std::array<TFloat, 4> kShadeStops{0, 0.4, 0.85, 1};
struct TProofShade {
  TFloatPoint Centre;
  TFloat Radius = 0;
  TFloatPoint Focus;
  std::array<TSceneColor, 4> Colours{};
  friend bool operator==(const TProofShade&, const TProofShade&) = default;
};

enum class TProofFill : uint8_t { None, Solid, Shaded };

// Polygon: a closed outline through Points, filled and edged. Polyline: an open line through
// Points, in Pen. Dot: a disc of Radius about Points[0], filled and edged.
enum class TProofShapeKind : uint8_t { Polygon, Polyline, Dot };

struct TProofShape {
  TProofShapeKind Kind = TProofShapeKind::Polyline;
  std::vector<TFloatPoint> Points;
  TFloat Radius = 0;
  TProofFill Fill = TProofFill::None;
  // Solid: the colour, whose alpha lets what lies under show.
  TSceneColor FillColor;
  TProofShade Shade;
  TProofPen Pen;
  friend bool operator==(const TProofShape&, const TProofShape&) = default;
};

// What a row of the key shows beside its words.
enum class TProofKeyKind : uint8_t {
  PlaneAbove,
  PlaneBelow,
  UprightPlane,
  TopsPlane,
  PlaneTouch,
  ConeTouch,
  SphereTop,
  TopsLine,
  MeetingPoint,
  RedLine,
};

// A row of the key: its symbol, drawn about (0, 0) within 12 pixels each way and 9 up and
// down, and its words.
struct TProofKeyRow {
  TProofKeyKind Kind = TProofKeyKind::RedLine;
  std::vector<TProofShape> Symbol;
  std::string Text;
  friend bool operator==(const TProofKeyRow&, const TProofKeyRow&) = default;
};

// The picture's colours that are not the proof's: the sky behind it, from top to bottom, and the
// boxes the words are written in, opaque so that no line runs through their text.
inline constexpr TSceneColor kProofSkyTop{232, 238, 247};
inline constexpr TSceneColor kProofSkyBottom{252, 252, 254};
inline constexpr TSceneColor kProofTextColour{20, 20, 30};
inline constexpr TSceneColor kProofBoxColour{252, 252, 254};
inline constexpr TSceneColor kProofBoxEdgeColour{200, 206, 216};

struct TProofWords;

// The proof step by step, as a lesson builds it: 1 the spheres on the circles; 2 one cone and its
// apex, at the meeting point S12 where pair 1-2 has one (FirstProofPair), or for the plane
// through the tops the line through two tops down to it; 3 the same for the other pairs; 4 the
// two touching planes, the upright one, or the plane through the tops; 5 the line where they
// meet the surface, the red line. Step 0 is the whole proof at once, as the window opens.
inline constexpr int kProofSteps = 5;

// The step after Step (Direction > 0) or before it, within 1..kProofSteps; the whole proof (0)
// has none, and stays.
[[nodiscard]] constexpr int StepProof(int Step, int Direction) {
  if (Step < 1 || Step > kProofSteps)
    return Step;
  const int Next = Step + (Direction > 0 ? 1 : -1);
  return Next < 1 ? 1 : Next > kProofSteps ? kProofSteps : Next;
}

// The pair a proof builds first: the first of 1-2, 1-3, 2-3 whose cone (for the plane through
// the tops, whose meeting point) exists; 1 where none does.
[[nodiscard]] int FirstProofPair(const TSphereProof& Proof, TProofKind Shown);

struct TProofScene {
  TProofSize Size;
  TProofKind Shown = TProofKind::None;
  TProofChoices Choices;
  // In painting order.
  std::vector<TProofShape> Shapes;
  // The step shown, 0 for the whole proof (see kProofSteps).
  int Step = 0;
  // What the picture shows, or why there is no proof; at a step, what the step shows.
  std::string Status;
  std::vector<TProofKeyRow> Key;
  friend bool operator==(const TProofScene&, const TProofScene&) = default;
};

// The scene of Proof seen through View in a picture of Size, showing Preferred where it holds
// (see ShownProof) up to step Step (0 for all of it; a step applies where a proof is shown), its
// words from Words.
[[nodiscard]] TProofScene BuildProofScene(const TSphereProof& Proof, const TProofView& View,
                                          TProofSize Size, TProofKind Preferred,
                                          const TProofWords& Words, int Step = 0);
