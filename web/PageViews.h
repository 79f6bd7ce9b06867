#pragma once

// The views as the page asks for them: the bits of its C API for the views and the marks, and a
// text's box where no font measures it. The views' words in the page's language come from
// scene/ViewWords.h.

#include "figure/FigureWords.h"
#include "scene/FigureScene.h"
#include "scene/ViewWords.h"
#include "scene/Views.h"

#include <cstdint>
#include <string>
#include <vector>

// The view bits of mc_scene and mc_describe_figure.
inline constexpr int32_t kViewInternalTangents = 1;
inline constexpr int32_t kViewAxes = 2;
inline constexpr int32_t kViewLabels = 4;
inline constexpr int32_t kViewStraightness = 8;
inline constexpr int32_t kViewMenelaus = 16;
inline constexpr int32_t kViewThickLines = 32;
// The mark bits of mc_scene: the selected circle's ring and the keyboard focus frame.
inline constexpr int32_t kMarkSelection = 1;
inline constexpr int32_t kMarkFocusFrame = 2;

[[nodiscard]] TViews ViewsOfBits(int32_t Bits);
[[nodiscard]] TSpokenViews SpokenViewsOf(const TViews& Views);
// Selection shows the figure's selected circle, if any.
[[nodiscard]] TSceneMarks MarksOfBits(int32_t Bits, int32_t SelectedCircle);

// The views' words from the page's list: the templates in kViewWordTemplates' order, then the
// decimal sign and the group separator; MinimumGrouping is the fewest digits before a group
// separator (1, or 2 as in Spanish). False, and Words as they were, unless every one is there.
[[nodiscard]] bool ReadViewWords(const std::vector<std::string>& Texts, int32_t MinimumGrouping,
                                 TViewWords& Words);
inline constexpr std::size_t kViewWordTexts = kViewWordTemplates.size() + 2;

// A text's box at FontSize pixels when the front end has no font to measure with: an average
// advance per character and a line height, with the margins the page draws a text with.
[[nodiscard]] TTextExtent EstimateTextExtent(const std::string& Utf8, int32_t FontSize);
