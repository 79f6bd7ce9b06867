// The window on other screens and themes: readable text in light, dark and high-contrast
// palettes, zoom that scales the whole form and keeps the figure, and a footer that fits.

#include "Palettes.h"
#include "ScriptedDialogs.h"
#include "WidgetTest.h"
#include "app/Controls.h"
#include "app/MainForm.h"
#include "app/MainWindow.h"
#include "app/Theme.h"
#include "tests/support/FigureFixture.h"
#include "tests/support/Pixels.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// The contrast of a rendered text: between the colour behind it (the most common one in the
// picture) and the glyph pixel farthest from it. At 16 pixels a glyph's stems reach the full
// text colour, so that is the text's own colour.
double RenderedContrast(const QImage& Image) {
  std::map<QRgb, int> Count;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      ++Count[Image.pixel(X, Y)];
  QRgb Background = 0;
  int Most = 0;
  for (const auto& [Colour, N] : Count)
    if (N > Most) {
      Most = N;
      Background = Colour;
    }
  double Best = 1;
  for (const auto& [Colour, N] : Count)
    if (N >= 10)
      Best = std::max(Best, ContrastRatio(QColor(Colour), QColor(Background)));
  return Best;
}

class ThemeTest : public testing::TestWithParam<int> {};

TEST_P(ThemeTest, EveryTextIsReadable) {
  struct TTheme {
    const char* Name;
    QPalette Palette;
  };
  const TTheme Themes[] = {{"light", QApplication::style()->standardPalette()},
                           {"dark", DarkPalette()},
                           {"black on white", HighContrastPalette(false)},
                           {"white on black", HighContrastPalette(true)}};
  const TTheme& Theme = Themes[GetParam()];
  const QPalette Saved = QApplication::palette();
  QApplication::setPalette(Theme.Palette);
  {
    TMainWindow Window(std::make_unique<TScriptedDialogs>());
    Window.show();
    QTest::qWait(0);
    // No caret and no focus frame in the pictures: they are not the texts measured.
    if (QWidget* Focus = QApplication::focusWidget())
      Focus->clearFocus();
    TForm1& Form = Window.Form();
    // The instructions' first line, the buttons' captions, the footer's text, the menu titles.
    auto* Memo1 = Form.findChild<TMemo*>("Memo1");
    struct TText {
      const char* What;
      QWidget* Widget;
      QRect Area;
    };
    const TText Texts[] = {
        {"instructions", Memo1->viewport(), QRect(0, 0, 280, 20)},
        {"Make random circles", Form.findChild<QWidget*>("MakeRandBtn"), QRect(20, 4, 150, 17)},
        {"Reset", Form.findChild<QWidget*>("ResetBtn"), QRect(20, 4, 50, 17)},
        {"footer", Form.findChild<QWidget*>("StaticText1"), QRect(150, 2, 600, 18)},
        {"menu bar", Window.menuBar(), QRect(0, 0, 150, Window.menuBar()->height())},
    };
    for (const TText& T : Texts) {
      const QImage Shot = T.Widget->grab(T.Area).toImage();
      EXPECT_GE(RenderedContrast(Shot), kReadableContrast) << Theme.Name << ": " << T.What;
    }
  }
  QApplication::setPalette(Saved);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ThemeTest, testing::Range(0, 4));

TEST(Theme, ReadableTextColourKeepsTheDesignedBlueWhereItReads) {
  const QColor Blue(0, 0, 255);
  EXPECT_EQ(ReadableTextColor(Blue, QColor(0x2a, 0x82, 0xda), QColor(240, 240, 240)), Blue);
  for (const QColor Background : {QColor(0x35, 0x35, 0x35), QColor(Qt::black), QColor(0, 0, 90)}) {
    const QColor C = ReadableTextColor(Blue, QColor(0x2a, 0x82, 0xda), Background);
    EXPECT_GE(ContrastRatio(C, Background), kReadableContrast) << Background.name().toStdString();
  }
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1, 1e-9);
}

