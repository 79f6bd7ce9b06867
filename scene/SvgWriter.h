#pragma once

// The surface as an SVG file, written from the scene in plain C++, so that the desktop's export
// and the page's give the same bytes for the same scene: one user unit a surface pixel (viewBox
// 0 0 W H) and one point on paper, as the PDF's; every shape as it is resolved for a file, cut
// at the surface's edges, so that an editor that opens it finds nothing beyond them, circles
// and texts whole.

#include "scene/Scene.h"
#include "scene/SceneCanvas.h"

#include <string>

// The file's title and the sentence that describes it, in the front end's language.
struct TSvgTitle {
  std::string Title;
  std::string Description;
};

[[nodiscard]] std::string SceneSvg(const TScene& Scene, TSurfaceSize Surface,
                                   const TSvgTitle& Title);
