// Times one start of a program on the X display in DISPLAY: from the fork to the moment the X
// server maps its first top-level window, and to the first drawing into that window. Prints the
// two in milliseconds, "map paint", then ends the program.
//
//   startup_timer [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//
// Everything is driven by events: the server reports new top-level windows and their mapping
// through SubstructureNotify on the root window, and the first drawing through a DAMAGE object
// made on the window as soon as the server announces it; a program draws only once it has been
// told of the exposure, a round trip after the map, by which time that object is in place.
// Without a window manager the server exposes a window in the same request that maps it, so
// "map" is also the moment of exposure.
// Written against xcb alone, because the DAMAGE requests are sent by hand (its development
// headers are not among the build's packages).

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;

xcb_extension_t DamageExtension = {"DAMAGE", 0};
constexpr uint8_t kDamageQueryVersion = 0;
constexpr uint8_t kDamageCreate = 1;
// One event for the first drawing; the level that reports nothing more until it is cleared.
constexpr uint8_t kDamageReportNonEmpty = 3;

struct TDamageQueryVersion {
  uint8_t MajorOpcode;
  uint8_t MinorOpcode;
  uint16_t Length;
  uint32_t ClientMajor;
  uint32_t ClientMinor;
};

struct TDamageCreate {
  uint8_t MajorOpcode;
  uint8_t MinorOpcode;
  uint16_t Length;
  uint32_t Damage;
  uint32_t Drawable;
  uint8_t Level;
  uint8_t Pad[3];
};

struct TDamageNotify {
  uint8_t ResponseType;
  uint8_t Level;
  uint16_t Sequence;
  uint32_t Drawable;
};

[[noreturn]] void Fail(const std::string& Message) {
  std::fprintf(stderr, "startup_timer: %s\n", Message.c_str());
  std::exit(EXIT_FAILURE);
}

// xcb_send_request wants two free slots before the request's own parts.
template <typename TRequest>
unsigned SendDamageRequest(xcb_connection_t* Connection, uint8_t Opcode, bool HasReply,
                           TRequest& Request) {
  const xcb_protocol_request_t Protocol = {2, &DamageExtension, Opcode,
                                           static_cast<uint8_t>(HasReply ? 0 : 1)};
  iovec Parts[4] = {};
  Parts[2].iov_base = &Request;
  Parts[2].iov_len = sizeof(Request);
  Parts[3].iov_base = nullptr;
  Parts[3].iov_len = -sizeof(Request) & 3;
  return xcb_send_request(Connection, XCB_REQUEST_CHECKED, Parts + 2, &Protocol);
}

// The first event code of DAMAGE, once the server has agreed on its version.
uint8_t StartDamage(xcb_connection_t* Connection) {
  const xcb_query_extension_reply_t* Extension =
      xcb_get_extension_data(Connection, &DamageExtension);
  if (!Extension || !Extension->present)
    Fail("the X server has no DAMAGE extension");
  TDamageQueryVersion Request = {};
  Request.ClientMajor = 1;
  Request.ClientMinor = 1;
  const unsigned Sequence = SendDamageRequest(Connection, kDamageQueryVersion, true, Request);
  xcb_generic_error_t* Error = nullptr;
  std::free(xcb_wait_for_reply(Connection, Sequence, &Error));
  if (Error) {
    std::free(Error);
    Fail("the X server refused DAMAGE 1.1");
  }
  return Extension->first_event;
}

void WatchDrawing(xcb_connection_t* Connection, xcb_window_t Window) {
  TDamageCreate Request = {};
  Request.Damage = xcb_generate_id(Connection);
  Request.Drawable = Window;
  Request.Level = kDamageReportNonEmpty;
  SendDamageRequest(Connection, kDamageCreate, false, Request);
}

int OpenProcessHandle(pid_t Child) {
  return static_cast<int>(syscall(SYS_pidfd_open, Child, 0));
}

// Runs PROGRAM in a child whose exec failure comes back through a pipe that closes on exec.
pid_t Start(char** Program) {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0)
    Fail("cannot make a pipe");
  const pid_t Child = fork();
  if (Child < 0)
    Fail("cannot fork");
  if (Child == 0) {
    close(Pipe[0]);
    execvp(Program[0], Program);
    const int Error = errno;
    (void)!write(Pipe[1], &Error, sizeof Error);
    _exit(127);
  }
  close(Pipe[1]);
  int Error = 0;
  if (read(Pipe[0], &Error, sizeof Error) == static_cast<ssize_t>(sizeof Error))
    Fail(std::string("cannot run ") + Program[0] + ": " + std::strerror(Error));
  close(Pipe[0]);
  return Child;
}