// A stroke given in surface pixels, sent at the zoom as a user's pointer would be: inside the
// widget pixels that cover that surface pixel.
class ZoomTest : public WindowTest {
protected:
  QPoint At(QPoint Surface) const {
    const qreal Z = Form.Zoom();
    return QPoint(static_cast<int>((Surface.x() + 0.5) * Z),
                  static_cast<int>((Surface.y() + 0.5) * Z));
  }
  void Drag(QPoint From, QPoint To) {
    QTest::mousePress(PaintBox1, Qt::LeftButton, {}, At(From));
    QTest::mouseMove(PaintBox1, At((From + To) / 2));
    QTest::mouseMove(PaintBox1, At(To));
    QTest::mouseRelease(PaintBox1, Qt::LeftButton, {}, At(To));
  }
  TFigure Strokes() {
    Form.SetFigure(TFigure{});
    Drag({167, 405}, {247, 405});
    Drag({200, 211}, {215, 211});
    Drag({311, 461}, {347, 461});
    Drag({201, 212}, {260, 180});            // move circle 2
    Drag({167 + 70, 405}, {167 + 100, 405}); // resize circle 1
    return Form.Figure();
  }
};

TEST_F(ZoomTest, TheSameStrokesMakeTheSameFigureAtEveryZoom) {
  const TFigure AtOne = Strokes();
  ASSERT_TRUE(AtOne.HasRedLine());
  for (const qreal Zoom : {1.5, 2.5, 4.0}) {
    Form.SetZoom(Zoom);
    const TFigure F = Strokes();
    EXPECT_TRUE(ShowsSameFigure(F, AtOne)) << "zoom " << Zoom;
    for (int I = 1; I <= 3; ++I)
      EXPECT_EQ(F.Circles[I], AtOne.Circles[I]) << "zoom " << Zoom << ", circle " << I;
  }
}

TEST_F(ZoomTest, EveryControlAndFontScales) {
  for (const qreal Zoom : {2.0, 0.5, 1.5}) {
    Form.SetZoom(Zoom);
    Form.resize(Form.ZoomedSize());
    QTest::qWait(0);
    for (const TDesignedControl& C : DesignedControls) {
      const QRect Expected(qRound(C.Geometry.x() * Zoom), qRound(C.Geometry.y() * Zoom),
                           qRound(C.Geometry.width() * Zoom), qRound(C.Geometry.height() * Zoom));
      EXPECT_EQ(Form.findChild<QWidget*>(C.Name)->geometry(), Expected) << C.Name << " at " << Zoom;
    }
    EXPECT_EQ(MakeRandBtn->font().pixelSize(), qRound(16 * Zoom));
    // At half size the rounding of the line heights may cost the instructions a pixel of font
    // to keep every line in the box.
    EXPECT_NEAR(QFontInfo(Memo1->font()).pixelSize(), qRound(16 * Zoom), Zoom < 1 ? 1 : 0);
    EXPECT_TRUE(Memo1->ShowsAllText()) << Zoom;
  }
  // The surface is drawn through a scale, not as a stretched bitmap: at twice the zoom the
  // 1-pixel top edge is two widget pixels deep and a circle's rim stays thin.
  Form.SetZoom(2);
  Form.SetFigure(MakeFigure({{200, 200, 50}}));
  const QImage S = PaintBox1->grab().toImage();
  EXPECT_EQ(Pixel(S, 600, 0), QColor(Qt::black));
  EXPECT_EQ(Pixel(S, 600, 1), QColor(Qt::black));
  EXPECT_EQ(Pixel(S, 600, 2), QColor(Qt::white));
  EXPECT_PRED2(IsNearColour, Pixel(S, 501, 401), CircleColors[0]) << "rim at (250, 200)";
  EXPECT_EQ(Pixel(S, 505, 401), QColor(Qt::white));
}

TEST(Zoom, FitToWindowFollowsResizesAndKeepsTheShape) {
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  Window.show();
  TForm1& Form = Window.Form();
  Form.SetFitToWindow(true);
  const int Bar = Window.menuBar()->sizeHint().height();
  for (const QSize Size : {QSize(1874, 1270 + Bar), QSize(1874, 700 + Bar), QSize(600, 2000)}) {
    Window.resize(Size);
    QTest::qWait(0);
    const qreal Expected =
        std::clamp(std::min(Form.width() / 937.0, Form.height() / 635.0), 0.5, 4.0);
    EXPECT_NEAR(Form.Zoom(), Expected, 1e-9) << Size.width() << "x" << Size.height();
  }
  Window.SetZoom(1);
  EXPECT_FALSE(Form.FitsToWindow());
}

