#include "app/Controls.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

TPaintBox::TPaintBox(QWidget* Parent) : QWidget(Parent) {
  // Moves without a button held rebuild the red line too.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A click or Tab gives it the keyboard, for editing the figure by keys.
  setFocusPolicy(Qt::StrongFocus);
}

void TPaintBox::keyPressEvent(QKeyEvent* Event) {
  Event->ignore();
  emit KeyDown(Event);
  if (!Event->isAccepted())
    QWidget::keyPressEvent(Event);
}

void TPaintBox::focusInEvent(QFocusEvent* Event) {
  QWidget::focusInEvent(Event);
  emit FocusChanged(true, Event->reason());
}

void TPaintBox::focusOutEvent(QFocusEvent* Event) {
  QWidget::focusOutEvent(Event);
  emit FocusChanged(false, Event->reason());
}

TPoint TPaintBox::PixelAt(QPointF Position, qreal Scale) {
  const auto Pixel = [Scale](double V) {
    const TFloat Limit = kCoordinateLimit;
    return Trunc(std::clamp<TFloat>(std::floor(V / Scale), -Limit, Limit));
  };
  return TPoint{Pixel(Position.x()), Pixel(Position.y())};
}

void TPaintBox::wheelEvent(QWheelEvent* Event) {
  const Qt::KeyboardModifiers Keys = Event->modifiers();
  if (!(Keys & Qt::ShiftModifier) || (Keys & Qt::ControlModifier)) {
    Event->ignore();
    return;
  }
  Event->accept();
  // Some systems turn a wheel held with Shift into a sideways one.
  const QPoint Angle = Event->angleDelta();
  WheelAngle += Angle.y() != 0 ? Angle.y() : Angle.x();
  const int Steps = WheelAngle / 120;
  if (Steps == 0)
    return;
  WheelAngle -= Steps * 120;
  emit PlaneWheel(Steps, Event->position());
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  emit Paint(Painter);
}

// Qt grabs the mouse for the widget from a press to the release, so a drag that leaves the
// surface keeps reporting here.
void TPaintBox::mousePressEvent(QMouseEvent* Event) {
  emit MouseDown(Event->button(), PixelAt(Event->position(), Scale));
}

void TPaintBox::mouseMoveEvent(QMouseEvent* Event) {
  emit MouseMove(PixelAt(Event->position(), Scale));
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* Event) {
  emit MouseUp(Event->button(), PixelAt(Event->position(), Scale));
}

TStaticText::TStaticText(QWidget* Parent) : QLabel(Parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setAutoFillBackground(true);
}

void TStaticText::SetFullText(const QString& Text) {
  Full = Text;
  Elide();
}

void TStaticText::Elide() {
  const QString Shown = fontMetrics().elidedText(Full, Qt::ElideRight, contentsRect().width());
  setText(Shown);
  setToolTip(Shown == Full ? QString() : Full);
}

void TStaticText::resizeEvent(QResizeEvent* Event) {
  QLabel::resizeEvent(Event);
  Elide();
}

void TStaticText::changeEvent(QEvent* Event) {
  QLabel::changeEvent(Event);
  if (Event->type() == QEvent::FontChange)
    Elide();
}

void TStaticText::paintEvent(QPaintEvent* Event) {
  QLabel::paintEvent(Event);
  if (!hasFocus())
    return;
  // The focus mark: a dotted frame around the text, where a link's focus shows.
  QPainter Painter(this);
  QStyleOptionFocusRect Option;
  Option.initFrom(this);
  const int Width = std::min(fontMetrics().horizontalAdvance(text()) + 6, width());
  Option.rect = QRect((width() - Width) / 2, 0, Width, height());
  Option.backgroundColor = palette().color(backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, this);
}

void TStaticText::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton && QRectF(rect()).contains(Event->position()))
    emit Click();
  QLabel::mouseReleaseEvent(Event);
}

void TStaticText::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
  case Qt::Key_Space:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    emit Click();
    return;
  default:
    QLabel::keyPressEvent(Event);
  }
}

namespace {

// Steps Control's font down a pixel at a time until Fits() holds. Below 6 pixels nothing is
// readable any more; the text is then cut rather than shrunk.
template <typename TFits> void ShrinkFontUntil(QWidget* Control, TFits Fits) {
  QFont Font = Control->font();
  while (!Fits() && Font.pixelSize() > 6) {
    Font.setPixelSize(Font.pixelSize() - 1);
    Control->setFont(Font);
  }
}

} // namespace

