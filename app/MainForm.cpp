#include "app/MainForm.h"

#include "app/Controls.h"
#include "app/Theme.h"
#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureViews.h"
#include "figure/RandomFigure.h"

#include <QAbstractAnimation>
#include <QAccessible>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace {

constexpr int kFooterHeight = 22;

// Where each control sits on the designed form, in its client pixels; the footer is docked.
constexpr QRect kPaintBox1Rect(344, 16, 569, 569);
constexpr QRect kMemo1Rect(24, 16, 305, 521);
constexpr QRect kMakeRandBtnRect(24, 560, 193, 25);
constexpr QRect kResetBtnRect(240, 560, 91, 25);

QFont ArialFont(int PixelHeight) {
  QFont Font(QStringLiteral("Arial"));
  Font.setPixelSize(PixelHeight);
  return Font;
}

void SetUpButton(QPushButton* Button, const QString& Name, const QString& Caption) {
  Button->setObjectName(Name);
  Button->setText(Caption);
  Button->setAccessibleName(Caption);
  Button->setAutoDefault(false);
}

// The step a finished gesture made, for the undo menu.
QString GestureStep(const TFigure& Before, const TFigure& After) {
  if (After.CircleCount > Before.CircleCount)
    return TForm1::tr("New Circle");
  for (int I = 1; I <= After.CircleCount; ++I) {
    const TCircle &Old = Before.Circles[I], &New = After.Circles[I];
    if (Old.X != New.X || Old.Y != New.Y)
      return TForm1::tr("Move Circle %1").arg(I);
    if (Old.R != New.R)
      return TForm1::tr("Resize Circle %1").arg(I);
  }
  return TForm1::tr("Edit Figure");
}

TMouseButton ModelButton(Qt::MouseButton Button) {
  switch (Button) {
  case Qt::LeftButton:
    return TMouseButton::Left;
  case Qt::RightButton:
    return TMouseButton::Right;
  default:
    return TMouseButton::Middle;
  }
}

// Runs for as long as it is not stopped, at the display's frame rate, handing each frame's time to
// the form.
class TDriftAnimation : public QAbstractAnimation {
public:
  TDriftAnimation(QObject* Parent, std::function<void(int)> Frame)
      : QAbstractAnimation(Parent), Frame(std::move(Frame)) {}
  int duration() const override { return -1; }

protected:
  void updateCurrentTime(int Milliseconds) override { Frame(Milliseconds); }

private:
  std::function<void(int)> Frame;
};

// "(x, y)", as the labels write a point.
QString Point(TPoint P) {
  return QString::fromStdString(PointLabelText(P));
}

} // namespace

// Trailing spaces and the double spaces after two full stops belong to the text.
const char* const TForm1::InstructionText =
    QT_TRANSLATE_NOOP("TForm1", "Given three circles of differing sizes\n"
                                "none of which lies completely inside\n"
                                "another, the common external tangent\n"
                                "lines for each pair of circles lie on a\n"
                                "straight line.\n"
                                "\n"
                                "To illustrate, there are two methods for \n"
                                "creating the circles;\n"
                                "\n"
                                "1. Click the \"Make random circles\" button \n"
                                "below or\n"
                                "2. Click and drag any point in\n"
                                "the field at left which is not inside an\n"
                                "existing circle and drag to define the \n"
                                "radius of each circle.\n"
                                "\n"
                                "Tangent lines for each pair of circles will \n"
                                "be drawn automatically.  When all three \n"
                                "circles have been defined the tangent line \n"
                                "pairs will be extended and the intersection \n"
                                "points connected (the red line);\n"
                                "\n"
                                "Click and drag the center of any circle \n"
                                "to move it.  Click and drag on the \n"
                                "circumference to change a\n"
                                "circle size.");
const char* const TForm1::FooterText = QT_TRANSLATE_NOOP(
    "TForm1", "Monge's Circle Theorem, a demonstration by the monge-circles authors \u2014 "
              "https://en.wikipedia.org/wiki/Monge's_theorem");
