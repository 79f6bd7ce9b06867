#pragma once

// The figure as a LaTeX file for worksheets: a document of one page the surface's size that
// compiles on its own with pdflatex (article, geometry and TikZ), holding one tikzpicture that
// draws exactly what the surface shows, views included, in the surface's coordinates (y flipped
// by the picture's options, so that a teacher reads the same numbers as on the screen), with the
// designed colours by name and the designed widths. The picture can be pasted into a worksheet
// as it is. The same figure always gives the same bytes.

#include "scene/FigureScene.h"

#include <QByteArray>
#include <QString>

class TFigure;
struct TViews;

[[nodiscard]] QByteArray FigureTikz(const TFigure& Figure, const QString& Title,
                                    const TViews& Views,
                                    TSurfaceBorder Border = TSurfaceBorder::Designed);
