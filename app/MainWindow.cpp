#include "app/MainWindow.h"

#include "app/Controls.h"
#include "app/FigureClipboard.h"
#include "app/MainForm.h"
#include "document/FigureFile.h"
#include "drawing/FigureExport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

QIcon ProgramIcon() {
  QIcon Icon;
  for (const int Size : {16, 24, 32, 48, 64, 128, 256})
    Icon.addFile(QStringLiteral(":/icons/%1/org.mongecircles.MongeCircles.png").arg(Size),
                 QSize(Size, Size));
  return Icon;
}

} // namespace

TMainWindow::TMainWindow(std::unique_ptr<TDialogs> Dialogs)
    : Dialogs(Dialogs ? std::move(Dialogs) : MakeDesktopDialogs()), Form1(new TForm1(this)),
      FigureHistory(std::make_unique<TFigureHistory>(
          [this](const TFigure& Figure) { Form1->SetFigure(Figure); })) {
  setObjectName(QStringLiteral("MainWindow"));
  setCentralWidget(Form1);
  setAcceptDrops(true);
  CreateMenus();
  // The form's client area keeps its designed size right below the menu bar.
  resize(Form1->ZoomedSize() + QSize(0, menuBar()->sizeHint().height()));

  connect(Form1, &TForm1::FigureEdited, this, &TMainWindow::Record);
  connect(Form1, &TForm1::DraggingChanged, this, &TMainWindow::UpdateEditActions);
  QUndoStack& Stack = FigureHistory->UndoStack();
  connect(&Stack, &QUndoStack::indexChanged, this, &TMainWindow::UpdateEditActions);
  connect(&Stack, &QUndoStack::cleanChanged, this, &TMainWindow::UpdateTitle);
  // Files dropped on the instructions open too: the box passes them on.
  Form1->findChild<TMemo*>(QStringLiteral("Memo1"))->viewport()->installEventFilter(this);
  UpdateTitle();
  UpdateEditActions();
}

TMainWindow::~TMainWindow() {
  // The form outlives the history while QWidget deletes its children: its last edit (a run of
  // keys ended by the focus going) has nowhere to go. And the history, clearing itself as it
  // goes, reports a change of its clean state to a window whose file name is gone already.
  disconnect(Form1, nullptr, this, nullptr);
  FigureHistory->UndoStack().disconnect(this);
}

QAction* TMainWindow::AddAction(QMenu* Menu, const QString& Text, const QKeySequence& Shortcut) {
  QAction* Action = Menu->addAction(Text);
  Action->setShortcut(Shortcut);
  return Action;
}

