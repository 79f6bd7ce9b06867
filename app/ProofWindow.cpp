#include "app/ProofWindow.h"

#include "drawing/Canvas.h"
#include "drawing/ScenePainting.h"
#include "geometry/Clipping.h"
#include "scene/Shapes.h"

#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QStandardItemModel>
#include <QStaticText>
#include <QSvgGenerator>
#include <QToolButton>
#include <QVarLengthArray>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

QPointF PointOf(TFloatPoint P) {
  return {static_cast<qreal>(P.X), static_cast<qreal>(P.Y)};
}

QPolygonF PolygonOf(const std::vector<TFloatPoint>& Points) {
  QPolygonF Polygon;
  Polygon.reserve(static_cast<qsizetype>(Points.size()));
  for (const TFloatPoint P : Points)
    Polygon.append(PointOf(P));
  return Polygon;
}

// A hairline is one device pixel wide at every display scale, which the painter strokes along
// the path it rasterises: a wider or translucent pen it strokes by a detour through outlines,
// ten times slower.
QPen PenOf(const TProofPen& Pen) {
  if (!Pen.Shown)
    return Qt::NoPen;
  QPen Out(QColorOf(Pen.Color), static_cast<qreal>(Pen.Width));
  Out.setCosmetic(Pen.Width == 0);
  switch (Pen.Dash) {
  case TSceneDash::Solid:
    break;
  case TSceneDash::Dash:
    Out.setDashPattern(
        {static_cast<qreal>(kProofDashPattern[0]), static_cast<qreal>(kProofDashPattern[1])});
    break;
  case TSceneDash::Dot:
    Out.setDashPattern(
        {static_cast<qreal>(kProofDotPattern[0]), static_cast<qreal>(kProofDotPattern[1])});
    break;
  }
  return Out;
}

QBrush BrushOf(const TProofShape& Shape) {
  switch (Shape.Fill) {
  case TProofFill::None:
    break;
  case TProofFill::Solid:
    return QColorOf(Shape.FillColor);
  case TProofFill::Shaded: {
    const TProofShade& S = Shape.Shade;
    QRadialGradient Shade(PointOf(S.Centre), static_cast<qreal>(S.Radius), PointOf(S.Focus));
    for (std::size_t I = 0; I < kShadeStops.size(); ++I)
      Shade.setColorAt(static_cast<qreal>(kShadeStops[I]), QColorOf(S.Colours[I]));
    return Shade;
  }
  }
  return Qt::NoBrush;
}

// A fill of more than about a hundred rows Qt's raster engine hands to its thread pool, whose
// hand-over costs more than the filling: in bands of 64 rows of the device it stays on this
// thread, several times faster.
qreal BandHeight(const QPainter& Painter) {
  return 64 / Painter.device()->devicePixelRatioF();
}

// An opaque band or line: it has no edge to smooth it, so it is filled with antialiasing, cut
// into bands of rows first, each band a polygon of its own.
void FillSmooth(QPainter& Painter, const std::vector<TFloatPoint>& Points, const QBrush& Fill) {
  Painter.setRenderHint(QPainter::Antialiasing, true);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Fill);
  const QRectF Bounds = PolygonOf(Points).boundingRect();
  // Smoothing costs the painter more the larger the box round a polygon, which a thin slanting
  // band hardly fills: it is cut finer, 32 rows a piece.
  const qreal Band = BandHeight(Painter) / 2;
  if (Bounds.height() <= Band) {
    Painter.drawPolygon(PolygonOf(Points));
    return;
  }
  const TFloat Left = Bounds.left() - 1, Right = Bounds.right() + 1;
  for (qreal Top = std::floor(Bounds.top()); Top < Bounds.bottom(); Top += Band) {
    const std::vector<TFloatPoint> Part = ClipPolygonToBox(Points, Left, static_cast<TFloat>(Top),
                                                           Right, static_cast<TFloat>(Top + Band));
    if (Part.size() >= 3)
      Painter.drawPolygon(PolygonOf(Part));
  }
}

// Translucent fills cost the painter far more per pixel with antialiasing than without: the
// inside is filled whole pixels at a time, in bands of rows as above, and the antialiased edge
// over it smooths the border.
void FillOutline(QPainter& Painter, const QPolygonF& Outline, const QBrush& Fill,
                 const QPen& Edge) {
  if (Fill.style() != Qt::NoBrush) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Fill);
    const QRectF Bounds = Outline.boundingRect();
    const qreal Band = BandHeight(Painter);
    for (qreal Top = std::floor(Bounds.top()); Top < Bounds.bottom(); Top += Band) {
      Painter.setClipRect(QRectF(Bounds.left() - 1, Top, Bounds.width() + 2, Band));
      Painter.drawPolygon(Outline);
    }
    Painter.setClipping(false);
  }
  Painter.setRenderHint(QPainter::Antialiasing, true);
  if (Edge.style() == Qt::NoPen)
    return;
  Painter.setPen(Edge);
  Painter.setBrush(Qt::NoBrush);
  Painter.drawPolygon(Outline);
}

