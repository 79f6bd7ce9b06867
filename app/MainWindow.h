#pragma once

// The program's window: the designed form with a menu bar above it. It keeps the figure's file
// and its undo history, and carries the figure out of the program and back: files, export, copy,
// print, and dropped files.

#include "app/Dialogs.h"
#include "document/FigureHistory.h"
#include "document/FileStamp.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QMimeData;
class QTimer;
class TForm1;
class TFormArea;
class TProgramSettings;
class TProofWindow;
class QPrinter;

class TMainWindow : public QMainWindow {
  Q_OBJECT
public:
  // Dialogs answers the window's questions; the desktop's dialogs when none is given.
  explicit TMainWindow(std::unique_ptr<TDialogs> Dialogs = nullptr);
  ~TMainWindow() override;

  [[nodiscard]] TForm1& Form() { return *Form1; }
  [[nodiscard]] const TFigureHistory& History() const { return *FigureHistory; }
  // The figure's file, empty while it has none.
  [[nodiscard]] const QString& FilePath() const { return Path; }

  // Opens the figure file at FileName in place of the current figure, starting a new history,
  // with the views its lesson keeps (a lesson that does not read is left out with a note). On
  // failure the error is shown and nothing changes. Asks nothing first.
  bool OpenFile(const QString& FileName);
  // What the window shows of the figure, kept with it in its file: the views and the step.
  [[nodiscard]] TLesson ShownLesson() const;
  // The views and the form's zoom the window showed when it was last closed, from the user's
  // settings, and from now on kept there when it closes. Only a window that a user starts asks
  // for them: exports from the command line and the tests never do.
  void RestoreSession();
  // Saves the figure to FileName; on failure the error is shown and the figure stays modified.
  // Asks nothing first.
  bool SaveFile(const QString& FileName);
  // Starts with Figure as one edit of an empty figure, as a random figure made at start.
  void StartWith(const TFigure& Figure, const QString& Step);

  // The menu actions, by what they do, for the tests and the storms.
  void NewFigure();
  void OpenFigure();
  bool SaveFigure();
  bool SaveFigureAs();
  // The Export dialog, with the type last chosen, or with an animation's type first.
  void ExportFigure();
  void ExportAnimation();
  void PrintFigure();
  // Qt's print preview of the page as it will print; printing from it prints as Print does.
  void PreviewPrint();
  // The figure file opened last but Index (0 the latest), from File -> Open Recent.
  void OpenRecent(int Index);
  // The recent figures, latest first, as File -> Open Recent lists them.
  [[nodiscard]] QStringList RecentFiles();
  void RemoveMissingRecentFiles();
  void ClearRecentFiles();
  void UndoEdit();
  void RedoEdit();
  void CopyFigure();
  // The pictures at the plane view the surface shows, the figure file as ever.
  void CopyFigureAsShown();
  // The proof in space in its own window beside this one, following the figure.
  void ShowProofInSpace();
  // The proof's picture as a file of Kind (PNG at Scale, or SVG), asked for over the proof's
  // window and written as an export of the figure is, with the same refusals.
  void ExportProofPicture(TExportKind Kind, int Scale);
  // Edit → Circle…: the selected circle (or circle 1) typed in, as one undo step.
  void EditCircle();
  // Help → Keyboard Shortcuts.
  void ShowKeyboardShortcuts();

