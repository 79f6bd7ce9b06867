/*
 * Connects the program's Qt types to the plain C++ figure text functions, which work on
 * std::string and report a refusal as data rather than as a sentence. On opening, ReadFigureFile
 * fetches the bytes and ParseFigureFile turns them into a figure, or into a translated message. On
 * saving, WriteFigureFile checks the figure, makes its bytes and hands them to
 * WriteFileAtomically. Both directions take their wording from FigureFileWords and cross between
 * QString and UTF-8 in two small helpers.
 */
#include "document/FigureFile.h"

#include "document/FileAccess.h"

#include <QCoreApplication>
#include <QDir>

#include <string_view>

namespace {

// The translation context of every message about figure files.
class TFigureFile {
  // Gives the class a static tr() without making it a QObject. The name in the brackets is the
  // context the translations are looked up under, so changing it leaves the existing ones unfound.
  Q_DECLARE_TR_FUNCTIONS(TFigureFile)
};

// Fills in Error alone, so a refused file never brings a partly read figure with it.
TReadResult Refuse(QString Error) {
  TReadResult Result;
  Result.Error = std::move(Error);
  return Result;
}

// Passes the length along, so a NUL byte inside the text does not cut the message short.
QString FromUtf8(const std::string& Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

std::string Utf8(const QString& Text) {
  return Text.toStdString();
}

} // namespace

// Looks every phrase up afresh on each call, so messages follow the translator installed at that
// moment. The %1, %2 and %3 are still unfilled in the result, and a translation has to keep them.
// Most entries are reasons without a capital or full stop, because they end up inside a sentence
// such as CannotOpen: “cannot open “a.monge”: it is empty.”
TFigureTextWords FigureFileWords() {
  TFigureTextWords W;
  W.CannotOpen = Utf8(TFigureFile::tr("cannot open \u201c%1\u201d: %2."));
  W.CannotSave = Utf8(TFigureFile::tr("cannot save \u201c%1\u201d: %2."));
  W.TooLarge =
      Utf8(TFigureFile::tr("it is too large to be a figure file (%1 bytes; at most 1 MiB)"));
  W.Empty = Utf8(TFigureFile::tr("it is empty"));
  W.Syntax = Utf8(TFigureFile::tr("line %1, column %2: %3"));
  W.EndsEarly = Utf8(TFigureFile::tr("the text ends before the figure does"));
  W.NulByte = Utf8(TFigureFile::tr("a NUL byte, which a text file does not hold"));
  W.NotUtf8 = Utf8(TFigureFile::tr("a byte that is not UTF-8"));
  W.ControlCharacter = Utf8(TFigureFile::tr(
      "the control character %1 inside quotation marks, where it must be written as an escape"));
  W.BadEscape = Utf8(TFigureFile::tr("the escape \u201c%1\u201d, which JSON does not have"));
  W.NotAValue = Utf8(TFigureFile::tr("\u201c%1\u201d where a value belongs: a number, a text in "
                                     "quotation marks, true, false, null, a list or an object"));
  W.Misplaced =
      Utf8(TFigureFile::tr("\u201c%1\u201d where a colon, a comma or a closing bracket belongs"));
  W.AfterTheEnd = Utf8(TFigureFile::tr("\u201c%1\u201d after the end of the figure"));
  W.NumberTooLarge = Utf8(TFigureFile::tr("the number %1, which is too large"));
  W.TooDeep =
      Utf8(TFigureFile::tr("line %1, column %2: lists and objects are nested more than %3 deep"));
  W.NotAnObject = Utf8(
      TFigureFile::tr("it holds %1, not an object with \"format\", \"version\" and \"circles\""));
  W.NoFormat = Utf8(TFigureFile::tr("it has no \"format\": \"%1\", so it is not a figure file"));
  W.OtherFormat = Utf8(TFigureFile::tr("its \"format\" is %1, not \"%2\""));
  W.NoVersion = Utf8(TFigureFile::tr("it has no \"version\""));
  W.VersionNotWhole = Utf8(TFigureFile::tr("\"version\" is %1, not a whole number"));
  W.VersionBelowOne = Utf8(TFigureFile::tr("\"version\" is %1; versions start at 1"));
  W.NewerVersion =
      Utf8(TFigureFile::tr("it was made by a newer version of this program (version %1); this "
                           "version opens version %2 only"));
  W.NoCircles = Utf8(TFigureFile::tr("it has no \"circles\""));
  W.CirclesNotAList = Utf8(TFigureFile::tr("\"circles\" must be a list, not %1"));
  W.TooManyCircles = Utf8(TFigureFile::tr("it has %1 circles; a figure has at most 3"));
  W.CircleNotAnObject =
      Utf8(TFigureFile::tr("circle %1 must be an object with \"x\", \"y\" and \"r\", not %2"));
  W.NoField = Utf8(TFigureFile::tr("circle %1 has no \"%2\""));
  W.FieldNotWhole = Utf8(TFigureFile::tr("circle %1: \"%2\" is %3, not a whole number"));
  W.FieldOutOfRange = Utf8(TFigureFile::tr("circle %1: \"%2\" is %3, outside the range %4"));
  W.WrongCircleCount = Utf8(TFigureFile::tr("the figure has %1 circles"));
  //: The figure opens; only what the file's lesson shows is left out. %1 the file, %2 why.
  W.LessonLeftOut = Utf8(TFigureFile::tr("\u201c%1\u201d opened without its lesson: %2."));
  W.LessonNotAnObject = Utf8(TFigureFile::tr("\"lesson\" must be an object, not %1"));
  W.LessonViewsNotAList =
      Utf8(TFigureFile::tr("\"views\" must be a list of the views' names, not %1"));
  //: %1 which entry of the list, from 1; %2 what it holds.
  W.LessonUnknownView = Utf8(TFigureFile::tr("entry %1 of \"views\" is %2, which names no view"));
  W.LessonStepNotWhole = Utf8(TFigureFile::tr("\"step\" is %1, not a whole number"));
  W.LessonStepOutOfRange = Utf8(TFigureFile::tr("\"step\" is %1, outside the range %2"));
  W.OtherEncoding = Utf8(TFigureFile::tr("it is %1 text, not UTF-8"));
  W.NotText = Utf8(TFigureFile::tr("it is not text"));
  // These last three name what was found in the file and stand inside other phrases: “"circles"
  // must be a list, not an object”.
  W.AText = Utf8(TFigureFile::tr("the text \"%1\""));
  W.AList = Utf8(TFigureFile::tr("a list"));
  W.AnObject = Utf8(TFigureFile::tr("an object"));
  return W;
}

// FileName serves only the messages; nothing is opened under it.
TReadResult ParseFigureFile(const QByteArray& Bytes, const QString& FileName) {
  // A view of the caller's bytes, not a copy. It is needed again after the reading, since the
  // refusal's wording is made from the text too.
  const std::string_view Text(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
  TFigureTextRead Read = ReadFigureText(Text);
  if (!Read.Ok)
    return Refuse(
        FromUtf8(OpenRefusalWords(Utf8(FileName), Text, Read.Refusal, FigureFileWords())));
  TReadResult Result;
  Result.Ok = true;
  Result.Figure = Read.Figure;
  Result.HasLesson = Read.HasLesson;
  Result.Lesson = Read.Lesson;
  // A fault in the lesson does not refuse the file: Ok stays true, the figure is kept, and the
  // note says what was left out.
  if (Read.LessonNote)
    Result.LessonNote =
        FromUtf8(LessonNoteWords(Utf8(FileName), *Read.LessonNote, FigureFileWords()));
  return Result;
}

TReadResult ReadFigureFile(const QString& Path) {
  QByteArray Bytes;
  QString Error;
  // A failure to read is reported in ReadPlainFile's own words; the phrases above come in only
  // once there are bytes to parse.
  if (!ReadPlainFile(Path, kFigureFileMaxSize, Bytes, Error))
    return Refuse(std::move(Error));
  return ParseFigureFile(Bytes, QDir::toNativeSeparators(Path));
}

// Gives the bare reason, without the file's name or “cannot save”, and an empty string when the
// figure can be written.
QString FigureFileFault(const TFigure& Figure) {
  if (const std::optional<TFigureTextRefusal> Fault = FigureTextWriteFault(Figure))
    return FromUtf8(FigureTextFaultWords(*Fault, FigureFileWords()));
  return {};
}

// Does not look for a fault itself; WriteFigureFile does that before calling it.
QByteArray FigureFileBytes(const TFigure& Figure, const TLesson& Lesson) {
  return QByteArray::fromStdString(FigureTextBytes(Figure, Lesson));
}

bool WriteFigureFile(const QString& Path, const TFigure& Figure, QString& Error,
                     const TLesson& Lesson) {
  // Checked before anything is written, so a figure that is refused leaves a file already at Path
  // as it was.
  if (const std::optional<TFigureTextRefusal> Fault = FigureTextWriteFault(Figure)) {
    Error =
        FromUtf8(SaveRefusalWords(Utf8(QDir::toNativeSeparators(Path)), *Fault, FigureFileWords()));
    return false;
  }
  return WriteFileAtomically(Path, FigureFileBytes(Figure, Lesson), Error);
}
