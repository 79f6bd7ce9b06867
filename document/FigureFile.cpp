#include "document/FigureFile.h"

#include "document/FileAccess.h"

#include <QCoreApplication>
#include <QDir>

#include <array>
#include <string_view>

namespace {

// The translation context of every message about figure files.
class TFigureFile {
  Q_DECLARE_TR_FUNCTIONS(TFigureFile)
};

TReadResult Refuse(QString Error) {
  TReadResult Result;
  Result.Error = std::move(Error);
  return Result;
}

QString FromUtf8(const std::string& Text) {
  return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// A value as the messages show it: a number, true, false or null as written, a text in quotes,
// a list or an object by its kind; whatever is written, cut short.
QString Describe(const TFigureTextValue& Value) {
  constexpr qsizetype kLongest = 24;
  const auto Shorten = [](const QString& Text) {
    return Text.size() > kLongest ? Text.left(kLongest) + QStringLiteral("...") : Text;
  };
  switch (Value.Kind) {
  case TFigureTextValueKind::Number:
  case TFigureTextValueKind::True:
  case TFigureTextValueKind::False:
  case TFigureTextValueKind::Null:
    return ShownText(Shorten(FromUtf8(Value.Written)));
  case TFigureTextValueKind::Text:
    return TFigureFile::tr("the text \"%1\"").arg(ShownText(Shorten(FromUtf8(Value.Written))));
  case TFigureTextValueKind::List:
    return TFigureFile::tr("a list");
  case TFigureTextValueKind::Object:
    return TFigureFile::tr("an object");
  }
  return {};
}

QString RangeText(int64_t Low, int64_t High) {
  return QStringLiteral("%1..%2").arg(Low).arg(High);
}

// What is wrong, in the words after "cannot open “…”: " or "cannot save “…”: ".
QString Words(const TFigureTextRefusal& R) {
  const QString Key = FromUtf8(R.Key);
  switch (R.Fault) {
  case TFigureTextFault::TooLarge:
    return TFigureFile::tr("it is too large to be a figure file (%1 bytes; at most 1 MiB)")
        .arg(R.Count);
  case TFigureTextFault::Empty:
    return TFigureFile::tr("it is empty");
  case TFigureTextFault::Syntax:
    return TFigureFile::tr("line %1, column %2: %3")
        .arg(R.Line)
        .arg(R.Column)
        .arg(ShownText(FromUtf8(R.Explanation)));
  case TFigureTextFault::TooDeep:
    return TFigureFile::tr("line %1, column %2: lists and objects are nested more than %3 deep")
        .arg(R.Line)
        .arg(R.Column)
        .arg(kFigureTextDeepest);
  case TFigureTextFault::NotAnObject:
    return TFigureFile::tr("it holds %1, not an object with \"format\", \"version\" and "
                           "\"circles\"")
        .arg(Describe(R.Value));
  case TFigureTextFault::NoFormat:
    return TFigureFile::tr("it has no \"format\": \"%1\", so it is not a figure file")
        .arg(kFigureTextFormat);
  case TFigureTextFault::OtherFormat:
    return TFigureFile::tr("its \"format\" is %1, not \"%2\"")
        .arg(Describe(R.Value), kFigureTextFormat);
  case TFigureTextFault::NoVersion:
    return TFigureFile::tr("it has no \"version\"");
  case TFigureTextFault::VersionNotWhole:
    return TFigureFile::tr("\"version\" is %1, not a whole number").arg(Describe(R.Value));
  case TFigureTextFault::VersionBelowOne:
    return TFigureFile::tr("\"version\" is %1; versions start at 1").arg(Describe(R.Value));
  case TFigureTextFault::NewerVersion:
    return TFigureFile::tr("it was made by a newer version of this program (version %1); this "
                           "version opens version %2 only")
        .arg(Describe(R.Value))
        .arg(kFigureTextVersion);
  case TFigureTextFault::NoCircles:
    return TFigureFile::tr("it has no \"circles\"");
  case TFigureTextFault::CirclesNotAList:
    return TFigureFile::tr("\"circles\" must be a list, not %1").arg(Describe(R.Value));
  case TFigureTextFault::TooManyCircles:
    return TFigureFile::tr("it has %1 circles; a figure has at most 3").arg(R.Count);
  case TFigureTextFault::CircleNotAnObject:
    return TFigureFile::tr("circle %1 must be an object with \"x\", \"y\" and \"r\", not %2")
        .arg(R.Circle)
        .arg(Describe(R.Value));
  case TFigureTextFault::NoField:
    return TFigureFile::tr("circle %1 has no \"%2\"").arg(R.Circle).arg(Key);
  case TFigureTextFault::FieldNotWhole:
    return TFigureFile::tr("circle %1: \"%2\" is %3, not a whole number")
        .arg(R.Circle)
        .arg(Key, Describe(R.Value));
  case TFigureTextFault::FieldOutOfRange:
    return TFigureFile::tr("circle %1: \"%2\" is %3, outside the range %4")
        .arg(R.Circle)
        .arg(Key, Describe(R.Value), RangeText(R.Low, R.High));
  case TFigureTextFault::WrongCircleCount:
    return TFigureFile::tr("the figure has %1 circles").arg(R.Count);
  }
  return {};
}

// JSON text starts with a character of ASCII (white space or a printable one), so that character
// widened with zero bytes, or a byte-order mark of UTF-16 or UTF-32, shows text in one of those:
// worth saying so, where the JSON reader would complain of an unexpected byte in column 1. A zero
// byte in either of the first two places that fits neither is no text at all (a binary file).
enum class TEncodingGuess { Other, Utf16, Utf32, NotText };

TEncodingGuess GuessEncoding(QByteArrayView Bytes) {
  // The first four bytes; a missing byte counts as neither zero nor text.
  std::array<int, 4> B{-1, -1, -1, -1};
  for (qsizetype I = 0; I < 4 && I < Bytes.size(); ++I)
    B[static_cast<std::size_t>(I)] = static_cast<unsigned char>(Bytes[I]);
  const auto Text = [](int Byte) {
    return Byte == '\t' || Byte == '\n' || Byte == '\r' || (Byte >= 0x20 && Byte < 0x7F);
  };
  if ((B[0] == 0 && B[1] == 0 && B[2] == 0xFE && B[3] == 0xFF) ||
      (B[0] == 0xFF && B[1] == 0xFE && B[2] == 0 && B[3] == 0) ||
      (B[0] == 0 && B[1] == 0 && B[2] == 0 && Text(B[3])) ||
      (Text(B[0]) && B[1] == 0 && B[2] == 0 && B[3] == 0))
    return TEncodingGuess::Utf32;
  if ((B[0] == 0xFE && B[1] == 0xFF) || (B[0] == 0xFF && B[1] == 0xFE) ||
      (B[0] == 0 && Text(B[1])) || (Text(B[0]) && B[1] == 0))
    return TEncodingGuess::Utf16;
  if (B[0] == 0 || B[1] == 0)
    return TEncodingGuess::NotText;
  return TEncodingGuess::Other;
}

} // namespace

TReadResult ParseFigureFile(const QByteArray& Bytes, const QString& FileName) {
  TFigureTextRead Read =
      ReadFigureText(std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
  if (Read.Ok) {
    TReadResult Result;
    Result.Ok = true;
    Result.Figure = Read.Figure;
    return Result;
  }
  QString Why = Words(Read.Refusal);
  // Such text is never JSON the reader takes, so it is looked for only once the reader refused.
  if (Read.Refusal.Fault != TFigureTextFault::TooLarge) {
    switch (GuessEncoding(Bytes)) {
    case TEncodingGuess::Utf16:
      Why = TFigureFile::tr("it is %1 text, not UTF-8").arg(QStringLiteral("UTF-16"));
      break;
    case TEncodingGuess::Utf32:
      Why = TFigureFile::tr("it is %1 text, not UTF-8").arg(QStringLiteral("UTF-32"));
      break;
    case TEncodingGuess::NotText:
      Why = TFigureFile::tr("it is not text");
      break;
    case TEncodingGuess::Other:
      break;
    }
  }
  return Refuse(TFigureFile::tr("cannot open \u201c%1\u201d: %2.").arg(ShownText(FileName), Why));
}

TReadResult ReadFigureFile(const QString& Path) {
  QByteArray Bytes;
  QString Error;
  if (!ReadPlainFile(Path, kFigureFileMaxSize, Bytes, Error))
    return Refuse(std::move(Error));
  return ParseFigureFile(Bytes, QDir::toNativeSeparators(Path));
}

QString FigureFileFault(const TFigure& Figure) {
  if (const std::optional<TFigureTextRefusal> Fault = FigureTextWriteFault(Figure))
    return Words(*Fault);
  return {};
}

QByteArray FigureFileBytes(const TFigure& Figure) {
  return QByteArray::fromStdString(FigureTextBytes(Figure));
}

bool WriteFigureFile(const QString& Path, const TFigure& Figure, QString& Error) {
  if (const QString Fault = FigureFileFault(Figure); !Fault.isEmpty()) {
    Error = TFigureFile::tr("cannot save \u201c%1\u201d: %2.").arg(ShownName(Path), Fault);
    return false;
  }
  return WriteFileAtomically(Path, FigureFileBytes(Figure), Error);
}
