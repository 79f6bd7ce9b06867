#pragma once

// How wide the surface's lines are drawn for the views switched on (figure/Views.h).

#include "figure/Views.h"

#include <cstdint>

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
