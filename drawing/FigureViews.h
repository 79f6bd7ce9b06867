#pragma once

// The views' words in the user's language, and the marks only the window shows (the selected
// circle and keyboard focus), painted from the scene over what DrawFigure has drawn.

#include "drawing/Views.h"
#include "figure/LabelLayout.h"
#include "figure/Similitude.h"
#include "scene/FigureScene.h"

#include <QColor>
#include <QSize>

#include <vector>

class QLocale;
class TCanvas;
class TFigure;

inline const QColor SelectionColor = QColorOf(kSelectionColour);
inline const QColor FocusColor = QColorOf(kFocusColour);

[[nodiscard]] TLine AxisAcrossSurface(TLine Ends, QSize Surface);

// The labels the Labels view draws, measured in the canvas's view font and placed on its
// surface, clear of the black top and left edges.
[[nodiscard]] std::vector<TFigureLabel> LayOutViewLabels(TCanvas& Canvas, const TFigure& Figure);

// The views' words in the application's language (contexts "TFigureViews", "TMenelausView" and
// "TConstructionSteps"), their numbers in the separators of the default locale and in Latin
// digits whatever it is: the page writes the same, and an export's text takes no other digits.
[[nodiscard]] TViewWords ViewWords();
// How Locale writes a number with Latin digits.
[[nodiscard]] TNumberFormat NumberFormatOf(const QLocale& Locale);

// Marks only the window shows, drawn after DrawFigure and never exported.
// A dashed ring just outside the rim of circle Circle; nothing unless that circle exists.
void DrawSelection(TCanvas& Canvas, const TFigure& Figure, int Circle,
                   const TPlaneView& View = kDesignedPlaneView);
// A dotted frame just inside the surface's edges: the surface has keyboard focus.
void DrawFocusFrame(TCanvas& Canvas);
