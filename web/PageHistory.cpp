/*
 * Splits one list of steps by the count Done into those to undo and those to redo: undoing and
 * redoing move the count and copy out a stored figure, while recording cuts the list there first.
 */
#include "web/PageHistory.h"

#include <utility>

void TPageHistory::Record(const TFigure& Before, const TFigure& After, std::string Name) {
  // With five steps and Done at 3, the last two go and the new one becomes the fourth.
  Steps.erase(Steps.begin() + static_cast<std::ptrdiff_t>(Done), Steps.end());
  Steps.push_back({Before, After, std::move(Name)});
  if (Steps.size() > static_cast<std::size_t>(kEditHistoryLimit))
    Steps.pop_front();
  Done = Steps.size();
}

bool TPageHistory::Undo(TFigure& Shown) {
  if (!CanUndo())
    return false;
  Shown = Steps[--Done].Before;
  return true;
}

bool TPageHistory::Redo(TFigure& Shown) {
  if (!CanRedo())
    return false;
  Shown = Steps[Done++].After;
  return true;
}

std::string TPageHistory::UndoName() const {
  return CanUndo() ? Steps[Done - 1].Name : std::string();
}

std::string TPageHistory::RedoName() const {
  return CanRedo() ? Steps[Done].Name : std::string();
}

std::vector<std::string> TPageHistory::Names() const {
  std::vector<std::string> All;
  for (const TStep& Step : Steps)
    All.push_back(Step.Name);
  return All;
}
