#pragma once

// Edit → Circle…: one circle's centre and radius typed in, each checked as the page's form checks
// it (figure/CircleEntry.h), so that a teacher can make two radii equal, or a pixel apart,
// without hunting for pixels with the mouse. A refusal says what the field takes and keeps the
// dialog open on that field.

#include "figure/Figure.h"
#include "scene/CircleEntryWords.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

class TCircleDialog : public QDialog {
  Q_OBJECT
public:
  // Shows circle Circle of Figure (from 1, within its circles) first; the others can be chosen.
  TCircleDialog(QWidget* Parent, const TFigure& Figure, int Circle);

  // After the dialog was accepted: which circle, and its centre and radius as typed.
  [[nodiscard]] int Circle() const;
  [[nodiscard]] TCircle Entered() const { return Typed; }
  // Why the last try was refused, as the dialog shows it; empty when none was.
  [[nodiscard]] QString Problem() const;

  // Accepts only what reads; otherwise says why and keeps the dialog open.
  void accept() override;

  // The refusals' words in the user's language, their numbers as its locale writes them.
  [[nodiscard]] static TCircleEntryWords Words();

private:
  void ShowCircle(int Index);

  const TFigure Shown;
  QComboBox* Chooser;
  QLineEdit* XEdit;
  QLineEdit* YEdit;
  QLineEdit* REdit;
  QLabel* ProblemLabel;
  TCircle Typed;
};
