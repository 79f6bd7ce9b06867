#include "app/MainWindow.h"

#include "app/Controls.h"
#include "app/FigureClipboard.h"
#include "app/FigurePrinting.h"
#include "app/FileNaming.h"
#include "app/MainForm.h"
#include "app/ProgramSettings.h"
#include "app/ProofWindow.h"
#include "app/ShortcutsDialog.h"
#include "document/FigureFile.h"
#include "document/FileAccess.h"
#include "document/FileIdentity.h"
#include "drawing/AnimationExport.h"
#include "drawing/FigureExport.h"
#include "figure/Designed.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The plane's keys zoom by a factor of the square root of 2, and move it by an eighth of the
// surface.
// Presenting, the pointer hides after this long without a move.
constexpr int kPresentationCursorDelay = 3000;

QIcon ProgramIcon() {
  QIcon Icon;
  for (const int Size : {16, 24, 32, 48, 64, 128, 256})
    Icon.addFile(QStringLiteral(":/icons/%1/org.mongecircles.MongeCircles.png").arg(Size),
                 QSize(Size, Size));
  return Icon;
}

} // namespace

TMainWindow::TMainWindow(std::unique_ptr<TDialogs> Asking)
    : Dialogs(Asking ? std::move(Asking) : MakeDesktopDialogs()), FormArea(new TFormArea(this)),
      // Made where it stays: moving it there would take the focus out of the instructions.
      Form1(new TForm1(FormArea->viewport())),
      FigureHistory(std::make_unique<TFigureHistory>(
          [this](const TFigure& Figure) { Form1->SetFigure(Figure); })),
      CursorTimer(new QTimer(this)) {
  setObjectName(QStringLiteral("MainWindow"));
  FormArea->setWidget(Form1);
  setCentralWidget(FormArea);
  connect(FormArea, &TFormArea::ZoomWheel, this, &TMainWindow::WheelZoom);
  setAcceptDrops(true);
  CreateMenus();
  MenuBar = menuBar();
  MenuBar->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Old, QWidget* Now) {
    if (Now == MenuBar)
      FocusBeforeMenuBar = Old;
  });
  // The form's client area keeps its designed size right below the menu bar.
  resize(Form1->ZoomedSize() + QSize(0, menuBar()->sizeHint().height()));

  connect(Form1, &TForm1::FigureEdited, this, &TMainWindow::Record);
  connect(Form1, &TForm1::ViewsChanged, this, &TMainWindow::FollowViews);
  connect(Form1, &TForm1::CircleEntryAsked, this, &TMainWindow::AskCircle);
  connect(Form1, &TForm1::DraggingChanged, this, &TMainWindow::UpdateEditActions);
  connect(FigureHistory.get(), &TFigureHistory::StepsChanged, this,
          &TMainWindow::UpdateEditActions);
  connect(FigureHistory.get(), &TFigureHistory::ModifiedChanged, this, &TMainWindow::UpdateTitle);
  // Files dropped on the instructions open too: the box passes them on.
  Form1->FilterInstructionEvents(this);
  CursorTimer->setSingleShot(true);
  CursorTimer->setInterval(kPresentationCursorDelay);
  connect(CursorTimer, &QTimer::timeout, this, [this] { Form1->setCursor(Qt::BlankCursor); });
  UpdateTitle();
  UpdateEditActions();
  FollowViews(Form1->Views());
}

