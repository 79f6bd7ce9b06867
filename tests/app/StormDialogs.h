#pragma once

// The main window's questions answered at random, for the event storms: saves go into one folder,
// opens take a file saved there before (or one that is not a figure), every question gets any of
// its answers. Seeded, so a storm can be run again.

#include "app/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <random>

class TStormDialogs : public TDialogs {
public:
  TStormDialogs(const QString& Path, uint32_t Seed) : Folder(Path), Rng(Seed) {
    QFile Broken(Folder.filePath(QStringLiteral("broken.monge")));
    if (Broken.open(QIODevice::WriteOnly))
      Broken.write("{\"format\": \"monge-circles\", \"version\": 1, \"circles\": [{\"x\": 1}]}");
  }

  int Errors = 0;

  QString OpenFileName(QWidget*, const QString&) override {
    const QStringList Files = Folder.entryList({QStringLiteral("*.monge")}, QDir::Files);
    if (Files.isEmpty() || Pick(0, 5) == 0)
      return {};
    return Folder.filePath(Files[Pick(0, static_cast<int>(Files.size()) - 1)]);
  }
  QString SaveFileName(QWidget*, const QString&) override {
    if (Pick(0, 5) == 0)
      return {};
    // Now and then without the extension, which the window adds.
    return Folder.filePath(QStringLiteral("storm-%1%2")
                               .arg(Pick(1, 4))
                               .arg(Pick(0, 1) ? QStringLiteral(".monge") : QString()));
  }
  std::optional<TExportChoice> ExportChoice(QWidget*, const TExportChoice&) override {
    return std::nullopt;
  }
  QString PictureFileName(QWidget*, const QString&, TExportKind) override {
    if (Pick(0, 3) == 0)
      return {};
    return Folder.filePath(QStringLiteral("proof-%1.%2")
                               .arg(Pick(1, 2))
                               .arg(Pick(0, 1) ? QStringLiteral("png") : QStringLiteral("svg")));
  }
  bool ShowProgress(QWidget*, int, int) override { return false; }
  void EndProgress() override {}
  bool PreviewPrint(QWidget*, QPrinter&, const TPaintPage&) override { return false; }
  TAnswer AskSaveChanges(QWidget*, const QString&, TOccasion) override {
    return static_cast<TAnswer>(Pick(0, 2));
  }
  bool AskReplace(QWidget*, const QString&) override { return Pick(0, 1) == 1; }
  TChangedAnswer AskSaveOverChanged(QWidget*, const QString&, bool) override {
    return static_cast<TChangedAnswer>(Pick(0, 2));
  }
  bool AskReloadChanged(QWidget*, const QString&, bool) override { return Pick(0, 1) == 1; }
  void ShowError(QWidget*, const QString&) override { ++Errors; }
  void ShowNote(QWidget*, const QString&) override {}
  // A circle typed in now and then: anywhere in the file's ranges, as a user may type it.
  std::optional<TCircleChoice> AskCircle(QWidget*, const TFigure& Figure, int Circle) override {
    if (Pick(0, 2) == 0)
      return std::nullopt;
    const int Index = Pick(0, 3) == 0 ? Pick(1, std::max(1, Figure.CircleCount)) : Circle;
    return TCircleChoice{Index,
                         MakeCircle(Pick(-kCoordinateLimit, kCoordinateLimit),
                                    Pick(-kCoordinateLimit, kCoordinateLimit),
                                    Pick(kSmallestRadius, Pick(0, 1) ? 300 : kLargestRadius))};
  }
  bool ChoosePrinter(QWidget*, QPrinter&, const QString&, const TFileFault&, TSurfaceBorder&,
                     bool&) override {
    return false;
  }

private:
  int Pick(int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(Rng); }

  QDir Folder;
  std::mt19937 Rng;
};