void TMainWindow::CreateMenus() {
  QMenu* File = menuBar()->addMenu(tr("&File"));
  connect(AddAction(File, tr("&New"), QKeySequence::New), &QAction::triggered, this,
          &TMainWindow::NewFigure);
  connect(AddAction(File, tr("&Open…"), QKeySequence::Open), &QAction::triggered, this,
          &TMainWindow::OpenFigure);
  connect(AddAction(File, tr("&Save"), QKeySequence::Save), &QAction::triggered, this,
          [this] { SaveFigure(); });
  connect(AddAction(File, tr("Save &As…"), QKeySequence::SaveAs), &QAction::triggered, this,
          [this] { SaveFigureAs(); });
  File->addSeparator();
  connect(AddAction(File, tr("&Export…"), QKeySequence(tr("Ctrl+E"))), &QAction::triggered, this,
          &TMainWindow::ExportFigure);
  connect(AddAction(File, tr("&Print…"), QKeySequence::Print), &QAction::triggered, this,
          &TMainWindow::PrintFigure);
  File->addSeparator();
  connect(AddAction(File, tr("&Quit"), QKeySequence::Quit), &QAction::triggered, this,
          &QWidget::close);

  QMenu* Edit = menuBar()->addMenu(tr("&Edit"));
  UndoAction = AddAction(Edit, tr("&Undo"), QKeySequence::Undo);
  connect(UndoAction, &QAction::triggered, this, &TMainWindow::UndoEdit);
  RedoAction = AddAction(Edit, tr("&Redo"), QKeySequence::Redo);
  connect(RedoAction, &QAction::triggered, this, &TMainWindow::RedoEdit);
  Edit->addSeparator();
  connect(AddAction(Edit, tr("&Copy Figure"), QKeySequence::Copy), &QAction::triggered, this,
          &TMainWindow::CopyFigure);
  Edit->addSeparator();
  connect(AddAction(Edit, tr("Make Random &Circles"), QKeySequence(tr("Ctrl+R"))),
          &QAction::triggered, Form1, &TForm1::MakeRandBtnClick);
  connect(AddAction(Edit, tr("R&eset"), QKeySequence()), &QAction::triggered, Form1,
          &TForm1::ResetBtnClick);

  QMenu* View = menuBar()->addMenu(tr("&View"));
  connect(AddAction(View, tr("Zoom &In"), QKeySequence::ZoomIn), &QAction::triggered, this,
          [this] { StepZoom(+1); });
  connect(AddAction(View, tr("Zoom &Out"), QKeySequence::ZoomOut), &QAction::triggered, this,
          [this] { StepZoom(-1); });
  connect(AddAction(View, tr("&Actual Size"), QKeySequence(tr("Ctrl+0"))), &QAction::triggered,
          this, [this] { SetZoom(1); });
  FitAction = AddAction(View, tr("&Fit to Window"), QKeySequence(tr("Ctrl+9")));
  FitAction->setCheckable(true);
  connect(FitAction, &QAction::toggled, this, [this](bool Fit) {
    Form1->SetFitToWindow(Fit);
    if (!Fit)
      SetZoom(Form1->Zoom());
  });
  FullScreenAction = AddAction(View, tr("F&ull Screen"), QKeySequence());
  // F11 wherever the desktop's standard key for full screen is another.
  QList<QKeySequence> FullScreenKeys = QKeySequence::keyBindings(QKeySequence::FullScreen);
  if (!FullScreenKeys.contains(QKeySequence(Qt::Key_F11)))
    FullScreenKeys.prepend(QKeySequence(Qt::Key_F11));
  FullScreenAction->setShortcuts(FullScreenKeys);
  FullScreenAction->setCheckable(true);
  connect(FullScreenAction, &QAction::toggled, this,
          [this](bool Full) { Full ? showFullScreen() : showNormal(); });

  View->addSeparator();
  // The mathematics behind the theorem, each shown over the designed drawing, and the same
  // drawing in lines thick enough for a projector; their keys are none the surface or the zoom
  // uses.
  struct TViewItem {
    const char* Name;
    QString Text;
    Qt::Key Key;
    bool TViews::*Field;
  };
  const TViewItem ViewItems[] = {
      {"InternalTangentsAction", tr("&Internal Tangents"), Qt::Key_F6, &TViews::InternalTangents},
      {"AxesAction", tr("Centres and A&xes"), Qt::Key_F7, &TViews::Axes},
      {"LabelsAction", tr("&Labels"), Qt::Key_F8, &TViews::Labels},
      {"StraightnessAction", tr("&Straightness"), Qt::Key_F9, &TViews::Straightness},
      {"ThickLinesAction", tr("&Thick Lines"), Qt::Key_F12, &TViews::ThickLines},
  };
  for (const TViewItem& Item : ViewItems) {
    QAction* Action = AddAction(View, Item.Text, QKeySequence(Item.Key));
    Action->setObjectName(QString::fromLatin1(Item.Name));
    Action->setCheckable(true);
    connect(Action, &QAction::toggled, this, [this, Field = Item.Field](bool On) {
      TViews Views = Form1->Views();
      Views.*Field = On;
      Form1->SetViews(Views);
    });
  }
  QAction* Animate = AddAction(View, tr("A&nimate"), QKeySequence(Qt::Key_F5));
  Animate->setObjectName(QStringLiteral("AnimateAction"));
  Animate->setCheckable(true);
  connect(Animate, &QAction::triggered, Form1, &TForm1::SetAnimating);
  connect(Form1, &TForm1::AnimatingChanged, Animate, &QAction::setChecked);

  QMenu* Help = menuBar()->addMenu(tr("&Help"));
  connect(AddAction(Help, tr("The &Theorem"), QKeySequence::HelpContents), &QAction::triggered,
          this, [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(TForm1::FooterAddress))); });
  connect(AddAction(Help, tr("&About"), QKeySequence()), &QAction::triggered, this, [this] {
    QMessageBox::about(
        this, tr("About Monge's Circle Theorem"),
        tr("<p><b>Monge's Circle Theorem</b> %1</p>"
           "<p>An interactive demonstration: the external common tangents of each pair "
           "of three circles meet in a point, and the three points lie on one line.</p>"
           "<p>By the monge-circles authors. Free software under the MIT licence.</p>"
           "<p><a href=\"%2\">%2</a></p>")
            .arg(QCoreApplication::applicationVersion(), QString::fromUtf8(TForm1::FooterAddress)));
  });
  connect(AddAction(Help, tr("About &Qt"), QKeySequence()), &QAction::triggered, this,
          [] { QApplication::aboutQt(); });
}