const char* const TForm1::FooterAddress = "https://en.wikipedia.org/wiki/Monge's_theorem";

TForm1::TForm1(QWidget* Parent)
    : QWidget(Parent), PaintBox1(new TPaintBox(this)), Memo1(new TMemo(this)),
      MakeRandBtn(new TButton(this)), ResetBtn(new TButton(this)),
      StaticText1(new TStaticText(this)) {
  InstallControlAccessibility();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tr("Monge's Circle Theorem"));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);

  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setPlainText(tr(InstructionText));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);
  // A narrow margin, as a native edit box has, so that each instruction line fits its width.
  Memo1->document()->setDocumentMargin(1);
  Memo1->setAccessibleName(tr("Instructions"));

  SetUpButton(MakeRandBtn, QStringLiteral("MakeRandBtn"), tr("Make random circles"));
  SetUpButton(ResetBtn, QStringLiteral("ResetBtn"), tr("Reset"));

  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  // On the button-face background a label would otherwise take the button text colour.
  StaticText1->setForegroundRole(QPalette::WindowText);
  StaticText1->setBackgroundRole(QPalette::Button);
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->SetFullText(tr(FooterText));
  StaticText1->SetAddress(QString::fromUtf8(FooterAddress));
  StaticText1->setAccessibleName(tr("Open %1 in the web browser").arg(FooterAddress));

  ApplyTheme();
  LayOut();
  resize(DesignedSize());

  connect(PaintBox1, &TPaintBox::Paint, this, &TForm1::PaintBox1Paint);
  connect(PaintBox1, &TPaintBox::MouseDown, this, &TForm1::PaintBox1MouseDown);
  connect(PaintBox1, &TPaintBox::MouseMove, this, &TForm1::PaintBox1MouseMove);
  connect(PaintBox1, &TPaintBox::MouseUp, this, &TForm1::PaintBox1MouseUp);
  connect(MakeRandBtn, &QPushButton::clicked, this, &TForm1::MakeRandBtnClick);
  connect(ResetBtn, &QPushButton::clicked, this, &TForm1::ResetBtnClick);
  connect(StaticText1, &TStaticText::Click, this, &TForm1::StaticText1Click);
  connect(PaintBox1, &TPaintBox::KeyDown, this, &TForm1::PaintBox1KeyDown);
  connect(PaintBox1, &TPaintBox::FocusChanged, this, &TForm1::PaintBox1FocusChanged);

  setTabOrder(StaticText1, Memo1);
  setTabOrder(Memo1, ResetBtn);
  setTabOrder(ResetBtn, MakeRandBtn);
  setTabOrder(MakeRandBtn, PaintBox1);
  // The window opens with the focus in the instructions, as it did before the surface took
  // focus at all.
  Memo1->setFocus(Qt::OtherFocusReason);
  // A right-to-left desktop mirrors the menus, but not the designed form or the figure.
  setLayoutDirection(Qt::LeftToRight);
  Describe();
}

bool TForm1::event(QEvent* Event) {
  if (Event->type() == QEvent::WindowActivate)
    FormActivate();
  return QWidget::event(Event);
}

void TForm1::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::PaletteChange)
    ApplyTheme();
}

void TForm1::ApplyTheme() {
  // The instructions fix their background, so they fix their text colour too: the desktop's
  // text colour may be white.
  QPalette MemoPalette = Memo1->palette();
  MemoPalette.setColor(QPalette::Base, QColor(255, 255, 221));
  MemoPalette.setColor(QPalette::Text, QColor(0, 0, 0));
  Memo1->setPalette(MemoPalette);
  // The designed blue link, unless the theme's background makes it hard to read: then the
  // theme's own link colour, or a lighter or darker blue that is readable.
  const QColor Background = palette().color(QPalette::Button);
  QPalette FooterPalette = StaticText1->palette();
  FooterPalette.setColor(
      QPalette::WindowText,
      ReadableTextColor(QColor(0, 0, 255), palette().color(QPalette::Link), Background));
  FooterPalette.setColor(QPalette::Button, Background);
  StaticText1->setPalette(FooterPalette);
}

