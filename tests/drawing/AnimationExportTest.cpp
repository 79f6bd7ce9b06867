// The animation's files, read back with giflib's and libwebp's own decoders: every frame there,
// the first the PNG's pixels within the palette's error, the loop without a jump, the same bytes
// for the same settings, and nothing for settings out of range or a cancelled export.

#include "drawing/AnimationExport.h"
#include "ExportFixture.h"
#include "drawing/PngExport.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The README's figure, whose drift crosses most of the surface in a few seconds.
TFigure ReadmeFigure() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

TAnimationSettings Short(TExportKind Kind, int Seconds = 1, int Fps = 10) {
  TAnimationSettings S;
  S.Kind = Kind;
  S.Seconds = Seconds;
  S.FramesPerSecond = Fps;
  return S;
}

// A GIF as its frames, each drawn over the one before as its disposal "do not dispose" asks, and
// the palette they were drawn from.
struct TGif {
  std::vector<QImage> Frames;
  std::vector<int> Delays;
  std::vector<QRgb> Palette;
  int LoopCount = -1;
};

struct TReader {
  const QByteArray& Bytes;
  qsizetype At = 0;
};

int ReadBytes(GifFileType* Gif, GifByteType* Into, int Length) {
  auto* R = static_cast<TReader*>(Gif->UserData);
  const int N = static_cast<int>(std::min<qsizetype>(Length, R->Bytes.size() - R->At));
  std::memcpy(Into, R->Bytes.constData() + R->At, static_cast<std::size_t>(N));
  R->At += N;
  return N;
}

bool DecodeGif(const QByteArray& Bytes, TGif& Out) {
  TReader Reader{Bytes};
  int Error = 0;
  GifFileType* Gif = DGifOpen(&Reader, ReadBytes, &Error);
  if (!Gif)
    return false;
  const std::unique_ptr<GifFileType, void (*)(GifFileType*)> Closing(
      Gif, [](GifFileType* G) { DGifCloseFile(G, nullptr); });
  if (DGifSlurp(Gif) != GIF_OK || !Gif->SColorMap)
    return false;
  for (int I = 0; I < Gif->SColorMap->ColorCount; ++I) {
    const GifColorType C = Gif->SColorMap->Colors[I];
    Out.Palette.push_back(qRgb(C.Red, C.Green, C.Blue));
  }
  // giflib keeps the extensions before an image with that image: the loop's with the first.
  if (Gif->ImageCount > 0) {
    const SavedImage& First = Gif->SavedImages[0];
    for (int I = 0; I + 1 < First.ExtensionBlockCount; ++I) {
      const ExtensionBlock& E = First.ExtensionBlocks[I];
      const ExtensionBlock& Next = First.ExtensionBlocks[I + 1];
      if (E.Function == APPLICATION_EXT_FUNC_CODE && E.ByteCount == 11 &&
          std::memcmp(E.Bytes, "NETSCAPE2.0", 11) == 0 && Next.ByteCount == 3)
        Out.LoopCount = Next.Bytes[1] | Next.Bytes[2] << 8;
    }
  }
  QImage Canvas(Gif->SWidth, Gif->SHeight, QImage::Format_RGB32);
  Canvas.fill(Qt::black);
  for (int I = 0; I < Gif->ImageCount; ++I) {
    const SavedImage& Frame = Gif->SavedImages[I];
    GraphicsControlBlock Control{};
    DGifSavedExtensionToGCB(Gif, I, &Control);
    const GifImageDesc& D = Frame.ImageDesc;
    for (int Y = 0; Y < D.Height; ++Y)
      for (int X = 0; X < D.Width; ++X) {
        const int Index = Frame.RasterBits[Y * D.Width + X];
        if (Index != Control.TransparentColor)
          Canvas.setPixel(D.Left + X, D.Top + Y, Out.Palette[static_cast<std::size_t>(Index)]);
      }
    Out.Frames.push_back(Canvas.copy());
    Out.Delays.push_back(Control.DelayTime);
  }
  return true;
}

struct TWebP {
  std::vector<QImage> Frames;
  std::vector<int> Times;
  uint32_t LoopCount = 1;
};

bool DecodeWebP(const QByteArray& Bytes, TWebP& Out) {
  WebPData Data{reinterpret_cast<const uint8_t*>(Bytes.constData()),
                static_cast<std::size_t>(Bytes.size())};
  WebPAnimDecoderOptions Options;
  if (!WebPAnimDecoderOptionsInit(&Options))
    return false;
  Options.color_mode = MODE_BGRA;
  const std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> Decoder(
      WebPAnimDecoderNew(&Data, &Options), WebPAnimDecoderDelete);
  WebPAnimInfo Info;
  if (!Decoder || !WebPAnimDecoderGetInfo(Decoder.get(), &Info))
    return false;
  Out.LoopCount = Info.loop_count;
  while (WebPAnimDecoderHasMoreFrames(Decoder.get())) {
    uint8_t* Pixels = nullptr;
    int Time = 0;
    if (!WebPAnimDecoderGetNext(Decoder.get(), &Pixels, &Time))
      return false;
    const QImage Frame(Pixels, static_cast<int>(Info.canvas_width),
                       static_cast<int>(Info.canvas_height), QImage::Format_ARGB32);
    Out.Frames.push_back(Frame.convertToFormat(QImage::Format_RGB32));
    Out.Times.push_back(Time);
  }
  return true;
}

