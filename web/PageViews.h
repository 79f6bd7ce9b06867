#pragma once

// The views as the page's words tell them, and a text's box where no font measures it. The
// views' words in the page's language come from scene/ViewWords.h.

#include "figure/FigureWords.h"
#include "scene/FigureScene.h"
#include "scene/Views.h"

#include <cstdint>
#include <string>

[[nodiscard]] TSpokenViews SpokenViewsOf(const TViews& Views);

// A text at FontSize pixels when the front end has no font to measure with: an average advance
// per character, a line height and an ascent in proportion to the size.
[[nodiscard]] TTextMetrics EstimateTextMetrics(const std::string& Utf8, int32_t FontSize);
