#include "web/PageViews.h"

#include <algorithm>
#include <cmath>

TSpokenViews SpokenViewsOf(const TViews& Views) {
  // The Centres and Axes view shows the internal centres the words tell.
  return {Views.Axes, Views.Straightness};
}

TTextMetrics EstimateTextMetrics(const std::string& Utf8, int32_t FontSize) {
  // Characters, not bytes: a continuation byte starts none.
  const auto Characters =
      std::count_if(Utf8.begin(), Utf8.end(), [](char C) { return (C & 0xc0) != 0x80; });
  const TPaintFloat Size = FontSize;
  return {0.55 * Size * static_cast<TPaintFloat>(Characters), 1.15 * Size, 0.9 * Size};
}
