#include "app/Dialogs.h"

#include "app/CircleDialog.h"
#include "app/ExportDialog.h"
#include "document/FileAccess.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>

namespace {

QString FigureFilter() {
  return QCoreApplication::translate("TDialogs", "Figures (*.monge)");
}

// A message box titled with the program's name alone: the desktop adds that name to a title
// without it, which would name the program twice.
class TMessage : public QMessageBox {
public:
  // The box starts with no buttons. Each caller adds its own before exec, either standard ones or
  // ones whose pointers it compares afterwards.
  TMessage(QWidget* Parent, Icon Kind, const QString& Text, const QString& Detail)
      : QMessageBox(Kind, QGuiApplication::applicationDisplayName(), Text, NoButton, Parent) {
    setInformativeText(Detail);
  }
};

// Icons and kinds of the files a dialog lists, from what the listing knows already and the names'
// extensions: Qt's own provider reads each file for its MIME type on the dialog's thread, and a
// file of the system such as /proc/kmsg never ends, holding the dialog for ever.
class TQuietIconProvider : public QFileIconProvider {
public:
  using QFileIconProvider::icon;

  QIcon icon(const QFileInfo& Info) const override {
    if (Info.isDir())
      return icon(Folder);
    const QMimeType Kind = Kinds.mimeTypeForFile(Info.fileName(), QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(Kind.iconName(), QIcon::fromTheme(Kind.genericIconName(), icon(File)));
  }

  QString type(const QFileInfo& Info) const override {
    // Folders, drives and the like are named without reading anything.
    if (!Info.isFile())
      return QFileIconProvider::type(Info);
    const QMimeType Kind = Kinds.mimeTypeForFile(Info.fileName(), QMimeDatabase::MatchExtension);
    return Kind.comment().isEmpty() ? Kind.name() : Kind.comment();
  }

private:
  QMimeDatabase Kinds;
};

// Whether Event is about to click Button: the release of a press on it, Space let go, Enter, or
// its access key.
bool ClickComing(const QAbstractButton& Button, const QEvent& Event) {
  switch (Event.type()) {
  case QEvent::MouseButtonRelease: {
    const auto& Mouse = static_cast<const QMouseEvent&>(Event);
    return Mouse.button() == Qt::LeftButton && Button.isDown() &&
           Button.rect().contains(Mouse.position().toPoint());
  }
  case QEvent::KeyRelease: {
    const auto& Key = static_cast<const QKeyEvent&>(Event);
    return Key.key() == Qt::Key_Space && !Key.isAutoRepeat() && Button.isDown();
  }
  case QEvent::KeyPress: {
    const auto& Key = static_cast<const QKeyEvent&>(Event);
    return Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter;
  }
  case QEvent::Shortcut:
    return true;
  default:
    return false;
  }
}

// Qt's print dialog opens the file typed as the output to see whether it can be written, and
// opening a pipe waits for a writer for ever, inside the dialog; it also lists files through a
// completer and a file dialog of its own that read each file for its icon. This looks at the
// dialog's Print button, its Enter key and its button for choosing a file before the dialog does,
// by the names its form gives them: a name FileFault refuses keeps the dialog open with the
// reason, and files are chosen in a dialog with the quiet icons. Where the form has other names
// (another version of Qt), the dialog works as Qt made it.
class TPrintDialogGuard : public QObject {
public:
  TPrintDialogGuard(QPrintDialog& Watched, const QString& Suggested, TDialogs::TFileFault Fault,
                    QFileIconProvider& Icons)
      : Dialog(Watched), SuggestedFile(Suggested), FileFault(std::move(Fault)), IconProvider(Icons),
        FileName(Watched.findChild<QLineEdit*>(QStringLiteral("filename"))),
        Browse(Watched.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"))),
        Printers(Watched.findChild<QComboBox*>(QStringLiteral("printers"))) {
    if (auto* Buttons = Watched.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
      Print = Buttons->button(QDialogButtonBox::Ok);
    Dialog.installEventFilter(this);
    for (QAbstractButton* Button : {Print, Browse})
      if (Button)
        Button->installEventFilter(this);
    if (FileName && FileName->completer())
      if (auto* Files = qobject_cast<QFileSystemModel*>(FileName->completer()->model()))
        Files->setIconProvider(&IconProvider);
  }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // The dialog sets its own name on showing; the figure's folder is put in its place then,
    // without choosing printing to a file over a printer.
    if (Watched == &Dialog && Event->type() == QEvent::Show && !Shown) {
      Shown = true;
      if (FileName && !SuggestedFile.isEmpty())
        FileName->setText(SuggestedFile);
    }
    if (Watched == Browse && Browse && FileName && ClickComing(*Browse, *Event)) {
      Browse->setDown(false);
      ChooseFile();
      return true;
    }
    const bool Printing = (Watched == Print && Print && ClickComing(*Print, *Event)) ||
                          (Watched == &Dialog && IsEnter(*Event));
    // Only a file is tried by the dialog; a printer needs no check.
    if (!Printing || !FileName || !FileName->isEnabled())
      return false;
    const QString Why = FileFault(FileName->text());
    if (Why.isEmpty())
      return false;
    if (Print)
      Print->setDown(false);
    TMessage Box(&Dialog, QMessageBox::Warning, Why, QString());
    Box.setStandardButtons(QMessageBox::Ok);
    Box.exec();
    // Back to the name, to be put right; not every window manager hands the keyboard back.
    Dialog.activateWindow();
    FileName->setFocus();
    return true;
  }

private:
  static bool IsEnter(const QEvent& Event) {
    if (Event.type() != QEvent::KeyPress)
      return false;
    const auto& Key = static_cast<const QKeyEvent&>(Event);
    return Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter;
  }

  void ChooseFile() {
    QFileDialog Files(&Dialog, QCoreApplication::translate("TDesktopDialogs", "Print to File"),
                      FileName->text());
    Files.setIconProvider(&IconProvider);
    Files.setAcceptMode(QFileDialog::AcceptSave);
    Files.setOption(QFileDialog::DontConfirmOverwrite);
    if (Files.exec() != QDialog::Accepted || Files.selectedFiles().isEmpty())
      return;
    FileName->setText(Files.selectedFiles().constFirst());
    // Printing to a file is the dialog's last destination.
    if (Printers && Printers->count() > 0)
      Printers->setCurrentIndex(Printers->count() - 1);
  }

  QPrintDialog& Dialog;
  QString SuggestedFile;
  TDialogs::TFileFault FileFault;
  QFileIconProvider& IconProvider;
  QLineEdit* FileName;
  QAbstractButton* Browse;
  QComboBox* Printers;
  QAbstractButton* Print = nullptr;
  bool Shown = false;
};

class TDesktopDialogs : public TDialogs {
  Q_DECLARE_TR_FUNCTIONS(TDesktopDialogs)

public:
  QString OpenFileName(QWidget* Parent, const QString& Folder) override {
    return AskFileName(Parent, tr("Open Figure"), Folder, {FigureFilter()},
                       QFileDialog::AcceptOpen);
  }