TMemo::TMemo(QWidget* Parent) : QPlainTextEdit(Parent) {}

bool TMemo::IsSharedKey(const QKeyEvent* Key) {
  return Key->matches(QKeySequence::Undo) || Key->matches(QKeySequence::Redo) ||
         Key->matches(QKeySequence::Copy);
}

bool TMemo::UsesSharedKey(const QKeyEvent* Key) const {
  if (Key->matches(QKeySequence::Undo))
    return document()->isUndoAvailable();
  if (Key->matches(QKeySequence::Redo))
    return document()->isRedoAvailable();
  if (Key->matches(QKeySequence::Copy))
    return textCursor().hasSelection();
  return true;
}

void TMemo::PaintFrame() {
  QPainter Painter(this);
  QStyleOptionFrame Option;
  initStyleOption(&Option);
  // The style draws in device pixels, on the first and last rows and columns whose centres lie
  // inside the box, as a filled rectangle covers them; the text area starts a whole logical pixel
  // further in, beyond them.
  const QTransform ToDevice = Painter.deviceTransform();
  const QRectF Frame = ToDevice.mapRect(QRectF(rect()));
  const auto First = [](qreal Edge) { return static_cast<int>(std::floor(Edge - 0.5)) + 1; };
  const auto Last = [](qreal Edge) { return static_cast<int>(std::floor(Edge - 0.5)); };
  Option.rect = QRect(QPoint(First(Frame.left()), First(Frame.top())),
                      QPoint(Last(Frame.right()), Last(Frame.bottom())));
  Painter.setWorldTransform(ToDevice.inverted());
  style()->drawControl(QStyle::CE_ShapedFrame, &Option, &Painter, this);
}

bool TMemo::event(QEvent* Event) {
  // The box's own paint events draw only its frame; the text area is a child of its own.
  if (Event->type() == QEvent::Paint) {
    PaintFrame();
    return true;
  }
  // Qt's text box claims these keys before the window's shortcuts see them, whether or not it
  // has anything to do with them; left unclaimed, the shortcut runs.
  if (Event->type() == QEvent::ShortcutOverride && !UsesSharedKey(static_cast<QKeyEvent*>(Event))) {
    Event->ignore();
    return false;
  }
  return QPlainTextEdit::event(Event);
}

void TMemo::SetFullFont(const QFont& Font) {
  FullFont = Font;
  FitText();
}

bool TMemo::ShowsAllText() const {
  const QRectF Last = blockBoundingGeometry(document()->lastBlock()).translated(contentOffset());
  return Last.bottom() <= viewport()->height();
}

void TMemo::resizeEvent(QResizeEvent* Event) {
  QPlainTextEdit::resizeEvent(Event);
  FitText();
}

void TMemo::FitText() {
  setFont(FullFont);
  // Until its first resize is delivered the box has no real size: it fits when it gets one.
  if (testAttribute(Qt::WA_PendingResizeEvent))
    return;
  ShrinkFontUntil(this, [this] { return ShowsAllText(); });
}

namespace {

// The plain text of pasted or dropped data, empty when there is none.
QString PastedText(const QMimeData* Source) {
  return Source && Source->hasText() ? Source->text() : QString();
}

} // namespace

bool TMemo::canInsertFromMimeData(const QMimeData* Source) const {
  return !PastedText(Source).isEmpty();
}

void TMemo::insertFromMimeData(const QMimeData* Source) {
  // Only plain text goes in, and only when there is some; Qt's own insertion is never reached.
  const QString Text = PastedText(Source);
  if (Text.isEmpty())
    return;
  textCursor().insertText(Text);
  ensureCursorVisible();
}

void TMemo::mousePressEvent(QMouseEvent* Event) {
  // A plain press on the selection would arm the text box's drag; taking the selection away
  // first makes it an ordinary press, which puts the cursor there as any press does. A Shift
  // press still extends the selection, and double and triple clicks still select.
  QTextCursor Cursor = textCursor();
  if (Event->button() == Qt::LeftButton && Event->modifiers() != Qt::ShiftModifier &&
      Cursor.hasSelection()) {
    const int At = cursorForPosition(Event->position().toPoint()).position();
    if (At >= Cursor.selectionStart() && At <= Cursor.selectionEnd()) {
      Cursor.clearSelection();
      setTextCursor(Cursor);
    }
  }
  QPlainTextEdit::mousePressEvent(Event);
}

