#pragma once

// The controls Qt has no direct stand-in for: a drawing surface that reports its paint and mouse
// events (TPaintBox), a clickable one-line label (TStaticText), a button whose caption fits in
// every language (TButton), the scrolling area that holds the form at any zoom (TFormArea), and a
// text box that stays safe on every platform (TMemo).

#include "geometry/UGeometry.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

class QPainter;

class TPaintBox : public QWidget {
  Q_OBJECT
public:
  explicit TPaintBox(QWidget* Parent);

  // How many widget pixels one surface pixel covers: the form's zoom.
  void SetScale(qreal Zoom) { Scale = Zoom; }
  [[nodiscard]] qreal SurfaceScale() const { return Scale; }

  // The surface pixel under a pointer position in widget pixels at Scale; positions are
  // fractional under some display scalings, and far ones are held within the range the geometry
  // works in.
  [[nodiscard]] static TPoint PixelAt(QPointF Position, qreal Scale = 1);

signals:
  void Paint(QPainter& Painter);
  void MouseDown(Qt::MouseButton Button, TPoint Position);
  void MouseMove(TPoint Position);
  void MouseUp(Qt::MouseButton Button, TPoint Position);
  // A key pressed while the surface has the focus; a receiver that uses it accepts the event.
  void KeyDown(QKeyEvent* Event);
  void FocusChanged(bool HasFocus, Qt::FocusReason Reason);
  // Shift+wheel over the surface: Steps notches away from the user (zoom in) or, below 0,
  // towards them, with the pointer at Position in widget pixels. Ctrl+wheel and the plain wheel
  // go on to the window, which zooms or scrolls the form.
  void PlaneWheel(int Steps, QPointF Position);

protected:
  void paintEvent(QPaintEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

private:
  qreal Scale = 1;
  // A wheel's notches come in eighths of a degree, 120 to a notch; touch pads send less at a time.
  int WheelAngle = 0;
};

// A label that acts as a link: hand cursor, and clicked by the mouse or, when it has the
// keyboard focus, by Space or Enter. It fills its own background, so that where the window is too
// small it covers what lies under it instead of mixing with it, and a text wider than the label is
// elided with "…", the whole of it in the tooltip.
class TStaticText : public QLabel {
  Q_OBJECT
public:
  explicit TStaticText(QWidget* Parent);

  void SetFullText(const QString& Text);
  [[nodiscard]] const QString& FullText() const { return Full; }
  // The address the link opens, for assistive technology.
  void SetAddress(const QString& Url) { Link = Url; }
  [[nodiscard]] const QString& Address() const { return Link; }
  // Follows the link, as a click does; for the keyboard and assistive technology.
  void Activate() { emit Click(); }

signals:
  void Click();

protected:
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

private:
  void Elide();

  QString Full;
  QString Link;
};

// A push button that Enter and Return press when it has the focus, as Space does, without
// being a dialog's default button (which would change how it is drawn).
//
// It is laid out for one font; a caption too wide for it, as a translation may be, is drawn in
// steps of a pixel smaller until it fits.
class TButton : public QPushButton {
  Q_OBJECT
public:
  explicit TButton(QWidget* Parent) : QPushButton(Parent) {}

  // The font the button is laid out for.
  void SetFullFont(const QFont& Font);
  // Whether the caption fits with the style's margin to the frame on either side, as it is drawn
  // now.
  [[nodiscard]] bool ShowsWholeCaption() const;

protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  void FitCaption();
  QFont FullFont;
};

// The window's view of the form: scroll bars where the form is larger than the window, the wheel
// scrolls, and Ctrl+wheel asks for a zoom. It has no frame and takes no focus, so that where the
// form fits, the window shows the form alone and Tab goes from control to control as designed.
// The form fills the area where the area is larger than the form's minimum size hint.
class TFormArea : public QScrollArea {
  Q_OBJECT
public:
  explicit TFormArea(QWidget* Parent);

  // The form's point at the area's point At, as scrolled now.
  [[nodiscard]] QPoint FormPointAt(QPoint At) const;
  // Lays the form out at its size now and scrolls so that its point FormPoint lies under the
  // area's point At, as far as the scroll bars reach.
  void ScrollTo(QPoint FormPoint, QPoint At);
  // Lays the form out at its size hints now, rather than when the request it posted arrives.
  void FollowForm();

signals:
  // Ctrl+wheel: Steps notches away from the user (zoom in) or, below 0, towards them, with the
  // pointer at At in the area.
  void ZoomWheel(int Steps, QPoint At);

protected:
  void wheelEvent(QWheelEvent* Event) override;

private:
  // A wheel's notches come in eighths of a degree, 120 to a notch; touch pads send less at a time.
  int WheelAngle = 0;
};

// Makes the link label known to assistive technology as a link that can be followed.
void InstallControlAccessibility();

// An editable multi-line text box that cannot be made to crash or hang by what is pasted or
// dragged: a paste or drop whose data is missing or empty is ignored, and no drag starts from it
// (the X11 clipboard hands over an empty selection that Qt's text box dereferences, and a drag
// from it restarted by its autoscroll timer never ends).
//
// It is laid out for one font. Where another family with wider letters stands in for it, the box
// steps the pixel size down until every line of its text shows.
//
// Its frame's lines lie on whole device pixels at every display scale: where the box's edges fall
// between device pixels, the style's lines would land outside it or under the text area.
//
// The window opens with the focus here, so the box keeps an undo, redo or copy key only while it
// has its own edit to undo or redo or a selection to copy; otherwise the window's action runs.
class TMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TMemo(QWidget* Parent);

  // The font the box is laid out for.
  void SetFullFont(const QFont& Font);
  // True when the last line of the text lies within the box.
  [[nodiscard]] bool ShowsAllText() const;
  // Whether Key is one the box shares with the window's menus: undo, redo, copy.
  [[nodiscard]] static bool IsSharedKey(const QKeyEvent* Key);

protected:
  bool event(QEvent* Event) override;
  bool canInsertFromMimeData(const QMimeData* Source) const override;
  void insertFromMimeData(const QMimeData* Source) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  void FitText();
  void PaintFrame();
  // Whether the box itself acts on Key, a shortcut it shares with the window's menus.
  [[nodiscard]] bool UsesSharedKey(const QKeyEvent* Key) const;

  QFont FullFont;
};
