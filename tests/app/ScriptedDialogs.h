#pragma once

// Answers the main window's questions from a script instead of dialogs on screen, and records
// what was asked and shown: for the window tests and the event storms.

#include "app/Dialogs.h"

#include <QFileInfo>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TScriptedDialogs : public TDialogs {
public:
  // What the next questions get; an empty queue answers "cancel" (or "keep mine").
  std::deque<QString> OpenNames;
  std::deque<QString> SaveNames;
  std::deque<TExportChoice> ExportChoices;
  // The names given for the proof's pictures, and the type each was asked for.
  std::deque<QString> PictureNames;
  std::vector<TExportKind> PictureKinds;
  std::deque<TAnswer> Answers;
  std::deque<bool> Replaces;
  std::deque<TChangedAnswer> ChangedAnswers;
  std::deque<bool> Reloads;
  std::deque<std::optional<TCircleChoice>> Circles;
  // Where each print goes: a name prints to that PDF file, an empty one to the printer the
  // printer names; with none left the print dialog is cancelled.
  std::deque<QString> PrintFiles;
  QPrinter::ColorMode PrintColour = QPrinter::Color;

  // What the window asked and said: "save changes to NAME before closing", "replace NAME", ...
  QStringList Asked;
  QStringList Errors;
  QStringList Notes;
  // Where each file dialog started.
  QStringList Started;
  int Prints = 0;
  QStringList PrintTitles;
  // The file each print dialog started with, and what the window told it of the file chosen
  // there: why it may not be printed to, or empty. The desktop's dialog would stay open on a
  // refusal; this one prints all the same, as a dialog that knows nothing of it would.
  QStringList PrintSuggested;
  QStringList PrintFileFaults;
  // The border each print dialog offered first, and the borders chosen there in turn (with none
  // left, the one offered).
  std::vector<TSurfaceBorder> PrintBorders;
  std::deque<TSurfaceBorder> PrintBorderChoices;
  // What the print dialog's Plane is set to, print by print: the designed surface unless told.
  std::deque<bool> PrintAsShownChoices;
  // What each Export dialog started from.
  std::vector<TExportChoice> ExportStarts;
  // Each progress shown, as (done, total); the progress cancels once Done reaches CancelAtFrame
  // (never while it is negative).
  std::vector<std::pair<int, int>> Progress;
  int CancelAtFrame = -1;
  int ProgressEnded = 0;
  // The print previews asked for: PreviewPainter, when set, is handed the preview's printer and
  // its painting; PrintFromPreview is the answer.
  int Previews = 0;
  std::function<void(QPrinter&, const TPaintPage&)> PreviewPainter;
  bool PrintFromPreview = false;

  QString OpenFileName(QWidget*, const QString& Folder) override {
    Started.append(Folder);
    return Next(OpenNames, "open");
  }
  QString SaveFileName(QWidget*, const QString& Suggested) override {
    Started.append(Suggested);
    return Next(SaveNames, "save");
  }
  std::optional<TExportChoice> ExportChoice(QWidget*, const TExportChoice& Start) override {
    Started.append(Start.Path);
    ExportStarts.push_back(Start);
    Asked.append(QStringLiteral("export"));
    return Next(ExportChoices, std::optional<TExportChoice>());
  }
  QString PictureFileName(QWidget*, const QString& Suggested, TExportKind Kind) override {
    Started.append(Suggested);
    PictureKinds.push_back(Kind);
    return Next(PictureNames, "picture");
  }
  bool ShowProgress(QWidget*, int Done, int Total) override {
    Progress.push_back({Done, Total});
    return CancelAtFrame < 0 || Done < CancelAtFrame;
  }
  void EndProgress() override { ++ProgressEnded; }
  bool PreviewPrint(QWidget*, QPrinter& Printer, const TPaintPage& Paint) override {
    ++Previews;
    if (PreviewPainter)
      PreviewPainter(Printer, Paint);
    return PrintFromPreview;
  }
  TAnswer AskSaveChanges(QWidget*, const QString& Name, TOccasion Occasion) override {
    static const char* const Occasions[] = {"closing", "opening", "new"};
    Asked.append(QStringLiteral("save changes to %1 before %2")
                     .arg(Name, QLatin1String(Occasions[static_cast<int>(Occasion)])));
    return Next(Answers, TAnswer::Cancel);
  }
  bool AskReplace(QWidget*, const QString& Path) override {
    Asked.append(QStringLiteral("replace ") + QFileInfo(Path).fileName());
    return Next(Replaces, false);
  }
  TChangedAnswer AskSaveOverChanged(QWidget*, const QString& Name, bool LosesEdits) override {
    Asked.append(QStringLiteral("overwrite changed %1%2")
                     .arg(Name, LosesEdits ? QStringLiteral(", losing edits") : QString()));
    return Next(ChangedAnswers, TChangedAnswer::Cancel);
  }
  bool AskReloadChanged(QWidget*, const QString& Name, bool LosesEdits) override {
    Asked.append(QStringLiteral("reload changed %1%2")
                     .arg(Name, LosesEdits ? QStringLiteral(", losing edits") : QString()));
    return Next(Reloads, false);
  }
  void ShowError(QWidget*, const QString& Message) override { Errors.append(Message); }
  void ShowNote(QWidget*, const QString& Message) override { Notes.append(Message); }
  std::optional<TCircleChoice> AskCircle(QWidget*, const TFigure&, int Circle) override {
    Asked.append(QStringLiteral("circle %1").arg(Circle));
    return Next(Circles, std::optional<TCircleChoice>());
  }
  bool ChoosePrinter(QWidget*, QPrinter& Printer, const QString& Suggested,
                     const TFileFault& FileFault, TSurfaceBorder& Border, bool& AsShown) override {
    ++Prints;
    if (!PrintAsShownChoices.empty()) {
      AsShown = PrintAsShownChoices.front();
      PrintAsShownChoices.pop_front();
    }
    PrintBorders.push_back(Border);
    if (!PrintBorderChoices.empty()) {
      Border = PrintBorderChoices.front();
      PrintBorderChoices.pop_front();
    }
    PrintTitles.append(Printer.docName());
    PrintSuggested.append(Suggested);
    if (PrintFiles.empty())
      return false;
    const QString File = PrintFiles.front();
    PrintFiles.pop_front();
    Printer.setColorMode(PrintColour);
    if (!File.isEmpty()) {
      PrintFileFaults.append(FileFault(File));
      Printer.setOutputFormat(QPrinter::PdfFormat);
      Printer.setOutputFileName(File);
    }
    return true;
  }

private:
  QString Next(std::deque<QString>& Queue, const char* What) {
    Asked.append(QString::fromLatin1(What));
    return Next(Queue, QString());
  }
  template <typename T, typename U> static U Next(std::deque<T>& Queue, U Otherwise) {
    if (Queue.empty())
      return Otherwise;
    U Front = Queue.front();
    Queue.pop_front();
    return Front;
  }
};