void TForm1::resizeEvent(QResizeEvent* Event) {
  FollowSize();
  QWidget::resizeEvent(Event);
}

void TForm1::FollowSize() {
  if (FitToWindow) {
    // The whole form at the largest zoom the area allows, its shape kept.
    const QSize D = DesignedSize();
    const qreal Fit = std::min(qreal(width()) / D.width(), qreal(height()) / D.height());
    ZoomFactor = std::clamp(Fit, kMinZoom, kMaxZoom);
    LayOut();
  }
  // Otherwise only the footer follows the window.
  DockFooter();
}

void TForm1::SetFitToWindow(bool Fit) {
  FitToWindow = Fit;
  FollowSize();
}

int TForm1::Scaled(int DesignedPixels) const {
  return static_cast<int>(std::lround(DesignedPixels * ZoomFactor));
}

QSize TForm1::ZoomedSize() const {
  return {Scaled(DesignedSize().width()), Scaled(DesignedSize().height())};
}

void TForm1::SetZoom(qreal Zoom) {
  Zoom = std::clamp(Zoom, kMinZoom, kMaxZoom);
  FitToWindow = false;
  if (Zoom == ZoomFactor)
    return;
  ZoomFactor = Zoom;
  LayOut();
}

void TForm1::LayOut() {
  const auto Place = [this](QWidget* Control, QRect Designed) {
    Control->setGeometry(Scaled(Designed.x()), Scaled(Designed.y()), Scaled(Designed.width()),
                         Scaled(Designed.height()));
  };
  setFont(SurfaceFont(Scaled(kSurfaceFontPixels)));
  Place(PaintBox1, kPaintBox1Rect);
  PaintBox1->SetScale(ZoomFactor);
  Place(Memo1, kMemo1Rect);
  Memo1->SetFullFont(ArialFont(Scaled(16)));
  for (TButton* Button : {MakeRandBtn, ResetBtn})
    Button->SetFullFont(ArialFont(Scaled(16)));
  Place(MakeRandBtn, kMakeRandBtnRect);
  Place(ResetBtn, kResetBtnRect);
  QFont FooterFont = ArialFont(Scaled(16));
  FooterFont.setUnderline(true);
  StaticText1->setFont(FooterFont);
  DockFooter();
  PaintBox1->update();
}

void TForm1::DockFooter() {
  const int Height = Scaled(kFooterHeight);
  StaticText1->setGeometry(0, height() - Height, width(), Height);
}

void TForm1::FormActivate() {
  Random.Seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  // Qt widgets paint into a back buffer already, so repaints do not flicker: nothing to turn on.
}

void TForm1::SetFigure(const TFigure& Figure) {
  StopAnimation();
  const bool WasDragging = IsDragging();
  FigureModel = Figure;
  InGesture = false;
  InKeyRun = false;
  if (WasDragging != IsDragging())
    emit DraggingChanged(IsDragging());
  PaintBox1->update();
  Describe();
}

void TForm1::SetViews(const TViews& Views) {
  ShownViews = Views;
  PaintBox1->update();
  Describe();
}

void TForm1::Edited(const TFigure& Before, const QString& Step) {
  Describe();
  if (!ShowsSameFigure(Before, FigureModel))
    emit FigureEdited(Before, FigureModel, Step);
}

void TForm1::EndKeyRun() {
  if (!InKeyRun)
    return;
  InKeyRun = false;
  Edited(KeyRunStart, GestureStep(KeyRunStart, FigureModel));
}

void TForm1::FinishEdit() {
  EndKeyRun();
  SetAnimating(false);
}

