/*
 * Lets a user pick one circle of a figure and type its centre and radius. The dialog works on its
 * own copy of the figure: a change of the chooser refills the three edits from that copy, so
 * numbers typed for one circle are dropped when another is picked. OK parses the edits into Typed
 * and closes, or shows the reason and stays open on the field at fault.
 */
#include "app/CircleDialog.h"

#include "drawing/FigureViews.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Text(int32_t Value) {
  return QString::number(Value);
}

} // namespace

TCircleDialog::TCircleDialog(QWidget* Parent, const TFigure& Figure, int Circle)
    : QDialog(Parent), Shown(Figure), Chooser(new QComboBox(this)), XEdit(new QLineEdit(this)),
      YEdit(new QLineEdit(this)), REdit(new QLineEdit(this)), ProblemLabel(new QLabel(this)) {
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  setObjectName(QStringLiteral("CircleDialog"));
  setWindowTitle(tr("Circle"));
  Chooser->setObjectName(QStringLiteral("CircleChooser"));
  for (int I = 1; I <= Figure.CircleCount; ++I)
    Chooser->addItem(tr("Circle %1").arg(I));
  XEdit->setObjectName(QStringLiteral("CircleX"));
  YEdit->setObjectName(QStringLiteral("CircleY"));
  REdit->setObjectName(QStringLiteral("CircleR"));
  for (QLineEdit* Edit : {XEdit, YEdit, REdit})
    Edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  ProblemLabel->setObjectName(QStringLiteral("CircleProblem"));
  ProblemLabel->setWordWrap(true);
  ProblemLabel->hide();
  auto* Form = new QFormLayout;
  Form->addRow(tr("&Circle:"), Chooser);
  Form->addRow(tr("Centre &x:"), XEdit);
  Form->addRow(tr("Centre &y:"), YEdit);
  Form->addRow(tr("&Radius:"), REdit);
  auto* Column = new QVBoxLayout(this);
  Column->addLayout(Form);
  Column->addWidget(ProblemLabel);
  Column->addWidget(Buttons);

  connect(Chooser, &QComboBox::currentIndexChanged, this,
          [this](int Index) { ShowCircle(Index + 1); });
  connect(Buttons, &QDialogButtonBox::accepted, this, &TCircleDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &TCircleDialog::reject);

  setTabOrder(Chooser, XEdit);
  setTabOrder(XEdit, YEdit);
  setTabOrder(YEdit, REdit);
  // std::clamp needs its low bound at or under its high one, hence the max with 1 for a figure
  // without circles. Circle 5 of 3 becomes 3, index 2.
  Chooser->setCurrentIndex(std::clamp(Circle, 1, std::max(1, Figure.CircleCount)) - 1);
  // Called directly because setCurrentIndex emits nothing when the index stays the same: adding
  // the first item already made 0 current.
  ShowCircle(Chooser->currentIndex() + 1);
  XEdit->setFocus();
}

void TCircleDialog::ShowCircle(int Index) {
  // An empty chooser has index -1, which arrives here as 0. Circles is indexed from 1.
  if (Index < 1 || Index > Shown.CircleCount)
    return;
  const TCircle& C = Shown.Circles[Index];
  XEdit->setText(Text(C.X));
  YEdit->setText(Text(C.Y));
  REdit->setText(Text(C.R));
  XEdit->selectAll();
  // Problem() reads the label's text, so hiding the label alone would leave the old refusal to be
  // reported.
  ProblemLabel->clear();
  ProblemLabel->hide();
}

int TCircleDialog::Circle() const {
  return Chooser->currentIndex() + 1;
}

QString TCircleDialog::Problem() const {
  return ProblemLabel->text();
}

TCircleEntryWords TCircleDialog::Words() {
  TCircleEntryWords W;
  W.X = tr("The centre's x").toStdString();
  W.Y = tr("The centre's y").toStdString();
  W.R = tr("The radius").toStdString();
  //: %1 the field ("The radius"), %2 and %3 the ends of its range.
  W.NotWhole = tr("%1 must be a whole number from %2 to %3.").toStdString();
  //: %1 the field ("The radius"), %2 and %3 the ends of its range.
  W.OutOfRange = tr("%1 must lie from %2 to %3.").toStdString();
  return W;
}

void TCircleDialog::accept() {
  TCircleEntryProblem Why;
  if (ReadCircleEntry(XEdit->text().toStdString(), YEdit->text().toStdString(),
                      REdit->text().toStdString(), Typed, Why)) {
    // The base class closes the dialog with the accepted result; calling accept() unqualified
    // would recurse.
    QDialog::accept();
    return;
  }
  ProblemLabel->setText(
      QString::fromStdString(CircleEntryProblemWords(Why, Words(), NumberFormatOf(QLocale()))));
  ProblemLabel->show();
  QLineEdit* At = Why.Field == TCircleField::X   ? XEdit
                  : Why.Field == TCircleField::Y ? YEdit
                                                 : REdit;
  At->setFocus();
  At->selectAll();
}
