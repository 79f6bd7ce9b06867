#include "drawing/AnimationExport.h"

#include "drawing/PngExport.h"
#include "figure/Animation.h"
#include "geometry/Conversions.h"
#include "scene/Colours.h"

#include <gif_lib.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct TRgb {
  int R = 0;
  int G = 0;
  int B = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

TRgb RgbOf(QRgb Pixel) {
  return {qRed(Pixel), qGreen(Pixel), qBlue(Pixel)};
}

// The colour a scene colour shows on the white surface, its alpha laid over white.
TRgb OnWhite(TSceneColor C) {
  const auto Over = [&C](int Channel) { return Div(Channel * C.A + 255 * (255 - C.A) + 127, 255); };
  return {Over(C.R), Over(C.G), Over(C.B)};
}

// Every colour the scenes of the frames paint in, as it shows on white; white itself is left out.
std::vector<TRgb> SceneColours(const std::vector<TFigure>& Frames, const TViews& Views,
                               TSurfaceBorder Border) {
  // Where the texts go does not change their colour: any measure will do.
  const TMeasureText Measure = [](const std::string& Text, int32_t Size) {
    return TTextMetrics{static_cast<TPaintFloat>(Text.size()) * Size / 2, TPaintFloat(Size), 0};
  };
  const TRgb White{255, 255, 255};
  std::vector<TRgb> Colours;
  const auto Add = [&](TSceneColor C) {
    const TRgb Shown = OnWhite(C);
    if (Shown != White && std::find(Colours.begin(), Colours.end(), Shown) == Colours.end())
      Colours.push_back(Shown);
  };
  for (const TFigure& F : Frames) {
    const TScene Scene = BuildScene(F, Views, {}, Measure, kDesignedClientWidth,
                                    kDesignedClientHeight, {}, kDesignedSurface, Border);
    for (const TPrimitive& P : Scene.Primitives) {
      Add(P.Kind == TPrimitiveKind::Text ? P.TextColor : P.Pen.Color);
      if (P.Brush.Solid)
        Add(P.Brush.Color);
    }
  }
  if (Colours.empty())
    Colours.push_back(OnWhite(kEdgeColour));
  return Colours;
}

// One palette for every frame: white, and each of the scene's colours at evenly spaced blends
// with white, as the antialiased rims and text leave them. The last index stays free: a GIF frame
// marks with it the pixels that did not change.
class TPalette {
public:
  static constexpr int kSize = 256;
  static constexpr uint8_t kUnchanged = kSize - 1;

  explicit TPalette(const std::vector<TRgb>& Colours) {
    Entries.push_back({255, 255, 255});
    const int Levels = std::max<int>(1, (kSize - 2) / static_cast<int>(Colours.size()));
    for (const TRgb& C : Colours)
      for (int Level = 1; Level <= Levels && static_cast<int>(Entries.size()) < kSize - 1;
           ++Level) {
        const auto Blend = [&](int Channel) {
          return 255 - Div((255 - Channel) * Level * 2 + Levels, 2 * Levels);
        };
        Entries.push_back({Blend(C.R), Blend(C.G), Blend(C.B)});
      }
    Entries.resize(kSize, TRgb{255, 255, 255});
    Cache.fill(kEmpty);
  }

  [[nodiscard]] const std::vector<TRgb>& Colours() const { return Entries; }

  // The nearest entry to Pixel; each colour is searched for once while it stays in the cache.
  uint8_t IndexOf(QRgb Pixel) {
    const uint32_t Key = Pixel & 0xFFFFFFu;
    if (Key == 0xFFFFFFu)
      return 0;
    uint64_t& Slot = Cache[(Key * 2654435761u) >> (32 - kCacheBits)];
    if ((Slot >> 8) == Key)
      return static_cast<uint8_t>(Slot & 0xFF);
    const TRgb C = RgbOf(Pixel);
    int Best = 0;
    int64_t BestDistance = INT64_MAX;
    for (int I = 0; I < kSize - 1; ++I) {
      const TRgb& E = Entries[static_cast<std::size_t>(I)];
      const int64_t D = int64_t{C.R - E.R} * (C.R - E.R) + int64_t{C.G - E.G} * (C.G - E.G) +
                        int64_t{C.B - E.B} * (C.B - E.B);
      if (D < BestDistance) {
        BestDistance = D;
        Best = I;
      }
    }
    Slot = (uint64_t{Key} << 8) | static_cast<uint64_t>(Best);
    return static_cast<uint8_t>(Best);
  }

private:
  static constexpr int kCacheBits = 16;
  // No key reaches 2^24, so this slot matches none.
  static constexpr uint64_t kEmpty = ~uint64_t{0};
  std::vector<TRgb> Entries;
  std::array<uint64_t, std::size_t{1} << kCacheBits> Cache{};
};

