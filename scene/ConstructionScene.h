#pragma once

// The surface during the lesson: the figure built up to one construction step, drawn as the
// designed figure with the step's construction lines and points added, the names of the points a
// caption speaks of, and the caption itself in a corner.

#include "figure/ConstructionSteps.h"
#include "scene/FigureScene.h"
#include "scene/Scene.h"
#include "scene/SceneCanvas.h"
#include "scene/Views.h"

#include <optional>
#include <string>

// A right angle's mark runs this far along each of its two lines.
inline constexpr int32_t kRightAngleSide = 8;
// The construction's own points (the crossings, the Thales centre, the touching points) are dots
// of this radius.
inline constexpr int32_t kConstructionDotRadius = 2;

// The step the views ask for (Views.ConstructionStep), or none while Construction is off.
[[nodiscard]] std::optional<TConstructionStep> ShownConstructionStep(const TFigure& Figure,
                                                                     const TViews& Views);

// Step.Drawn as the designed drawing draws a figure in Views, with the step's construction lines
// just above the background, under every line of the figure, and over them the construction's
// points, the meeting points' markers and the names C1 to C3, K1, K2 and S12, S13, S23, placed
// as the Labels view places its texts, with the surface's edges Border names. Canvas draws at
// the end of Scene.
void AddConstructionStep(TSceneCanvas& Canvas, TScene& Scene, const TConstructionStep& Step,
                         const TViews& Views, int32_t ClientWidth, int32_t ClientHeight,
                         TSurfaceBorder Border = TSurfaceBorder::Designed);

// The step's caption in Words (ShownStepCaption) in the corner of the surface that covers no
// text or point already in Scene and the least of its lines; of equals the first of lower left,
// lower right, upper left, upper right. A caption wider than the surface is wrapped (WrapText),
// its lines set flush towards the corner's side. Canvas draws at the end of Scene.
void AddStepCaption(TSceneCanvas& Canvas, const TScene& Scene, const TConstructionStep& Step,
                    const TViews& Views, const TViewWords& Words);

// The caption line in English.
[[nodiscard]] std::string EnglishStepCaption(const TConstructionStep& Step);
