#pragma once

// Reading colours off rendered images: exact pixels, antialiased ones within a tolerance, and
// counts of pixels of a kind.

#include "geometry/UGeometry.h"

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <ostream>

inline QColor Pixel(const QImage& Image, int X, int Y) {
  return Image.pixelColor(X, Y);
}

// Antialiased curves cover their pixels only in part; the colour must still be clearly the
// expected one.
inline bool ColourWithin(QColor C, QColor Expected, int Tolerance) {
  return std::abs(C.red() - Expected.red()) <= Tolerance &&
         std::abs(C.green() - Expected.green()) <= Tolerance &&
         std::abs(C.blue() - Expected.blue()) <= Tolerance;
}
inline bool IsNearColour(QColor C, QColor Expected) {
  return ColourWithin(C, Expected, 72);
}

inline bool IsRed(QColor C) {
  return C.red() > 200 && C.green() < 110 && C.blue() < 110;
}
inline bool IsDark(QColor C) {
  return C.lightness() < 110;
}

// How many pixels of the image satisfy Is.
template <typename TPredicate> int CountPixels(const QImage& Image, TPredicate Is) {
  int N = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      N += Is(Image.pixelColor(X, Y));
  return N;
}

inline TPoint Middle(TLine L) {
  return {(L.P1.X + L.P2.X) / 2, (L.P1.Y + L.P2.Y) / 2};
}

// Lets GoogleTest show colours as #rrggbb.
inline void PrintTo(const QColor& Color, std::ostream* Out) {
  *Out << Color.name().toStdString();
}