  QString SaveFileName(QWidget* Parent, const QString& Suggested) override {
    return AskFileName(Parent, tr("Save Figure"), Suggested, {FigureFilter()},
                       QFileDialog::AcceptSave);
  }

  std::optional<TExportChoice> ExportChoice(QWidget* Parent, const TExportChoice& Start) override {
    TExportDialog Dialog(Parent, Start,
                         [this](QWidget* Over, const QString& Name, TExportKind Kind) {
                           return AskFileName(Over, tr("Export Figure"), Name, {FilterOf(Kind)},
                                              QFileDialog::AcceptSave);
                         });
    if (Dialog.exec() != QDialog::Accepted)
      return std::nullopt;
    return Dialog.Choice();
  }

  QString PictureFileName(QWidget* Parent, const QString& Suggested, TExportKind Kind) override {
    return AskFileName(Parent, tr("Export Picture"), Suggested, {FilterOf(Kind)},
                       QFileDialog::AcceptSave);
  }

  bool ShowProgress(QWidget* Parent, int Done, int Total) override {
    if (!Progress) {
      Progress = std::make_unique<QProgressDialog>(tr("Writing the animation…"), tr("&Cancel"), 0,
                                                   Total, Parent);
      Progress->setWindowTitle(tr("Export Figure"));
      Progress->setWindowModality(Qt::WindowModal);
      // Shown at once: the first frames already tell how long the rest will take.
      Progress->setMinimumDuration(0);
    }
    // A modal progress dialog lets the events through as its value changes: Cancel is heard.
    Progress->setValue(Done);
    return !Progress->wasCanceled();
  }

