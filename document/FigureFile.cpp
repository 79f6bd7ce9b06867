#include "document/FigureFile.h"

#include "document/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QMap>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <span>

namespace {

// The translation context of every message about figure files.
class TFigureFile {
  Q_DECLARE_TR_FUNCTIONS(TFigureFile)
};

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// QJsonParseError gives the byte offset where the reader stopped, mostly just past the character
// it could not take; people count lines from 1, and characters, not bytes, from 1 along a line.
void LineAndColumn(const QByteArray& Bytes, qsizetype Offset, int& Line, int& Column) {
  Offset = std::clamp<qsizetype>(Offset, 0, Bytes.size());
  Line = 1;
  Column = 1;
  const qsizetype Start = Bytes.startsWith(kUtf8Bom) ? 3 : 0;
  for (qsizetype I = Start; I < Offset; ++I) {
    const auto Byte = static_cast<unsigned char>(Bytes[I]);
    if (Byte == '\n') {
      ++Line;
      Column = 1;
    } else if ((Byte & 0xC0) != 0x80) {
      ++Column; // the first byte of a character; the bytes that continue it add nothing
    }
  }
}

// How each number is written in the file. QJsonValue keeps a number as a double or a 64-bit
// integer and forgets its spelling: 1.0 and 1e3 would pass for the whole numbers 1 and 1000, and
// Qt even takes "1." and ".5". So the reader also walks the text and keeps each number's literal
// under its path (keys and array indexes from the top), the last one where a key repeats, as
// QJsonDocument keeps the last value. It runs only on bytes QJsonDocument has accepted, and stops
// at anything it does not expect without reading past the end.
class TNumberSpellings {
public:
  explicit TNumberSpellings(const QByteArray& Bytes)
      : At(Bytes.constData()), End(Bytes.constData() + Bytes.size()) {
    if (Bytes.startsWith(kUtf8Bom))
      At += 3;
    QStringList Path;
    SkipSpace();
    ReadValue(Path);
  }

  // The literal of the number at Path, or empty when there is none.
  [[nodiscard]] QByteArray Spelling(const QStringList& Path) const { return Spellings.value(Path); }

private:
  // Only the numbers the reader uses are kept: "version", and x, y, r within "circles".
  static constexpr int kDeepestKept = 3;
  // QJsonDocument refuses deeper nesting long before this.
  static constexpr int kDeepest = 4096;

  [[nodiscard]] bool Ended() const { return At >= End; }
  void Stop() { At = End; }

  void SkipSpace() {
    while (!Ended() && (*At == ' ' || *At == '\t' || *At == '\n' || *At == '\r'))
      ++At;
  }

  // A string from its opening quote; its value is decoded only where it is a key.
  void ReadString(QString* Decoded) {
    ++At;
    QByteArray Plain; // the UTF-8 between escapes
    // Decoded as QJsonDocument decodes it: a byte-order mark at the start is a character of the
    // key, where QString::fromUtf8 would drop it.
    const auto Flush = [&Plain, Decoded] {
      if (Decoded)
        Decoded->append(QString(
            QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)
                .decode(Plain)));
      Plain.clear();
    };
    while (!Ended() && *At != '"') {
      if (*At != '\\') {
        if (Decoded)
          Plain.append(*At);
        ++At;
        continue;
      }
      ++At;
      if (Ended())
        return;
      const char Escape = *At++;
      if (!Decoded)
        continue;
      Flush();
      switch (Escape) {
      case 'b':
        Decoded->append(QChar(u'\b'));
        break;
      case 'f':
        Decoded->append(QChar(u'\f'));
        break;
      case 'n':
        Decoded->append(QChar(u'\n'));
        break;
      case 'r':
        Decoded->append(QChar(u'\r'));
        break;
      case 't':
        Decoded->append(QChar(u'\t'));
        break;
      case 'u': {
        if (End - At < 4)
          return Stop();
        bool Hex = false;
        const ushort Unit = QByteArray(At, 4).toUShort(&Hex, 16);
        if (!Hex)
          return Stop();
        Decoded->append(QChar(Unit)); // surrogate halves pair up in the QString
        At += 4;
        break;
      }
      default:
        Decoded->append(QLatin1Char(Escape));
        break; // " \ /
      }
    }
    Flush();
    if (!Ended())
      ++At; // the closing quote
  }

