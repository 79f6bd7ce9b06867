#pragma once

// The two controls Qt has no direct stand-in for: a drawing surface that reports its paint and
// mouse events, and a clickable one-line label.

#include "UGeometry.h"

#include <QLabel>
#include <QWidget>

class QPainter;

class TPaintBox : public QWidget {
  Q_OBJECT
public:
  explicit TPaintBox(QWidget* Parent);

  // The surface pixel under a pointer position; positions are fractional under some display
  // scalings, and far ones are held within the range the geometry works in.
  [[nodiscard]] static TPoint PixelAt(QPointF Position);

signals:
  void Paint(QPainter& Painter);
  void MouseDown(Qt::MouseButton Button, TPoint Position);
  void MouseMove(TPoint Position);
  void MouseUp(Qt::MouseButton Button, TPoint Position);

protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
};

// A label that acts as a link: hand cursor, and clicked by the mouse or, when it has the
// keyboard focus, by Space or Enter.
class TStaticText : public QLabel {
  Q_OBJECT
public:
  explicit TStaticText(QWidget* Parent);

signals:
  void Click();

protected:
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
};