bool TForm1::IsAnimating() const {
  return Animation && Animation->state() == QAbstractAnimation::Running;
}

bool TForm1::StopAnimation() {
  if (!IsAnimating())
    return false;
  Animation->stop();
  emit AnimatingChanged(false);
  return true;
}

void TForm1::SetAnimating(bool On) {
  if (!On) {
    if (StopAnimation())
      Edited(AnimationStart, tr("Animate"));
    return;
  }
  if (IsAnimating())
    return;
  EndKeyRun();
  if (FigureModel.CircleCount == 0 || IsDragging()) {
    // Nothing to move: the menu item's check mark goes back off.
    emit AnimatingChanged(false);
    return;
  }
  AnimationStart = FigureModel;
  Drift = std::make_unique<TDrift>(FigureModel, static_cast<uint32_t>(Random(INT32_MAX)));
  if (!Animation)
    Animation = new TDriftAnimation(this, [this](int Ms) { AnimationFrame(Ms); });
  Animation->start();
  emit AnimatingChanged(true);
}

void TForm1::AnimationFrame(int Milliseconds) {
  if (Drift && Drift->ApplyAt(FigureModel, Milliseconds))
    PaintBox1->update();
}

void TForm1::ResetBtnClick() {
  FinishEdit();
  const TFigure Before = FigureModel;
  FigureModel.ResetFigure();
  PaintBox1->update();
  Edited(Before, tr("Reset"));
}

int32_t TForm1::OuterWidth() const {
  return static_cast<int32_t>(std::lround(window()->frameGeometry().width() / ZoomFactor));
}

void TForm1::MakeRandBtnClick() {
  FinishEdit();
  const TFigure Before = FigureModel;
  MakeRandomCircles(FigureModel, std::ref(Random), OuterWidth(), kPaintBox1Rect.width(),
                    kPaintBox1Rect.height());
  PaintBox1->update();
  Edited(Before, tr("Make Random Circles"));
}

void TForm1::StaticText1Click() {
  // Handed to the desktop's URL service, never to a shell; a failure is ignored.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(FooterAddress)));
}

void TForm1::PaintBox1Paint(QPainter& Painter) {
  // The figure is drawn in surface pixels; the zoom is the painter's.
  Painter.scale(ZoomFactor, ZoomFactor);
  TCanvas Canvas(Painter, kPaintBox1Rect.size());
  DrawFigure(Canvas, FigureModel, qRound(width() / ZoomFactor), qRound(height() / ZoomFactor),
             ShownViews);
  // The selection and the focus frame are the window's own marks: never in an export.
  if (PaintBox1->hasFocus()) {
    DrawSelection(Canvas, FigureModel, FigureModel.SelectedCircle());
    if (KeyboardFocusShown)
      DrawFocusFrame(Canvas);
  }
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton Button, TPoint Position) {
  FinishEdit();
  if (!InGesture) {
    InGesture = true;
    GestureStart = FigureModel;
  }
  const bool WasDragging = IsDragging();
  MoveCursor(FigureModel.MouseDown(ModelButton(Button), Position.X, Position.Y));
  PaintBox1->update();
  if (WasDragging != IsDragging())
    emit DraggingChanged(IsDragging());
}

void TForm1::PaintBox1MouseMove(TPoint Position) {
  FigureModel.MouseMove(Position.X, Position.Y);
  PaintBox1->update();
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, TPoint) {
  const bool WasDragging = IsDragging();
  FigureModel.MouseUp();
  PaintBox1->update();
  if (WasDragging)
    emit DraggingChanged(false);
  if (InGesture) {
    InGesture = false;
    Edited(GestureStart, GestureStep(GestureStart, FigureModel));
  }
}

