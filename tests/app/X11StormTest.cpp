// A seeded storm of real input on the real X11 platform: the program runs as its own process and
// receives presses and releases of all three mouse buttons, drags, double clicks, the wheel and
// the keyboard (typing, the surface's keys, the views and the animation) through the X server's
// test extension, anywhere on its window and outside it.
// Undo, redo, new, save, open and copy arrive by their shortcuts, their questions answered at
// random by the program's test build. After every burst the process must be alive, must have
// printed no Qt warning and no broken figure, and must still answer: a click on "Make random
// circles" changes the drawing surface within 2 s; and with the focus in the instructions, once
// the box has none of its own edits left to undo, F5, Ctrl+Z and Ctrl+C must reach the figure.
// STORM_EVENTS sets the number of events, STORM_SEED the seed.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

struct TRect {
  int X = 0, Y = 0, W = 0, H = 0;
};

long EnvNumber(const char* Name, long Default) {
  const char* Value = std::getenv(Name);
  if (!Value || !*Value)
    return Default;
  char* End = nullptr;
  const long N = std::strtol(Value, &End, 10);
  return *End == '\0' && N > 0 ? N : Default;
}

// Reads a pipe without blocking, a line at a time.
class TLineReader {
public:
  explicit TLineReader(int Pipe) : Fd(Pipe) { fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) | O_NONBLOCK); }
  ~TLineReader() { close(Fd); }

  // Waits up to Timeout for a whole line.
  std::optional<std::string> Line(std::chrono::milliseconds Timeout) {
    const auto Until = TClock::now() + Timeout;
    while (true) {
      if (const auto End = Buffer.find('\n'); End != std::string::npos) {
        std::string L = Buffer.substr(0, End);
        Buffer.erase(0, End + 1);
        return L;
      }
      const auto Left =
          std::chrono::duration_cast<std::chrono::milliseconds>(Until - TClock::now());
      if (Left.count() <= 0 || !Fill(static_cast<int>(Left.count())))
        return std::nullopt;
    }
  }

  // Everything that has arrived so far, lines and a last partial one.
  std::vector<std::string> Drain() {
    while (Fill(0)) {
    }
    std::vector<std::string> Lines;
    std::istringstream In(Buffer);
    for (std::string L; std::getline(In, L);)
      Lines.push_back(L);
    Buffer.clear();
    return Lines;
  }

private:
  bool Fill(int TimeoutMs) {
    pollfd P{Fd, POLLIN, 0};
    if (poll(&P, 1, TimeoutMs) <= 0)
      return false;
    char Chunk[4096];
    const ssize_t N = read(Fd, Chunk, sizeof Chunk);
    if (N <= 0)
      return false;
    Buffer.append(Chunk, static_cast<size_t>(N));
    return true;
  }

  int Fd;
  std::string Buffer;
};

