/*
 * Compares colours by linear-light luminance and tries the caller's two colours, then shades of
 * one, until one reaches kReadableContrast.
 */
#include "app/Theme.h"

#include <cmath>

namespace {

double Linear(double Channel) {
  return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

double Luminance(QColor C) {
  return 0.2126 * Linear(C.redF()) + 0.7152 * Linear(C.greenF()) + 0.0722 * Linear(C.blueF());
}

} // namespace

double ContrastRatio(QColor A, QColor B) {
  const double La = Luminance(A), Lb = Luminance(B);
  return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QColor ReadableTextColor(QColor Preferred, QColor Fallback, QColor Background) {
  if (ContrastRatio(Preferred, Background) >= kReadableContrast)
    return Preferred;
  if (Fallback.isValid() && ContrastRatio(Fallback, Background) >= kReadableContrast)
    return Fallback;
  // Away from the background: lighter on a dark one, darker on a light one, keeping the hue.
  const bool Lighter = Luminance(Background) < 0.18;
  const QColor Start = Fallback.isValid() ? Fallback : Preferred;
  for (int Step = 1; Step <= 100; ++Step) {
    // Each shade is made from Start, not from the last shade, so rounding does not build up.
    const QColor C = Lighter ? Start.lighter(100 + 4 * Step) : Start.darker(100 + 4 * Step);
    if (ContrastRatio(C, Background) >= kReadableContrast)
      return C;
  }
  // Black stays black under lighter(), so the loop can run out. White still gives over 1.05 / 0.23
  // = 4.56 below luminance 0.18, and black at least 0.23 / 0.05 = 4.6 from there up.
  return Lighter ? QColor(Qt::white) : QColor(Qt::black);
}
