#pragma once

// The figure in words, as assistive technology reads it: how many circles, each one's colour,
// centre and radius, the red line through its points or why there is none, and with the views
// that show them, the internal centres and how straight the red line is. The sentences are the
// caller's, in its language, with %1, %2, ... where the numbers and names go, so that every
// front end brings its own translations.

#include "figure/EditSession.h"
#include "figure/Figure.h"
#include "figure/Similitude.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

struct TFigureWords {
  // The surface's short name with no, one and two circles, then with three and the red line,
  // and with three and none.
  std::array<std::string, 3> NameByCount;
  std::string NameWithRedLine;
  std::string NameWithoutRedLine;
  // The first sentence, "No circles." to "Three circles.", by the number of circles.
  std::array<std::string, 4> Count;
  // The circles' colours, circle 1's first.
  std::array<std::string, 3> Colours;
  // %1 the circle's number, %2 its colour, %3 and %4 its centre, %5 its radius.
  std::string Circle;
  // %1, %2 and %3 the red line's three points, as the labels write a point.
  std::string RedLine;
  // Why there is no red line (see TNoRedLine): %1 and %2 the circles, the inner one first for
  // Inside.
  std::string SameSize;
  std::string Inside;
  std::string TangentsDoNotMeet;
  // %1 and %2 the pair's circles, %3 their internal centre.
  std::string InternalCentre;
  // %1 the selected circle's number.
  std::string Selected;
  // The sentence of the Straightness view's line, which is the caller's own: numbers written in
  // its locale, as the surface shows them.
  std::function<std::string(const TStraightness&)> Straightness;
};

// The names of the undo history's steps, in the front end's language: %1 the circle made, moved,
// resized or set. Open names a figure file opened where a front end keeps that as a step too.
struct TStepWords {
  std::string NewCircle = "New Circle %1";
  std::string MoveCircle = "Move Circle %1";
  std::string ResizeCircle = "Resize Circle %1";
  std::string SetCircle = "Set Circle %1";
  std::string EditFigure = "Edit Figure";
  std::string Reset = "Reset";
  std::string MakeRandomCircles = "Make Random Circles";
  std::string Animate = "Animate";
  std::string Open = "Open";
};

// The name of a finished step: "Move Circle 2".
[[nodiscard]] std::string NameEdit(TEditKind Kind, int Circle, const TStepWords& Words);

// The facts of the views the words include, as those views are shown.
struct TSpokenViews {
  bool InternalCentres = false;
  bool Straightness = false;
};

// The surface's name, such as "Drawing surface, two circles".
[[nodiscard]] std::string NameFigure(const TFigure& Figure, const TFigureWords& Words);

// Every sentence, joined by spaces: "Two circles. Circle 1, magenta: centre 160, 260, radius
// 110. Circle 2, ...".
[[nodiscard]] std::string DescribeFigure(const TFigure& Figure, const TSpokenViews& Views,
                                         const TFigureWords& Words);

// What a key on the selected circle changes, told after each such key: that the circle is
// selected, its sentence, and with three circles the red line's or why there is none. Empty
// without a selection.
[[nodiscard]] std::string DescribeSelected(const TFigure& Figure, const TFigureWords& Words);

// Why three circles show no red line (WhyNoRedLine), in the template of its reason with %1 and %2
// the circles it names; empty while the red line is there, with fewer circles, and where nothing
// explains its absence. The description and the surface both say it this way.
[[nodiscard]] std::string NoRedLineText(const TFigure& Figure, std::string_view SameSize,
                                        std::string_view Inside,
                                        std::string_view TangentsDoNotMeet);

// Template with each %1 to %9 replaced by Values[0] to Values[8]; a % before any other character,
// or before a number beyond the values, stays as it is. Values are not searched again.
[[nodiscard]] std::string FillIn(std::string_view Template,
                                 std::initializer_list<std::string_view> Values);
// FillIn with as many values as the caller has at run time.
[[nodiscard]] std::string FillInList(std::string_view Template,
                                     std::span<const std::string> Values);
