#include "app/MainForm.h"

#include "app/Controls.h"
#include "app/Theme.h"
#include "drawing/Canvas.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureViews.h"
#include "figure/CircleEntry.h"
#include "figure/ConstructionSteps.h"
#include "figure/Designed.h"
#include "figure/FigureWords.h"
#include "scene/ConstructionWords.h"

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
#include <cmath>
#include <functional>

namespace {

constexpr int kFooterHeight = 22;

// Where each control sits on the designed form, in its client pixels; the footer is docked.
constexpr QRect kPaintBox1Rect(344, 16, kPaintBoxSide, kPaintBoxSide);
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

// The names of finished edits, for the undo menu, in the user's language.
TStepWords StepWords() {
  const auto Text = [](const QString& Translated) { return Translated.toStdString(); };
  TStepWords W;
  //: %1 the number of the circle made.
  W.NewCircle = Text(TForm1::tr("New Circle %1"));
  W.MoveCircle = Text(TForm1::tr("Move Circle %1"));
  W.ResizeCircle = Text(TForm1::tr("Resize Circle %1"));
  //: The centre and radius of circle %1 typed in (Edit → Circle…).
  W.SetCircle = Text(TForm1::tr("Set Circle %1"));
  W.EditFigure = Text(TForm1::tr("Edit Figure"));
  W.Reset = Text(TForm1::tr("Reset"));
  W.MakeRandomCircles = Text(TForm1::tr("Make Random Circles"));
  W.Animate = Text(TForm1::tr("Animate"));
  return W;
}

QString StepName(const TFigureEdit& Edit) {
  return QString::fromStdString(NameEdit(Edit.Kind, Edit.Circle, StepWords()));
}

// The desktop's one map of Qt's input onto the edit session's: the mouse's buttons, then the
// surface's keys.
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

// The surface's keys: the main row's and the keypad's alike (Qt tells them apart by a modifier
// only).
TEditKey SurfaceKey(int Key) {
  switch (Key) {
  case Qt::Key_1:
    return TEditKey::Circle1;
  case Qt::Key_2:
    return TEditKey::Circle2;
  case Qt::Key_3:
    return TEditKey::Circle3;
  case Qt::Key_Left:
    return TEditKey::Left;
  case Qt::Key_Right:
    return TEditKey::Right;
  case Qt::Key_Up:
    return TEditKey::Up;
  case Qt::Key_Down:
    return TEditKey::Down;
  case Qt::Key_Plus:
  case Qt::Key_Equal:
    return TEditKey::Grow;
  case Qt::Key_Minus:
    return TEditKey::Shrink;
  case Qt::Key_PageUp:
    return TEditKey::GrowMore;
  case Qt::Key_PageDown:
    return TEditKey::ShrinkMore;
  case Qt::Key_Insert:
    return TEditKey::Insert;
  case Qt::Key_Escape:
    return TEditKey::Escape;
  default:
    return TEditKey::Other;
  }
}

// Runs for as long as it is not stopped, at the display's frame rate, handing each frame's time to
// the form.
class TDriftAnimation : public QAbstractAnimation {
public:
  TDriftAnimation(QObject* Parent, std::function<void(int)> OnFrame)
      : QAbstractAnimation(Parent), Frame(std::move(OnFrame)) {}
  int duration() const override { return -1; }

protected:
  void updateCurrentTime(int Milliseconds) override { Frame(Milliseconds); }

private:
  std::function<void(int)> Frame;
};

// The figure's words in the user's language.
TFigureWords Words() {
  const auto Text = [](const QString& Translated) { return Translated.toStdString(); };
  TFigureWords W;
  W.NameByCount = {Text(TForm1::tr("Drawing surface, no circles")),
                   Text(TForm1::tr("Drawing surface, one circle")),
                   Text(TForm1::tr("Drawing surface, two circles"))};
  W.NameWithRedLine = Text(TForm1::tr("Drawing surface, three circles and the red line"));
  W.NameWithoutRedLine = Text(TForm1::tr("Drawing surface, three circles, no red line"));
  W.Count = {Text(TForm1::tr("No circles.")), Text(TForm1::tr("One circle.")),
             Text(TForm1::tr("Two circles.")), Text(TForm1::tr("Three circles."))};
  W.Colours = {Text(TForm1::tr("magenta")), Text(TForm1::tr("lime")), Text(TForm1::tr("sky blue"))};
  W.Circle = Text(TForm1::tr("Circle %1, %2: centre %3, %4, radius %5."));
  W.RedLine = Text(TForm1::tr("Red line through %1, %2 and %3."));
  // Why there is no red line, in the words the surface writes it in.
  const TViewWords Views = ViewWords();
  W.SameSize = Views.SameSize;
  W.Inside = Views.Inside;
  W.TangentsDoNotMeet = Views.TangentsDoNotMeet;
  W.InternalCentre = Text(TForm1::tr("Internal centre of circles %1 and %2 at %3."));
  W.Straightness = [Views](const TStraightness& S) { return StraightnessWords(S, Views) + "."; };
  return W;
}

// What the views show that the words tell.
TSpokenViews Spoken(const TViews& Views) {
  return {Views.Axes, Views.Straightness};
}

} // namespace

