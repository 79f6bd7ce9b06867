#include "web/Api.h"

#include "web/DesignedScene.h"
#include "web/FigureLink.h"
#include "web/PageSession.h"
#include "web/SceneBuffer.h"

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define MC_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define MC_EXPORT
#endif

namespace {

// The page shows one figure; the module is its only owner.
TPageSession& Session() {
  static TPageSession S;
  return S;
}

int32_t CursorWords[3];
int32_t CircleWords[9];
int32_t FigureWords[kFigureWords];
int32_t GapWords[3];
std::vector<uint8_t> Scratch;
std::vector<int32_t> SceneWords;
std::string Link;
TLinkProblem LinkProblem = TLinkProblem::Fine;
int LinkEntry = 0;

TMouseButton Button(int32_t Code) {
  return Code == 0 ? TMouseButton::Left : Code == 1 ? TMouseButton::Right : TMouseButton::Middle;
}

} // namespace

extern "C" {

MC_EXPORT int32_t mc_press(int32_t Code, int32_t X, int32_t Y) {
  TCursorRequest Request;
  const int32_t Result = Session().Press(Button(Code), X, Y, Request);
  CursorWords[0] = static_cast<int32_t>(Request.Kind);
  CursorWords[1] = Request.Point.X;
  CursorWords[2] = Request.Point.Y;
  return Result;
}

MC_EXPORT int32_t mc_move(int32_t X, int32_t Y) {
  return Session().Move(X, Y);
}

MC_EXPORT int32_t mc_release() {
  return Session().Release();
}

MC_EXPORT const int32_t* mc_cursor_request() {
  return CursorWords;
}

MC_EXPORT int32_t mc_key(int32_t Key, int32_t Shift) {
  if (Key < static_cast<int32_t>(TPageKey::Circle1) || Key > static_cast<int32_t>(TPageKey::Escape))
    return 0;
  return Session().Key(static_cast<TPageKey>(Key), Shift != 0);
}

MC_EXPORT int32_t mc_end_key_run() {
  return Session().EndKeyRun();
}

MC_EXPORT int32_t mc_selected_circle() {
  return Session().Figure().SelectedCircle();
}

MC_EXPORT int32_t mc_reset() {
  return Session().Reset();
}

MC_EXPORT int32_t mc_make_random_circles(uint32_t Seed) {
  return Session().MakeRandomCircles(Seed);
}

MC_EXPORT int32_t mc_start_animation(uint32_t Seed) {
  return Session().StartAnimation(Seed);
}

MC_EXPORT int32_t mc_animation_frame(double Milliseconds) {
  return Session().AnimationFrame(Milliseconds);
}

MC_EXPORT int32_t mc_stop_animation() {
  return Session().StopAnimation();
}

MC_EXPORT int32_t mc_is_animating() {
  return Session().IsAnimating() ? 1 : 0;
}

MC_EXPORT int32_t mc_last_step() {
  return static_cast<int32_t>(Session().LastStep());
}

MC_EXPORT int32_t mc_last_step_circle() {
  return Session().LastStepCircle();
}

MC_EXPORT int32_t mc_circle_count() {
  return Session().Figure().CircleCount;
}

MC_EXPORT const int32_t* mc_circles() {
  const TFigure& F = Session().Figure();
  for (int I = 1; I <= 3; ++I) {
    CircleWords[3 * I - 3] = F.Circles[I].X;
    CircleWords[3 * I - 2] = F.Circles[I].Y;
    CircleWords[3 * I - 1] = F.Circles[I].R;
  }
  return CircleWords;
}

MC_EXPORT void mc_show_circles(const int32_t* Words, int32_t Count) {
  std::vector<TCircle> Circles;
  for (int32_t I = 0; I < Count && I < 3; ++I)
    Circles.push_back(MakeCircle(Words[3 * I], Words[3 * I + 1], Words[3 * I + 2]));
  Session().ShowCircles(Circles);
}

MC_EXPORT uint8_t* mc_scratch(int32_t Bytes) {
  Scratch.assign(static_cast<std::size_t>(Bytes > 0 ? Bytes : 1), 0);
  return Scratch.data();
}

MC_EXPORT int32_t mc_read_link(const char* Fragment) {
  std::vector<TCircle> Circles;
  if (!ReadFigureLink(Fragment, Circles, LinkProblem, LinkEntry))
    return 0;
  Session().ShowCircles(Circles);
  return 1;
}

MC_EXPORT int32_t mc_link_problem() {
  return static_cast<int32_t>(LinkProblem);
}

MC_EXPORT int32_t mc_link_entry() {
  return LinkEntry;
}

MC_EXPORT const char* mc_write_link() {
  Link = WriteFigureLink(Session().Figure());
  return Link.c_str();
}

MC_EXPORT const int32_t* mc_scene(int32_t) {
  SceneWords = FlattenScene(BuildDesignedScene(Session().Figure()));
  return SceneWords.data();
}

MC_EXPORT int32_t mc_scene_words() {
  return static_cast<int32_t>(SceneWords.size());
}

MC_EXPORT const int32_t* mc_figure_words() {
  const TFigure& F = Session().Figure();
  int32_t* W = FigureWords;
  *W++ = F.CircleCount;
  // What a figure keeps beyond its circles, or while no drag goes on, shows nowhere: zeros, so
  // that two builds compare what they show whatever came before.
  for (int I = 1; I <= 3; ++I) {
    const TCircle C = I <= F.CircleCount ? F.Circles[I] : TCircle{};
    *W++ = C.X;
    *W++ = C.Y;
    *W++ = C.R;
  }
  const auto Put = [&W](const TLine& L) {
    *W++ = L.P1.X;
    *W++ = L.P1.Y;
    *W++ = L.P2.X;
    *W++ = L.P2.Y;
  };
  for (int I = 1; I <= 6; ++I)
    Put(F.TangentLines[I]);
  Put(F.RedLine1);
  Put(F.RedLine2);
  *W++ = F.DragIndex;
  *W++ = F.DragIndex > 0 && F.MovingCenter ? 1 : 0;
  *W++ = F.SelectedCircle();
  return FigureWords;
}

MC_EXPORT const int32_t* mc_red_line_gap() {
  const TFigure& F = Session().Figure();
  GapWords[0] = GapWords[1] = GapWords[2] = 0;
  if (F.CircleCount < 3 || F.HasRedLine())
    return GapWords;
  // The first pair whose tangents do not meet, and why.
  static constexpr int Pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
  for (const auto& [A, B] : Pairs) {
    const TCircle &CA = F.Circles[A], &CB = F.Circles[B];
    const int64_t D = PointDistance({CA.X, CA.Y}, {CB.X, CB.Y});
    TLine E1, E2;
    TPoint Q;
    if (CA.R == CB.R) {
      GapWords[0] = 1;
    } else if (D < std::llabs(static_cast<int64_t>(CA.R) - CB.R)) {
      GapWords[0] = 2;
      GapWords[1] = CA.R < CB.R ? A : B;
      GapWords[2] = CA.R < CB.R ? B : A;
      return GapWords;
    } else if (!ExternalTangents(CA, CB, E1, E2) || MeetLines(E1, E2, Q) != TMeeting::AtPoint) {
      GapWords[0] = 3;
    } else {
      continue;
    }
    GapWords[1] = A;
    GapWords[2] = B;
    return GapWords;
  }
  return GapWords;
}

MC_EXPORT int32_t mc_float_digits() {
  return std::numeric_limits<TFloat>::digits;
}
}
