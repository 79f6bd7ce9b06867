#include "app/CommandLine.h"
#include "app/Languages.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "figure/Designed.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

namespace {

// Help, the version, exports and complaints need no display: they run on Qt's offscreen
// platform. Qt's own options are not handed to Qt here, since a platform they name (one that
// does not exist, a display that cannot be reached) would end the program before it said a word.
int RunCommand(char* Program, const QStringList& Arguments) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int Count = 1;
  char* ProgramOnly[] = {Program, nullptr};
  QGuiApplication Application(Count, ProgramOnly);
  InstallTranslators(Application);
  // Read again with the translations in place, so that the words are in the user's language.
  return RunWithoutWindow(ParseCommandLine(Arguments));
}

int RunWindow(int argc, char* argv[], const TCommand& Command) {
  // With -platform, Qt is asked for a platform that may need no display at all.
  if (Command.Platform.isEmpty() && !NoDisplayMessage().isEmpty()) {
    // Said in the user's language, which needs an application but no display.
    int Count = 1;
    char* ProgramOnly[] = {argv[0], nullptr};
    QCoreApplication Words(Count, ProgramOnly);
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
  // Before a file is opened, whose lesson shows what it keeps.
  Window.RestoreSession();
  if (Command.Random)
    Window.StartWith(RandomFigure(Command.Seed.value_or(ClockSeed())),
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
  // Decoded once, before Qt takes its own options out of argv.
  const QStringList Arguments = DecodeArguments(argc, argv);
  const TCommand Command = ParseCommandLine(Arguments);
  if (Command.Action == TCommand::TAction::Window)
    return RunWindow(argc, argv, Command);
  return RunCommand(argv[0], Arguments);
}
