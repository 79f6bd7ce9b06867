// The Menelaus view: the triangle of the centres, its sides carried on to the meeting points,
// and its texts appear only with the view on and only for a triangle of three different radii;
// without one it says why. Its texts speak the user's language in the page's numbers.

#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureViews.h"
#include "tests/drawing/SurfaceFixture.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

const QColor White(255, 255, 255);

// The figure of the README's screenshots: three radii, every label inside the surface.
TFigure Example() {
  return MakeFigure({{234, 444, 79}, {401, 247, 35}, {446, 347, 21}}, TLines::Built);
}

TViews WithMenelaus(TViews Views) {
  Views.Menelaus = true;
  return Views;
}

// A grey of the triangle's, antialiased over white: neutral, between its grey and white.
bool IsTriangleGrey(QColor C) {
  return std::abs(C.red() - C.green()) < 8 && std::abs(C.green() - C.blue()) < 8 &&
         C.red() >= TriangleColor.red() - 8 && C.red() < 235;
}

// How far the pixel lies from the segment.
double DistanceToSegment(TLine L, int X, int Y) {
  const double Dx = L.P2.X - L.P1.X, Dy = L.P2.Y - L.P1.Y;
  const double T =
      std::clamp(((X - L.P1.X) * Dx + (Y - L.P1.Y) * Dy) / (Dx * Dx + Dy * Dy), 0.0, 1.0);
  return std::hypot(L.P1.X + T * Dx - X, L.P1.Y + T * Dy - Y);
}

// The grey ink laid on white near the sides, in whole pixels of the triangle's grey: about
// their length times their width.
double NewGreyInk(const QImage& Off, const QImage& On, const std::vector<TLine>& Sides) {
  double Ink = 0;
  for (int Y = 0; Y < On.height(); ++Y)
    for (int X = 0; X < On.width(); ++X)
      if (Pixel(Off, X, Y) == White && IsTriangleGrey(Pixel(On, X, Y)) &&
          std::any_of(Sides.begin(), Sides.end(),
                      [X, Y](TLine L) { return DistanceToSegment(L, X, Y) < 3; }))
        Ink += (255.0 - Pixel(On, X, Y).red()) / (255 - TriangleColor.red());
  return Ink;
}

// Whether any pixel within one of (X, Y) satisfies Is.
template <typename TPredicate> bool Near(const QImage& Image, int X, int Y, TPredicate Is) {
  for (int Dy = -1; Dy <= 1; ++Dy)
    for (int Dx = -1; Dx <= 1; ++Dx)
      if (Is(Pixel(Image, X + Dx, Y + Dy)))
        return true;
  return false;
}

TEST(MenelausView, DrawsTheTriangleOfTheCentresInThinGrey) {
  const TFigure F = Example();
  const QImage Off = DrawSurface(F, {});
  const QImage On = DrawSurface(F, WithMenelaus({}));
  const std::vector<TLine> Sides = MenelausTriangleSides(F);
  ASSERT_EQ(Sides.size(), 3u);
  for (const TLine& Side : Sides) {
    // Along the middle of the side, away from the dots and from the letters of a text laid over
    // it where no other room was: grey on, where the off drawing is white.
    int OnWhite = 0, Grey = 0;
    for (int I = 20; I <= 80; ++I) {
      const int X = Side.P1.X + (Side.P2.X - Side.P1.X) * I / 100;
      const int Y = Side.P1.Y + (Side.P2.Y - Side.P1.Y) * I / 100;
      if (Near(Off, X, Y, [](QColor C) { return C != White; }) || Near(On, X, Y, IsDark))
        continue;
      ++OnWhite;
      Grey += Near(On, X, Y, IsTriangleGrey);
    }
    EXPECT_GT(OnWhite, 40) << "side " << Side.P1.X << "," << Side.P1.Y;
    EXPECT_EQ(Grey, OnWhite) << "side " << Side.P1.X << "," << Side.P1.Y;
  }
  // Every pixel the view changes lies on a side or in one of its texts, which are dark; the
  // designed drawing elsewhere stays as it was.
  int Changed = 0, NewDark = 0;
  for (int Y = 0; Y < 569; ++Y)
    for (int X = 0; X < 569; ++X) {
      if (Pixel(On, X, Y) == Pixel(Off, X, Y))
        continue;
      ++Changed;
      bool OnSide = false;
      for (const TLine& Side : Sides)
        OnSide = OnSide || DistanceToSegment(Side, X, Y) < 1.5;
      NewDark += !OnSide && IsDark(Pixel(On, X, Y));
    }
  EXPECT_GT(Changed, 0);
  // Three ratios and the product line, each of a dozen characters or more.
  EXPECT_GT(NewDark, 400);
}

