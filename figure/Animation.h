#pragma once

// The figure drifting by itself: each centre follows a slow Lissajous path over the drawing
// surface while the radii stay, and every frame reaches the figure through the same operations
// as a drag of each centre in turn, so that the theorem is shown on figures the mouse could make.

#include "figure/Figure.h"

#include <cstdint>

class TDrift {
public:
  // Paths for three circles from Seed. A centre of Start that lies where its circle can travel
  // is where its path is at time 0; one outside that range starts at the nearest point of it.
  TDrift(const TFigure& Start, uint32_t Seed);

  // Drags the centre of each of F's circles in turn, 1 first, to where its path is at
  // Milliseconds for the circle's own radius: on each axis within R..568 - R when the circle
  // fits across the surface, else at 284. False, and F untouched, for a time that is not a
  // finite number.
  bool ApplyAt(TFigure& F, double Milliseconds) const;

  // One axis of a path: the centre is at Middle + Reach * sin(Phase + Speed * t), t in
  // milliseconds.
  struct TSwing {
    TFloat Speed = 0;
    TFloat Phase = 0;
  };

private:
  struct TPath {
    TSwing X;
    TSwing Y;
  };
  TNumberedArray<TPath, 1, 3> Paths;
};

// The length and rate of a recorded animation unless asked otherwise: the desktop's export and
// the page's recording alike.
inline constexpr int kDefaultAnimationSeconds = 6;
inline constexpr int kDefaultAnimationFps = 25;

// A recorded animation that loops: the drift played forward for half the loop and then back the
// same way, so that the last frame leads into the first without a jump and every frame is one
// the window's Animate shows, at its speed. The drift's time of frame Frame (0 first) of Frames
// frames spread evenly over a loop of LoopMilliseconds: frame 0 at time 0, the middle frame at
// half the loop, frame Frames - K at the time of frame K.
[[nodiscard]] double LoopFrameTime(int Frame, int Frames, double LoopMilliseconds);

// The figures of a recorded loop: Start drifting along the paths from Seed, frame K dragged from
// Start to where the drift is at LoopFrameTime, so that frame K and frame Frames - K are one
// figure and frame 0 is Start itself.
class TAnimationLoop {
public:
  TAnimationLoop(const TFigure& Start, uint32_t Seed, int Seconds = kDefaultAnimationSeconds,
                 int FramesPerSecond = kDefaultAnimationFps);

  [[nodiscard]] int Seconds() const { return LoopSeconds; }
  [[nodiscard]] int FramesPerSecond() const { return Rate; }
  // Seconds times FramesPerSecond, none for a length or a rate below 1.
  [[nodiscard]] int Frames() const { return FrameCount; }
  // Frame Frame's figure, 0 first; Start for a frame outside the loop.
  [[nodiscard]] TFigure FigureAt(int Frame) const;

private:
  TFigure Start;
  TDrift Drift;
  int LoopSeconds;
  int Rate;
  int FrameCount;
};
