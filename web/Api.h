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

// The edits finished since they were last taken, for the page's history: how many, then edit
// Index's words (its step, its circle, the number of circles after it, and X, Y, R of each of
// three, stale beyond that number), then that all have been recorded.
int32_t mc_unrecorded_edits();
const int32_t* mc_unrecorded_edit(int32_t Index);
void mc_edits_recorded();
inline constexpr int32_t kEditWords = 12;

// The circles: the count, and X, Y, R of each of three (stale beyond the count).
int32_t mc_circle_count();
const int32_t* mc_circles();
// Shows the first Count circles of the words at Numbers (X, Y, R each) in place of the figure: not
// an edit. Count is clamped to 0..3.
void mc_show_circles(const int32_t* Numbers, int32_t Count);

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

// Reads Length bytes at Bytes as the text of a figure file, without showing it. 1: the figure
// read is in mc_figure_text_circles. 0: the refusal is in mc_figure_text_refusal and the texts
// after it.
int32_t mc_read_figure_text(const uint8_t* Bytes, int32_t Length);
// The circles last read: the count, then X, Y, R of each of three.
const int32_t* mc_figure_text_circles();
// The last refusal, of reading or writing: its fault (TFigureTextFault), line, column, circle,
// count, low, high and the kind of the value (TFigureTextValueKind); numbers beyond 32 bits are
// clamped. Then its key, its value as written and the JSON reader's explanation, zero-ended.
const int32_t* mc_figure_text_refusal();
const char* mc_figure_text_key();
const char* mc_figure_text_value();
const char* mc_figure_text_explanation();
// The text of the figure shown, zero-ended; "" when it cannot be written, with the refusal.
const char* mc_write_figure_text();

// The surface's primitives, as the words of FlattenScene, and their count: the designed figure,
// the views whose bits are set in Views (1 internal tangents, 2 centres and axes, 4 labels, 8
// straightness, 16 Menelaus, 32 thick lines; see web/PageViews.h), their texts in the view words
// set last, and the marks whose bits are set in Marks (1 the selected circle's ring, 2 the
// keyboard focus frame), which an export leaves out. Texts are measured by the function the page
// installs as the module's measureText(text, fontSize) -> {width, height}, or estimated without
// one.
const int32_t* mc_scene(int32_t Views, int32_t Marks);
int32_t mc_scene_words();

// The whole figure as words, to compare two builds: the count, then X, Y, R of circles 1 to 3
// (zeros beyond the count), the six tangents' and the two red segments' ends (X1, Y1, X2, Y2
// each), the drag index, whether the drag moves a centre, and the selected circle: 46 words.
const int32_t* mc_figure_words();
inline constexpr int32_t kFigureWords = 46;

// The sentences the figure is told in, in the page's language: Bytes bytes at Texts holding the
// templates of TFigureWords in its order (three names by count, the names with and without the
// red line, four counts, three colours, then the circle, the red line, same size, inside, the
// tangents that do not meet and the internal centre), each ended by a zero byte. 1 when all
// kFigureWordTexts are there; otherwise 0 and the words stay as they were.
int32_t mc_set_figure_words(const char* Texts, int32_t Bytes);
inline constexpr int kFigureWordTexts = 18;
// The views' texts in the page's language: Bytes bytes at Texts holding the texts ReadViewWords
// reads (web/PageViews.h), each ended by a zero byte. 1 when all are there; otherwise 0 and the
// words stay as they were.
int32_t mc_set_view_words(const char* Texts, int32_t Bytes, int32_t MinimumGrouping);

// The surface's short name, and the figure in sentences with the views (the bits of mc_scene:
// centres and axes tell the internal centres, straightness its line), zero-ended, in the words
// set last.
const char* mc_figure_name();
const char* mc_describe_figure(int32_t Views);

// The significand bits of the floating type the constructions compute in, so that a comparison
// of two builds knows whether they round alike.
int32_t mc_float_digits();
}