// Trailing spaces and the double spaces after two full stops belong to the text.
const char* const TForm1::InstructionText =
    QT_TRANSLATE_NOOP("TForm1", "Given three circles of differing sizes\n"
                                "none of which lies completely inside\n"
                                "another, the common external tangents\n"
                                "of each pair of circles meet in a point,\n"
                                "and the three points lie on a straight\n"
                                "line.\n"
                                "\n"
                                "To illustrate, there are two methods for \n"
                                "creating the circles;\n"
                                "\n"
                                "1. Click the \"Make random circles\" button \n"
                                "below or\n"
                                "2. Click and drag any point in\n"
                                "the field at right which is not inside an\n"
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
  // Wayland does not let a program move the pointer; the session then counts each move of a
  // drag from where the press would have sent it.
  Session.SetCursorMovable(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")));

  Memo1->setObjectName(QStringLiteral("Memo1"));
  // A narrow margin, as a native edit box has, so that each instruction line fits its width.
  // Set before the text, which clears the box's undo history: the margin is not the user's edit.
  Memo1->document()->setDocumentMargin(1);
  Memo1->setPlainText(tr(InstructionText));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);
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
  connect(PaintBox1, &TPaintBox::Paint, this, &TForm1::SurfacePainted);
  connect(PaintBox1, &TPaintBox::MouseDown, this, &TForm1::PaintBox1MouseDown);
  connect(PaintBox1, &TPaintBox::MouseMove, this, &TForm1::PaintBox1MouseMove);
  connect(PaintBox1, &TPaintBox::MouseUp, this, &TForm1::PaintBox1MouseUp);
  connect(MakeRandBtn, &QPushButton::clicked, this, &TForm1::MakeRandBtnClick);
  connect(ResetBtn, &QPushButton::clicked, this, &TForm1::ResetBtnClick);
  connect(StaticText1, &TStaticText::Click, this, &TForm1::StaticText1Click);
  connect(PaintBox1, &TPaintBox::KeyDown, this, &TForm1::PaintBox1KeyDown);
  connect(PaintBox1, &TPaintBox::FocusChanged, this, &TForm1::PaintBox1FocusChanged);
  connect(PaintBox1, &TPaintBox::PlaneWheel, this, &TForm1::PaintBox1PlaneWheel);

  setTabOrder(StaticText1, Memo1);
  setTabOrder(Memo1, ResetBtn);
  setTabOrder(ResetBtn, MakeRandBtn);
  setTabOrder(MakeRandBtn, PaintBox1);
  // The window opens with the focus in the instructions, as it did before the surface took
  // focus at all.
  Memo1->setFocus(Qt::OtherFocusReason);
  // A right-to-left desktop mirrors the menus, but not the designed form or the figure.
  setLayoutDirection(Qt::LeftToRight);
  Describe(Session.Figure());
}

bool TForm1::event(QEvent* Event) {
  if (Event->type() == QEvent::WindowActivate)
    FormActivate();
  return QWidget::event(Event);
}

void TForm1::keyPressEvent(QKeyEvent* Event) {
  // Page Down and Page Up that no control used step the construction as on the surface, before
  // the window's scroll area takes them: a presentation remote sends them wherever the focus is.
  if (Event->modifiers() == Qt::NoModifier && StepConstructionByKey(Event->key()))
    Event->accept();
  else
    QWidget::keyPressEvent(Event);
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
  }
  // Centred or presenting, every control follows the form's size; otherwise only the footer does.
  if (IsCentred() || Presenting)
    LayOut();
  else
    DockFooter();
}

void TForm1::SetFitToWindow(bool Fit) {
  FitToWindow = Fit;
  // Ending it, the controls keep the zoom it left and go back to where they belong.
  if (Fit)
    FollowSize();
  else
    LayOut();
  updateGeometry();
}

void TForm1::SetCentred(bool On) {
  if (On == Centred)
    return;
  Centred = On;
  LayOut();
}

