#pragma once

// Answers the main window's questions from a script instead of dialogs on screen, and records
// what was asked and shown: for the window tests and the event storms.

#include "app/Dialogs.h"

#include <QStringList>

#include <deque>
#include <optional>

class TScriptedDialogs : public TDialogs {
public:
  // What the next questions get; an empty queue answers "cancel".
  std::deque<QString> OpenNames;
  std::deque<QString> SaveNames;
  std::deque<TExportChoice> ExportChoices;
  std::deque<TAnswer> Answers;
  bool PrintSucceeds = false;

  // What the window asked and said.
  QStringList Asked;
  QStringList Errors;
  int Prints = 0;
  QStringList PrintTitles;

  QString OpenFileName(QWidget*) override { return Next(OpenNames, "open"); }
  QString SaveFileName(QWidget*, const QString&) override { return Next(SaveNames, "save"); }
  std::optional<TExportChoice> ExportChoice(QWidget*, const QString&) override {
    Asked.append(QStringLiteral("export"));
    if (ExportChoices.empty())
      return std::nullopt;
    TExportChoice C = ExportChoices.front();
    ExportChoices.pop_front();
    return C;
  }
  TAnswer AskSaveChanges(QWidget*, const QString& Name) override {
    Asked.append(QStringLiteral("save changes to ") + Name);
    if (Answers.empty())
      return TAnswer::Cancel;
    const TAnswer A = Answers.front();
    Answers.pop_front();
    return A;
  }
  void ShowError(QWidget*, const QString& Message) override { Errors.append(Message); }
  bool Print(QWidget*, const TFigure&, const TViews&, const QString& Title, QString&) override {
    ++Prints;
    PrintTitles.append(Title);
    return PrintSucceeds;
  }

private:
  QString Next(std::deque<QString>& Queue, const char* What) {
    Asked.append(QString::fromLatin1(What));
    if (Queue.empty())
      return {};
    const QString Name = Queue.front();
    Queue.pop_front();
    return Name;
  }
};