  void EndProgress() override { Progress.reset(); }

  TAnswer AskSaveChanges(QWidget* Parent, const QString& Name, TOccasion Occasion) override {
    QString Text;
    switch (Occasion) {
    case TOccasion::Closing:
      Text = tr("Save the changes to “%1” before closing?");
      break;
    case TOccasion::Opening:
      Text = tr("Save the changes to “%1” before opening another figure?");
      break;
    case TOccasion::New:
      Text = tr("Save the changes to “%1” before starting a new figure?");
      break;
    }
    TMessage Box(Parent, QMessageBox::Warning, Text.arg(Name),
                 tr("If you don't save them, your changes will be lost."));
    Box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Relabelled from the program's own translations, as Qt's may not be installed. The buttons
    // stay standard ones, so exec still returns their values.
    Box.button(QMessageBox::Save)->setText(tr("&Save"));
    Box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    Box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    Box.setDefaultButton(QMessageBox::Save);
    switch (Box.exec()) {
    case QMessageBox::Save:
      return TAnswer::Save;
    case QMessageBox::Discard:
      return TAnswer::Discard;
    // Escape and closing the box end here too, which leaves the figure and its changes alone.
    default:
      return TAnswer::Cancel;
    }
  }

  bool AskReplace(QWidget* Parent, const QString& Path) override {
    const QFileInfo File(Path);
    TMessage Box(
        Parent, QMessageBox::Warning,
        tr("“%1” already exists. Do you want to replace it?").arg(ShownName(File.fileName())),
        tr("A file of that name is already in “%1”. Replacing it writes over what it "
           "holds.")
            .arg(ShownName(File.absolutePath())));
    QPushButton* Replace = Box.addButton(tr("&Replace"), QMessageBox::DestructiveRole);
    QPushButton* Cancel = Box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    Box.setDefaultButton(Cancel);
    Box.setEscapeButton(Cancel);
    Box.exec();
    return Box.clickedButton() == Replace;
  }

  TChangedAnswer AskSaveOverChanged(QWidget* Parent, const QString& Name,
                                    bool LosesEdits) override {
    TMessage Box(Parent, QMessageBox::Warning, ChangedText(Name),
                 LosesEdits ? tr("Overwrite it with this figure, or reload it and lose your "
                                 "unsaved changes?")
                            : tr("Overwrite it with this figure, or reload it?"));
    QPushButton* Overwrite = Box.addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
    QPushButton* Reload = Box.addButton(tr("&Reload"), QMessageBox::ActionRole);
    QPushButton* Cancel = Box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    Box.setDefaultButton(Cancel);
    Box.setEscapeButton(Cancel);
    Box.exec();
    // Both choices lose something, the file's contents or the figure's edits, so each needs its
    // own button clicked; every other way out is Cancel.
    if (Box.clickedButton() == Overwrite)
      return TChangedAnswer::Overwrite;
    if (Box.clickedButton() == Reload)
      return TChangedAnswer::Reload;
    return TChangedAnswer::Cancel;
  }

  bool AskReloadChanged(QWidget* Parent, const QString& Name, bool LosesEdits) override {
    TMessage Box(Parent, QMessageBox::Question, ChangedText(Name),
                 LosesEdits ? tr("Reload it? Your unsaved changes will be lost.")
                            : tr("Reload it to show the figure it now holds?"));
    QPushButton* Reload = Box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
    QPushButton* Keep = Box.addButton(tr("&Keep Mine"), QMessageBox::RejectRole);
    // Unsaved edits are not thrown away by a key pressed in haste.
    Box.setDefaultButton(LosesEdits ? Keep : Reload);
    // Escape keeps the figure even when Reload is the default button.
    Box.setEscapeButton(Keep);
    Box.exec();
    return Box.clickedButton() == Reload;
  }

  void ShowError(QWidget* Parent, const QString& Message) override {
    TMessage Box(Parent, QMessageBox::Warning, Message, QString());
    Box.setStandardButtons(QMessageBox::Ok);
    Box.exec();
  }

  void ShowNote(QWidget* Parent, const QString& Message) override {
    TMessage Box(Parent, QMessageBox::Information, Message, QString());
    Box.setStandardButtons(QMessageBox::Ok);
    Box.exec();
  }