QPoint TForm1::ContentOrigin() const {
  if (!IsCentred())
    return {};
  // The designed form without its footer, in the middle of the area above the footer.
  const QSize Content(Scaled(DesignedSize().width()),
                      Scaled(DesignedSize().height() - kFooterHeight));
  const int Above = height() - Scaled(kFooterHeight);
  return {std::max(0, (width() - Content.width()) / 2),
          std::max(0, (Above - Content.height()) / 2)};
}

int TForm1::Scaled(int DesignedPixels) const {
  return static_cast<int>(std::lround(DesignedPixels * ZoomFactor));
}

QSize TForm1::ZoomedSize() const {
  return {Scaled(DesignedSize().width()), Scaled(DesignedSize().height())};
}

QSize TForm1::minimumSizeHint() const {
  // Presenting, the surface takes whatever the window has.
  if (Presenting)
    return {kPaintBoxSide / 8, kPaintBoxSide / 8};
  if (!FitToWindow)
    return ZoomedSize();
  const QSize D = DesignedSize();
  return {static_cast<int>(std::ceil(D.width() * kMinZoom)),
          static_cast<int>(std::ceil(D.height() * kMinZoom))};
}

QPointF TForm1::DesignedPointAt(QPoint Position) const {
  return QPointF(Position - ContentOrigin()) / ZoomFactor;
}

QPoint TForm1::PositionOf(QPointF DesignedPoint) const {
  return ContentOrigin() + (DesignedPoint * ZoomFactor).toPoint();
}

void TForm1::SetZoom(qreal Zoom) {
  Zoom = std::clamp(Zoom, kMinZoom, kMaxZoom);
  const bool WasFitting = FitToWindow;
  FitToWindow = false;
  if (Zoom == ZoomFactor && !WasFitting)
    return;
  ZoomFactor = Zoom;
  LayOut();
  updateGeometry();
}

qreal TForm1::SurfaceScale() const {
  return PaintBox1->SurfaceScale();
}

void TForm1::SetPresenting(bool On) {
  if (On == Presenting)
    return;
  Presenting = On;
  for (QWidget* Control :
       std::initializer_list<QWidget*>{Memo1, MakeRandBtn, ResetBtn, StaticText1})
    Control->setVisible(!On);
  LayOut();
  updateGeometry();
}

