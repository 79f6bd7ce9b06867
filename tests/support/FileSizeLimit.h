#pragma once

// A full disk, as near as a test can come to one even as root: a limit on the size of any file
// this process writes, for as long as the object lives. A write beyond it fails with EFBIG, as it
// would on a full disk, and the signal the kernel would send for it is ignored meanwhile.

#include <sys/resource.h>

#include <csignal>

class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t Bytes) {
    if (getrlimit(RLIMIT_FSIZE, &Saved) != 0)
      return;
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Limit = Saved;
    Limit.rlim_cur = Bytes;
    Active = setrlimit(RLIMIT_FSIZE, &Limit) == 0;
  }
  ~TFileSizeLimit() {
    if (Active)
      setrlimit(RLIMIT_FSIZE, &Saved);
    if (OldHandler != SIG_ERR)
      std::signal(SIGXFSZ, OldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  // Whether the limit is in force; a test without it proves nothing.
  bool Active = false;

private:
  rlimit Saved{};
  void (*OldHandler)(int) = SIG_ERR;
};
