#include "MainForm.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a long trace when it finds no display; say it in one line instead.
bool HasDisplay() {
  const auto Set = [](const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
  };
  return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::fputs("monge-circles: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
               "to run it headless, use: xvfb-run make run\n",
               stderr);
    return EXIT_FAILURE;
  }
  QApplication Application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("monge-circles"));
  QApplication::setApplicationDisplayName(QStringLiteral("Monge's Circle Theorem"));
  QApplication::setDesktopFileName(QStringLiteral("org.mongecircles.MongeCircles"));

  TForm1 Form1;
  const QRect Screen = Form1.screen()->availableGeometry();
  Form1.move(Screen.center() - Form1.rect().center());
  Form1.show();
  return Application.exec();
}
