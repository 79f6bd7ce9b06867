#pragma once

// What the export tests share: a figure whose every part lies inside the surface, every view
// switched on, and a PNG read back.

#include "drawing/ExportSurface.h"
#include "tests/support/FigureFixture.h"

#include <QByteArray>
#include <QImage>

// Three circles whose red line and markers lie well inside the surface.
inline TFigure ThreeCircles() {
  return MakeFigure({{167, 405, 80}, {200, 211, 15}, {311, 461, 36}}, TLines::Built);
}

inline const TViews AllViews{true, true, true, true};

inline QImage DecodePng(const QByteArray& Png) {
  return QImage::fromData(Png, "PNG").convertToFormat(QImage::Format_RGB32);
}
