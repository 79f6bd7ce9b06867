#pragma once

// Answers the main window's questions from a script instead of dialogs on screen, and records
// what was asked and shown: for the window tests and the event storms.

#include "app/Dialogs.h"

#include <QFileInfo>
#include <QPrinter>
#include <QStringList>

#include <deque>
#include <optional>

class TScriptedDialogs : public TDialogs {
public:
  // What the next questions get; an empty queue answers "cancel" (or "keep mine").
  std::deque<QString> OpenNames;
  std::deque<QString> SaveNames;
  std::deque<TExportChoice> ExportChoices;
  std::deque<TAnswer> Answers;
  std::deque<bool> Replaces;
  std::deque<TChangedAnswer> ChangedAnswers;
  std::deque<bool> Reloads;
  // Where each print goes: a name prints to that PDF file, an empty one to the printer the
  // printer names; with none left the print dialog is cancelled.
  std::deque<QString> PrintFiles;
  QPrinter::ColorMode PrintColour = QPrinter::Color;

  // What the window asked and said: "save changes to NAME before closing", "replace NAME", ...
  QStringList Asked;
  QStringList Errors;
  // Where each file dialog started.
  QStringList Started;
  int Prints = 0;
  QStringList PrintTitles;
  // The file each print dialog started with, and what the window told it of the file chosen
  // there: why it may not be printed to, or empty. The desktop's dialog would stay open on a
  // refusal; this one prints all the same, as a dialog that knows nothing of it would.
  QStringList PrintSuggested;
  QStringList PrintFileFaults;

  QString OpenFileName(QWidget*, const QString& Folder) override {
    Started.append(Folder);
    return Next(OpenNames, "open");
  }
  QString SaveFileName(QWidget*, const QString& Suggested) override {
    Started.append(Suggested);
    return Next(SaveNames, "save");
  }
  std::optional<TExportChoice> ExportChoice(QWidget*, const QString& Suggested) override {
    Started.append(Suggested);
    Asked.append(QStringLiteral("export"));
    return Next(ExportChoices, std::optional<TExportChoice>());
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
  bool ChoosePrinter(QWidget*, QPrinter& Printer, const QString& Suggested,
                     const TFileFault& FileFault) override {
    ++Prints;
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