QString TMainWindow::DisplayName() const {
  return Path.isEmpty() ? tr("Untitled") : QFileInfo(Path).fileName();
}

void TMainWindow::UpdateTitle() {
  const QString Program = tr("Monge's Circle Theorem");
  if (Path.isEmpty()) {
    setWindowTitle(Program);
    setWindowModified(false);
  } else {
    setWindowTitle(tr("%1[*] — %2").arg(DisplayName(), Program));
    setWindowModified(FigureHistory->IsModified());
  }
}

void TMainWindow::UpdateEditActions() {
  // While a drag holds a circle the figure is not the history's to change.
  const bool Dragging = Form1->IsDragging();
  const QUndoStack& Stack = FigureHistory->UndoStack();
  UndoAction->setEnabled(!Dragging && Stack.canUndo());
  RedoAction->setEnabled(!Dragging && Stack.canRedo());
  UndoAction->setText(Stack.canUndo() ? tr("&Undo %1").arg(Stack.undoText()) : tr("&Undo"));
  RedoAction->setText(Stack.canRedo() ? tr("&Redo %1").arg(Stack.redoText()) : tr("&Redo"));
}

void TMainWindow::Record(const TFigure& Before, const TFigure& After, const QString& Step) {
  FigureHistory->Record(Before, After, Step);
  UpdateEditActions();
  UpdateTitle();
}

void TMainWindow::StartWith(const TFigure& Figure, const QString& Step) {
  const TFigure Before = Form1->Figure();
  Form1->SetFigure(Figure);
  Record(Before, Figure, Step);
}

void TMainWindow::UndoEdit() {
  Form1->FinishEdit();
  if (!Form1->IsDragging() && FigureHistory->CanUndo())
    FigureHistory->Undo();
}

void TMainWindow::RedoEdit() {
  Form1->FinishEdit();
  if (!Form1->IsDragging() && FigureHistory->CanRedo())
    FigureHistory->Redo();
}

bool TMainWindow::MayDiscardFigure() {
  if (Form1->Figure().CircleCount == 0 || !FigureHistory->IsModified())
    return true;
  switch (Dialogs->AskSaveChanges(this, DisplayName())) {
  case TDialogs::TAnswer::Save:
    return SaveFigure();
  case TDialogs::TAnswer::Discard:
    return true;
  case TDialogs::TAnswer::Cancel:
    return false;
  }
  return false;
}

void TMainWindow::NewFigure() {
  Form1->FinishEdit();
  if (Form1->IsDragging() || !MayDiscardFigure())
    return;
  const TFigure Before = Form1->Figure();
  TFigure Empty = Before;
  Empty.ResetFigure();
  Form1->SetFigure(Empty);
  Path.clear();
  if (!ShowsSameFigure(Before, Empty))
    Record(Before, Empty, tr("New"));
  UpdateTitle();
}