  std::optional<TCircleChoice> AskCircle(QWidget* Parent, const TFigure& Figure,
                                         int Circle) override {
    TCircleDialog Dialog(Parent, Figure, Circle);
    if (Dialog.exec() != QDialog::Accepted)
      return std::nullopt;
    return TCircleChoice{Dialog.Circle(), Dialog.Entered()};
  }

  bool ChoosePrinter(QWidget* Parent, QPrinter& Printer, const QString& SuggestedFile,
                     const TFileFault& FileFault, TSurfaceBorder& Border, bool& AsShown) override {
    QPrintDialog Dialog(&Printer, Parent);
    Dialog.setWindowTitle(tr("Print Figure"));
    // The border's choice on a tab of its own among the dialog's options.
    auto* Options = new QWidget;
    Options->setWindowTitle(tr("Figure"));
    auto* Edges = new QComboBox(Options);
    Edges->setObjectName(QStringLiteral("PrintBorder"));
    TExportDialog::OfferBorders(*Edges, Border);
    auto* Plane = new QComboBox(Options);
    Plane->setObjectName(QStringLiteral("PrintPlane"));
    TExportDialog::OfferPlanes(*Plane, AsShown);
    auto* Form = new QFormLayout(Options);
    Form->addRow(tr("B&order:"), Edges);
    Form->addRow(tr("&Plane:"), Plane);
    Dialog.setOptionTabs({Options});
    const TPrintDialogGuard Guard(Dialog, SuggestedFile, FileFault, IconProvider);
    if (Dialog.exec() != QDialog::Accepted)
      return false;
    Border = static_cast<TSurfaceBorder>(Edges->currentData().toInt());
    AsShown = Plane->currentData().toBool();
    return true;
  }

  bool PreviewPrint(QWidget* Parent, QPrinter& Printer, const TPaintPage& Paint) override {
    QPrintPreviewDialog Preview(&Printer, Parent);
    Preview.setWindowTitle(tr("Print Preview"));
    QObject::connect(&Preview, &QPrintPreviewDialog::paintRequested, &Preview,
                     [&Paint](QPrinter* On) { Paint(*On); });
    // The preview's own Print would open a print dialog of Qt's, without the checks of a file
    // to print to, and write the file itself: it hands the printing to the window instead.
    bool Print = false;
    // Told by its text in Qt's own translation, the only name Qt gives it.
    const char* const QtsContext = "QPrintPreviewDialog";
    const QString PrintText = QCoreApplication::translate(QtsContext, "Print");
    for (QAction* Action : Preview.findChildren<QAction*>())
      if (Action->text() == PrintText) {
        QObject::disconnect(Action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(Action, &QAction::triggered, &Preview, [&Preview, &Print] {
          Print = true;
          Preview.accept();
        });
      }
    Preview.exec();
    return Print;
  }

private:
  static QString FilterOf(TExportKind Kind) {
    return TExportDialog::KindText(Kind).replace(QStringLiteral("(."), QStringLiteral("(*."));
  }

  // Shared by both questions about a changed file, so that they describe it in the same words.
  static QString ChangedText(const QString& Name) {
    return tr("“%1” has been changed by another program since it was opened or saved.").arg(Name);
  }

  // The dialog the static functions of QFileDialog would show, with quiet icons, and never asking
  // about replacing a file: the window asks about the name it writes, which may have another
  // extension. Chosen is the name filter shown first, and then the one chosen.
  QString AskFileName(QWidget* Parent, const QString& Title, const QString& Start,
                      const QStringList& Filters, QFileDialog::AcceptMode Mode,
                      QString* Chosen = nullptr) {
    QFileDialog Dialog(Parent, Title, Start);
    Dialog.setIconProvider(&IconProvider);
    Dialog.setAcceptMode(Mode);
    Dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    Dialog.setNameFilters(Filters);
    if (Chosen)
      Dialog.selectNameFilter(*Chosen);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
      return {};
    if (Chosen)
      *Chosen = Dialog.selectedNameFilter();
    return Dialog.selectedFiles().constFirst();
  }

  TQuietIconProvider IconProvider;
  std::unique_ptr<QProgressDialog> Progress;
};

} // namespace

std::unique_ptr<TDialogs> MakeDesktopDialogs() {
  return std::make_unique<TDesktopDialogs>();
}