QString TForm1::DesignedFigureDescription() const {
  const TFigure& F = FigureModel;
  const QString Counts[] = {tr("No circles."), tr("One circle."), tr("Two circles."),
                            tr("Three circles.")};
  const QString Colours[] = {tr("magenta"), tr("lime"), tr("sky blue")};
  QStringList Words{Counts[F.CircleCount]};
  for (int I = 1; I <= F.CircleCount; ++I) {
    const TCircle& C = F.Circles[I];
    Words.append(tr("Circle %1, %2: centre %3, %4, radius %5.")
                     .arg(I)
                     .arg(Colours[I - 1])
                     .arg(C.X)
                     .arg(C.Y)
                     .arg(C.R));
  }
  if (F.CircleCount < 3)
    return Words.join(QLatin1Char(' '));
  if (F.HasRedLine()) {
    Words.append(tr("Red line through %1, %2 and %3.")
                     .arg(Point(F.RedLine1.P1), Point(F.RedLine1.P2), Point(F.RedLine2.P2)));
    return Words.join(QLatin1Char(' '));
  }
  // Why there is no red line: the first pair whose tangents do not meet.
  static constexpr int Pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
  for (const auto& [A, B] : Pairs) {
    const TCircle &CA = F.Circles[A], &CB = F.Circles[B];
    const int64_t D = PointDistance({CA.X, CA.Y}, {CB.X, CB.Y});
    if (CA.R == CB.R) {
      Words.append(tr("No red line: circles %1 and %2 are the same size.").arg(A).arg(B));
      break;
    }
    const auto [Small, Big] = CA.R < CB.R ? std::pair{A, B} : std::pair{B, A};
    if (D < std::abs(static_cast<int64_t>(CA.R) - CB.R)) {
      Words.append(tr("No red line: circle %1 lies inside circle %2.").arg(Small).arg(Big));
      break;
    }
    TLine E1, E2;
    TPoint Q;
    if (!ExternalTangents(CA, CB, E1, E2) || MeetLines(E1, E2, Q) != TMeeting::AtPoint) {
      Words.append(tr("No red line: the tangents of circles %1 and %2 do not meet.").arg(A).arg(B));
      break;
    }
  }
  return Words.join(QLatin1Char(' '));
}

QString TForm1::FigureDescription() const {
  QStringList Words{DesignedFigureDescription()};
  const TFigure& F = FigureModel;
  if (ShownViews.Axes && F.CircleCount >= 2) {
    const TSimilitude S = MakeSimilitude(F);
    for (int K = 1; K <= 3; ++K) {
      int A = 0, B = 0;
      PairCircles(K, A, B);
      if (S.Pairs[K].HasInternal)
        Words.append(tr("Internal centre of circles %1 and %2 at %3.")
                         .arg(A)
                         .arg(B)
                         .arg(Point(S.Pairs[K].Internal)));
    }
  }
  if (ShownViews.Straightness && F.CircleCount == 3)
    Words.append(StraightnessText(MeasureStraightness(F)) + QLatin1Char('.'));
  return Words.join(QLatin1Char(' '));
}

