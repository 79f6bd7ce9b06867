#pragma once

// A segment cut to an upright box by the parameters of its crossings with each side (Liang and
// Barsky), for every place that asks what part of a line lies over a box: the canvas's clipping,
// the cover of a label's box, the reach of a text's box.

#include <algorithm>
#include <utility>

// The part of the segment from (X, Y) to (X + Dx, Y + Dy) that lies within [Left, Right] ×
// [Top, Bottom], as the range T0 to T1 of its parameter (0 at the start, 1 at the end). False
// when no part lies within; a part of no length (the segment touching a corner) counts as within.
template <typename TReal>
bool ClipParameters(TReal X, TReal Y, TReal Dx, TReal Dy, TReal Left, TReal Top, TReal Right,
                    TReal Bottom, TReal& T0, TReal& T1) {
  T0 = 0;
  T1 = 1;
  // Each side as P t <= Q: the part of the segment on the box's side of it.
  const std::pair<TReal, TReal> Sides[] = {
      {-Dx, X - Left}, {Dx, Right - X}, {-Dy, Y - Top}, {Dy, Bottom - Y}};
  for (const auto& [P, Q] : Sides) {
    if (P == 0) {
      if (Q < 0)
        return false;
      continue;
    }
    const TReal T = Q / P;
    if (P < 0)
      T0 = std::max(T0, T);
    else
      T1 = std::min(T1, T);
    if (T0 > T1)
      return false;
  }
  return true;
}
