#pragma once

// A figure in a page's address: the fragment "#1=234,444,79;2=401,247,35;3=446,347,21" holds
// circle 1, 2 and 3 as x, y and radius, in their order, so that a link opens the exact figure.
// The ranges are those of the figure files: x and y within +-kCoordinateLimit, r within
// kSmallestRadius..kLargestRadius, the ranges the mouse can make.

#include "figure/Figure.h"

#include <string>
#include <string_view>
#include <vector>

// Why a fragment was refused; Fine when it was read.
enum class TLinkProblem {
  Fine,
  // Not "N=x,y,r" joined by ';', or a number written otherwise than plain decimal digits.
  Malformed,
  // The entries are not numbered 1, 2, 3 in order.
  Numbering,
  TooManyCircles,
  CoordinateOutOfRange,
  RadiusOutOfRange,
};

// What a fragment asks of the page besides its figure: the entry "embed" shows the surface alone,
// for a course page's frame.
struct TLinkParts {
  bool Embed = false;
  friend bool operator==(const TLinkParts&, const TLinkParts&) = default;
};

// Reads Fragment, with or without its leading '#'; an empty fragment is a figure of no circles.
// What chat and mail programs do to a link is forgiven: percent-encoding, spaces around the
// numbers, an empty entry (a ';' at the end), and whatever follows a '&' or a '?' (the
// parameters they append). A number of any length reads, so that one beyond the ranges gets
// their message. Circles and Parts are written only when the fragment is read; otherwise
// Problem says why and Entry which circle's entry (1 to 3, or 0 when it lies beyond them or the
// whole is wrong).
[[nodiscard]] bool ReadFigureLink(std::string_view Fragment, std::vector<TCircle>& Circles,
                                  TLinkParts& Parts, TLinkProblem& Problem, int& Entry);
[[nodiscard]] bool ReadFigureLink(std::string_view Fragment, std::vector<TCircle>& Circles,
                                  TLinkProblem& Problem, int& Entry);

// The fragment of Figure's circles with its '#', and Parts' entries after them; "" for a figure
// of no circles and no parts.
[[nodiscard]] std::string WriteFigureLink(const TFigure& Figure, const TLinkParts& Parts = {});
