#pragma once

// A refused figure file in words, from templates in the front end's language: which words each
// fault of the text is said in and with which of its details, how a value the file holds is
// quoted, what a text's first bytes show when it is not UTF-8, and the sentence that names the
// file. Every front end words its refusals here, so that a file is refused in the same words on
// each; the front end only hands over its translations of the templates. Left to itself, a
// refusal is worded in the desktop's source texts (English). Values and names from outside the
// program are shown as ShownText shows them.

#include "format/FigureText.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The templates of a figure file's refusals; %1, %2, ... where the details go, as each says.
struct TFigureTextWords {
  // The sentence: %1 the file's name, %2 what is wrong (one of those below).
  std::string CannotOpen = "cannot open \u201c%1\u201d: %2.";
  std::string CannotSave = "cannot save \u201c%1\u201d: %2.";
  // One for each TFigureTextFault, with the refusal's details it names.
  std::string TooLarge = "it is too large to be a figure file (%1 bytes; at most 1 MiB)"; // Count
  std::string Empty = "it is empty";
  std::string Syntax = "line %1, column %2: %3"; // Line, Column, what is wrong (one of these:)
  // One for each TFigureTextSyntax; %1 the quote of the text there, for those that show one.
  std::string EndsEarly = "the text ends before the figure does";
  std::string NulByte = "a NUL byte, which a text file does not hold";
  std::string NotUtf8 = "a byte that is not UTF-8";
  std::string ControlCharacter =
      "the control character %1 inside quotation marks, where it must be written as an escape";
  std::string BadEscape = "the escape \u201c%1\u201d, which JSON does not have";
  std::string NotAValue = "\u201c%1\u201d where a value belongs: a number, a text in quotation "
                          "marks, true, false, null, a list or an object";
  std::string Misplaced = "\u201c%1\u201d where a colon, a comma or a closing bracket belongs";
  std::string AfterTheEnd = "\u201c%1\u201d after the end of the figure";
  std::string NumberTooLarge = "the number %1, which is too large";
  // Line, Column, kFigureTextDeepest
  std::string TooDeep = "line %1, column %2: lists and objects are nested more than %3 deep";
  std::string NotAnObject =
      "it holds %1, not an object with \"format\", \"version\" and \"circles\""; // Value
  // kFigureTextFormat
  std::string NoFormat = "it has no \"format\": \"%1\", so it is not a figure file";
  std::string OtherFormat = "its \"format\" is %1, not \"%2\""; // Value, kFigureTextFormat
  std::string NoVersion = "it has no \"version\"";
  std::string VersionNotWhole = "\"version\" is %1, not a whole number";  // Value
  std::string VersionBelowOne = "\"version\" is %1; versions start at 1"; // Value
  // Value, kFigureTextVersion
  std::string NewerVersion = "it was made by a newer version of this program (version %1); this "
                             "version opens version %2 only";
  std::string NoCircles = "it has no \"circles\"";
  std::string CirclesNotAList = "\"circles\" must be a list, not %1";       // Value
  std::string TooManyCircles = "it has %1 circles; a figure has at most 3"; // Count
  // Circle, Value
  std::string CircleNotAnObject = "circle %1 must be an object with \"x\", \"y\" and \"r\", not %2";
  std::string NoField = "circle %1 has no \"%2\"";                           // Circle, Key
  std::string FieldNotWhole = "circle %1: \"%2\" is %3, not a whole number"; // Circle, Key, Value
  // Circle, Key, Value, Low..High
  std::string FieldOutOfRange = "circle %1: \"%2\" is %3, outside the range %4";
  std::string WrongCircleCount = "the figure has %1 circles"; // Count
  // A lesson left out: the note (%1 the file's name, %2 what is wrong, one of those after it).
  std::string LessonLeftOut = "\u201c%1\u201d opened without its lesson: %2.";
  std::string LessonNotAnObject = "\"lesson\" must be an object, not %1"; // Value
  // Value
  std::string LessonViewsNotAList = "\"views\" must be a list of the views' names, not %1";
  // Count, Value
  std::string LessonUnknownView = "entry %1 of \"views\" is %2, which names no view";
  std::string LessonStepNotWhole = "\"step\" is %1, not a whole number"; // Value
  // Value, Low..High
  std::string LessonStepOutOfRange = "\"step\" is %1, outside the range %2";
  // Said instead of the reader's fault where the first bytes show text in another encoding (%1
  // "UTF-16" or "UTF-32"), or no text at all.
  std::string OtherEncoding = "it is %1 text, not UTF-8";
  std::string NotText = "it is not text";
  // A value as the words above quote it: a text (%1 its characters), a list, an object; a
  // number, true, false and null as written.
  std::string AText = "the text \"%1\"";
  std::string AList = "a list";
  std::string AnObject = "an object";
  friend bool operator==(const TFigureTextWords&, const TFigureTextWords&) = default;
};
// The templates in the order a front end hands them over.
inline constexpr std::array kFigureTextWordTemplates{&TFigureTextWords::CannotOpen,
                                                     &TFigureTextWords::CannotSave,
                                                     &TFigureTextWords::TooLarge,
                                                     &TFigureTextWords::Empty,
                                                     &TFigureTextWords::Syntax,
                                                     &TFigureTextWords::EndsEarly,
                                                     &TFigureTextWords::NulByte,
                                                     &TFigureTextWords::NotUtf8,
                                                     &TFigureTextWords::ControlCharacter,
                                                     &TFigureTextWords::BadEscape,
                                                     &TFigureTextWords::NotAValue,
                                                     &TFigureTextWords::Misplaced,
                                                     &TFigureTextWords::AfterTheEnd,
                                                     &TFigureTextWords::NumberTooLarge,
                                                     &TFigureTextWords::TooDeep,
                                                     &TFigureTextWords::NotAnObject,
                                                     &TFigureTextWords::NoFormat,
                                                     &TFigureTextWords::OtherFormat,
                                                     &TFigureTextWords::NoVersion,
                                                     &TFigureTextWords::VersionNotWhole,
                                                     &TFigureTextWords::VersionBelowOne,
                                                     &TFigureTextWords::NewerVersion,
                                                     &TFigureTextWords::NoCircles,
                                                     &TFigureTextWords::CirclesNotAList,
                                                     &TFigureTextWords::TooManyCircles,
                                                     &TFigureTextWords::CircleNotAnObject,
                                                     &TFigureTextWords::NoField,
                                                     &TFigureTextWords::FieldNotWhole,
                                                     &TFigureTextWords::FieldOutOfRange,
                                                     &TFigureTextWords::WrongCircleCount,
                                                     &TFigureTextWords::LessonLeftOut,
                                                     &TFigureTextWords::LessonNotAnObject,
                                                     &TFigureTextWords::LessonViewsNotAList,
                                                     &TFigureTextWords::LessonUnknownView,
                                                     &TFigureTextWords::LessonStepNotWhole,
                                                     &TFigureTextWords::LessonStepOutOfRange,
                                                     &TFigureTextWords::OtherEncoding,
                                                     &TFigureTextWords::NotText,
                                                     &TFigureTextWords::AText,
                                                     &TFigureTextWords::AList,
                                                     &TFigureTextWords::AnObject};

