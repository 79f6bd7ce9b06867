#include "app/CommandLine.h"

#include "document/FigureFile.h"
#include "document/FileAccess.h"
#include "figure/RandomFigure.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// The context of the command line's words for the translations.
struct TCommandLine {
  Q_DECLARE_TR_FUNCTIONS(TCommandLine)
};

void SayError(const QString& Message) {
  std::fprintf(stderr, "monge-circles: %s\n", qPrintable(Message));
}

// Qt's options of every program, which QGuiApplication takes for itself: with a value, and
// without.
const char* const QtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "geometry"};
const char* const QtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

TCommand WrongUsage(const QString& Reason) {
  TCommand C;
  C.Action = TCommand::TAction::WrongUsage;
  C.Text = Reason;
  return C;
}

} // namespace

TCommand ParseCommandLine(const QStringList& Arguments) {
  QCommandLineParser Parser;
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.setApplicationDescription(TCommandLine::tr(
      "Shows Monge's circle theorem: the external tangents of each pair of three circles meet "
      "in a point, and the three points lie on one line.\n\n"
      "Exit status: 0 done; 1 wrong usage, or no display to open a window on; 2 FILE is "
      "missing or not a valid figure; 3 OUT cannot be written."));
  const QCommandLineOption Help = Parser.addHelpOption();
  const QCommandLineOption Version = Parser.addVersionOption();
  const QCommandLineOption Export(
      QStringList{QStringLiteral("export")},
      TCommandLine::tr("Write OUT (.png, .svg or .pdf) from FILE or from --random "
                       "and exit, without a window."),
      TCommandLine::tr("OUT"));
  const QCommandLineOption Scale(
      QStringList{QStringLiteral("scale")},
      TCommandLine::tr("Pixels per surface pixel of a PNG export, 1 to 4 (default "
                       "1)."),
      TCommandLine::tr("N"));
  const QCommandLineOption Random(QStringList{QStringLiteral("random")},
                                  TCommandLine::tr("Start from a random figure instead of FILE."));
  const QCommandLineOption Seed(
      QStringList{QStringLiteral("seed")},
      TCommandLine::tr("Seed of --random: the same seed gives the same figure."),
      TCommandLine::tr("N"));
  for (const QCommandLineOption* Option : {&Export, &Scale, &Random, &Seed})
    Parser.addOption(*Option);
  for (const char* Name : QtValueOptions) {
    QCommandLineOption Option(QString::fromLatin1(Name), QString(), QStringLiteral("value"));
    Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }
  for (const char* Name : QtFlagOptions) {
    QCommandLineOption Option(QString::fromLatin1(Name));
    Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }
  Parser.addPositionalArgument(TCommandLine::tr("FILE"),
                               TCommandLine::tr("A figure file (.monge) to open."),
                               TCommandLine::tr("[FILE]"));

  if (!Parser.parse(Arguments))
    return WrongUsage(Parser.errorText());
  TCommand C;
  if (Parser.isSet(Help)) {
    C.Action = TCommand::TAction::Help;
    C.Text = Parser.helpText();
    return C;
  }
  if (Parser.isSet(Version)) {
    C.Action = TCommand::TAction::Version;
    C.Text = QCoreApplication::applicationName() + QLatin1Char(' ') +
             QCoreApplication::applicationVersion();
    return C;
  }

  const QStringList Files = Parser.positionalArguments();
  if (Files.size() > 1)
    return WrongUsage(TCommandLine::tr("one FILE at most, not %1").arg(Files.size()));
  C.File = Files.value(0);
  C.Random = Parser.isSet(Random);
  if (C.Random && !C.File.isEmpty())
    return WrongUsage(TCommandLine::tr("give FILE or --random, not both"));
  if (Parser.isSet(Seed)) {
    if (!C.Random)
      return WrongUsage(TCommandLine::tr("--seed goes with --random"));
    bool Ok = false;
    const qulonglong N = Parser.value(Seed).toULongLong(&Ok);
    if (!Ok || N > UINT32_MAX)
      return WrongUsage(
          TCommandLine::tr("--seed must be a whole number from 0 to 4294967295, not \"%1\"")
              .arg(Parser.value(Seed)));
    C.Seed = static_cast<uint32_t>(N);
  }

  if (!Parser.isSet(Export)) {
    if (Parser.isSet(Scale))
      return WrongUsage(TCommandLine::tr("--scale goes with --export to a PNG file"));
    return C;
  }
  C.Action = TCommand::TAction::Export;
  C.Out = Parser.value(Export);
  C.Kind = ExportKindFromFileName(C.Out);
  if (C.Kind == TExportKind::None)
    return WrongUsage(
        TCommandLine::tr("cannot export to \"%1\": its name must end in .png, .svg or .pdf")
            .arg(C.Out));
  if (C.File.isEmpty() && !C.Random)
    return WrongUsage(TCommandLine::tr("--export needs a FILE or --random to export"));
  if (Parser.isSet(Scale)) {
    if (C.Kind != TExportKind::Png)
      return WrongUsage(
          TCommandLine::tr("--scale is for PNG files; SVG and PDF are drawn as vectors"));
    bool Ok = false;
    C.Scale = Parser.value(Scale).toInt(&Ok);
    if (!Ok || C.Scale < kMinExportScale || C.Scale > kMaxExportScale)
      return WrongUsage(TCommandLine::tr("--scale must be a whole number from %1 to %2, not \"%3\"")
                            .arg(kMinExportScale)
                            .arg(kMaxExportScale)
                            .arg(Parser.value(Scale)));
  }
  return C;
}

TFigure RandomFigure(uint32_t Seed) {
  TSeededRandom Random(Seed);
  TFigure F;
  MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
  return F;
}

int RunExport(const TCommand& Command) {
  TFigure Figure;
  if (Command.Random) {
    Figure = RandomFigure(Command.Seed.value_or(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())));
  } else {
    const TReadResult Read = ReadFigureFile(Command.File);
    if (!Read.Ok) {
      SayError(Read.Error);
      return kExitBadFile;
    }
    Figure = Read.Figure;
  }
  const QByteArray Bytes =
      FigureExport(Command.Kind, Figure, Command.Scale, DefaultFigureTitle(), TViews{});
  QString Error;
  if (Bytes.isEmpty() || !WriteFileAtomically(Command.Out, Bytes, Error)) {
    SayError(Error.isEmpty() ? TCommandLine::tr("%1 could not be drawn").arg(Command.Out) : Error);
    return kExitCannotWrite;
  }
  return kExitDone;
}