// A segment a pixel or two wide, as hairlines side by side, one device pixel apart: the painter
// strokes a wider pen through outlines, and fills a thin polygon with antialiasing, each ten
// times slower than it draws a hairline.
void PaintWideSegment(QPainter& Painter, QPointF A, QPointF B, const TProofPen& Pen) {
  const qreal Length = std::hypot(B.x() - A.x(), B.y() - A.y());
  if (Length == 0)
    return;
  const qreal Ratio = Painter.device()->devicePixelRatioF();
  const int Lines = ProofLineDevicePixels(Pen.Width, static_cast<TFloat>(Ratio));
  const QPointF Across((A.y() - B.y()) / Length / Ratio, (B.x() - A.x()) / Length / Ratio);
  QPen Hair(QColorOf(Pen.Color), 1);
  Hair.setCosmetic(true);
  Painter.setPen(Hair);
  QVarLengthArray<QLineF, 4> Side;
  for (int K = 0; K < Lines; ++K) {
    const QPointF Shift = Across * (K - (Lines - 1) / 2.0);
    Side.append(QLineF(A + Shift, B + Shift));
  }
  Painter.drawLines(Side.data(), static_cast<int>(Side.size()));
}

// A box for words, opaque. The painter smooths a line at a cost that grows with its length, and a
// fill with the area round it: the box is filled whole pixels at a time, its straight sides, on
// pixel centres, are drawn as they are, and only the rounded corners are smoothed.
void PaintWordBox(QPainter& Painter, const TProofWordBox& Box) {
  const QPolygonF Outline = PolygonOf(Box.Outline);
  const qsizetype Arc = static_cast<qsizetype>(kProofBoxArcPoints);
  QPen Edge(QColorOf(kProofBoxEdgeColour), 1);
  Edge.setCosmetic(true);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(QColorOf(kProofBoxColour));
  Painter.drawPolygon(Outline);
  Painter.setPen(Edge);
  Painter.setBrush(Qt::NoBrush);
  for (qsizetype End = Arc - 1; End < Outline.size(); End += Arc)
    Painter.drawLine(Outline[End], Outline[(End + 1) % Outline.size()]);
  Painter.setRenderHint(QPainter::Antialiasing, true);
  for (qsizetype Start = 0; Start + Arc <= Outline.size(); Start += Arc)
    Painter.drawPolyline(Outline.constData() + Start, static_cast<int>(Arc));
}

// How a frame is painted: on pixels, through the shortcuts above that keep a frame quick; or
// as vectors for a file, each shape whole, as an editor that opens the file expects to find it.
enum class TPainting { Pixels, Vectors };

// One shape of the scene.
void PaintShape(QPainter& Painter, const TProofShape& Shape, TPainting Painting) {
  if (Shape.Points.empty())
    return;
  switch (Shape.Kind) {
  case TProofShapeKind::Polygon:
    if (Shape.Points.size() < 3)
      break;
    if (Painting == TPainting::Vectors) {
      Painter.setPen(PenOf(Shape.Pen));
      Painter.setBrush(BrushOf(Shape));
      Painter.drawPolygon(PolygonOf(Shape.Points));
    } else if (Shape.Pen.Shown || (Shape.Fill == TProofFill::Solid && Shape.FillColor.A < 255))
      FillOutline(Painter, PolygonOf(Shape.Points), BrushOf(Shape), PenOf(Shape.Pen));
    else
      FillSmooth(Painter, Shape.Points, BrushOf(Shape));
    break;
  case TProofShapeKind::Polyline:
    Painter.setBrush(Qt::NoBrush);
    if (Painting == TPainting::Pixels && Shape.Pen.Width > 0 &&
        Shape.Pen.Dash == TSceneDash::Solid && Shape.Points.size() == 2) {
      PaintWideSegment(Painter, PointOf(Shape.Points[0]), PointOf(Shape.Points[1]), Shape.Pen);
      break;
    }
    Painter.setPen(PenOf(Shape.Pen));
    Painter.drawPolyline(PolygonOf(Shape.Points));
    break;
  case TProofShapeKind::Dot: {
    Painter.setPen(PenOf(Shape.Pen));
    Painter.setBrush(BrushOf(Shape));
    const qreal R = static_cast<qreal>(Shape.Radius);
    Painter.drawEllipse(PointOf(Shape.Points.front()), R, R);
    break;
  }
  }
}

// The sky behind a frame of Size, from its top down.
QLinearGradient SkyGradient(QSize Size) {
  QLinearGradient Gradient(0, 0, 0, Size.height());
  Gradient.setColorAt(0, QColorOf(kProofSkyTop));
  Gradient.setColorAt(1, QColorOf(kProofSkyBottom));
  return Gradient;
}

std::string Utf8(const QString& Text) {
  return Text.toStdString();
}

} // namespace