  void ReadValue(QStringList& Path) {
    if (Ended())
      return;
    if (Path.size() > kDeepest)
      return Stop();
    const char First = *At;
    if (First == '{' || First == '[') {
      const bool IsObject = First == '{';
      const char Close = IsObject ? '}' : ']';
      ++At;
      SkipSpace();
      if (!Ended() && *At == Close) {
        ++At;
        return;
      }
      for (int Index = 0; !Ended(); ++Index) {
        QString Key = QString::number(Index);
        if (IsObject) {
          if (*At != '"')
            return Stop();
          Key.clear();
          ReadString(&Key);
          SkipSpace();
          if (Ended() || *At != ':')
            return Stop();
          ++At;
          SkipSpace();
        }
        Path.append(Key);
        ReadValue(Path);
        Path.removeLast();
        SkipSpace();
        if (Ended())
          return;
        if (*At == Close) {
          ++At;
          return;
        }
        if (*At != ',')
          return Stop();
        ++At;
        SkipSpace();
      }
      return;
    }
    if (First == '"')
      return ReadString(nullptr);
    // A number, or true, false or null: a run of the characters they are made of.
    const auto InLiteral = [](char C) {
      return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') ||
             C == '-' || C == '+' || C == '.';
    };
    const char* Start = At;
    while (!Ended() && InLiteral(*At))
      ++At;
    if (At == Start)
      return Stop();
    const bool IsNumber = First == '-' || First == '.' || (First >= '0' && First <= '9');
    if (IsNumber && Path.size() <= kDeepestKept)
      Spellings.insert(Path, QByteArray(Start, At - Start));
  }

  const char* At;
  const char* End;
  QMap<QStringList, QByteArray> Spellings;
};

// A value as the messages show it: a number as written, anything else by its kind.
QString Describe(const QJsonValue& Value, const QByteArray& Spelling) {
  constexpr int kLongest = 24;
  const auto Shorten = [](QString Text) {
    return Text.size() > kLongest ? Text.left(kLongest) + QStringLiteral("...") : Text;
  };
  switch (Value.type()) {
  case QJsonValue::Double:
    return Shorten(Spelling.isEmpty() ? QString::number(Value.toDouble())
                                      : QString::fromUtf8(Spelling));
  case QJsonValue::String:
    return TFigureFile::tr("the text \"%1\"").arg(Shorten(Value.toString()));
  case QJsonValue::Bool:
    return Value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  case QJsonValue::Null:
    return QStringLiteral("null");
  case QJsonValue::Array:
    return TFigureFile::tr("a list");
  case QJsonValue::Object:
    return TFigureFile::tr("an object");
  case QJsonValue::Undefined:
    break;
  }
  return TFigureFile::tr("nothing");
}

enum class TNumberFault { None, NotWhole, OutOfRange };

// A JSON integer, digits with an optional minus sign, within Low..High.
TNumberFault ReadWholeNumber(const QJsonValue& Value, const QByteArray& Spelling, qint64 Low,
                             qint64 High, qint64& Number) {
  if (Value.type() != QJsonValue::Double || Spelling.isEmpty())
    return TNumberFault::NotWhole;
  const bool Negative = Spelling.startsWith('-');
  const QByteArray Digits = Negative ? Spelling.mid(1) : Spelling;
  const bool AllDigits = !Digits.isEmpty() && std::all_of(Digits.begin(), Digits.end(), [](char C) {
    return C >= '0' && C <= '9';
  });
  if (!AllDigits || (Digits.size() > 1 && Digits.startsWith('0')))
    return TNumberFault::NotWhole;
  // Eighteen digits fit in 64 bits; every range here is far shorter.
  if (Digits.size() > 18)
    return TNumberFault::OutOfRange;
  const qint64 Magnitude = Digits.toLongLong();
  const qint64 Result = Negative ? -Magnitude : Magnitude; // -0 is 0
  if (Result < Low || Result > High)
    return TNumberFault::OutOfRange;
  Number = Result;
  return TNumberFault::None;
}

