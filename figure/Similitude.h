#pragma once

// The centres of similitude of the figure's circles and the lines they lie on. Each pair of
// circles has two: the external centre, where its external tangents meet (the figure's meeting
// point), and the internal centre, where its internal tangents cross. The three external centres
// lie on the red line; each external centre also lies on one line with the internal centres of
// the other two pairs, which makes four axes of similitude in all.

#include "figure/Figure.h"

#include <array>

struct TPairCentres {
  bool HasInternalTangents = false;
  TLine InternalTangent1;
  TLine InternalTangent2;
  // Where the internal tangents cross. Circles that are not apart have no internal tangents, nor
  // have apart ones whose construction is lost in the rounding: for those the point comes from
  // DivideInRatioOfRadii, the same point without the pixels of the tangents.
  bool HasInternal = false;
  TPoint Internal;
  bool HasExternal = false;
  TPoint External;
  friend bool operator==(const TPairCentres&, const TPairCentres&) = default;
};

// Three centres of similitude on one line. Ends joins the two of them farthest apart, so that
// drawn as a segment (the drawing clips it) it runs through the third as well.
struct TAxis {
  bool Exists = false;
  std::array<TPoint, 3> Points{};
  TLine Ends;
  friend bool operator==(const TAxis&, const TAxis&) = default;
};

struct TSimilitude {
  // Numbered as the figure's pairs; only pairs whose two circles exist are filled in.
  TNumberedArray<TPairCentres, 1, 3> Pairs;
  // Through the external centres of pairs 1, 2 and 3: the red line.
  TAxis RedAxis;
  // Axes[K] runs through pair K's external centre and then the internal centres of the other
  // two pairs, the lower-numbered first.
  TNumberedArray<TAxis, 1, 3> Axes;
};

// The point dividing the segment of the centres internally in the ratio of the radii,
// (R2 C1 + R1 C2) / (R1 + R2), each coordinate rounded. False for a negative radius and for two
// radii of 0, whose ratio names no point.
[[nodiscard]] bool DivideInRatioOfRadii(TCircle C1, TCircle C2, TPoint& P);

// Where the figure's two tangent lines of pair K meet, when both are set and meet in one point.
[[nodiscard]] bool MakeExternalCentre(const TFigure& Figure, int K, TPoint& P);

// Every centre of similitude of the pairs whose circles exist, and with three circles the axes
// whose three centres exist.
[[nodiscard]] TSimilitude MakeSimilitude(const TFigure& Figure);

struct TFloatPoint {
  TFloat X = 0;
  TFloat Y = 0;
  friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
};

// The exact external centre of similitude, (R2 C1 - R1 C2) / (R2 - R1), in floating point.
// False for equal radii, whose external tangents are parallel.
[[nodiscard]] bool ExactExternalCentre(TCircle C1, TCircle C2, TFloatPoint& P);

// Of three points, the index of the one between the other two: the one off the longest of the
// three sides (the first such side on a tie, in the order 0-1, 0-2, 1-2).
[[nodiscard]] int FindMiddle(const std::array<TFloatPoint, 3>& Points);

// The distance of P from the line through A and B; from A itself when A and B coincide.
[[nodiscard]] TFloat DistanceFromLine(TFloatPoint P, TFloatPoint A, TFloatPoint B);

// How straight the red line is: the distance of the middle external centre from the line through
// the outer two, once for the meeting points as the figure builds them in whole pixels, once for
// the exact centres of the circles, which lie on one line up to the rounding of the floats.
// Points are indexed by pair, 0 for pair 1; Middle is the index FindMiddle picks.
struct TStraightness {
  bool HasPixel = false;
  std::array<TPoint, 3> PixelPoints{};
  int PixelMiddle = 0;
  TFloat PixelOffLine = 0;
  bool HasExact = false;
  std::array<TFloatPoint, 3> ExactPoints{};
  int ExactMiddle = 0;
  TFloat ExactOffLine = 0;
};

// Pixel numbers need the three meeting points of a three-circle figure; exact ones need three
// circles of three different radii.
[[nodiscard]] TStraightness MeasureStraightness(const TFigure& Figure);
