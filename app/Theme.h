#pragma once

// Colours that stay readable whatever the desktop's theme: the contrast of two colours as WCAG
// defines it, and a text colour chosen to reach a contrast against its background.

#include <QColor>

// WCAG 2's contrast ratio of two colours, 1 to 21.
[[nodiscard]] double ContrastRatio(QColor A, QColor B);

// The contrast WCAG AA asks of normal text.
inline constexpr double kReadableContrast = 4.5;

// Preferred when it is readable on Background; else Fallback when that is; else Preferred's hue
// made lighter or darker, whichever reaches kReadableContrast against Background first.
[[nodiscard]] QColor ReadableTextColor(QColor Preferred, QColor Fallback, QColor Background);