TMainWindow::~TMainWindow() {
  // The form outlives the history while QWidget deletes its children: its last edit (a run of
  // keys ended by the focus going) has nowhere to go. And the history, clearing itself as it
  // goes, reports a change of its clean state to a window whose file name is gone already.
  disconnect(Form1, nullptr, this, nullptr);
  FigureHistory->disconnect(this);
  // Focus moves while the children go; the menu bar is one of them.
  disconnect(qApp, nullptr, this, nullptr);
  if (Presenting)
    qApp->removeEventFilter(this);
  MenuBar->removeEventFilter(this);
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
  RecentMenu = File->addMenu(tr("Open &Recent"));
  RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  // Filled when it opens, so that a file gone since shows greyed.
  connect(RecentMenu, &QMenu::aboutToShow, this, &TMainWindow::FillRecentMenu);
  connect(AddAction(File, tr("&Save"), QKeySequence::Save), &QAction::triggered, this,
          [this] { SaveFigure(); });
  // Ctrl+Shift+S where the desktop's standard keys have none for Save As.
  const QKeySequence SaveAsKey = QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty()
                                     ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                     : QKeySequence(QKeySequence::SaveAs);
  connect(AddAction(File, tr("Save &As…"), SaveAsKey), &QAction::triggered, this,
          [this] { SaveFigureAs(); });
  File->addSeparator();
  connect(AddAction(File, tr("&Export…"), QKeySequence(tr("Ctrl+E"))), &QAction::triggered, this,
          &TMainWindow::ExportFigure);
  connect(AddAction(File, tr("Export Ani&mation…"), QKeySequence()), &QAction::triggered, this,
          &TMainWindow::ExportAnimation);
  connect(AddAction(File, tr("Print Pre&view…"), QKeySequence()), &QAction::triggered, this,
          &TMainWindow::PreviewPrint);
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
  connect(AddAction(Edit, tr("Copy Figure &as Shown"), QKeySequence()), &QAction::triggered, this,
          &TMainWindow::CopyFigureAsShown);
  Edit->addSeparator();
  // Enter on the surface opens it too, for the selected circle; a double click does not, since
  // its first click already edits by the mouse's rules.
  CircleAction = AddAction(Edit, tr("C&ircle…"), QKeySequence());
  CircleAction->setObjectName(QStringLiteral("CircleAction"));
  connect(CircleAction, &QAction::triggered, this, &TMainWindow::EditCircle);
  connect(AddAction(Edit, tr("&Make Random Circles"), QKeySequence(tr("Ctrl+R"))),
          &QAction::triggered, Form1, &TForm1::MakeRandBtnClick);
  connect(AddAction(Edit, tr("R&eset"), QKeySequence()), &QAction::triggered, Form1,
          &TForm1::ResetBtnClick);

  QMenu* View = menuBar()->addMenu(tr("&View"));
  // Two zooms: "Size" for the whole form, "Plane" for how much of the figure's plane the surface
  // shows.
  QAction* SizeIn = AddAction(View, tr("Zoom Size &In"), QKeySequence::ZoomIn);
  connect(SizeIn, &QAction::triggered, this, [this] { StepZoom(+1); });
  QAction* SizeOut = AddAction(View, tr("Zoom Size &Out"), QKeySequence::ZoomOut);
  connect(SizeOut, &QAction::triggered, this, [this] { StepZoom(-1); });
  QAction* ActualSize = AddAction(View, tr("&Actual Size"), QKeySequence(tr("Ctrl+0")));
  connect(ActualSize, &QAction::triggered, this, [this] { SetZoom(1); });
  FitAction = AddAction(View, tr("&Fit to Window"), QKeySequence(tr("Ctrl+9")));
  FitAction->setCheckable(true);
  connect(FitAction, &QAction::toggled, this, [this](bool Fit) {
    Form1->SetFitToWindow(Fit);
    if (!Fit)
      SetZoom(Form1->Zoom());
  });
  SizeActions = {SizeIn, SizeOut, ActualSize, FitAction};
  FullScreenAction = AddAction(View, tr("F&ull Screen"), QKeySequence());
  // F11 wherever the desktop's standard key for full screen is another.
  QList<QKeySequence> FullScreenKeys = QKeySequence::keyBindings(QKeySequence::FullScreen);
  if (!FullScreenKeys.contains(QKeySequence(Qt::Key_F11)))
    FullScreenKeys.prepend(QKeySequence(Qt::Key_F11));
  FullScreenAction->setShortcuts(FullScreenKeys);
  FullScreenAction->setCheckable(true);
  connect(FullScreenAction, &QAction::toggled, this,
          [this](bool Full) { Full ? showFullScreen() : showNormal(); });
  // Shift+F5 starts a presentation in the office programs a teacher knows; F5 is Animate here.
  PresentationAction =
      AddAction(View, tr("P&resentation Mode"), QKeySequence(Qt::SHIFT | Qt::Key_F5));
  PresentationAction->setObjectName(QStringLiteral("PresentationAction"));
  PresentationAction->setCheckable(true);
  connect(PresentationAction, &QAction::toggled, this, &TMainWindow::SetPresenting);

  View->addSeparator();
  // The plane's keys hold Alt, which no key of the surface, the menus or the proof window does,
  // and mirror the form's: Alt+0 as Ctrl+0, Alt+9 as Ctrl+9.
  QAction* PlaneIn = AddAction(View, tr("&Zoom Plane In"), QKeySequence(Qt::ALT | Qt::Key_Plus));
  PlaneIn->setShortcuts(
      {QKeySequence(Qt::ALT | Qt::Key_Plus), QKeySequence(Qt::ALT | Qt::Key_Equal)});
  connect(PlaneIn, &QAction::triggered, this,
          [this] { Form1->ZoomPlane(+kPlaneZoomStepsPerPress); });
  connect(AddAction(View, tr("Zoom Plan&e Out"), QKeySequence(Qt::ALT | Qt::Key_Minus)),
          &QAction::triggered, this, [this] { Form1->ZoomPlane(-kPlaneZoomStepsPerPress); });
  connect(AddAction(View, tr("&Designed Plane"), QKeySequence(Qt::ALT | Qt::Key_0)),
          &QAction::triggered, Form1, &TForm1::ShowDesignedPlane);
  connect(AddAction(View, tr("&Whole Figure"), QKeySequence(Qt::ALT | Qt::Key_9)),
          &QAction::triggered, Form1, &TForm1::ShowWholeFigure);
  FollowAction = AddAction(View, tr("&Keep Whole Figure in View"), QKeySequence());
  FollowAction->setObjectName(QStringLiteral("FollowAction"));
  FollowAction->setCheckable(true);
  connect(FollowAction, &QAction::toggled, Form1, &TForm1::SetFollowingWholeFigure);
  connect(Form1, &TForm1::FollowingChanged, FollowAction, &QAction::setChecked);
  QMenu* Pan = View->addMenu(tr("Pan t&he Plane"));
  struct TPanItem {
    QString Text;
    Qt::Key Key;
    int32_t DX, DY;
  };
  // Each names the way the view goes over the plane: Left shows more of what lies to the left.
  for (const TPanItem& Item : {TPanItem{tr("&Left"), Qt::Key_Left, kPlanePanStep, 0},
                               TPanItem{tr("&Right"), Qt::Key_Right, -kPlanePanStep, 0},
                               TPanItem{tr("&Up"), Qt::Key_Up, 0, kPlanePanStep},
                               TPanItem{tr("&Down"), Qt::Key_Down, 0, -kPlanePanStep}})
    connect(AddAction(Pan, Item.Text, QKeySequence(Qt::ALT | Item.Key)), &QAction::triggered, this,
            [this, DX = Item.DX, DY = Item.DY] { Form1->PanPlane(DX, DY); });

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
      {"InternalTangentsAction", tr("Internal Tan&gents"), Qt::Key_F6, &TViews::InternalTangents},
      {"AxesAction", tr("Centres and A&xes"), Qt::Key_F7, &TViews::Axes},
      {"LabelsAction", tr("&Labels"), Qt::Key_F8, &TViews::Labels},
      {"StraightnessAction", tr("&Straightness"), Qt::Key_F9, &TViews::Straightness},
      {"MenelausAction", tr("&Menelaus"), Qt::Key_F4, &TViews::Menelaus},
      {"ThickLinesAction", tr("&Thick Lines"), Qt::Key_F12, &TViews::ThickLines},
  };
  const auto AddView = [&](const TViewItem& Item, QMenu* Into) {
    QAction* Action = AddAction(Into, Item.Text, QKeySequence(Item.Key));
    Action->setObjectName(QString::fromLatin1(Item.Name));
    if (Item.Field == &TViews::ThickLines)
      ThickLinesAction = Action;
    Action->setCheckable(true);
    connect(Action, &QAction::toggled, this, [this, Field = Item.Field](bool On) {
      TViews Views = Form1->Views();
      Views.*Field = On;
      Form1->SetViews(Views);
    });
    ViewActions.emplace_back(Action, Item.Field);
  };
  for (const TViewItem& Item : ViewItems)
    AddView(Item, View);
  QAction* Animate = AddAction(View, tr("A&nimate"), QKeySequence(Qt::Key_F5));
  Animate->setObjectName(QStringLiteral("AnimateAction"));
  Animate->setCheckable(true);
  connect(Animate, &QAction::triggered, Form1, &TForm1::SetAnimating);
  connect(Form1, &TForm1::AnimatingChanged, Animate, &QAction::setChecked);
  View->addSeparator();
  // The construction step by step, with a pair of keys of its own beside Page Down and Page Up,
  // which the surface keeps for resizing while a circle is selected; a menu of its own, where its
  // items have access keys the View menu has no room left for.
  QMenu* Construction = View->addMenu(tr("&Construction"));
  AddView({"ConstructionAction", tr("&Construction Steps"), Qt::Key_F2, &TViews::Construction},
          Construction);
  NextStepAction = AddAction(Construction, tr("N&ext Step"), QKeySequence(Qt::Key_F3));
  NextStepAction->setObjectName(QStringLiteral("NextStepAction"));
  connect(NextStepAction, &QAction::triggered, this, [this] { Form1->StepConstruction(+1); });
  PreviousStepAction =
      AddAction(Construction, tr("P&revious Step"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
  PreviousStepAction->setObjectName(QStringLiteral("PreviousStepAction"));
  connect(PreviousStepAction, &QAction::triggered, this, [this] { Form1->StepConstruction(-1); });
  View->addSeparator();
  QAction* Proof = AddAction(View, tr("&Proof in Space"), QKeySequence());
  Proof->setObjectName(QStringLiteral("ProofAction"));
  connect(Proof, &QAction::triggered, this, &TMainWindow::ShowProofInSpace);

  QMenu* Help = menuBar()->addMenu(tr("&Help"));
  connect(AddAction(Help, tr("The &Theorem"), QKeySequence::HelpContents), &QAction::triggered,
          this, [] { QDesktopServices::openUrl(QUrl(QString::fromUtf8(TForm1::FooterAddress))); });
  QAction* Shortcuts = AddAction(Help, tr("&Keyboard Shortcuts"), QKeySequence());
  Shortcuts->setObjectName(QStringLiteral("ShortcutsAction"));
  connect(Shortcuts, &QAction::triggered, this, &TMainWindow::ShowKeyboardShortcuts);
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

  // Every item's key works while the menu bar is hidden, as it is while presenting: Qt 6.4 fires
  // no shortcut of an action whose only widgets are hidden, so each is the window's too.
  for (QMenu* Menu : menuBar()->findChildren<QMenu*>())
    for (QAction* Action : Menu->actions())
      if (!Action->isSeparator() && !Action->menu())
        addAction(Action);
}

QString TMainWindow::FigureName() const {
  return Path.isEmpty() ? tr("Untitled") : QFileInfo(Path).fileName();
}

QString TMainWindow::DisplayName() const {
  return ShownName(FigureName());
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
  const TFigureHistory& Steps = *FigureHistory;
  UndoAction->setEnabled(!Dragging && Steps.CanUndo());
  RedoAction->setEnabled(!Dragging && Steps.CanRedo());
  UndoAction->setText(Steps.CanUndo() ? tr("&Undo %1").arg(Steps.UndoText()) : tr("&Undo"));
  RedoAction->setText(Steps.CanRedo() ? tr("&Redo %1").arg(Steps.RedoText()) : tr("&Redo"));
  CircleAction->setEnabled(!Dragging && Form1->Figure().CircleCount > 0);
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

bool TMainWindow::HasUnsavedFigure() const {
  return Path.isEmpty() ? Form1->Figure().CircleCount > 0 : FigureHistory->IsModified();
}

bool TMainWindow::MayDiscardFigure(TDialogs::TOccasion Occasion) {
  if (!HasUnsavedFigure())
    return true;
  switch (Dialogs->AskSaveChanges(this, DisplayName(), Occasion)) {
  case TDialogs::TAnswer::Save:
    return SaveFigure();
  case TDialogs::TAnswer::Discard:
    return true;
  case TDialogs::TAnswer::Cancel:
    return false;
  }
  return false;
}

QString TMainWindow::DialogFolder() const {
  return StartFolder(
      Path, LastFolder, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
      QDir::homePath(), [](const QString& Folder) { return QFileInfo(Folder).isDir(); });
}

void TMainWindow::NewFigure() {
  Form1->FinishEdit();
  if (Form1->IsDragging() || !MayDiscardFigure(TDialogs::TOccasion::New))
    return;
  const TFigure Before = Form1->Figure();
  TFigure Empty = Before;
  Empty.ResetFigure();
  Form1->SetFigure(Empty);
  Form1->ResetPlaneView();
  Path.clear();
  Stamp = {};
  if (!ShowsSameFigure(Before, Empty))
    Record(Before, Empty, tr("New"));
  UpdateTitle();
}

bool TMainWindow::OpenFile(const QString& FileName) {
  Form1->FinishEdit();
  if (NamesUndecodableFile(FileName)) {
    Dialogs->ShowError(this, NotUtf8NameMessage(FileName, false));
    return false;
  }
  // Stamped before it is read: a change in between shows as a change, never the other way.
  const TFileStamp Opened = StampFile(FileName, kFigureFileMaxSize);
  const TReadResult Read = ReadFigureFile(FileName);
  if (!Read.Ok) {
    Dialogs->ShowError(this, Read.Error);
    return false;
  }
  Form1->SetFigure(Read.Figure);
  // A file that keeps a plane view of its own would set it here instead.
  Form1->ResetPlaneView();
  // A file's lesson shows what it keeps; a file without one leaves the views as they are.
  if (Read.HasLesson)
    Form1->SetViews(Read.Lesson.Views);
  Path = QFileInfo(FileName).absoluteFilePath();
  Stamp = Opened;
  AskedAbout = {};
  LastFolder = QFileInfo(Path).path();
  FigureHistory->Restart();
  UpdateEditActions();
  UpdateTitle();
  RememberFile(Path);
  if (!Read.LessonNote.isEmpty())
    Dialogs->ShowNote(this, Read.LessonNote);
  return true;
}

TLesson TMainWindow::ShownLesson() const {
  return {Form1->Views()};
}

void TMainWindow::OpenFigure() {
  Form1->FinishEdit();
  if (Form1->IsDragging() || !MayDiscardFigure(TDialogs::TOccasion::Opening))
    return;
  if (const QString FileName = Dialogs->OpenFileName(this, DialogFolder()); !FileName.isEmpty())
    OpenFile(FileName);
}

bool TMainWindow::SaveFile(const QString& FileName) {
  Form1->FinishEdit();
  QString Error;
  // Written, such a name would make another file than the one chosen.
  if (NamesUndecodableFile(FileName))
    Error = NotUtf8NameMessage(FileName, true);
  if (!Error.isEmpty() || !WriteFigureFile(FileName, Form1->Figure(), Error, ShownLesson())) {
    Dialogs->ShowError(this, Error);
    return false;
  }
  Path = QFileInfo(FileName).absoluteFilePath();
  Stamp = StampWritten(Path, FigureFileBytes(Form1->Figure(), ShownLesson()));
  AskedAbout = {};
  LastFolder = QFileInfo(Path).path();
  FigureHistory->MarkSaved();
  UpdateTitle();
  RememberFile(Path);
  return true;
}

bool TMainWindow::FileChangedOnDisk(TFileStamp& Now) const {
  Now = StampFile(Path, kFigureFileMaxSize);
  return ChangedSince(Stamp, Now);
}

bool TMainWindow::SaveFigure() {
  if (Path.isEmpty())
    return SaveFigureAs();
  Form1->FinishEdit();
  // Another program's change is never written over unasked; a file that has gone is saved again.
  if (TFileStamp Now; FileChangedOnDisk(Now)) {
    AskedAbout = Now;
    switch (Dialogs->AskSaveOverChanged(this, DisplayName(), FigureHistory->IsModified())) {
    case TDialogs::TChangedAnswer::Overwrite:
      break;
    case TDialogs::TChangedAnswer::Reload:
      Reload();
      return false;
    case TDialogs::TChangedAnswer::Cancel:
      return false;
    }
  }
  return SaveFile(Path);
}

bool TMainWindow::SaveFigureAs() {
  const QString Folder = DialogFolder();
  QString Suggested = Path.isEmpty() ? Folder : QDir(Folder).filePath(QFileInfo(Path).fileName());
  for (;;) {
    const TFinalName Final =
        FinalFileName(Dialogs->SaveFileName(this, Suggested), QLatin1String(kFigureFileSuffix),
                      {QLatin1String(kFigureFileSuffix)},
                      [](const QString& File) { return QFileInfo::exists(File); });
    if (Final.Path.isEmpty())
      return false;
    // Declining to replace goes back to the dialog, as the dialog's own question does.
    if (!Final.AskReplace || Dialogs->AskReplace(this, Final.Path))
      return SaveFile(Final.Path);
    Suggested = Final.Path;
  }
}

TProgramSettings& TMainWindow::Settings() {
  if (!ProgramSettings)
    ProgramSettings = std::make_unique<TProgramSettings>();
  return *ProgramSettings;
}

void TMainWindow::ExportFigure() {
  Export(Settings().LastExport());
}

void TMainWindow::ExportAnimation() {
  TDialogs::TExportChoice Start = Settings().LastExport();
  if (!IsAnimation(Start.Kind))
    Start.Kind = TExportKind::Gif;
  Export(Start);
}

void TMainWindow::Export(TDialogs::TExportChoice Start) {
  Form1->FinishEdit();
  const QString Folder = DialogFolder();
  Start.Path = Path.isEmpty() ? Folder
                              : QDir(Folder).filePath(QFileInfo(Path).completeBaseName() +
                                                      QLatin1Char('.') + ExportSuffix(Start.Kind));
  QStringList Suffixes;
  for (const TExportKind Kind : kNamedExportKinds)
    Suffixes.append(ExportSuffix(Kind));
  for (;;) {
    const auto Choice = Dialogs->ExportChoice(this, Start);
    if (!Choice || Choice->Path.isEmpty())
      return;
    Settings().SetLastExport(*Choice);
    // A name that says PNG, SVG, PDF, TikZ, GIF or WebP gets what it says, so that no file's
    // contents belie its name; any other name gets the chosen type and its extension.
    const TFinalName Final =
        FinalFileName(Choice->Path, ExportSuffix(Choice->Kind), Suffixes,
                      [](const QString& File) { return QFileInfo::exists(File); });
    if (!MayExportTo(this, Final.Path))
      return;
    if (Final.AskReplace && !Dialogs->AskReplace(this, Final.Path)) {
      Start = *Choice;
      Start.Path = Final.Path;
      continue;
    }
    TDialogs::TExportChoice Chosen = *Choice;
    Chosen.Kind = ExportKindFromFileName(Final.Path);
    // The scale chosen goes with the type chosen; a name that says another type is drawn at 1.
    if (Chosen.Kind != Choice->Kind)
      Chosen.Scale = 1;
    if (IsAnimation(Chosen.Kind)) {
      if (WriteAnimation(Chosen, Final.Path))
        LastFolder = QFileInfo(Final.Path).absolutePath();
      return;
    }
    const QByteArray Bytes =
        FigureExport(Chosen.Kind, Form1->Figure(), Chosen.Scale, DefaultFigureTitle(),
                     Form1->Views(), Chosen.Border, ExportView(Chosen.AsShown));
    QString Error;
    if (Bytes.isEmpty())
      Dialogs->ShowError(this, tr("%1 cannot be exported: choose a PNG, SVG, PDF, TikZ, GIF or "
                                  "WebP file.")
                                   .arg(ShownName(QFileInfo(Final.Path).fileName())));
    else if (!WriteFileAtomically(Final.Path, Bytes, Error))
      Dialogs->ShowError(this, Error);
    else
      LastFolder = QFileInfo(Final.Path).absolutePath();
    return;
  }
}

bool TMainWindow::MayExportTo(QWidget* Parent, const QString& File) {
  if (IsSameFile(File, Path)) {
    Dialogs->ShowError(Parent, tr("Cannot export to “%1”: it is the open figure's own file.")
                                   .arg(ShownName(QFileInfo(File).fileName())));
    return false;
  }
  if (NamesUndecodableFile(File)) {
    Dialogs->ShowError(Parent, NotUtf8NameMessage(File, true));
    return false;
  }
  return true;
}

void TMainWindow::ExportProofPicture(TExportKind Kind, int Scale) {
  const QString Folder = DialogFolder();
  const QString Base =
      (Path.isEmpty() ? QString() : QFileInfo(Path).completeBaseName() + QLatin1Char('-')) +
      QStringLiteral("proof-in-space");
  QString Suggested = QDir(Folder).filePath(Base + QLatin1Char('.') + ExportSuffix(Kind));
  const QStringList Suffixes{ExportSuffix(TExportKind::Png), ExportSuffix(TExportKind::Svg)};
  for (;;) {
    // As for the figure, a name that says PNG or SVG gets what it says; a PNG named in place of
    // an SVG is drawn at 1.
    const TFinalName Final =
        FinalFileName(Dialogs->PictureFileName(ProofWindow, Suggested, Kind), ExportSuffix(Kind),
                      Suffixes, [](const QString& File) { return QFileInfo::exists(File); });
    if (Final.Path.isEmpty() || !MayExportTo(ProofWindow, Final.Path))
      return;
    if (Final.AskReplace && !Dialogs->AskReplace(ProofWindow, Final.Path)) {
      Suggested = Final.Path;
      continue;
    }
    const TExportKind Named = ExportKindFromFileName(Final.Path);
    const QByteArray Bytes = Named == TExportKind::Svg
                                 ? ProofWindow->PictureSvg()
                                 : ProofWindow->PicturePng(Named == Kind ? Scale : 1);
    QString Error;
    if (Bytes.isEmpty())
      Dialogs->ShowError(ProofWindow, tr("The picture of the proof could not be made."));
    else if (!WriteFileAtomically(Final.Path, Bytes, Error))
      Dialogs->ShowError(ProofWindow, Error);
    else
      LastFolder = QFileInfo(Final.Path).absolutePath();
    return;
  }
}

bool TMainWindow::WriteAnimation(const TDialogs::TExportChoice& Choice, const QString& File) {
  TAnimationSettings Animation;
  Animation.Kind = Choice.Kind;
  Animation.Seconds = Choice.Seconds;
  Animation.FramesPerSecond = Choice.FramesPerSecond;
  Animation.Scale = std::clamp(Choice.Scale, kMinAnimationScale, kMaxAnimationScale);
  Animation.Border = Choice.Border;
  Animation.View = ExportView(Choice.AsShown);
  // A new drift each time, as Animate starts one.
  Animation.Seed = ClockSeed();
  if (!TakesFrameRate(Animation.Kind, Animation.FramesPerSecond))
    Animation.FramesPerSecond = kDefaultAnimationFps;
  bool Cancelled = false;
  const QByteArray Bytes =
      FigureAnimation(Form1->Figure(), Form1->Views(), Animation, [&](int Done, int Total) {
        Cancelled = !Dialogs->ShowProgress(this, Done, Total);
        return !Cancelled;
      });
  Dialogs->EndProgress();
  // Nothing is written until every frame is made: a cancel leaves the old file as it was.
  if (Cancelled)
    return false;
  QString Error;
  if (Bytes.isEmpty())
    Error = tr("The animation of the figure could not be made.");
  else if (WriteFileAtomically(File, Bytes, Error))
    return true;
  Dialogs->ShowError(this, Error);
  return false;
}

void TMainWindow::CheckFileOnDisk() {
  // Not over another dialog or a drag, and not again while its own question is up.
  if (Path.isEmpty() || CheckingFile || QApplication::activeModalWidget() || Form1->IsDragging())
    return;
  TFileStamp Now;
  // Once per change of the bytes: a touch after Keep Mine is no new change.
  if (!FileChangedOnDisk(Now) || (AskedAbout.Exists && !ChangedSince(AskedAbout, Now)))
    return;
  AskedAbout = Now;
  CheckingFile = true;
  const bool Again = Dialogs->AskReloadChanged(this, DisplayName(), FigureHistory->IsModified());
  CheckingFile = false;
  if (Again)
    Reload();
}

void TMainWindow::Reload() {
  // What the file holds now is not the figure on screen, whatever it is: a file that no longer
  // opens leaves the figure unsaved, so that closing asks.
  if (!OpenFile(Path)) {
    FigureHistory->MarkUnsaved();
    UpdateTitle();
  }
}

QString TMainWindow::PrintFileFault(const QString& File) const {
  if (IsSameFile(File, Path))
    return tr("Cannot print to “%1”: it is the open figure's own file.")
        .arg(ShownName(QFileInfo(File).fileName()));
  if (NamesUndecodableFile(File))
    return NotUtf8NameMessage(File, true);
  if (QString Error; !MayWriteFile(File, Error))
    return Error;
  return {};
}

void TMainWindow::PrintFigure() {
  Form1->FinishEdit();
  QPrinter Printer(QPrinter::HighResolution);
  PrintOn(Printer);
}

void TMainWindow::PrintOn(QPrinter& Printer) {
  Printer.setDocName(FigureName());
  const QString Base = Path.isEmpty() ? FigureName() : QFileInfo(Path).completeBaseName();
  const QString Suggested = QDir(DialogFolder()).filePath(Base + QStringLiteral(".pdf"));
  TSurfaceBorder Border = Settings().PrintBorder();
  if (!Dialogs->ChoosePrinter(
          this, Printer, Suggested, [this](const QString& File) { return PrintFileFault(File); },
          Border, PrintAsShown))
    return;
  Settings().SetPrintBorder(Border);
  const QString File = Printer.outputFileName();
  const bool ToFile = Printer.outputFormat() == QPrinter::PdfFormat && !File.isEmpty();
  // Asked again: the dialog may be another than the desktop's, and the file may have changed.
  if (const QString Why = ToFile ? PrintFileFault(File) : QString(); !Why.isEmpty()) {
    Dialogs->ShowError(this, Why);
    return;
  }
  QString Error;
  if (!PrintFigureAsChosen(Printer, Form1->Figure(), Form1->Views(), FigureName(), Error, Border,
                           ExportView(PrintAsShown)))
    Dialogs->ShowError(this, Error);
  else if (ToFile)
    LastFolder = QFileInfo(File).absolutePath();
}

void TMainWindow::PreviewPrint() {
  Form1->FinishEdit();
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setDocName(FigureName());
  const TFigure Figure = Form1->Figure();
  const TViews Views = Form1->Views();
  const TSurfaceBorder Border = Settings().PrintBorder();
  const TPlaneView View = ExportView(PrintAsShown);
  // The page exactly as PrintFigure lays it out: within the printable area and the margins.
  const auto Paint = [&](QPrinter& On) {
    QPainter Painter;
    if (Painter.begin(&On))
      PaintFigureOnPage(Painter, PrintArea(On), Figure, Views, Border, View);
  };
  if (Dialogs->PreviewPrint(this, Printer, Paint))
    PrintOn(Printer);
}

QStringList TMainWindow::RecentFiles() {
  return Settings().RecentFiles();
}

void TMainWindow::RememberFile(const QString& FileName) {
  Settings().SetRecentFiles(WithRecentFile(Settings().RecentFiles(), FileName));
}

void TMainWindow::FillRecentMenu() {
  RecentMenu->clear();
  const QStringList Files = RecentFiles();
  QStringList Names;
  for (const QString& File : Files)
    Names.append(QFileInfo(File).fileName());
  bool Missing = false;
  for (qsizetype I = 0; I < Files.size(); ++I) {
    const QFileInfo Info(Files[I]);
    // Two figures of one name are told apart by their folders.
    QString Shown = ShownName(Names[I]);
    if (Names.count(Names[I]) > 1)
      Shown = tr("%1 (in %2)").arg(Shown, ShownName(Info.absolutePath()));
    Shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* Item = RecentMenu->addAction(tr("&%1 %2").arg(I + 1).arg(Shown));
    Item->setStatusTip(ShownName(Files[I]));
    Item->setToolTip(ShownName(Files[I]));
    // Only asked whether it is there: a recent file is never read before it is chosen.
    const bool There = Info.isFile();
    Missing = Missing || !There;
    Item->setEnabled(There);
    connect(Item, &QAction::triggered, this, [this, I] { OpenRecent(static_cast<int>(I)); });
  }
  RecentMenu->addSeparator();
  QAction* Remove = RecentMenu->addAction(tr("Remove &Missing Files"));
  Remove->setEnabled(Missing);
  connect(Remove, &QAction::triggered, this, &TMainWindow::RemoveMissingRecentFiles);
  QAction* Clear = RecentMenu->addAction(tr("&Clear Recent Files"));
  Clear->setEnabled(!Files.isEmpty());
  connect(Clear, &QAction::triggered, this, &TMainWindow::ClearRecentFiles);
}

void TMainWindow::OpenRecent(int Index) {
  const QStringList Files = RecentFiles();
  if (Index < 0 || Index >= Files.size())
    return;
  Form1->FinishEdit();
  if (Form1->IsDragging() || !MayDiscardFigure(TDialogs::TOccasion::Opening))
    return;
  // Saving the figure first puts it at the top: the file chosen is the one read before.
  OpenFile(Files[Index]);
}

void TMainWindow::RemoveMissingRecentFiles() {
  QStringList Files = RecentFiles();
  Files.removeIf([](const QString& File) { return !QFileInfo(File).isFile(); });
  Settings().SetRecentFiles(Files);
}

void TMainWindow::ClearRecentFiles() {
  Settings().SetRecentFiles({});
}

void TMainWindow::CopyFigure() {
  Form1->FinishEdit();
  QGuiApplication::clipboard()->setMimeData(FigureMimeData(
      Form1->Figure(), FigureFileBytes(Form1->Figure(), ShownLesson()), Form1->Views()));
}

void TMainWindow::CopyFigureAsShown() {
  Form1->FinishEdit();
  QGuiApplication::clipboard()->setMimeData(FigureMimeData(
      Form1->Figure(), FigureFileBytes(Form1->Figure()), Form1->Views(), Form1->PlaneView()));
}

TPlaneView TMainWindow::ExportView(bool AsShown) const {
  return AsShown ? Form1->PlaneView() : kDesignedPlaneView;
}

void TMainWindow::ShowProofInSpace() {
  if (!ProofWindow) {
    ProofWindow = new TProofWindow(this);
    // Every change of the figure, a drag's every move, a key, an animation frame, an opened
    // file or an undo, ends in a repaint of the surface: the proof follows what it shows.
    connect(Form1, &TForm1::SurfacePainted, ProofWindow,
            [this] { ProofWindow->SetFigure(Form1->Figure()); });
    connect(ProofWindow, &TProofWindow::PictureExportAsked, this, &TMainWindow::ExportProofPicture);
  }
  ProofWindow->SetFigure(Form1->Figure());
  // The part of the surface that shows on the screen, which the proof must leave in sight.
  const QWidget* Surface = Form1->findChild<QWidget*>(QStringLiteral("PaintBox1"));
  const QRect Shown = Surface->visibleRegion().boundingRect();
  ProofWindow->ShowBeside(this, QRect(Surface->mapToGlobal(Shown.topLeft()), Shown.size()));
}

QSize TMainWindow::SizeForForm() const {
  return Form1->ZoomedSize() + QSize(0, menuBar()->sizeHint().height());
}

void TMainWindow::ZoomForm(qreal Zoom) {
  if (FitAction->isChecked()) {
    const QSignalBlocker Blocker(FitAction);
    FitAction->setChecked(false);
  }
  Form1->SetZoom(Zoom);
}

void TMainWindow::SetZoom(qreal Zoom) {
  ZoomForm(Zoom);
  if (!isFullScreen() && !isMaximized()) {
    // The window grows or shrinks with the form, as far as the screen allows.
    const QSize Available = screen()->availableGeometry().size() - FrameMargins();
    resize(SizeForForm().boundedTo(Available));
    if (const QPoint Inside = InsideScreen(pos()); Inside != pos())
      move(Inside);
  }
}

namespace {

// The zoom one step up (Direction > 0) or down from Now.
qreal NextZoom(qreal Now, int Direction) {
  static constexpr qreal Steps[] = {0.5, 0.67, 0.75, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};
  if (Direction > 0) {
    for (const qreal Step : Steps)
      if (Step > Now + 1e-6)
        return Step;
  } else {
    for (auto It = std::rbegin(Steps); It != std::rend(Steps); ++It)
      if (*It < Now - 1e-6)
        return *It;
  }
  return Now;
}

} // namespace

void TMainWindow::StepZoom(int Direction) {
  SetZoom(NextZoom(Form1->Zoom(), Direction));
}

void TMainWindow::WheelZoom(int Steps, QPoint At) {
  // Presenting, the surface takes the whole window whatever the zoom.
  if (Presenting)
    return;
  qreal Zoom = Form1->Zoom();
  for (int I = 0; I < std::abs(Steps); ++I)
    Zoom = NextZoom(Zoom, Steps);
  const QPointF Spot = Form1->DesignedPointAt(FormArea->FormPointAt(At));
  ZoomForm(Zoom);
  FormArea->ScrollTo(Form1->PositionOf(Spot), At);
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
    const int MenuBarHeight = menuBar()->sizeHint().height();
    const qreal Fit = std::min(qreal(Room.width()) / D.width(),
                               qreal(Room.height() - MenuBarHeight) / D.height());
    SetZoom(std::max(TForm1::kMinZoom, std::floor(Fit * 100) / 100));
  }
  resize(SizeForForm().boundedTo(Room));
  KeepOnScreen();
}

QPoint TMainWindow::InsideScreen(QPoint TopLeft) const {
  const QRect Available = screen()->availableGeometry();
  const QSize Outer = size() + FrameMargins();
  // Never with the title bar above or the footer below the available area.
  return {
      std::max(Available.left(), std::min(TopLeft.x(), Available.right() - Outer.width() + 1)),
      std::max(Available.top(), std::min(TopLeft.y(), Available.bottom() - Outer.height() + 1))};
}

void TMainWindow::KeepOnScreen() {
  const QRect Available = screen()->availableGeometry();
  const QSize Outer = size() + FrameMargins();
  move(InsideScreen(Available.center() - QPoint(Outer.width() / 2, Outer.height() / 2)));
}

void TMainWindow::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // Decoding the icon's images is left until the window is on screen, so that it shows sooner.
  if (!IconSet) {
    IconSet = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
  }
}

