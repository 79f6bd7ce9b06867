// A seeded storm of user events on the main window: presses of both buttons, moves on and far
// off the surface, releases, clicks of the buttons and the footer, undo and redo, new, save and
// open (into a temporary folder, every question answered at random), and window resizes up to
// 4,000 pixels wide. After every event the figure must still be sound. STORM_EVENTS sets the
// number of events (for a longer soak), STORM_SEED the seed.

#include "StormDialogs.h"
#include "app/Controls.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "tests/support/FigureInvariants.h"
#include "tests/support/UrlRecorder.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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

TEST(MainWindow, EventStorm) {
  const long Events = EnvNumber("STORM_EVENTS", 4000);
  const auto Seed = static_cast<uint32_t>(EnvNumber("STORM_SEED", 20261222));
  std::mt19937 Rng(Seed);
  QTemporaryDir Folder;
  auto* Dialogs = new TStormDialogs(Folder.path(), Seed);
  TMainWindow Window{std::unique_ptr<TDialogs>(Dialogs)};
  Window.show();
  TForm1& Form = Window.Form();
  auto* PaintBox1 = Form.findChild<TPaintBox*>("PaintBox1");
  auto* MakeRandBtn = Form.findChild<QPushButton*>("MakeRandBtn");
  auto* ResetBtn = Form.findChild<QPushButton*>("ResetBtn");
  auto* StaticText1 = Form.findChild<TStaticText*>("StaticText1");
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
    } else if (Kind < 95) {
      QTest::mouseClick(ResetBtn, Qt::LeftButton);
    } else if (Kind < 96) {
      QTest::mouseClick(StaticText1, Qt::LeftButton);
    } else if (Kind < 99) {
      // The edits of the menus, as their shortcuts reach the window (never the menu bar).
      switch (Pick(0, 5)) {
      case 0:
      case 1:
        Window.UndoEdit();
        break;
      case 2:
        Window.RedoEdit();
        break;
      case 3:
        Window.NewFigure();
        break;
      case 4:
        Window.SaveFigure();
        break;
      default:
        Window.OpenFigure();
        break;
      }
    } else {
      Window.resize(Pick(0, 4) == 0 ? 4000 : Pick(300, 2500), Pick(300, 1400));
    }
    QCoreApplication::processEvents();
    const std::string Fault = FigureFault(F);
    ASSERT_TRUE(Fault.empty()) << "after event " << Event << ": " << Fault << "\n" << FigureText(F);
  }

  qInstallMessageHandler(Previous);
  EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join('\n').toStdString();
  EXPECT_FALSE(Recorder.Opened.isEmpty()) << "the footer was clicked and no browser started";
  EXPECT_GT(Dialogs->Errors, 0) << "a broken file was opened and said so";
  RecordProperty("StormEvents", static_cast<int>(Events));
}

} // namespace