TEST(MenelausView, ThickLinesWidenTheTriangle) {
  const TFigure F = Example();
  TViews Thick;
  Thick.ThickLines = true;
  // The sides are 601 pixels long, in part under the circles' dots and lines.
  const std::vector<TLine> Sides = MenelausTriangleSides(F);
  const double Thin = NewGreyInk(DrawSurface(F, {}), DrawSurface(F, WithMenelaus({})), Sides);
  const double Wide = NewGreyInk(DrawSurface(F, Thick), DrawSurface(F, WithMenelaus(Thick)), Sides);
  EXPECT_GT(Thin, 400);
  EXPECT_LT(Thin, 650);
  EXPECT_GT(Wide, 2.5 * Thin);
}

// The rows of text in a corner strip that the view adds, as dark pixels.
int NewDarkIn(const QImage& Off, const QImage& On, int X1, int Y1, int X2, int Y2) {
  int N = 0;
  for (int Y = Y1; Y < Y2; ++Y)
    for (int X = X1; X < X2; ++X)
      N += IsDark(Pixel(On, X, Y)) && !IsDark(Pixel(Off, X, Y));
  return N;
}

TEST(MenelausView, ProductAndStraightnessTakeCornersOfTheirOwn) {
  const TFigure F = Example();
  TViews Straight;
  Straight.Straightness = true;
  const QImage Off = DrawSurface(F, {});
  for (const TViews& Views : {Straight, WithMenelaus({}), WithMenelaus(Straight)}) {
    const QImage On = DrawSurface(F, Views);
    // The strips along the bottom and the top that a corner's text covers; here the two texts
    // are too wide to sit side by side.
    int Strips = 0;
    for (const int Y : {569 - 24, 0})
      Strips += NewDarkIn(Off, On, 0, Y, 569, Y + 24) > 50;
    EXPECT_EQ(Strips, Views.Straightness && Views.Menelaus ? 2 : 1)
        << Views.Straightness << Views.Menelaus;
  }
}

// The ratios go beside the Labels view's texts, never over them: each label's box shows as it
// does without the view, but for the triangle's grey running under its pale box.
TEST(MenelausView, RatiosKeepClearOfTheLabels) {
  const TFigure F = Example();
  TViews Labels;
  Labels.Labels = true;
  const QImage Off = DrawSurface(F, Labels);
  const QImage On = DrawSurface(F, WithMenelaus(Labels));
  QImage Scratch(569, 569, QImage::Format_RGB32);
  QPainter Painter(&Scratch);
  TCanvas Canvas(Painter, QSize(569, 569));
  const std::vector<TLine> Sides = MenelausTriangleSides(F);
  int Boxes = 0;
  for (const TFigureLabel& L : LayOutViewLabels(Canvas, F)) {
    if (!L.Placement.Placed)
      continue;
    ++Boxes;
    const TBox B = L.Placement.Box;
    for (int Y = B.Y1; Y < B.Y2; ++Y)
      for (int X = B.X1; X < B.X2; ++X)
        if (std::none_of(Sides.begin(), Sides.end(),
                         [X, Y](TLine S) { return DistanceToSegment(S, X, Y) < 2; })) {
          ASSERT_EQ(Pixel(On, X, Y), Pixel(Off, X, Y)) << L.Text << " at " << X << ", " << Y;
        }
  }
  EXPECT_EQ(Boxes, 6);
}

