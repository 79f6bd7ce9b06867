#pragma once

// The questions and messages of the main window, behind one interface so that tests and the
// event storms answer them without a dialog on screen. The desktop's own dialogs are created
// only when first asked for.

#include "drawing/FigureDrawing.h"
#include "drawing/FigureExport.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;
class TFigure;

class TDialogs {
public:
  virtual ~TDialogs() = default;

  enum class TAnswer { Save, Discard, Cancel };

  struct TExportChoice {
    QString Path;
    TExportKind Kind = TExportKind::None;
    int Scale = 1;
  };

  // A figure file to open, or empty.
  virtual QString OpenFileName(QWidget* Parent) = 0;
  // Where to save the figure, starting from Suggested, or empty.
  virtual QString SaveFileName(QWidget* Parent, const QString& Suggested) = 0;
  // Where and as what to export the figure.
  virtual std::optional<TExportChoice> ExportChoice(QWidget* Parent, const QString& Suggested) = 0;
  // Whether to save the changes to the figure called Name before it goes.
  virtual TAnswer AskSaveChanges(QWidget* Parent, const QString& Name) = 0;
  virtual void ShowError(QWidget* Parent, const QString& Message) = 0;
  // Shows the print dialog and prints the figure as a job called Title; false when nothing was
  // printed.
  virtual bool Print(QWidget* Parent, const TFigure& Figure, const TViews& Views,
                     const QString& Title, QString& Error) = 0;
};

// The dialogs of the desktop: file dialogs, message boxes, the print dialog.
[[nodiscard]] std::unique_ptr<TDialogs> MakeDesktopDialogs();