// The figure at each frame of the loop (TAnimationLoop).
std::vector<TFigure> LoopFigures(const TFigure& Figure, const TAnimationSettings& Settings) {
  const TAnimationLoop Loop(Figure, Settings.Seed, Settings.Seconds, Settings.FramesPerSecond);
  std::vector<TFigure> Figures;
  Figures.reserve(static_cast<std::size_t>(Loop.Frames()));
  for (int K = 0; K < Loop.Frames(); ++K)
    Figures.push_back(Loop.FigureAt(K));
  return Figures;
}

int WriteToBytes(GifFileType* Gif, const GifByteType* Data, int Length) {
  static_cast<QByteArray*>(Gif->UserData)->append(reinterpret_cast<const char*>(Data), Length);
  return Length;
}

// The GIF: one palette for all frames, a loop for ever, and after the first frame only the
// rectangle that changed, its unchanged pixels left transparent over the frame before.
class TGifWriter {
public:
  TGifWriter(int FrameWidth, int FrameHeight, const TPalette& Palette, int DelayCentiseconds)
      : Width(FrameWidth), Height(FrameHeight), Delay(DelayCentiseconds),
        Previous(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height)) {
    int Error = 0;
    Gif = EGifOpen(&Bytes, WriteToBytes, &Error);
    if (!Gif)
      return;
    EGifSetGifVersion(Gif, true);
    std::vector<GifColorType> Colours;
    for (const TRgb& C : Palette.Colours())
      Colours.push_back({static_cast<GifByteType>(C.R), static_cast<GifByteType>(C.G),
                         static_cast<GifByteType>(C.B)});
    ColorMapObject* Map = GifMakeMapObject(TPalette::kSize, Colours.data());
    Ok = Map && EGifPutScreenDesc(Gif, Width, Height, 8, 0, Map) == GIF_OK;
    GifFreeMapObject(Map);
    // The application extension that browsers and slide programs read as "loop for ever".
    static const GifByteType Netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType Forever[] = {1, 0, 0};
    Ok = Ok && EGifPutExtensionLeader(Gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(Gif, sizeof Netscape, Netscape) == GIF_OK &&
         EGifPutExtensionBlock(Gif, sizeof Forever, Forever) == GIF_OK &&
         EGifPutExtensionTrailer(Gif) == GIF_OK;
  }

  ~TGifWriter() {
    if (Gif)
      EGifCloseFile(Gif, nullptr);
  }
  TGifWriter(const TGifWriter&) = delete;
  TGifWriter& operator=(const TGifWriter&) = delete;

  // Adds a frame of palette indices, Width * Height of them, row after row.
  bool Add(const std::vector<uint8_t>& Indices) {
    if (!Ok)
      return false;
    int Left = 0, Top = 0, Right = Width, Bottom = Height;
    const bool First = Frames == 0;
    if (!First && !Changed(Indices, Left, Top, Right, Bottom)) {
      // Nothing moved: one transparent pixel keeps the frame's time.
      Left = Top = 0;
      Right = Bottom = 1;
    }
    GraphicsControlBlock Control{};
    Control.DisposalMode = DISPOSE_DO_NOT;
    Control.UserInputFlag = false;
    Control.DelayTime = Delay;
    Control.TransparentColor = First ? NO_TRANSPARENT_COLOR : TPalette::kUnchanged;
    GifByteType Extension[4];
    EGifGCBToExtension(&Control, Extension);
    Ok = EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, sizeof Extension, Extension) == GIF_OK &&
         EGifPutImageDesc(Gif, Left, Top, Right - Left, Bottom - Top, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> Row(static_cast<std::size_t>(Right - Left));
    for (int Y = Top; Y < Bottom && Ok; ++Y) {
      for (int X = Left; X < Right; ++X) {
        const std::size_t At = Place(X, Y);
        Row[static_cast<std::size_t>(X - Left)] =
            First || Indices[At] != Previous[At] ? Indices[At] : TPalette::kUnchanged;
      }
      Ok = EGifPutLine(Gif, Row.data(), Right - Left) == GIF_OK;
    }
    Previous = Indices;
    ++Frames;
    return Ok;
  }

  // The file's bytes once every frame is in; empty after any failure.
  QByteArray Finish() {
    if (!Gif)
      return {};
    const bool Closed = EGifCloseFile(Gif, nullptr) == GIF_OK;
    Gif = nullptr;
    return Ok && Closed ? Bytes : QByteArray();
  }

private:
  [[nodiscard]] std::size_t Place(int X, int Y) const {
    return static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) +
           static_cast<std::size_t>(X);
  }

  // The smallest rectangle holding every pixel that differs from the frame before.
  bool Changed(const std::vector<uint8_t>& Indices, int& Left, int& Top, int& Right,
               int& Bottom) const {
    Left = Width;
    Top = Height;
    Right = Bottom = 0;
    for (int Y = 0; Y < Height; ++Y) {
      const uint8_t* Now = Indices.data() + Place(0, Y);
      const uint8_t* Before = Previous.data() + Place(0, Y);
      if (std::memcmp(Now, Before, static_cast<std::size_t>(Width)) == 0)
        continue;
      int First = 0;
      while (Now[First] == Before[First])
        ++First;
      int Last = Width - 1;
      while (Now[Last] == Before[Last])
        --Last;
      Left = std::min(Left, First);
      Right = std::max(Right, Last + 1);
      Top = std::min(Top, Y);
      Bottom = Y + 1;
    }
    return Right > Left;
  }

  int Width;
  int Height;
  int Delay;
  GifFileType* Gif = nullptr;
  QByteArray Bytes;
  bool Ok = false;
  int Frames = 0;
  std::vector<uint8_t> Previous;
};

