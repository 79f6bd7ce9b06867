#pragma once

// The figure as Copy Figure puts it on the clipboard.

#include "drawing/Views.h"
#include "figure/PlaneView.h"

#include <QByteArray>

class QMimeData;
class TFigure;

// image/png (scale 1), image/svg+xml, the image itself for image editors, all drawn as the window
// shows the figure with Views, and FigureJson (the figure file's text) both as the figure file's
// type and as text/plain, so that a text editor pastes the file and the program could take it
// back. The pictures show the plane at View: the designed surface, or the window's as shown. The
// caller owns the result (the clipboard takes it over).
[[nodiscard]] QMimeData* FigureMimeData(const TFigure& Figure, const QByteArray& FigureJson,
                                        const TViews& Views = {},
                                        const TPlaneView& View = kDesignedPlaneView);
