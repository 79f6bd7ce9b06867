#pragma once

// The questions and messages of the main window, behind one interface so that tests and the
// event storms answer them without a dialog on screen. The desktop's own dialogs are created
// only when first asked for.

#include "drawing/AnimationExport.h"
#include "drawing/FigureDrawing.h"
#include "drawing/FigureExport.h"
#include "figure/Figure.h"
#include "figure/Lesson.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

class TDialogs {
public:
  virtual ~TDialogs() = default;

  enum class TAnswer { Save, Discard, Cancel };
  // What takes the figure's place once it has gone: the question says so.
  enum class TOccasion { Closing, Opening, New };
  // What to do with a file another program has changed, asked before saving over it.
  enum class TChangedAnswer { Overwrite, Reload, Cancel };

  // Everything an export is asked for, in one place: the Export dialog shows these and hands
  // them back. The defaults are the command line's.
  struct TExportChoice {
    // The name as typed; the window adds an extension where it has none.
    QString Path;
    TExportKind Kind = TExportKind::Png;
    // Image pixels per surface pixel: 1 to 4 for a PNG, 1 or 2 for an animation.
    int Scale = 1;
    TSurfaceBorder Border = TSurfaceBorder::Designed;
    // An animation's length and rate.
    int Seconds = kDefaultAnimationSeconds;
    int FramesPerSecond = kDefaultAnimationFps;
    // The plane view the window shows, in place of the designed surface.
    bool AsShown = false;
    friend bool operator==(const TExportChoice&, const TExportChoice&) = default;
  };

  // A circle typed in: which one, and its centre and radius.
  struct TCircleChoice {
    int Circle = 0;
    TCircle Value;
  };

  // Why a file cannot be printed to, in one sentence, or empty when it can.
  using TFileFault = std::function<QString(const QString& Path)>;
  // Draws the page on the printer, as printing would.
  using TPaintPage = std::function<void(QPrinter& Printer)>;

  // A figure file to open, starting in Folder, or empty.
  virtual QString OpenFileName(QWidget* Parent, const QString& Folder) = 0;
  // Where to save the figure, starting from Suggested (a file name or a folder), or empty. The
  // dialog does not ask about replacing a file: the window asks about the name it writes.
  virtual QString SaveFileName(QWidget* Parent, const QString& Suggested) = 0;
  // Where and as what to export the figure, starting from Start: its Path is a file name or a
  // folder, the rest the choices shown first. As SaveFileName, it does not ask about replacing a
  // file.
  virtual std::optional<TExportChoice> ExportChoice(QWidget* Parent,
                                                    const TExportChoice& Start) = 0;
  // Where to export the proof in space's picture as Kind (PNG or SVG), starting from Suggested,
  // or empty. As SaveFileName, it does not ask about replacing a file.
  virtual QString PictureFileName(QWidget* Parent, const QString& Suggested, TExportKind Kind) = 0;
  // Shows that an export is under way, Done of its Total frames made; false once the user has
  // cancelled it. EndProgress takes the progress away, finished or not.
  virtual bool ShowProgress(QWidget* Parent, int Done, int Total) = 0;
  virtual void EndProgress() = 0;
  // Whether to save the changes to the figure called Name before it goes.
  virtual TAnswer AskSaveChanges(QWidget* Parent, const QString& Name, TOccasion Occasion) = 0;
  // Whether to replace the file Path, which exists.
  virtual bool AskReplace(QWidget* Parent, const QString& Path) = 0;
  // Another program has changed the figure's file Name since it was opened or saved: overwrite
  // it, or read it in its new state (losing the figure's unsaved edits, if it has LosesEdits)?
  virtual TChangedAnswer AskSaveOverChanged(QWidget* Parent, const QString& Name,
                                            bool LosesEdits) = 0;
  // The same change noticed when the window comes to the front: true to read the file again.
  virtual bool AskReloadChanged(QWidget* Parent, const QString& Name, bool LosesEdits) = 0;
  virtual void ShowError(QWidget* Parent, const QString& Message) = 0;
  // Something the user should know that went wrong without stopping what was asked for.
  virtual void ShowNote(QWidget* Parent, const QString& Message) = 0;
  // The centre and radius of a circle of Figure, circle Circle first, as typed in; none when the
  // user cancels. Only what reads in the figure file's ranges comes back.
  virtual std::optional<TCircleChoice> AskCircle(QWidget* Parent, const TFigure& Figure,
                                                 int Circle) = 0;
  // Shows the print dialog for Printer; true when the user chose to print, with the chosen
  // printer or file and settings in Printer. Printing to a file starts with SuggestedFile, without
  // being the destination chosen first. A file FileFault refuses keeps the dialog open with the
  // reason, before the dialog itself opens the file to try it (opening a pipe would wait for ever).
  // Border is the surface's edge offered first, and then the one chosen.
  virtual bool ChoosePrinter(QWidget* Parent, QPrinter& Printer, const QString& SuggestedFile,
                             const TFileFault& FileFault, TSurfaceBorder& Border,
                             bool& AsShown) = 0;
  // Shows the page as Printer would print it, drawn by Paint; true when the user asked to print
  // it, which the window then does as Print does, with the printer's settings as the preview
  // left them.
  virtual bool PreviewPrint(QWidget* Parent, QPrinter& Printer, const TPaintPage& Paint) = 0;
};

// The dialogs of the desktop: file dialogs, message boxes, the print dialog.
[[nodiscard]] std::unique_ptr<TDialogs> MakeDesktopDialogs();