bool TMainWindow::OpenFile(const QString& FileName) {
  Form1->FinishEdit();
  const TReadResult Read = ReadFigureFile(FileName);
  if (!Read.Ok) {
    Dialogs->ShowError(this, Read.Error);
    return false;
  }
  Form1->SetFigure(Read.Figure);
  Path = QFileInfo(FileName).absoluteFilePath();
  FigureHistory->Restart();
  UpdateEditActions();
  UpdateTitle();
  return true;
}

void TMainWindow::OpenFigure() {
  Form1->FinishEdit();
  if (Form1->IsDragging() || !MayDiscardFigure())
    return;
  if (const QString FileName = Dialogs->OpenFileName(this); !FileName.isEmpty())
    OpenFile(FileName);
}

bool TMainWindow::SaveFile(const QString& FileName) {
  Form1->FinishEdit();
  QString Error;
  if (!WriteFigureFile(FileName, Form1->Figure(), Error)) {
    Dialogs->ShowError(this, Error);
    return false;
  }
  Path = QFileInfo(FileName).absoluteFilePath();
  FigureHistory->MarkSaved();
  UpdateTitle();
  return true;
}

bool TMainWindow::SaveFigure() {
  return Path.isEmpty() ? SaveFigureAs() : SaveFile(Path);
}

bool TMainWindow::SaveFigureAs() {
  QString FileName = Dialogs->SaveFileName(this, Path);
  if (FileName.isEmpty())
    return false;
  // A name typed without an extension gets the figure files' own.
  if (QFileInfo(FileName).suffix().isEmpty())
    FileName += QLatin1Char('.') + QLatin1String(kFigureFileSuffix);
  return SaveFile(FileName);
}

void TMainWindow::ExportFigure() {
  Form1->FinishEdit();
  const QString Suggested = Path.isEmpty()
                                ? QString()
                                : QFileInfo(Path).path() + QLatin1Char('/') +
                                      QFileInfo(Path).completeBaseName() + QStringLiteral(".png");
  const auto Choice = Dialogs->ExportChoice(this, Suggested);
  if (!Choice)
    return;
  const QByteArray Bytes = FigureExport(Choice->Kind, Form1->Figure(), Choice->Scale,
                                        DefaultFigureTitle(), Form1->Views());
  QString Error;
  if (Bytes.isEmpty())
    Dialogs->ShowError(this, tr("%1 cannot be exported: choose a PNG, SVG or PDF file.")
                                 .arg(QFileInfo(Choice->Path).fileName()));
  else if (!WriteExport(Choice->Path, Bytes, Error))
    Dialogs->ShowError(this, Error);
}

void TMainWindow::PrintFigure() {
  Form1->FinishEdit();
  QString Error;
  if (!Dialogs->Print(this, Form1->Figure(), Form1->Views(), Error) && !Error.isEmpty())
    Dialogs->ShowError(this, Error);
}

void TMainWindow::CopyFigure() {
  Form1->FinishEdit();
  QGuiApplication::clipboard()->setMimeData(
      FigureMimeData(Form1->Figure(), FigureFileBytes(Form1->Figure()), Form1->Views()));
}

QSize TMainWindow::SizeForForm() const {
  return Form1->ZoomedSize() + QSize(0, menuBar()->sizeHint().height());
}

void TMainWindow::SetZoom(qreal Zoom) {
  if (FitAction->isChecked()) {
    const QSignalBlocker Blocker(FitAction);
    FitAction->setChecked(false);
    Form1->SetFitToWindow(false);
  }
  Form1->SetZoom(Zoom);
  if (!isFullScreen() && !isMaximized()) {
    // The window grows or shrinks with the form, as far as the screen allows.
    const QSize Available = screen()->availableGeometry().size() - FrameMargins();
    resize(SizeForForm().boundedTo(Available));
  }
}

