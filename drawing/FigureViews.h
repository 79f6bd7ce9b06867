#pragma once

// What the views draw over the designed figure, and the marks only the window shows: the
// selected circle and keyboard focus, painted from the scene. DrawFigure paints the views last,
// so that the designed drawing lies untouched underneath whatever a view adds.

#include "drawing/Views.h"
#include "figure/LabelLayout.h"
#include "figure/Similitude.h"
#include "scene/FigureScene.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

class TCanvas;
class TFigure;

inline const QColor SelectionColor = QColorOf(kSelectionColour);
inline const QColor FocusColor = QColorOf(kFocusColour);

// Draws the views switched on in Views, over what DrawFigure has drawn.
void DrawViews(TCanvas& Canvas, const TFigure& Figure, const TViews& Views);

[[nodiscard]] TLine AxisAcrossSurface(TLine Ends, QSize Surface);

// The labels the Labels view draws, measured in the canvas's view font and placed on its
// surface, clear of the black top and left edges.
[[nodiscard]] std::vector<TFigureLabel> LayOutViewLabels(TCanvas& Canvas, const TFigure& Figure);

// "Off the line: 0.71 px as drawn, 0.00 px exact", in the application's language (context
// "TFigureViews") with the numbers to two decimals in the default locale.
[[nodiscard]] QString StraightnessText(const TStraightness& S);
// The scene's words in the application's language.
[[nodiscard]] TSceneTexts ViewTexts();

// Marks only the window shows, drawn after DrawFigure and never exported.
// A dashed ring just outside the rim of circle Circle; nothing unless that circle exists.
void DrawSelection(TCanvas& Canvas, const TFigure& Figure, int Circle);
// A dotted frame just inside the surface's edges: the surface has keyboard focus.
void DrawFocusFrame(TCanvas& Canvas);