void TMainWindow::changeEvent(QEvent* Event) {
  QMainWindow::changeEvent(Event);
  // Asked once the activation is over, not in the middle of it.
  if (Event->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, &TMainWindow::CheckFileOnDisk);
  if (Event->type() != QEvent::WindowStateChange)
    return;
  // Full screen by the menu, or by the desktop's own key: the form sits in the middle of it.
  Form1->SetCentred(isFullScreen());
  const QSignalBlocker Blocker(FullScreenAction);
  FullScreenAction->setChecked(isFullScreen());
}

void TMainWindow::closeEvent(QCloseEvent* Event) {
  Form1->FinishEdit();
  if (Form1->IsDragging() || !MayDiscardFigure(TDialogs::TOccasion::Closing)) {
    Event->ignore();
    return;
  }
  Event->accept();
  if (KeepsSession) {
    Settings().SetLastViews(Form1->Views());
    Settings().SetLastZoom({Form1->Zoom(), Form1->FitsToWindow()});
  }
}

void TMainWindow::RestoreSession() {
  KeepsSession = true;
  if (const std::optional<TViews> Views = Settings().LastViews())
    Form1->SetViews(*Views);
  if (const auto Zoom = Settings().LastZoom()) {
    SetZoom(Zoom->Zoom);
    if (Zoom->Fit)
      FitAction->setChecked(true);
  }
}