void TButton::SetFullFont(const QFont& Font) {
  FullFont = Font;
  FitCaption();
}

bool TButton::ShowsWholeCaption() const {
  // The style's whitespace between caption and frame on either side, and the frame: a caption
  // that only fits the room inside the frame touches it.
  QStyleOptionButton Option;
  initStyleOption(&Option);
  const int Margins = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, &Option, this) +
                           style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, this));
  return fontMetrics().horizontalAdvance(text()) + Margins <= width();
}

void TButton::resizeEvent(QResizeEvent* Event) {
  QPushButton::resizeEvent(Event);
  FitCaption();
}

void TButton::FitCaption() {
  setFont(FullFont);
  ShrinkFontUntil(this, [this] { return ShowsWholeCaption(); });
}

void TButton::keyPressEvent(QKeyEvent* Event) {
  if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && !Event->isAutoRepeat()) {
    animateClick();
    return;
  }
  QPushButton::keyPressEvent(Event);
}

TFormArea::TFormArea(QWidget* Parent) : QScrollArea(Parent) {
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  // The form paints its own background; the area shows only where it scrolls past it.
  setBackgroundRole(QPalette::Button);
}

QPoint TFormArea::FormPointAt(QPoint At) const {
  return widget() ? widget()->mapFrom(viewport(), At) : At;
}

void TFormArea::FollowForm() {
  QEvent Request(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &Request);
}

void TFormArea::ScrollTo(QPoint FormPoint, QPoint At) {
  // Now, rather than when the layout request the form posted arrives: the scroll bars' ranges
  // follow the form's new size.
  FollowForm();
  horizontalScrollBar()->setValue(FormPoint.x() - At.x());
  verticalScrollBar()->setValue(FormPoint.y() - At.y());
}

void TFormArea::wheelEvent(QWheelEvent* Event) {
  if (!(Event->modifiers() & Qt::ControlModifier)) {
    QScrollArea::wheelEvent(Event);
    return;
  }
  Event->accept();
  WheelAngle += Event->angleDelta().y();
  const int Steps = WheelAngle / 120;
  if (Steps == 0)
    return;
  WheelAngle -= Steps * 120;
  emit ZoomWheel(Steps, Event->position().toPoint());
}

namespace {

// The footer as assistive technology sees it: a link, with the action that follows it.
class TStaticTextAccessible : public QAccessibleWidget {
public:
  explicit TStaticTextAccessible(TStaticText* Label) : QAccessibleWidget(Label, QAccessible::Link) {
    addControllingSignal(QStringLiteral("Click()"));
  }

  QString text(QAccessible::Text Kind) const override {
    auto* Label = static_cast<TStaticText*>(widget());
    switch (Kind) {
    case QAccessible::Name:
      return Label->accessibleName().isEmpty() ? Label->FullText() : Label->accessibleName();
    case QAccessible::Description:
      return Label->FullText();
    case QAccessible::Value:
      return Label->Address();
    default:
      return QAccessibleWidget::text(Kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State S = QAccessibleWidget::state();
    S.linked = true;
    S.focusable = true;
    return S;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

  void doAction(const QString& Action) override {
    if (Action == pressAction())
      static_cast<TStaticText*>(widget())->Activate();
    else
      QAccessibleWidget::doAction(Action);
  }
};

QAccessibleInterface* ControlAccessibility(const QString& ClassName, QObject* Object) {
  if (!Object || !Object->isWidgetType())
    return nullptr;
  if (ClassName == QLatin1String("TStaticText"))
    return new TStaticTextAccessible(static_cast<TStaticText*>(Object));
  // The surface is a picture whose name and description tell the figure.
  if (ClassName == QLatin1String("TPaintBox"))
    return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Canvas);
  return nullptr;
}

} // namespace

void InstallControlAccessibility() {
  static bool Installed = false;
  if (!Installed)
    QAccessible::installFactory(ControlAccessibility);
  Installed = true;
}
