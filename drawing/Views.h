#pragma once

// What the surface may show besides the designed figure, and the colours the views draw in, as
// the painter takes them.

#include "drawing/ScenePainting.h"
#include "scene/Colours.h"
#include "scene/Views.h"

#include <QColor>

inline const QColor InternalTangentColor = QColorOf(kInternalTangentColour);
inline const QColor InternalCentreColor = QColorOf(kInternalCentreColour);
// Axis K's colour is AxisColors[K - 1]; the axis runs through pair K's external centre.
inline const QColor AxisColors[] = {QColorOf(kAxisColours[0]), QColorOf(kAxisColours[1]),
                                    QColorOf(kAxisColours[2])};
inline const QColor ViewTextColor = QColorOf(kViewTextColour);
inline const QColor TriangleColor = QColorOf(kTriangleColour);