int64_t Distance(QRgb A, QRgb B) {
  const int R = qRed(A) - qRed(B), G = qGreen(A) - qGreen(B), Bl = qBlue(A) - qBlue(B);
  return int64_t{R} * R + int64_t{G} * G + int64_t{Bl} * Bl;
}

// Every pixel of Frame is a colour of Palette nearest to Image's pixel there, so that pixels in a
// colour of the palette itself (white, a circle's, black) are exact; the mean of the squared
// errors stays below MeanError.
void ExpectWithinThePalettesError(const QImage& Frame, const QImage& Image,
                                  const std::vector<QRgb>& Palette, double MeanError,
                                  const char* What) {
  ASSERT_EQ(Frame.size(), Image.size()) << What;
  int Wrong = 0;
  int64_t Error = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) {
      const QRgb Original = Image.pixel(X, Y) | 0xFF000000u;
      const QRgb Shown = Frame.pixel(X, Y) | 0xFF000000u;
      int64_t Nearest = INT64_MAX;
      for (const QRgb P : Palette)
        Nearest = std::min(Nearest, Distance(Original, P));
      if ((Distance(Original, Shown) != Nearest || (Nearest == 0 && Shown != Original)) &&
          ++Wrong <= 3)
        ADD_FAILURE() << What << ": pixel " << X << ", " << Y << " is " << std::hex << Shown
                      << " for " << Original;
      Error += Distance(Original, Shown);
    }
  EXPECT_EQ(Wrong, 0) << What;
  // Most of the surface is white or a colour of the palette, shown exactly: the error is the
  // rims'.
  EXPECT_LT(static_cast<double>(Error) / (Image.width() * Image.height()), MeanError) << What;
}

TEST(AnimationExport, TheFirstFrameIsThePngWithinThePalettesError) {
  const struct {
    const char* What;
    TViews Views;
    TSurfaceBorder Border;
    int Scale;
    double MeanError;
  } Cases[] = {
      {"designed", {}, TSurfaceBorder::Designed, 1, 2.0},
      {"every view, thick", {true, true, true, true, true, true}, TSurfaceBorder::Full, 1, 8.0},
      {"labels at 2x, no border", {.Labels = true}, TSurfaceBorder::None, 2, 2.0},
  };
  for (const auto& C : Cases) {
    TAnimationSettings S = Short(TExportKind::Gif);
    S.Border = C.Border;
    S.Scale = C.Scale;
    TGif Gif;
    ASSERT_TRUE(DecodeGif(FigureAnimation(ReadmeFigure(), C.Views, S), Gif)) << C.What;
    const QImage Png = DecodePng(FigurePng(ReadmeFigure(), C.Scale, C.Views, C.Border));
    ASSERT_FALSE(Gif.Frames.empty());
    ExpectWithinThePalettesError(Gif.Frames.front(), Png, Gif.Palette, C.MeanError, C.What);
    // The WebP holds the GIF's pixels, losslessly.
    S.Kind = TExportKind::WebP;
    TWebP WebP;
    ASSERT_TRUE(DecodeWebP(FigureAnimation(ReadmeFigure(), C.Views, S), WebP)) << C.What;
    ASSERT_EQ(WebP.Frames.size(), Gif.Frames.size()) << C.What;
    EXPECT_EQ(WebP.Frames.front(), Gif.Frames.front()) << C.What;
    EXPECT_EQ(WebP.Frames.back(), Gif.Frames.back()) << C.What;
  }
}

// Seconds times the rate, each frame its share of the loop; both loop for ever.
TEST(AnimationExport, EveryFrameIsThereWithItsTime) {
  const struct {
    TExportKind Kind;
    int Seconds;
    int Fps;
  } Cases[] = {{TExportKind::Gif, 1, 10},
               {TExportKind::Gif, 2, 50},
               {TExportKind::WebP, 1, 7},
               {TExportKind::WebP, 2, 24},
               {TExportKind::WebP, 1, 1}};
  for (const auto& C : Cases) {
    const QByteArray Bytes = FigureAnimation(ReadmeFigure(), {}, Short(C.Kind, C.Seconds, C.Fps));
    const int Frames = C.Seconds * C.Fps;
    if (C.Kind == TExportKind::Gif) {
      TGif Gif;
      ASSERT_TRUE(DecodeGif(Bytes, Gif));
      EXPECT_EQ(static_cast<int>(Gif.Frames.size()), Frames) << C.Fps;
      EXPECT_EQ(Gif.Delays, std::vector<int>(static_cast<std::size_t>(Frames), 100 / C.Fps));
      EXPECT_EQ(Gif.LoopCount, 0) << "for ever";
    } else {
      TWebP WebP;
      ASSERT_TRUE(DecodeWebP(Bytes, WebP));
      // Of an odd number of frames, the two either side of the turn are one picture, which the
      // WebP keeps once for both frames' time.
      ASSERT_EQ(static_cast<int>(WebP.Frames.size()), std::max(1, Frames - Frames % 2)) << C.Fps;
      // Each frame's end, in whole milliseconds from the start: the last ends at the loop's end.
      for (int K = 0; K < Frames / 2; ++K)
        EXPECT_EQ(WebP.Times[static_cast<std::size_t>(K)], (K + 1) * 1000 / C.Fps) << K;
      // One frame alone is written as a still picture, with no time or loop.
      if (Frames == 1)
        continue;
      EXPECT_EQ(WebP.Times.back(), C.Seconds * 1000);
      EXPECT_EQ(WebP.LoopCount, 0u) << "for ever";
    }
  }
}

