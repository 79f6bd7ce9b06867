#pragma once

// The program's own translations, embedded in it, and Qt's for the standard dialogs, in the
// language of the system's locale.

#include <QLocale>

class QCoreApplication;

// The languages the program speaks besides English, as locale names ("de", "fr", "es").
[[nodiscard]] QStringList TranslatedLanguages();

// Installs on Application the translators for Locale's first language that has one; English
// and languages without a translation install none. Replaces the ones an earlier call
// installed, so a test may switch languages.
void InstallTranslators(QCoreApplication& Application, const QLocale& Locale = QLocale());