QString RangeText(qint64 Low, qint64 High) {
  return QStringLiteral("%1..%2").arg(Low).arg(High);
}

struct TField {
  const char* Key;
  int32_t Low;
  int32_t High;
};

constexpr std::array<TField, 3> kCircleFields{{{"x", -kFileCoordinateLimit, kFileCoordinateLimit},
                                               {"y", -kFileCoordinateLimit, kFileCoordinateLimit},
                                               {"r", kFileMinRadius, kFileMaxRadius}}};

TReadResult Refuse(QString Error) {
  TReadResult Result;
  Result.Error = std::move(Error);
  return Result;
}

// JSON text starts with a character of ASCII, so a zero byte beside the first one, or a byte-order
// mark of UTF-16 or UTF-32, shows text in one of those: worth saying so, where the JSON reader
// would complain of an illegal value in column 2. Empty for anything else.
QString WideEncoding(QByteArrayView Bytes) {
  // The first four bytes, zero or not; a missing byte counts as not zero.
  std::array<bool, 4> Zero{};
  std::array<unsigned char, 4> First{1, 1, 1, 1};
  for (qsizetype I = 0; I < 4 && I < Bytes.size(); ++I) {
    First[static_cast<std::size_t>(I)] = static_cast<unsigned char>(Bytes[I]);
    Zero[static_cast<std::size_t>(I)] = Bytes[I] == 0;
  }
  const bool Utf32Mark = (Zero[0] && Zero[1] && First[2] == 0xFE && First[3] == 0xFF) ||
                         (First[0] == 0xFF && First[1] == 0xFE && Zero[2] && Zero[3]);
  const bool Utf16Mark =
      (First[0] == 0xFE && First[1] == 0xFF) || (First[0] == 0xFF && First[1] == 0xFE);
  if (Utf32Mark || (Zero[0] && Zero[1] && Zero[2] && !Zero[3]) ||
      (!Zero[0] && Zero[1] && Zero[2] && Zero[3]))
    return QStringLiteral("UTF-32");
  if (Utf16Mark || (Bytes.size() >= 2 && Zero[0] != Zero[1]))
    return QStringLiteral("UTF-16");
  return {};
}

} // namespace

