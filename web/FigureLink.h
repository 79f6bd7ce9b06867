#pragma once

// A figure in a page's address: the fragment "#1=234,444,79;2=401,247,35;3=446,347,21" holds
// circle 1, 2 and 3 as x, y and radius, in their order, so that a link opens the exact figure.
// The ranges are those of the figure files: x and y within +-kCoordinateLimit, r within
// kSmallestRadius..kLargestRadius, the ranges the mouse can make. After the circles the link may
// keep the lesson a figure file keeps (figure/Lesson.h): "views=labels,construction" names the
// views switched on as the file names them, "step=4" the construction step.

#include "figure/Figure.h"
#include "figure/Lesson.h"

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

// Why a part of a fragment beside its circles was left out: a name there that is no view's, a
// step that is no whole number or lies outside 1..kConstructionSteps, a part of a name the page
// does not know.
enum class TLinkPartProblem { UnknownView, StepNotWhole, StepOutOfRange, UnknownPart };

struct TLinkNote {
  TLinkPartProblem Problem = TLinkPartProblem::UnknownPart;
  // The part's name as the fragment writes it ("views", "step", ...).
  std::string Part;
  friend bool operator==(const TLinkNote&, const TLinkNote&) = default;
};

// What a fragment keeps besides its circles.
struct TLinkParts {
  // Whether a views or a step part was read, and the lesson they make (the designed one for a
  // part the fragment does not have).
  bool HasLesson = false;
  TLesson Lesson;
  // Each part left out, in the fragment's order: the circles and the other parts still open.
  std::vector<TLinkNote> Notes;
  // The entry "embed": the surface alone, for a course page's frame.
  bool Embed = false;
  friend bool operator==(const TLinkParts&, const TLinkParts&) = default;
};

// Reads Fragment, with or without its leading '#'; an empty fragment is a figure of no circles.
// What chat and mail programs do to a link is forgiven: percent-encoding, spaces around the
// numbers, an empty entry (a ';' at the end), and whatever follows a '&' or a '?' (the
// parameters they append). A number of any length reads, so that one beyond the ranges gets
// their message. Circles and Parts are written only when the fragment is read; otherwise
// Problem says why and Entry which circle's entry (1 to 3, or 0 when it lies beyond them or the
// whole is wrong). A circle that does not read refuses the whole fragment, since leaving it out
// would renumber the others; a part beside them that does not read is left out with a note.
[[nodiscard]] bool ReadFigureLink(std::string_view Fragment, std::vector<TCircle>& Circles,
                                  TLinkParts& Parts, TLinkProblem& Problem, int& Entry);
[[nodiscard]] bool ReadFigureLink(std::string_view Fragment, std::vector<TCircle>& Circles,
                                  TLinkProblem& Problem, int& Entry);

// The fragment of Figure's circles with its '#', then the lesson's parts unless it is the
// designed one, then "embed" if asked; "" for a figure of no circles and no parts.
[[nodiscard]] std::string WriteFigureLink(const TFigure& Figure, const TLinkParts& Parts = {});
