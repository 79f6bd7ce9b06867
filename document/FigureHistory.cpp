#include "document/FigureHistory.h"

#include <QUndoCommand>

#include <utility>

namespace {

class TFigureStep : public QUndoCommand {
public:
  TFigureStep(const TFigure& From, const TFigure& To, const QString& Text,
              const TFigureHistory::TShowFigure& Show)
      : QUndoCommand(Text), Before(From), After(To), ShowFigure(Show) {}

  void undo() override { ShowFigure(Before); }
  void redo() override {
    // QUndoStack::push runs redo() at once, when the edit has just put After on screen.
    if (Pushed)
      ShowFigure(After);
    Pushed = true;
  }

private:
  const TFigure Before;
  const TFigure After;
  // The history's own callback, which outlives every step it holds.
  const TFigureHistory::TShowFigure& ShowFigure;
  bool Pushed = false;
};

} // namespace

TFigureHistory::TFigureHistory(TShowFigure Show) : ShowFigure(std::move(Show)) {
  Stack.setUndoLimit(kEditHistoryLimit);
  connect(&Stack, &QUndoStack::indexChanged, this, &TFigureHistory::StepsChanged);
  connect(&Stack, &QUndoStack::cleanChanged, this,
          [this](bool Clean) { emit ModifiedChanged(!Clean); });
}

void TFigureHistory::Record(const TFigure& Before, const TFigure& After, const QString& Text) {
  Stack.push(new TFigureStep(Before, After, Text, ShowFigure));
}