TProofWords TProofWindow::Words() {
  TProofWords W;
  W.Name = Utf8(tr("Proof in space: the circles as equators of spheres, the cones that touch "
                   "them in pairs, and the planes that touch all three"));
  W.NoCircles = Utf8(tr("No circles yet: make three in the main window, and each becomes the "
                        "equator of a sphere."));
  W.OneSphere =
      Utf8(tr("One sphere: two more circles are needed for the planes that touch all three."));
  W.TwoSpheresAndCone = Utf8(tr("Two spheres and the cone that touches both: one more circle is "
                                "needed for the planes."));
  W.TwoSpheres = Utf8(tr("Two spheres: one more circle is needed for the planes."));
  //: %1 the inner circle's number, %2 the outer one's.
  W.Inside = Utf8(tr("No proof in space: circle %1 lies inside circle %2, so the two have no "
                     "external tangents, no cone and no meeting point, and the figure no red "
                     "line."));
  W.CollinearCentres = Utf8(tr("No proof in space: the three centres lie on one line, so the "
                               "spheres fix no plane; the meeting points lie on that line, which "
                               "is the red line."));
  W.SameSize = Utf8(tr("No proof in space: the three circles are the same size, so each pair's "
                       "tangents are parallel and meet at infinity; the planes that touch the "
                       "spheres are parallel too, and the red line lies at infinity."));
  //: %1 the exact meeting points, as "(x, y) and (x, y)".
  W.TwoPlanes = Utf8(tr("Two planes touch all three spheres; they meet in the red line through "
                        "%1."));
  //: %1 the exact meeting points; %2 and %3 the numbers of the two circles of one size.
  W.TwoPlanesEqualPair = Utf8(tr("Two planes touch all three spheres; they meet in the red line "
                                 "through %1, parallel to the tangents of circles %2 and %3, "
                                 "which are the same size and meet at infinity."));
  W.UprightPlane = Utf8(tr("One upright plane touches all three spheres: it stands on the red "
                           "line, which touches the circles."));
  W.NoTouchingPlane = Utf8(tr("No plane touches all three spheres from one side, since the red "
                              "line carried on cuts every circle."));
  //: %1 the exact meeting points, as "(x, y), (x, y) and (x, y)".
  W.TopsPlane = Utf8(tr("The plane through the tops of the three spheres meets the surface in "
                        "the red line through %1: the line through two tops meets the surface "
                        "where the pair's tangents meet."));
  //: %1 the exact meeting points; %2 and %3 the numbers of the two circles of one size.
  W.TopsPlaneEqualPair =
      Utf8(tr("The plane through the tops of the three spheres meets the surface in the red line "
              "through %1: the line through two tops meets the surface where the pair's tangents "
              "meet. Circles %2 and %3 are the same size: the line through their tops, like their "
              "tangents, runs parallel to the red line and meets it at infinity."));
  //: A point of the drawing surface: its x and y, each with one decimal.
  W.Point = Utf8(tr("(%1, %2)"));
  W.TwoItems = Utf8(tr("%1 and %2"));
  W.ThreeItems = Utf8(tr("%1, %2 and %3"));
  W.KeyPlaneAbove = Utf8(tr("plane touching the spheres from above"));
  W.KeyPlaneBelow = Utf8(tr("plane touching the spheres from below"));
  W.KeyUprightPlane = Utf8(tr("upright plane touching all three spheres"));
  W.KeyTopsPlane = Utf8(tr("plane through the tops of the three spheres"));
  W.KeyPlaneTouch = Utf8(tr("where a plane touches a sphere"));
  W.KeyConeTouch = Utf8(tr("circle along which a cone touches a sphere"));
  W.KeySphereTop = Utf8(tr("top of a sphere"));
  W.KeyTopsLine = Utf8(tr("line through two tops, down to the surface"));
  W.KeyApex = Utf8(tr("apex of a cone: the exact meeting point"));
  W.KeyApexAndBuilt = Utf8(tr("apex of a cone: the exact meeting point, and the point as built"));
  W.KeyMeetingPoint = Utf8(tr("the exact meeting point"));
  W.KeyMeetingPointAndBuilt = Utf8(tr("the exact meeting point, and the point as built"));
  W.KeyRedLinePlanes = Utf8(tr("the red line where the planes meet"));
  W.KeyRedLinePlanesAndBuilt = Utf8(tr("the red line where the planes meet, and as built"));
  W.KeyRedLineTops = Utf8(tr("the red line, where the plane through the tops meets the surface"));
  W.KeyRedLineTopsAndBuilt =
      Utf8(tr("the red line, where the plane through the tops meets the surface, and as built"));
  W.KeyRedLineExact = Utf8(tr("the red line through the exact points"));
  W.KeyRedLineExactAndBuilt = Utf8(tr("the red line through the exact points, and as built"));
  W.Cones = Utf8(tr("Each cone has its apex at a meeting point of tangents, marked in red."));
  W.ConesAndBuilt = Utf8(tr("Each cone has its apex at a meeting point of tangents, marked in "
                            "red beside the point the figure builds."));
  W.TopsLines = Utf8(tr("Each line through two tops meets the surface at a meeting point of "
                        "tangents, marked in red."));
  W.Controls = Utf8(tr("Drag or use the arrow keys to turn the view, the wheel to zoom, Home to "
                       "go back."));
  //: The proof step by step: %1 the step, %2 the last step, %3 what the step shows.
  W.Step = Utf8(tr("Step %1 of %2: %3"));
  W.StepSpheres = Utf8(tr("Each circle is the equator of a sphere that stands on the surface."));
  //: %1 and %2 the circles, %3 their meeting point's name (S12).
  W.StepFirstCone = Utf8(tr("The cone that touches spheres %1 and %2 has its apex at %3, where "
                            "the tangents of circles %1 and %2 meet: seen from there, one sphere "
                            "is the other scaled."));
  //: %1 and %2 the circles, %3 their meeting point's name (S12).
  W.StepFirstTopsLine =
      Utf8(tr("The line through the tops of spheres %1 and %2 comes down to the surface at %3, "
              "where the tangents of circles %1 and %2 meet: seen from there, one sphere is the "
              "other scaled."));
  //: %1 the other meeting points' names ("S13 and S23").
  W.StepOtherCones = Utf8(tr("The same for the other pairs: their cones have their apexes at %1."));
  //: %1 the other meeting points' names ("S13 and S23").
  W.StepOtherTopsLines =
      Utf8(tr("The same for the other pairs: the lines through their tops come down at %1."));
  W.StepTouchingPlanes = Utf8(tr("A plane touches all three spheres from above, and its mirror "
                                 "image from below: each touches the three cones as well, so it "
                                 "holds their apexes."));
  W.StepUprightPlane = Utf8(tr("One upright plane touches all three spheres: it touches the three "
                               "cones as well, so it holds their apexes."));
  W.StepTopsPlane = Utf8(tr("The plane through the three tops holds the three lines through two "
                            "tops, and so the points where they come down."));
  //: %1 the exact meeting points, as "(x, y), (x, y) and (x, y)".
  W.StepRedLinePlanes = Utf8(tr("The two planes meet in a straight line that lies in the "
                                "surface: the red line through %1."));
  //: %1 the exact meeting points, as "(x, y), (x, y) and (x, y)".
  W.StepRedLineUpright = Utf8(tr("The upright plane stands on the surface along a straight line: "
                                 "the red line through %1."));
  //: %1 the exact meeting points, as "(x, y), (x, y) and (x, y)".
  W.StepRedLineTops = Utf8(tr("The plane through the tops meets the surface in a straight line: "
                              "the red line through %1."));
  W.Choice = Utf8(tr("Proof:"));
  W.ChoiceTouchingPlanes = Utf8(tr("Two touching planes"));
  W.ChoiceTopsPlane = Utf8(tr("Plane through the tops"));
  // In the language's decimal sign, and as the templates' numbers are written otherwise.
  W.Numbers.Decimal = Utf8(QLocale().decimalPoint());
  return W;
}