QString TMainWindow::DroppedFigureFile(const QMimeData* Data, bool* NotUtf8) {
  if (!Data || !Data->hasUrls())
    return {};
  for (const QUrl& Url : Data->urls()) {
    if (!Url.isLocalFile() ||
        QFileInfo(Url.toLocalFile())
                .suffix()
                .compare(QLatin1String(kFigureFileSuffix), Qt::CaseInsensitive) != 0)
      continue;
    // The address carries the name's bytes in its percent-encoding: bytes that are not UTF-8
    // are told from there, not guessed from the decoded name.
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString Name =
        Utf8.decode(QByteArray::fromPercentEncoding(Url.path(QUrl::FullyEncoded).toLatin1()));
    if (NotUtf8)
      *NotUtf8 = Utf8.hasError();
    return Url.host().isEmpty() && !Utf8.hasError() ? Name : Url.toLocalFile();
  }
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
  bool NotUtf8 = false;
  const QString FileName = DroppedFigureFile(Event->mimeData(), &NotUtf8);
  if (FileName.isEmpty())
    return;
  Event->acceptProposedAction();
  if (NotUtf8)
    Dialogs->ShowError(this, NotUtf8NameMessage(FileName, false));
  else if (!Form1->IsDragging() && MayDiscardFigure(TDialogs::TOccasion::Opening))
    OpenFile(FileName);
}

