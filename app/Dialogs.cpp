#include "app/Dialogs.h"

#include "app/FigurePrinting.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

QString FigureFilter() {
  return QCoreApplication::translate("TDialogs", "Figures (*.monge)");
}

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

  TAnswer AskSaveChanges(QWidget* Parent, const QString& Name) override {
    QMessageBox Box(QMessageBox::Warning, tr("Save Changes?"),
                    tr("The figure %1 has changed. Save the changes?").arg(Name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Parent);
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
    QMessageBox::warning(Parent, QCoreApplication::applicationName(), Message);
  }

  bool Print(QWidget* Parent, const TFigure& Figure, const TViews& Views, const QString& Title,
             QString& Error) override {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(Title);
    QPrintDialog Dialog(&Printer, Parent);
    Dialog.setWindowTitle(tr("Print Figure"));
    if (Dialog.exec() != QDialog::Accepted)
      return false;
    if (!PrintFigure(Printer, Figure, Views, Title)) {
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
