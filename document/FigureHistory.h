#pragma once

// The undo history of the figure. Every step holds the whole figure before and after the edit,
// so undoing puts back exactly what was there: the circles (stale entries included), the count,
// every line, the red line, DragIndex and MovingCenter. It keeps the last kEditHistoryLimit
// steps, as the page's history does.

#include "figure/EditSession.h"
#include "figure/Figure.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

class TFigureHistory : public QObject {
  Q_OBJECT
public:
  // Puts a figure on screen; the window's part.
  using TShowFigure = std::function<void(const TFigure& Figure)>;

  explicit TFigureHistory(TShowFigure Show);
  TFigureHistory(const TFigureHistory&) = delete;
  TFigureHistory& operator=(const TFigureHistory&) = delete;

  // Records an edit that turned Before into After. After is on screen already, so nothing is
  // shown. Steps that were undone can no longer be redone. Text names the step ("Move circle
  // 2") for the undo and redo actions.
  void Record(const TFigure& Before, const TFigure& After, const QString& Text = {});

  [[nodiscard]] bool CanUndo() const { return Stack.canUndo(); }
  [[nodiscard]] bool CanRedo() const { return Stack.canRedo(); }
  // Shows the figure as it was before the last step done, or after the next step undone.
  void Undo() { Stack.undo(); }
  void Redo() { Stack.redo(); }
  // How many steps can be undone.
  [[nodiscard]] int UndoCount() const { return Stack.index(); }
  // The names of the steps Undo and Redo would take, empty when there is none.
  [[nodiscard]] QString UndoText() const { return Stack.undoText(); }
  [[nodiscard]] QString RedoText() const { return Stack.redoText(); }

  // True when the figure differs from the one last saved or opened: a step has been recorded,
  // undone or redone since, and undoing or redoing has not come back to it. Once the bound has
  // dropped the saved figure's step, it stays modified until the next save.
  [[nodiscard]] bool IsModified() const { return !Stack.isClean(); }
  // The figure on screen has just been saved.
  void MarkSaved() { Stack.setClean(); }
  // The figure on screen is no longer the one its file holds (the file turned into something
  // else): modified until the next save, whatever is undone or redone.
  void MarkUnsaved() { Stack.resetClean(); }
  // A new history for a figure just opened or started: no steps, and nothing modified.
  void Restart() {
    Stack.clear();
    // clear() leaves a history that MarkUnsaved made never clean as it was.
    Stack.setClean();
  }

signals:
  // A step was recorded, undone or redone, or the history restarted.
  void StepsChanged();
  void ModifiedChanged(bool Modified);

private:
  TShowFigure ShowFigure;
  QUndoStack Stack;
};
