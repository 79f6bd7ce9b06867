#pragma once

// The page's undo history, kept as the desktop's is: each step holds the whole figure before and
// after it and its name, so that undoing shows exactly what was there; the last
// kEditHistoryLimit steps are kept, and a step recorded after some were undone drops those.

#include "figure/EditSession.h"
#include "figure/Figure.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class TPageHistory {
public:
  void Record(const TFigure& Before, const TFigure& After, std::string Name);

  [[nodiscard]] bool CanUndo() const { return Done > 0; }
  [[nodiscard]] bool CanRedo() const { return Done < Steps.size(); }
  // Goes back or on by one step, with the figure to show in Shown; false when there is no step
  // to take.
  [[nodiscard]] bool Undo(TFigure& Shown);
  [[nodiscard]] bool Redo(TFigure& Shown);

  // The names of the steps Undo and Redo would take, "" when there is none.
  [[nodiscard]] std::string UndoName() const;
  [[nodiscard]] std::string RedoName() const;
  // Every step's name, the oldest first.
  [[nodiscard]] std::vector<std::string> Names() const;

private:
  struct TStep {
    TFigure Before;
    TFigure After;
    std::string Name;
  };
  std::deque<TStep> Steps;
  // The steps done, from the oldest; those after them were undone.
  std::size_t Done = 0;
};
