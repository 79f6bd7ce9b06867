#include "web/PageViews.h"

#include <algorithm>
#include <cmath>

TSpokenViews SpokenViewsOf(const TViews& Views) {
  // The Centres and Axes view shows the internal centres the words tell.
  return {Views.Axes, Views.Straightness};
}

TTextExtent EstimateTextExtent(const std::string& Utf8, int32_t FontSize) {
  // Characters, not bytes: a continuation byte starts none.
  const auto Characters =
      std::count_if(Utf8.begin(), Utf8.end(), [](char C) { return (C & 0xc0) != 0x80; });
  const double Advance = 0.55 * FontSize;
  return {static_cast<int32_t>(std::ceil(Advance * static_cast<double>(Characters))) + 6,
          static_cast<int32_t>(std::ceil(1.15 * FontSize)) + 2};
}
