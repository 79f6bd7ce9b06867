#pragma once

// The colours the surface is drawn in, each written once: the designed ones, and those of the
// views and of the window's own marks. The front ends take them from here.

#include "scene/Scene.h"
#include "scene/Views.h"

// White under the figure and inside the markers and diamonds; black for the surface's edges and
// the tangents; red for the red line.
inline constexpr TSceneColor kBackgroundColour{255, 255, 255};
inline constexpr TSceneColor kEdgeColour{0, 0, 0};
inline constexpr TSceneColor kRedLineColour{255, 0, 0};

// The colours of circles 1, 2 and 3: fuchsia, lime and sky blue.
inline constexpr TSceneColor kCircleColours[] = {{255, 0, 255}, {0, 255, 0}, {166, 202, 240}};
// Under Thick Lines, for a projector's washed-out white, the same hues with a contrast of at least
// 3 : 1 on white: fuchsia has it already (3.1 : 1), lime (1.4 : 1) and sky blue (1.7 : 1) are
// darkened to a green of 3.9 : 1 and a blue of 3.9 : 1.
inline constexpr TSceneColor kThickCircleColours[] = {{255, 0, 255}, {0, 150, 0}, {108, 131, 156}};

// Circle I's colour (1 to 3) in Views.
[[nodiscard]] constexpr TSceneColor CircleColourFor(int I, const TViews& Views) {
  return Views.ThickLines ? kThickCircleColours[I - 1] : kCircleColours[I - 1];
}

// The views' colours stay clear of black, red and the circles' colours, and read on white. The
// internal tangents and the internal centres, where they cross, share an orange; the three
// further axes are a teal, a violet and an olive, muted, so that none of them shouts over the
// others or over the red line.
inline constexpr TSceneColor kInternalTangentColour{204, 112, 0};
inline constexpr TSceneColor kInternalCentreColour = kInternalTangentColour;
// Axis K's colour is kAxisColours[K - 1]; the axis runs through pair K's external centre.
inline constexpr TSceneColor kAxisColours[] = {{27, 158, 119}, {117, 112, 179}, {128, 128, 0}};
// Dark text on white at three quarters' cover: a line under a label still shows, faintly, so
// that the label does not seem to cut it.
inline constexpr TSceneColor kViewTextColour{34, 34, 34};
inline constexpr TSceneColor kViewBoxColour{255, 255, 255, 192};
// The triangle of the centres is scaffolding, grey and thin, under everything that has a colour.
inline constexpr TSceneColor kTriangleColour{150, 150, 150};

// The selection is the blue of a highlighted item, the focus frame a quiet grey.
inline constexpr TSceneColor kSelectionColour{0, 90, 200};
inline constexpr TSceneColor kFocusColour{96, 96, 96};

// The lesson's construction lines and points: a slate grey, darker than the triangle's so that
// the steps read over the figure, and clear of black, red and the circles' colours.
inline constexpr TSceneColor kConstructionColour{84, 96, 120};