// Each frame's pixels as indices into one palette for the whole animation.
class TFrameMaker {
public:
  TFrameMaker(const std::vector<TFigure>& Loop, const TViews& Shown, const TAnimationSettings& S)
      : Figures(Loop), Views(Shown), Settings(S), Palette(SceneColours(Loop, Shown, S.Border)),
        Side(kExportSurface.width() * S.Scale),
        Indices(static_cast<std::size_t>(Side) * static_cast<std::size_t>(Side)) {}

  [[nodiscard]] int Frames() const { return static_cast<int>(Figures.size()); }
  [[nodiscard]] int FrameSide() const { return Side; }
  [[nodiscard]] const TPalette& Colours() const { return Palette; }

  // Frame K's indices, row after row; valid until the next call.
  const std::vector<uint8_t>& Frame(int K) {
    const QImage Image = FigureImage(Figures[static_cast<std::size_t>(K)], Settings.Scale, Views,
                                     Settings.Border, Settings.View);
    for (int Y = 0; Y < Side; ++Y) {
      const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
      uint8_t* Out = Indices.data() + static_cast<std::size_t>(Y) * static_cast<std::size_t>(Side);
      for (int X = 0; X < Side; ++X)
        Out[X] = Palette.IndexOf(Line[X]);
    }
    return Indices;
  }

private:
  const std::vector<TFigure>& Figures;
  const TViews& Views;
  const TAnimationSettings& Settings;
  TPalette Palette;
  int Side;
  std::vector<uint8_t> Indices;
};

QByteArray AnimatedGif(TFrameMaker& Maker, const TAnimationSettings& S,
                       const TAnimationProgress& Progress) {
  TGifWriter Writer(Maker.FrameSide(), Maker.FrameSide(), Maker.Colours(),
                    Div(100, S.FramesPerSecond));
  for (int K = 0; K < Maker.Frames(); ++K)
    if (!Writer.Add(Maker.Frame(K)) || (Progress && !Progress(K + 1, Maker.Frames())))
      return {};
  return Writer.Finish();
}

