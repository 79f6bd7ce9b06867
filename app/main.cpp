#include "MainForm.h"
#include "Startup.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  if (const QString Message = NoDisplayMessage(); !Message.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(Message));
    return EXIT_FAILURE;
  }
  TStartupGuard Guard;
  QApplication Application(argc, argv);
  Guard.Started();
  QApplication::setApplicationName(QStringLiteral("monge-circles"));
  QApplication::setApplicationDisplayName(QStringLiteral("Monge's Circle Theorem"));
  QApplication::setDesktopFileName(QStringLiteral("org.mongecircles.MongeCircles"));

  TForm1 Form1;
  const QRect Screen = Form1.screen()->availableGeometry();
  Form1.move(Screen.center() - Form1.rect().center());
  Form1.show();
  return Application.exec();
}
