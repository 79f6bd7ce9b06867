#pragma once

// Figure files: the circles of a figure as UTF-8 JSON, for example
//
//   {
//     "format": "monge-circles",
//     "version": 1,
//     "circles": [
//       {"x": 160, "y": 260, "r": 110},
//       {"x": 360, "y": 180, "r": 60}
//     ]
//   }
//
// Only the circles are stored, in their order; the tangents and the red line are rebuilt on
// opening, as a finished edit leaves them. Keys the reader does not know are skipped, so that a
// later version can add some; a key given twice counts with its last value. Numbers must be
// written as JSON integers (digits with an optional minus sign): 1.0 and 1e3 are refused, -0 is 0.

#include "figure/Figure.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

inline constexpr char kFigureFileSuffix[] = "monge";
inline constexpr char kFigureFileMimeType[] = "application/x-monge-circles+json";
inline constexpr char kFigureFileFormat[] = "monge-circles";
inline constexpr int kFigureFileVersion = 1;
// Far more than three circles can take; anything bigger is not a figure file.
inline constexpr qint64 kFigureFileMaxSize = 1024 * 1024;

// The ranges the editing can produce: pointer positions are clamped to the coordinate limit, so
// a centre lies within it and a radius (never below 4) is at most the diagonal of that square,
// Trunc(sqrt(8) * 10^6).
inline constexpr int32_t kFileCoordinateLimit = kCoordinateLimit;
inline constexpr int32_t kFileMinRadius = 4;
inline constexpr int32_t kFileMaxRadius = 2'828'427;

struct TReadResult {
  bool Ok = false;
  // With Ok, the figure the file holds, built as PlaceCircles and RebuildFigure leave it.
  TFigure Figure;
  // Without Ok, what is wrong, naming the file, in one sentence for the user: "cannot open “…”: …".
  QString Error;
};

// Reads and checks the file at Path, which must be a plain file of at most kFigureFileMaxSize
// bytes; a pipe or a device is refused without waiting on it (ReadPlainFile). Nothing outside the
// result changes, whatever the file holds.
[[nodiscard]] TReadResult ReadFigureFile(const QString& Path);

// Checks Bytes as the contents of a figure file; FileName only names it in the message.
[[nodiscard]] TReadResult ParseFigureFile(const QByteArray& Bytes, const QString& FileName);

// Why Figure cannot be written to a file (a circle outside the ranges above), or empty.
[[nodiscard]] QString FigureFileFault(const TFigure& Figure);

// The file's contents for Figure: the same figure gives the same bytes, with no date or path in
// them, ending in a newline. Expects a figure FigureFileFault accepts.
[[nodiscard]] QByteArray FigureFileBytes(const TFigure& Figure);

// Writes Figure to Path atomically, as WriteFileAtomically writes: the old file stays as it was
// unless every byte of the new one reached the disk, and keeps its mode. On failure, Error says
// why, naming the file.
bool WriteFigureFile(const QString& Path, const TFigure& Figure, QString& Error);
