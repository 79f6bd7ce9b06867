#include "drawing/PngExport.h"

#include "geometry/Conversions.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr long double kMetresPerInch = 0.0254L;

// The PNG is written here rather than by Qt's writer, which takes about 40 ms for the surface at
// twice its pixels, mostly choosing filters and searching for matches the figure does not need.
// The figure is large areas of white crossed by thin lines: with each row stored as its
// difference from the row above (PNG's "Up" filter) it is nearly all runs of zero bytes, and
// deflate's run-length form (a literal, then copies at distance 1) with its fixed codes packs
// those runs in about two bytes per row, at a few milliseconds.

// Deflate's bit stream: least significant bit first; Huffman codes go in from their first bit.
class TBitWriter {
public:
  explicit TBitWriter(QByteArray& Out) : Out(Out) {}
  void Put(uint32_t Bits, int Count) {
    Pending |= static_cast<uint64_t>(Bits) << Filled;
    Filled += Count;
    while (Filled >= 8) {
      Out.append(static_cast<char>(Pending & 0xFF));
      Pending >>= 8;
      Filled -= 8;
    }
  }
  // Pads to a whole byte.
  void Flush() {
    if (Filled > 0)
      Out.append(static_cast<char>(Pending & 0xFF));
    Pending = 0;
    Filled = 0;
  }

private:
  QByteArray& Out;
  uint64_t Pending = 0;
  int Filled = 0;
};

struct TCode {
  uint16_t Bits = 0; // already reversed, ready for TBitWriter
  uint8_t Length = 0;
};

constexpr uint16_t Reversed(uint16_t Code, int Length) {
  uint16_t R = 0;
  for (int I = 0; I < Length; ++I)
    R = static_cast<uint16_t>((R << 1) | ((Code >> I) & 1));
  return R;
}

// Deflate's fixed literal/length codes (RFC 1951, 3.2.6).
constexpr std::array<TCode, 286> MakeFixedCodes() {
  std::array<TCode, 286> Codes{};
  for (int V = 0; V < 286; ++V) {
    uint16_t Code = 0;
    int Length = 0;
    if (V < 144) {
      Code = static_cast<uint16_t>(0x30 + V);
      Length = 8;
    } else if (V < 256) {
      Code = static_cast<uint16_t>(0x190 + V - 144);
      Length = 9;
    } else if (V < 280) {
      Code = static_cast<uint16_t>(V - 256);
      Length = 7;
    } else {
      Code = static_cast<uint16_t>(0xC0 + V - 280);
      Length = 8;
    }
    Codes[V] = {Reversed(Code, Length), static_cast<uint8_t>(Length)};
  }
  return Codes;
}
constexpr std::array<TCode, 286> kFixedCodes = MakeFixedCodes();