// The sides carried on past the centres to the meeting points, dashed in the triangle's grey:
// on where the off drawing is white, the grey comes and goes along each extension.
TEST(MenelausView, SidesRunOnDashedToTheMeetingPoints) {
  const TFigure F = Example();
  const QImage Off = DrawSurface(F, {});
  const QImage On = DrawSurface(F, WithMenelaus({}));
  const std::vector<TLine> Extensions = MenelausSideExtensions(F);
  ASSERT_EQ(Extensions.size(), 3u);
  const TMenelaus M = MeasureMenelaus(F);
  for (std::size_t I = 0; I < 3; ++I) {
    const TLine L = Extensions[I];
    // Each from a centre of its side to the point as built, away from the rest of the side.
    EXPECT_EQ(L.P2, M.Sides[I].Built);
    const TCircle& From = F.Circles[M.Sides[I].From];
    const TCircle& To = F.Circles[M.Sides[I].To];
    EXPECT_TRUE(L.P1 == (TPoint{From.X, From.Y}) || L.P1 == (TPoint{To.X, To.Y}));
    const double Length = std::hypot(L.P2.X - L.P1.X, L.P2.Y - L.P1.Y);
    int OnWhite = 0, Grey = 0, Gaps = 0;
    bool WasGrey = false;
    for (int Step = 12; Step < Length - 8; ++Step) {
      const int X = static_cast<int>(std::lround(L.P1.X + (L.P2.X - L.P1.X) * Step / Length));
      const int Y = static_cast<int>(std::lround(L.P1.Y + (L.P2.Y - L.P1.Y) * Step / Length));
      if (!QRect(0, 0, 569, 569).contains(X, Y) ||
          Near(Off, X, Y, [](QColor C) { return C != QColor(255, 255, 255); }))
        continue;
      ++OnWhite;
      const bool IsGrey = Near(On, X, Y, IsTriangleGrey);
      Grey += IsGrey;
      Gaps += WasGrey && !IsGrey;
      WasGrey = IsGrey;
    }
    EXPECT_GT(OnWhite, 20) << "extension " << I;
    EXPECT_GT(Grey, OnWhite / 3) << "extension " << I;
    EXPECT_LT(Grey, OnWhite) << "extension " << I;
    EXPECT_GT(Gaps, OnWhite / 20) << "extension " << I;
  }
}

// Without a triangle the view draws no line and leaves the figure as it was; with three circles
// it says why, in a corner, in dark text.
TEST(MenelausView, WithoutATriangleOfThreeRadiiOnlyWhy) {
  const struct {
    const char* What;
    TFigure Figure;
    bool Says;
  } Cases[] = {
      {"no circle", TFigure{}, false},
      {"two circles", MakeFigure({{150, 150, 40}, {400, 300, 20}}, TLines::Built), false},
      {"equal radii", MakeFigure({{150, 150, 40}, {400, 300, 20}, {200, 450, 40}}, TLines::Built),
       true},
      {"centres on one line",
       MakeFigure({{100, 100, 10}, {200, 200, 20}, {300, 300, 30}}, TLines::Built), true},
  };
  for (const auto& C : Cases) {
    EXPECT_TRUE(MenelausTriangleSides(C.Figure).empty()) << C.What;
    const QImage Off = DrawSurface(C.Figure, {});
    const QImage On = DrawSurface(C.Figure, WithMenelaus({}));
    // Texts only, along the top or the bottom of the surface, where its corners are; the one
    // why there is no red line as well where the radii are equal.
    int Changed = 0, Dark = 0, Elsewhere = 0;
    for (int Y = 0; Y < 569; ++Y)
      for (int X = 0; X < 569; ++X)
        if (Pixel(On, X, Y) != Pixel(Off, X, Y)) {
          ++Changed;
          Dark += IsDark(Pixel(On, X, Y));
          Elsewhere += Y >= 4 + 60 && Y < 569 - 4 - 60;
        }
    EXPECT_EQ(Changed > 0, C.Says) << C.What;
    EXPECT_EQ(Dark > 200, C.Says) << C.What;
    EXPECT_EQ(Elsewhere, 0) << C.What;
  }
}

// Answers for the views' contexts only, so that a lookup in any other context shows.
class TGermanMenelaus : public QTranslator {
public:
  QString translate(const char* Context, const char* Source, const char* /*Disambiguation*/,
                    int /*N*/) const override {
    if (std::string_view(Context) != "TMenelausView")
      return {};
    const std::string_view Text(Source);
    if (Text == "Menelaus: %1 = %2 as built (from the drawn whole-pixel points); exact %3 by "
                "Menelaus' theorem")
      return QStringLiteral("Menelaos: %1 = %2 gezeichnet, exakt %3");
    if (Text == "Menelaus: none as built (a meeting point is not drawn); exact %1 by Menelaus' "
                "theorem")
      return QStringLiteral("Menelaos: gezeichnet keines, exakt %1");
    if (Text == "%1: %2 (exact %3 = \u2212r%4 : r%5)")
      return QStringLiteral("%1: %2 (exakt %3 = \u2212r%4 : r%5)");
    return {};
  }
  bool isEmpty() const override { return false; }
};

