#pragma once

// The command line:
//   monge-circles [FILE]                          the window, with FILE open
//   monge-circles --random [--seed N]             the window, with a random figure
//   monge-circles FILE --export OUT [--scale N]   OUT from FILE, without a window or display
//   monge-circles --random [--seed N] --export OUT [--scale N]
//   monge-circles --help | --version
// OUT's extension (.png, .svg, .pdf) chooses its kind; --scale (1 to 4) is for PNG only.
// Qt's own options (-platform, -reverse, -style and the like) are let through to Qt.

#include "drawing/FigureExport.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The program's exit statuses.
enum TExitStatus : int {
  kExitDone = 0,
  // Wrong usage, or no display to open a window on.
  kExitUsage = 1,
  // FILE is missing or is not a valid figure.
  kExitBadFile = 2,
  // OUT cannot be written.
  kExitCannotWrite = 3,
};

struct TCommand {
  enum class TAction { Window, Export, Help, Version, WrongUsage };
  TAction Action = TAction::Window;
  QString File;
  bool Random = false;
  std::optional<uint32_t> Seed;
  QString Out;
  TExportKind Kind = TExportKind::None;
  int Scale = 1;
  // The help or version text, or the one-line reason for WrongUsage.
  QString Text;
};

// Reads Arguments (the program's name first, as argv has it).
[[nodiscard]] TCommand ParseCommandLine(const QStringList& Arguments);

// The figure --random asks for: the button's generator at the designed width, from Seed.
[[nodiscard]] TFigure RandomFigure(uint32_t Seed);

// Writes the export a command asks for and says what went wrong on standard error; returns the
// exit status. Needs a QGuiApplication (any platform, the offscreen one will do).
[[nodiscard]] int RunExport(const TCommand& Command);

// Text as one line a terminal shows as it is: each control character (a NUL or a line break
// from inside a file, an escape sequence) becomes its visible picture, a lone surrogate the
// replacement character.
[[nodiscard]] QString VisibleText(const QString& Text);

// Writes "monge-circles: Message" whole, as one visible line, to standard error.
void SayError(const QString& Message);