// The program under the storm, started with a private runtime folder and home so that nothing
// of the machine's leaks in or out.
class TProgram {
public:
  explicit TProgram(const std::filesystem::path& Home) {
    int Out[2], Err[2];
    if (pipe(Out) != 0 || pipe(Err) != 0)
      return;
    Pid = fork();
    if (Pid == 0) {
      dup2(Out[1], 1);
      dup2(Err[1], 2);
      close(Out[0]);
      close(Err[0]);
      const std::string Runtime = (Home / "runtime").string();
      setenv("XDG_RUNTIME_DIR", Runtime.c_str(), 1);
      setenv("HOME", Home.c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      const std::string Files = (Home / "files").string();
      execl(MONGE_STORM_APP, MONGE_STORM_APP, Files.c_str(), static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    close(Out[1]);
    close(Err[1]);
    Output.emplace(Out[0]);
    Errors.emplace(Err[0]);
  }
  ~TProgram() {
    if (Pid > 0 && Alive()) {
      kill(Pid, SIGTERM);
      waitpid(Pid, nullptr, 0);
    }
  }

  bool Alive() {
    if (Exited)
      return false;
    int Reaped = 0;
    if (waitpid(Pid, &Reaped, WNOHANG) == Pid) {
      Exited = true;
      ExitStatus = Reaped;
      return false;
    }
    return true;
  }

  std::string HowItEnded() const {
    if (WIFSIGNALED(ExitStatus))
      return "killed by signal " + std::to_string(WTERMSIG(ExitStatus)) + " (" +
             strsignal(WTERMSIG(ExitStatus)) + ")";
    return "exited with status " + std::to_string(WEXITSTATUS(ExitStatus));
  }

  pid_t Pid = -1;
  std::optional<TLineReader> Output, Errors;

private:
  bool Exited = false;
  int ExitStatus = 0;
};

class X11StormTest : public testing::Test {
protected:
  void SetUp() override {
    Display = XOpenDisplay(nullptr);
    if (!Display)
      GTEST_SKIP() << "needs an X11 display (run under xvfb-run)";
    int Event, Error, Major, Minor;
    if (!XTestQueryExtension(Display, &Event, &Error, &Major, &Minor))
      GTEST_SKIP() << "the X server has no XTEST extension";
    Home = std::filesystem::temp_directory_path() / ("monge-storm-" + std::to_string(getpid()));
    std::filesystem::create_directories(Home / "runtime");
    std::filesystem::create_directories(Home / "files");
    std::filesystem::permissions(Home / "runtime", std::filesystem::perms::owner_all);
  }
  void TearDown() override {
    Program.reset();
    if (Display)
      XCloseDisplay(Display);
    if (!Home.empty())
      std::filesystem::remove_all(Home);
  }

  // Starts the program and reads where its controls are.
  void Start() {
    Program.emplace(Home);
    ASSERT_GT(Program->Pid, 0);
    while (true) {
      const auto Line = Program->Output->Line(20s);
      ASSERT_TRUE(Line) << "the program did not show its window: "
                        << Joined(Program->Errors->Drain());
      if (*Line == "ready")
        break;
      std::istringstream In(*Line);
      std::string Word, Name;
      TRect R;
      if (In >> Word >> Name >> R.X >> R.Y >> R.W >> R.H && Word == "control")
        Controls[Name] = R;
    }
    for (const char* Name :
         {"Form1", "PaintBox1", "Memo1", "MakeRandBtn", "ResetBtn", "StaticText1"})
      ASSERT_TRUE(Controls.count(Name)) << Name;
  }

  static std::string Joined(const std::vector<std::string>& Lines) {
    std::string S;
    for (const std::string& L : Lines)
      S += L + "\n";
    return S;
  }

  // --- input ---

  void MoveTo(int X, int Y) {
    XTestFakeMotionEvent(Display, -1, X, Y, CurrentTime);
    Flush();
  }
  void Button(unsigned B, bool Down) {
    XTestFakeButtonEvent(Display, B, Down, CurrentTime);
    if (B <= 3)
      Held[B] = Down;
    Flush();
  }
  void Click(unsigned B) {
    Button(B, true);
    Button(B, false);
  }
  void Key(KeySym Sym, bool Down) {
    const KeyCode Code = XKeysymToKeycode(Display, Sym);
    if (Code == 0)
      return;
    XTestFakeKeyEvent(Display, Code, Down, CurrentTime);
    Flush();
  }
  void Tap(KeySym Sym, KeySym Modifier = NoSymbol) {
    if (Modifier != NoSymbol)
      Key(Modifier, true);
    Key(Sym, true);
    Key(Sym, false);
    if (Modifier != NoSymbol)
      Key(Modifier, false);
  }
  void Flush() {
    XFlush(Display);
    ++Sent;
  }
  void ReleaseEverything() {
    for (unsigned B = 1; B <= 3; ++B)
      if (Held[B])
        Button(B, false);
    for (KeySym Modifier : {XK_Control_L, XK_Shift_L})
      Key(Modifier, false);
  }

  // --- what the screen shows ---

  // A fingerprint of the drawing surface as the X server shows it.
  uint64_t SurfaceHash() {
    const TRect& S = Controls["PaintBox1"];
    XImage* Image =
        XGetImage(Display, DefaultRootWindow(Display), S.X, S.Y, static_cast<unsigned>(S.W),
                  static_cast<unsigned>(S.H), AllPlanes, ZPixmap);
    if (!Image)
      return 0;
    uint64_t Hash = 1469598103934665603ull;
    for (int Y = 0; Y < S.H; Y += 2)
      for (int X = 0; X < S.W; X += 2) {
        Hash ^= XGetPixel(Image, X, Y);
        Hash *= 1099511628211ull;
      }
    XDestroyImage(Image);
    return Hash;
  }

  uint64_t StableSurfaceHash() {
    uint64_t Last = SurfaceHash();
    for (int I = 0; I < 40; ++I) {
      std::this_thread::sleep_for(50ms);
      const uint64_t Now = SurfaceHash();
      if (Now == Last)
        return Now;
      Last = Now;
    }
    return Last;
  }

  // Whether the window still answers: a click on "Make random circles" must change the surface
  // within 2 s. (A liveness check, not a speed goal.)
  bool Answers() {
    // Close whatever a storm may have opened (a text box's context menu) before asking, and let
    // a button pressed by Enter finish its click (it shows pressed for 100 ms first).
    Tap(XK_Escape);
    Tap(XK_Escape);
    std::this_thread::sleep_for(300ms);
    const uint64_t Before = StableSurfaceHash();
    const TRect& B = Controls["MakeRandBtn"];
    MoveTo(B.X + B.W / 2, B.Y + B.H / 2);
    Click(1);
    const auto Until = TClock::now() + 2s;
    while (TClock::now() < Until) {
      std::this_thread::sleep_for(20ms);
      if (SurfaceHash() != Before)
        return true;
    }
    return false;
  }

  // Waits up to 2 s for what the program reports to satisfy Done.
  template <typename TDone> bool Reported(TDone Done) {
    const auto Until = TClock::now() + 2s;
    while (true) {
      Listen();
      if (Done())
        return true;
      if (TClock::now() > Until)
        return false;
      std::this_thread::sleep_for(20ms);
    }
  }

  void ClickOn(const char* Control) {
    const TRect& R = Controls[Control];
    MoveTo(R.X + R.W / 2, R.Y + R.H / 3);
    Click(1);
  }

  // With the focus in the instructions, the window's keys reach the figure once the box has
  // nothing of its own to undo or copy: an animation by F5 and F5 and a random figure are each
  // taken back by Ctrl+Z, and Ctrl+C puts the figure on the clipboard. Empty when they did, else
  // what went wrong.
  std::string KeysInTheInstructionsReachTheFigure() {
    // A click puts the focus in the box and takes its selection away; Ctrl+Z then takes back
    // the box's own edits, one by one, until it has none left.
    ClickOn("Memo1");
    Listen();
    for (int I = 0; I < 2000 && MemoCanUndo; ++I) {
      Tap(XK_z, XK_Control_L);
      std::this_thread::sleep_for(5ms);
      Listen();
    }
    if (MemoCanUndo)
      return "the instructions still had edits to undo after 2000 Ctrl+Z";
    std::this_thread::sleep_for(200ms);
    Listen();
    const int Start = HistorySteps;
    ClickOn("MakeRandBtn");
    if (!Reported([&] { return HistorySteps == Start + 1; }))
      return "a click on \"Make random circles\" made no undo step";
    ClickOn("Memo1");
    Tap(XK_F5);
    std::this_thread::sleep_for(300ms);
    Tap(XK_F5);
    if (!Reported([&] { return HistorySteps == Start + 2; }))
      return "F5 and F5 in the instructions made no animation step";
    Tap(XK_z, XK_Control_L);
    if (!Reported([&] { return HistorySteps == Start + 1; }))
      return "Ctrl+Z in the instructions did not undo the animation";
    const int Copies = FiguresCopied;
    Tap(XK_c, XK_Control_L);
    if (!Reported([&] { return FiguresCopied == Copies + 1; }))
      return "Ctrl+C in the instructions did not copy the figure";
    Tap(XK_z, XK_Control_L);
    if (!Reported([&] { return HistorySteps == Start; }))
      return "Ctrl+Z in the instructions did not undo the random figure";
    return {};
  }

  // The whole screen as a PPM file, to look at after a failure.
  std::string SaveScreen() {
    if (std::getenv("STORM_KEEP")) {
      std::printf("keeping pid %d\n", Program->Pid);
      std::fflush(stdout);
      std::this_thread::sleep_for(120s);
    }
    const int W = DisplayWidth(Display, DefaultScreen(Display));
    const int H = DisplayHeight(Display, DefaultScreen(Display));
    XImage* Image = XGetImage(Display, DefaultRootWindow(Display), 0, 0, static_cast<unsigned>(W),
                              static_cast<unsigned>(H), AllPlanes, ZPixmap);
    if (!Image)
      return "(no picture)";
    const std::string Path = (std::filesystem::temp_directory_path() /
                              ("monge-storm-failure-" + std::to_string(getpid()) + ".ppm"))
                                 .string();
    if (FILE* Out = std::fopen(Path.c_str(), "wb")) {
      std::fprintf(Out, "P6\n%d %d\n255\n", W, H);
      for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
          const unsigned long P = XGetPixel(Image, X, Y);
          const unsigned char RGB[3] = {static_cast<unsigned char>(P >> 16),
                                        static_cast<unsigned char>(P >> 8),
                                        static_cast<unsigned char>(P)};
          std::fwrite(RGB, 1, 3, Out);
        }
      std::fclose(Out);
    }
    XDestroyImage(Image);
    return Path;
  }

  // Reads what the program printed (so that its pipe never fills) and keeps the last lines.
  void Listen() {
    for (std::string& Line : Program->Output->Drain()) {
      std::istringstream In(Line);
      std::string Word, What;
      int N = 0;
      if (In >> Word) {
        if (Word == "history" && In >> N)
          HistorySteps = N;
        else if (Word == "memo" && In >> What >> N && What == "undo")
          MemoCanUndo = N != 0;
        else if (Word == "clipboard" && In >> What && What == "figure")
          ++FiguresCopied;
      }
      Said.push_back(std::move(Line));
      if (Said.size() > 12)
        Said.erase(Said.begin());
    }
  }
  std::vector<std::string> LastSaid() {
    Listen();
    return Said;
  }

  // Problems the program reported on its standard error.
  std::vector<std::string> Complaints() {
    std::vector<std::string> Found;
    for (const std::string& Line : Program->Errors->Drain())
      if (Line.rfind("qt-warning:", 0) == 0 || Line.rfind("invariant broken", 0) == 0 ||
          Line.find("ERROR") != std::string::npos ||
          Line.find("runtime error") != std::string::npos)
        Found.push_back(Line);
    return Found;
  }

  ::Display* Display = nullptr;
  std::filesystem::path Home;
  std::optional<TProgram> Program;
  std::map<std::string, TRect> Controls;
  bool Held[4] = {};
  long Sent = 0;
  std::vector<std::string> Said;
  // What the program reported last: the undo history's length, whether the instructions have an
  // edit of their own to undo, and how many figures it put on the clipboard.
  int HistorySteps = 0;
  bool MemoCanUndo = false;
  int FiguresCopied = 0;
};

TEST_F(X11StormTest, TheWindowSurvivesRealInput) {
  Start();
  const long Events = EnvNumber("STORM_EVENTS", 5000);
  const auto Seed = static_cast<uint32_t>(EnvNumber("STORM_SEED", 20261222));
  std::mt19937 Rng(Seed);
  const auto Pick = [&Rng](int Lo, int Hi) {
    return std::uniform_int_distribution<int>(Lo, Hi)(Rng);
  };
  const TRect Form = Controls["Form1"];
  const auto Inside = [&](const TRect& R) {
    return std::pair{R.X + Pick(0, std::max(0, R.W - 1)), R.Y + Pick(0, std::max(0, R.H - 1))};
  };
  // Where an event lands: the instructions most often, as they hide the subtlest faults.
  const auto Target = [&]() {
    switch (Pick(0, 9)) {
    case 0:
    case 1:
    case 2:
      return Inside(Controls["Memo1"]);
    case 3:
    case 4:
      return Inside(Controls["PaintBox1"]);
    case 5:
      return Inside(Pick(0, 1) ? Controls["MakeRandBtn"] : Controls["ResetBtn"]);
    case 6:
      return Inside(Controls["StaticText1"]);
    case 7: // outside the window
      return std::pair{Pick(0, 1279), Pick(0, 1) ? Pick(0, std::max(0, Form.Y - 40))
                                                 : Pick(Form.Y + Form.H + 40, 1023)};
    default:
      return Inside(Form);
    }
  };
  // Typing, the surface's keys, and the views and the animation, which keep to the form's size.
  const KeySym Letters[] = {XK_a,  XK_b,    XK_e,     XK_m,       XK_o,         XK_z,
                            XK_1,  XK_2,    XK_3,     XK_space,   XK_period,    XK_Left,
                            XK_Up, XK_plus, XK_minus, XK_Page_Up, XK_Page_Down, XK_Insert,
                            XK_F5, XK_F6,   XK_F7,    XK_F8,      XK_F9};

  const long Burst = 100;
  const auto Started = TClock::now();
  long Event = 0;
  while (Event < Events) {
    for (long I = 0; I < Burst && Event < Events; ++I, ++Event) {
      const auto [X, Y] = Target();
      const int Kind = Pick(0, 99);
      if (Kind < 30) {
        MoveTo(X, Y);
      } else if (Kind < 45) {
        MoveTo(X, Y);
        Click(static_cast<unsigned>(Pick(1, 3)));
      } else if (Kind < 53) { // press, drag, release: anywhere to anywhere
        MoveTo(X, Y);
        const auto B = static_cast<unsigned>(Pick(0, 3) == 0 ? Pick(2, 3) : 1);
        Button(B, true);
        for (int Step = Pick(1, 4); Step > 0; --Step) {
          const auto [X2, Y2] = Target();
          MoveTo(X2, Y2);
        }
        Button(B, false);
      } else if (Kind < 58) { // double click
        MoveTo(X, Y);
        Click(1);
        Click(1);
      } else if (Kind < 59) {
        // Select a word by a double click, wait until a press is no longer a triple click, then
        // press on the word, move a little (less than the distance that starts a drag) and then
        // far out of the box, as a hurried hand does.
        const auto [MX, MY] = Inside(Controls["Memo1"]);
        MoveTo(MX, MY);
        Click(1);
        Click(1);
        std::this_thread::sleep_for(450ms);
        Button(1, true);
        MoveTo(MX + Pick(1, 5), MY);
        std::this_thread::sleep_for(100ms);
        MoveTo(MX + Pick(400, 900), MY + Pick(-200, 200));
        Button(1, false);
      } else if (Kind < 65) { // wheel
        MoveTo(X, Y);
        Click(static_cast<unsigned>(Pick(4, 5)));
      } else if (Kind < 70) {
        Tap(XK_Tab, Pick(0, 3) == 0 ? XK_Shift_L : NoSymbol);
      } else if (Kind < 73) {
        Tap(XK_space);
      } else if (Kind < 76) {
        Tap(Pick(0, 1) ? XK_Return : XK_KP_Enter);
      } else if (Kind < 78) {
        Tap(XK_Escape);
      } else if (Kind < 82) {
        Tap(XK_v, XK_Control_L);
      } else if (Kind < 86) {
        Tap(XK_Insert, XK_Shift_L);
      } else if (Kind < 88) {
        Tap(XK_a, XK_Control_L);
      } else if (Kind < 92) {
        // The menus' edits by their shortcuts: undo, redo, new, save, open, copy (never quit).
        const KeySym Keys[] = {XK_z, XK_z, XK_y, XK_n, XK_s, XK_o, XK_c};
        const KeySym Letter = Keys[Pick(0, std::size(Keys) - 1)];
        if (Pick(0, 3) == 0 && Letter == XK_z) {
          Key(XK_Control_L, true);
          Tap(XK_z, XK_Shift_L);
          Key(XK_Control_L, false);
        } else {
          Tap(Letter, XK_Control_L);
        }
      } else {
        Tap(Letters[Pick(0, std::size(Letters) - 1)]);
      }
      if (!Program->Alive())
        break;
    }
    ReleaseEverything();
    Listen();
    ASSERT_TRUE(Program->Alive()) << "the program ended during the burst that ends at event "
                                  << Event << ": " << Program->HowItEnded() << "\n"
                                  << Joined(Program->Errors->Drain());
    const bool Answered = Answers();
    const auto Problems = Complaints();
    ASSERT_TRUE(Problems.empty()) << "after event " << Event << ":\n" << Joined(Problems);
    ASSERT_TRUE(Program->Alive()) << "the program ended after event " << Event << ": "
                                  << Program->HowItEnded();
    ASSERT_TRUE(Answered) << "the window stopped answering after event " << Event
                          << ": a click on \"Make random circles\" did not change the surface "
                             "within 2 s; the screen is in "
                          << SaveScreen() << "; the program said last:\n"
                          << Joined(LastSaid());
    const std::string Missed = KeysInTheInstructionsReachTheFigure();
    ASSERT_TRUE(Missed.empty()) << "after event " << Event << ": " << Missed
                                << "; the screen is in " << SaveScreen()
                                << "; the program said last:\n"
                                << Joined(LastSaid());
  }
  const double Seconds = std::chrono::duration<double>(TClock::now() - Started).count();
  std::printf("storm: %ld events (%ld X requests) in %.1f s, seed %u\n", Events, Sent, Seconds,
              Seed);
  RecordProperty("StormEvents", static_cast<int>(Events));
}

} // namespace