TProofWindow::TProofWindow(QWidget* Parent) : QWidget(Parent, Qt::Window), ProofWords(Words()) {
  ChoiceBar = new QWidget(this);
  ChoiceLabel = new QLabel(QString::fromStdString(ProofWords.Choice), ChoiceBar);
  ProofChoice = new QComboBox(ChoiceBar);
  ExportButton = new QToolButton(this);
  PictureMenu = new QMenu(this);
  QAction* Png1 = PictureMenu->addAction(tr("Export PNG &1×…"));
  QAction* Png2 = PictureMenu->addAction(tr("Export PNG &2×…"));
  QAction* Svg = PictureMenu->addAction(tr("Export &SVG…"));
  PictureMenu->addSeparator();
  QAction* Copy = PictureMenu->addAction(tr("&Copy Picture"));
  StepsButton = new QPushButton(tr("Step by Step"), ChoiceBar);
  PreviousButton = new QPushButton(QStringLiteral("\u25c0"), ChoiceBar);
  NextButton = new QPushButton(QStringLiteral("\u25b6"), ChoiceBar);

  setObjectName(QStringLiteral("ProofWindow"));
  setWindowTitle(tr("Proof in Space — Monge's Circle Theorem"));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(DefaultSize());
  ChoiceBar->setObjectName(QStringLiteral("ProofChoiceBar"));
  ChoiceBar->setCursor(Qt::ArrowCursor);
  ProofChoice->setObjectName(QStringLiteral("ProofChoice"));
  ProofChoice->addItem(QString::fromStdString(ProofWords.ChoiceTouchingPlanes));
  ProofChoice->addItem(QString::fromStdString(ProofWords.ChoiceTopsPlane));
  ProofChoice->setFocusPolicy(Qt::TabFocus);
  ChoiceLabel->setBuddy(ProofChoice);
  ExportButton->setObjectName(QStringLiteral("ProofExportButton"));
  ExportButton->setText(tr("Export Picture"));
  ExportButton->setCursor(Qt::ArrowCursor);
  ExportButton->setFocusPolicy(Qt::TabFocus);
  ExportButton->setPopupMode(QToolButton::InstantPopup);
  ExportButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  ExportButton->setMenu(PictureMenu);
  PictureMenu->setObjectName(QStringLiteral("ProofPictureMenu"));
  Png1->setObjectName(QStringLiteral("ProofPng1Action"));
  Png2->setObjectName(QStringLiteral("ProofPng2Action"));
  Svg->setObjectName(QStringLiteral("ProofSvgAction"));
  Copy->setObjectName(QStringLiteral("ProofCopyAction"));
  Copy->setShortcut(QKeySequence::Copy);
  Copy->setShortcutContext(Qt::WindowShortcut);
  // The window's own, so that Ctrl+C copies the picture wherever the focus is in it.
  addAction(Copy);
  // The keys are the main window's for its construction steps.
  const struct {
    QPushButton* Button;
    const char* Name;
    QKeySequence Key;
  } StepButtons[] = {{StepsButton, "ProofStepsButton", QKeySequence(Qt::Key_F2)},
                     {PreviousButton, "ProofPreviousButton", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
                     {NextButton, "ProofNextButton", QKeySequence(Qt::Key_F3)}};
  for (const auto& [Button, Name, Key] : StepButtons) {
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setFocusPolicy(Qt::TabFocus);
    Button->setAutoDefault(false);
    Button->setToolTip(Key.toString(QKeySequence::NativeText));
  }
  StepsButton->setCheckable(true);
  PreviousButton->setAccessibleName(tr("Previous Step"));
  NextButton->setAccessibleName(tr("Next Step"));
  for (QPushButton* Arrow : {PreviousButton, NextButton}) {
    Arrow->setToolTip(Arrow->accessibleName() + QStringLiteral(" (") + Arrow->toolTip() +
                      QLatin1Char(')'));
    Arrow->setFixedWidth(Arrow->sizeHint().height() * 3 / 2);
  }
  auto* Rows = new QGridLayout(ChoiceBar);
  Rows->setContentsMargins(0, 0, 0, 0);
  Rows->setHorizontalSpacing(6);
  Rows->setVerticalSpacing(4);
  Rows->addWidget(ChoiceLabel, 0, 0);
  Rows->addWidget(ProofChoice, 0, 1);
  StepsRow = new QHBoxLayout;
  StepsRow->setSpacing(Rows->horizontalSpacing());
  StepsRow->addWidget(StepsButton);
  StepsRow->addWidget(PreviousButton);
  StepsRow->addWidget(NextButton);
  StepsRow->addStretch();
  Rows->addLayout(StepsRow, 0, 2);

  connect(Png1, &QAction::triggered, this,
          [this] { emit PictureExportAsked(TExportKind::Png, 1); });
  connect(Png2, &QAction::triggered, this,
          [this] { emit PictureExportAsked(TExportKind::Png, 2); });
  connect(Svg, &QAction::triggered, this, [this] { emit PictureExportAsked(TExportKind::Svg, 1); });
  connect(Copy, &QAction::triggered, this, &TProofWindow::CopyPicture);
  connect(ProofChoice, &QComboBox::activated, this, [this](int Index) {
    SetPreferredProof(Index == 1 ? TProofKind::TopsPlane : TProofKind::TouchingPlanes);
    // The arrows turn the view again.
    setFocus(Qt::OtherFocusReason);
  });
  connect(StepsButton, &QPushButton::clicked, this, [this](bool On) {
    SetStep(On ? 1 : 0);
    setFocus(Qt::OtherFocusReason);
  });
  connect(PreviousButton, &QPushButton::clicked, this, [this] {
    StepProof(-1);
    setFocus(Qt::OtherFocusReason);
  });
  connect(NextButton, &QPushButton::clicked, this, [this] {
    StepProof(+1);
    setFocus(Qt::OtherFocusReason);
  });

  ViewState = StartingView();
  SphereProof = MakeSphereProof(FigureShown);
  ProofChanged();
}

QFont TProofWindow::LayoutFont(int PixelSize) const {
  // The surface's font, which the page writes the proof's words in too: the boxes the layout
  // gives them hold them on both.
  return SurfaceFont(PixelSize);
}

const QStaticText& TProofWindow::LaidOut(const QString& Text, int PixelSize) const {
  // The status changes with every move of a circle; the few last lines are enough to keep.
  const QString Key = QString::number(PixelSize) + QLatin1Char(' ') + Text;
  if (const auto It = Layouts.constFind(Key); It != Layouts.constEnd())
    return *It;
  if (Layouts.size() > 48)
    Layouts.clear();
  QStaticText Layout(Text);
  Layout.setTextFormat(Qt::PlainText);
  Layout.prepare(QTransform(), LayoutFont(PixelSize));
  return *Layouts.insert(Key, Layout);
}

TMeasureText TProofWindow::Measure() const {
  // As the canvas measures the surface's texts, the scene making their boxes of it; each text
  // once, as laying it out costs more than drawing.
  return [this](const std::string& Utf8, int32_t FontSize) {
    const QString Text = QString::fromStdString(Utf8);
    const QString Key = QString::number(FontSize) + QLatin1Char(' ') + Text;
    if (const auto It = Extents.constFind(Key); It != Extents.constEnd())
      return *It;
    if (Extents.size() > 256)
      Extents.clear();
    const QFontMetricsF Metrics(LayoutFont(FontSize));
    const TTextMetrics Measured{Metrics.horizontalAdvance(Text), Metrics.height(),
                                Metrics.ascent()};
    return *Extents.insert(Key, Measured);
  };
}

int TProofWindow::ChoiceHeight() const {
  return ChoiceBar->sizeHint().height();
}

void TProofWindow::SetView(const TProofView& View) {
  ViewState = ClampedProofView(View);
  update();
}

void TProofWindow::SetFigure(const TFigure& Figure) {
  if (ShowsSameFigure(Figure, FigureShown))
    return;
  FigureShown = Figure;
  SphereProof = MakeSphereProof(Figure);
  ProofChanged();
  update();
}

void TProofWindow::SetPreferredProof(TProofKind Kind) {
  if (Kind == Preferred)
    return;
  Preferred = Kind;
  ProofChanged();
  update();
}

TProofKind TProofWindow::ShownProof() const {
  return ::ShownProof(SphereProof, Preferred);
}

QString TProofWindow::StatusText() const {
  return QString::fromStdString(ProofStepWords(SphereProof, ShownProof(), ShownStep(), ProofWords));
}

int TProofWindow::ShownStep() const {
  return ShownProof() == TProofKind::None ? 0 : ProofStep;
}

void TProofWindow::SetStep(int Step) {
  Step = std::clamp(Step, 0, kProofSteps);
  if (Step == ProofStep)
    return;
  ProofStep = Step;
  ProofChanged();
  update();
}

bool TProofWindow::StepProof(int Direction) {
  if (ShownStep() == 0)
    return false;
  const int Next = ::StepProof(ProofStep, Direction);
  if (Next == ProofStep)
    return false;
  SetStep(Next);
  return true;
}

void TProofWindow::ProofChanged() {
  ShowChoice();
  Describe();
}

void TProofWindow::LayOutChoiceBar() {
  // The steps' buttons beside the choice where the window is wide enough for them and the Export
  // Picture button, under it where not; the export button in the first row, whose height the
  // words leave free, where it still finds room. Where no proof is shown the words start at the
  // top, and the picture is exported from its context menu.
  auto* Rows = static_cast<QGridLayout*>(ChoiceBar->layout());
  const int Spacing = Rows->horizontalSpacing();
  const int Choice = ChoiceLabel->sizeHint().width() + ProofChoice->sizeHint().width() + Spacing;
  const int Export = kProofChoiceAt.X + ExportButton->sizeHint().width();
  const int Room = width() - 2 * kProofChoiceAt.X;
  const bool Beside = Choice + Spacing + StepsRow->sizeHint().width() + Export <= Room;
  Rows->removeItem(StepsRow);
  if (Beside)
    Rows->addLayout(StepsRow, 0, 2);
  else
    Rows->addLayout(StepsRow, 1, 0, 1, 3);
  ChoiceBar->setGeometry(QRect(QPoint(kProofChoiceAt.X, kProofChoiceAt.Y),
                               QSize(ChoiceBar->sizeHint().width(), ChoiceHeight())));
  const int FirstRow = std::max({ChoiceLabel->sizeHint().height(), ProofChoice->sizeHint().height(),
                                 Beside ? StepsRow->sizeHint().height() : 0});
  const QSize Size(ExportButton->sizeHint().width(), FirstRow);
  const QPoint At(width() - kProofChoiceAt.X - Size.width(), kProofChoiceAt.Y);
  ExportButton->setGeometry(QRect(At, Size));
  ExportButton->setVisible(ChoiceBar->isVisibleTo(this) &&
                           At.x() >= ChoiceBar->geometry().right() + kProofChoiceAt.X);
}

void TProofWindow::ShowChoice() {
  const TProofChoices Choices = ProofChoices(SphereProof);
  const TProofKind Shown = ShownProof();
  ChoiceBar->setVisible(OffersProofChoice(Shown));
  if (auto* Model = qobject_cast<QStandardItemModel*>(ProofChoice->model())) {
    Model->item(0)->setEnabled(Choices.TouchingPlanes);
    Model->item(1)->setEnabled(Choices.TopsPlane);
  }
  ProofChoice->setCurrentIndex(Shown == TProofKind::TopsPlane ? 1 : 0);
  StepsButton->setChecked(ProofStep != 0);
  PreviousButton->setEnabled(ProofStep > 1);
  NextButton->setEnabled(ProofStep != 0 && ProofStep < kProofSteps);
  LayOutChoiceBar();
}

void TProofWindow::Describe() {
  // At a step the name says the step too: a screen reader hears it as it changes.
  const int Step = ShownStep();
  const QString Name = QString::fromStdString(ProofWords.Name) +
                       (Step == 0 ? QString() : QStringLiteral(". ") + StatusText());
  const QString Description =
      QString::fromStdString(ProofDescriptionWords(SphereProof, ShownProof(), ProofWords, Step));
  if (Name != accessibleName()) {
    setAccessibleName(Name);
    QAccessibleEvent Event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Event);
  }
  if (Description != accessibleDescription()) {
    setAccessibleDescription(Description);
    QAccessibleEvent Event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
  }
}

