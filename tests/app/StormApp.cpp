// The program as the X11 event storm drives it: the real window on the real platform, with a
// stub for the desktop's URL service, its questions answered at random (files go into the folder
// given as the first argument), every Qt warning on standard error behind a marker the storm
// looks for, and the figure checked after every input event. Once shown it prints where its
// controls are on the screen, then runs until it is ended. It reports the undo history's length
// when an input event changed it, whether the instructions box has an edit of its own to undo, and
// each figure put on the clipboard: for the storm's check that the window's keys reach the figure
// while the box has the focus.

#include "StormDialogs.h"
#include "app/Controls.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "document/FigureFile.h"
#include "drawing/FigureExport.h"
#include "tests/support/FigureInvariants.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

void PrintWarnings(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type == QtDebugMsg || Type == QtInfoMsg)
    return;
  std::fprintf(stderr, "qt-warning: %s\n", qPrintable(Message));
  std::fflush(stderr);
}

// Checks the figure after every input event has been handled.
class TCheckedApplication : public QApplication {
public:
  using QApplication::QApplication;
  TMainWindow* Window = nullptr;

  bool notify(QObject* Receiver, QEvent* Event) override {
    const QEvent::Type Type = Event->type();
    if ((Type == QEvent::MouseButtonPress || Type == QEvent::MouseButtonRelease ||
         Type == QEvent::MouseButtonDblClick || Type == QEvent::KeyPress) &&
        Receiver->isWidgetType() && std::getenv("STORM_TRACE")) {
      std::printf("event %d to %s (%s)\n", static_cast<int>(Type),
                  Receiver->metaObject()->className(), qPrintable(Receiver->objectName()));
      std::fflush(stdout);
    }
    const bool Handled = QApplication::notify(Receiver, Event);
    if (Window && IsInput(Type)) {
      const std::string Fault = FigureFault(Window->Form().Figure());
      if (!Fault.empty()) {
        std::fprintf(stderr, "invariant broken after event type %d: %s\n", static_cast<int>(Type),
                     Fault.c_str());
        std::fflush(stderr);
      }
      ReportHistory();
    }
    return Handled;
  }

  void ReportHistory() {
    const int Steps = Window->History().UndoCount();
    if (Steps == ReportedSteps)
      return;
    ReportedSteps = Steps;
    std::printf("history %d\n", Steps);
    std::fflush(stdout);
  }

private:
  int ReportedSteps = -1;

  static bool IsInput(QEvent::Type Type) {
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return true;
    default:
      return false;
    }
  }
};

class TUrlStub : public QObject {
  Q_OBJECT
public slots:
  void Open(const QUrl& Url) {
    std::printf("opened %s\n", qPrintable(Url.toString()));
    std::fflush(stdout);
  }
};

void PrintControl(const QWidget& Form, const char* Name) {
  const QWidget* Control = Form.findChild<QWidget*>(Name);
  if (!Control)
    return;
  const QPoint At = Control->mapToGlobal(QPoint(0, 0));
  std::printf("control %s %d %d %d %d\n", Name, At.x(), At.y(), Control->width(),
              Control->height());
}

} // namespace

int main(int argc, char* argv[]) {
  qInstallMessageHandler(PrintWarnings);
  TCheckedApplication Application(argc, argv);
  TUrlStub Stub;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &Stub, "Open");

  if (argc < 2) {
    std::fprintf(stderr, "usage: storm_app <folder for files>\n");
    return 1;
  }
  // The storm's files go into the recent figures of a settings file of its own, not the user's.
  QStandardPaths::setTestModeEnabled(true);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLocal8Bit(argv[1]) + QStringLiteral("/settings"));
  TMainWindow Window(std::make_unique<TStormDialogs>(QString::fromLocal8Bit(argv[1]), 20261222));
  Window.PlaceOnScreen();
  Window.show();
  if (!QTest::qWaitForWindowExposed(&Window)) {
    std::fprintf(stderr, "the window was never shown\n");
    return 1;
  }
  const TForm1& Form = Window.Form();
  Application.Window = &Window;
  Application.ReportHistory();
  // What the storm needs to tell a dead window from a busy one.
  QObject::connect(Form.findChild<QPushButton*>("MakeRandBtn"), &QPushButton::clicked, [] {
    std::printf("clicked MakeRandBtn\n");
    std::fflush(stdout);
  });
  QObject::connect(&Form, &TForm1::FigureEdited,
                   [](const TFigure&, const TFigure& After, const QString& Step) {
                     std::printf("edited %s: %d circles\n", qPrintable(Step), After.CircleCount);
                     std::fflush(stdout);
                   });
  QObject::connect(Form.findChild<TMemo*>("Memo1"), &TMemo::undoAvailable, [](bool Available) {
    std::printf("memo undo %d\n", Available ? 1 : 0);
    std::fflush(stdout);
  });
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [] {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    if (Data && Data->hasFormat(QString::fromLatin1(kFigureFileMimeType))) {
      std::printf("clipboard figure\n");
      std::fflush(stdout);
    }
  });

  const QPoint Origin = Form.mapToGlobal(QPoint(0, 0));
  std::printf("control Form1 %d %d %d %d\n", Origin.x(), Origin.y(), Form.width(), Form.height());
  for (const char* Name : {"PaintBox1", "Memo1", "MakeRandBtn", "ResetBtn", "StaticText1"})
    PrintControl(Form, Name);
  std::printf("ready\n");
  std::fflush(stdout);
  const int Status = Application.exec();
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  return Status;
}

#include "StormApp.moc"
