#pragma once

#include <QColor>

class TCanvas;
class TFigure;

// The colours of circles 1, 2 and 3: fuchsia, lime and sky blue.
inline const QColor CircleColors[] = {QColor(255, 0, 255), QColor(0, 255, 0),
                                      QColor(166, 202, 240)};

// What the surface shows besides the designed figure, each switched on from the View menu; all
// off by default, so that the designed drawing is unchanged until one is chosen. Axes shows the
// internal centres of similitude with the three axes through them: an axis means nothing
// without the points that make it one, so the two are one switch.
struct TViews {
  bool InternalTangents = false;
  bool Axes = false;
  bool Labels = false;
  bool Straightness = false;
  friend bool operator==(const TViews&, const TViews&) = default;
};

// Draws the whole figure: background, circle outlines, centre dots, tangents, and the red line
// with its markers, then the views switched on. ClientWidth and ClientHeight are the main
// window's client size, which the background rectangle spans.
void DrawFigure(TCanvas& Canvas, const TFigure& Figure, int ClientWidth, int ClientHeight,
                const TViews& Views = {});

// Marks only the window shows, drawn after DrawFigure and never exported.
// A dashed ring just outside the rim of circle Circle; nothing unless that circle exists.
void DrawSelection(TCanvas& Canvas, const TFigure& Figure, int Circle);
// A dotted frame just inside the surface's edges: the surface has keyboard focus.
void DrawFocusFrame(TCanvas& Canvas);
