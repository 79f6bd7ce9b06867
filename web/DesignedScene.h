#pragma once

// The designed drawing of a figure as the scene's primitives: the background over the designed
// client area, the circles' outlines, their centre dots, the tangents, and the red line with its
// markers, in the desktop's order, colours and widths.
//
// Provisional: the scene layer's builder, which adds the views and the labels, replaces this
// function once it is in; the page asks for the scene through its C API either way.

#include "figure/Designed.h"
#include "scene/Scene.h"

class TFigure;

// The background spans the designed client area (figure/Designed.h): of its outline only the top
// and left edges fall on the 569-pixel surface.

[[nodiscard]] TScene BuildDesignedScene(const TFigure& Figure);