// A copy's length, 3 to 258: its symbol and the extra bits after it.
struct TLengthCode {
  uint16_t Symbol = 0;
  uint8_t ExtraLength = 0;
  uint16_t Extra = 0;
};
constexpr std::array<TLengthCode, 259> MakeLengthCodes() {
  std::array<TLengthCode, 259> Codes{};
  constexpr int Base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  constexpr int ExtraBits[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  for (int Length = 3; Length <= 258; ++Length) {
    int I = 28;
    while (Base[I] > Length)
      --I;
    Codes[Length] = {static_cast<uint16_t>(257 + I), static_cast<uint8_t>(ExtraBits[I]),
                     static_cast<uint16_t>(Length - Base[I])};
  }
  return Codes;
}
constexpr std::array<TLengthCode, 259> kLengthCodes = MakeLengthCodes();

// Adler-32 of the uncompressed bytes, which the zlib stream ends with; a run of N equal bytes
// adds to it in one step. The sums are reduced only now and then: a division per byte would cost
// more than the rest of the encoding.
class TAdler32 {
public:
  void AddByte(uint8_t Byte) {
    A += Byte;
    B += A;
    Count(1);
  }
  void AddRun(uint8_t Byte, uint64_t N) {
    B += N * A + Byte * (N * (N + 1) / 2);
    A += N * Byte;
    Count(N);
  }
  [[nodiscard]] uint32_t Value() const {
    return static_cast<uint32_t>((B % kModulus) << 16 | (A % kModulus));
  }

private:
  static constexpr uint64_t kModulus = 65521;
  // Between reductions, with runs no longer than a row of the largest image, A stays below 2^29
  // and B below 2^50, far from overflowing.
  static constexpr uint64_t kBytesBetweenReductions = uint64_t{1} << 20;
  void Count(uint64_t N) {
    Unreduced += N;
    if (Unreduced >= kBytesBetweenReductions) {
      A %= kModulus;
      B %= kModulus;
      Unreduced = 0;
    }
  }
  uint64_t A = 1;
  uint64_t B = 0;
  uint64_t Unreduced = 0;
};

// Bytes as one fixed-code deflate block of literals and runs.
class TRunDeflater {
public:
  explicit TRunDeflater(QByteArray& Out) : Bits(Out) {
    Bits.Put(1, 1); // the final block
    Bits.Put(1, 2); // with the fixed codes
  }
  void Add(const uint8_t* Data, qsizetype Size) {
    qsizetype I = 0;
    while (I < Size) {
      const uint8_t Byte = Data[I];
      Literal(Byte);
      qsizetype End = I + 1;
      // Runs of zeros (unchanged pixels) are most of the image: skip them a word at a time.
      for (uint64_t Word = 0; Byte == 0 && End + 8 <= Size; End += 8) {
        std::memcpy(&Word, Data + End, 8);
        if (Word != 0)
          break;
      }
      while (End < Size && Data[End] == Byte)
        ++End;
      qsizetype Run = End - I - 1;
      Adler.AddRun(Byte, static_cast<uint64_t>(Run));
      while (Run >= 3) {
        const int Length = static_cast<int>(std::min<qsizetype>(Run, 258));
        const TLengthCode& L = kLengthCodes[Length];
        Put(kFixedCodes[L.Symbol]);
        Bits.Put(L.Extra, L.ExtraLength);
        Bits.Put(0, 5); // distance 1
        Run -= Length;
      }
      for (; Run > 0; --Run)
        Put(kFixedCodes[Byte]);
      I = End;
    }
  }
  // Ends the block; returns the Adler-32 of everything added.
  uint32_t Finish() {
    Put(kFixedCodes[256]);
    Bits.Flush();
    return Adler.Value();
  }

private:
  void Put(TCode Code) { Bits.Put(Code.Bits, Code.Length); }
  void Literal(uint8_t Byte) {
    Put(kFixedCodes[Byte]);
    Adler.AddByte(Byte);
  }

  TBitWriter Bits;
  TAdler32 Adler;
};

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> Table{};
  for (uint32_t N = 0; N < 256; ++N) {
    uint32_t C = N;
    for (int K = 0; K < 8; ++K)
      C = (C & 1) ? 0xEDB88320U ^ (C >> 1) : C >> 1;
    Table[N] = C;
  }
  return Table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

uint32_t Crc32(QByteArrayView Bytes) {
  uint32_t C = 0xFFFFFFFFU;
  for (const char Byte : Bytes)
    C = kCrcTable[(C ^ static_cast<uint8_t>(Byte)) & 0xFF] ^ (C >> 8);
  return C ^ 0xFFFFFFFFU;
}

void AppendBigEndian(QByteArray& Out, uint32_t Value) {
  for (int Shift = 24; Shift >= 0; Shift -= 8)
    Out.append(static_cast<char>((Value >> Shift) & 0xFF));
}

void AppendChunk(QByteArray& Out, const char (&Type)[5], const QByteArray& Data) {
  AppendBigEndian(Out, static_cast<uint32_t>(Data.size()));
  const qsizetype TypeAt = Out.size();
  Out.append(Type, 4);
  Out.append(Data);
  AppendBigEndian(Out, Crc32(QByteArrayView(Out).sliced(TypeAt)));
}

// An 8-bit RGB PNG of Image, its density from the image's dots per metre.
QByteArray EncodePng(const QImage& Image) {
  const QImage Rgb = Image.convertToFormat(QImage::Format_RGB888);
  const int Width = Rgb.width();
  const int Height = Rgb.height();
  const qsizetype RowBytes = 3 * static_cast<qsizetype>(Width);

  QByteArray Png("\x89PNG\r\n\x1a\n", 8);
  QByteArray Header;
  AppendBigEndian(Header, static_cast<uint32_t>(Width));
  AppendBigEndian(Header, static_cast<uint32_t>(Height));
  // 8 bits a sample, truecolour; deflate, adaptive filters, no interlace.
  Header.append("\x08\x02\x00\x00\x00", 5);
  AppendChunk(Png, "IHDR", Header);
  QByteArray Density;
  AppendBigEndian(Density, static_cast<uint32_t>(Rgb.dotsPerMeterX()));
  AppendBigEndian(Density, static_cast<uint32_t>(Rgb.dotsPerMeterY()));
  Density.append('\x01'); // per metre
  AppendChunk(Png, "pHYs", Density);

  QByteArray Stream("\x78\x01", 2); // zlib: deflate with a 32 KiB window, no dictionary
  Stream.reserve(Height * 32 + 4096);
  TRunDeflater Deflater(Stream);
  std::vector<uint8_t> Row(static_cast<size_t>(RowBytes) + 1);
  Row[0] = 2; // Up: each byte less the one above it
  const std::vector<uint8_t> Blank(static_cast<size_t>(RowBytes), 0);
  const uint8_t* Above = Blank.data();
  for (int Y = 0; Y < Height; ++Y) {
    const uint8_t* Line = Rgb.constScanLine(Y);
    for (qsizetype I = 0; I < RowBytes; ++I)
      Row[static_cast<size_t>(I) + 1] = static_cast<uint8_t>(Line[I] - Above[I]);
    Deflater.Add(Row.data(), RowBytes + 1);
    Above = Line;
  }
  AppendBigEndian(Stream, Deflater.Finish());
  AppendChunk(Png, "IDAT", Stream);
  AppendChunk(Png, "IEND", {});
  return Png;
}

} // namespace

QImage FigureImage(const TFigure& Figure, int Scale, const TViews& Views) {
  if (Scale < kMinExportScale || Scale > kMaxExportScale)
    return {};
  QImage Image(kExportSurface * Scale, QImage::Format_RGB32);
  Image.setDevicePixelRatio(Scale);
  // Qt leaves a new image's memory as it finds it; the drawing covers every pixel, but the file
  // must never depend on what was there.
  Image.fill(Qt::white);
  const int DotsPerMetre = Round(Scale * kPointsPerInch / kMetresPerInch);
  Image.setDotsPerMeterX(DotsPerMetre);
  Image.setDotsPerMeterY(DotsPerMetre);
  QPainter Painter(&Image);
  DrawExportSurface(Painter, Figure, Views);
  return Image;
}

QByteArray FigurePng(const TFigure& Figure, int Scale, const TViews& Views) {
  if (Scale < kMinExportScale || Scale > kMaxExportScale)
    return {};
  return EncodePng(FigureImage(Figure, Scale, Views));
}