  // Sizes the window so that the form shows whole at its zoom, zoomed out where the screen's
  // available area is smaller, and centres it there.
  void PlaceOnScreen();
  // The form at Zoom, the window following its size as far as the screen allows; ends fitting.
  void SetZoom(qreal Zoom);
  // To the next zoom step up (Direction > 0) or down.
  void StepZoom(int Direction);
  // Steps zoom steps up or down within the window as it is, the form's spot under the area's
  // point At staying under it: Ctrl+wheel.
  void WheelZoom(int Steps, QPoint At);
  // Presentation mode: the surface alone fills the window (the screen, in Full Screen), the menu
  // bar hidden and every menu key still working, in Thick Lines while it lasts; the pointer hides
  // after a few seconds without a move. Leaving it puts back everything it changed.
  void SetPresenting(bool Presenting);
  [[nodiscard]] bool IsPresenting() const { return Presenting; }

protected:
  void showEvent(QShowEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dragMoveEvent(QDragMoveEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void CreateMenus();
  // Export with the dialog starting from Start's choices.
  void Export(TDialogs::TExportChoice Start);
  // False, having said why over Parent, when an export may not write File: it is the open
  // figure's own file, or its name is not UTF-8.
  bool MayExportTo(QWidget* Parent, const QString& File);
  // Writes the animation Choice asks for to Path, with its progress; false when cancelled or
  // failed, which leaves any file at Path as it was.
  bool WriteAnimation(const TDialogs::TExportChoice& Choice, const QString& Path);
  // Prints on Printer as chosen in the print dialog, which starts from Printer's settings.
  void PrintOn(QPrinter& Printer);
  // The plane view an export, a copy or a print shows: the surface's when AsShown, else the
  // designed one.
  [[nodiscard]] TPlaneView ExportView(bool AsShown) const;
  // The program's settings, read when first asked for: a window that never shows a menu reads
  // none.
  [[nodiscard]] TProgramSettings& Settings();
  // Puts FileName first among the recent figures.
  void RememberFile(const QString& FileName);
  // Fills File -> Open Recent, with the missing files greyed.
  void FillRecentMenu();
  QAction* AddAction(QMenu* Menu, const QString& Text, const QKeySequence& Shortcut);
  // True when the figure holds what the user would miss: edits since its file was opened or
  // saved, or any circle while it has no file.
  [[nodiscard]] bool HasUnsavedFigure() const;
  // True when the figure may go for Occasion: nothing in it is unsaved, or the user chose to save
  // it (and it was saved) or to discard it.
  bool MayDiscardFigure(TDialogs::TOccasion Occasion);
  // Where a file dialog opens; see StartFolder.
  [[nodiscard]] QString DialogFolder() const;
  // True when another program has changed the figure's file since it was opened or saved; Now is
  // the file as it is.
  [[nodiscard]] bool FileChangedOnDisk(TFileStamp& Now) const;
  // Offers to read the figure's file again when another program has changed it, once for each
  // change of its bytes.
  void CheckFileOnDisk();
  // Reads the figure's file again, as Open does; when it no longer opens, the figure on screen
  // counts as unsaved.
  void Reload();
  // Why the print dialog may not print to File (the open figure's own file, a pipe, a name that
  // is not UTF-8, a folder that takes no files), in one sentence; empty when it may.
  [[nodiscard]] QString PrintFileFault(const QString& File) const;
  void Record(const TFigure& Before, const TFigure& After, const QString& Step);
  void UpdateTitle();
  void UpdateEditActions();
  // The file's name, or "Untitled"; DisplayName is that name as the window shows it.
  [[nodiscard]] QString FigureName() const;
  [[nodiscard]] QString DisplayName() const;
  [[nodiscard]] QSize SizeForForm() const;
  // What the window manager's frame adds to the window's size.
  [[nodiscard]] QSize FrameMargins() const;
  // Centres the window in the screen's available area.
  void KeepOnScreen();
  // Where a window of this size with its frame at TopLeft is moved to lie inside the available
  // area.
  [[nodiscard]] QPoint InsideScreen(QPoint TopLeft) const;
  // The form at Zoom, the window as it is; ends fitting.
  void ZoomForm(qreal Zoom);
  // The .monge file among dropped or pasted data, or empty; NotUtf8 says whether the bytes of its
  // name are not UTF-8, which no name Qt hands on can reach.
  [[nodiscard]] static QString DroppedFigureFile(const QMimeData* Data, bool* NotUtf8 = nullptr);
  // Escape that no control used: the first of the window's states it leaves (see Escape()).
  bool Escape();
  bool LeavePresentation();
  bool LeaveConstructionSteps();
  bool LeaveFullScreen();
  // The View menu's check marks and the steps' items follow the views the form shows.
  void FollowViews(const TViews& Views);
  // The circle dialog for circle Circle first.
  void AskCircle(int Circle);
  // While the menu bar holds the focus, gives Key back to the control the focus came from when
  // that control claims it as its own; true when it did.
  bool HandKeyBack(const QKeyEvent* Key);

  std::unique_ptr<TDialogs> Dialogs;
  TFormArea* FormArea;
  TForm1* Form1;
  std::unique_ptr<TFigureHistory> FigureHistory;
  QString Path;
  // The figure's file as it was opened or last saved, and the change of it last asked about.
  TFileStamp Stamp;
  TFileStamp AskedAbout;
  bool CheckingFile = false;
  // The folder of the last file opened, saved or exported.
  QString LastFolder;
  QAction* UndoAction = nullptr;
  QAction* RedoAction = nullptr;
  QAction* FitAction = nullptr;
  QAction* FullScreenAction = nullptr;
  QAction* PresentationAction = nullptr;
  QAction* ThickLinesAction = nullptr;
  QAction* FollowAction = nullptr;
  // The form's zoom, which presenting leaves alone.
  QList<QAction*> SizeActions;
  bool Presenting = false;
  // What presenting changed, to put back when it ends.
  bool ThickLinesBefore = false;
  QPointer<QWidget> FocusBefore;
  QTimer* CursorTimer;
  QAction* CircleAction = nullptr;
  QAction* NextStepAction = nullptr;
  QAction* PreviousStepAction = nullptr;
  // Each view's item in the View menu, with the switch it sets.
  std::vector<std::pair<QAction*, bool TViews::*>> ViewActions;
  QPointer<QDialog> ShortcutsDialog;
  TProofWindow* ProofWindow = nullptr;
  QMenu* RecentMenu = nullptr;
  std::unique_ptr<TProgramSettings> ProgramSettings;
  QMenuBar* MenuBar = nullptr;
  // Where the focus was when the menu bar took it.
  QPointer<QWidget> FocusBeforeMenuBar;
  bool IconSet = false;
  // The print dialog's Plane, for this session: the designed surface until "As shown" is chosen.
  bool PrintAsShown = false;
  // Whether closing keeps the views and the zoom for the next session.
  bool KeepsSession = false;
};
