#pragma once

// The animation as a file for slides: the figure drifting as Animate shows it, frame by frame,
// as an animated GIF or WebP that loops for ever. The drift is played forward for half the loop
// and back (LoopFrameTime), so the loop has no jump; frame 0 is the figure as it stands. Each frame
// is the PNG export's image of that moment, views and border included. The same figure, views,
// settings and seed always give the same bytes.

#include "drawing/FigureExport.h"
#include "figure/Animation.h"

#include <QByteArray>

#include <cstdint>
#include <functional>

// The lengths and rates an animation may have. A GIF counts its frame delays in whole
// centiseconds: only the rates whose delay is whole keep its time true.
inline constexpr int kMinAnimationSeconds = 1;
inline constexpr int kMaxAnimationSeconds = 60;
inline constexpr int kMinAnimationFps = 1;
inline constexpr int kMaxAnimationFps = 60;
inline constexpr int kGifAnimationRates[] = {10, 20, 25, 50};
inline constexpr int kMinAnimationScale = 1;
inline constexpr int kMaxAnimationScale = 2;

struct TAnimationSettings {
  // Gif or WebP.
  TExportKind Kind = TExportKind::Gif;
  int Seconds = kDefaultAnimationSeconds;
  int FramesPerSecond = kDefaultAnimationFps;
  // Image pixels per surface pixel.
  int Scale = 1;
  TSurfaceBorder Border = TSurfaceBorder::Designed;
  // The plane view every frame is shown at.
  TPlaneView View = kDesignedPlaneView;
  // Seeds the drift's paths (TDrift).
  uint32_t Seed = 1;
  friend bool operator==(const TAnimationSettings&, const TAnimationSettings&) = default;
};

// Whether Kind takes FramesPerSecond: 1 to 60 for WebP, one of kGifAnimationRates for GIF; false
// for a kind that is not an animation.
[[nodiscard]] bool TakesFrameRate(TExportKind Kind, int FramesPerSecond);
// Whether the settings are all within their ranges.
[[nodiscard]] bool IsValidAnimation(const TAnimationSettings& Settings);
// How many frames the animation has: its seconds times its rate.
[[nodiscard]] int AnimationFrameCount(const TAnimationSettings& Settings);

// Told after each frame: Done of Total frames are made. Returning false stops the work.
using TAnimationProgress = std::function<bool(int Done, int Total)>;

// The animation's file. Empty when the settings are out of range, when Progress stopped it, or
// when the encoder failed.
[[nodiscard]] QByteArray FigureAnimation(const TFigure& Figure, const TViews& Views,
                                         const TAnimationSettings& Settings,
                                         const TAnimationProgress& Progress = {});
