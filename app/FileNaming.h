#pragma once

// What a file dialog's answer becomes, and where a file dialog opens: rules of the names and of
// what is on disk, apart from any dialog so that they can be tried without one.

#include <QString>
#include <QStringList>

#include <functional>

// Whether something is at Path: a file for FinalFileName, a folder for StartFolder.
using TPathTest = std::function<bool(const QString& Path)>;

struct TFinalName {
  QString Path;
  // A file of that name exists: the dialogs never ask about replacing one (they would ask about
  // the name as typed, which need not be the one written), so the window asks.
  bool AskReplace = false;

  bool operator==(const TFinalName&) const = default;
};

// The file to write when a save or export dialog returned Typed with the type of extension Suffix
// chosen. A name that ends in one of Known (in any case) stays as typed. Any other gets Suffix
// added, trailing dots dropped.
[[nodiscard]] TFinalName FinalFileName(const QString& Typed, const QString& Suffix,
                                       const QStringList& Known, const TPathTest& Exists);

// True when Path, as a dialog's listing or a drop hands it over, stands for a file whose name is
// not UTF-8: Qt shows such bytes as U+FFFD, and the name with that character would reach another
// file. So it holds U+FFFD, its UTF-8 names nothing, and its folder holds an entry whose bytes are
// not UTF-8 and read as its name (or its folder is such a name itself). A name that merely holds
// the character, as a name may, is none.
[[nodiscard]] bool NamesUndecodableFile(const QString& Path);

// Where a file dialog opens: the folder of the figure's file, else the last folder used, else the
// Documents folder, else home, the first of them that is a folder; the root when none is. A
// folder that is not there would show in the dialog's name box.
[[nodiscard]] QString StartFolder(const QString& FigureFile, const QString& LastFolder,
                                  const QString& Documents, const QString& Home,
                                  const TPathTest& IsFolder);