void TForm1::Describe() {
  const QString Summaries[] = {tr("Drawing surface, no circles"), tr("Drawing surface, one circle"),
                               tr("Drawing surface, two circles"),
                               FigureModel.HasRedLine()
                                   ? tr("Drawing surface, three circles and the red line")
                                   : tr("Drawing surface, three circles, no red line")};
  const QString Name = Summaries[FigureModel.CircleCount];
  const QString Description = FigureDescription();
  // Each change is told to assistive technology (this Qt does not do it for these setters).
  if (Name != PaintBox1->accessibleName()) {
    PaintBox1->setAccessibleName(Name);
    QAccessibleEvent Event(PaintBox1, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Event);
  }
  if (Description != PaintBox1->accessibleDescription()) {
    PaintBox1->setAccessibleDescription(Description);
    QAccessibleEvent Event(PaintBox1, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
  }
}

void TForm1::PaintBox1KeyDown(QKeyEvent* Event) {
  if (IsAnimating()) {
    // Any key on the surface stops the animation, and does nothing else.
    SetAnimating(false);
    Event->accept();
    return;
  }
  const auto Key = Event->key();
  const bool Shift = Event->modifiers() & Qt::ShiftModifier;
  const TFigure Before = FigureModel;
  TKeyResult Result = TKeyResult::Nothing;
  // A figure-changing key on a circle other than the run's ends that run first.
  const auto OnSelected = [&](auto&& Change) {
    if (InKeyRun && KeyRunCircle != FigureModel.SelectedCircle())
      EndKeyRun();
    const TFigure Start = FigureModel;
    Result = Change();
    if (Result == TKeyResult::FigureChanged && !InKeyRun) {
      InKeyRun = true;
      KeyRunCircle = FigureModel.SelectedCircle();
      KeyRunStart = Start;
    }
  };
  switch (Key) {
  case Qt::Key_1:
  case Qt::Key_2:
  case Qt::Key_3:
    if (FigureModel.SelectedCircle() != Key - Qt::Key_0)
      EndKeyRun();
    Result = FigureModel.SelectCircle(Key - Qt::Key_0);
    break;
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down: {
    const int Step = Shift ? 10 : 1;
    const int DX = Key == Qt::Key_Left ? -Step : Key == Qt::Key_Right ? Step : 0;
    const int DY = Key == Qt::Key_Up ? -Step : Key == Qt::Key_Down ? Step : 0;
    OnSelected([&] { return FigureModel.MoveSelectedCircle(DX, DY); });
    break;
  }
  case Qt::Key_Plus:
  case Qt::Key_Equal:
    OnSelected([&] { return FigureModel.ResizeSelectedCircle(1); });
    break;
  case Qt::Key_Minus:
    OnSelected([&] { return FigureModel.ResizeSelectedCircle(-1); });
    break;
  case Qt::Key_PageUp:
    OnSelected([&] { return FigureModel.ResizeSelectedCircle(10); });
    break;
  case Qt::Key_PageDown:
    OnSelected([&] { return FigureModel.ResizeSelectedCircle(-10); });
    break;
  case Qt::Key_Insert:
    EndKeyRun();
    Result = FigureModel.InsertCircle();
    if (Result == TKeyResult::FigureChanged)
      Edited(Before, tr("New Circle"));
    break;
  case Qt::Key_Escape:
    EndKeyRun();
    Result = FigureModel.ClearSelection();
    break;
  default:
    return;
  }
  // Every key the surface knows is its own, whether or not it changed anything.
  Event->accept();
  KeyboardFocusShown = true;
  if (Result == TKeyResult::FigureChanged && Key != Qt::Key_Insert)
    Describe();
  PaintBox1->update();
}

void TForm1::PaintBox1FocusChanged(bool HasFocus, Qt::FocusReason Reason) {
  // The frame shows keyboard focus: after Tab or Shift+Tab, not after a click. Focus that comes
  // back with the window, or from a closed menu, keeps the frame as it was.
  if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
    KeyboardFocusShown =
        HasFocus && (Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason ||
                     Reason == Qt::ShortcutFocusReason);
  if (!HasFocus)
    EndKeyRun();
  PaintBox1->update();
}

void TForm1::MoveCursor(const TCursorRequest& Request) {
  // Wayland does not let a program move the pointer; the radius then follows the pointer from
  // the first move of the drag.
  if (Request.Kind == TCursorRequest::TKind::None ||
      QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return;
  // Surface pixels become widget pixels at the zoom.
  const auto Widget = [this](TPoint P) {
    return QPoint(static_cast<int>(std::lround(P.X * ZoomFactor)),
                  static_cast<int>(std::lround(P.Y * ZoomFactor)));
  };
  const QPoint Target = Request.Kind == TCursorRequest::TKind::ShiftBy
                            ? QCursor::pos() + Widget(Request.Point)
                            : PaintBox1->mapToGlobal(Widget(Request.Point));
  QCursor::setPos(Target);
}
