/*
 * Offers one page session to the page's script as C functions that pass only numbers and pointers.
 * Input calls change the session's figure and return a number, while longer results are left in
 * buffers at file scope whose address is returned. Such a result holds until a later call writes
 * the same buffer, so the script must copy what it wants to keep. Calls that can fail return 0 or
 * an empty text and leave the reason for follow-up calls to fetch. The words set for views and
 * figure are kept here too, and shape later scenes and descriptions.
 */
#include "web/Api.h"

#include "figure/FigureWords.h"
#include "format/FigureText.h"
#include "scene/FigureScene.h"
#include "web/FigureLink.h"
#include "web/PageSession.h"
#include "web/PageViews.h"
#include "web/SceneBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
// Keeps the linker from dropping a function that no C++ code calls, and exports it to the script.
#define MC_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define MC_EXPORT
#endif

namespace {

// The page shows one figure; the module is its only owner.
TPageSession& Session() {
  // Made on the first call and kept until the program ends, so the exports all act on the same
  // session.
  static TPageSession S;
  return S;
}

int32_t CursorWords[3];
int32_t CircleWords[9];
int32_t EditWords[kEditWords];
int32_t FigureWords[kFigureWords];
std::vector<uint8_t> Scratch;
// Kept after mc_scene returns, since the script reads the words through the pointer it was given.
std::vector<int32_t> SceneWords;
std::string Link;
TLinkProblem LinkProblem = TLinkProblem::Fine;
int LinkEntry = 0;
// The count of circles, then X, Y and R of three circles: 1 + 3 * 3 = 10 words.
int32_t TextCircleWords[10];
int32_t RefusalWords[8];
// Kept whole besides RefusalWords because the script gets pointers into its strings.
TFigureTextRefusal Refusal;
std::string FigureText;
TFigureWords Words;
// Shared by mc_figure_name and mc_describe_figure, so a call to either one ends the life of the
// text the other returned.
std::string Told;
TViewWords ViewWords;

#ifdef __EMSCRIPTEN__
// The page's measure of a text at FontSize pixels, in the font it draws texts with: 1 with the
// width and height at Out, or 0 when the page has installed none (as under Node).
// clang-format off
EM_JS(int32_t, mc_page_measure_text, (const char* Text, int32_t Bytes, int32_t FontSize, int32_t* Out), {
  if (!Module.measureText)
    return 0;
  const extent = Module.measureText(UTF8ToString(Text, Bytes), FontSize);
  HEAP32[Out >> 2] = extent.width;
  HEAP32[(Out >> 2) + 1] = extent.height;
  return 1;
});
// clang-format on
#endif

// Asks the page first and falls back on the estimate outside Emscripten or when the page has no
// measure installed.
TTextExtent MeasureText(const std::string& Utf8, int32_t FontSize) {
#ifdef __EMSCRIPTEN__
  int32_t Extent[2] = {0, 0};
  if (mc_page_measure_text(Utf8.data(), static_cast<int32_t>(Utf8.size()), FontSize, Extent) != 0)
    return {Extent[0], Extent[1]};
#endif
  return EstimateTextExtent(Utf8, FontSize);
}

// The zero-ended texts in Length bytes at Bytes.
std::vector<std::string> ZeroEndedTexts(const char* Bytes, int32_t Length) {
  std::vector<std::string> Found;
  std::string_view Rest(Bytes, Length > 0 ? static_cast<std::size_t>(Length) : 0);
  while (!Rest.empty()) {
    const std::size_t End = Rest.find('\0');
    if (End == std::string_view::npos)
      break;
    Found.emplace_back(Rest.substr(0, End));
    Rest.remove_prefix(End + 1);
  }
  return Found;
}

// Pins a number to the nearest int32_t limit instead of letting it wrap: 3000000000 becomes
// 2147483647.
int32_t Clamped(int64_t Value) {
  return static_cast<int32_t>(std::clamp<int64_t>(Value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Writes the numbers and the strings of one refusal together, so the calls that read them speak of
// the same fault. A later success does not clear them; they are to be read only after a failure.
void Refuse(const TFigureTextRefusal& Why) {
  Refusal = Why;
  RefusalWords[0] = static_cast<int32_t>(Why.Fault);
  RefusalWords[1] = Clamped(Why.Line);
  RefusalWords[2] = Clamped(Why.Column);
  RefusalWords[3] = Why.Circle;
  RefusalWords[4] = Clamped(Why.Count);
  RefusalWords[5] = Clamped(Why.Low);
  RefusalWords[6] = Clamped(Why.High);
  RefusalWords[7] = static_cast<int32_t>(Why.Value.Kind);
}

// Any code but 0 and 1 counts as the middle button. The numbers differ from those of DOM mouse
// events, where 1 is the middle button and 2 the right.
TMouseButton Button(int32_t Code) {
  return Code == 0 ? TMouseButton::Left : Code == 1 ? TMouseButton::Right : TMouseButton::Middle;
}

} // namespace

extern "C" {

MC_EXPORT int32_t mc_press(int32_t Code, int32_t X, int32_t Y) {
  TCursorRequest Request;
  const int32_t Result = Session().Press(Button(Code), X, Y, Request);
  // Written on each press, so mc_cursor_request tells of the latest press and not of an older one.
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
  // Only numbers in the range of TPageKey may be cast. The check relies on Circle1 being the
  // lowest key and Escape the highest, so a new key has to lie between them.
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

MC_EXPORT int32_t mc_unrecorded_edits() {
  return static_cast<int32_t>(Session().Unrecorded().size());
}

MC_EXPORT const int32_t* mc_unrecorded_edit(int32_t Index) {
  // Cleared first, so an index out of range gives zeros and not the edit asked for before.
  std::fill(std::begin(EditWords), std::end(EditWords), 0);
  const std::vector<TFigureEdit>& Edits = Session().Unrecorded();
  if (Index < 0 || static_cast<std::size_t>(Index) >= Edits.size())
    return EditWords;
  // The step's number and circle as mc_last_step gives them for the same edit.
  const TFigureEdit& Edit = Edits[static_cast<std::size_t>(Index)];
  EditWords[0] = static_cast<int32_t>(PageStepOf(Edit.Kind));
  EditWords[1] = PageStepCircle(Edit);
  EditWords[2] = Edit.After.CircleCount;
  for (int I = 1; I <= 3; ++I) {
    EditWords[3 * I] = Edit.After.Circles[I].X;
    EditWords[3 * I + 1] = Edit.After.Circles[I].Y;
    EditWords[3 * I + 2] = Edit.After.Circles[I].R;
  }
  return EditWords;
}

MC_EXPORT void mc_edits_recorded() {
  Session().Recorded();
}

MC_EXPORT int32_t mc_circle_count() {
  return Session().Figure().CircleCount;
}

MC_EXPORT const int32_t* mc_circles() {
  const TFigure& F = Session().Figure();
  for (int I = 1; I <= 3; ++I) {
    // With no count in front, circle 1 fills words 0 to 2. Entries beyond mc_circle_count are
    // copied as the figure holds them.
    CircleWords[3 * I - 3] = F.Circles[I].X;
    CircleWords[3 * I - 2] = F.Circles[I].Y;
    CircleWords[3 * I - 1] = F.Circles[I].R;
  }
  return CircleWords;
}

MC_EXPORT void mc_show_circles(const int32_t* Numbers, int32_t Count) {
  std::vector<TCircle> Circles;
  // Reads three numbers for each circle and ignores circles after the third. A Count of zero or
  // less passes an empty list on.
  for (int32_t I = 0; I < Count && I < 3; ++I)
    Circles.push_back(MakeCircle(Numbers[3 * I], Numbers[3 * I + 1], Numbers[3 * I + 2]));
  Session().ShowCircles(Circles);
}

MC_EXPORT uint8_t* mc_scratch(int32_t Bytes) {
  // At least one byte, so there is always an element to point at. The next call may move the
  // memory, which makes the earlier pointer useless.
  Scratch.assign(static_cast<std::size_t>(Bytes > 0 ? Bytes : 1), 0);
  return Scratch.data();
}

MC_EXPORT int32_t mc_read_link(const char* Fragment) {
  std::vector<TCircle> Circles;
  // A link that cannot be read leaves the shown figure alone; mc_link_problem and mc_link_entry
  // then give what the reader reported.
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

MC_EXPORT int32_t mc_read_figure_text(const uint8_t* Bytes, int32_t Length) {
  // Only parses: the session's figure does not change, and the circles wait in TextCircleWords for
  // mc_figure_text_circles. After a refusal those words still hold the last text that was read
  // well.
  const TFigureTextRead Read = ReadFigureText(
      std::string_view(reinterpret_cast<const char*>(Bytes), Length > 0 ? Length : 0));
  if (!Read.Ok) {
    Refuse(Read.Refusal);
    return 0;
  }
  TextCircleWords[0] = Read.Figure.CircleCount;
  for (int I = 1; I <= 3; ++I) {
    // Places past the count get an empty circle, so nothing remains of an earlier, fuller text.
    const TCircle C = I <= Read.Figure.CircleCount ? Read.Figure.Circles[I] : TCircle{};
    // Word 0 is the count, so circle 1 fills words 1 to 3 and circle 3 words 7 to 9.
    TextCircleWords[3 * I - 2] = C.X;
    TextCircleWords[3 * I - 1] = C.Y;
    TextCircleWords[3 * I] = C.R;
  }
  return 1;
}

MC_EXPORT const int32_t* mc_figure_text_circles() {
  return TextCircleWords;
}

MC_EXPORT const int32_t* mc_figure_text_refusal() {
  return RefusalWords;
}

MC_EXPORT const char* mc_figure_text_key() {
  return Refusal.Key.c_str();
}

MC_EXPORT const char* mc_figure_text_value() {
  return Refusal.Value.Written.c_str();
}

MC_EXPORT const char* mc_figure_text_explanation() {
  return Refusal.Explanation.c_str();
}

MC_EXPORT const char* mc_write_figure_text() {
  const TFigure& F = Session().Figure();
  // Checked before writing: a figure that cannot be written gives an empty text, and the refusal
  // calls tell why.
  if (const std::optional<TFigureTextRefusal> Why = FigureTextWriteFault(F)) {
    Refuse(*Why);
    FigureText.clear();
  } else {
    FigureText = FigureTextBytes(F);
  }
  return FigureText.c_str();
}

MC_EXPORT const int32_t* mc_scene(int32_t Views, int32_t Marks) {
  const TFigure& F = Session().Figure();
  static const TMeasureSceneText Measure = MeasureText;
  // Replaces the words of the scene before, so an older pointer from mc_scene must not be used
  // again. The selected circle goes to MarksOfBits because the bits alone do not say which circle
  // to ring.
  SceneWords =
      FlattenScene(BuildScene(F, ViewsOfBits(Views), ViewWords, Measure, kDesignedClientWidth,
                              kDesignedClientHeight, MarksOfBits(Marks, F.SelectedCircle())));
  return SceneWords.data();
}

MC_EXPORT int32_t mc_scene_words() {
  // The length belongs to the latest mc_scene, so that call comes first; before it the answer is
  // 0.
  return static_cast<int32_t>(SceneWords.size());
}

MC_EXPORT const int32_t* mc_figure_words() {
  const TFigure& F = Session().Figure();
  // W moves on with each word written, so the order of the statements is the layout: 1 count, 9
  // for circles, 32 for eight lines and 3 for the drag and selection, 45 in all. kFigureWords must
  // have room for them.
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
  // Takes W by reference, so each line put moves the shared position on by four words.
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

MC_EXPORT int32_t mc_set_figure_words(const char* Texts, int32_t Bytes) {
  const std::vector<std::string> Found = ZeroEndedTexts(Texts, Bytes);
  // The steps below take texts without checking for the end, so the number must match exactly.
  // Otherwise the words set before stay in use.
  if (Found.size() != kFigureWordTexts)
    return 0;
  TFigureWords W;
  // Texts are told apart by position alone, so the page must send them in the order they are taken
  // here.
  auto Next = Found.begin();
  for (std::string& Name : W.NameByCount)
    Name = *Next++;
  W.NameWithRedLine = *Next++;
  W.NameWithoutRedLine = *Next++;
  for (std::string& Count : W.Count)
    Count = *Next++;
  for (std::string& Colour : W.Colours)
    Colour = *Next++;
  for (std::string* Sentence :
       {&W.Circle, &W.RedLine, &W.SameSize, &W.Inside, &W.TangentsDoNotMeet, &W.InternalCentre})
    *Sentence = *Next++;
  // The view's line as the surface shows it, in the view words set last, made a sentence.
  W.Straightness = [](const TStraightness& S) { return StraightnessWords(S, ViewWords) + "."; };
  // Replaced only once W is complete. Its Straightness function looks up ViewWords when it is
  // called, so view words set later also reach the descriptions.
  Words = std::move(W);
  return 1;
}

MC_EXPORT int32_t mc_set_view_words(const char* Texts, int32_t Bytes, int32_t MinimumGrouping) {
  // These words serve both the scene's texts and the spoken straightness sentence.
  return ReadViewWords(ZeroEndedTexts(Texts, Bytes), MinimumGrouping, ViewWords) ? 1 : 0;
}

MC_EXPORT const char* mc_figure_name() {
  Told = NameFigure(Session().Figure(), Words);
  return Told.c_str();
}

MC_EXPORT const char* mc_describe_figure(int32_t Views) {
  // Takes the same view bits as mc_scene, so one number can ask for a drawing and for its
  // description.
  Told = DescribeFigure(Session().Figure(), SpokenViewsOf(ViewsOfBits(Views)), Words);
  return Told.c_str();
}

MC_EXPORT int32_t mc_float_digits() {
  // Counts the binary digits of TFloat's significand, by which the script can tell the precision
  // the module computes in; an IEEE double has 53.
  return std::numeric_limits<TFloat>::digits;
}
}
