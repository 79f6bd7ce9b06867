#include "app/Dialogs.h"

#include "app/FigurePrinting.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QString FigureFilter() {
  return QCoreApplication::translate("TDialogs", "Figures (*.monge)");
}

// A message box titled with the program's name alone: the desktop adds that name to a title
// without it, which would name the program twice.
class TMessage : public QMessageBox {
public:
  TMessage(QWidget* Parent, Icon Kind, const QString& Text, const QString& Detail)
      : QMessageBox(Kind, QGuiApplication::applicationDisplayName(), Text, NoButton, Parent) {
    setInformativeText(Detail);
  }
};

class TDesktopDialogs : public TDialogs {
  Q_DECLARE_TR_FUNCTIONS(TDesktopDialogs)

public:
  QString OpenFileName(QWidget* Parent) override {
    return QFileDialog::getOpenFileName(Parent, tr("Open Figure"), Folder(), FigureFilter());
  }

  QString SaveFileName(QWidget* Parent, const QString& Suggested) override {
    return QFileDialog::getSaveFileName(Parent, tr("Save Figure"),
                                        Suggested.isEmpty() ? Folder() : Suggested, FigureFilter());
  }

  std::optional<TExportChoice> ExportChoice(QWidget* Parent, const QString& Suggested) override {
    struct TFilter {
      QString Text;
      TExportKind Kind;
      int Scale;
      const char* Suffix;
    };
    const TFilter Filters[] = {
        {tr("PNG image (*.png)"), TExportKind::Png, 1, "png"},
        {tr("PNG image at twice the size (*.png)"), TExportKind::Png, 2, "png"},
        {tr("SVG drawing (*.svg)"), TExportKind::Svg, 1, "svg"},
        {tr("PDF document (*.pdf)"), TExportKind::Pdf, 1, "pdf"},
    };
    QStringList Texts;
    for (const TFilter& F : Filters)
      Texts.append(F.Text);
    QString Chosen = Texts.first();
    const QString Path = QFileDialog::getSaveFileName(Parent, tr("Export Figure"), Suggested,
                                                      Texts.join(QStringLiteral(";;")), &Chosen);
    if (Path.isEmpty())
      return std::nullopt;
    for (const TFilter& F : Filters)
      if (F.Text == Chosen) {
        // A name that says PNG, SVG or PDF gets what it says, so that no file's contents belie
        // its name; any other name gets the chosen type and its extension.
        const TExportKind ByName = ExportKindFromFileName(Path);
        if (ByName == TExportKind::None)
          return TExportChoice{Path + QLatin1Char('.') + QLatin1String(F.Suffix), F.Kind, F.Scale};
        return TExportChoice{Path, ByName, ByName == F.Kind ? F.Scale : 1};
      }
    return std::nullopt;
  }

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
    Box.button(QMessageBox::Save)->setText(tr("&Save"));
    Box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    Box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    Box.setDefaultButton(QMessageBox::Save);
    switch (Box.exec()) {
    case QMessageBox::Save:
      return TAnswer::Save;
    case QMessageBox::Discard:
      return TAnswer::Discard;
    default:
      return TAnswer::Cancel;
    }
  }

  void ShowError(QWidget* Parent, const QString& Message) override {
    TMessage Box(Parent, QMessageBox::Warning, Message, QString());
    Box.setStandardButtons(QMessageBox::Ok);
    Box.exec();
  }

  bool Print(QWidget* Parent, const TFigure& Figure, const TViews& Views, QString& Error) override {
    QPrinter Printer(QPrinter::HighResolution);
    QPrintDialog Dialog(&Printer, Parent);
    Dialog.setWindowTitle(tr("Print Figure"));
    if (Dialog.exec() != QDialog::Accepted)
      return false;
    if (!PrintFigure(Printer, Figure, Views)) {
      Error = tr("The figure could not be printed on %1.").arg(Printer.printerName());
      return false;
    }
    return true;
  }

private:
  static QString Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
};

} // namespace

std::unique_ptr<TDialogs> MakeDesktopDialogs() {
  return std::make_unique<TDesktopDialogs>();
}