void TForm1::LayOut() {
  if (Presenting) {
    // The largest square the form holds, in its middle: the figure keeps its 569 surface pixels,
    // each drawn larger.
    const int Side = std::max(1, std::min(width(), height()));
    PaintBox1->setGeometry((width() - Side) / 2, (height() - Side) / 2, Side, Side);
    PaintBox1->SetScale(qreal(Side) / kPaintBoxSide);
    PaintBox1->update();
    return;
  }
  const QPoint Origin = ContentOrigin();
  const auto Place = [this, Origin](QWidget* Control, QRect Designed) {
    Control->setGeometry(Origin.x() + Scaled(Designed.x()), Origin.y() + Scaled(Designed.y()),
                         Scaled(Designed.width()), Scaled(Designed.height()));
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
  Random.Seed(ClockSeed());
  // Qt widgets paint into a back buffer already, so repaints do not flicker: nothing to turn on.
}

void TForm1::SetFigure(const TFigure& Figure) {
  const bool WasDragging = IsDragging();
  Session.SetFigure(Figure);
  FollowSession({});
  if (WasDragging != IsDragging())
    emit DraggingChanged(IsDragging());
  PaintBox1->update();
}

void TForm1::SetViews(const TViews& Views) {
  if (Views == ShownViews)
    return;
  ShownViews = Views;
  PaintBox1->update();
  Describe(Session.Figure());
  emit ViewsChanged(ShownViews);
}

bool TForm1::StepConstruction(int Direction) {
  TViews Stepped = ShownViews;
  if (!::StepConstruction(Figure(), Stepped, Direction))
    return false;
  SetViews(Stepped);
  return true;
}

bool TForm1::StepConstructionByKey(int Key) {
  const int Direction = ConstructionStepKey(Figure(), ShownViews, SurfaceKey(Key), IsAnimating());
  if (Direction == 0)
    return false;
  StepConstruction(Direction);
  return true;
}

void TForm1::SetCircle(int Index, const TCircle& C) {
  const TFinishedEdits Finished = Session.SetCircle(Index, C);
  PaintBox1->update();
  FollowSession(Finished);
}

void TForm1::SetPlaneView(const TPlaneView& View) {
  Session.SetPlaneView(View);
  FollowPlaneView();
}

void TForm1::ResetPlaneView() {
  Session.ResetPlaneView();
  FollowPlaneView();
}

void TForm1::ShowDesignedPlane() {
  Session.ShowDesignedPlane();
  FollowPlaneView();
}

void TForm1::ShowWholeFigure() {
  Session.ShowWholeFigure();
  FollowPlaneView();
}

void TForm1::SetFollowingWholeFigure(bool Following) {
  Session.SetFollowing(Following);
  FollowPlaneView();
}

void TForm1::ZoomPlane(int Steps) {
  Session.ZoomPlane(Steps);
  FollowPlaneView();
}

void TForm1::PanPlane(int32_t DX, int32_t DY) {
  Session.PanPlane(DX, DY);
  FollowPlaneView();
}

void TForm1::PaintBox1PlaneWheel(int Steps, QPointF Position) {
  // Surface positions put a pixel's centre at its number; a widget's pixel starts at its number.
  const QPointF At = Position / SurfaceScale() - QPointF(0.5, 0.5);
  Session.ZoomPlane(Steps, At.x(), At.y());
  FollowPlaneView();
}

void TForm1::FollowPlaneView() {
  if (Session.PlaneView() != ShownPlaneView) {
    ShownPlaneView = Session.PlaneView();
    PaintBox1->update();
    emit PlaneViewChanged();
  }
  if (Session.IsFollowing() != ShownFollowing) {
    ShownFollowing = Session.IsFollowing();
    emit FollowingChanged(ShownFollowing);
  }
}

void TForm1::FollowSession(const TFinishedEdits& Finished) {
  FollowPlaneView();
  if (Animation && Animation->state() == QAbstractAnimation::Running && !IsAnimating()) {
    Animation->stop();
    emit AnimatingChanged(false);
  }
  if (Session.SettledCount() != DescribedSettlement) {
    DescribedSettlement = Session.SettledCount();
    Describe(Session.SettledFigure());
  }
  for (const TFigureEdit& Edit : Finished)
    emit FigureEdited(Edit.Before, Edit.After, StepName(Edit));
}

void TForm1::FinishEdit() {
  FollowSession(Session.FinishEdit());
}

void TForm1::SetAnimating(bool On) {
  if (!On) {
    FollowSession(Session.StopAnimation());
    return;
  }
  if (IsAnimating())
    return;
  FollowSession(Session.StartAnimation(std::ref(Random)));
  if (!IsAnimating()) {
    // Nothing to move: the menu item's check mark goes back off.
    emit AnimatingChanged(false);
    return;
  }
  if (!Animation)
    Animation = new TDriftAnimation(this, [this](int Ms) { AnimationFrame(Ms); });
  Animation->start();
  emit AnimatingChanged(true);
}

void TForm1::AnimationFrame(int Milliseconds) {
  if (Session.Frame(Milliseconds)) {
    PaintBox1->update();
    FollowPlaneView();
  }
}

void TForm1::ResetBtnClick() {
  const TFinishedEdits Finished = Session.Reset();
  PaintBox1->update();
  FollowSession(Finished);
}

int32_t TForm1::OuterWidth() const {
  return static_cast<int32_t>(std::lround(window()->frameGeometry().width() / ZoomFactor));
}

void TForm1::MakeRandBtnClick() {
  const TFinishedEdits Finished = Session.MakeRandomCircles(std::ref(Random), OuterWidth());
  PaintBox1->update();
  FollowSession(Finished);
}

void TForm1::StaticText1Click() {
  // Handed to the desktop's URL service, never to a shell; a failure is ignored.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(FooterAddress)));
}

void TForm1::FilterInstructionEvents(QObject* Filter) {
  Memo1->viewport()->installEventFilter(Filter);
}

void TForm1::PaintBox1Paint(QPainter& Painter) {
  // The figure is drawn in surface pixels; the zoom is the painter's.
  const qreal Scale = SurfaceScale();
  Painter.scale(Scale, Scale);
  TCanvas Canvas(Painter, kPaintBox1Rect.size());
  const TFigure& F = Session.Figure();
  // The background spans the client area, of which only the surface's top and left edges show;
  // presenting, the surface fills the form, and the designed area keeps the rest of the outline
  // beyond it.
  const QSize Client = Presenting
                           ? DesignedSize()
                           : QSize(qRound(width() / ZoomFactor), qRound(height() / ZoomFactor));
  DrawFigure(Canvas, F, Client.width(), Client.height(), ShownViews, TSurfaceBorder::Designed,
             PlaneView());
  // The selection and the focus frame are the window's own marks: never in an export.
  if (PaintBox1->hasFocus()) {
    DrawSelection(Canvas, F, F.SelectedCircle(), PlaneView());
    if (KeyboardFocusShown)
      DrawFocusFrame(Canvas);
  }
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton Button, TPoint Position) {
  const bool WasDragging = IsDragging();
  TCursorRequest Cursor;
  FollowSession(Session.Press(ModelButton(Button), Position.X, Position.Y, Cursor));
  MoveCursor(Cursor);
  PaintBox1->update();
  if (WasDragging != IsDragging())
    emit DraggingChanged(IsDragging());
}

void TForm1::PaintBox1MouseMove(TPoint Position) {
  Session.Move(Position.X, Position.Y);
  PaintBox1->update();
  FollowPlaneView();
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, TPoint) {
  const bool WasDragging = IsDragging();
  const TFinishedEdits Finished = Session.Release();
  PaintBox1->update();
  if (WasDragging)
    emit DraggingChanged(false);
  FollowSession(Finished);
}

QString TForm1::FigureDescription() const {
  return QString::fromStdString(DescribeFigure(Session.Figure(), Spoken(ShownViews), Words()));
}

void TForm1::Describe(const TFigure& Figure) {
  const TFigureWords W = Words();
  // While the steps show, the name says the step too: a screen reader hears it as it changes.
  const QString Name = QString::fromStdString(
      NameSurface(Figure, ShownViews, W, ShownViews.Construction ? ViewWords() : TViewWords{}));
  const QString Description = QString::fromStdString(DescribeFigure(Figure, Spoken(ShownViews), W));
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
  // Page Down and Page Up step the construction while no circle is selected to resize.
  if (Event->modifiers() == Qt::NoModifier && StepConstructionByKey(Event->key())) {
    Event->accept();
    return;
  }
  // Enter types the selected circle in; it is no edit of the surface's own.
  const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
  if (const int Circle = Enter ? CircleEnterTypesIn(Figure(), IsAnimating()) : 0) {
    Event->accept();
    FollowSession(Session.FinishEdit());
    emit CircleEntryAsked(Circle);
    return;
  }
  const TEditKey Key = SurfaceKey(Event->key());
  // Any key on the surface stops the animation, and does nothing else.
  const bool StopsAnimation = IsAnimating();
  const bool Selected = Figure().SelectedCircle() != 0;
  FollowSession(Session.Key(Key, Event->modifiers().testFlag(Qt::ShiftModifier)));
  if (!StopsAnimation && Key == TEditKey::Other)
    return;
  // Escape does one thing per press: with no selection to clear, the window has it.
  if (!StopsAnimation && Key == TEditKey::Escape && !Selected)
    return;
  // Every key the surface knows is its own, whether or not it changed anything.
  Event->accept();
  if (StopsAnimation)
    return;
  // The selection chooses the pair the steps build, so the step's words may change with it.
  if (ShownViews.Construction)
    Describe(Figure());
  KeyboardFocusShown = true;
  PaintBox1->update();
}

TForm1::~TForm1() {
  disconnect(PaintBox1, nullptr, this, nullptr);
}

void TForm1::PaintBox1FocusChanged(bool HasFocus, Qt::FocusReason Reason) {
  // The frame shows keyboard focus: after Tab or Shift+Tab, not after a click. Focus that comes
  // back with the window, or from a closed menu, keeps the frame as it was.
  if (Reason != Qt::ActiveWindowFocusReason && Reason != Qt::PopupFocusReason)
    KeyboardFocusShown =
        HasFocus && (Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason ||
                     Reason == Qt::ShortcutFocusReason);
  if (!HasFocus)
    FollowSession(Session.FocusLost());
  PaintBox1->update();
}

void TForm1::MoveCursor(const TCursorRequest& Request) {
  if (Request.Kind == TCursorRequest::TKind::None || !Session.IsCursorMovable())
    return;
  // Surface pixels become widget pixels at the zoom.
  const qreal Scale = SurfaceScale();
  const auto Widget = [Scale](TPoint P) {
    return QPoint(static_cast<int>(std::lround(P.X * Scale)),
                  static_cast<int>(std::lround(P.Y * Scale)));
  };
  const QPoint Target = Request.Kind == TCursorRequest::TKind::ShiftBy
                            ? QCursor::pos() + Widget(Request.Point)
                            : PaintBox1->mapToGlobal(Widget(Request.Point));
  QCursor::setPos(Target);
}
