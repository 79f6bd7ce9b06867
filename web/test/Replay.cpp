// The native side of the page's browser test: reads the same commands the test runs through the
// page's module, runs them through the same page's figure (web/Page.h) built natively, and prints
// what each did, so that the test can compare the two builds line by line. Keys, buttons and the
// rest go by the names the binding gives them (web/BoundNames.h).
//
// One command a line:
//   c N X1 Y1 R1 ...        show N circles (ends any gesture, key run, animation and selection)
//   p BUTTON X Y | m X Y | r    press (BUTTON Left, Right or Middle), move, release
//   k KEY SHIFT | e         a surface key (an EditKey's name), the end of a key run
//   z | g SEED              Reset, Make random circles
//   a SEED | f MS | s       start the animation, a frame at MS milliseconds, stop it
//   l FRAGMENT              open a link ("-" for an empty one)
//   t                       print the floating type's significand bits
//   w VIEWS                 print the hash and length of the SVG of the figure with VIEWS on
//                           (internal, axes, labels, straightness, menelaus, thick joined by
//                           commas, or "-"), its texts in the page's estimate without a font
//   d                       print the figure's state, hashes of its scenes' words, its link,
//                           and hashes of the scenes' SVG files
// A move prints nothing, d four lines, every other command one: what it changed ("redraw",
// "edited", both joined by "+", or "-"), then for p the cursor request, for r the step Undo
// would take, for k the selected circle, for a whether it animates; f prints whether the frame
// showed another figure, l whether the link was read, its problem and its entry.

#include "web/BoundNames.h"
#include "web/Page.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Changed(const TPageChange& Change) {
  if (Change.Redraw && Change.Edited)
    return "redraw+edited";
  return Change.Redraw ? "redraw" : Change.Edited ? "edited" : "-";
}

// FNV-1a over the words' bytes, low byte first, as the test's script computes it.
uint32_t Hash(const std::vector<int32_t>& Words) {
  uint32_t H = 2166136261u;
  for (const int32_t Word : Words)
    for (int Shift = 0; Shift < 32; Shift += 8) {
      H ^= (static_cast<uint32_t>(Word) >> Shift) & 0xffu;
      H *= 16777619u;
    }
  return H;
}

// The same over a text's bytes.
uint32_t Hash(const std::string& Text) {
  uint32_t H = 2166136261u;
  for (const char C : Text) {
    H ^= static_cast<unsigned char>(C);
    H *= 16777619u;
  }
  return H;
}

// The SVG's words, as the test's script gives them.
constexpr const char* kSvgTitle = "Monge's Circle Theorem";
constexpr const char* kSvgDescription = "The three points lie on one line.";

template <typename TEnum> bool Read(std::istream& In, TEnum& Value) {
  std::string Name;
  In >> Name;
  const std::optional<TEnum> Found = BoundValue<TEnum>(Name);
  if (Found)
    Value = *Found;
  return Found.has_value();
}

} // namespace

