#pragma once

// Why a circle typed in (figure/CircleEntry.h) was refused, from templates in the front end's
// language, its range written in that language's numbers: the desktop's dialog and the page's
// form say it alike.

#include "figure/CircleEntry.h"
#include "scene/ViewWords.h"

#include <string>

struct TCircleEntryWords {
  // The fields, as a sentence starts with them.
  std::string X = "The centre's x";
  std::string Y = "The centre's y";
  std::string R = "The radius";
  // %1 the field, %2 and %3 the ends of its range.
  std::string NotWhole = "%1 must be a whole number from %2 to %3.";
  std::string OutOfRange = "%1 must lie from %2 to %3.";
  friend bool operator==(const TCircleEntryWords&, const TCircleEntryWords&) = default;
};

// The sentence for Problem, "" for none.
[[nodiscard]] std::string CircleEntryProblemWords(const TCircleEntryProblem& Problem,
                                                  const TCircleEntryWords& Words,
                                                  const TNumberFormat& Numbers);
