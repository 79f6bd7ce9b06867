/*
 * Turns the program's arguments into one TCommand and carries out the commands that need no
 * window. Arguments are decoded first, with a mark for bytes that are not UTF-8; parsing then
 * checks the options one by one and against each other and stops at the first fault. A fault
 * travels inside the command as text and is printed when the command is run. An export uses one
 * seeded generator for the random figure and then for the animation's drift, so the order of the
 * draws decides what is written.
 */
#include "app/CommandLine.h"

#include "document/FigureFile.h"
#include "document/FileAccess.h"
#include "document/FileIdentity.h"
#include "figure/ConstructionSteps.h"
#include "figure/Designed.h"
#include "figure/RandomFigure.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>

namespace {

// The context of the command line's words for the translations.
struct TCommandLine {
  // Gives the struct a static tr() whose context is "TCommandLine". The QT_TRANSLATE_NOOP entries
  // below name the same context, and a mismatch would leave their texts untranslated.
  Q_DECLARE_TR_FUNCTIONS(TCommandLine)
};

// Stands for each byte sequence of an argument that is not UTF-8; a UTF-8 decoder never
// produces a lone surrogate, so the mark cannot come from a name that is valid.
constexpr char16_t kUndecodable = u'\xDCFF';

// Qt's options of every program, which QApplication takes for itself, and the value each takes
// (none for a switch). Only these are let through to Qt, and --help-all lists these alone.
struct TQtOption {
  // Without dashes, as QCommandLineOption wants it.
  const char* Name;
  // The value's name in the help; null marks a switch, and both SetUpParser and Names tell the two
  // kinds apart by it.
  const char* Value;
  const char* Text;
};
// QT_TRANSLATE_NOOP just marks the texts for extraction. The table holds the source texts, and
// SetUpParser translates them when it runs.
const TQtOption QtOptions[] = {
    {"platform", QT_TRANSLATE_NOOP("TCommandLine", "NAME[:OPTIONS]"),
     QT_TRANSLATE_NOOP("TCommandLine", "The window system's plugin to show the window with (xcb, "
                                       "wayland, offscreen and the like), with its options.")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("TCommandLine", "FOLDER"),
     QT_TRANSLATE_NOOP("TCommandLine", "The folder that holds the window system's plugins.")},
    {"platformtheme", QT_TRANSLATE_NOOP("TCommandLine", "THEME"),
     QT_TRANSLATE_NOOP("TCommandLine", "The desktop's theme of dialogs and icons to use.")},
    {"plugin", QT_TRANSLATE_NOOP("TCommandLine", "PLUGIN"),
     QT_TRANSLATE_NOOP("TCommandLine", "A further plugin of input devices to load.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("TCommandLine", "GEOMETRY"),
     QT_TRANSLATE_NOOP("TCommandLine",
                       "The window's size and place, as WIDTHxHEIGHT+LEFT+TOP (937x655+50+50).")},
    {"qwindowicon", QT_TRANSLATE_NOOP("TCommandLine", "ICON"),
     QT_TRANSLATE_NOOP("TCommandLine", "The window's icon, an image file.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("TCommandLine", "TITLE"),
     QT_TRANSLATE_NOOP("TCommandLine", "The window's title.")},
    {"session", QT_TRANSLATE_NOOP("TCommandLine", "SESSION"),
     QT_TRANSLATE_NOOP("TCommandLine", "The desktop's session the window is restored from.")},
    {"style", QT_TRANSLATE_NOOP("TCommandLine", "STYLE"),
     QT_TRANSLATE_NOOP("TCommandLine", "The look of the controls (Fusion, Windows and the like).")},
    {"stylesheet", QT_TRANSLATE_NOOP("TCommandLine", "FILE"),
     QT_TRANSLATE_NOOP("TCommandLine", "A style sheet of the controls.")},
    {"display", QT_TRANSLATE_NOOP("TCommandLine", "DISPLAY"),
     QT_TRANSLATE_NOOP("TCommandLine", "The X11 display to open the window on.")},
    {"geometry", QT_TRANSLATE_NOOP("TCommandLine", "GEOMETRY"),
     QT_TRANSLATE_NOOP("TCommandLine", "On X11, the same as -qwindowgeometry.")},
    {"reverse", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine", "Lays the window out from right to left.")},
    {"nograb", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine",
                       "On X11, never grabs the mouse and the keyboard (for debugging).")},
    {"dograb", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine", "On X11, grabs them even under a debugger.")},
    {"sync", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine", "On X11, waits for the display's answer to each request "
                                       "(for debugging).")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine", "Prints how many controls were made, at the end.")},
};

// The program's options, each of which may be given once.
struct TOptions {
  // Kept after set-up so that ParseCommandLine can ask the parser about each by its option, not by
  // a name spelt again.
  QCommandLineOption Help, Version, Export, Scale, Random, Seed, Views, Step, Border, Frame,
      Seconds, Fps;
};

// ShowQtOptions lists Qt's own options in the help, as --help-all does.
TOptions SetUpParser(QCommandLineParser& Parser, bool ShowQtOptions = false) {
  // Makes "-style" mean the same as "--style", the form in which Qt's own options are usually
  // written. In the default mode it would be read as the short options s, t, y, l and e.
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.setApplicationDescription(TCommandLine::tr(
      "Shows Monge's circle theorem: the external tangents of each pair of three circles meet "
      "in a point, and the three points lie on one line.\n\n"
      "Exit status: 0 done; 1 wrong usage (an unknown or repeated option, a missing or bad "
      "value, two FILEs), or no display to open a window on; 2 FILE is missing or not a valid "
      "figure, or "
      "its name is not valid UTF-8; 3 OUT cannot be written, is FILE itself, or its name is not "
      "valid UTF-8."));
  // Registers --help-all as well, which ParseCommandLine looks up by its name.
  const QCommandLineOption Help = Parser.addHelpOption();
  const QCommandLineOption Version = Parser.addVersionOption();
  const QCommandLineOption Export(
      QStringList{QStringLiteral("export")},
      TCommandLine::tr("Write OUT from FILE or from --random and exit, without a window: a "
                       "picture (.png, .svg, .pdf, a TikZ picture .tikz or a LaTeX page .tex), "
                       "the animation (.gif or .webp) or the figure file (.monge)."),
      TCommandLine::tr("OUT"));
  const QCommandLineOption Scale(
      QStringList{QStringLiteral("scale")},
      TCommandLine::tr("Pixels per surface pixel of a PNG, 1 to 4, or of an animation, 1 or 2 "
                       "(default 1)."),
      TCommandLine::tr("N"));
  const QCommandLineOption Random(QStringList{QStringLiteral("random")},
                                  TCommandLine::tr("Start from a random figure instead of FILE."));
  const QCommandLineOption Seed(
      QStringList{QStringLiteral("seed")},
      TCommandLine::tr("Seed of --random and of the animation's drift (default 1 for a "
                       "FILE): the same seed gives the same figure and the same drift."),
      TCommandLine::tr("N"));
  const QCommandLineOption Views(
      QStringList{QStringLiteral("views")},
      TCommandLine::tr("Views the export shows, separated by commas: internal, axes, labels, "
                       "straightness, menelaus, thick, construction, or all (all but "
                       "construction); without it, those FILE's lesson keeps."),
      TCommandLine::tr("LIST"));
  const QCommandLineOption Step(
      QStringList{QStringLiteral("step")},
      TCommandLine::tr("The construction step the export shows, 1 to 9; it shows the construction "
                       "steps."),
      TCommandLine::tr("N"));
  const QCommandLineOption Border(
      QStringList{QStringLiteral("border")},
      TCommandLine::tr("The surface's black edge in the export: designed (top and left, the "
                       "default), full (all four sides) or none."),
      TCommandLine::tr("EDGE"));
  const QCommandLineOption Frame(
      QStringList{QStringLiteral("frame")},
      TCommandLine::tr("The part of the plane the export shows: designed (the designed surface, "
                       "the default), whole (the whole figure, every meeting point with it) or "
                       "file (the view FILE keeps)."),
      TCommandLine::tr("FRAME"));
  const QCommandLineOption Seconds(
      QStringList{QStringLiteral("seconds")},
      TCommandLine::tr("Length of the animation's loop in seconds, 1 to 60 (default 6)."),
      TCommandLine::tr("S"));
  const QCommandLineOption Fps(
      QStringList{QStringLiteral("fps")},
      TCommandLine::tr("Frames per second of the animation: 10, 20, 25 or 50 for a GIF, 1 to 60 "
                       "for a WebP (default 25)."),
      TCommandLine::tr("F"));
  for (const QCommandLineOption* Option :
       {&Export, &Scale, &Random, &Seed, &Views, &Step, &Border, &Frame, &Seconds, &Fps})
    Parser.addOption(*Option);
  // Qt's options are registered even when they stay out of the help. Otherwise "-style Fusion"
  // would be refused as an unknown option, and the parser could not know that Fusion is its value
  // and not FILE.
  for (const TQtOption& Qt : QtOptions) {
    // An empty value name tells the parser that the option is a switch.
    QCommandLineOption Option(QString::fromLatin1(Qt.Name), TCommandLine::tr(Qt.Text),
                              Qt.Value ? TCommandLine::tr(Qt.Value) : QString());
    if (!ShowQtOptions)
      Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }
  // Serves the help text alone: the parser accepts more positional arguments than are described
  // here, so ParseCommandLine counts them itself.
  Parser.addPositionalArgument(TCommandLine::tr("FILE"),
                               TCommandLine::tr("A figure file (.monge) to open."),
                               TCommandLine::tr("[FILE]"));
  // The order must be that of the members of TOptions. They all have one type, so two swapped
  // entries would compile and be mistaken for each other.
  return {Help, Version, Export, Scale, Random, Seed, Views, Step, Border, Frame, Seconds, Fps};
}

// Reason is a clause without a full stop, since RunWithoutWindow adds the pointer to --help and
// the stop after it.
TCommand WrongUsage(const QString& Reason) {
  TCommand C;
  C.Action = TCommand::TAction::WrongUsage;
  C.Text = Reason;
  return C;
}

// Unlike for WrongUsage, Reason is a whole sentence with its full stop, printed as it is, and
// Status becomes the exit status.
TCommand Refused(int Status, const QString& Reason) {
  TCommand C;
  C.Action = TCommand::TAction::Refused;
  C.Status = Status;
  C.Text = Reason;
  return C;
}

// The views a --views list names; false for an empty list or a name that is not a view.
// The views a --views list names, by the names a figure file's lesson gives them; "all" is every
// one but the construction steps. False for an empty list or a name that is not a view.
bool ParseViews(const QString& List, TViews& Views) {
  // Collected apart, so that Views stays as it was when a later name turns out to be wrong.
  TViews Named;
  // An empty list splits into one empty name, which goes through the same lookup as the others.
  const QStringList Items = List.split(QLatin1Char(','));
  for (const QString& Item : Items) {
    const QString Name = Item.trimmed();
    // The flags are or-ed in, so "all" takes nothing away from names before it: "construction,all"
    // keeps the construction that "all" by itself leaves out. A repeated name changes nothing.
    if (Name == QLatin1String("all")) {
      for (const TViewName& View : kViewNames)
        Named.*View.Field = Named.*View.Field || kAllViews.*View.Field;
    } else if (bool TViews::*Field = ViewNamed(Name.toStdString())) {
      Named.*Field = true;
    } else {
      return false;
    }
  }
  Views = Named;
  return true;
}

// For messages only: files are opened and written under the path as it was given.
QString NameOf(const QString& Path) {
  return QDir::toNativeSeparators(Path);
}

// Tells something only about a name that came through DecodeArguments, which puts the mark in.
bool IsUtf8Name(const QString& Name) {
  return !Name.contains(QChar(kUndecodable));
}

// An option's name without its dashes and its value: "x" for "-x", "--x" and "--x=…".
QString BareName(const QString& Argument) {
  // Cuts at the first "=", so a value may hold more of them: "--export=a=b.png" gives "export".
  QString Name = Argument.section(QLatin1Char('='), 0, 0);
  if (Name.startsWith(QLatin1String("--")))
    return Name.mid(2);
  return Name.startsWith(QLatin1Char('-')) ? Name.mid(1) : Name;
}

// The program's own options of Own, and Qt's that take a value (Valued) or do not.
QStringList Names(std::initializer_list<const char*> Own, bool Valued) {
  // With Valued false the table adds its switches, such as reverse and sync; with true, those that
  // take a value, such as style and platform.
  QStringList List;
  for (const char* Name : Own)
    List.append(QString::fromLatin1(Name));
  for (const TQtOption& Qt : QtOptions)
    if ((Qt.Value != nullptr) == Valued)
      List.append(QString::fromLatin1(Qt.Name));
  return List;
}

// Why the parser gave up, in the words of the other messages. Qt says which option it did not
// know; a missing value can only be the last argument's, an unexpected one is written with "=".
QString ParseFailure(const QCommandLineParser& Parser, const QStringList& Arguments) {
  // Gathers what looks like an option, as it was typed. The program's name is skipped, and so is
  // everything from "--" on, which the parser takes as positional.
  QStringList Options;
  for (qsizetype I = 1; I < Arguments.size() && Arguments[I] != QLatin1String("--"); ++I)
    if (Arguments[I].startsWith(QLatin1Char('-')))
      Options.append(Arguments[I]);
  if (const QStringList Unknown = Parser.unknownOptionNames(); !Unknown.isEmpty()) {
    // Qt reports the unknown name without dashes, so the argument is looked up to show it as the
    // user wrote it: for "-foo=3" Qt says "foo" and the message says "-foo". If no argument
    // matches, two dashes are put in front.
    const auto Typed = std::find_if(Options.cbegin(), Options.cend(), [&](const QString& A) {
      return BareName(A) == Unknown.first();
    });
    return TCommandLine::tr("unknown option \u201c%1\u201d")
        .arg(Typed != Options.cend() ? Typed->section(QLatin1Char('='), 0, 0)
                                     : QLatin1String("--") + Unknown.first());
  }
  // "--random=5" is found here: it holds "=" and its bare name is a switch. The unknown options
  // have been dealt with above, so a name reaching this point is one the parser knows.
  const QStringList Flags = Names({"h", "help", "help-all", "v", "version", "random"}, false);
  for (const QString& A : Options)
    if (A.contains(QLatin1Char('=')) && Flags.contains(BareName(A)))
      return TCommandLine::tr("%1 takes no value").arg(A.section(QLatin1Char('='), 0, 0));
  // An option in the middle takes the next argument as its value whatever that looks like, so just
  // the end of the line can lack one. "fig.monge --export" ends in a valued option and gives
  // "--export needs a value".
  const QStringList Valued = Names(
      {"export", "scale", "seed", "views", "step", "border", "frame", "seconds", "fps"}, true);
  if (!Options.isEmpty() && Options.last() == Arguments.last() &&
      Valued.contains(BareName(Options.last())))
    return TCommandLine::tr("%1 needs a value").arg(Options.last());
  // Whatever else Qt may refuse, in its own words.
  QString Text = Parser.errorText();
  // The other reasons have no full stop, and RunWithoutWindow adds its own ending.
  if (Text.endsWith(QLatin1Char('.')))
    Text.chop(1);
  return Text;
}

} // namespace

QStringList DecodeArguments(int argc, const char* const argv[]) {
  QStringList Arguments;
  // Each argument gets a fresh decoder, so a broken sequence at the end of one cannot spill into
  // the next. Stateless also makes such a cut-off sequence an error at once, where the decoder
  // would otherwise wait for more bytes.
  for (int I = 0; I < argc; ++I) {
    // A name may start with a byte-order mark like any other character: it is kept.
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString Argument = Decoder.decode(QByteArrayView(argv[I]));
    // Asked first because a valid argument may itself contain the replacement character, which
    // then stays. In a broken argument such a character becomes a mark too, which does no harm, as
    // the name is refused anyway.
    if (Decoder.hasError())
      Argument.replace(QChar::ReplacementCharacter, QChar(kUndecodable));
    Arguments.append(Argument);
  }
  return Arguments;
}

// The checks run from the general to the particular, and the first that fails decides the message.
// Help and version come before the checks of values, so "--help --scale 9" prints the help,
// whereas an unknown option is reported even beside --help.
TCommand ParseCommandLine(const QStringList& Arguments) {
  QCommandLineParser Parser;
  const TOptions O = SetUpParser(Parser);
  // parse() hands failures back; process() would print Qt's own message and end the program.
  if (!Parser.parse(Arguments))
    return WrongUsage(ParseFailure(Parser, Arguments));
  TCommand C;
  if (Parser.isSet(O.Help)) {
    C.Action = TCommand::TAction::Help;
    C.Text = Parser.helpText();
    return C;
  }
  if (Parser.isSet(QStringLiteral("help-all"))) {
    C.Action = TCommand::TAction::HelpAll;
    // The first parser hides Qt's options from its help text, so a second one is set up that shows
    // them.
    QCommandLineParser All;
    SetUpParser(All, true);
    C.Text = All.helpText();
    return C;
  }
  if (Parser.isSet(O.Version)) {
    C.Action = TCommand::TAction::Version;
    C.Text = QCoreApplication::applicationName() + QLatin1Char(' ') +
             QCoreApplication::applicationVersion();
    return C;
  }
  // A second value would silently win over the first: the user meant one of them.
  const QStringList Given = Parser.optionNames();
  // Only the program's own options are counted. One of Qt's may come twice, and value() then gives
  // the last, as for the platform below.
  for (const QCommandLineOption* Option : {&O.Export, &O.Scale, &O.Random, &O.Seed, &O.Views,
                                           &O.Step, &O.Border, &O.Frame, &O.Seconds, &O.Fps}) {
    const QString& Name = Option->names().constFirst();
    if (Given.count(Name) > 1)
      return WrongUsage(TCommandLine::tr("--%1 may be given only once").arg(Name));
  }
  // Empty when the option is absent.
  C.Platform = Parser.value(QStringLiteral("platform"));

  const QStringList Files = Parser.positionalArguments();
  if (Files.size() > 1)
    return WrongUsage(TCommandLine::tr("one FILE at most, not %1").arg(Files.size()));
  // Refused here because from now on an empty C.File means that no FILE was given.
  if (Files.size() == 1 && Files.first().isEmpty())
    return WrongUsage(TCommandLine::tr("FILE is an empty name"));
  // value(0) gives an empty string for an empty list, where first() would not be allowed.
  C.File = Files.value(0);
  C.Random = Parser.isSet(O.Random);
  if (C.Random && !C.File.isEmpty())
    return WrongUsage(TCommandLine::tr("give FILE or --random, not both"));
  // The kind OUT names decides which options may go with it, --seed among them.
  if (Parser.isSet(O.Export)) {
    C.Action = TCommand::TAction::Export;
    C.Out = Parser.value(O.Export);
    // The suffix is what follows the last dot, compared without regard to case. The figure file is
    // tested by itself because ExportKindFromFileName is asked about the other kinds; a name
    // neither knows leaves None, refused below.
    C.Kind = QFileInfo(C.Out).suffix().compare(QLatin1String(kFigureFileSuffix),
                                               Qt::CaseInsensitive) == 0
                 ? TExportKind::Figure
                 : ExportKindFromFileName(C.Out);
  }
  // Without --export the kind is still None, so --seed then needs --random.
  const bool Animation = IsAnimation(C.Kind);
  if (Parser.isSet(O.Seed)) {
    if (!C.Random && !Animation)
      return WrongUsage(
          TCommandLine::tr("--seed goes with --random or with --export to a GIF or WebP file"));
    bool Ok = false;
    // Read in 64 bits and compared before the cast: 4294967296 is refused, where a cast alone
    // would turn it into 0. A minus sign or an empty value fails the conversion itself.
    const qulonglong N = Parser.value(O.Seed).toULongLong(&Ok);
    if (!Ok || N > UINT32_MAX)
      return WrongUsage(TCommandLine::tr("--seed must be a whole number from 0 to 4294967295, "
                                         "not \u201c%1\u201d")
                            .arg(Parser.value(O.Seed)));
    C.Seed = static_cast<uint32_t>(N);
  }

  if (Parser.isSet(O.Export)) {
    if (C.Kind == TExportKind::None)
      return WrongUsage(TCommandLine::tr("cannot write \u201c%1\u201d: its name must end in .png, "
                                         ".svg, .pdf, .tikz, .tex, .gif, .webp or .monge")
                            .arg(NameOf(C.Out)));
    if (C.File.isEmpty() && !C.Random)
      return WrongUsage(TCommandLine::tr("--export needs a FILE or --random to export"));
    // Animations count as pictures here. --views and --step are not refused for a figure file,
    // because its lesson holds them.
    const bool Picture = C.Kind != TExportKind::Figure;
    if (!Picture && (Parser.isSet(O.Border) || Parser.isSet(O.Frame)))
      return WrongUsage(TCommandLine::tr("--border and --frame are for pictures; a figure file "
                                         "holds the circles and their lesson"));
    // Option's whole number from Least to Most into Value; else why not, in one clause.
    const auto Whole = [&Parser](const QCommandLineOption& Option, int Least, int Most,
                                 int& Value) -> std::optional<QString> {
      // Value is written on success alone, so a refused option leaves the command's default in
      // place. An empty optional means that all is well; "--scale 5" for a PNG gives the text
      // "--scale must be a whole number from 1 to 4", followed by what was typed.
      bool Ok = false;
      const int N = Parser.value(Option).toInt(&Ok);
      if (Ok && N >= Least && N <= Most) {
        Value = N;
        return std::nullopt;
      }
      return TCommandLine::tr("--%1 must be a whole number from %2 to %3, not \u201c%4\u201d")
          .arg(Option.names().constFirst())
          .arg(Least)
          .arg(Most)
          .arg(Parser.value(Option));
    };
    if (Parser.isSet(O.Scale)) {
      // Kinds without pixels are turned away before the number is looked at, figure files among
      // them.
      if (C.Kind != TExportKind::Png && !Animation)
        return WrongUsage(TCommandLine::tr(
            "--scale is for PNG, GIF and WebP files; SVG, PDF and TikZ are drawn as vectors"));
      // The upper end depends on the kind: 3 is accepted for a PNG and refused for a GIF.
      if (const auto Why = Whole(O.Scale, kMinExportScale,
                                 Animation ? kMaxAnimationScale : kMaxExportScale, C.Scale))
        return WrongUsage(*Why);
    }
    if (Parser.isSet(O.Views) && !ParseViews(Parser.value(O.Views), C.Views))
      return WrongUsage(TCommandLine::tr("unknown view in \u201c%1\u201d: the views are internal, "
                                         "axes, labels, straightness, menelaus, thick and "
                                         "construction, or all")
                            .arg(Parser.value(O.Views)));
    // Tells ExportedLesson whether C.Views is the user's choice or just the default, which must
    // not displace the views FILE keeps.
    C.ViewsGiven = Parser.isSet(O.Views);
    if (Parser.isSet(O.Step)) {
      // C.Step is an optional and Whole fills a plain int, so the number goes through a local and
      // C.Step stays empty unless it was valid.
      int Step = 0;
      if (const auto Why = Whole(O.Step, 1, kConstructionSteps, Step))
        return WrongUsage(*Why);
      C.Step = Step;
    }
    if (Parser.isSet(O.Border) && !BorderFromName(Parser.value(O.Border), C.Border))
      return WrongUsage(
          TCommandLine::tr("--border must be designed, full or none, not \u201c%1\u201d")
              .arg(Parser.value(O.Border)));
    if (Parser.isSet(O.Frame) && !FrameFromName(Parser.value(O.Frame), C.Frame))
      return WrongUsage(TCommandLine::tr("--frame must be designed, whole or file, not “%1”")
                            .arg(Parser.value(O.Frame)));
    // Comes after --frame has been read into C.Frame, which is Designed when the option is absent.
    if (C.Frame == TExportFrame::File && C.Random)
      return WrongUsage(TCommandLine::tr("--frame file needs a FILE; --random has no file"));
    // Checked before the values are read, so that "--fps 500" for a PNG is told that the option
    // does not belong there, not that its number is too large.
    for (const QCommandLineOption* Option : {&O.Seconds, &O.Fps})
      if (Parser.isSet(*Option) && !Animation)
        return WrongUsage(TCommandLine::tr("--%1 goes with --export to a GIF or WebP file")
                              .arg(Option->names().constFirst()));
    if (Parser.isSet(O.Seconds))
      if (const auto Why = Whole(O.Seconds, kMinAnimationSeconds, kMaxAnimationSeconds, C.Seconds))
        return WrongUsage(*Why);
    if (Parser.isSet(O.Fps)) {
      if (const auto Why = Whole(O.Fps, kMinAnimationFps, kMaxAnimationFps, C.FramesPerSecond))
        return WrongUsage(*Why);
      // The range above is that of both kinds, so a GIF needs this second test. 25 frames per
      // second last 4 hundredths of a second each; 30 is within the range but would need 3.33,
      // which a GIF cannot store.
      if (!TakesFrameRate(C.Kind, C.FramesPerSecond))
        return WrongUsage(TCommandLine::tr("--fps of a GIF must be 10, 20, 25 or 50, whose "
                                           "frames last whole hundredths of a second, not "
                                           "\u201c%1\u201d")
                              .arg(Parser.value(O.Fps)));
    }
  } else {
    // These options act on an export alone, so without one they are refused, not silently ignored.
    // --seed is missing from the list because it was settled above and may go with --random.
    for (const QCommandLineOption* Option :
         {&O.Scale, &O.Border, &O.Frame, &O.Step, &O.Seconds, &O.Fps})
      if (Parser.isSet(*Option))
        return WrongUsage(TCommandLine::tr("--%1 goes with --export; the window has the Export "
                                           "dialog")
                              .arg(Option->names().constFirst()));
    if (Parser.isSet(O.Views))
      return WrongUsage(
          TCommandLine::tr("--views goes with --export; the window has the View menu"));
  }

  // Such a name would reach the disk as another name: refused whole rather than half carried.
  if (!IsUtf8Name(C.File))
    return Refused(kExitBadFile,
                   TCommandLine::tr("cannot open \u201c%1\u201d: the file name is not valid UTF-8.")
                       .arg(NameOf(C.File)));
  // FILE is tested before OUT, so when both names are bad the status is that of FILE. Without
  // --export, C.Out is empty and passes.
  if (!IsUtf8Name(C.Out))
    return Refused(
        kExitCannotWrite,
        TCommandLine::tr("cannot write \u201c%1\u201d: the file name is not valid UTF-8.")
            .arg(NameOf(C.Out)));
  // The action is Export if --export was given, and otherwise still the default, Window.
  return C;
}

namespace {

// std::ref lets the draws advance the caller's generator. Were a copy passed, the caller's would
// stay at its start, and DrawDriftSeed would then draw from the state the figure began with.
TFigure RandomFigureFrom(TSeededRandom& Random) {
  TFigure F;
  MakeRandomCircles(F, std::ref(Random), kDesignedWindowWidth, kPaintBoxSide, kPaintBoxSide);
  return F;
}

// The figure file OUT holds: the circles and their lesson, as Save writes them.
bool WriteFigureExport(const TCommand& Command, const TFigure& Figure, const TLesson& Lesson,
                       QString& Error) {
  return WriteFigureFile(Command.Out, Figure, Error, Lesson);
}

// What the export shows: the lesson FILE keeps, with the views --views names in place of its
// own and the step --step names, which shows the construction.
TLesson ExportedLesson(const TCommand& Command, const TLesson& Kept) {
  // Starts from the kept lesson, so whatever neither option names goes into the export unchanged.
  TLesson Lesson = Kept;
  if (Command.ViewsGiven) {
    // The step lives inside the views, but --views names flags and no step, so it is carried over
    // the replacement. A FILE that keeps step 4, exported with "--views construction", still shows
    // step 4.
    const int32_t Step = Lesson.Views.ConstructionStep;
    Lesson.Views = Command.Views;
    Lesson.Views.ConstructionStep = Step;
  }
  // Comes after --views and so prevails over it: "--views axes --step 3" shows the axes and the
  // construction at step 3.
  if (Command.Step) {
    Lesson.Views.Construction = true;
    Lesson.Views.ConstructionStep = *Command.Step;
  }
  return Lesson;
}

// The export's bytes, showing Views; empty when the figure could not be drawn.
QByteArray PictureExport(const TCommand& Command, const TFigure& Figure, const TViews& Views,
                         TSeededRandom& Random) {
  // A figure file keeps no view of its own yet: --frame file shows the designed one until it does.
  const TPlaneView View = FramedView(Command.Frame, Figure);
  // A still picture draws nothing from Random; the rest of the function is for animations.
  if (!IsAnimation(Command.Kind))
    return FigureExport(Command.Kind, Figure, Command.Scale, DefaultFigureTitle(), Views,
                        Command.Border, View);
  TAnimationSettings Settings;
  Settings.Kind = Command.Kind;
  Settings.Seconds = Command.Seconds;
  Settings.FramesPerSecond = Command.FramesPerSecond;
  Settings.Scale = Command.Scale;
  Settings.Border = Command.Border;
  Settings.View = View;
  // Moves the generator on by one draw. For a random figure the circles must be made by then, or
  // the same seed would give another figure and another drift.
  Settings.Seed = DrawDriftSeed(Random);
  return FigureAnimation(Figure, Views, Settings);
}

// Reads or makes the figure, settles its lesson and writes OUT, and returns the exit status with
// any failure already said. Without --seed, a random figure is seeded from the clock and so varies
// from run to run, while a FILE gets the fixed default, which makes its animation repeatable.
int RunExport(const TCommand& Command) {
  // The export is drawn from FILE and then put in OUT's place: the figure would be gone.
  if (!Command.Random && IsSameFile(Command.File, Command.Out)) {
    SayError(TCommandLine::tr("cannot write \u201c%1\u201d: it is the figure being read.")
                 .arg(NameOf(Command.Out)));
    return kExitCannotWrite;
  }
  // One seed makes the random figure and then the drift; a FILE's drift has a seed too.
  TSeededRandom Random(Command.Seed.value_or(Command.Random ? ClockSeed() : kDefaultDriftSeed));
  TFigure Figure;
  // Stays at its defaults for a random figure, which has no file to bring a lesson.
  TLesson Kept;
  if (Command.Random) {
    // Must come before any other use of Random: the circles take the first draws after the seed.
    Figure = RandomFigureFrom(Random);
  } else {
    const TReadResult Read = ReadFigureFile(Command.File);
    if (!Read.Ok) {
      SayError(Read.Error);
      return kExitBadFile;
    }
    Figure = Read.Figure;
    Kept = Read.Lesson;
    // Said, and the export made without the lesson, as the window opens such a file.
    if (!Read.LessonNote.isEmpty())
      SayError(Read.LessonNote);
  }
  const TLesson Lesson = ExportedLesson(Command, Kept);
  QString Error;
  // A figure file holds circles and lesson, not a drawing, so scale, frame and drift play no part
  // in it.
  if (Command.Kind == TExportKind::Figure) {
    if (WriteFigureExport(Command, Figure, Lesson, Error))
      return kExitDone;
    SayError(Error);
    return kExitCannotWrite;
  }
  const QByteArray Bytes = PictureExport(Command, Figure, Lesson.Views, Random);
  // When nothing was drawn, the write is not tried, so an existing OUT is left alone and Error
  // stays empty. The message below tells the two failures apart by that.
  if (Bytes.isEmpty() || !WriteFileAtomically(Command.Out, Bytes, Error)) {
    SayError(Error.isEmpty()
                 ? TCommandLine::tr("cannot write \u201c%1\u201d: the figure could not be drawn.")
                       .arg(NameOf(Command.Out))
                 : Error);
    return kExitCannotWrite;
  }
  return kExitDone;
}

} // namespace

uint32_t DrawDriftSeed(TSeededRandom& Random) {
  // Takes one number and so moves Random on: for a FILE it is the first draw after the seed, for a
  // random figure the one after the circles.
  return static_cast<uint32_t>(Random(INT32_MAX));
}

TFigure RandomFigure(uint32_t Seed) {
  // A new generator used just as RunExport uses its own, so an export with --random and the same
  // seed holds the same circles.
  TSeededRandom Random(Seed);
  return RandomFigureFrom(Random);
}

int RunWithoutWindow(const TCommand& Command) {
  switch (Command.Action) {
  case TCommand::TAction::Help:
  case TCommand::TAction::HelpAll:
  case TCommand::TAction::Version:
    // The text goes through "%s", so a percent sign in it is printed as it stands. Trimming leaves
    // exactly one line end. Help and version go to standard output, errors to standard error.
    std::printf("%s\n", qPrintable(Command.Text.trimmed()));
    return kExitDone;
  case TCommand::TAction::Export:
    return RunExport(Command);
  case TCommand::TAction::Refused:
    SayError(Command.Text);
    return Command.Status;
  case TCommand::TAction::WrongUsage:
    // Completes the bare reason: "--seed needs a value" is printed as "--seed needs a value (see
    // monge-circles --help)."
    SayError(TCommandLine::tr("%1 (see monge-circles --help).").arg(Command.Text));
    return kExitUsage;
  // Window ends up here, as it is not a command to carry out without one.
  default:
    return kExitUsage;
  }
}

QString VisibleText(const QString& Text) {
  QString Visible;
  // The result has as many UTF-16 units as Text: a single unit is replaced by a single unit, and a
  // pair is copied as two.
  Visible.reserve(Text.size());
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const char16_t C = Text[I].unicode();
    // The control pictures lie in the order of the control characters, so adding the code finds
    // the right one: a line feed, 0x0A, becomes U+240A, and an escape, 0x1B, becomes U+241B.
    if (C < 0x20)
      Visible.append(QChar(static_cast<char16_t>(u'\x2400' + C))); // ␀ to ␟
    else if (C == 0x7F)
      Visible.append(QChar(u'\x2421')); // ␡
    else if (QChar::isHighSurrogate(C) && I + 1 < Text.size() && Text[I + 1].isLowSurrogate()) {
      Visible.append(Text[I]);
      Visible.append(Text[++I]);
    } else if ((C >= 0x80 && C < 0xA0) || QChar::isSurrogate(C))
      Visible.append(QChar::ReplacementCharacter);
    else
      Visible.append(Text[I]);
  }
  return Visible;
}

void SayError(const QString& Message) {
  // The line end is added after VisibleText, which would have turned it into a visible picture, so
  // a message with line breaks inside still takes one line.
  const QByteArray Line =
      VisibleText(QStringLiteral("monge-circles: ") + Message).toLocal8Bit() + '\n';
  // The line goes out in a single call with its own length, so no format string is involved.
  std::fwrite(Line.constData(), 1, static_cast<std::size_t>(Line.size()), stderr);
}
