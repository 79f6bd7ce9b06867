// A seeded storm of user events on the real window: presses of both buttons, moves on and far
// off the surface, releases, clicks of the buttons and the footer, and window resizes up to
// 4,000 pixels wide. After every event the figure must still be sound. STORM_EVENTS sets the
// number of events (for a longer soak), STORM_SEED the seed.

#include "UrlRecorder.h"
#include "WidgetTest.h"

#include <QDesktopServices>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace {

// Ends the process when an event takes far too long: a hang fails here, not on CI's clock.
class TWatchdog {
public:
  explicit TWatchdog(std::chrono::seconds Limit)
      : Thread([this, Limit] {
          auto Last = Progress.load();
          auto Since = std::chrono::steady_clock::now();
          while (!Done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const auto Now = Progress.load();
            if (Now != Last) {
              Last = Now;
              Since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - Since > Limit) {
              std::fprintf(stderr, "watchdog: event %ld did not return within %lld s\n", Now,
                           static_cast<long long>(Limit.count()));
              std::_Exit(3);
            }
          }
        }) {}
  ~TWatchdog() {
    Done = true;
    Thread.join();
  }
  void Tick(long Event) { Progress = Event; }

private:
  std::atomic<long> Progress{0};
  std::atomic<bool> Done{false};
  std::thread Thread;
};

// Any Qt warning during the storm is a failure.
QStringList Warnings;
void RecordWarnings(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type != QtDebugMsg && Type != QtInfoMsg)
    Warnings.append(Message);
}

long EnvNumber(const char* Name, long Default) {
  const QByteArray Value = qgetenv(Name);
  bool Ok = false;
  const long N = Value.toLong(&Ok);
  return Ok && N > 0 ? N : Default;
}

void CheckFigure(const TFigure& F, bool Sizing, long Event) {
  SCOPED_TRACE(testing::Message() << "after event " << Event);
  ASSERT_GE(F.CircleCount, 0);
  ASSERT_LE(F.CircleCount, 3);
  ASSERT_GE(F.DragIndex, 0);
  ASSERT_LE(F.DragIndex, F.CircleCount);
  for (int K = 1; K <= 3; ++K)
    ASSERT_EQ(F.TangentLines[2 * K - 1] == UnsetLine, F.TangentLines[2 * K] == UnsetLine) << K;
  ASSERT_EQ(F.RedLine1 == UnsetLine, F.RedLine2 == UnsetLine);
  if (F.CircleCount == 3 && F.HasRedLine()) {
    for (int K = 1; K <= 3; ++K)
      ASSERT_NE(F.TangentLines[2 * K - 1], UnsetLine) << "red line without pair " << K;
  }
  if (Sizing && F.DragIndex > 0) {
    ASSERT_GE(F.Circles[F.DragIndex].R, 4);
  }
}

TEST_F(WindowTest, EventStorm) {
  const long Events = EnvNumber("STORM_EVENTS", 4000);
  const auto Seed = static_cast<uint32_t>(EnvNumber("STORM_SEED", 20261222));
  std::mt19937 Rng(Seed);
  const auto Pick = [&Rng](int Lo, int Hi) {
    return std::uniform_int_distribution<int>(Lo, Hi)(Rng);
  };
  const auto AnyPoint = [&]() {
    switch (Pick(0, 3)) {
    case 0: // far off the surface, as a drag across a large screen gives
      return QPoint(Pick(-100000, 100000), Pick(-100000, 100000));
    case 1: // just around it
      return QPoint(Pick(-200, 800), Pick(-200, 800));
    default:
      return QPoint(Pick(0, 568), Pick(0, 568));
    }
  };

  TUrlRecorder Recorder;
  const QtMessageHandler Previous = qInstallMessageHandler(RecordWarnings);
  TWatchdog Watchdog(std::chrono::seconds(20));

  const TFigure& F = Form.Figure();
  Qt::MouseButtons Held;
  for (long Event = 1; Event <= Events && !HasFatalFailure(); ++Event) {
    Watchdog.Tick(Event);
    const int Kind = Pick(0, 99);
    if (Kind < 25) {
      const Qt::MouseButton Button = Pick(0, 3) == 0 ? Qt::RightButton : Qt::LeftButton;
      QTest::mousePress(PaintBox1, Button, {}, AnyPoint());
      Held |= Button;
    } else if (Kind < 70) {
      QTest::mouseMove(PaintBox1, AnyPoint());
    } else if (Kind < 88) {
      const Qt::MouseButton Button =
          Held & Qt::LeftButton ? Qt::LeftButton : (Held ? Qt::RightButton : Qt::LeftButton);
      QTest::mouseRelease(PaintBox1, Button, {}, AnyPoint());
      Held &= ~Button;
    } else if (Kind < 93) {
      QTest::mouseClick(MakeRandBtn, Qt::LeftButton);
    } else if (Kind < 96) {
      QTest::mouseClick(ResetBtn, Qt::LeftButton);
    } else if (Kind < 97) {
      QTest::mouseClick(StaticText1, Qt::LeftButton);
    } else {
      Form.resize(Pick(0, 4) == 0 ? 4000 : Pick(300, 2500), Pick(300, 1400));
    }
    QCoreApplication::processEvents();
    CheckFigure(F, !F.MovingCenter, Event);
  }

  qInstallMessageHandler(Previous);
  EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join('\n').toStdString();
  EXPECT_FALSE(Recorder.Opened.isEmpty()) << "the footer was clicked and no browser started";
  RecordProperty("StormEvents", static_cast<int>(Events));
}

} // namespace
