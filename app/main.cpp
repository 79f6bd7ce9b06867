#include "app/CommandLine.h"
#include "app/Languages.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

QStringList Arguments(int argc, char* argv[]) {
  QStringList List;
  for (int I = 0; I < argc; ++I)
    List.append(QString::fromLocal8Bit(argv[I]));
  return List;
}

// Help, the version and exports need no display: they run on Qt's offscreen platform.
int RunWithoutWindow(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication Application(argc, argv);
  InstallTranslators(Application);
  const TCommand Command = ParseCommandLine(QCoreApplication::arguments());
  switch (Command.Action) {
  case TCommand::TAction::Help:
  case TCommand::TAction::Version:
    std::printf("%s\n", qPrintable(Command.Text.trimmed()));
    return kExitDone;
  case TCommand::TAction::Export:
    return RunExport(Command);
  default:
    return kExitUsage;
  }
}

int RunWindow(int argc, char* argv[], const TCommand& Command) {
  if (!NoDisplayMessage().isEmpty()) {
    // Said in the user's language, which needs an application but no display.
    QCoreApplication Words(argc, argv);
    InstallTranslators(Words);
    SayError(NoDisplayMessage());
    return kExitUsage;
  }
  TStartupGuard Guard;
  QApplication Application(argc, argv);
  Guard.Started();
  InstallTranslators(Application);
  QApplication::setApplicationDisplayName(TMainWindow::tr("Monge's Circle Theorem"));
  QApplication::setDesktopFileName(QStringLiteral("org.mongecircles.MongeCircles"));

  TMainWindow Window;
  if (Command.Random)
    Window.StartWith(RandomFigure(Command.Seed.value_or(static_cast<uint32_t>(
                         std::chrono::system_clock::now().time_since_epoch().count()))),
                     TForm1::tr("Make Random Circles"));
  Window.PlaceOnScreen();
  Window.show();
  // A file that does not open leaves the window empty and says why, over the window.
  if (!Command.File.isEmpty())
    QTimer::singleShot(0, &Window, [&Window, File = Command.File] { Window.OpenFile(File); });
  return Application.exec();
}

} // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("monge-circles"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MONGE_VERSION));
  const TCommand Command = ParseCommandLine(Arguments(argc, argv));
  switch (Command.Action) {
  case TCommand::TAction::WrongUsage: {
    // Read again with the translations in place, so that the message is in the user's language.
    QCoreApplication Application(argc, argv);
    InstallTranslators(Application);
    const TCommand Again = ParseCommandLine(QCoreApplication::arguments());
    SayError(QCoreApplication::translate("TCommandLine", "%1 (see monge-circles --help).")
                 .arg(Again.Text));
    return kExitUsage;
  }
  case TCommand::TAction::Window:
    return RunWindow(argc, argv, Command);
  default:
    return RunWithoutWindow(argc, argv);
  }
}
