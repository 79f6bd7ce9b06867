/*
 * Saves and restores the user's choices through one QSettings object, each setter writing the keys
 * that its matching getter reads. The getters check what they read: export choices fall back one
 * by one to their defaults, while views and zoom are given up as a whole. The export methods open
 * a group on the shared object and must close it before another method uses it.
 */
#include "app/ProgramSettings.h"

#include "app/MainForm.h"
#include "figure/ConstructionSteps.h"

#include <QSettings>

#include <algorithm>

namespace {

const char* const kRecentFilesKey = "RecentFiles";

// A border the settings name, or the designed one for a word that names none.
TSurfaceBorder BorderNamed(const QString& Name) {
  TSurfaceBorder Border = TSurfaceBorder::Designed;
  BorderFromName(Name, Border);
  return Border;
}

} // namespace

// With the limit of 8, a new path makes a full list 9 long and the oldest drops off; a path
// already listed only moves to the front.
QStringList WithRecentFile(QStringList List, const QString& Path) {
  List.removeAll(Path);
  List.prepend(Path);
  while (List.size() > kRecentFileCount)
    List.removeLast();
  return List;
}

TProgramSettings::TProgramSettings()
    : Settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QStringLiteral("monge-circles"),
                                           QStringLiteral("monge-circles"))) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
TProgramSettings::~TProgramSettings() = default;

QStringList TProgramSettings::RecentFiles() const {
  QStringList Files;
  // The stored list is filtered again on reading, keeping the first of any duplicates and so the
  // order.
  for (const QString& File : Settings->value(QLatin1String(kRecentFilesKey)).toStringList())
    if (!File.isEmpty() && !Files.contains(File) && Files.size() < kRecentFileCount)
      Files.append(File);
  return Files;
}

void TProgramSettings::SetRecentFiles(const QStringList& Files) {
  Settings->setValue(QLatin1String(kRecentFilesKey), Files);
}

TDialogs::TExportChoice TProgramSettings::LastExport() const {
  TDialogs::TExportChoice C;
  // Until endGroup, every key gets the prefix "Export/"; an early return in between would misplace
  // the keys of later calls.
  Settings->beginGroup(QStringLiteral("Export"));
  // The type by its files' extension.
  const QString Kind = Settings->value(QStringLiteral("Type")).toString();
  for (const TExportKind K : kNamedExportKinds)
    if (Kind == ExportSuffix(K))
      C.Kind = K;
  C.Border = BorderNamed(Settings->value(QStringLiteral("Border")).toString());
  // A missing, non-numeric or out-of-range value gives Otherwise; it is not moved to the nearest
  // bound.
  const auto Within = [this](const char* Key, int Least, int Most, int Otherwise) {
    bool Ok = false;
    const int Value = Settings->value(QLatin1String(Key)).toInt(&Ok);
    return Ok && Value >= Least && Value <= Most ? Value : Otherwise;
  };
  C.Scale = Within("Scale", kMinExportScale, kMaxExportScale, C.Scale);
  C.Seconds = Within("Seconds", kMinAnimationSeconds, kMaxAnimationSeconds, C.Seconds);
  C.FramesPerSecond =
      Within("FramesPerSecond", kMinAnimationFps, kMaxAnimationFps, C.FramesPerSecond);
  Settings->endGroup();
  return C;
}

void TProgramSettings::SetLastExport(const TDialogs::TExportChoice& Choice) {
  Settings->beginGroup(QStringLiteral("Export"));
  // LastExport finds the kind by this same suffix, so changing a suffix makes a stored choice
  // unrecognised.
  Settings->setValue(QStringLiteral("Type"), ExportSuffix(Choice.Kind));
  Settings->setValue(QStringLiteral("Scale"), Choice.Scale);
  Settings->setValue(QStringLiteral("Border"), BorderName(Choice.Border));
  Settings->setValue(QStringLiteral("Seconds"), Choice.Seconds);
  Settings->setValue(QStringLiteral("FramesPerSecond"), Choice.FramesPerSecond);
  Settings->endGroup();
}

std::optional<TViews> TProgramSettings::LastViews() const {
  const QVariant Names = Settings->value(QStringLiteral("View/Views"));
  if (!Names.isValid())
    return std::nullopt;
  TViews Views;
  for (const QString& Name : Names.toStringList()) {
    // A pointer to the TViews member of that name; one unknown name rejects the whole set rather
    // than restoring part of it.
    bool TViews::*Field = ViewNamed(Name.toStdString());
    if (!Field)
      return std::nullopt;
    Views.*Field = true;
  }
  bool Ok = false;
  // A missing step counts as 1, but an unreadable or out-of-range one discards the views too.
  const int Step = Settings->value(QStringLiteral("View/Step"), 1).toInt(&Ok);
  if (!Ok || Step < 1 || Step > kConstructionSteps)
    return std::nullopt;
  Views.ConstructionStep = Step;
  return Views;
}

void TProgramSettings::SetLastViews(const TViews& Views) {
  QStringList Names;
  for (const TViewName& View : kViewNames)
    if (Views.*View.Field)
      Names.append(QString::fromUtf8(View.Name.data(), static_cast<qsizetype>(View.Name.size())));
  // Kept as a list even when it is empty: "no view" is a choice too.
  Settings->setValue(QStringLiteral("View/Views"), QVariant(Names));
  // Clamped to the range LastViews accepts: a step of 0 is stored as 1.
  Settings->setValue(QStringLiteral("View/Step"),
                     std::clamp(Views.ConstructionStep, 1, kConstructionSteps));
}

std::optional<TProgramSettings::TZoom> TProgramSettings::LastZoom() const {
  bool Ok = false;
  const qreal Zoom = Settings->value(QStringLiteral("View/Zoom")).toDouble(&Ok);
  // Written as a negated range so that NaN, which fails every comparison, is rejected as well.
  if (!Ok || !(Zoom >= TForm1::kMinZoom && Zoom <= TForm1::kMaxZoom))
    return std::nullopt;
  return TZoom{Zoom, Settings->value(QStringLiteral("View/FitToWindow")).toBool()};
}

void TProgramSettings::SetLastZoom(const TZoom& Zoom) {
  Settings->setValue(QStringLiteral("View/Zoom"), Zoom.Zoom);
  Settings->setValue(QStringLiteral("View/FitToWindow"), Zoom.Fit);
}

TSurfaceBorder TProgramSettings::PrintBorder() const {
  return BorderNamed(Settings->value(QStringLiteral("Print/Border")).toString());
}

void TProgramSettings::SetPrintBorder(TSurfaceBorder Border) {
  Settings->setValue(QStringLiteral("Print/Border"), BorderName(Border));
}