void TMainWindow::FollowViews(const TViews& Views) {
  for (const auto& [Action, Field] : ViewActions) {
    const QSignalBlocker Blocker(Action);
    Action->setChecked(Views.*Field);
  }
  NextStepAction->setEnabled(Views.Construction);
  PreviousStepAction->setEnabled(Views.Construction);
}

bool TMainWindow::LeaveConstructionSteps() {
  TViews Views = Form1->Views();
  if (!Views.Construction)
    return false;
  Views.Construction = false;
  Form1->SetViews(Views);
  return true;
}

void TMainWindow::EditCircle() {
  Form1->FinishEdit();
  const TFigure& F = Form1->Figure();
  if (F.CircleCount > 0)
    AskCircle(F.SelectedCircle() != 0 ? F.SelectedCircle() : 1);
}

void TMainWindow::AskCircle(int Circle) {
  if (Form1->IsDragging())
    return;
  if (const auto Choice = Dialogs->AskCircle(this, Form1->Figure(), Circle))
    Form1->SetCircle(Choice->Circle, Choice->Value);
}

void TMainWindow::ShowKeyboardShortcuts() {
  if (!ShortcutsDialog) {
    ShortcutsDialog = new TShortcutsDialog(this, KeyboardShortcutRows(*menuBar()));
    ShortcutsDialog->setAttribute(Qt::WA_DeleteOnClose);
  }
  ShortcutsDialog->show();
  ShortcutsDialog->raise();
  ShortcutsDialog->activateWindow();
}