void TMainWindow::StepZoom(int Direction) {
  static constexpr qreal Steps[] = {0.5, 0.67, 0.75, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
  const qreal Now = Form1->Zoom();
  qreal Next = Now;
  if (Direction > 0) {
    for (const qreal Step : Steps)
      if (Step > Now + 1e-6) {
        Next = Step;
        break;
      }
  } else {
    for (auto It = std::rbegin(Steps); It != std::rend(Steps); ++It)
      if (*It < Now - 1e-6) {
        Next = *It;
        break;
      }
  }
  SetZoom(Next);
}

QSize TMainWindow::FrameMargins() const {
  // Known once the window manager has framed the window; before, a typical title bar and border.
  const QSize Frame = frameGeometry().size() - geometry().size();
  return isVisible() && !Frame.isEmpty() ? Frame : QSize(8, 34);
}

void TMainWindow::PlaceOnScreen() {
  const QRect Available = screen()->availableGeometry();
  const QSize Room = Available.size() - FrameMargins();
  const QSize Wanted = SizeForForm();
  // A screen too small for the designed form shows it zoomed out to fit.
  if (Wanted.width() > Room.width() || Wanted.height() > Room.height()) {
    const QSize D = TForm1::DesignedSize();
    const int MenuBar = menuBar()->sizeHint().height();
    const qreal Fit =
        std::min(qreal(Room.width()) / D.width(), qreal(Room.height() - MenuBar) / D.height());
    SetZoom(std::max(TForm1::kMinZoom, std::floor(Fit * 100) / 100));
  }
  resize(SizeForForm().boundedTo(Room));
  KeepOnScreen();
}

void TMainWindow::KeepOnScreen() {
  const QRect Available = screen()->availableGeometry();
  const QSize Frame = FrameMargins();
  const QSize Outer = size() + Frame;
  // Centred in the available area, and never with the title bar above or the footer below it.
  QPoint TopLeft = Available.center() - QPoint(Outer.width() / 2, Outer.height() / 2);
  TopLeft.setX(
      std::max(Available.left(), std::min(TopLeft.x(), Available.right() - Outer.width() + 1)));
  TopLeft.setY(
      std::max(Available.top(), std::min(TopLeft.y(), Available.bottom() - Outer.height() + 1)));
  move(TopLeft);
}

void TMainWindow::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // Decoding the icon's images is left until the window is on screen, so that it shows sooner.
  if (!IconSet) {
    IconSet = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
  }
}

void TMainWindow::closeEvent(QCloseEvent* Event) {
  Form1->FinishEdit();
  if (Form1->IsDragging() || !MayDiscardFigure())
    Event->ignore();
  else
    Event->accept();
}

QString TMainWindow::DroppedFigureFile(const QMimeData* Data) {
  if (!Data || !Data->hasUrls())
    return {};
  for (const QUrl& Url : Data->urls())
    if (Url.isLocalFile() &&
        QFileInfo(Url.toLocalFile())
                .suffix()
                .compare(QLatin1String(kFigureFileSuffix), Qt::CaseInsensitive) == 0)
      return Url.toLocalFile();
  return {};
}

void TMainWindow::dragEnterEvent(QDragEnterEvent* Event) {
  if (!DroppedFigureFile(Event->mimeData()).isEmpty())
    Event->acceptProposedAction();
}

void TMainWindow::dragMoveEvent(QDragMoveEvent* Event) {
  if (!DroppedFigureFile(Event->mimeData()).isEmpty())
    Event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent* Event) {
  Form1->FinishEdit();
  const QString FileName = DroppedFigureFile(Event->mimeData());
  if (FileName.isEmpty())
    return;
  Event->acceptProposedAction();
  if (!Form1->IsDragging() && MayDiscardFigure())
    OpenFile(FileName);
}

bool TMainWindow::eventFilter(QObject* Watched, QEvent* Event) {
  // The instructions box would take a dropped file's name as text: a figure file goes to the
  // window instead.
  switch (Event->type()) {
  case QEvent::DragEnter:
  case QEvent::DragMove:
  case QEvent::Drop: {
    auto* Drop = static_cast<QDropEvent*>(Event);
    if (DroppedFigureFile(Drop->mimeData()).isEmpty())
      break;
    if (Event->type() == QEvent::Drop)
      dropEvent(Drop);
    else
      Drop->acceptProposedAction();
    return true;
  }
  default:
    break;
  }
  return QMainWindow::eventFilter(Watched, Event);
}
