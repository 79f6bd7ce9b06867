#include "format/FigureText.h"

#include "figure/ConstructionSteps.h"

// This layer builds without exceptions (the web edition has none): the JSON reader hands every
// fault of the text to the handler below instead of throwing, and with JSON_NOEXCEPTION what it
// would throw elsewhere becomes an abort that nothing here reaches (tests/format checks the
// object code for it). Streams are not needed.
#define JSON_NOEXCEPTION
#define JSON_NO_IO
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace {

using TJson = nlohmann::json;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

struct TField {
  const char* Key;
  int32_t Low;
  int32_t High;
};

// The ranges the editing can produce: pointer positions are clamped to the coordinate limit, so
// a centre lies within it and a radius lies within the range a drag can give.
constexpr std::array<TField, 3> kCircleFields{{{"x", -kCoordinateLimit, kCoordinateLimit},
                                               {"y", -kCoordinateLimit, kCoordinateLimit},
                                               {"r", kSmallestRadius, kLargestRadius}}};

// A lesson lists at most this many views; more are no list of the views a figure shows.
constexpr std::size_t kMostLessonViews = 64;

// A refusal's quote of the text stops after this many characters.
constexpr std::size_t kLongestQuote = 24;

// The first byte of a UTF-8 character; the bytes that continue one are 10xxxxxx.
bool StartsCharacter(char Byte) {
  return (static_cast<unsigned char>(Byte) & 0xC0) != 0x80;
}

// The reader reports a byte offset, just past what it could not take; people count lines from 1,
// and characters, not bytes, from 1 along a line.
void LineAndColumn(std::string_view Bytes, std::size_t Offset, int64_t& Line, int64_t& Column) {
  Offset = std::min(Offset, Bytes.size());
  Line = 1;
  Column = 1;
  for (std::size_t I = Bytes.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0; I < Offset; ++I) {
    if (Bytes[I] == '\n') {
      ++Line;
      Column = 1;
    } else if (StartsCharacter(Bytes[I])) {
      ++Column;
    }
  }
}

// The JSON reader takes a NUL byte outside a text for the end of the input, as a C string ends.
// In a file it is a byte JSON does not allow, and what follows it must not pass unread.
bool StoppedAtNul(std::string_view Bytes, std::size_t Offset) {
  return Offset > 0 && Offset <= Bytes.size() && Bytes[Offset - 1] == '\0';
}

// Text cut after kLongestQuote characters, with "..." to show it was.
std::string Shortened(std::string_view Text) {
  std::size_t Characters = 0;
  for (std::size_t I = 0; I < Text.size(); ++I)
    if (StartsCharacter(Text[I]) && ++Characters > kLongestQuote)
      return std::string(Text.substr(0, I)) + "...";
  return std::string(Text);
}

// What the reader last read, as a quote: after its last white space (which it writes <U+000A>
// and so on), colon, comma or opening bracket, since its token runs on from the last value it
// took; without the separator it read last; shortened.
std::string Quoted(std::string_view Token) {
  if (const std::size_t Escaped = Token.rfind("<U+");
      Escaped != std::string_view::npos && Escaped + 8 < Token.size() && Token[Escaped + 7] == '>')
    Token.remove_prefix(Escaped + 8);
  const std::size_t From = Token.find_last_of(" \t\r\n:,[{");
  if (From != std::string_view::npos && From + 1 < Token.size())
    Token.remove_prefix(From + 1);
  if (Token.size() > 1 && (Token.ends_with(',') || Token.ends_with(']') || Token.ends_with('}')))
    Token.remove_suffix(1);
  return Shortened(Token);
}

// The reader's words for a syntax error, put into the program's terms; the reader's messages
// are its own English, so each is known by what it says.
TFigureTextSyntax SyntaxOf(std::string_view What, std::string_view Token, std::string& Quote) {
  const auto Says = [What](std::string_view Part) {
    return What.find(Part) != std::string_view::npos;
  };
  using enum TFigureTextSyntax;
  if (Says("number overflow")) {
    const std::size_t Open = What.find('\'');
    const std::size_t Close = What.rfind('\'');
    Quote = Open < Close ? Shortened(What.substr(Open + 1, Close - Open - 1)) : std::string();
    return NumberTooLarge;
  }
  if (Says("ill-formed UTF-8") || Says("invalid BOM"))
    return NotUtf8;
  if (Says("control character")) {
    const std::size_t At = What.find("U+");
    Quote = At != std::string_view::npos ? std::string(What.substr(At, 6)) : std::string();
    return ControlCharacter;
  }
  if (Says("surrogate") || Says("'\\u'") || Says("after backslash")) {
    const std::size_t At = Token.rfind('\\');
    Quote = At != std::string_view::npos ? Shortened(Token.substr(At, 6)) : std::string();
    return BadEscape;
  }
  if (Says("; expected end of input")) {
    Quote = Quoted(Token);
    return AfterTheEnd;
  }
  if (Says("end of input") || Says("missing closing quote"))
    return EndsEarly;
  Quote = Quoted(Token);
  if (Says("invalid literal") || Says("invalid number") || Says("or a literal"))
    return NotAValue;
  return Misplaced;
}

// A number as the text writes it. The JSON reader gives a whole number that fits 64 bits as an
// integer and anything else as a double with its characters; "-0" comes as a signed integer,
// "0" as an unsigned one.
struct TNumber {
  enum class TForm { Whole, TooLong, Fraction };
  TForm Form = TForm::Fraction;
  bool Negative = false;
  uint64_t Magnitude = 0;
};

// A value the figure uses, as the text last gave it.
struct TSeen {
  bool Present = false;
  TFigureTextValue Value;
  TNumber Number;
};

struct TCircleSeen {
  TSeen Circle;
  std::array<TSeen, 3> Fields;
};

enum class TWhole { Fits, NotWhole, OutOfRange };

TWhole ReadWhole(const TSeen& Seen, int64_t Low, int64_t High, int64_t& Number) {
  if (Seen.Value.Kind != TFigureTextValueKind::Number ||
      Seen.Number.Form == TNumber::TForm::Fraction)
    return TWhole::NotWhole;
  // Every range here is far inside 2^62.
  constexpr uint64_t kFar = uint64_t{1} << 62;
  if (Seen.Number.Form == TNumber::TForm::TooLong || Seen.Number.Magnitude > kFar)
    return TWhole::OutOfRange;
  const auto Magnitude = static_cast<int64_t>(Seen.Number.Magnitude);
  const int64_t Result = Seen.Number.Negative ? -Magnitude : Magnitude;
  if (Result < Low || Result > High)
    return TWhole::OutOfRange;
  Number = Result;
  return TWhole::Fits;
}

// Hands the JSON reader the text byte by byte and notes how far it has read, so that a refusal
// the handler makes (too deep) can say where.
class TTrackedByte {
public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TTrackedByte(const char* Start, const char** Reached) : At(Start), Reach(Reached) {}
  reference operator*() const { return *At; }
  TTrackedByte& operator++() {
    *Reach = ++At;
    return *this;
  }
  TTrackedByte operator++(int) {
    TTrackedByte Before = *this;
    ++*this;
    return Before;
  }
  friend bool operator==(const TTrackedByte& A, const TTrackedByte& B) { return A.At == B.At; }

private:
  const char* At;
  const char** Reach;
};

// The SAX handler: keeps the values the figure uses, the last of each where a key repeats, and
// passes over everything else without keeping it.
class TFigureHandler {
public:
  TFigureHandler(std::string_view Text, const char* const& Reached) : Bytes(Text), Reach(Reached) {
    Frames.reserve(16);
  }

  // The handler's interface to the JSON reader, named as it names them. Each returns false to
  // stop it.
  bool null() { return Scalar(TFigureTextValueKind::Null, "null"); }
  bool boolean(bool Value) {
    return Value ? Scalar(TFigureTextValueKind::True, "true")
                 : Scalar(TFigureTextValueKind::False, "false");
  }
  bool number_integer(TJson::number_integer_t Value) {
    if (TSeen* Seen = Place().Seen) {
      // Only a written minus sign makes a signed integer, so zero here is "-0".
      const uint64_t Magnitude = Value == 0 ? 0 : static_cast<uint64_t>(-(Value + 1)) + 1;
      *Seen = {true,
               {TFigureTextValueKind::Number, Value == 0 ? "-0" : std::to_string(Value)},
               {TNumber::TForm::Whole, true, Magnitude}};
    }
    return true;
  }
  bool number_unsigned(TJson::number_unsigned_t Value) {
    if (TSeen* Seen = Place().Seen)
      *Seen = {true,
               {TFigureTextValueKind::Number, std::to_string(Value)},
               {TNumber::TForm::Whole, false, Value}};
    return true;
  }
  bool number_float(TJson::number_float_t, const TJson::string_t& Characters) {
    TSeen* Seen = Place().Seen;
    if (!Seen)
      return true;
    // The reader writes the decimal point of the C locale in force; the text has a full stop.
    std::string Written = Characters;
    for (char& C : Written)
      if ((C < '0' || C > '9') && C != '-' && C != '+' && C != 'e' && C != 'E')
        C = '.';
    const bool Negative = Written.starts_with('-');
    const std::string_view Digits = std::string_view(Written).substr(Negative ? 1 : 0);
    // Digits and nothing else: an integer too long for 64 bits.
    const bool Whole =
        std::all_of(Digits.begin(), Digits.end(), [](char C) { return C >= '0' && C <= '9'; });
    *Seen = {true,
             {TFigureTextValueKind::Number, std::move(Written)},
             {Whole ? TNumber::TForm::TooLong : TNumber::TForm::Fraction, Negative, 0}};
    return true;
  }
  bool string(TJson::string_t& Value) { return Scalar(TFigureTextValueKind::Text, Value); }
  bool binary(TJson::binary_t&) { return true; } // JSON text has none
  bool start_object(std::size_t) { return Open(TFigureTextValueKind::Object); }
  bool start_array(std::size_t) { return Open(TFigureTextValueKind::List); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(TJson::string_t& Key) {
    TFrame& Frame = Frames.back();
    if (Frame.Role == TRole::Top)
      Frame.Slot = Key == "format"    ? &Format
                   : Key == "version" ? &Version
                   : Key == "circles" ? &CirclesList
                   : Key == "lesson"  ? &LessonSeen
                                      : nullptr;
    else if (Frame.Role == TRole::Lesson)
      // The plane view: its "plane" member is read here, and written in LessonText, once the
      // figure layer has the view's record; until then it is skipped as a later version's key.
      Frame.Slot = Key == "views" ? &ViewsSeen : Key == "step" ? &StepSeen : nullptr;
    else if (Frame.Role == TRole::Circle) {
      Frame.Slot = nullptr;
      for (std::size_t F = 0; F < kCircleFields.size(); ++F)
        if (Key == kCircleFields[F].Key)
          Frame.Slot = &Circles[static_cast<std::size_t>(Frame.Circle)].Fields[F];
    }
    return true;
  }
  bool parse_error(std::size_t Position, const std::string& Token,
                   const nlohmann::detail::exception& Error) {
    Refuse(TFigureTextFault::Syntax, Position);
    std::string Quote;
    Stop->Syntax = StoppedAtNul(Bytes, Position) ? TFigureTextSyntax::NulByte
                                                 : SyntaxOf(Error.what(), Token, Quote);
    if (!Quote.empty())
      Stop->Value = {TFigureTextValueKind::Text, std::move(Quote)};
    return false;
  }

  // Once the reader is done: the figure's faults, or its circles.
  [[nodiscard]] const std::optional<TFigureTextRefusal>& SyntaxRefusal() const { return Stop; }
  [[nodiscard]] TFigureTextRead Check() const;

private:
  enum class TRole { Ignored, Top, Circles, Circle, Lesson, LessonViews };

  // The lesson as the text gives it, or why it is left out.
  [[nodiscard]] std::optional<TFigureTextRefusal> ReadLesson(TLesson& Lesson) const;

  // An open list or object: what it is to the figure, and where the value after its last key
  // goes.
  struct TFrame {
    TRole Role = TRole::Ignored;
    int Circle = 0; // from 0, for TRole::Circle
    TSeen* Slot = nullptr;
  };

  // Where the next value goes, if the figure uses it; for a list or an object, the role it opens
  // as when it is of the kind the figure expects there.
  struct TPlace {
    TSeen* Seen = nullptr;
    TRole Opens = TRole::Ignored;
    TFigureTextValueKind Expected = TFigureTextValueKind::Object;
    int Circle = 0;
  };

  TPlace Place() {
    if (Frames.empty())
      return {&Top, TRole::Top, TFigureTextValueKind::Object};
    TFrame& Frame = Frames.back();
    switch (Frame.Role) {
    case TRole::Ignored:
      return {};
    case TRole::Top:
      if (Frame.Slot == &CirclesList) {
        // A repeated "circles" starts again.
        CircleCount = 0;
        Circles = {};
        return {Frame.Slot, TRole::Circles, TFigureTextValueKind::List};
      }
      if (Frame.Slot == &LessonSeen) {
        // So does a repeated "lesson".
        ViewsSeen = {};
        StepSeen = {};
        ViewCount = 0;
        return {Frame.Slot, TRole::Lesson, TFigureTextValueKind::Object};
      }
      return {Frame.Slot};
    case TRole::Lesson:
      if (Frame.Slot == &ViewsSeen) {
        ViewCount = 0;
        return {Frame.Slot, TRole::LessonViews, TFigureTextValueKind::List};
      }
      return {Frame.Slot};
    case TRole::LessonViews: {
      const std::size_t Index = ViewCount++;
      // Past the most a lesson lists only their number counts.
      return {Index < Views.size() ? &Views[Index] : nullptr};
    }
    case TRole::Circles: {
      const int64_t Index = CircleCount++;
      // Past three circles only their number counts.
      if (Index >= static_cast<int64_t>(Circles.size()))
        return {};
      return {&Circles[static_cast<std::size_t>(Index)].Circle, TRole::Circle,
              TFigureTextValueKind::Object, static_cast<int>(Index)};
    }
    case TRole::Circle:
      return {Frame.Slot};
    }
    return {};
  }

  bool Scalar(TFigureTextValueKind Kind, std::string_view Written) {
    if (TSeen* Seen = Place().Seen)
      *Seen = {true, {Kind, std::string(Written)}, {}};
    return true;
  }

  bool Open(TFigureTextValueKind Kind) {
    if (Frames.size() >= static_cast<std::size_t>(kFigureTextDeepest)) {
      Refuse(TFigureTextFault::TooDeep, static_cast<std::size_t>(Reach - Bytes.data()));
      return false;
    }
    const TPlace Where = Place();
    if (Where.Seen)
      *Where.Seen = {true, {Kind, {}}, {}};
    Frames.push_back({Kind == Where.Expected ? Where.Opens : TRole::Ignored, Where.Circle});
    return true;
  }

  bool Close() {
    Frames.pop_back();
    return true;
  }

  void Refuse(TFigureTextFault Fault, std::size_t Offset) {
    Stop.emplace();
    Stop->Fault = Fault;
    LineAndColumn(Bytes, Offset, Stop->Line, Stop->Column);
  }

  std::string_view Bytes;
  const char* const& Reach;
  std::vector<TFrame> Frames;
  TSeen Top;
  TSeen Format;
  TSeen Version;
  TSeen CirclesList;
  int64_t CircleCount = 0;
  std::array<TCircleSeen, 3> Circles;
  TSeen LessonSeen;
  TSeen ViewsSeen;
  TSeen StepSeen;
  std::size_t ViewCount = 0;
  std::array<TSeen, kMostLessonViews> Views;
  // What stopped the reader: a syntax fault or nesting too deep.
  std::optional<TFigureTextRefusal> Stop;
};

TFigureTextRead Refused(TFigureTextRefusal Refusal) {
  TFigureTextRead Read;
  Read.Refusal = std::move(Refusal);
  return Read;
}

TFigureTextRead Refused(TFigureTextFault Fault, std::string Key = {}, TFigureTextValue Value = {}) {
  TFigureTextRefusal Refusal;
  Refusal.Fault = Fault;
  Refusal.Key = std::move(Key);
  Refusal.Value = std::move(Value);
  return Refused(std::move(Refusal));
}

TFigureTextRead TFigureHandler::Check() const {
  if (Top.Value.Kind != TFigureTextValueKind::Object)
    return Refused(TFigureTextFault::NotAnObject, {}, Top.Value);

  if (!Format.Present)
    return Refused(TFigureTextFault::NoFormat, "format");
  if (Format.Value.Kind != TFigureTextValueKind::Text || Format.Value.Written != kFigureTextFormat)
    return Refused(TFigureTextFault::OtherFormat, "format", Format.Value);

  if (!Version.Present)
    return Refused(TFigureTextFault::NoVersion, "version");
  int64_t Number = 0;
  switch (ReadWhole(Version, 1, kFigureTextVersion, Number)) {
  case TWhole::Fits:
    break;
  case TWhole::NotWhole:
    return Refused(TFigureTextFault::VersionNotWhole, "version", Version.Value);
  case TWhole::OutOfRange: {
    const bool AboveOne = !Version.Number.Negative && Version.Value.Written != "0";
    return Refused(AboveOne ? TFigureTextFault::NewerVersion : TFigureTextFault::VersionBelowOne,
                   "version", Version.Value);
  }
  }

  if (!CirclesList.Present)
    return Refused(TFigureTextFault::NoCircles, "circles");
  if (CirclesList.Value.Kind != TFigureTextValueKind::List)
    return Refused(TFigureTextFault::CirclesNotAList, "circles", CirclesList.Value);
  if (CircleCount > static_cast<int64_t>(Circles.size())) {
    TFigureTextRefusal Refusal;
    Refusal.Fault = TFigureTextFault::TooManyCircles;
    Refusal.Key = "circles";
    Refusal.Count = CircleCount;
    return Refused(std::move(Refusal));
  }

  std::array<TCircle, 3> Read{};
  for (std::size_t I = 0; I < static_cast<std::size_t>(CircleCount); ++I) {
    TFigureTextRefusal Refusal;
    Refusal.Circle = static_cast<int>(I) + 1;
    const TCircleSeen& Seen = Circles[I];
    if (Seen.Circle.Value.Kind != TFigureTextValueKind::Object) {
      Refusal.Fault = TFigureTextFault::CircleNotAnObject;
      Refusal.Value = Seen.Circle.Value;
      return Refused(std::move(Refusal));
    }
    std::array<int32_t, 3> Values{};
    for (std::size_t F = 0; F < kCircleFields.size(); ++F) {
      const TField& Field = kCircleFields[F];
      const TSeen& Value = Seen.Fields[F];
      Refusal.Key = Field.Key;
      Refusal.Value = Value.Value;
      if (!Value.Present) {
        Refusal.Fault = TFigureTextFault::NoField;
        Refusal.Value = {};
        return Refused(std::move(Refusal));
      }
      switch (ReadWhole(Value, Field.Low, Field.High, Number)) {
      case TWhole::Fits:
        Values[F] = static_cast<int32_t>(Number);
        break;
      case TWhole::NotWhole:
        Refusal.Fault = TFigureTextFault::FieldNotWhole;
        return Refused(std::move(Refusal));
      case TWhole::OutOfRange:
        Refusal.Fault = TFigureTextFault::FieldOutOfRange;
        Refusal.Low = Field.Low;
        Refusal.High = Field.High;
        return Refused(std::move(Refusal));
      }
    }
    Read[I] = MakeCircle(Values[0], Values[1], Values[2]);
  }

  TFigureTextRead Result;
  Result.Ok = true;
  Result.Figure.PlaceCircles(
      std::span<const TCircle>(Read.data(), static_cast<std::size_t>(CircleCount)));
  Result.Figure.RebuildFigure();
  if (LessonSeen.Present) {
    TLesson Lesson;
    Result.LessonNote = ReadLesson(Lesson);
    Result.HasLesson = !Result.LessonNote;
    if (Result.HasLesson)
      Result.Lesson = Lesson;
  }
  return Result;
}

std::optional<TFigureTextRefusal> TFigureHandler::ReadLesson(TLesson& Lesson) const {
  const auto Note = [](TFigureTextFault Fault, const char* Key, const TFigureTextValue& Value) {
    TFigureTextRefusal Refusal;
    Refusal.Fault = Fault;
    Refusal.Key = Key;
    Refusal.Value = Value;
    return Refusal;
  };
  if (LessonSeen.Value.Kind != TFigureTextValueKind::Object)
    return Note(TFigureTextFault::LessonNotAnObject, "lesson", LessonSeen.Value);
  if (ViewsSeen.Present) {
    if (ViewsSeen.Value.Kind != TFigureTextValueKind::List || ViewCount > Views.size())
      return Note(TFigureTextFault::LessonViewsNotAList, "views", ViewsSeen.Value);
    for (std::size_t I = 0; I < ViewCount; ++I) {
      const TFigureTextValue& Name = Views[I].Value;
      bool TViews::*Field =
          Name.Kind == TFigureTextValueKind::Text ? ViewNamed(Name.Written) : nullptr;
      if (!Field) {
        TFigureTextRefusal Refusal = Note(TFigureTextFault::LessonUnknownView, "views", Name);
        Refusal.Count = static_cast<int64_t>(I) + 1;
        return Refusal;
      }
      Lesson.Views.*Field = true;
    }
  }
  if (StepSeen.Present) {
    int64_t Step = 0;
    switch (ReadWhole(StepSeen, 1, kConstructionSteps, Step)) {
    case TWhole::Fits:
      Lesson.Views.ConstructionStep = static_cast<int32_t>(Step);
      break;
    case TWhole::NotWhole:
      return Note(TFigureTextFault::LessonStepNotWhole, "step", StepSeen.Value);
    case TWhole::OutOfRange: {
      TFigureTextRefusal Refusal =
          Note(TFigureTextFault::LessonStepOutOfRange, "step", StepSeen.Value);
      Refusal.Low = 1;
      Refusal.High = kConstructionSteps;
      return Refusal;
    }
    }
  }
  return std::nullopt;
}

bool IsWhiteSpace(char C) {
  // A file of nothing else is empty, as it has always been, though JSON has no \v or \f.
  return C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f';
}

} // namespace

TFigureTextRead ReadFigureText(std::string_view Bytes) {
  if (Bytes.size() > kFigureTextMaxSize) {
    TFigureTextRefusal Refusal;
    Refusal.Fault = TFigureTextFault::TooLarge;
    Refusal.Count = static_cast<int64_t>(Bytes.size());
    return Refused(std::move(Refusal));
  }
  const std::string_view Text = Bytes.starts_with(kUtf8Bom) ? Bytes.substr(kUtf8Bom.size()) : Bytes;
  if (std::all_of(Text.begin(), Text.end(), IsWhiteSpace))
    return Refused(TFigureTextFault::Empty);

  const char* Reached = Bytes.data();
  TFigureHandler Handler(Bytes, Reached);
  // The reader takes the byte-order mark itself, and refuses anything after the value.
  const bool Parsed =
      TJson::sax_parse(TTrackedByte(Bytes.data(), &Reached),
                       TTrackedByte(Bytes.data() + Bytes.size(), &Reached), &Handler);
  if (Handler.SyntaxRefusal())
    return Refused(*Handler.SyntaxRefusal());
  const auto Stop = static_cast<std::size_t>(Reached - Bytes.data());
  // The handler refuses wherever it stops the reader; what else ends a reading early is a NUL.
  if (!Parsed || StoppedAtNul(Bytes, Stop)) {
    TFigureTextRefusal Refusal;
    Refusal.Fault = TFigureTextFault::Syntax;
    Refusal.Syntax = TFigureTextSyntax::NulByte;
    LineAndColumn(Bytes, Stop, Refusal.Line, Refusal.Column);
    return Refused(std::move(Refusal));
  }
  return Handler.Check();
}

std::optional<TFigureTextRefusal> FigureTextWriteFault(const TFigure& Figure) {
  TFigureTextRefusal Refusal;
  if (Figure.CircleCount < 0 || Figure.CircleCount > 3) {
    Refusal.Fault = TFigureTextFault::WrongCircleCount;
    Refusal.Count = Figure.CircleCount;
    return Refusal;
  }
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    const std::array<int32_t, 3> Values{C.X, C.Y, C.R};
    for (std::size_t F = 0; F < kCircleFields.size(); ++F) {
      const TField& Field = kCircleFields[F];
      if (Values[F] < Field.Low || Values[F] > Field.High) {
        Refusal.Fault = TFigureTextFault::FieldOutOfRange;
        Refusal.Circle = I;
        Refusal.Key = Field.Key;
        Refusal.Value = {TFigureTextValueKind::Number, std::to_string(Values[F])};
        Refusal.Low = Field.Low;
        Refusal.High = Field.High;
        return Refusal;
      }
    }
  }
  return std::nullopt;
}