bool TMainWindow::LeaveFullScreen() {
  if (!isFullScreen())
    return false;
  FullScreenAction->setChecked(false);
  return true;
}

bool TMainWindow::LeavePresentation() {
  if (!Presenting)
    return false;
  PresentationAction->setChecked(false);
  return true;
}

void TMainWindow::SetPresenting(bool On) {
  if (On == Presenting)
    return;
  Presenting = On;
  {
    const QSignalBlocker Blocker(PresentationAction);
    PresentationAction->setChecked(On);
  }
  for (QAction* Action : SizeActions)
    Action->setEnabled(!On);
  if (On) {
    // Thick Lines for the back of the room, while it lasts: what was chosen comes back after.
    ThickLinesBefore = ThickLinesAction->isChecked();
    FocusBefore = QApplication::focusWidget();
    // The figure stays editable by keys. Given to the surface before the instructions that may
    // have them hide, which would pass them on as Tab does and show the keyboard's focus frame.
    Form1->findChild<QWidget*>(QStringLiteral("PaintBox1"))->setFocus(Qt::OtherFocusReason);
    MenuBar->hide();
    // Laid out now, not when the layout's request arrives: the form takes the room at once.
    layout()->activate();
    Form1->SetPresenting(true);
    FormArea->FollowForm();
    ThickLinesAction->setChecked(true);
    qApp->installEventFilter(this);
    CursorTimer->start();
    return;
  }
  qApp->removeEventFilter(this);
  CursorTimer->stop();
  Form1->unsetCursor();
  ThickLinesAction->setChecked(ThickLinesBefore);
  Form1->SetPresenting(false);
  MenuBar->show();
  layout()->activate();
  FormArea->FollowForm();
  if (FocusBefore && FocusBefore->window() == this)
    FocusBefore->setFocus(Qt::OtherFocusReason);
}