const QImage& TProofWindow::Sky(QSize Size, qreal Ratio) const {
  // The same every frame, and a gradient costs the painter more than copying its pixels.
  if (SkyImage.deviceIndependentSize() != QSizeF(Size) || SkyImage.devicePixelRatio() != Ratio) {
    SkyImage = QImage(Size * Ratio, QImage::Format_RGB32);
    SkyImage.setDevicePixelRatio(Ratio);
    QPainter Painter(&SkyImage);
    Painter.fillRect(QRect(QPoint(0, 0), Size), SkyGradient(Size));
  }
  return SkyImage;
}

void TProofWindow::PaintView(QPainter& Painter, QSize Size) const {
  const TProofScene Scene = BuildProofScene(SphereProof, ViewState, {Size.width(), Size.height()},
                                            Preferred, ProofWords, ProofStep);
  // The words change with the figure and the window's size, not with the view: while a drag
  // turns it they stay where they were laid out.
  const int Choice = ChoiceHeight();
  if (Laid.Status != Scene.Status || Laid.Key != Scene.Key || Laid.Size != Scene.Size ||
      Laid.Shown != Scene.Shown || Laid.Choice != Choice)
    Laid = {Scene.Status, Scene.Key, Scene.Size,
            Scene.Shown,  Choice,    LayOutProofWords(Scene, Measure(), Choice)};
  PaintFrame(Painter, Size, Scene, Laid.Overlay);
}

