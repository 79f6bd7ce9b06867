/*
 * Turns a refusal record into a sentence by filling the front end's templates with the record's
 * details. The fault picks one clause; a syntax fault first words its own cause and puts that
 * inside the clause, and the functions that take a file name then set the clause into an outer
 * sentence. For a refused opening, the first bytes are looked at beforehand, since a guess at
 * another encoding replaces the fault's own clause. Nothing is kept between calls: the words
 * depend on the arguments alone.
 */
#include "format/FigureTextWords.h"

#include "figure/FigureWords.h"
#include "format/ShownText.h"

#include <array>
#include <cstddef>

namespace {

// A value's quote stops after this many UTF-16 code units, as the desktop has always counted
// them: a character beyond the Basic Multilingual Plane takes two.
constexpr std::size_t kLongestValue = 24;

// Text cut after kLongestValue code units, with "..." to show it was; never inside a character.
std::string Shortened(std::string_view Utf8) {
  std::size_t Units = 0;
  for (std::size_t I = 0; I < Utf8.size();) {
    const auto Lead = static_cast<unsigned char>(Utf8[I]);
    // The lead byte alone gives the length of the character. A stray continuation byte (0x80 to
    // 0xBF) counts as one byte, so the loop moves on whatever the bytes are.
    const std::size_t Length = Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
    // Only four-byte characters lie beyond the Basic Multilingual Plane, so only they take a
    // surrogate pair.
    const std::size_t Width = Length == 4 ? 2 : 1;
    // Tested before the character is counted, so the cut falls in front of it. Exactly 24 ASCII
    // characters stay whole and a 25th brings the dots; after 23 of them a four-byte character
    // would make 25 units, so it is left out whole.
    if (Units + Width > kLongestValue)
      return std::string(Utf8.substr(0, I)) + "...";
    Units += Width;
    I += Length;
  }
  return std::string(Utf8);
}

// A value as the words quote it: a number, true, false or null as written, a text in its
// template, a list or an object by its kind; whatever is written, cut short.
std::string Quoted(const TFigureTextValue& Value, const TFigureTextWords& W) {
  switch (Value.Kind) {
  case TFigureTextValueKind::Number:
  case TFigureTextValueKind::True:
  case TFigureTextValueKind::False:
  case TFigureTextValueKind::Null:
    // Cut first, shown second: the limit counts the characters of the file, not whatever ShownText
    // puts in their place.
    return ShownText(Shortened(Value.Written));
  case TFigureTextValueKind::Text:
    return FillIn(W.AText, {ShownText(Shortened(Value.Written))});
  case TFigureTextValueKind::List:
    return W.AList;
  case TFigureTextValueKind::Object:
    return W.AnObject;
  }
  return {};
}

std::string Number(int64_t Value) {
  return std::to_string(Value);
}

// Why a text is not JSON, in the program's words, with what stands there.
std::string SyntaxWords(const TFigureTextRefusal& R, const TFigureTextWords& W) {
  // Not passed through Shortened, unlike the values in Quoted: the reader has already shortened
  // what it quotes for a syntax error.
  const std::string Quote = ShownText(R.Value.Written);
  switch (R.Syntax) {
  case TFigureTextSyntax::EndsEarly:
    return W.EndsEarly;
  case TFigureTextSyntax::NulByte:
    return W.NulByte;
  case TFigureTextSyntax::NotUtf8:
    return W.NotUtf8;
  case TFigureTextSyntax::ControlCharacter:
    return FillIn(W.ControlCharacter, {Quote});
  case TFigureTextSyntax::BadEscape:
    return FillIn(W.BadEscape, {Quote});
  case TFigureTextSyntax::NotAValue:
    return FillIn(W.NotAValue, {Quote});
  case TFigureTextSyntax::Misplaced:
    return FillIn(W.Misplaced, {Quote});
  case TFigureTextSyntax::AfterTheEnd:
    return FillIn(W.AfterTheEnd, {Quote});
  case TFigureTextSyntax::NumberTooLarge:
    return FillIn(W.NumberTooLarge, {Quote});
  }
  return {};
}

} // namespace

