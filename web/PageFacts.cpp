// Prints the designed numbers the page's style and scripts are laid out by, as JSON, for the
// page's build (web/tools/build-page.js) to write into the page: each stays written once, in the
// header that names it.

#include "figure/Designed.h"
#include "format/FigureText.h"
#include "geometry/UGeometry.h"

#include <cstdio>

int main() {
  std::printf("{\"surfaceSide\": %d, \"formWidth\": %d, \"formHeight\": %d, "
              "\"coordinateLimit\": %d, \"figureFileLimit\": %zu}\n",
              kPaintBoxSide, kDesignedClientWidth, kDesignedClientHeight, kCoordinateLimit,
              kFigureTextMaxSize);
  return 0;
}