TReadResult ParseFigureFile(const QByteArray& Bytes, const QString& FileName) {
  const auto CannotOpen = [&FileName](const QString& Why) {
    return Refuse(TFigureFile::tr("cannot open \u201c%1\u201d: %2.").arg(FileName, Why));
  };

  if (Bytes.size() > kFigureFileMaxSize)
    return CannotOpen(
        TFigureFile::tr("it is too large to be a figure file (%1 bytes; at most 1 MiB)")
            .arg(Bytes.size()));
  if (const QString Encoding = WideEncoding(Bytes); !Encoding.isEmpty())
    return CannotOpen(TFigureFile::tr("it is %1 text, not UTF-8").arg(Encoding));
  const QByteArrayView Text =
      Bytes.startsWith(kUtf8Bom) ? QByteArrayView(Bytes).sliced(3) : QByteArrayView(Bytes);
  if (Text.trimmed().isEmpty())
    return CannotOpen(TFigureFile::tr("it is empty"));
  QJsonParseError ParseError;
  const QJsonDocument Document = QJsonDocument::fromJson(Bytes, &ParseError);
  if (ParseError.error != QJsonParseError::NoError) {
    int Line, Column;
    LineAndColumn(Bytes, ParseError.offset, Line, Column);
    return CannotOpen(TFigureFile::tr("line %1, column %2: %3")
                          .arg(Line)
                          .arg(Column)
                          .arg(ParseError.errorString()));
  }
  if (!Document.isObject())
    return CannotOpen(TFigureFile::tr("it holds a list, not an object with \"format\", "
                                      "\"version\" and \"circles\""));
  const QJsonObject Top = Document.object();
  const TNumberSpellings Spellings(Bytes);

  const QJsonValue Format = Top.value(QLatin1String("format"));
  if (Format.isUndefined())
    return CannotOpen(TFigureFile::tr("it has no \"format\": \"%1\", so it is not a figure file")
                          .arg(kFigureFileFormat));
  if (Format.toString() != QLatin1String(kFigureFileFormat))
    return CannotOpen(
        TFigureFile::tr("its \"format\" is %1, not \"%2\"")
            .arg(Describe(Format, Spellings.Spelling({"format"})), kFigureFileFormat));

  const QJsonValue VersionValue = Top.value(QLatin1String("version"));
  if (VersionValue.isUndefined())
    return CannotOpen(TFigureFile::tr("it has no \"version\""));
  const QByteArray VersionSpelling = Spellings.Spelling({"version"});
  qint64 Version = 0;
  switch (ReadWholeNumber(VersionValue, VersionSpelling, 1, kFigureFileVersion, Version)) {
  case TNumberFault::None:
    break;
  case TNumberFault::NotWhole:
    return CannotOpen(TFigureFile::tr("\"version\" is %1, not a whole number")
                          .arg(Describe(VersionValue, VersionSpelling)));
  case TNumberFault::OutOfRange:
    if (!VersionSpelling.startsWith('-') && VersionSpelling != "0")
      return CannotOpen(TFigureFile::tr("it was made by a newer version of this program (version "
                                        "%1); this version opens version %2 only")
                            .arg(QString::fromUtf8(VersionSpelling))
                            .arg(kFigureFileVersion));
    return CannotOpen(TFigureFile::tr("\"version\" is %1; versions start at 1")
                          .arg(QString::fromUtf8(VersionSpelling)));
  }

  const QJsonValue CirclesValue = Top.value(QLatin1String("circles"));
  if (CirclesValue.isUndefined())
    return CannotOpen(TFigureFile::tr("it has no \"circles\""));
  if (!CirclesValue.isArray())
    return CannotOpen(TFigureFile::tr("\"circles\" must be a list, not %1")
                          .arg(Describe(CirclesValue, Spellings.Spelling({"circles"}))));
  const QJsonArray CircleList = CirclesValue.toArray();
  if (CircleList.size() > 3)
    return CannotOpen(
        TFigureFile::tr("it has %1 circles; a figure has at most 3").arg(CircleList.size()));

  std::array<TCircle, 3> Circles{};
  for (qsizetype I = 0; I < CircleList.size(); ++I) {
    const int Number = static_cast<int>(I) + 1;
    const QJsonValue CircleValue = CircleList.at(I);
    if (!CircleValue.isObject())
      return CannotOpen(
          TFigureFile::tr("circle %1 must be an object with \"x\", \"y\" and \"r\", "
                          "not %2")
              .arg(Number)
              .arg(Describe(CircleValue, Spellings.Spelling({"circles", QString::number(I)}))));
    const QJsonObject Circle = CircleValue.toObject();
    std::array<int32_t, 3> Values{};
    for (std::size_t F = 0; F < kCircleFields.size(); ++F) {
      const TField& Field = kCircleFields[F];
      const QJsonValue Value = Circle.value(QLatin1String(Field.Key));
      if (Value.isUndefined())
        return CannotOpen(TFigureFile::tr("circle %1 has no \"%2\"").arg(Number).arg(Field.Key));
      const QByteArray Spelling =
          Spellings.Spelling({"circles", QString::number(I), QLatin1String(Field.Key)});
      qint64 Read = 0;
      switch (ReadWholeNumber(Value, Spelling, Field.Low, Field.High, Read)) {
      case TNumberFault::None:
        Values[F] = static_cast<int32_t>(Read);
        break;
      case TNumberFault::NotWhole:
        return CannotOpen(TFigureFile::tr("circle %1: \"%2\" is %3, not a whole number")
                              .arg(Number)
                              .arg(Field.Key, Describe(Value, Spelling)));
      case TNumberFault::OutOfRange:
        return CannotOpen(
            TFigureFile::tr("circle %1: \"%2\" is %3, outside the range %4")
                .arg(Number)
                .arg(Field.Key, Describe(Value, Spelling), RangeText(Field.Low, Field.High)));
      }
    }
    Circles[static_cast<std::size_t>(I)] = MakeCircle(Values[0], Values[1], Values[2]);
  }

  TReadResult Result;
  Result.Ok = true;
  Result.Figure.PlaceCircles(
      std::span<const TCircle>(Circles.data(), static_cast<std::size_t>(CircleList.size())));
  Result.Figure.RebuildFigure();
  return Result;
}

