#pragma once

#include "drawing/FigureDrawing.h"
#include "figure/Designed.h"
#include "figure/EditSession.h"
#include "figure/Figure.h"
#include "figure/RandomFigure.h"

#include <QWidget>

#include <cstdint>

class QPainter;
class QAbstractAnimation;
class QKeyEvent;
class QPushButton;
class TButton;
class TMemo;
class TPaintBox;
class TStaticText;

// The designed form: instructions and two buttons on the left, the drawing surface on the right,
// and a footer link along the bottom. It hands the surface's events to its edit session, which
// owns the figure and decides what one edit is; every change ends by repainting the surface.
// Each finished edit is reported through FigureEdited, named in the user's language, so that the
// main window can keep its history.
//
// It is laid out for 937 x 635 client pixels. At a zoom other than 1 every control's geometry and
// font size are scaled and the surface is painted through a scale transform, while the figure
// stays in the surface's own 569 x 569 pixels.
class TForm1 : public QWidget {
  Q_OBJECT
public:
  explicit TForm1(QWidget* Parent = nullptr);
  // The surface's focus signals end here: closing the window moves the focus while the form is
  // half gone, and its slots must not run then.
  ~TForm1() override;

  [[nodiscard]] const TFigure& Figure() const { return Session.Figure(); }
  // Shows Figure in place of the current one (opening a file, undo, redo); records nothing.
  void SetFigure(const TFigure& Figure);

  [[nodiscard]] const TViews& Views() const { return ShownViews; }
  // Shows Views; the window's View menu follows through ViewsChanged.
  void SetViews(const TViews& Views);
  // The construction step after (Direction > 0) or before the one shown, within the figure's
  // steps; false where there is none that way.
  bool StepConstruction(int Direction);
  // Steps the construction when Key is one that steps it as things are (Page Down, Page Up; see
  // ConstructionStepKey); true when it was.
  bool StepConstructionByKey(int Key);

  [[nodiscard]] qreal Zoom() const { return ZoomFactor; }
  // Lays the form out at Zoom (clamped to kMinZoom..kMaxZoom); ends fitting to the window.
  void SetZoom(qreal Zoom);
  // Fitting: the zoom follows the form's size, the form's shape kept.
  void SetFitToWindow(bool Fit);
  [[nodiscard]] bool FitsToWindow() const { return FitToWindow; }
  // Centring: the designed form, at its zoom, in the middle of the area above the footer, as it
  // is while fitting; otherwise it keeps to the top left. For a window filling the screen.
  void SetCentred(bool Centred);
  [[nodiscard]] bool IsCentred() const { return Centred || FitToWindow; }
  static constexpr qreal kMinZoom = 0.5;
  static constexpr qreal kMaxZoom = 4.0;
  // The client size the form is designed for, and its size at Zoom.
  [[nodiscard]] static QSize DesignedSize() {
    return {kDesignedClientWidth, kDesignedClientHeight};
  }
  [[nodiscard]] QSize ZoomedSize() const;
  // The size below which a window scrolls the form: its zoomed size, or while fitting the size
  // at the smallest zoom.
  [[nodiscard]] QSize minimumSizeHint() const override;
  [[nodiscard]] QSize sizeHint() const override { return ZoomedSize(); }
  // Where a point of the form lies in pixels of the designed form, and back: the same spot at
  // every zoom.
  [[nodiscard]] QPointF DesignedPointAt(QPoint Position) const;
  [[nodiscard]] QPoint PositionOf(QPointF DesignedPoint) const;

  // True from a press that took hold of a circle until the release.
  [[nodiscard]] bool IsDragging() const { return Session.IsDragging(); }

  // The plane view the surface shows (see TEditSession); none of its changes is an edit.
  [[nodiscard]] const TPlaneView& PlaneView() const { return Session.PlaneView(); }
  void SetPlaneView(const TPlaneView& View);
  // The designed view, or the whole figure while following it: for New and Open.
  void ResetPlaneView();
  // View → Designed Plane, which ends following, and View → Whole Figure.
  void ShowDesignedPlane();
  void ShowWholeFigure();
  // Whole Figure after every change of the figure.
  void SetFollowingWholeFigure(bool Following);
  [[nodiscard]] bool FollowsWholeFigure() const { return Session.IsFollowing(); }
  // Zoom steps about the surface's centre, and a move of the plane in surface pixels, by hand.
  void ZoomPlane(int Steps);
  void PanPlane(int32_t DX, int32_t DY);

