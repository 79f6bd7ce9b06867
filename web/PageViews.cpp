#include "web/PageViews.h"

#include <algorithm>
#include <cmath>
#include <utility>

TViews ViewsOfBits(int32_t Bits) {
  TViews V;
  V.InternalTangents = (Bits & kViewInternalTangents) != 0;
  V.Axes = (Bits & kViewAxes) != 0;
  V.Labels = (Bits & kViewLabels) != 0;
  V.Straightness = (Bits & kViewStraightness) != 0;
  V.Menelaus = (Bits & kViewMenelaus) != 0;
  V.ThickLines = (Bits & kViewThickLines) != 0;
  return V;
}

TSpokenViews SpokenViewsOf(const TViews& Views) {
  // The Centres and Axes view shows the internal centres the words tell.
  return {Views.Axes, Views.Straightness};
}

TSceneMarks MarksOfBits(int32_t Bits, int32_t SelectedCircle) {
  return {(Bits & kMarkSelection) != 0 ? SelectedCircle : 0, (Bits & kMarkFocusFrame) != 0};
}

bool ReadViewWords(const std::vector<std::string>& Texts, int32_t MinimumGrouping,
                   TViewWords& Words) {
  if (Texts.size() != kViewWordTexts)
    return false;
  TViewWords W;
  auto Next = Texts.begin();
  for (std::string TViewWords::*Template : kViewWordTemplates)
    W.*Template = *Next++;
  W.Numbers.Decimal = *Next++;
  W.Numbers.Group = *Next++;
  W.Numbers.MinimumGrouping = std::clamp(MinimumGrouping, 1, 3);
  Words = std::move(W);
  return true;
}

TTextExtent EstimateTextExtent(const std::string& Utf8, int32_t FontSize) {
  // Characters, not bytes: a continuation byte starts none.
  const auto Characters =
      std::count_if(Utf8.begin(), Utf8.end(), [](char C) { return (C & 0xc0) != 0x80; });
  const double Advance = 0.55 * FontSize;
  return {static_cast<int32_t>(std::ceil(Advance * static_cast<double>(Characters))) + 6,
          static_cast<int32_t>(std::ceil(1.15 * FontSize)) + 2};
}
