#pragma once

// What the surface shows of a figure: the designed drawing, the views switched on over it, and
// the marks only the window shows, as a scene of primitives in drawing order.

#include "figure/Designed.h"
#include "figure/Figure.h"
#include "figure/LabelLayout.h"
#include "figure/Menelaus.h"
#include "figure/Similitude.h"
#include "scene/Scene.h"
#include "scene/SceneCanvas.h"
#include "scene/ViewWords.h"
#include "scene/Views.h"

#include <string>
#include <vector>

// The designed surface; the background rectangle spans the designed client area beyond it.
inline constexpr TSurfaceSize kDesignedSurface{kPaintBoxSide, kPaintBoxSide};

// The views' texts are set at this size, or under Thick Lines at StrokesFor's.
inline constexpr int32_t kViewFontSize = TStrokes{}.FontSize;

// The surface's black edge: Designed draws the top and left edges only, as the window shows
// them; Full closes it on all four sides, for a worksheet; None leaves the white field bare.
enum class TSurfaceBorder : uint8_t { Designed, Full, None };
// The dot at a circle's centre and the markers at the red line's meeting points reach this far
// from their points, twice as far under Thick Lines; a label keeps clear of the designed ones.
inline constexpr int32_t kCentreDotRadius = 4;
inline constexpr int32_t kMarkerRadius = 2;
inline constexpr TPointRadii kPointRadii{kCentreDotRadius, kMarkerRadius};
static_assert(kLabelGap >= kCentreDotRadius + 2, "a label's first ring lies on a centre's dot");
// The hollow diamond at an internal centre reaches this far from it along each axis.
inline constexpr int32_t kDiamondRadius = 4;
// The straightness line keeps this far from the surface's edges.
inline constexpr int32_t kCornerInset = 4;
// The selection ring runs this far outside the circle's rim.
inline constexpr int32_t kSelectionGap = 4;
// The focus frame's pixels lie this far inside the surface's outermost ones.
inline constexpr int32_t kFocusInset = 2;

// The window's own marks, never exported: a dashed ring just outside the rim of circle
// SelectedCircle (none unless that circle exists) and a dotted frame just inside the surface's
// edges, for keyboard focus.
struct TSceneMarks {
  int32_t SelectedCircle = 0;
  bool FocusFrame = false;
  friend bool operator==(const TSceneMarks&, const TSceneMarks&) = default;
};

// The whole surface: background, circle outlines, centre dots, tangents and the red line with
// its markers, then the views switched on (their lines first, the Menelaus triangle last of
// them, then their texts in Words), then Marks. ClientWidth and ClientHeight are the
// window's client size, which the background rectangle spans; of its outline only the top and
// left edges fall on the surface, unless Border asks for another edge. View is the plane view the
// figure is shown at: the surface's edges, the dots, markers and texts keep their sizes at
// every view, while circles, tangents and lines scale with it.
// Whether Views write any of the words of TViewWords (the construction its step's caption): a
// front end whose words cost it a lookup in its translations need not make them for the others.
// At another plane view than the designed one a scene may write Whole Figure's sentence too.
[[nodiscard]] constexpr bool WritesViewWords(const TViews& Views,
                                             const TPlaneView& View = kDesignedPlaneView) {
  return Views.Straightness || Views.Menelaus || Views.Construction || View != kDesignedPlaneView;
}

[[nodiscard]] TScene BuildScene(const TFigure& Figure, const TViews& Views, const TViewWords& Words,
                                const TMeasureText& Measure,
                                int32_t ClientWidth = kDesignedClientWidth,
                                int32_t ClientHeight = kDesignedClientHeight,
                                const TSceneMarks& Marks = {},
                                TSurfaceSize Surface = kDesignedSurface,
                                TSurfaceBorder Border = TSurfaceBorder::Designed,
                                const TPlaneView& View = kDesignedPlaneView);

// The parts of BuildScene, each drawn on Canvas after what it holds already.
// The designed figure, in Thick Lines' pens and colours when Views has it on, with the
// surface's edges Border names.
void AddDesignedFigure(TSceneCanvas& Canvas, const TFigure& Figure, const TViews& Views,
                       int32_t ClientWidth, int32_t ClientHeight,
                       TSurfaceBorder Border = TSurfaceBorder::Designed);
// Their words speak of Figure; their shapes are drawn from Drawn, Figure as View shows it (see
// ShownFigure), or Figure itself at the designed view.
void AddViews(TSceneCanvas& Canvas, const TFigure& Figure, const TViews& Views,
              const TViewWords& Words, const TFigure& Drawn, const TPlaneView& View);
void AddSelection(TSceneCanvas& Canvas, const TFigure& Figure, int32_t Circle,
                  const TPlaneView& View = kDesignedPlaneView);
void AddFocusFrame(TSceneCanvas& Canvas);

// The Menelaus view's triangle: its sides 1-2, 2-3 and 3-1 between the centres; none unless
// MeasureMenelaus finds a triangle.
[[nodiscard]] std::vector<TLine> MenelausTriangleSides(const TFigure& Figure);
// The sides carried on to their meeting points, each from the end of its side the point lies
// beyond to the point as built; none for a point not built or lying on the side itself.
[[nodiscard]] std::vector<TLine> MenelausSideExtensions(const TFigure& Figure);

// Text broken at its spaces into lines at most Width wide at the canvas's font size, each line
// as long as fits; a word wider than Width stands alone on its line.
[[nodiscard]] std::vector<std::string> WrapText(const TSceneCanvas& Canvas, const std::string& Text,
                                                int32_t Width);

// The line through Ends carried out past the surface on both sides, so that drawn as a segment
// it crosses the whole surface; Ends itself when it is a single point.
[[nodiscard]] TLine AxisAcrossSurface(TLine Ends, TSurfaceSize Surface);

// The labels the Labels view draws, measured at the view font's size and placed on Surface,
// clear of the black top and left edges.
[[nodiscard]] std::vector<TFigureLabel>
LayOutViewLabels(const TFigure& Figure, const TMeasureText& Measure, TSurfaceSize Surface);
