#pragma once

// The plane view: which part of the figure's plane the drawing surface shows, and how large. The
// figure keeps its whole-pixel coordinates at every view; the view maps them to the surface's
// pixels by a scale and an offset, and the pointer's surface pixels back to the nearest figure
// pixel. At the designed view, scale 1 and offset 0, every figure pixel is its own surface pixel.

#include "figure/Designed.h"
#include "geometry/UGeometry.h"

#include <cstdint>

// On each axis, the surface pixel of figure pixel F is Round(Scale * F) + Offset. The offset is
// whole: at scale 1 the view only shifts the plane, pixel for pixel, with no pixel lost or shown
// twice as a half-pixel offset would make the rounding do.
struct TPlaneView {
  // Surface pixels per figure pixel.
  TFloat Scale = 1;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  friend bool operator==(const TPlaneView&, const TPlaneView&) = default;
};

inline constexpr TPlaneView kDesignedPlaneView{};

// Pixels from Left to Right and Top to Bottom, bounds included.
struct TPixelBox {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TPixelBox&, const TPixelBox&) = default;
};

// The drawing surface's pixels.
inline constexpr TPixelBox kPaintBoxPixels{0, 0, kPaintBoxSide - 1, kPaintBoxSide - 1};

// The scales a hand can zoom the plane to: far enough out that meeting points thousands of
// pixels away show, far enough in that single pixels of the construction are plain to see.
inline constexpr TFloat kSmallestPlaneScale = static_cast<TFloat>(1) / 64;
inline constexpr TFloat kLargestPlaneScale = 16;
// Zoom steps of the plane: this many make a factor of 2, so that zooming in and out again comes
// back to the same scale exactly.
inline constexpr int kPlaneZoomStepsPerDoubling = 4;
// A press of Zoom Plane In or Out, on the desktop or the page, zooms by this many: the square root
// of 2, where a wheel's notch zooms by one step.
inline constexpr int kPlaneZoomStepsPerPress = kPlaneZoomStepsPerDoubling / 2;
// A press of Pan the Plane moves the plane this many surface pixels: an eighth of the surface.
inline constexpr int32_t kPlanePanStep = kPaintBoxSide / 8;

// Where figure pixel P shows on the surface, for P within +-kCoordinateLimit (every circle's
// centre) or a few pixels beyond; a view that HoldPlaneView keeps maps them within 32 bits.
[[nodiscard]] TPoint SurfacePixelOf(const TPlaneView& View, TPoint P);
// A length of the figure as the surface shows it, rounded: a radius, the rim's distance from the
// centre.
[[nodiscard]] int32_t SurfaceLength(const TPlaneView& View, int32_t Length);
// The figure pixel nearest the point of the plane that surface pixel P shows, held within
// +-kCoordinateLimit, the range of the figure's coordinates.
[[nodiscard]] TPoint FigurePixelAt(const TPlaneView& View, TPoint P);
// The figure pixels whose surface pixels lie on the surface: the part of the plane in sight.
[[nodiscard]] TPixelBox VisibleFigureBox(const TPlaneView& View);

// View with its scale within kSmallestPlaneScale..kLargestPlaneScale and its offsets where the
// surface's centre lies at most half the surface beyond +-kCoordinateLimit: the plane in sight
// always holds points a figure can have, and any circle can be shown in the middle.
[[nodiscard]] TPlaneView HoldPlaneView(TPlaneView View);
// The view at Scale whose surface centre shows the figure point (X, Y), held as HoldPlaneView
// holds it.
[[nodiscard]] TPlaneView CentredPlaneView(TFloat Scale, TFloat X, TFloat Y);
// Zoomed in by Steps steps (out below 0), the point of the plane at surface position (AtX, AtY)
// staying where it is within half a pixel. Surface positions put pixel P's centre at P. A scale
// between two steps goes to the next one that way first.
[[nodiscard]] TPlaneView ZoomPlaneView(const TPlaneView& View, int Steps, TFloat AtX, TFloat AtY);
// The plane moved by DX, DY surface pixels.
[[nodiscard]] TPlaneView PanPlaneView(const TPlaneView& View, int64_t DX, int64_t DY);
// View scaled by Factor, held within the hand's scales, with the point of the plane that showed
// at surface position (FromX, FromY) brought to (ToX, ToY): two fingers spreading and moving, or
// a touchpad's pinch with From and To alike. Not on the zoom steps: a pinch is continuous.
[[nodiscard]] TPlaneView PinchPlaneView(const TPlaneView& View, TFloat Factor, TFloat FromX,
                                        TFloat FromY, TFloat ToX, TFloat ToY);
