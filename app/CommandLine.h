#pragma once

// The command line:
//   monge-circles [FILE]                          the window, with FILE open
//   monge-circles --random [--seed N]             the window, with a random figure
//   monge-circles FILE --export OUT [--scale N]   OUT from FILE, without a window or display
//   monge-circles --random [--seed N] --export OUT [--scale N]
//   monge-circles FILE --export OUT.gif|OUT.webp [--seconds S] [--fps F] [--seed N]
//   monge-circles --help | --help-all | --version
// OUT's extension (.png, .svg, .pdf, .tex, .gif, .webp, .monge) chooses its kind; --scale is for
// PNG (1 to 4) and the animations (1 or 2), --seconds and --fps for the animations, --border for
// every picture, --views and --step (1 to 9) for every export: a figure file keeps them as its
// lesson. Without them an export shows the lesson FILE keeps. --seed seeds --random and the
// animation's drift. Each option is given once at most. Qt's own options that work here (-platform,
// -reverse, -style and the like; --help-all lists them) are let through to Qt when the window
// opens; without a window they are not used.

#include "drawing/AnimationExport.h"
#include "drawing/FigureExport.h"
#include "drawing/Views.h"

#include "figure/RandomFigure.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The program's exit statuses.
enum TExitStatus : int {
  kExitDone = 0,
  // Wrong usage, or no display to open a window on.
  kExitUsage = 1,
  // FILE is missing, is not a valid figure, or its name cannot be used.
  kExitBadFile = 2,
  // OUT cannot be written: the disk refuses it, it is FILE itself, or its name cannot be used.
  kExitCannotWrite = 3,
};

struct TCommand {
  // Refused: the command is well formed, but FILE or OUT cannot be used (Status says which).
  enum class TAction { Window, Export, Help, HelpAll, Version, WrongUsage, Refused };
  TAction Action = TAction::Window;
  QString File;
  bool Random = false;
  std::optional<uint32_t> Seed;
  QString Out;
  TExportKind Kind = TExportKind::None;
  int Scale = 1;
  // The views --views asks the export to show (ViewsGiven), in place of those FILE's lesson
  // keeps; the construction step --step asks for, which shows the construction; and the
  // surface's edges --border asks for.
  TViews Views;
  bool ViewsGiven = false;
  std::optional<int> Step;
  TSurfaceBorder Border = TSurfaceBorder::Designed;
  // The plane view --frame asks the picture to show the figure at.
  TExportFrame Frame = TExportFrame::Designed;
  // An animation's length and rate.
  int Seconds = kDefaultAnimationSeconds;
  int FramesPerSecond = kDefaultAnimationFps;
  // The platform -platform names for the window, or empty.
  QString Platform;
  // The help or version text, or the one-line reason for WrongUsage and Refused.
  QString Text;
  // The exit status of Refused.
  int Status = kExitDone;
};

// argv as the parser reads it. Qt names files in UTF-8, so an argument whose bytes are not UTF-8
// cannot name its file; it keeps a mark (a lone surrogate for each sequence that does not
// decode) that no UTF-8 argument can produce, so that such a name is refused, not mistaken.
[[nodiscard]] QStringList DecodeArguments(int argc, const char* const argv[]);

// Reads Arguments (the program's name first, as argv has it), as DecodeArguments gives them.
[[nodiscard]] TCommand ParseCommandLine(const QStringList& Arguments);

// The figure --random asks for: the button's generator at the designed width, from Seed.
[[nodiscard]] TFigure RandomFigure(uint32_t Seed);

// The seed of an animation's drift when no --seed is given for a FILE, so that the same command
// writes the same bytes. The seed starts the generator whose next draw seeds the drift, as the
// window's Animate draws it; with --random the same generator first makes the figure.
inline constexpr uint32_t kDefaultDriftSeed = 1;
// The drift's seed drawn from Random, the draw the window's Animate makes from its generator.
[[nodiscard]] uint32_t DrawDriftSeed(TSeededRandom& Random);

// Carries out a command that needs no window (all but Window): prints the help or the version,
// says why the command is wrong or refused, or writes the export; returns the exit status. Needs
// a QGuiApplication (any platform, the offscreen one will do) with the translators in place.
[[nodiscard]] int RunWithoutWindow(const TCommand& Command);

// Text as one line a terminal shows as it is: each control character (a NUL or a line break
// from inside a file, an escape sequence) becomes its visible picture, a mark of a name that is
// not UTF-8 becomes the replacement character.
[[nodiscard]] QString VisibleText(const QString& Text);

// Writes "monge-circles: Message" whole, as one visible line, to standard error.
void SayError(const QString& Message);