void TProofWindow::PaintView(QPainter& Painter, QSize Size, const TMeasureText& Measurer,
                             int Choice) const {
  const TProofScene Scene = BuildProofScene(SphereProof, ViewState, {Size.width(), Size.height()},
                                            Preferred, ProofWords, ProofStep);
  PaintFrame(Painter, Size, Scene, LayOutProofWords(Scene, Measurer, Choice));
}

void TProofWindow::PaintFrame(QPainter& Painter, QSize Size, const TProofScene& Scene,
                              const TProofOverlay& Overlay) const {
  // A file of vectors gets the sky as its gradient, not the screen's copy of its pixels.
  const TPainting Painting =
      Painter.paintEngine() && Painter.paintEngine()->type() == QPaintEngine::SVG
          ? TPainting::Vectors
          : TPainting::Pixels;
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  if (Painting == TPainting::Vectors)
    Painter.fillRect(QRect(QPoint(0, 0), Size), SkyGradient(Size));
  else
    Painter.drawImage(QPointF(0, 0), Sky(Size, Painter.device()->devicePixelRatioF()));
  for (const TProofShape& Shape : Scene.Shapes)
    PaintShape(Painter, Shape, Painting);
  // The words over it, on their boxes, with the key's symbols.
  for (const TProofWordBox& Box : Overlay.Boxes) {
    if (Painting == TPainting::Vectors)
      PaintShape(Painter, WordBoxShape(Box), Painting);
    else
      PaintWordBox(Painter, Box);
  }
  for (const TProofShape& Shape : Overlay.Symbols)
    PaintShape(Painter, Shape, Painting);
  // Where each text's baseline lies is the scene's, as for the surface's texts; a laid-out
  // text is drawn from the top of its line, its font's ascent above the baseline.
  const qreal Ratio = Painter.device()->devicePixelRatioF();
  const TDeviceMap Device{true, {Ratio, 0}, {Ratio, 0}};
  int FontSize = 0;
  qreal Ascent = 0;
  for (const TShape& Text :
       ResolveScene(Overlay.Texts, {{Size.width(), Size.height()}, Device, TOutside::Clipped})) {
    if (Text.Kind != TShapeKind::Text)
      continue;
    if (Text.FontSize != FontSize) {
      FontSize = Text.FontSize;
      Painter.setFont(LayoutFont(FontSize));
      Ascent = QFontMetricsF(LayoutFont(FontSize)).ascent();
    }
    Painter.setPen(QColorOf(Text.Fill));
    Painter.drawStaticText(QPointF(Text.A.X, Text.A.Y - Ascent),
                           LaidOut(QString::fromStdString(Text.Text), Text.FontSize));
  }
  Painter.restore();
}

