#pragma once

// Figure files: the text format/FigureText.h reads and writes, in a file on disk, with every
// refusal put into words for the user by format/FigureTextWords.h in Qt's translations. The rules
// of the text and its words are format/'s; what is opened, how much of it is read and how it is
// written are this layer's.

#include "figure/Figure.h"
#include "format/FigureText.h"
#include "format/FigureTextWords.h"

#include <QByteArray>
#include <QString>

inline constexpr char kFigureFileSuffix[] = "monge";
inline constexpr char kFigureFileMimeType[] = "application/x-monge-circles+json";
inline constexpr qint64 kFigureFileMaxSize = kFigureTextMaxSize;

struct TReadResult {
  bool Ok = false;
  // With Ok, the figure the file holds, built as PlaceCircles and RebuildFigure leave it.
  TFigure Figure;
  // With Ok, the lesson the file keeps (see ReadFigureText), and where it keeps one that does not
  // read, why it was left out, naming the file, in one sentence for the user.
  bool HasLesson = false;
  TLesson Lesson;
  QString LessonNote;
  // Without Ok, what is wrong, naming the file, in one sentence for the user: "cannot open “…”: …".
  QString Error;
};

// Reads and checks the file at Path, which must be a plain file of at most kFigureFileMaxSize
// bytes; a pipe or a device is refused without waiting on it (ReadPlainFile). Nothing outside the
// result changes, whatever the file holds.
[[nodiscard]] TReadResult ReadFigureFile(const QString& Path);

// The templates of the refusals of figure files (format/FigureTextWords.h) in the user's language.
[[nodiscard]] TFigureTextWords FigureFileWords();

// Checks Bytes as the contents of a figure file; FileName only names it in the message.
[[nodiscard]] TReadResult ParseFigureFile(const QByteArray& Bytes, const QString& FileName);

// Why Figure cannot be written to a file (a circle outside the ranges above), or empty.
[[nodiscard]] QString FigureFileFault(const TFigure& Figure);

// The file's contents for Figure with Lesson: the same figure gives the same bytes, with no date
// or path in them, ending in a newline. Expects a figure FigureFileFault accepts.
[[nodiscard]] QByteArray FigureFileBytes(const TFigure& Figure, const TLesson& Lesson = {});

// Writes Figure with Lesson to Path atomically, as WriteFileAtomically writes: the old file stays
// as it was unless every byte of the new one reached the disk, and keeps its mode. On failure,
// Error says why, naming the file.
bool WriteFigureFile(const QString& Path, const TFigure& Figure, QString& Error,
                     const TLesson& Lesson = {});
