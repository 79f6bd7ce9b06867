#pragma once

#include "drawing/Views.h"
#include "scene/FigureScene.h"

#include <QColor>

class TCanvas;
class TFigure;

// The colours of circles 1, 2 and 3: fuchsia, lime and sky blue.
inline const QColor CircleColors[] = {QColorOf(kCircleColours[0]), QColorOf(kCircleColours[1]),
                                      QColorOf(kCircleColours[2])};

// Draws the whole figure: background, circle outlines, centre dots, tangents, and the red line
// with its markers, then the views switched on. ClientWidth and ClientHeight are the main
// window's client size, which the background rectangle spans; Border, the surface's edges it
// shows; View, the plane view it shows the figure at.
void DrawFigure(TCanvas& Canvas, const TFigure& Figure, int ClientWidth, int ClientHeight,
                const TViews& Views = {}, TSurfaceBorder Border = TSurfaceBorder::Designed,
                const TPlaneView& View = kDesignedPlaneView);