// The drift goes out for half the loop and comes back the same way: frame K and frame N - K are
// the same picture, so the last frame leads into the first as any frame into the next, and the
// figure does move.
TEST(AnimationExport, TheLoopComesBackWithoutAJump) {
  for (const TViews& Views : {TViews{}, TViews{true, true, true, true, true, true}}) {
    TGif Gif;
    ASSERT_TRUE(
        DecodeGif(FigureAnimation(ReadmeFigure(), Views, Short(TExportKind::Gif, 2, 10)), Gif));
    const std::size_t N = Gif.Frames.size();
    ASSERT_EQ(N, 20u);
    for (std::size_t K = 1; K < N; ++K)
      EXPECT_EQ(Gif.Frames[K], Gif.Frames[N - K]) << K;
    EXPECT_NE(Gif.Frames[0], Gif.Frames[1]);
    EXPECT_NE(Gif.Frames[0], Gif.Frames[N / 2]);
  }
}

TEST(AnimationExport, TheSameSettingsGiveTheSameBytes) {
  for (const TExportKind Kind : {TExportKind::Gif, TExportKind::WebP}) {
    TAnimationSettings S = Short(Kind);
    const QByteArray First = FigureAnimation(ReadmeFigure(), {}, S);
    ASSERT_FALSE(First.isEmpty());
    EXPECT_EQ(FigureAnimation(ReadmeFigure(), {}, S), First);
    S.Seed = 2;
    EXPECT_NE(FigureAnimation(ReadmeFigure(), {}, S), First) << "another seed, another drift";
  }
}

TEST(AnimationExport, SettingsOutOfRangeGiveNothing) {
  const auto With = [](auto Change) {
    TAnimationSettings S = Short(TExportKind::Gif);
    Change(S);
    return S;
  };
  const TAnimationSettings Cases[] = {
      With([](TAnimationSettings& S) { S.Seconds = 0; }),
      With([](TAnimationSettings& S) { S.Seconds = 61; }),
      With([](TAnimationSettings& S) { S.FramesPerSecond = 24; }),
      With([](TAnimationSettings& S) { S.FramesPerSecond = 0; }),
      With([](TAnimationSettings& S) {
        S.Kind = TExportKind::WebP;
        S.FramesPerSecond = 61;
      }),
      With([](TAnimationSettings& S) { S.Scale = 3; }),
      With([](TAnimationSettings& S) { S.Scale = 0; }),
      With([](TAnimationSettings& S) { S.Kind = TExportKind::Png; }),
  };
  for (const TAnimationSettings& S : Cases) {
    EXPECT_FALSE(IsValidAnimation(S));
    EXPECT_TRUE(FigureAnimation(ReadmeFigure(), {}, S).isEmpty());
  }
  EXPECT_TRUE(IsValidAnimation(Short(TExportKind::WebP, 60, 60)));
}

// A progress that says stop ends the work at once, with nothing made; one that goes on is told
// of every frame in turn.
TEST(AnimationExport, ProgressCanStopIt) {
  for (const TExportKind Kind : {TExportKind::Gif, TExportKind::WebP}) {
    std::vector<int> Told;
    const QByteArray Stopped =
        FigureAnimation(ReadmeFigure(), {}, Short(Kind), [&Told](int Done, int Total) {
          EXPECT_EQ(Total, 10);
          Told.push_back(Done);
          return Done < 3;
        });
    EXPECT_TRUE(Stopped.isEmpty());
    EXPECT_EQ(Told, (std::vector<int>{1, 2, 3}));
    Told.clear();
    EXPECT_FALSE(FigureAnimation(ReadmeFigure(), {}, Short(Kind), [&Told](int Done, int) {
                   Told.push_back(Done);
                   return true;
                 }).isEmpty());
    EXPECT_EQ(Told.size(), 10u);
  }
}

// An empty surface has nothing to drift, and still makes a loop of its frames.
TEST(AnimationExport, AnEmptyFigureStillLoops) {
  TGif Gif;
  ASSERT_TRUE(DecodeGif(FigureAnimation(TFigure{}, {}, Short(TExportKind::Gif)), Gif));
  ASSERT_EQ(Gif.Frames.size(), 10u);
  EXPECT_EQ(Gif.Frames.back(), Gif.Frames.front());
  EXPECT_EQ(Gif.Frames.front().pixel(0, 200), qRgb(0, 0, 0)) << "the designed left edge";
}

} // namespace