QImage TProofWindow::PictureImage(int Scale) const {
  if (Scale < 1 || Scale > kMaxPictureScale)
    return {};
  QImage Image(size() * Scale, QImage::Format_RGB32);
  Image.setDevicePixelRatio(Scale);
  // The frame covers every pixel; the file must never depend on what the memory held.
  Image.fill(Qt::white);
  QPainter Painter(&Image);
  PaintView(Painter, size());
  return Image;
}

namespace {

QByteArray PngOf(const QImage& Image) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  if (Image.isNull() || !QImageWriter(&Buffer, "png").write(Image))
    return {};
  return Bytes;
}

} // namespace

QByteArray TProofWindow::PicturePng(int Scale) const {
  return PngOf(PictureImage(Scale));
}

QByteArray TProofWindow::PictureSvg() const {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  QSvgGenerator Generator;
  Generator.setOutputDevice(&Buffer);
  Generator.setSize(size());
  Generator.setViewBox(QRect(QPoint(0, 0), size()));
  Generator.setTitle(windowTitle().toHtmlEscaped());
  Generator.setDescription(accessibleDescription().toHtmlEscaped());
  QPainter Painter;
  if (!Painter.begin(&Generator))
    return {};
  PaintView(Painter, size());
  Painter.end();
  return Bytes;
}

QMimeData* TProofWindow::PictureMimeData() const {
  auto* Data = new QMimeData;
  const QImage Image = PictureImage(1);
  Data->setImageData(Image);
  Data->setData(QStringLiteral("image/png"), PngOf(Image));
  Data->setData(QStringLiteral("image/svg+xml"), PictureSvg());
  return Data;
}

void TProofWindow::CopyPicture() const {
  QGuiApplication::clipboard()->setMimeData(PictureMimeData());
}

void TProofWindow::contextMenuEvent(QContextMenuEvent* Event) {
  PictureMenu->exec(Event->globalPos());
}

void TProofWindow::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  PaintView(Painter, size());
}

void TProofWindow::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  LayOutChoiceBar();
  // A size the user gives the window is the one it opens in next time; one the screen's room
  // forced on it is not.
  if (isVisible() && size() != Placed)
    Wanted = size();
  update();
}