namespace {

// The lesson's key and value, as FigureTextBytes puts it after the circles; the plane view joins
// them here (see the handler's key()).
std::string LessonText(const TLesson& Lesson) {
  std::string Text = "  \"lesson\": {";
  std::string Names;
  for (const TViewName& View : kViewNames)
    if (Lesson.Views.*View.Field)
      Names += (Names.empty() ? "\"" : ", \"") + std::string(View.Name) + "\"";
  std::string Between;
  if (!Names.empty()) {
    Text += "\"views\": [" + Names + "]";
    Between = ", ";
  }
  // A step the views hold beyond the steps there are is the last one, as it is shown.
  const int32_t Step = std::clamp(Lesson.Views.ConstructionStep, 1, kConstructionSteps);
  if (Step != TViews{}.ConstructionStep)
    Text += Between + "\"step\": " + std::to_string(Step);
  return Text + "}";
}

} // namespace

std::string FigureTextBytes(const TFigure& Figure, const TLesson& Lesson) {
  assert(Figure.CircleCount >= 0 && Figure.CircleCount <= 3);
  const int Count = std::clamp(Figure.CircleCount, 0, 3);
  // Written out rather than by a JSON writer, which would sort the keys or put every number on a
  // line of its own: this way the file reads in the order a person thinks of it.
  std::string Bytes = std::string("{\n  \"format\": \"") + kFigureTextFormat +
                      "\",\n  \"version\": " + std::to_string(kFigureTextVersion) +
                      ",\n  \"circles\": [";
  for (int I = 1; I <= Count; ++I) {
    const TCircle& C = Figure.Circles[I];
    Bytes += I == 1 ? "\n" : ",\n";
    Bytes += "    {\"x\": " + std::to_string(C.X) + ", \"y\": " + std::to_string(C.Y) +
             ", \"r\": " + std::to_string(C.R) + "}";
  }
  Bytes += Count > 0 ? "\n  ]" : "]";
  if (!IsDesignedLesson(Lesson))
    Bytes += ",\n" + LessonText(Lesson);
  return Bytes + "\n}\n";
}