// The main window with the form in its scroll area.
class ScrolledFormTest : public testing::Test {
protected:
  ScrolledFormTest() : Window(std::make_unique<TScriptedDialogs>()) {
    Window.show();
    Area = Window.findChild<TFormArea*>();
    Form = &Window.Form();
    PaintBox1 = Form->findChild<TPaintBox*>("PaintBox1");
  }
  // A turn of the wheel by Angle (120 a notch) over Control's point At, as the platform sends it.
  static void Wheel(QWidget* Control, QPoint At, int Angle, Qt::KeyboardModifiers Modifiers = {}) {
    QWheelEvent Event(At, Control->mapToGlobal(At), QPoint(), QPoint(0, Angle), Qt::NoButton,
                      Modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Control, &Event);
  }
  QPoint Scrolled() const {
    return {Area->horizontalScrollBar()->value(), Area->verticalScrollBar()->value()};
  }
  // The surface pixel under the area's point At, in surface pixels.
  QPointF SurfaceAt(QPoint At) const {
    return QPointF(PaintBox1->mapFrom(Area->viewport(), At)) / Form->Zoom();
  }

  TMainWindow Window;
  TFormArea* Area = nullptr;
  TForm1* Form = nullptr;
  TPaintBox* PaintBox1 = nullptr;
};

TEST_F(ScrolledFormTest, WhereTheFormFitsTheWindowIsTheDesignedForm) {
  ASSERT_NE(Area, nullptr);
  EXPECT_EQ(Area->frameWidth(), 0);
  EXPECT_EQ(Area->focusPolicy(), Qt::NoFocus);
  const int Bar = Window.menuBar()->height();
  for (const QSize Client : {QSize(937, 635), QSize(1400, 900), QSize(938, 2000)}) {
    Window.resize(Client + QSize(0, Bar));
    QTest::qWait(0);
    EXPECT_FALSE(Area->horizontalScrollBar()->isVisible()) << Client.width();
    EXPECT_FALSE(Area->verticalScrollBar()->isVisible()) << Client.width();
    EXPECT_EQ(QRect(Form->mapTo(&Window, QPoint(0, 0)), Form->size()),
              QRect(QPoint(0, Bar), Client));
    for (const TDesignedControl& C : DesignedControls) {
      const QRect Expected = QString(C.Name) == "StaticText1"
                                 ? QRect(0, Client.height() - 22, Client.width(), 22)
                                 : C.Geometry;
      EXPECT_EQ(Form->findChild<QWidget*>(C.Name)->geometry(), Expected) << C.Name;
    }
  }
  // Tab goes through the window's controls in the designed order, and only through them.
  QList<QWidget*> Order;
  QWidget* W = &Window;
  do {
    if (W->isVisible() && (W->focusPolicy() & Qt::TabFocus))
      Order.append(W);
    W = W->nextInFocusChain();
  } while (W != &Window);
  const QList<QWidget*> Designed{
      Form->findChild<QWidget*>("StaticText1"), Form->findChild<QWidget*>("Memo1"),
      Form->findChild<QWidget*>("ResetBtn"), Form->findChild<QWidget*>("MakeRandBtn"), PaintBox1};
  ASSERT_EQ(Order.size(), Designed.size());
  const auto First = Order.indexOf(Designed[0]);
  ASSERT_GE(First, 0);
  for (int I = 0; I < Designed.size(); ++I)
    EXPECT_EQ(Order[(First + I) % Order.size()], Designed[I]) << I;
}

// (Qt passes a wheel event up from the control under the pointer only when it comes from the
// platform: the real window's test turns the wheel over each control.)
TEST_F(ScrolledFormTest, ALargerFormScrollsByTheWheel) {
  Window.SetZoom(4);
  Window.resize(1280, 1000);
  QTest::qWait(0);
  EXPECT_EQ(Form->size(), Form->ZoomedSize()) << "the whole form, not the window's part of it";
  EXPECT_TRUE(Area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(Area->verticalScrollBar()->isVisible());
  EXPECT_EQ(Area->verticalScrollBar()->maximum(), Form->height() - Area->viewport()->height());
  EXPECT_EQ(Area->horizontalScrollBar()->maximum(), Form->width() - Area->viewport()->width());
  Wheel(Area->viewport(), {100, 100}, -120);
  EXPECT_GT(Scrolled().y(), 0) << "down";
  Wheel(Area->viewport(), {100, 100}, 120);
  EXPECT_EQ(Scrolled().y(), 0) << "and up";
  EXPECT_EQ(Form->Zoom(), 4);
  // Tab to a control out of sight brings it into view.
  auto* MakeRandBtn = Form->findChild<QWidget*>("MakeRandBtn");
  Form->findChild<QWidget*>("ResetBtn")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), MakeRandBtn);
  EXPECT_TRUE(Area->viewport()->rect().contains(
      QRect(MakeRandBtn->mapTo(Area->viewport(), QPoint(0, 0)), MakeRandBtn->size())));
}

