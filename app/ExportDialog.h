#pragma once

// The Export dialog: every choice of an export in one place, the file's name with a button to
// choose it, its type, the scale, the surface's border and, for an animation, its length and
// rate. The choices a type does not take stay in view, switched off, so that nothing moves when
// the type changes.

#include "app/Dialogs.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TExportDialog : public QDialog {
  Q_OBJECT
public:
  // Asks a file name for the type chosen, starting from the name typed; empty when cancelled.
  using TChooseFile =
      std::function<QString(QWidget* Parent, const QString& Start, TExportKind Kind)>;

  TExportDialog(QWidget* Parent, const TDialogs::TExportChoice& Start, TChooseFile ChooseFile);

  // What the dialog holds now.
  [[nodiscard]] TDialogs::TExportChoice Choice() const;

  // The type's entry in the list of types, as the dialog names it: "Animated GIF (.gif)".
  [[nodiscard]] static QString KindText(TExportKind Kind);
  // The rates a GIF takes, or a WebP's whole range.
  [[nodiscard]] static QList<int> Rates(TExportKind Kind);
  // Fills Box with the borders, Chosen shown; the print dialog offers the same.
  static void OfferBorders(QComboBox& Box, TSurfaceBorder Chosen);
  // The designed surface first, as the default, then the plane as the window shows it.
  static void OfferPlanes(QComboBox& Box, bool AsShown);

private:
  void KindChanged();
  void Browse();
  void UpdateExport();

  TChooseFile Choose;
  QLineEdit* FileName;
  QPushButton* BrowseButton;
  QComboBox* Kind;
  QComboBox* Scale;
  QComboBox* Border;
  QComboBox* Plane;
  QSpinBox* Seconds;
  QComboBox* Rate;
  QPushButton* ExportButton;
  // Where a name typed without a folder goes: the folder the dialog was started in.
  QString Folder;
  // What the rate was before a type without it hid it, to give back.
  int ChosenRate;
  int ChosenScale;
};
