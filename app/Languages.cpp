#include "app/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

// The translators installed now, owned here so that a second call can take them out again.
std::unique_ptr<QTranslator> OwnTranslator;
std::unique_ptr<QTranslator> QtTranslator;

} // namespace

QStringList TranslatedLanguages() {
  const QStringList Files =
      QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("monge-circles_*.qm")});
  QStringList Languages;
  for (const QString& File : Files)
    Languages << File.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
  return Languages;
}

void InstallTranslators(QCoreApplication& Application, const QLocale& Locale) {
  for (auto* Installed : {&OwnTranslator, &QtTranslator}) {
    if (*Installed) {
      Application.removeTranslator(Installed->get());
      Installed->reset();
    }
  }
  auto Own = std::make_unique<QTranslator>();
  // Looks for monge-circles_de_DE.qm, then monge-circles_de.qm, for each of the locale's
  // languages in turn.
  if (!Own->load(Locale, QStringLiteral("monge-circles"), QStringLiteral("_"),
                 QStringLiteral(":/i18n")))
    return;
  Application.installTranslator(Own.get());
  OwnTranslator = std::move(Own);
  // Qt's own words in its dialogs (Cancel, Save, the file dialog), where the system has them.
  auto Qt = std::make_unique<QTranslator>();
  if (Qt->load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    Application.installTranslator(Qt.get());
    QtTranslator = std::move(Qt);
  }
}