void TProofWindow::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton)
    return QWidget::mousePressEvent(Event);
  Turning = true;
  TurnFrom = Event->position();
  setCursor(Qt::ClosedHandCursor);
}

void TProofWindow::mouseMoveEvent(QMouseEvent* Event) {
  if (!Turning)
    return QWidget::mouseMoveEvent(Event);
  const QPointF To = Event->position();
  SetView(TurnProofBall(ViewState, {TurnFrom.x(), TurnFrom.y()}, {To.x(), To.y()},
                        {width(), height()}));
  TurnFrom = To;
}

void TProofWindow::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton || !Turning)
    return QWidget::mouseReleaseEvent(Event);
  const QPointF To = Event->position();
  SetView(TurnProofBall(ViewState, {TurnFrom.x(), TurnFrom.y()}, {To.x(), To.y()},
                        {width(), height()}));
  Turning = false;
  setCursor(Qt::OpenHandCursor);
}

void TProofWindow::wheelEvent(QWheelEvent* Event) {
  const qreal Notches = Event->angleDelta().y() / 120.0;
  if (Notches == 0)
    return QWidget::wheelEvent(Event);
  SetView(ZoomProofView(ViewState, static_cast<TFloat>(Notches)));
  Event->accept();
}

void TProofWindow::keyPressEvent(QKeyEvent* Event) {
  const bool Large = Event->modifiers() & Qt::ShiftModifier;
  switch (Event->key()) {
  case Qt::Key_F2:
    return SetStep(ProofStep == 0 ? 1 : 0);
  case Qt::Key_F3:
    StepProof(Large ? -1 : +1);
    return;
  case Qt::Key_PageDown:
  case Qt::Key_PageUp:
    if (ShownStep() == 0)
      return QWidget::keyPressEvent(Event);
    StepProof(Event->key() == Qt::Key_PageDown ? +1 : -1);
    return;
  case Qt::Key_Left:
    return SetView(TurnProofView(ViewState, TProofTurn::Left, Large));
  case Qt::Key_Right:
    return SetView(TurnProofView(ViewState, TProofTurn::Right, Large));
  case Qt::Key_Up:
    return SetView(TurnProofView(ViewState, TProofTurn::Up, Large));
  case Qt::Key_Down:
    return SetView(TurnProofView(ViewState, TProofTurn::Down, Large));
  case Qt::Key_Home:
    return SetView(StartingView());
  case Qt::Key_Plus:
  case Qt::Key_Equal:
    return SetView(ZoomProofView(ViewState, 1));
  case Qt::Key_Minus:
    return SetView(ZoomProofView(ViewState, -1));
  default:
    return QWidget::keyPressEvent(Event);
  }
}

QRect TProofWindow::PlaceBeside(const QRect& Available, const QRect& Main, const QRect& Surface,
                                QSize Size, QSize Frame) {
  const int Wanted = Size.width() + Frame.width();
  const int Least = kMinimumWidth + Frame.width();
  const int Height = std::min(Size.height() + Frame.height(), Available.height());
  const int Top = std::clamp(Main.top(), Available.top(),
                             std::max(Available.top(), Available.bottom() + 1 - Height));
  const auto At = [&](int Left, int Width) { return QRect(Left, Top, Width, Height); };

  // Beside the main window, the right first; narrowed to the wider side.
  const int Right = Available.right() - Main.right();
  const int Left = Main.left() - Available.left();
  if (Right >= Wanted)
    return At(Main.right() + 1, Wanted);
  if (Left >= Wanted)
    return At(Main.left() - Wanted, Wanted);
  if (std::max(Left, Right) >= Least)
    return Right >= Left ? At(Main.right() + 1, Right) : At(Available.left(), Left);

  // Over what lies beside the surface: the instructions to its left, or the room to its right.
  const int BesideLeft = Surface.left() - Available.left();
  const int BesideRight = Available.right() - Surface.right();
  if (BesideLeft >= Least || BesideRight >= Least) {
    if (BesideLeft >= BesideRight || BesideLeft >= Wanted) {
      const int Width = std::min(Wanted, BesideLeft);
      return At(Surface.left() - Width, Width);
    }
    return At(Surface.right() + 1, std::min(Wanted, BesideRight));
  }
  // A screen too small for any of these: at the least width against its wider side.
  return BesideLeft >= BesideRight ? At(Available.left(), Least)
                                   : At(Available.right() + 1 - Least, Least);
}

void TProofWindow::ShowBeside(const QWidget* Main, const QRect& Surface) {
  if (!isVisible()) {
    const QSize Frame = frameGeometry().size() - geometry().size();
    // Before the window is first shown its frame is unknown: a usual one is assumed.
    const QSize Decoration =
        testAttribute(Qt::WA_WState_Created) && !Frame.isEmpty() ? Frame : QSize(8, 34);
    const QRect Place = PlaceBeside(Main->screen()->availableGeometry(), Main->frameGeometry(),
                                    Surface, Wanted, Decoration);
    Placed = Place.size() - Decoration;
    resize(Placed);
    move(Place.topLeft());
  }
  show();
  raise();
  activateWindow();
  // The arrows turn the view from the start; the choice of proof is a Tab away.
  setFocus(Qt::ActiveWindowFocusReason);
}
