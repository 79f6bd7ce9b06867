#pragma once

// The views as the page's words tell them, and a text's box where no font measures it. The
// views' words in the page's language come from scene/ViewWords.h.

#include "figure/FigureWords.h"
#include "scene/FigureScene.h"
#include "scene/Views.h"

#include <cstdint>
#include <string>

[[nodiscard]] TSpokenViews SpokenViewsOf(const TViews& Views);

// A text's box at FontSize pixels when the front end has no font to measure with: an average
// advance per character and a line height, with the margins the page draws a text with.
[[nodiscard]] TTextExtent EstimateTextExtent(const std::string& Utf8, int32_t FontSize);