TTextEncoding GuessTextEncoding(std::string_view Bytes) {
  // The first four bytes; a missing byte counts as neither zero nor text.
  std::array<int, 4> B{-1, -1, -1, -1};
  // The cast to unsigned char matters: where char is signed, 0xFF would otherwise become -1, the
  // mark of a missing byte, and no byte-order mark would match.
  for (std::size_t I = 0; I < B.size() && I < Bytes.size(); ++I)
    B[I] = static_cast<unsigned char>(Bytes[I]);
  const auto Text = [](int Byte) {
    return Byte == '\t' || Byte == '\n' || Byte == '\r' || (Byte >= 0x20 && Byte < 0x7F);
  };
  // UTF-32 must be tried before UTF-16, whose patterns look at two bytes only. FF FE 00 00 also
  // begins with the UTF-16 mark FF FE, and 7B 00 00 00, a brace in UTF-32, also begins like a
  // brace in UTF-16; 7B 00 22 00 falls through to the next test.
  if ((B[0] == 0 && B[1] == 0 && B[2] == 0xFE && B[3] == 0xFF) ||
      (B[0] == 0xFF && B[1] == 0xFE && B[2] == 0 && B[3] == 0) ||
      (B[0] == 0 && B[1] == 0 && B[2] == 0 && Text(B[3])) ||
      (Text(B[0]) && B[1] == 0 && B[2] == 0 && B[3] == 0))
    return TTextEncoding::Utf32;
  if ((B[0] == 0xFE && B[1] == 0xFF) || (B[0] == 0xFF && B[1] == 0xFE) ||
      (B[0] == 0 && Text(B[1])) || (Text(B[0]) && B[1] == 0))
    return TTextEncoding::Utf16;
  // Comes last, since the encodings above have zero bytes here too. What is left is, for example,
  // 01 00 or 00 00 00 00.
  if (B[0] == 0 || B[1] == 0)
    return TTextEncoding::NotText;
  // Also the answer for an empty text, whose four places all stay -1.
  return TTextEncoding::Unknown;
}

std::string FigureTextFaultWords(const TFigureTextRefusal& R, const TFigureTextWords& W) {
  const std::string_view Key = R.Key;
  // There is no default case, so a compiler that checks switches over enums can point out a fault
  // added without words.
  switch (R.Fault) {
  case TFigureTextFault::TooLarge:
    return FillIn(W.TooLarge, {Number(R.Count)});
  case TFigureTextFault::Empty:
    return W.Empty;
  case TFigureTextFault::Syntax:
    return FillIn(W.Syntax, {Number(R.Line), Number(R.Column), SyntaxWords(R, W)});
  case TFigureTextFault::TooDeep:
    return FillIn(W.TooDeep, {Number(R.Line), Number(R.Column), Number(kFigureTextDeepest)});
  case TFigureTextFault::NotAnObject:
    return FillIn(W.NotAnObject, {Quoted(R.Value, W)});
  case TFigureTextFault::NoFormat:
    return FillIn(W.NoFormat, {kFigureTextFormat});
  case TFigureTextFault::OtherFormat:
    return FillIn(W.OtherFormat, {Quoted(R.Value, W), kFigureTextFormat});
  case TFigureTextFault::NoVersion:
    return W.NoVersion;
  case TFigureTextFault::VersionNotWhole:
    return FillIn(W.VersionNotWhole, {Quoted(R.Value, W)});
  case TFigureTextFault::VersionBelowOne:
    return FillIn(W.VersionBelowOne, {Quoted(R.Value, W)});
  case TFigureTextFault::NewerVersion:
    return FillIn(W.NewerVersion, {Quoted(R.Value, W), Number(kFigureTextVersion)});
  case TFigureTextFault::NoCircles:
    return W.NoCircles;
  case TFigureTextFault::CirclesNotAList:
    return FillIn(W.CirclesNotAList, {Quoted(R.Value, W)});
  case TFigureTextFault::TooManyCircles:
    return FillIn(W.TooManyCircles, {Number(R.Count)});
  case TFigureTextFault::CircleNotAnObject:
    return FillIn(W.CircleNotAnObject, {Number(R.Circle), Quoted(R.Value, W)});
  case TFigureTextFault::NoField:
    return FillIn(W.NoField, {Number(R.Circle), Key});
  case TFigureTextFault::FieldNotWhole:
    return FillIn(W.FieldNotWhole, {Number(R.Circle), Key, Quoted(R.Value, W)});
  case TFigureTextFault::FieldOutOfRange:
    // The range goes in as one detail, %4: Low 1 and High 9 become "1..9". The order of the list
    // is the numbering of the template, so changing either means changing the other and every
    // translation.
    return FillIn(W.FieldOutOfRange, {Number(R.Circle), Key, Quoted(R.Value, W),
                                      Number(R.Low) + ".." + Number(R.High)});
  case TFigureTextFault::WrongCircleCount:
    return FillIn(W.WrongCircleCount, {Number(R.Count)});
  case TFigureTextFault::LessonNotAnObject:
    return FillIn(W.LessonNotAnObject, {Quoted(R.Value, W)});
  case TFigureTextFault::LessonViewsNotAList:
    return FillIn(W.LessonViewsNotAList, {Quoted(R.Value, W)});
  case TFigureTextFault::LessonUnknownView:
    // Count is a place in the list here, not an amount.
    return FillIn(W.LessonUnknownView, {Number(R.Count), Quoted(R.Value, W)});
  case TFigureTextFault::LessonStepNotWhole:
    return FillIn(W.LessonStepNotWhole, {Quoted(R.Value, W)});
  case TFigureTextFault::LessonStepOutOfRange:
    return FillIn(W.LessonStepOutOfRange,
                  {Quoted(R.Value, W), Number(R.Low) + ".." + Number(R.High)});
  }
  // Reached only with a value that is none of the enumerators.
  return {};
}