// The refusals of a file before its text is read that every front end gives, in the words the
// desktop gives them for every file it reads.
struct TFileReadWords {
  // %1 the file's name, %2 why.
  std::string CannotOpen = "cannot open \u201c%1\u201d: %2.";
  // %1 the file's size in bytes, %2 the most it may have as the language writes a size.
  std::string TooLarge = "it is too large to open (%1 bytes; at most %2)";
  // %1 the system's own words.
  std::string CannotBeRead = "it cannot be read: %1";
  friend bool operator==(const TFileReadWords&, const TFileReadWords&) = default;
};
inline constexpr std::array kFileReadWordTemplates{
    &TFileReadWords::CannotOpen, &TFileReadWords::TooLarge, &TFileReadWords::CannotBeRead};

// What the first bytes of a text the reader refused show it to be. JSON text starts with a
// character of ASCII (white space or a printable one), so that character widened with zero
// bytes, or a byte-order mark of UTF-16 or UTF-32, shows text in one of those, where the reader
// would complain of an unexpected byte in column 1; a zero byte in either of the first two
// places that fits neither is no text at all (a binary file). Anything else shows nothing.
enum class TTextEncoding { Unknown, Utf16, Utf32, NotText };
[[nodiscard]] TTextEncoding GuessTextEncoding(std::string_view Bytes);

// What Refusal says is wrong, the words after "cannot open “…”: " or "cannot save “…”: ".
[[nodiscard]] std::string FigureTextFaultWords(const TFigureTextRefusal& Refusal,
                                               const TFigureTextWords& Words);

// The sentence for Bytes of the file named Name (UTF-8), which ReadFigureText refused for
// Refusal: the encoding the bytes show, where they show one and the text is not too large,
// else the fault.
[[nodiscard]] std::string OpenRefusalWords(std::string_view Name, std::string_view Bytes,
                                           const TFigureTextRefusal& Refusal,
                                           const TFigureTextWords& Words);
// The note for the file named Name that opened without its lesson, ReadFigureText's LessonNote.
[[nodiscard]] std::string LessonNoteWords(std::string_view Name, const TFigureTextRefusal& Note,
                                          const TFigureTextWords& Words);
// The sentence for a figure FigureTextWriteFault refused for Refusal, to be saved as Name.
[[nodiscard]] std::string SaveRefusalWords(std::string_view Name, const TFigureTextRefusal& Refusal,
                                           const TFigureTextWords& Words);

// The sentence for the file named Name that is not read, for Why (one of those below).
[[nodiscard]] std::string CannotOpenWords(std::string_view Name, std::string_view Why,
                                          const TFileReadWords& Words);
// Why a file of Size bytes is not read: Most is the most it may have, as the language writes it.
[[nodiscard]] std::string TooLargeToOpenWords(int64_t Size, std::string_view Most,
                                              const TFileReadWords& Words);
// Why a file could not be read, in the system's words Detail.
[[nodiscard]] std::string CannotBeReadWords(std::string_view Detail, const TFileReadWords& Words);
