/*
 * Picks and installs the language the program shows. languageArgument reads the command line, and
 * availableLanguages lists the catalogue codes in the folder that findTranslations locates.
 * chooseLanguage matches the wanted codes against those, and a Translations object installs the
 * chosen program and toolkit catalogues and removes them again when it is destroyed. Codes are put
 * into underscore form, without encoding or modifier suffixes, before they are compared.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {

const QString kProgramCatalogue = QStringLiteral("stepwick_");

// "es-MX" and "es_MX" alike; the part after a dot or an at sign ("es_ES.UTF-8") dropped.
QString normalised(QString code) {
    // Example: "es-MX.UTF-8" is cut at the dot to "es-MX", and the hyphen then becomes "es_MX".
    for (const QChar stop : {u'.', u'@'}) {
        const qsizetype at = code.indexOf(stop);
        if (at >= 0) code.truncate(at);
    }
    return code.replace(u'-', u'_').trimmed();
}

// The part before the first underscore, lower-cased: "PT_br" gives "pt".
QString languagePart(const QString& code) { return code.section(u'_', 0, 0).toLower(); }

}  // namespace

Result<QString> languageArgument(const QStringList& arguments) {
    // Starts at 1 to skip the program name; the first --language option found decides, and later
    // ones are ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString code;
        if (a == QLatin1String("--language")) {
            if (i + 1 < arguments.size()) code = arguments[i + 1];
        } else if (a.startsWith(QLatin1String("--language="))) {
            // 11 is the length of "--language=".
            code = a.mid(11);
        } else {
            continue;
        }
        if (code.startsWith(u'-')) code.clear();  // the next option, not a code
        code = normalised(code);
        // Also reached when --language is the last argument, or when it is followed by another
        // option such as "--language --full".
        if (code.isEmpty()) {
            return Error{QCoreApplication::translate(
                "Language", "--language needs a language code after it, for example --language es.")};
        }
        return code;
    }
    return QString();
}

QString chooseLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& w : wanted) {
        const QString code = normalised(w);
        const QString language = languagePart(code);
        // A code that is empty, or starts with an underscore, is skipped.
        if (language.isEmpty()) continue;
        // English of any country ("en_US") wins at once, before any later wanted language is
        // tried.
        if (language == kSourceLanguage) return kSourceLanguage;
        // Three passes for each wanted code: the exact code, then the bare language, then any
        // country of that language. For example, wanted "pt_PT" with available ["pt_BR"] fails the
        // first two passes and takes "pt_BR" in the third.
        for (const QString& a : available) {
            if (a.compare(code, Qt::CaseInsensitive) == 0) return a;
        }
        for (const QString& a : available) {
            if (a.compare(language, Qt::CaseInsensitive) == 0) return a;
        }
        for (const QString& a : available) {
            if (languagePart(a) == language) return a;
        }
    }
    return kSourceLanguage;
}

QStringList availableLanguages(const QString& folder) {
    QStringList codes;
    const QStringList files =
        QDir(folder).entryList({kProgramCatalogue + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // "stepwick_pt_BR.qm" gives "pt_BR": the prefix and ".qm" are cut off, and the list is sorted
    // by file name.
    for (const QString& file : files) codes.append(file.mid(kProgramCatalogue.size()).chopped(3));
    return codes;
}

QString findTranslations(const QString& executableDir) {
    return QDir::cleanPath(executableDir + QStringLiteral("/../share/stepwick/translations"));
}

Translations::~Translations() {
    // Only translators that were actually installed are removed, so a failed or skipped install
    // leaves nothing to undo.
    if (programInstalled_) QCoreApplication::removeTranslator(&program_);
    if (toolkitInstalled_) QCoreApplication::removeTranslator(&toolkit_);
}

Status Translations::install(const QString& folder, const QString& language) {
    if (language == kSourceLanguage) return {};
    const QString file = QDir(folder).filePath(kProgramCatalogue + language + QStringLiteral(".qm"));
    // When the program catalogue fails, the toolkit catalogue is not tried and nothing is
    // installed.
    if (!program_.load(file)) {
        return Error{
            QCoreApplication::translate("Language", "The translation %1 cannot be read; the program speaks English.")
                .arg(file)};
    }
    programInstalled_ = QCoreApplication::installTranslator(&program_);
    // The toolkit's own words (Yes, No, Cancel, the file dialogs): "qt" loads every part of Qt
    // the system has a translation of. Not having one is no reason to stop.
    const QString toolkitFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Looks for qt_<locale name> in the library's translations folder, for example qt_es.qm for
    // "es".
    if (toolkit_.load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"), toolkitFolder)) {
        toolkitInstalled_ = QCoreApplication::installTranslator(&toolkit_);
    }
    return {};
}
