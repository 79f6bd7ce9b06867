#pragma once

// The program's window: the designed form with a menu bar above it. It keeps the figure's file
// and its undo history, and carries the figure out of the program and back: files, export, copy,
// print, and dropped files.

#include "app/Dialogs.h"
#include "document/FigureHistory.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QMimeData;
class TForm1;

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

  // Opens the figure file at FileName in place of the current figure, starting a new history.
  // On failure the error is shown and nothing changes. Asks nothing first.
  bool OpenFile(const QString& FileName);
  // Saves the figure to FileName; on failure the error is shown and the figure stays modified.
  bool SaveFile(const QString& FileName);
  // Starts with Figure as one edit of an empty figure, as a random figure made at start.
  void StartWith(const TFigure& Figure, const QString& Step);

  // The menu actions, by what they do, for the tests and the storms.
  void NewFigure();
  void OpenFigure();
  bool SaveFigure();
  bool SaveFigureAs();
  void ExportFigure();
  void PrintFigure();
  void UndoEdit();
  void RedoEdit();
  void CopyFigure();

  // Sizes the window so that the form shows whole at its zoom, zoomed out where the screen's
  // available area is smaller, and centres it there.
  void PlaceOnScreen();
  // The form at Zoom, the window following its size as far as the screen allows; ends fitting.
  void SetZoom(qreal Zoom);
  // To the next zoom step up (Direction > 0) or down.
  void StepZoom(int Direction);

protected:
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dragMoveEvent(QDragMoveEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void CreateMenus();
  QAction* AddAction(QMenu* Menu, const QString& Text, const QKeySequence& Shortcut);
  // True when the figure may go: it has no circle, is unchanged since last saved or opened, or
  // the user chose to save it (and it was saved) or to discard it.
  bool MayDiscardFigure();
  void Record(const TFigure& Before, const TFigure& After, const QString& Step);
  void UpdateTitle();
  void UpdateEditActions();
  [[nodiscard]] QString DisplayName() const;
  [[nodiscard]] QSize SizeForForm() const;
  // What the window manager's frame adds to the window's size.
  [[nodiscard]] QSize FrameMargins() const;
  void KeepOnScreen();
  // The .monge file among dropped or pasted data, or empty.
  [[nodiscard]] static QString DroppedFigureFile(const QMimeData* Data);

  std::unique_ptr<TDialogs> Dialogs;
  TForm1* Form1;
  std::unique_ptr<TFigureHistory> FigureHistory;
  QString Path;
  QAction* UndoAction = nullptr;
  QAction* RedoAction = nullptr;
  QAction* FitAction = nullptr;
  QAction* FullScreenAction = nullptr;
  bool IconSet = false;
};
