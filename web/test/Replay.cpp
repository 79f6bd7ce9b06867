// The native side of the page's browser test: reads the same commands the test runs through the
// page's module, runs them through the same C API built natively, and prints what each did, so
// that the test can compare the two builds line by line.
//
// One command a line:
//   c N X1 Y1 R1 ...   show N circles (ends any gesture, key run, animation and selection)
//   p B X Y | m X Y | r     press (B 0 left, 1 right, 2 middle), move, release
//   k KEY SHIFT | e         a surface key (TPageKey), the end of a key run
//   z | g SEED              Reset, Make random circles
//   a SEED | f MS | s       start the animation, a frame at MS milliseconds, stop it
//   l FRAGMENT              read a link ("-" for an empty one)
//   t                       print the floating type's significand bits
//   d                       print the figure's words, hashes of its scenes' words, its link
// Every command but d prints its result bits (for l: 1 read, 0 refused, then problem and entry).

#include "web/Api.h"

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t kViewsWithoutTexts = 1 | 2 | 32;

void PrintWords(const int32_t* Words, int32_t Count) {
  for (int32_t I = 0; I < Count; ++I)
    std::cout << (I ? " " : "") << Words[I];
  std::cout << '\n';
}

// FNV-1a over the words' bytes, low byte first, as the test's script computes it.
uint32_t Hash(const int32_t* Words, int32_t Count) {
  uint32_t H = 2166136261u;
  for (int32_t I = 0; I < Count; ++I)
    for (int Shift = 0; Shift < 32; Shift += 8) {
      H ^= (static_cast<uint32_t>(Words[I]) >> Shift) & 0xffu;
      H *= 16777619u;
    }
  return H;
}

} // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string Line;
  while (std::getline(std::cin, Line)) {
    std::istringstream In(Line);
    std::string Command;
    In >> Command;
    int64_t A = 0, B = 0, C = 0;
    if (Command == "c") {
      In >> A;
      std::vector<int32_t> Words;
      for (int64_t V; In >> V;)
        Words.push_back(static_cast<int32_t>(V));
      Words.resize(9);
      mc_show_circles(Words.data(), static_cast<int32_t>(A));
      std::cout << 0 << '\n';
    } else if (Command == "p") {
      In >> A >> B >> C;
      const int32_t Bits =
          mc_press(static_cast<int32_t>(A), static_cast<int32_t>(B), static_cast<int32_t>(C));
      const int32_t* Request = mc_cursor_request();
      std::cout << Bits << ' ' << Request[0] << ' ' << Request[1] << ' ' << Request[2] << '\n';
    } else if (Command == "m") {
      In >> A >> B;
      std::cout << mc_move(static_cast<int32_t>(A), static_cast<int32_t>(B)) << '\n';
    } else if (Command == "r") {
      std::cout << mc_release() << ' ' << mc_last_step() << ' ' << mc_last_step_circle() << '\n';
    } else if (Command == "k") {
      In >> A >> B;
      std::cout << mc_key(static_cast<int32_t>(A), static_cast<int32_t>(B)) << ' '
                << mc_selected_circle() << '\n';
    } else if (Command == "e") {
      std::cout << mc_end_key_run() << '\n';
    } else if (Command == "z") {
      std::cout << mc_reset() << '\n';
    } else if (Command == "g") {
      In >> A;
      std::cout << mc_make_random_circles(static_cast<uint32_t>(A)) << '\n';
    } else if (Command == "a") {
      In >> A;
      std::cout << mc_start_animation(static_cast<uint32_t>(A)) << ' ' << mc_is_animating() << '\n';
    } else if (Command == "f") {
      double Ms = 0;
      In >> Ms;
      std::cout << mc_animation_frame(Ms) << '\n';
    } else if (Command == "s") {
      std::cout << mc_stop_animation() << '\n';
    } else if (Command == "l") {
      std::string Fragment;
      In >> Fragment;
      const int32_t Read = mc_read_link(Fragment == "-" ? "" : Fragment.c_str());
      std::cout << Read << ' ' << mc_link_problem() << ' ' << mc_link_entry() << '\n';
    } else if (Command == "t") {
      std::cout << mc_float_digits() << '\n';
    } else if (Command == "d") {
      PrintWords(mc_figure_words(), kFigureWords);
      // The designed drawing, then with the views that write no text (whose boxes would take
      // each build's measure of their words): internal tangents, axes and thick lines.
      const int32_t* Scene = mc_scene(0, 0);
      std::cout << Hash(Scene, mc_scene_words()) << ' ' << mc_scene_words();
      Scene = mc_scene(kViewsWithoutTexts, 0);
      std::cout << ' ' << Hash(Scene, mc_scene_words()) << ' ' << mc_scene_words() << '\n';
      std::cout << mc_write_link() << '\n';
    } else if (!Command.empty()) {
      std::cerr << "replay: unknown command: " << Line << '\n';
      return 1;
    }
  }
  return 0;
}
