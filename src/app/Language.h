#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language the program shows and speaks. It is the one named by --language CODE, otherwise
// the first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program
// has a translation for; English, the language the texts are written in, when it has none.
// The language changes what is shown and spoken, never what is stored.

// The language the texts of the sources are written in.
inline const QString kSourceLanguage = QStringLiteral("en");

// The code given with --language CODE or --language=CODE; empty when there is none. An error
// when --language has nothing after it.
Result<QString> languageArgument(const QStringList& arguments);

// The first of the wanted languages ("es-MX", "es_ES", "es", "en-US") that the program can show:
// kSourceLanguage for English, otherwise a code of `available` ("es", "pt_BR"), the same code
// first, then the same language in another country. kSourceLanguage when none fits.
QString chooseLanguage(const QStringList& wanted, const QStringList& available);

// The codes of the translations in the folder: stepwick_<code>.qm.
QStringList availableLanguages(const QString& folder);

// The folder of the translations, looked for beside the executable's folder (build tree and
// installed layout alike): <exe>/../share/stepwick/translations.
QString findTranslations(const QString& executableDir);

// The program's translation and the toolkit's own (its dialogs' buttons, for example) for one
// language, installed while this object lives. Make it after the application object.
class Translations {
public:
    Translations() = default;
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs stepwick_<language>.qm from the folder and the toolkit's translation of the
    // language when the system has one. Nothing is installed for kSourceLanguage. An error
    // naming the file when the program's translation cannot be loaded.
    Status install(const QString& folder, const QString& language);

private:
    QTranslator program_;
    QTranslator toolkit_;
    bool programInstalled_ = false;
    bool toolkitInstalled_ = false;
};