TMenelaus Measured(std::array<long double, 3> Built, bool HasBuilt = true) {
  TMenelaus M;
  M.Exists = true;
  M.Missing = TNoMenelaus::NotMissing;
  M.HasBuiltProduct = HasBuilt;
  M.BuiltProduct = HasBuilt ? Built[0] * Built[1] * Built[2] : 0;
  M.ExactProduct = -1;
  for (std::size_t I = 0; I < 3; ++I)
    M.Sides[I].BuiltRatio = Built[I];
  return M;
}

// The desktop writes the page's numbers in its own language: the templates translated, the
// separators of its locale, the one rounding.
TEST(MenelausView, TextsSpeakTheUsersLanguageInThePagesNumbers) {
  const struct {
    TMenelaus M;
    const char* English;
    const char* German;
  } Cases[] = {
      {Measured({-2.257L, -1.65L, -0.266L}),
       "Menelaus: (\u22122.26) \u00d7 (\u22121.65) \u00d7 (\u22120.27) = \u22120.99 as built (from "
       "the drawn whole-pixel points); exact \u22121 by Menelaus' theorem",
       "Menelaos: (\u22122,26) \u00d7 (\u22121,65) \u00d7 (\u22120,27) = \u22120,99 gezeichnet, "
       "exakt \u22121"},
      // A ratio of the largest radius to the smallest: thousands grouped, three digits of the
      // smallest, never an exponent; -5/8 is a tie, rounded away from zero.
      {Measured({-707106.75L, -1.4142e-6L, -0.625L}),
       "Menelaus: (\u2212707,106.75) \u00d7 (\u22120.00000141) \u00d7 (\u22120.63) = \u22120.62 as "
       "built (from the drawn whole-pixel points); exact \u22121 by Menelaus' theorem",
       "Menelaos: (\u2212707.106,75) \u00d7 (\u22120,00000141) \u00d7 (\u22120,63) = \u22120,62 "
       "gezeichnet, exakt \u22121"},
      {Measured({0, 0, 0}, false),
       "Menelaus: none as built (a meeting point is not drawn); exact \u22121 by Menelaus' theorem",
       "Menelaos: gezeichnet keines, exakt \u22121"},
  };
  const TFigure F = MakeFigure({{100, 100, 2828427}, {300, 100, 35}, {200, 300, 4}}, TLines::Built);
  TMenelausSide Side;
  Side.From = 1;
  Side.To = 2;
  Side.BuiltRatio = -0.125L;
  const QLocale Saved;
  for (const auto& C : Cases) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(MenelausProductWords(C.M, ViewWords()), C.English);
    EXPECT_EQ(MenelausFactorWords(Side, F, ViewWords()),
              "S12: \u22120.13 (exact \u2212404,061/5 = \u2212r1 : r2)");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TGermanMenelaus Translator;
    QCoreApplication::installTranslator(&Translator);
    EXPECT_EQ(MenelausProductWords(C.M, ViewWords()), C.German);
    EXPECT_EQ(MenelausFactorWords(Side, F, ViewWords()),
              "S12: \u22120,13 (exakt \u2212404.061/5 = \u2212r1 : r2)");
    QCoreApplication::removeTranslator(&Translator);
  }
  QLocale::setDefault(Saved);
}

// Each label beside its meeting point is the factor its product line uses, as built.
TEST(MenelausView, EachLabelIsTheFactorOfTheProduct) {
  const TFigure F = Example();
  const TMenelaus M = MeasureMenelaus(F);
  ASSERT_TRUE(M.HasBuiltProduct);
  const TViewWords W = ViewWords();
  const std::string Product = MenelausProductWords(M, W);
  for (const TMenelausSide& Side : M.Sides) {
    const std::string Label = MenelausFactorWords(Side, F, W);
    const std::string Factor =
        Label.substr(Label.find(": ") + 2, Label.find(" (") - Label.find(": ") - 2);
    EXPECT_NE(Product.find("(" + Factor + ")"), std::string::npos) << Label << " / " << Product;
  }
}

} // namespace
