#pragma once

// The proof in space, in a window of its own beside the designed one: the circles as equators
// of spheres on the drawing surface, the cones that touch the spheres in pairs with their apexes
// at the meeting points, and the two planes that touch all three spheres and meet in the red
// line. It only reads the figure; turning and zooming the view change nothing else.

#include "figure/Figure.h"
#include "figure/SphereProof.h"

#include <QHash>
#include <QStaticText>
#include <QWidget>

#include <array>

class QPainter;

// How the scene is seen: a rotation from space into the eye's frame (x to the right, y down the
// screen, z away from the eye) about the surface's centre, and the zoom.
struct TProofView {
  std::array<std::array<long double, 3>, 3> Rotation{};
  long double Zoom = 1;
  friend bool operator==(const TProofView&, const TProofView&) = default;
};

class TProofWindow : public QWidget {
  Q_OBJECT
public:
  explicit TProofWindow(QWidget* Parent = nullptr);

  // Shows the proof for Figure; nothing happens when it shows that figure already.
  void SetFigure(const TFigure& Figure);
  [[nodiscard]] const TFigure& Figure() const { return FigureShown; }
  [[nodiscard]] const TSphereProof& Proof() const { return SphereProof; }

  [[nodiscard]] const TProofView& View() const { return ViewState; }
  // From above and in front, tilted so that the planes above and below the surface both show.
  [[nodiscard]] static TProofView StartingView();
  void SetView(const TProofView& View);

  // The line the window shows over the scene: what the planes do, or what is missing.
  [[nodiscard]] QString StatusText() const;

  // One frame of the scene at Size, as the window paints it.
  void PaintView(QPainter& Painter, QSize Size) const;
  [[nodiscard]] static QSize DefaultSize() { return {600, 540}; }

  // Shows the window beside Main where the screen has room for it, and brings it to the front.
  void ShowBeside(const QWidget* Main);

protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

private:
  // Turns the scene as a ball under the pointer would turn moving from From to To.
  void TurnBall(QPointF From, QPointF To);
  void Describe();
  [[nodiscard]] QFont LayoutFont(int PixelSize) const;
  // Text laid out at most Width wide, kept from frame to frame: laying out a line costs more than
  // drawing it.
  [[nodiscard]] const QStaticText& LaidOut(const QString& Text, int Width, int PixelSize) const;

  TFigure FigureShown;
  TSphereProof SphereProof;
  QString Status;
  mutable QHash<QString, QStaticText> Layouts;
  TProofView ViewState;
  bool Turning = false;
  QPointF TurnFrom;
};
