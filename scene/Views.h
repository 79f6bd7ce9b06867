#pragma once

// What the surface may show besides the designed figure, and how wide it is drawn.

#include <cstdint>

// Each switched on from the View menu; all off by default, so that the designed drawing is
// unchanged until one is chosen. Axes shows the internal centres of similitude with the three
// axes through them: an axis means nothing without the points that make it one, so the two are
// one switch. ThickLines draws the same figure with wider pens and larger marks, for a projector.
// Menelaus draws the triangle of the centres with the ratios in which the meeting points divide
// its sides; it and Construction come last so that the views listed before them keep their places
// in a braced list.
struct TViews {
  bool InternalTangents = false;
  bool Axes = false;
  bool Labels = false;
  bool Straightness = false;
  bool ThickLines = false;
  bool Menelaus = false;
  // Construction shows, in place of the finished drawing, the figure built up to the step
  // ConstructionStep (1 to kConstructionSteps, figure/ConstructionSteps.h) with that step's
  // caption. The step is a number of its own beside the switch: every picture of the surface
  // (window, exports, copy, print, page) takes the views, so the step shown goes with them, and it
  // is kept while the switch is off, so that the lesson goes on where it was left.
  bool Construction = false;
  int32_t ConstructionStep = 1;
  friend bool operator==(const TViews&, const TViews&) = default;
};

// The widths the drawing's pens take and how large its marks and texts are drawn: the designed
// 1-pixel lines and 2-pixel red line, or, with ThickLines, lines and words that still read from
// the back of a room. The surface's black edges keep their pixel either way.
struct TStrokes {
  // Circles, tangents and the views' lines.
  int32_t Line = 1;
  int32_t RedLine = 2;
  // The centre dots, the meeting-point markers and the internal centres' diamonds grow by this
  // factor, their outlines with them.
  int32_t MarkScale = 1;
  // The views' texts, in surface pixels: half as large again under ThickLines.
  int32_t FontSize = 12;
  friend bool operator==(const TStrokes&, const TStrokes&) = default;
};

[[nodiscard]] constexpr TStrokes StrokesFor(const TViews& Views) {
  return Views.ThickLines ? TStrokes{3, 4, 2, 18} : TStrokes{};
}
