#pragma once

// Starting on a desktop that cannot show the window: instead of Qt's abort with a page of
// plugin diagnostics, one line that says what is missing and what to do, and exit status 1.

#include <QList>
#include <QString>
#include <QtGlobal>

// Holds back Qt's messages from creating the application until it is known whether the display
// platform started. Create it before the QApplication; call Started() once that exists.
class TStartupGuard {
public:
  TStartupGuard();
  ~TStartupGuard();
  TStartupGuard(const TStartupGuard&) = delete;
  TStartupGuard& operator=(const TStartupGuard&) = delete;

  // Passes on what Qt said while starting and lets its messages through from now on.
  void Started();

  // The message to print (after the program's name) when Qt gave up, from what it said before:
  // a platform plugin it could not find, a display it could not open, the plugins it has.
  [[nodiscard]] static QString Explanation(const QStringList& Said);

private:
  static void Hold(QtMsgType Type, const QMessageLogContext& Context, const QString& Message);
  QtMessageHandler Previous = nullptr;
};

// The message (to print after the program's name) saying why the window cannot open when no
// display is set at all; empty when one is.
[[nodiscard]] QString NoDisplayMessage();
