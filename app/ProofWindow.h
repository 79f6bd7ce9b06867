#pragma once

// The proof in space, in a window of its own beside the designed one: the circles as equators
// of spheres on the drawing surface, the cones that touch the spheres in pairs with their apexes
// at the meeting points, and the two planes that touch all three spheres and meet in the red
// line, or the plane through the spheres' tops where those planes do not exist. It only reads the
// figure; turning and zooming the view change nothing else. The scene (scene/ProofScene.h)
// decides what is drawn; the window maps its input to the view and paints the scene.

#include "drawing/FigureExport.h"
#include "figure/Figure.h"
#include "figure/SphereProof.h"
#include "scene/ProofLayout.h"
#include "scene/ProofScene.h"
#include "scene/ProofView.h"
#include "scene/ProofWords.h"

#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMimeData;
class QPushButton;
class QPainter;
class QToolButton;

class TProofWindow : public QWidget {
  Q_OBJECT
public:
  explicit TProofWindow(QWidget* Parent = nullptr);

  // Shows the proof for Figure; nothing happens when it shows that figure already.
  void SetFigure(const TFigure& Figure);
  [[nodiscard]] const TFigure& Figure() const { return FigureShown; }
  [[nodiscard]] const TSphereProof& Proof() const { return SphereProof; }

  [[nodiscard]] const TProofView& View() const { return ViewState; }
  [[nodiscard]] static TProofView StartingView() { return StartingProofView(); }
  void SetView(const TProofView& View);

  // The proof asked for, shown wherever it holds (the other one where only that one does); the
  // touching planes until the user picks the plane through the tops.
  void SetPreferredProof(TProofKind Kind);
  [[nodiscard]] TProofKind PreferredProof() const { return Preferred; }
  [[nodiscard]] TProofKind ShownProof() const;

  // The proof step by step (scene/ProofScene.h): Step 1 to kProofSteps, or 0 for all of it, as
  // the window opens. ShownStep is 0 where no proof is shown.
  void SetStep(int Step);
  [[nodiscard]] int Step() const { return ProofStep; }
  [[nodiscard]] int ShownStep() const;
  // The step after (Direction > 0) or before the one shown, while the steps are shown; false where
  // there is none.
  bool StepProof(int Direction);

  // The line the window shows over the scene: which proof it shows, or why there is none; at a
  // step, what the step shows.
  [[nodiscard]] QString StatusText() const;
  // The templates of the window's words in the user's language.
  [[nodiscard]] static TProofWords Words();

  // One frame of the scene at Size, as the window paints it.
  void PaintView(QPainter& Painter, QSize Size) const;
  // The same with its words measured by Measurer and laid out under a choice of proof Choice
  // pixels high, as another front end would give them.
  void PaintView(QPainter& Painter, QSize Size, const TMeasureText& Measurer, int Choice) const;
  // How the window measures its words, in its font, as the canvas measures the surface's texts;
  // the window must outlive it.
  [[nodiscard]] TMeasureText Measure() const;
  // The height of the choice of proof over the picture.
  [[nodiscard]] int ChoiceHeight() const;
  [[nodiscard]] static QSize DefaultSize() {
    return {kProofPictureSize.Width, kProofPictureSize.Height};
  }
  static constexpr int kMinimumWidth = kLeastProofPictureSize.Width;
  static constexpr int kMinimumHeight = kLeastProofPictureSize.Height;

  // The picture as the window shows it now, its words included and its controls left out: at
  // Scale (1 or 2) image pixels a pixel of the window, as an image or a PNG; as an SVG of the
  // same painting, one user unit a pixel; and as Copy Picture puts it on the clipboard, both
  // files and the image itself. Empty for a scale out of range.
  [[nodiscard]] QImage PictureImage(int Scale) const;
  [[nodiscard]] QByteArray PicturePng(int Scale) const;
  [[nodiscard]] QByteArray PictureSvg() const;
  [[nodiscard]] QMimeData* PictureMimeData() const;
  void CopyPicture() const;
  static constexpr int kMaxPictureScale = 2;

  // Where the window goes on a screen whose free area is Available, beside the main window
  // (Main, its frame included) where a side has room for Size and the window's Frame; else
  // narrowed to fit the wider side, down to kMinimumWidth; else over the part of the main window
  // beside the drawing surface (Surface, on the screen), the instructions; never over the
  // surface while any of these fits. The result is the window's frame on the screen.
  [[nodiscard]] static QRect PlaceBeside(const QRect& Available, const QRect& Main,
                                         const QRect& Surface, QSize Size, QSize Frame);
  // Shows the window beside Main, whose drawing surface lies at Surface on the screen (see
  // PlaceBeside), and brings it to the front.
  void ShowBeside(const QWidget* Main, const QRect& Surface);

signals:
  // The picture asked for as a file of Kind (PNG or SVG), a PNG at Scale: the main window asks
  // where, and writes it as it writes every export.
  void PictureExportAsked(TExportKind Kind, int Scale);

protected:
  void contextMenuEvent(QContextMenuEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

private:
  void ProofChanged();
  void Describe();
  void ShowChoice();
  // Lays out the choice of proof, the steps' buttons beside it or under it, and the Export
  // Picture button at the top right where that leaves it room.
  void LayOutChoiceBar();
  [[nodiscard]] QFont LayoutFont(int PixelSize) const;
  void PaintFrame(QPainter& Painter, QSize Size, const TProofScene& Scene,
                  const TProofOverlay& Overlay) const;
  // The background of a frame of Size at the device pixel ratio Ratio.
  [[nodiscard]] const QImage& Sky(QSize Size, qreal Ratio) const;
  // A line of text laid out, kept from frame to frame: laying out a line costs more than drawing
  // it.
  [[nodiscard]] const QStaticText& LaidOut(const QString& Text, int PixelSize) const;

  const TProofWords ProofWords;
  TFigure FigureShown;
  TSphereProof SphereProof;
  TProofKind Preferred = TProofKind::TouchingPlanes;
  mutable QHash<QString, QStaticText> Layouts;
  mutable QHash<QString, TTextMetrics> Extents;
  // The words as they were laid out last, and what they were laid out for.
  struct TLaidWords {
    std::string Status;
    std::vector<TProofKeyRow> Key;
    TProofSize Size;
    TProofKind Shown = TProofKind::None;
    int Choice = -1;
    TProofOverlay Overlay;
  };
  mutable TLaidWords Laid;
  mutable QImage SkyImage;
  TProofView ViewState;
  // The size the window opens in where the screen has room, and the one it was last given.
  QSize Wanted = DefaultSize();
  QSize Placed;
  bool Turning = false;
  QPointF TurnFrom;
  QWidget* ChoiceBar = nullptr;
  QLabel* ChoiceLabel = nullptr;
  QComboBox* ProofChoice = nullptr;
  QToolButton* ExportButton = nullptr;
  QMenu* PictureMenu = nullptr;
  // The steps' buttons, beside the choice or under it.
  QHBoxLayout* StepsRow = nullptr;
  QPushButton* StepsButton = nullptr;
  QPushButton* PreviousButton = nullptr;
  QPushButton* NextButton = nullptr;
  int ProofStep = 0;
};