// The WebP holds the GIF's pixels, losslessly: in the palette's colours, WebP packs each frame
// through its colour-index transform to less than the GIF and less than the exact pixels
// (1.0 MB against 1.1 MB and 2.2 MB for the README's figure at the defaults); lossy frames
// smear the one-pixel rims. Method 1 at quality 25 is where more effort stops paying: method 4
// saves another 4 % in half as long again.
QByteArray AnimatedWebP(TFrameMaker& Maker, const TAnimationSettings& S,
                        const TAnimationProgress& Progress) {
  const int Side = Maker.FrameSide();
  WebPAnimEncoderOptions Options;
  WebPConfig Config;
  if (!WebPAnimEncoderOptionsInit(&Options) || !WebPConfigInit(&Config))
    return {};
  Config.lossless = 1;
  Config.method = 1;
  Config.quality = 25;
  Options.anim_params.loop_count = 0;
  const std::unique_ptr<WebPAnimEncoder, decltype(&WebPAnimEncoderDelete)> Encoder(
      WebPAnimEncoderNew(Side, Side, &Options), WebPAnimEncoderDelete);
  if (!Encoder)
    return {};
  std::array<uint32_t, TPalette::kSize> Argb{};
  for (std::size_t I = 0; I < Argb.size(); ++I) {
    const TRgb& C = Maker.Colours().Colours()[I];
    Argb[I] = qRgb(C.R, C.G, C.B);
  }
  // Each frame's time in whole milliseconds from the start, so that no rounding piles up.
  const auto Time = [&S](int K) { return Div(K * 1000, S.FramesPerSecond); };
  for (int K = 0; K < Maker.Frames(); ++K) {
    const std::vector<uint8_t>& Indices = Maker.Frame(K);
    WebPPicture Picture;
    if (!WebPPictureInit(&Picture))
      return {};
    Picture.use_argb = 1;
    Picture.width = Side;
    Picture.height = Side;
    bool Added = WebPPictureAlloc(&Picture) != 0;
    for (int Y = 0; Added && Y < Side; ++Y) {
      const uint8_t* In =
          Indices.data() + static_cast<std::size_t>(Y) * static_cast<std::size_t>(Side);
      uint32_t* Out = Picture.argb +
                      static_cast<std::size_t>(Y) * static_cast<std::size_t>(Picture.argb_stride);
      for (int X = 0; X < Side; ++X)
        Out[X] = Argb[In[X]];
    }
    Added = Added && WebPAnimEncoderAdd(Encoder.get(), &Picture, Time(K), &Config);
    WebPPictureFree(&Picture);
    if (!Added || (Progress && !Progress(K + 1, Maker.Frames())))
      return {};
  }
  WebPData Data;
  WebPDataInit(&Data);
  if (!WebPAnimEncoderAdd(Encoder.get(), nullptr, Time(Maker.Frames()), nullptr) ||
      !WebPAnimEncoderAssemble(Encoder.get(), &Data))
    return {};
  QByteArray Bytes(reinterpret_cast<const char*>(Data.bytes), static_cast<qsizetype>(Data.size));
  WebPDataClear(&Data);
  return Bytes;
}

} // namespace

bool TakesFrameRate(TExportKind Kind, int FramesPerSecond) {
  if (Kind == TExportKind::Gif)
    return std::find(std::begin(kGifAnimationRates), std::end(kGifAnimationRates),
                     FramesPerSecond) != std::end(kGifAnimationRates);
  return Kind == TExportKind::WebP && FramesPerSecond >= kMinAnimationFps &&
         FramesPerSecond <= kMaxAnimationFps;
}

bool IsValidAnimation(const TAnimationSettings& S) {
  return S.Seconds >= kMinAnimationSeconds && S.Seconds <= kMaxAnimationSeconds &&
         TakesFrameRate(S.Kind, S.FramesPerSecond) && S.Scale >= kMinAnimationScale &&
         S.Scale <= kMaxAnimationScale;
}

int AnimationFrameCount(const TAnimationSettings& S) {
  return S.Seconds * S.FramesPerSecond;
}

QByteArray FigureAnimation(const TFigure& Figure, const TViews& Views,
                           const TAnimationSettings& Settings, const TAnimationProgress& Progress) {
  if (!IsValidAnimation(Settings))
    return {};
  const std::vector<TFigure> Figures = LoopFigures(Figure, Settings);
  TFrameMaker Maker(Figures, Views, Settings);
  return Settings.Kind == TExportKind::Gif ? AnimatedGif(Maker, Settings, Progress)
                                           : AnimatedWebP(Maker, Settings, Progress);
}