  // Presenting: the surface alone, as large as the form allows, square and in its middle, drawn
  // as vectors at that scale; the instructions, the buttons and the footer are hidden.
  void SetPresenting(bool Presenting);
  [[nodiscard]] bool IsPresenting() const { return Presenting; }
  // How many widget pixels one surface pixel covers: the zoom, or while presenting the scale the
  // surface fills the form at.
  [[nodiscard]] qreal SurfaceScale() const;

  // Circle Index (which exists) given the centre and radius of C, as one edit ("Set Circle 2").
  void SetCircle(int Index, const TCircle& C);

  // The two buttons' actions, for the menus too.
  void ResetBtnClick();
  void MakeRandBtnClick();

  // Ends a run of keys or the animation, each then one edit; the main window calls it before it
  // acts on the figure itself.
  void FinishEdit();

  // The circles drifting by themselves along seeded paths, every frame through the same figure
  // operations as a drag; any press or key on the surface stops it. A whole run is one edit.
  void SetAnimating(bool Animating);
  [[nodiscard]] bool IsAnimating() const { return Session.IsAnimating(); }

  // The figure in words, as the surface's accessible description gives it, with the internal
  // centres and the straightness when those views are on.
  [[nodiscard]] QString FigureDescription() const;
  // Lets Filter see the events over the instructions first, so that a file dropped there can
  // open instead of becoming text.
  void FilterInstructionEvents(QObject* Filter);

  static const char* const InstructionText;
  static const char* const FooterText;
  static const char* const FooterAddress;

signals:
  void FigureEdited(const TFigure& Before, const TFigure& After, const QString& Step);
  void DraggingChanged(bool Dragging);
  void AnimatingChanged(bool Animating);
  // After every paint of the surface: whatever changed the figure, it shows now.
  void SurfacePainted();
  void PlaneViewChanged();
  void FollowingChanged(bool Following);
  // The views shown changed, by SetViews or by stepping the construction.
  void ViewsChanged(const TViews& Views);
  // Enter or Return on the surface while circle Circle is selected: the user asks to type it in.
  void CircleEntryAsked(int Circle);

protected:
  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  void FormActivate();
  void StaticText1Click();
  void PaintBox1Paint(QPainter& Painter);
  void PaintBox1MouseDown(Qt::MouseButton Button, TPoint Position);
  void PaintBox1MouseMove(TPoint Position);
  void PaintBox1MouseUp(Qt::MouseButton Button, TPoint Position);
  void PaintBox1KeyDown(QKeyEvent* Event);
  void PaintBox1FocusChanged(bool HasFocus, Qt::FocusReason Reason);
  void PaintBox1PlaneWheel(int Steps, QPointF Position);

  void MoveCursor(const TCursorRequest& Request);
  void ApplyTheme();
  void LayOut();
  // The zoom when fitting, and the footer, after the form's size changed.
  void FollowSize();
  // Along the bottom edge, across the full width.
  void DockFooter();
  // Where the designed form's top left corner lies: the form's, unless centred.
  [[nodiscard]] QPoint ContentOrigin() const;
  // After each call into the session: the timer stops with the animation, assistive technology
  // hears of the figure when it has settled, and every finished edit is reported.
  void FollowSession(const TFinishedEdits& Finished);
  // After each call into the session that may have moved the plane: the surface shows it, and
  // the window hears of it.
  void FollowPlaneView();
  // Tells assistive technology what Figure is.
  void Describe(const TFigure& Figure);
  void AnimationFrame(int Milliseconds);
  // The window's outer width as the random figure reads it: in pixels of the designed form.
  [[nodiscard]] int32_t OuterWidth() const;
  [[nodiscard]] int Scaled(int DesignedPixels) const;

  TPaintBox* PaintBox1;
  TMemo* Memo1;
  TButton* MakeRandBtn;
  TButton* ResetBtn;
  TStaticText* StaticText1;

  TEditSession Session;
  // The session's settled figure last told.
  unsigned DescribedSettlement = 0;
  TViews ShownViews;
  qreal ZoomFactor = 1;
  bool FitToWindow = false;
  bool Centred = false;
  bool Presenting = false;
  // The plane view last shown, and whether it followed the whole figure.
  TPlaneView ShownPlaneView;
  bool ShownFollowing = false;
  TSeededRandom Random;
  // Whether the surface shows its focus frame: focus came from the keyboard, or a key was used.
  bool KeyboardFocusShown = false;
  // The toolkit's timer that drives the session's animation while it runs.
  QAbstractAnimation* Animation = nullptr;
};