void End(pid_t Child) {
  kill(Child, SIGTERM);
  int Status = 0;
  waitpid(Child, &Status, 0);
}

double Milliseconds(TClock::time_point From, TClock::time_point To) {
  return std::chrono::duration<double, std::milli>(To - From).count();
}

} // namespace

int main(int argc, char* argv[]) {
  int First = 1;
  double TimeoutSeconds = 30;
  if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
    TimeoutSeconds = std::atof(argv[2]);
    First = 3;
  }
  if (First >= argc || TimeoutSeconds <= 0) {
    std::fprintf(stderr, "usage: startup_timer [--timeout SECONDS] PROGRAM [ARGUMENTS...]\n");
    return 2;
  }

  xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(Connection))
    Fail("cannot open the X display (DISPLAY)");
  const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
  const uint8_t DamageNotify = StartDamage(Connection);
  const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t Cookie =
      xcb_change_window_attributes_checked(Connection, Root, XCB_CW_EVENT_MASK, &Mask);
  if (xcb_generic_error_t* Error = xcb_request_check(Connection, Cookie)) {
    std::free(Error);
    Fail("cannot watch the root window");
  }

  const TClock::time_point Started = TClock::now();
  const pid_t Child = Start(argv + First);
  const int ChildHandle = OpenProcessHandle(Child);
  const TClock::time_point Deadline = Started + std::chrono::duration_cast<TClock::duration>(
                                                    std::chrono::duration<double>(TimeoutSeconds));

  // Windows made since the start, by the only client that starts now; menus and tool tips
  // (override-redirect) are not the top-level window.
  std::set<xcb_window_t> NewWindows;
  xcb_window_t Shown = XCB_NONE;
  std::optional<TClock::time_point> Mapped, Painted;
  pollfd Watched[2] = {{xcb_get_file_descriptor(Connection), POLLIN, 0}, {ChildHandle, POLLIN, 0}};
  while (!Mapped || !Painted) {
    while (xcb_generic_event_t* Event = xcb_poll_for_event(Connection)) {
      const TClock::time_point Now = TClock::now();
      const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> Owned(Event, &std::free);
      const uint8_t Type = Event->response_type & 0x7f;
      if (Type == XCB_CREATE_NOTIFY) {
        const auto* Created = reinterpret_cast<xcb_create_notify_event_t*>(Event);
        if (Created->parent == Root && !Created->override_redirect) {
          NewWindows.insert(Created->window);
          WatchDrawing(Connection, Created->window);
          xcb_flush(Connection);
        }
      } else if (Type == XCB_MAP_NOTIFY) {
        const auto* Map = reinterpret_cast<xcb_map_notify_event_t*>(Event);
        if (!Mapped && NewWindows.count(Map->window)) {
          Mapped = Now;
          Shown = Map->window;
        }
      } else if (Type == DamageNotify) {
        const auto* Damage = reinterpret_cast<TDamageNotify*>(Event);
        if (Mapped && !Painted && Damage->Drawable == Shown)
          Painted = Now;
      }
    }
    if (Mapped && Painted)
      break;
    if (xcb_connection_has_error(Connection))
      Fail("lost the X display");
    const auto Left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now());
    if (Left.count() <= 0) {
      End(Child);
      Fail("no window was shown within the timeout");
    }
    poll(Watched, ChildHandle >= 0 ? 2 : 1, static_cast<int>(Left.count()) + 1);
    if (ChildHandle >= 0 && (Watched[1].revents & POLLIN)) {
      int Status = 0;
      waitpid(Child, &Status, 0);
      Fail(Mapped ? "the program ended before drawing its window"
                  : "the program ended before showing a window");
    }
  }
  End(Child);
  std::printf("%.2f %.2f\n", Milliseconds(Started, *Mapped), Milliseconds(Started, *Painted));
  xcb_disconnect(Connection);
  return EXIT_SUCCESS;
}
