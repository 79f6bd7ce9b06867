// A file's stamp tells another program's write from a touch, from the file going away, and from
// nothing at all, whatever the clock's resolution; and looking never waits on a pipe.

#include "document/FileStamp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Gives each test a path in its own temporary folder, with no file there until Write makes one.
// The tests stamp the file, alter it, stamp it again and hand both stamps to ChangedSince, the
// earlier one first. SetTime pins the modification time after a write, so a case decides whether
// the time gives the change away or hides it.
class FileStampTest : public testing::Test {
protected:
  // 1,048,576 bytes, far more than the tests write, so stamps taken with it carry a hash.
  static constexpr int64_t kLimit = 1 << 20;

  QString Path() const { return Folder.filePath(QStringLiteral("fig.monge")); }
  QByteArray Name() const { return QFile::encodeName(Path()); }

  void Write(const QByteArray& Bytes) const {
    QFile File(Path());
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(File.write(Bytes), Bytes.size());
  }
  // Sets the file's modification time, as a coarse clock or a careful program leaves it.
  void SetTime(int64_t Seconds) const {
    // The first entry is the access time, the second the modification time. With zero nanoseconds,
    // 1,700,000,000 s must come back as exactly 1,700,000,000 × 10^9 in ModifiedNs.
    const timespec Times[2] = {{Seconds, 0}, {Seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Name().constData(), Times, 0), 0);
  }

  QTemporaryDir Folder;
};

TEST_F(FileStampTest, AChangeIsTheBytesNotTheTime) {
  const QByteArray Original = "{\"circles\": [1]}\n";
  struct Case {
    const char* What;
    std::function<void()> Do;
    // False also where the file has gone: ChangedSince answers for a file that is there now.
    bool Changed;
  };
  const Case Cases[] = {
      {"nothing done", [] {}, false},
      {"touched", [this] { SetTime(1'800'000'000); }, false},
      {"written again, same bytes", [&, this] { Write(Original); }, false},
      {"same size, other bytes, same time",
       [this] {
         Write("{\"circles\": [2]}\n");
         // Both texts are 17 bytes long and the time is the one set before the first stamp, so
         // only the hash can tell them apart.
         SetTime(1'700'000'000);
       },
       true},
      {"longer", [this] { Write("{\"circles\": [1, 2]}\n"); }, true},
      {"emptied", [this] { Write({}); }, true},
      {"deleted", [this] { QFile::remove(Path()); }, false},
      {"renamed away", [this] { QFile::rename(Path(), Path() + QStringLiteral(".old")); }, false},
      {"replaced by another file",
       [this] {
         QFile::rename(Path(), Path() + QStringLiteral(".old"));
         Write("{\"circles\": [3]}\n");
         SetTime(1'700'000'000);
       },
       true},
      {"replaced by a pipe",
       [this] {
         QFile::remove(Path());
         // Nothing ever opens this pipe for writing, so a plain blocking open for reading would
         // hang the second stamp.
         ASSERT_EQ(::mkfifo(Name().constData(), 0600), 0);
       },
       true},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    QFile::remove(Path());
    Write(Original);
    SetTime(1'700'000'000);
    const TFileStamp Then = StampFile(Path(), kLimit);
    ASSERT_TRUE(Then.Exists);
    EXPECT_EQ(Then.Size, Original.size());
    EXPECT_EQ(Then.ModifiedNs, 1'700'000'000'000'000'000);
    // The raw digest, not its 64 hexadecimal digits.
    EXPECT_EQ(Then.Sha256.size(), 32);
    C.Do();
    EXPECT_EQ(ChangedSince(Then, StampFile(Path(), kLimit)), C.Changed);
  }
}

TEST_F(FileStampTest, WhatWasWrittenIsRememberedNotWhatIsReadBack) {
  const QByteArray Ours = "ours\n";
  Write(Ours);
  const TFileStamp Saved = StampWritten(Path(), Ours);
  EXPECT_FALSE(ChangedSince(Saved, StampFile(Path(), kLimit)));
  // Another program wrote between the save and its stamp.
  Write("them\n");
  // Both texts are 5 bytes long. Had StampWritten hashed what is on disk, the two stamps would
  // agree and the other program's write would go unnoticed.
  EXPECT_TRUE(ChangedSince(StampWritten(Path(), Ours), StampFile(Path(), kLimit)));
}

TEST_F(FileStampTest, NoFileKnownThenAnyFileNowIsAChange) {
  const TFileStamp Nothing = StampFile(Path(), kLimit);
  EXPECT_FALSE(Nothing.Exists);
  EXPECT_FALSE(ChangedSince(Nothing, StampFile(Path(), kLimit)));
  Write("x");
  EXPECT_TRUE(ChangedSince(Nothing, StampFile(Path(), kLimit)));
}

TEST_F(FileStampTest, AFileBeyondTheLimitIsNotReadButStillTold) {
  Write(QByteArray(100, 'a'));
  SetTime(1'700'000'000);
  // 100 bytes against a limit of 10: the stamp has no hash, leaving size and time to compare.
  const TFileStamp Then = StampFile(Path(), 10);
  EXPECT_TRUE(Then.Exists);
  EXPECT_TRUE(Then.Sha256.isEmpty());
  EXPECT_FALSE(ChangedSince(Then, StampFile(Path(), 10)));
  Write(QByteArray(100, 'b'));
  // The size is still 100 and there is no hash, so this one second is what shows the change.
  SetTime(1'700'000'001);
  EXPECT_TRUE(ChangedSince(Then, StampFile(Path(), 10)));
}

// A file of the system is stamped by what stat says, never read: /proc/kmsg would hold the
// program up until the kernel logs something, and take that away from whoever reads the log.
TEST_F(FileStampTest, AFileOfTheSystemIsNotRead) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/version"), Path()));
  for (const QString& Name : {QStringLiteral("/proc/version"), Path()}) {
    const TFileStamp Stamp = StampFile(Name, kLimit);
    EXPECT_TRUE(Stamp.Exists) << Name.toStdString();
    EXPECT_TRUE(Stamp.Sha256.isEmpty()) << Name.toStdString();
  }
}

} // namespace
