#pragma once

// What a lesson shows of its figure beside the circles, kept in the figure file (the optional key
// "lesson", format/FigureText.h) and in a page's link: the views switched on (Thick Lines among
// them) and the construction step.
//
// The plane view is kept here too once the figure layer has it, as the member Plane: the file's
// "plane" (format/FigureText.cpp) and the link's "plane=" (web/FigureLink.cpp) are read and
// written each in one place, marked there.

#include "figure/Views.h"

struct TLesson {
  TViews Views;
  friend bool operator==(const TLesson&, const TLesson&) = default;
};

// The lesson of a figure that shows nothing but the designed drawing: a file keeps none.
[[nodiscard]] constexpr bool IsDesignedLesson(const TLesson& Lesson) {
  return Lesson == TLesson{};
}
