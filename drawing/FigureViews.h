#pragma once

// What the views draw over the designed figure, and the marks only the window shows: the
// selected circle and keyboard focus. DrawFigure calls DrawViews last, so that the designed
// drawing lies untouched underneath whatever a view adds.

#include "drawing/FigureDrawing.h"
#include "figure/LabelLayout.h"
#include "figure/Similitude.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

class TCanvas;

// The views' colours stay clear of black, red and the circles' colours, and read on white. The
// internal tangents and the internal centres, where they cross, share an orange; the three
// further axes are a teal, a violet and an olive, muted, so that none of them shouts over the
// others or over the red line.
inline const QColor InternalTangentColor(204, 112, 0);
inline const QColor InternalCentreColor = InternalTangentColor;
// Axis K's colour is AxisColors[K - 1]; the axis runs through pair K's external centre.
inline const QColor AxisColors[] = {QColor(27, 158, 119), QColor(117, 112, 179),
                                    QColor(128, 128, 0)};
// Dark text on white at three quarters' cover: a line under a label still shows, faintly, so
// that the label does not seem to cut it.
inline const QColor ViewTextColor(34, 34, 34);
inline const QColor ViewBoxColor(255, 255, 255, 192);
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

// "Off the line: 0.71 px as drawn, 0.00 px exact", in the application's language (context
// "TFigureViews") with the numbers to two decimals in the default locale.
[[nodiscard]] QString StraightnessText(const TStraightness& S);