bool TMainWindow::Escape() {
  // One thing per press, the first in this order that has something to leave: the surface's
  // selection (the surface keeps the key while it has one to clear), the construction steps, the
  // presentation mode, Full Screen. A mode of the window takes its place in this list.
  using TStep = bool (TMainWindow::*)();
  static constexpr TStep Steps[] = {&TMainWindow::LeaveConstructionSteps,
                                    &TMainWindow::LeavePresentation, &TMainWindow::LeaveFullScreen};
  for (const TStep Step : Steps)
    if ((this->*Step)())
      return true;
  return false;
}

void TMainWindow::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() == Qt::Key_Escape && Escape())
    Event->accept();
  else
    QMainWindow::keyPressEvent(Event);
}

bool TMainWindow::HandKeyBack(const QKeyEvent* Key) {
  QWidget* Back = FocusBeforeMenuBar;
  if (!TMemo::IsSharedKey(Key) || !MenuBar->hasFocus() || !Back || Back->window() != this)
    return false;
  // Asked as the window asks the control with the focus, before a shortcut runs.
  QKeyEvent Ask(QEvent::ShortcutOverride, Key->key(), Key->modifiers(), Key->text(),
                Key->isAutoRepeat(), static_cast<quint16>(Key->count()));
  Ask.ignore();
  QCoreApplication::sendEvent(Back, &Ask);
  if (!Ask.isAccepted())
    return false;
  // The menu bar leaves its keyboard mode, and the key goes where the focus is now.
  Back->setFocus(Qt::PopupFocusReason);
  return true;
}

bool TMainWindow::eventFilter(QObject* Watched, QEvent* Event) {
  // Presenting, every move of the pointer over the window shows it again for a while.
  if (Presenting && Event->type() == QEvent::MouseMove) {
    if (const auto* Widget = qobject_cast<QWidget*>(Watched); Widget && Widget->window() == this) {
      Form1->unsetCursor();
      CursorTimer->start();
    }
  }
  // A menu opened by its key and closed by Escape leaves the focus on the menu bar until a second
  // Escape; meanwhile a shared key the control it came from would use (the instructions' own
  // undo) still goes to that control, as it would have without the menu.
  if (Watched == MenuBar && Event->type() == QEvent::ShortcutOverride &&
      HandKeyBack(static_cast<QKeyEvent*>(Event))) {
    Event->accept();
    return true;
  }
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
