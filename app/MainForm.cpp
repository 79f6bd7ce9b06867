#include "MainForm.h"

#include "Canvas.h"
#include "Controls.h"
#include "FigureDrawing.h"
#include "RandomFigure.h"

#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>

#include <chrono>

namespace {

constexpr int kFooterHeight = 22;

QFont ArialFont(int PixelHeight) {
  QFont Font(QStringLiteral("Arial"));
  Font.setPixelSize(PixelHeight);
  return Font;
}

void SetUpButton(QPushButton* Button, const QString& Name, QRect Geometry, const QString& Caption) {
  Button->setObjectName(Name);
  Button->setGeometry(Geometry);
  Button->setFont(ArialFont(16));
  Button->setText(Caption);
  Button->setAccessibleName(Caption);
  Button->setAutoDefault(false);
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

} // namespace

// Trailing spaces and the double spaces after two full stops belong to the text.
const char* const TForm1::InstructionText = "Given three circles of differing sizes\n"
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
                                            "circle size.";
const char* const TForm1::FooterText =
    "Monge's Circle Theorem, a demonstration by the monge-circles authors \u2014 "
    "https://en.wikipedia.org/wiki/Monge's_theorem";
const char* const TForm1::FooterAddress = "https://en.wikipedia.org/wiki/Monge's_theorem";

TForm1::TForm1(QWidget* Parent)
    : QWidget(Parent), PaintBox1(new TPaintBox(this)), Memo1(new TMemo(this)),
      MakeRandBtn(new QPushButton(this)), ResetBtn(new QPushButton(this)),
      StaticText1(new TStaticText(this)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Monge's Circle Theorem"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/org.mongecircles.MongeCircles.svg")));
  setFont(ArialFont(11));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  resize(937, 635);

  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->setGeometry(344, 16, 569, 569);
  PaintBox1->setAccessibleName(tr("Drawing surface"));
  PaintBox1->setAccessibleDescription(
      tr("Press on empty ground and drag to make a circle; drag a centre to move a circle, "
         "drag inside a circle to resize it."));

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(24, 16, 305, 521);
  Memo1->setPlainText(QString::fromUtf8(InstructionText));
  Memo1->SetFullFont(ArialFont(16));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);
  // A narrow margin, as a native edit box has, so that each instruction line fits its width.
  Memo1->document()->setDocumentMargin(1);
  QPalette MemoPalette = Memo1->palette();
  MemoPalette.setColor(QPalette::Base, QColor(255, 255, 221));
  Memo1->setPalette(MemoPalette);
  Memo1->setAccessibleName(tr("Instructions"));

  SetUpButton(MakeRandBtn, QStringLiteral("MakeRandBtn"), QRect(24, 560, 193, 25),
              QStringLiteral("Make random circles"));
  SetUpButton(ResetBtn, QStringLiteral("ResetBtn"), QRect(240, 560, 91, 25),
              QStringLiteral("Reset"));

  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  QFont FooterFont = ArialFont(16);
  FooterFont.setUnderline(true);
  StaticText1->setFont(FooterFont);
  QPalette FooterPalette = StaticText1->palette();
  FooterPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  StaticText1->setPalette(FooterPalette);
  // On the button-face background a label would otherwise take the button text colour.
  StaticText1->setForegroundRole(QPalette::WindowText);
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setText(QString::fromUtf8(FooterText));
  StaticText1->setAccessibleName(tr("Open %1 in the web browser").arg(FooterAddress));
  DockFooter();

  connect(PaintBox1, &TPaintBox::Paint, this, &TForm1::PaintBox1Paint);
  connect(PaintBox1, &TPaintBox::MouseDown, this, &TForm1::PaintBox1MouseDown);
  connect(PaintBox1, &TPaintBox::MouseMove, this, &TForm1::PaintBox1MouseMove);
  connect(PaintBox1, &TPaintBox::MouseUp, this, &TForm1::PaintBox1MouseUp);
  connect(MakeRandBtn, &QPushButton::clicked, this, &TForm1::MakeRandBtnClick);
  connect(ResetBtn, &QPushButton::clicked, this, &TForm1::ResetBtnClick);
  connect(StaticText1, &TStaticText::Click, this, &TForm1::StaticText1Click);

  setTabOrder(StaticText1, Memo1);
  setTabOrder(Memo1, ResetBtn);
  setTabOrder(ResetBtn, MakeRandBtn);
}

bool TForm1::event(QEvent* Event) {
  if (Event->type() == QEvent::WindowActivate)
    FormActivate();
  return QWidget::event(Event);
}

void TForm1::resizeEvent(QResizeEvent* Event) {
  // Only the footer follows the window.
  DockFooter();
  QWidget::resizeEvent(Event);
}

void TForm1::DockFooter() {
  StaticText1->setGeometry(0, height() - kFooterHeight, width(), kFooterHeight);
}

void TForm1::FormActivate() {
  Generator.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  // Qt widgets paint into a back buffer already, so repaints do not flicker: nothing to turn on.
}

void TForm1::SetFigure(const TFigure& Figure) {
  FigureModel = Figure;
  PaintBox1->update();
}

void TForm1::ResetBtnClick() {
  FigureModel.ResetFigure();
  PaintBox1->update();
}

int32_t TForm1::Random(int32_t N) {
  return std::uniform_int_distribution<int32_t>(0, N - 1)(Generator);
}

void TForm1::MakeRandBtnClick() {
  MakeRandomCircles(
      FigureModel, [this](int32_t N) { return Random(N); }, frameGeometry().width(),
      PaintBox1->width(), PaintBox1->height());
  PaintBox1->update();
}

void TForm1::StaticText1Click() {
  // Handed to the desktop's URL service, never to a shell; a failure is ignored.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(FooterAddress)));
}

void TForm1::PaintBox1Paint(QPainter& Painter) {
  TCanvas Canvas(Painter, PaintBox1->size());
  DrawFigure(Canvas, FigureModel, width(), height());
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton Button, TPoint Position) {
  MoveCursor(FigureModel.MouseDown(ModelButton(Button), Position.X, Position.Y));
  PaintBox1->update();
}

void TForm1::PaintBox1MouseMove(TPoint Position) {
  FigureModel.MouseMove(Position.X, Position.Y);
  PaintBox1->update();
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, TPoint) {
  FigureModel.MouseUp();
  PaintBox1->update();
}

void TForm1::MoveCursor(const TCursorRequest& Request) {
  // Wayland does not let a program move the pointer; the radius then follows the pointer from
  // the first move of the drag.
  if (Request.Kind == TCursorRequest::TKind::None ||
      QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return;
  const QPoint Target = Request.Kind == TCursorRequest::TKind::ShiftBy
                            ? QCursor::pos() + QPoint(Request.Point.X, Request.Point.Y)
                            : PaintBox1->mapToGlobal(QPoint(Request.Point.X, Request.Point.Y));
  QCursor::setPos(Target);
}
