#include "activity/FormAnimation.h"
#include "app/AppFolderResolution.h"
#include "app/Forms.h"
#include "app/Globvars.h"
#include "app/Language.h"
#include "app/Look.h"
#include "library/FormTask.h"
#include "maintenance/FormMaint.h"
#include "platform/Services.h"
#include "students/FormMain.h"
#include "students/FormOptions.h"
#include "students/FormSpeech.h"
#include "students/FormTestSpeech.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>

namespace {
// Start-up problems go to the terminal and, where a screen can show it, to a message box:
// a teacher who started the program from a menu never sees the terminal.
void reportStartupError(const QString& text) {
    std::fprintf(stderr, "stepwick: %s\n", qPrintable(text));
    if (QGuiApplication::platformName() != QLatin1String("offscreen") &&
        QGuiApplication::platformName() != QLatin1String("minimal")) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("main", "Stepwick"), text);
    }
}

void registerForms() {
    registerForm(FormId::Main, [] { return new FormMain; });
    registerForm(FormId::Task, [] { return new FormTask; });
    registerForm(FormId::Animation, [] { return new FormAnimation; });
    registerForm(FormId::Options, [] { return new FormOptions; });
    registerForm(FormId::Maint, [] { return new FormMaint; });
    registerForm(FormId::Speech, [] { return new FormSpeech; });
    registerForm(FormId::TestSpeech, [] { return new FormTestSpeech; });
}

QString languagePartOf(const QString& code) { return code.section(u'_', 0, 0).toLower(); }

// The language named on the command line, or the desktop's; English when the program has no
// translation for it. Its translations are installed into `translations`.
QString setUpLanguage(const QStringList& args, const QString& exeDir, Translations& translations) {
    const QString folder = findTranslations(exeDir);
    const QStringList available = availableLanguages(folder);
    const Result<QString> asked = languageArgument(args);
    if (!asked) std::fprintf(stderr, "stepwick: %s\n", qPrintable(asked.error()));
    const QString wanted = asked ? *asked : QString();
    const QString language =
        chooseLanguage(wanted.isEmpty() ? QLocale::system().uiLanguages() : QStringList{wanted}, available);
    if (!wanted.isEmpty() && language == kSourceLanguage && languagePartOf(wanted) != kSourceLanguage) {
        std::fprintf(stderr, "stepwick: there is no translation for \"%s\" (there is: en%s%s); English it is.\n",
                     qPrintable(wanted), available.isEmpty() ? "" : ", ", qPrintable(available.join(u", ")));
    }
    if (Status s = translations.install(folder, language); !s) {
        std::fprintf(stderr, "stepwick: %s\n", qPrintable(s.error()));
        return kSourceLanguage;
    }
    return language;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("stepwick"));
    // The menu entry's name: the desktop shows the entry's icon and name for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("stepwick"));

    const QStringList args = QApplication::arguments();
    const QString exeDir = QApplication::applicationDirPath();
    // White and yellow on black when asked for, or when the desktop's theme is a high-contrast one.
    look::apply(args.contains(QLatin1String("--high-contrast")) ||
                look::highContrastTheme(qEnvironmentVariable("GTK_THEME")));
    Translations translations;
    const QString language = setUpLanguage(args, exeDir, translations);
    QApplication::setApplicationDisplayName(QCoreApplication::translate("main", "Stepwick"));

    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::printf("%s", qPrintable(QCoreApplication::translate(
                              "main",
                              "Usage: stepwick [--app-folder DIR] [--language CODE] [--high-contrast]\n"
                              "  --app-folder DIR  keep the task library and students' data in DIR\n"
                              "  --language CODE   show and speak this language (en, es), not the desktop's\n"
                              "  --high-contrast   white and yellow on black (also when the desktop's theme is a\n"
                              "                    high-contrast one)\n")));
        return 0;
    }

    const auto choice = resolveAppFolder({args, exeDir, userDataFolder(), findDefaultContent(exeDir, language)});
    if (!choice) {
        reportStartupError(choice.error());
        return 2;
    }
    AppFolder = choice->folder;

    RealServices real(QDir(AppFolder).filePath(QStringLiteral("printed")), language);
    platform::installServices(real.services());
    if (Status s = platform::files().setCurrentDir(AppFolder); !s) {
        reportStartupError(s.error());
        return 2;
    }

    registerForms();
    showForm(FormId::Main);
    const int code = QApplication::exec();
    // The windows, then the shared state with the multimedia devices, then (leaving this scope)
    // the real services: everything made of Qt objects goes while the application still exists.
    resetForms();
    resetGlobvars();
    return code;
}