TEST_F(ScrolledFormTest, CtrlWheelZoomsAboutThePointer) {
  Window.resize(1280, 1000);
  Window.SetZoom(2);
  Window.resize(1280, 1000);
  QTest::qWait(0);
  Area->horizontalScrollBar()->setValue(300);
  Area->verticalScrollBar()->setValue(200);
  const QPoint At = PaintBox1->mapTo(Area->viewport(), QPoint(2 * 300, 2 * 250));
  const QPointF Spot = SurfaceAt(At);
  const QSize WindowSize = Window.size();
  // Up two notches, back one, then half notches as a touch pad sends them.
  struct TTurn {
    int Angle;
    qreal Zoom;
  };
  for (const TTurn Turn : {TTurn{120, 2.5}, TTurn{120, 3}, TTurn{-120, 2.5}, TTurn{60, 2.5},
                           TTurn{60, 3}, TTurn{-240, 2}}) {
    Wheel(Area->viewport(), At, Turn.Angle, Qt::ControlModifier);
    QTest::qWait(0);
    EXPECT_EQ(Form->Zoom(), Turn.Zoom) << Turn.Angle;
    const QPointF Now = SurfaceAt(At);
    EXPECT_NEAR(Now.x(), Spot.x(), 1) << "zoom " << Turn.Zoom;
    EXPECT_NEAR(Now.y(), Spot.y(), 1) << "zoom " << Turn.Zoom;
  }
  EXPECT_EQ(Window.size(), WindowSize) << "the wheel zooms within the window";
  // Scrolled by the user since, a resize of the window keeps their place.
  Wheel(Area->viewport(), At, -120);
  const QPoint Place = Scrolled();
  Window.resize(1200, 900);
  QTest::qWait(0);
  EXPECT_EQ(Scrolled(), Place);

  // From a zoom that fits the window to one that does not: the scroll bars come, and the spot
  // under the pointer stays, though it lies where the form scrolls only once the bars are there
  // (the bottom one makes the area lower).
  Window.SetZoom(1);
  Window.resize(1280, 1000);
  QTest::qWait(0);
  ASSERT_FALSE(Area->verticalScrollBar()->isVisible());
  const int Bar = Area->horizontalScrollBar()->sizeHint().height();
  const QPoint Low(500, 2 * 635 - Area->viewport()->height() + Bar / 2);
  const QPointF LowSpot = SurfaceAt(Low);
  Wheel(Area->viewport(), Low, 5 * 120, Qt::ControlModifier);
  QTest::qWait(0);
  EXPECT_EQ(Form->Zoom(), 2);
  EXPECT_TRUE(Area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(Area->verticalScrollBar()->isVisible());
  EXPECT_NEAR(SurfaceAt(Low).x(), LowSpot.x(), 1);
  EXPECT_NEAR(SurfaceAt(Low).y(), LowSpot.y(), 1);
}

// Where the designed form without its footer lies, as its controls show it: at the zoom, from
// the instructions' corner.
QRect DesignedArea(const TForm1& Form) {
  const qreal Z = Form.Zoom();
  const QPoint Memo = Form.findChild<QWidget*>("Memo1")->pos();
  return {Memo - QPoint(qRound(24 * Z), qRound(16 * Z)), QSize(qRound(937 * Z), qRound(613 * Z))};
}

// The form in the middle of the area above the footer each way it has room, within a pixel of
// rounding; where it has none, it starts at the form's edge.
void ExpectCentred(const TForm1& Form, const std::string& What) {
  const QRect Area = DesignedArea(Form);
  const QRect Footer = Form.findChild<QWidget*>("StaticText1")->geometry();
  EXPECT_EQ(Footer, QRect(0, Form.height() - Footer.height(), Form.width(), Footer.height()))
      << What << ": the footer stays docked";
  const int Left = Area.left(), Right = Form.width() - Area.right() - 1;
  const int Top = Area.top(), Bottom = Footer.top() - Area.bottom() - 1;
  if (Right < 0) {
    EXPECT_EQ(Left, 0) << What;
  } else {
    EXPECT_NEAR(Left, Right, 1) << What;
  }
  if (Bottom < 0) {
    EXPECT_EQ(Top, 0) << What;
  } else {
    EXPECT_NEAR(Top, Bottom, 1) << What;
  }
  // Every control keeps its designed place within the form at the zoom.
  for (const TDesignedControl& C : DesignedControls) {
    if (QString(C.Name) == "StaticText1")
      continue;
    EXPECT_EQ(Form.findChild<QWidget*>(C.Name)->pos() - Area.topLeft(),
              QPoint(qRound(C.Geometry.x() * Form.Zoom()), qRound(C.Geometry.y() * Form.Zoom())))
        << What << ": " << C.Name;
  }
}

TEST_F(ScrolledFormTest, FitToWindowCentresTheForm) {
  const int Bar = Window.menuBar()->height();
  Form->SetFitToWindow(true);
  for (const QSize Client : {QSize(1920, 1080 - Bar), QSize(1000, 1400), QSize(3000, 1270)}) {
    Window.resize(Client + QSize(0, Bar));
    QTest::qWait(0);
    ASSERT_EQ(Form->size(), Client);
    ExpectCentred(*Form, "fitted");
    EXPECT_FALSE(Area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(Area->horizontalScrollBar()->isVisible());
  }
  // At a zoom of its own the form goes back to the top left.
  Window.SetZoom(1);
  Window.resize(1920, 1080);
  QTest::qWait(0);
  EXPECT_EQ(DesignedArea(*Form).topLeft(), QPoint(0, 0));
  for (const TDesignedControl& C : DesignedControls) {
    if (QString(C.Name) != "StaticText1") {
      EXPECT_EQ(Form->findChild<QWidget*>(C.Name)->geometry(), C.Geometry) << C.Name;
    }
  }
}

// CTest runs this once more on a screen of 1920 x 1080, where the designed form fits.
TEST_F(ScrolledFormTest, FullScreenCentresTheForm) {
  Window.showFullScreen();
  QTest::qWait(0);
  ASSERT_TRUE(Window.isFullScreen());
  EXPECT_TRUE(Form->IsCentred());
  for (const qreal Zoom : {1.0, 1.5, 0.5, 3.0}) {
    Window.SetZoom(Zoom);
    QTest::qWait(0);
    ASSERT_TRUE(Window.isFullScreen());
    EXPECT_EQ(Form->Zoom(), Zoom);
    ExpectCentred(*Form, "full screen at " + std::to_string(Zoom));
  }
  Window.SetZoom(1);
  Window.showNormal();
  QTest::qWait(0);
  EXPECT_FALSE(Form->IsCentred());
  EXPECT_EQ(DesignedArea(*Form).topLeft(), QPoint(0, 0));
}

// The instructions' frame in a picture of the window at a device pixel ratio: on each side, at a
// few places along it, a pixel darker than both the window and the text area lies between the
// box's outer edge and its text area.
void ExpectFrameOnEverySide(const QImage& Shot, const QWidget& Window, const TMemo& Memo,
                            const std::string& What) {
  const qreal R = Shot.devicePixelRatio();
  const QRectF Box = QRectF(QRect(Memo.mapTo(&Window, QPoint(0, 0)), Memo.size()));
  const QRectF Text =
      QRectF(QRect(Memo.viewport()->mapTo(&Window, QPoint(0, 0)), Memo.viewport()->size()));
  const int Darkest = std::min(Window.palette().color(QPalette::Window).lightness(),
                               Memo.palette().color(QPalette::Base).lightness()) -
                      30;
  // Device pixels from just outside the outer edge to just inside the text area's edge.
  const auto Span = [R](qreal Outer, qreal Inner) {
    return std::pair{static_cast<int>(std::floor(std::min(Outer, Inner) * R)) - 1,
                     static_cast<int>(std::ceil(std::max(Outer, Inner) * R))};
  };
  const auto Framed = [&](bool Rows, std::pair<int, int> Across, int Along) {
    for (int I = Across.first; I <= Across.second; ++I)
      if ((Rows ? Pixel(Shot, Along, I) : Pixel(Shot, I, Along)).lightness() < Darkest)
        return true;
    return false;
  };
  for (const qreal Part : {0.2, 0.5, 0.8}) {
    const int X = static_cast<int>((Box.left() + Part * Box.width()) * R);
    const int Y = static_cast<int>((Box.top() + Part * Box.height()) * R);
    EXPECT_TRUE(Framed(true, Span(Box.top(), Text.top()), X)) << What << ": top at " << X;
    EXPECT_TRUE(Framed(true, Span(Box.bottom(), Text.bottom()), X)) << What << ": bottom at " << X;
    EXPECT_TRUE(Framed(false, Span(Box.left(), Text.left()), Y)) << What << ": left at " << Y;
    EXPECT_TRUE(Framed(false, Span(Box.right(), Text.right()), Y)) << What << ": right at " << Y;
  }
}

struct TDisplayScale {
  qreal Ratio;
  qreal Zoom;
};

void PrintTo(const TDisplayScale& S, std::ostream* Out) {
  *Out << "ratio " << S.Ratio << ", zoom " << S.Zoom;
}

// The window drawn at each display scale the surface is tested at, as the window paints it.
class InstructionsFrame : public testing::TestWithParam<TDisplayScale> {};

TEST_P(InstructionsFrame, EverySideShows) {
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  Window.SetZoom(GetParam().Zoom);
  Window.show();
  QTest::qWait(0);
  const qreal R = GetParam().Ratio;
  QImage Shot(Window.size() * R, QImage::Format_RGB32);
  Shot.setDevicePixelRatio(R);
  Shot.fill(Qt::gray);
  Window.render(&Shot);
  ExpectFrameOnEverySide(Shot, Window, *Window.findChild<TMemo*>("Memo1"), "");
}

std::vector<TDisplayScale> EveryDisplayScale() {
  std::vector<TDisplayScale> Scales;
  for (const qreal Ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
    for (const qreal Zoom : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0})
      Scales.push_back({Ratio, Zoom});
  return Scales;
}

INSTANTIATE_TEST_SUITE_P(RatiosAndZooms, InstructionsFrame, testing::ValuesIn(EveryDisplayScale()),
                         [](const testing::TestParamInfo<TDisplayScale>& Info) {
                           return "Ratio" + std::to_string(std::lround(Info.param.Ratio * 100)) +
                                  "Zoom" + std::to_string(std::lround(Info.param.Zoom * 100));
                         });

// As the screen shows it: CTest runs this once more at display scales of 125 % and 150 %
// (QT_SCALE_FACTOR).
TEST(InstructionsFrameOnScreen, EverySideShowsAtTheDisplaysScale) {
  TMainWindow Window(std::make_unique<TScriptedDialogs>());
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  const QImage Shot = Window.grab().toImage();
  ExpectFrameOnEverySide(Shot, Window, *Window.findChild<TMemo*>("Memo1"),
                         "scale " + std::to_string(Shot.devicePixelRatio()));
  if (const QString Expected = qEnvironmentVariable("QT_SCALE_FACTOR"); !Expected.isEmpty()) {
    EXPECT_DOUBLE_EQ(Shot.devicePixelRatio(), Expected.toDouble()) << "the scale of this run";
  }
}

TEST_F(WindowTest, ANarrowFooterIsElidedWithTheWholeTextInItsTooltip) {
  EXPECT_TRUE(StaticText1->toolTip().isEmpty());
  EXPECT_EQ(StaticText1->text(), QString::fromUtf8(TForm1::FooterText));
  Form.resize(500, 400);
  QTest::qWait(0);
  EXPECT_TRUE(StaticText1->text().endsWith(QChar(0x2026))) << StaticText1->text().toStdString();
  EXPECT_LE(StaticText1->fontMetrics().horizontalAdvance(StaticText1->text()),
            StaticText1->width());
  EXPECT_EQ(StaticText1->toolTip(), QString::fromUtf8(TForm1::FooterText));
  // It covers what lies under it rather than mixing its text with the instructions'.
  EXPECT_TRUE(StaticText1->autoFillBackground());
  const QImage Shot = Form.grab(StaticText1->geometry()).toImage();
  const QColor Back = Form.palette().color(QPalette::Button);
  EXPECT_EQ(Pixel(Shot, 1, 1), Back);
  EXPECT_EQ(Pixel(Shot, Shot.width() - 2, Shot.height() - 2), Back);
}

} // namespace
