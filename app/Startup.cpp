/*
 * Holds back Qt's log output while the program starts, so that a fatal failure to open a display
 * ends in one explained error instead of a run of raw messages. The guard's constructor installs
 * Hold, which queues messages in a list shared at file level; Started puts the previous handler
 * back and replays the queue in order. A fatal message instead turns the whole queue into an
 * explanation and ends the process. NoDisplayMessage is a separate check of the environment that
 * needs no guard.
 */
#include "app/Startup.h"

#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The message context is not kept, since its pointers need not outlive the handler call; the
// replay passes an empty one.
struct THeld {
  QtMsgType Type;
  QString Message;
};

// Qt's message handler is a plain function, so what it holds back lives here.
QList<THeld>* HeldMessages = nullptr;
QtMessageHandler PassOn = nullptr;

// The context of the start-up messages for the translations.
struct TStartupMessages {
  Q_DECLARE_TR_FUNCTIONS(TStartupMessages)
};

QString NoDisplayText() {
  return TStartupMessages::tr(
      "no display found (DISPLAY and WAYLAND_DISPLAY are unset); start the program from a "
      "desktop session, or without a screen on a virtual display: xvfb-run monge-circles.");
}

} // namespace

TStartupGuard::TStartupGuard() {
  HeldMessages = new QList<THeld>;
  Previous = qInstallMessageHandler(Hold);
  PassOn = Previous;
}

TStartupGuard::~TStartupGuard() {
  // A null list means Started has already run; it dereferences the list, so it must not run again.
  if (HeldMessages)
    Started();
}

void TStartupGuard::Started() {
  // The previous handler goes back first, so anything logged during the replay no longer reaches
  // Hold.
  qInstallMessageHandler(Previous);
  const QList<THeld> Held = std::move(*HeldMessages);
  delete HeldMessages;
  HeldMessages = nullptr;
  for (const THeld& M : Held) {
    if (Previous)
      Previous(M.Type, QMessageLogContext(), M.Message);
    else
      std::fprintf(stderr, "%s\n", qPrintable(M.Message));
  }
}

void TStartupGuard::Hold(QtMsgType Type, const QMessageLogContext& Context,
                         const QString& Message) {
  if (!HeldMessages) {
    if (PassOn)
      PassOn(Type, Context, Message);
    return;
  }
  if (Type != QtFatalMsg) {
    HeldMessages->append({Type, Message});
    return;
  }
  // Qt is about to abort: say in one line what went wrong, and end the program ourselves.
  QStringList Said;
  for (const THeld& M : *HeldMessages)
    Said.append(M.Message);
  Said.append(Message);
  SayError(Explanation(Said));
  // _Exit runs no destructors or exit handlers and need not flush streams, so the error is flushed
  // by hand.
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

QString TStartupGuard::Explanation(const QStringList& Said) {
  static const QRegularExpression Missing(
      QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
  static const QRegularExpression Unreachable(
      QStringLiteral("could not connect to display ?(.*)$"));
  static const QRegularExpression Available(
      QStringLiteral("Available platform plugins are: (.*)\\."));
  QString MissingPlugin, Display, Plugins;
  bool DisplayFailed = false;
  for (const QString& Line : Said) {
    for (const QString& Part : Line.split(QLatin1Char('\n'))) {
      if (const auto M = Missing.match(Part); M.hasMatch() && MissingPlugin.isEmpty())
        MissingPlugin = M.captured(1);
      // "could not connect to display :5" gives ":5"; with nothing after "display" the name stays
      // empty, which later selects the no-display text.
      if (const auto M = Unreachable.match(Part); M.hasMatch()) {
        DisplayFailed = true;
        Display = M.captured(1).trimmed();
      }
      if (const auto M = Available.match(Part); M.hasMatch())
        Plugins = M.captured(1);
    }
  }
  if (MissingPlugin.startsWith(QLatin1String("wayland")))
    return TStartupMessages::tr(
        "this is a Wayland session and Qt's Wayland platform plugin is not installed: install "
        "the package qt6-wayland, or run the program with QT_QPA_PLATFORM=xcb.");
  // A missing plugin outranks a failed connection, and both names go into one arg call so that a
  // "%2" inside the first is not replaced.
  if (!MissingPlugin.isEmpty())
    return TStartupMessages::tr(
               "there is no display platform \u201c%1\u201d (set by QT_QPA_PLATFORM or "
               "-platform); the installed ones are: %2; unset QT_QPA_PLATFORM or choose one of "
               "them.")
        .arg(MissingPlugin, Plugins.isEmpty() ? TStartupMessages::tr("none") : Plugins);
  // xcb asked for (by QT_QPA_PLATFORM or -platform) with no DISPLAY set.
  if (DisplayFailed && Display.isEmpty())
    return NoDisplayText();
  if (DisplayFailed)
    return TStartupMessages::tr(
               "cannot open the X display \u201c%1\u201d (DISPLAY); start the program from a "
               "desktop session, or without a screen on a virtual display: xvfb-run "
               "monge-circles.")
        .arg(Display);
  return TStartupMessages::tr("no display platform could be started (%1).")
      .arg(Said.isEmpty() ? QString() : Said.last().section(QLatin1Char('\n'), 0, 0));
}

QString NoDisplayMessage() {
  const auto Set = [](const char* Name) { return !qEnvironmentVariableIsEmpty(Name); };
  // A platform chosen explicitly may need no display, so any of the three being non-empty gives an
  // empty result.
  if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY"))
    return {};
  return NoDisplayText();
}