TReadResult ReadFigureFile(const QString& Path) {
  QByteArray Bytes;
  QString Error;
  if (!ReadPlainFile(Path, kFigureFileMaxSize, Bytes, Error))
    return Refuse(std::move(Error));
  return ParseFigureFile(Bytes, QDir::toNativeSeparators(Path));
}

QString FigureFileFault(const TFigure& Figure) {
  if (Figure.CircleCount < 0 || Figure.CircleCount > 3)
    return TFigureFile::tr("the figure has %1 circles").arg(Figure.CircleCount);
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    const std::array<int32_t, 3> Values{C.X, C.Y, C.R};
    for (std::size_t F = 0; F < kCircleFields.size(); ++F) {
      const TField& Field = kCircleFields[F];
      if (Values[F] < Field.Low || Values[F] > Field.High)
        return TFigureFile::tr("circle %1: \"%2\" is %3, outside the range %4")
            .arg(I)
            .arg(Field.Key)
            .arg(Values[F])
            .arg(RangeText(Field.Low, Field.High));
    }
  }
  return {};
}

QByteArray FigureFileBytes(const TFigure& Figure) {
  assert(Figure.CircleCount >= 0 && Figure.CircleCount <= 3);
  // Written by hand rather than by QJsonDocument, which sorts the keys and puts every number on
  // a line of its own: this way the file reads in the order a person thinks of it.
  QByteArray Bytes = QByteArrayLiteral("{\n  \"format\": \"") + kFigureFileFormat +
                     QByteArrayLiteral("\",\n  \"version\": ") +
                     QByteArray::number(kFigureFileVersion) +
                     QByteArrayLiteral(",\n  \"circles\": [");
  for (int I = 1; I <= Figure.CircleCount; ++I) {
    const TCircle& C = Figure.Circles[I];
    Bytes += I == 1 ? "\n" : ",\n";
    Bytes += "    {\"x\": " + QByteArray::number(C.X) + ", \"y\": " + QByteArray::number(C.Y) +
             ", \"r\": " + QByteArray::number(C.R) + "}";
  }
  Bytes += Figure.CircleCount > 0 ? "\n  ]\n}\n" : "]\n}\n";
  return Bytes;
}

bool WriteFigureFile(const QString& Path, const TFigure& Figure, QString& Error) {
  if (const QString Fault = FigureFileFault(Figure); !Fault.isEmpty()) {
    Error = TFigureFile::tr("cannot save \u201c%1\u201d: %2.")
                .arg(QDir::toNativeSeparators(Path), Fault);
    return false;
  }
  return WriteFileAtomically(Path, FigureFileBytes(Figure), Error);
}
