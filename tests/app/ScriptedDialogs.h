#pragma once

// Answers the main window's questions from a script instead of dialogs on screen, and records
// what was asked and shown: for the window tests and the event storms.

#include "app/Dialogs.h"

#include <QFileInfo>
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
  bool PrintSucceeds = false;

  // What the window asked and said: "save changes to NAME before closing", "replace NAME", ...
  QStringList Asked;
  QStringList Errors;
  // Where each file dialog started.
  QStringList Started;
  int Prints = 0;
  QStringList PrintTitles;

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
  bool Print(QWidget*, const TFigure&, const TViews&, const QString& Title, QString&) override {
    ++Prints;
    PrintTitles.append(Title);
    return PrintSucceeds;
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