std::string OpenRefusalWords(std::string_view Name, std::string_view Bytes,
                             const TFigureTextRefusal& Refusal, const TFigureTextWords& W) {
  std::string Why;
  // Such text is never JSON the reader takes, so it is looked for only once the reader refused;
  // too large is said as too large, whatever the bytes are.
  switch (Refusal.Fault == TFigureTextFault::TooLarge ? TTextEncoding::Unknown
                                                      : GuessTextEncoding(Bytes)) {
  // The refusal is dropped here: a file starting FF FE is said to be UTF-16 text, not to have an
  // odd byte in column 1.
  case TTextEncoding::Utf16:
    Why = FillIn(W.OtherEncoding, {"UTF-16"});
    break;
  case TTextEncoding::Utf32:
    Why = FillIn(W.OtherEncoding, {"UTF-32"});
    break;
  case TTextEncoding::NotText:
    Why = W.NotText;
    break;
  case TTextEncoding::Unknown:
    Why = FigureTextFaultWords(Refusal, W);
    break;
  }
  // Only the name goes through ShownText here; the quotes inside Why went through it when they
  // were made.
  return FillIn(W.CannotOpen, {ShownText(Name), Why});
}

std::string LessonNoteWords(std::string_view Name, const TFigureTextRefusal& Note,
                            const TFigureTextWords& W) {
  // No guess at the encoding is needed: the circles were read, so the text was JSON in UTF-8.
  return FillIn(W.LessonLeftOut, {ShownText(Name), FigureTextFaultWords(Note, W)});
}

std::string SaveRefusalWords(std::string_view Name, const TFigureTextRefusal& Refusal,
                             const TFigureTextWords& W) {
  return FillIn(W.CannotSave, {ShownText(Name), FigureTextFaultWords(Refusal, W)});
}

// The sentence takes two calls: one of the two functions below words the reason, and its result is
// handed in as Why.
std::string CannotOpenWords(std::string_view Name, std::string_view Why, const TFileReadWords& W) {
  return FillIn(W.CannotOpen, {ShownText(Name), Why});
}

std::string TooLargeToOpenWords(int64_t Size, std::string_view Most, const TFileReadWords& W) {
  // Size is written as bare digits, while Most comes already worded, because how a size limit is
  // written depends on the language.
  return FillIn(W.TooLarge, {Number(Size), Most});
}

std::string CannotBeReadWords(std::string_view Detail, const TFileReadWords& W) {
  return FillIn(W.CannotBeRead, {Detail});
}
