#pragma once

// What the program keeps between sessions, in Qt's settings for the user: the figures opened or
// saved last, the last choices of the Export and Print dialogs, and the views and the form's zoom
// the window last showed. Only the window reads them;
// exports from the command line and the tests never do (tests run in Qt's test mode, whose
// settings lie apart from the user's).

#include "app/Dialogs.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

// How many figures File -> Open Recent lists.
inline constexpr int kRecentFileCount = 8;

// List with Path first, each file once, at most kRecentFileCount of them.
[[nodiscard]] QStringList WithRecentFile(QStringList List, const QString& Path);

class TProgramSettings {
public:
  TProgramSettings();
  ~TProgramSettings();
  TProgramSettings(const TProgramSettings&) = delete;
  TProgramSettings& operator=(const TProgramSettings&) = delete;

  // The recent figures, latest first, as absolute paths.
  [[nodiscard]] QStringList RecentFiles() const;
  void SetRecentFiles(const QStringList& Files);

  // The Export dialog's last choices, without a file name; the defaults until there are any, and
  // the default in place of any value that is not one the dialog offers.
  [[nodiscard]] TDialogs::TExportChoice LastExport() const;
  void SetLastExport(const TDialogs::TExportChoice& Choice);

  // The views (Thick Lines and the construction step among them) and the form's zoom the window
  // showed when it was last closed; none where nothing is kept or what is kept does not read.
  [[nodiscard]] std::optional<TViews> LastViews() const;
  void SetLastViews(const TViews& Views);
  struct TZoom {
    qreal Zoom = 1;
    bool Fit = false;
  };
  [[nodiscard]] std::optional<TZoom> LastZoom() const;
  void SetLastZoom(const TZoom& Zoom);

  // The Print dialog's last border.
  [[nodiscard]] TSurfaceBorder PrintBorder() const;
  void SetPrintBorder(TSurfaceBorder Border);

private:
  std::unique_ptr<QSettings> Settings;
};
