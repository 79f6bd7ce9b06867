#pragma once

// The page's C API over one figure: what the page's script calls in the WebAssembly module, and
// what the native replay of the browser test calls, so that both run the same code. Results are
// the session's bits (kPageRedraw, kPageFinished); words are read out of the module's memory.

#include <cstdint>

extern "C" {

// The mouse, in surface pixels; Button 0 left, 1 right, 2 middle. The cursor request of the last
// press: kind (0 none, 1 shift by, 2 move to), then its point.
int32_t mc_press(int32_t Button, int32_t X, int32_t Y);
int32_t mc_move(int32_t X, int32_t Y);
int32_t mc_release();
const int32_t* mc_cursor_request();

// A key of the surface (TPageKey), with Shift held or not.
int32_t mc_key(int32_t Key, int32_t Shift);
int32_t mc_end_key_run();
int32_t mc_selected_circle();

int32_t mc_reset();
int32_t mc_make_random_circles(uint32_t Seed);

int32_t mc_start_animation(uint32_t Seed);
int32_t mc_animation_frame(double Milliseconds);
int32_t mc_stop_animation();
int32_t mc_is_animating();

// The last finished edit: its step (TPageStep) and the circle it names, or 0.
int32_t mc_last_step();
int32_t mc_last_step_circle();

// The circles: the count, and X, Y, R of each of three (stale beyond the count).
int32_t mc_circle_count();
const int32_t* mc_circles();
// Shows the first Count circles of the words at Words (X, Y, R each) in place of the figure: not
// an edit. Count is clamped to 0..3.
void mc_show_circles(const int32_t* Words, int32_t Count);

// A scratch area of at least Bytes bytes for the script to pass text or words in; valid until
// the next call.
uint8_t* mc_scratch(int32_t Bytes);

// Reads a fragment ("#1=234,444,79;2=..."), UTF-8 and zero-ended; shows its circles and returns
// 1, or returns 0 and leaves the figure as it was, with the problem (TLinkProblem) and the entry.
int32_t mc_read_link(const char* Fragment);
int32_t mc_link_problem();
int32_t mc_link_entry();
// The fragment of the figure shown, zero-ended; "" for no circles.
const char* mc_write_link();

// The surface's primitives for the views (bit 0 internal tangents, 1 axes, 2 labels, 3
// straightness), as the words of FlattenScene, and their count.
const int32_t* mc_scene(int32_t Views);
int32_t mc_scene_words();

// The whole figure as words, to compare two builds: the count, then X, Y, R of circles 1 to 3
// (zeros beyond the count), the six tangents' and the two red segments' ends (X1, Y1, X2, Y2
// each), the drag index, whether the drag moves a centre, and the selected circle: 46 words.
const int32_t* mc_figure_words();
inline constexpr int32_t kFigureWords = 46;

// Why three circles have no red line, for the figure's description: the reason (0 it has one or
// there are fewer circles, 1 circles A and B are the same size, 2 circle A lies inside circle B,
// 3 the tangents of A and B do not meet), then A and B.
const int32_t* mc_red_line_gap();

// The significand bits of the floating type the constructions compute in, so that a comparison
// of two builds knows whether they round alike.
int32_t mc_float_digits();
}
