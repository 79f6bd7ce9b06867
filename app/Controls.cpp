#include "Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

TPaintBox::TPaintBox(QWidget* Parent) : QWidget(Parent) {
  // Moves without a button held rebuild the red line too.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TPoint TPaintBox::PixelAt(QPointF Position) {
  const auto Pixel = [](double V) {
    const long double Limit = kCoordinateLimit;
    return Trunc(std::clamp<long double>(std::floor(V), -Limit, Limit));
  };
  return TPoint{Pixel(Position.x()), Pixel(Position.y())};
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  emit Paint(Painter);
}

// Qt grabs the mouse for the widget from a press to the release, so a drag that leaves the
// surface keeps reporting here.
void TPaintBox::mousePressEvent(QMouseEvent* Event) {
  emit MouseDown(Event->button(), PixelAt(Event->position()));
}

void TPaintBox::mouseMoveEvent(QMouseEvent* Event) {
  emit MouseMove(PixelAt(Event->position()));
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* Event) {
  emit MouseUp(Event->button(), PixelAt(Event->position()));
}

TStaticText::TStaticText(QWidget* Parent) : QLabel(Parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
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
