#pragma once

// What the views draw over the designed figure, and the marks only the window shows: the
// selected circle and keyboard focus. DrawFigure calls DrawViews last, so that the designed
// drawing lies untouched underneath whatever a view adds.

#include "drawing/Views.h"
#include "figure/LabelLayout.h"
#include "figure/Similitude.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <span>
#include <vector>

class TCanvas;
class TFigure;

// The selection is the blue of a highlighted item, the focus frame a quiet grey.
inline const QColor SelectionColor(0, 90, 200);
inline const QColor FocusColor(96, 96, 96);

inline constexpr int kViewFontSize = 12;
// The hollow diamond at an internal centre reaches this far from it along each axis.
inline constexpr int32_t kDiamondRadius = 4;
// The straightness line keeps this far from the surface's edges.
inline constexpr int32_t kCornerInset = 4;
// The selection ring runs this far outside the circle's rim.
inline constexpr int32_t kSelectionGap = 4;
// The focus frame's pixels lie this far inside the surface's outermost ones.
inline constexpr int32_t kFocusInset = 2;

// Draws the views switched on in Views, over what DrawFigure has drawn.
void DrawViews(TCanvas& Canvas, const TFigure& Figure, const TViews& Views);

// The line through Ends carried out past the surface on both sides, so that drawn as a segment
// it crosses the whole surface; Ends itself when it is a single point.
[[nodiscard]] TLine AxisAcrossSurface(TLine Ends, QSize Surface);

// The labels the Labels view draws, measured in the canvas's view font and placed on its
// surface, clear of the black top and left edges.
[[nodiscard]] std::vector<TFigureLabel> LayOutViewLabels(TCanvas& Canvas, const TFigure& Figure);

// The box in a corner of the surface for Text in the canvas's font, covering the fewest of the
// things the figure and Views draw (Labels among them), and clear of Taken's boxes while a
// corner is.
[[nodiscard]] TBox PlaceCornerText(TCanvas& Canvas, const TFigure& Figure, const TViews& Views,
                                   const std::vector<TFigureLabel>& Labels, const QString& Text,
                                   std::span<const TBox> Taken = {});

// "Off the line: 0.71 px as drawn, 0.00 px exact", in the application's language (context
// "TFigureViews") with the numbers to two decimals in the default locale.
[[nodiscard]] QString StraightnessText(const TStraightness& S);

// Marks only the window shows, drawn after DrawFigure and never exported.
// A dashed ring just outside the rim of circle Circle; nothing unless that circle exists.
void DrawSelection(TCanvas& Canvas, const TFigure& Figure, int Circle);
// A dotted frame just inside the surface's edges: the surface has keyboard focus.
void DrawFocusFrame(TCanvas& Canvas);
