#pragma once

// The text of a figure file (.monge): UTF-8 JSON holding the circles of a figure, for example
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
// Read, checked and written here in plain C++, so that every front end opens and saves figures
// by the same rules and refuses the same files for the same reasons; the files themselves belong
// to the front end. A refusal comes back as a fault with its details (where, which key, which
// value, which circle), which format/FigureTextWords.h puts into the front end's words.
//
// The rules: the circles are stored in their order; the tangents and the red line are rebuilt on
// opening, as a finished edit leaves them. Beside them the optional key "lesson" keeps what the
// lesson shows (figure/Lesson.h):
//
//     "lesson": {"views": ["labels", "thick", "construction"], "step": 4}
//
// "views" lists the views switched on by their names (kViewNames), "step" is the construction
// step, 1 to kConstructionSteps; either may be missing, and keys a later version adds are
// skipped. The version stays 1: a program that does not know the key skips it and opens the
// circles alone. A lesson that does not read is left out whole, with a note, and the circles open
// as they would without it: the lesson is what the file shows, never what it is. Keys the reader
// does not know are skipped, whatever they hold, so that a later version can add some; a key given
// twice counts with its last value. Numbers must be written as JSON integers (digits with an
// optional minus sign): 1.0 and 1e3 are refused, -0 is 0, and an integer too long for 64 bits is
// outside every range. A UTF-8 byte-order mark may open the text. Nothing the text holds makes the
// reader throw, abort or use more than a small multiple of the text's size.

#include "figure/Figure.h"
#include "figure/Lesson.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char kFigureTextFormat[] = "monge-circles";
inline constexpr int kFigureTextVersion = 1;
// Far more than three circles can take; anything bigger is not a figure file.
inline constexpr std::size_t kFigureTextMaxSize = std::size_t{1024} * 1024;
// Lists and objects may nest this deep and no deeper (the figure itself needs 3).
inline constexpr int kFigureTextDeepest = 1024;

// Why a text is not a figure, or a figure cannot be written, in the order the reader checks.
enum class TFigureTextFault {
  TooLarge,          // Count: the size in bytes
  Empty,             // nothing but white space
  Syntax,            // not JSON: Line, Column, Syntax, Value
  TooDeep,           // nested deeper than kFigureTextDeepest: Line, Column
  NotAnObject,       // Value: what the text holds instead
  NoFormat,          // Key
  OtherFormat,       // Key, Value
  NoVersion,         // Key
  VersionNotWhole,   // Key, Value
  VersionBelowOne,   // Key, Value
  NewerVersion,      // Key, Value
  NoCircles,         // Key
  CirclesNotAList,   // Key, Value
  TooManyCircles,    // Key, Count
  CircleNotAnObject, // Circle, Value
  NoField,           // Circle, Key
  FieldNotWhole,     // Circle, Key, Value
  FieldOutOfRange,   // Circle, Key, Value, Low, High
  WrongCircleCount,  // writing only: Count
  // A lesson that does not read: a note, the figure opens without it.
  LessonNotAnObject,    // Key, Value
  LessonViewsNotAList,  // Key, Value
  LessonUnknownView,    // Key, Value, Count: which entry of the list, from 1
  LessonStepNotWhole,   // Key, Value
  LessonStepOutOfRange, // Key, Value, Low, High
};

enum class TFigureTextValueKind { Number, Text, True, False, Null, List, Object };

// Why a text is not JSON, in the program's terms rather than the JSON reader's, with what Value
// quotes of the text where the reader stopped, if anything.
enum class TFigureTextSyntax {
  EndsEarly,        // the text ends inside a value, a list or an object
  NulByte,          // a NUL byte
  NotUtf8,          // a byte that is not UTF-8, or a byte-order mark cut short
  ControlCharacter, // Value: the character in a text, "U+0009", which must be an escape
  BadEscape,        // Value: the escape, which JSON does not have or which is half a character
  NotAValue,        // Value: what stands where a value must (a word, a broken number, a bracket)
  Misplaced,        // Value: what stands where a colon, a comma or a closing bracket must
  AfterTheEnd,      // Value: what follows the outermost value
  NumberTooLarge,   // Value: the number, too large for the reader's number types
};

// A JSON value as the text writes it: a number's characters (the number itself may not fit any
// C++ type), a text's characters decoded from its escapes (UTF-8), true, false or null; a list
// or an object by its kind alone.
struct TFigureTextValue {
  TFigureTextValueKind Kind = TFigureTextValueKind::Null;
  std::string Written;
  friend bool operator==(const TFigureTextValue&, const TFigureTextValue&) = default;
};

struct TFigureTextRefusal {
  TFigureTextFault Fault = TFigureTextFault::Empty;
  // Where the reader stopped: lines from 1, characters (not bytes) along the line from 1, a
  // byte-order mark not counted.
  int64_t Line = 0;
  int64_t Column = 0;
  // For a syntax error, what is wrong; Value quotes the text there, shortened.
  TFigureTextSyntax Syntax = TFigureTextSyntax::EndsEarly;
  // "format", "version" or "circles"; or "x", "y" or "r" of Circle.
  std::string Key;
  TFigureTextValue Value;
  // The circle at fault, from 1.
  int Circle = 0;
  int64_t Count = 0;
  // The range the value must lie in.
  int64_t Low = 0;
  int64_t High = 0;
  friend bool operator==(const TFigureTextRefusal&, const TFigureTextRefusal&) = default;
};

struct TFigureTextRead {
  bool Ok = false;
  // With Ok, the figure the text holds, built as PlaceCircles and RebuildFigure leave it.
  TFigure Figure;
  // With Ok, whether the text keeps a lesson that reads, and that lesson (the designed one where
  // it keeps none); and why a lesson the text has was left out, where it was.
  bool HasLesson = false;
  TLesson Lesson;
  std::optional<TFigureTextRefusal> LessonNote;
  // Without Ok, the first fault found.
  TFigureTextRefusal Refusal;
};

// Reads and checks Bytes as the contents of a figure file.
[[nodiscard]] TFigureTextRead ReadFigureText(std::string_view Bytes);

// Why Figure cannot be written (WrongCircleCount, or FieldOutOfRange naming the circle), if it
// cannot.
[[nodiscard]] std::optional<TFigureTextRefusal> FigureTextWriteFault(const TFigure& Figure);

// The text for Figure: the same circles give the same bytes, in the order a person reads them,
// with no date or path in them, ending in a newline. Expects a figure FigureTextWriteFault
// accepts; of another it writes at most its first three circles, as they are. Lesson is written
// after the circles unless it is the designed one, so that a figure shown as designed keeps the
// bytes it always had.
[[nodiscard]] std::string FigureTextBytes(const TFigure& Figure, const TLesson& Lesson = {});
