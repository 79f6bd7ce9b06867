#pragma once

// What a file held when the program last read or wrote it, so that a change another program has
// made since is noticed before it is written over or left unseen.

#include <QByteArray>
#include <QString>

#include <cstdint>

struct TFileStamp {
  // False when nothing was there, or nothing that could be examined.
  bool Exists = false;
  int64_t Size = 0;
  // Nanoseconds since the epoch, as the file system keeps it.
  int64_t ModifiedNs = 0;
  // SHA-256 of the bytes; empty when they were not read (not a plain file, unreadable, or longer
  // than the stamp was told to read).
  QByteArray Sha256;

  bool operator==(const TFileStamp&) const = default;
};

// The file at Path as it is now. Only a plain file of at most HashLimit bytes is read, so that
// neither a pipe nor a huge file put in its place holds the program up.
[[nodiscard]] TFileStamp StampFile(const QString& Path, int64_t HashLimit);

// The file at Path just written with Bytes. The bytes are the ones written, not the ones read
// back, so that another program's write in between still shows as a change.
[[nodiscard]] TFileStamp StampWritten(const QString& Path, const QByteArray& Bytes);

// True when Now holds other bytes than Then: another program has written the file since. A touch
// that keeps the bytes is none, and neither is a file that has gone (deleted or renamed away):
// it leaves nothing to lose. Where Then knew no file, anything there now is one.
[[nodiscard]] bool ChangedSince(const TFileStamp& Then, const TFileStamp& Now);
