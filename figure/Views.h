#pragma once

// What the surface may show besides the designed figure, switched on from the View menu or the
// page's bar, and kept with a lesson in its figure file and its link; each view by the one name
// the file, the link and the command line give it.

#include <array>
#include <cstdint>
#include <string_view>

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

// A view's name in a figure file's lesson, a page's link and the command line's --views.
struct TViewName {
  std::string_view Name;
  bool TViews::*Field = nullptr;
};
// In the order of the View menu; the construction steps last.
inline constexpr std::array<TViewName, 7> kViewNames{{{"internal", &TViews::InternalTangents},
                                                      {"axes", &TViews::Axes},
                                                      {"labels", &TViews::Labels},
                                                      {"straightness", &TViews::Straightness},
                                                      {"menelaus", &TViews::Menelaus},
                                                      {"thick", &TViews::ThickLines},
                                                      {"construction", &TViews::Construction}}};

// The switch Name names, or none.
[[nodiscard]] constexpr bool TViews::*ViewNamed(std::string_view Name) {
  for (const TViewName& View : kViewNames)
    if (View.Name == Name)
      return View.Field;
  return nullptr;
}

// What "all" switches on: every view of the mathematics and Thick Lines, not the construction
// steps, which replace the finished drawing they show.
inline constexpr TViews kAllViews{true, true, true, true, true, true};