int main() {
  std::ios::sync_with_stdio(false);
  TPage Page;
  // The views that write no text, whose boxes would take each build's measure of their words.
  TViews WithoutTexts;
  WithoutTexts.InternalTangents = WithoutTexts.Axes = WithoutTexts.ThickLines = true;
  std::string Line;
  while (std::getline(std::cin, Line)) {
    std::istringstream In(Line);
    std::string Command;
    In >> Command;
    int64_t A = 0, B = 0;
    bool Known = true;
    if (Command == "c") {
      In >> A;
      std::vector<TCircle> Circles;
      for (TCircle C; In >> C.X >> C.Y >> C.R;)
        Circles.push_back(C);
      Circles.resize(static_cast<std::size_t>(A));
      Page.ShowCircles(Circles);
      std::cout << "-\n";
    } else if (Command == "p") {
      TMouseButton Button = TMouseButton::Left;
      Known = Read(In, Button) && static_cast<bool>(In >> A >> B);
      const TPageChange Change =
          Page.Press(Button, static_cast<int32_t>(A), static_cast<int32_t>(B));
      const TCursorRequest Request = Page.CursorRequest();
      std::cout << Changed(Change) << ' ' << BoundName(Request.Kind) << ' ' << Request.Point.X
                << ' ' << Request.Point.Y << '\n';
    } else if (Command == "m") {
      In >> A >> B;
      Page.Move(static_cast<int32_t>(A), static_cast<int32_t>(B));
    } else if (Command == "r") {
      std::cout << Changed(Page.Release()) << ' ' << Page.UndoName() << '\n';
    } else if (Command == "k") {
      TEditKey Key = TEditKey::Other;
      Known = Read(In, Key) && static_cast<bool>(In >> A);
      std::cout << Changed(Page.Key(Key, A != 0)) << ' ' << Page.SelectedCircle() << '\n';
    } else if (Command == "e") {
      std::cout << Changed(Page.EndKeyRun()) << '\n';
    } else if (Command == "z") {
      std::cout << Changed(Page.Reset()) << '\n';
    } else if (Command == "g") {
      In >> A;
      std::cout << Changed(Page.MakeRandomCircles(static_cast<uint32_t>(A))) << '\n';
    } else if (Command == "a") {
      In >> A;
      std::cout << Changed(Page.StartAnimation(static_cast<uint32_t>(A))) << ' '
                << (Page.IsAnimating() ? 1 : 0) << '\n';
    } else if (Command == "f") {
      double Ms = 0;
      In >> Ms;
      std::cout << (Page.AnimationFrame(Ms) ? 1 : 0) << '\n';
    } else if (Command == "s") {
      std::cout << Changed(Page.StopAnimation()) << '\n';
    } else if (Command == "l") {
      std::string Fragment;
      In >> Fragment;
      const TLinkRead Read = Page.OpenLink(Fragment == "-" ? "" : Fragment);
      std::cout << (Read.Read ? 1 : 0) << ' ' << BoundName(Read.Problem) << ' ' << Read.Entry
                << '\n';
    } else if (Command == "w") {
      std::string Names;
      In >> Names;
      TViews Views;
      for (std::size_t At = 0; Names != "-" && At <= Names.size();) {
        const std::size_t End = std::min(Names.find(',', At), Names.size());
        const std::string Name = Names.substr(At, End - At);
        bool TViews::*const Field = Name == "internal"       ? &TViews::InternalTangents
                                    : Name == "axes"         ? &TViews::Axes
                                    : Name == "labels"       ? &TViews::Labels
                                    : Name == "straightness" ? &TViews::Straightness
                                    : Name == "menelaus"     ? &TViews::Menelaus
                                    : Name == "thick"        ? &TViews::ThickLines
                                                             : nullptr;
        Known = Known && Field != nullptr;
        if (Field)
          Views.*Field = true;
        At = End + 1;
      }
      Page.SetViews(Views);
      const std::string Svg = Page.Svg(kSvgTitle, kSvgDescription);
      Page.SetViews({});
      std::cout << Hash(Svg) << ' ' << Svg.size() << '\n';
    } else if (Command == "t") {
      std::cout << TPage::FloatDigits() << '\n';
    } else if (Command == "d") {
      std::cout << Page.FigureState() << '\n';
      // The designed drawing, then with the views that write no text.
      Page.SetViews({});
      const std::vector<int32_t> Designed = Page.Scene(TPageMarks::None);
      const std::string DesignedSvg = Page.Svg(kSvgTitle, kSvgDescription);
      Page.SetViews(WithoutTexts);
      const std::vector<int32_t> Viewed = Page.Scene(TPageMarks::None);
      const std::string ViewedSvg = Page.Svg(kSvgTitle, kSvgDescription);
      Page.SetViews({});
      std::cout << Hash(Designed) << ' ' << Designed.size() << ' ' << Hash(Viewed) << ' '
                << Viewed.size() << '\n';
      std::cout << Page.WriteLink() << '\n';
      std::cout << Hash(DesignedSvg) << ' ' << DesignedSvg.size() << ' ' << Hash(ViewedSvg) << ' '
                << ViewedSvg.size() << '\n';
    } else {
      Known = Command.empty();
    }
    if (!Known) {
      std::cerr << "replay: unknown command: " << Line << '\n';
      return 1;
    }
  }
  return 0;
}
