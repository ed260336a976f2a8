// Makes the default content: every picture, sound and document the program ships in its data
// folder, and a small library of everyday tasks.
//
//   stepwick-content OUT_DIR [--language en|es] [--edition 1|2] [--contact-sheet FILE.png] [--stamp FILE]

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

#include "ContactSheet.h"
#include "ContentOutput.h"
#include "DemoLibrary.h"
#include "Documents.h"
#include "Drawing.h"
#include "Pictures.h"
#include "Sounds.h"
#include "Tunes.h"
#include "Video.h"
#include "Words.h"
#include "app/Globvars.h"
#include "platform/LocalFileSystem.h"
#include "platform/Services.h"

namespace {

// Settings gathered by parse; an empty contactSheet or stamp means that output is skipped, and
// edition and language keep their defaults when their flags are absent.
struct Options {
    QString folder;
    QString contactSheet;
    QString stamp;
    int edition = 1;
    QString language = QStringLiteral("en");
};

void usage() {
    std::fprintf(stderr,
                 "Usage: stepwick-content OUT_DIR [--language en|es] [--edition 1|2] [--contact-sheet FILE.png] "
                 "[--stamp FILE]\n"
                 "  --language es       make the content in this language: prompts, example tasks, guide\n"
                 "  --edition 2         make the Larkin edition (its program-type file and video prompt)\n"
                 "  --contact-sheet F   also draw every picture into one PNG for looking them over\n"
                 "  --stamp F           write F when everything was made (for the build)\n");
}

// Skips args[0], the program name. A flag takes the next argument only if one exists, so a
// trailing "--stamp" with no value falls to the last branch and fails. Returns false unless a
// folder was given.
bool parse(const QStringList& args, Options* o) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--edition") && hasValue) {
            bool ok = false;
            o->edition = args[++i].toInt(&ok);
            // A non-number or any edition other than 1 or 2, such as "--edition 3", rejects the
            // whole command line.
            if (!ok || (o->edition != 1 && o->edition != 2)) return false;
        } else if (a == QLatin1String("--language") && hasValue) {
            o->language = args[++i];
            // Only languages that contentWords knows are accepted, which main relies on when it
            // dereferences the result.
            if (contentWords(o->language) == nullptr) return false;
        } else if (a == QLatin1String("--contact-sheet") && hasValue) {
            o->contactSheet = args[++i];
        } else if (a == QLatin1String("--stamp") && hasValue) {
            o->stamp = args[++i];
        } else if (!a.startsWith(QLatin1Char('-')) && o->folder.isEmpty()) {
            o->folder = a;
        } else {
            return false;
        }
    }
    return !o->folder.isEmpty();
}

// Returns 1 so callers can return it straight from main; bad usage returns 2 instead.
int fail(const QString& message) {
    std::fprintf(stderr, "stepwick-content: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing is shown: pictures are drawn into memory.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable set above has to be in place before this constructor, because Qt picks
    // its platform plugin while the application is built.
    QGuiApplication app(argc, argv);

    Options options;
    if (!parse(QGuiApplication::arguments(), &options)) {
        usage();
        return 2;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(options.folder))
        return fail(QStringLiteral("The folder %1 cannot be made.").arg(options.folder));
    QString problem;
    // Fonts are loaded before any stage draws text.
    if (!drawing::loadFonts(&problem)) return fail(problem);

    LocalFileSystem files;
    Services services;
    services.files = &files;
    // Services are installed before any stage runs, so the writers find the local file system in
    // place.
    platform::installServices(services);

    // parse already rejected any language for which contentWords returns null, so this pointer is
    // not null.
    const ContentWords& words = *contentWords(options.language);
    // The path is made absolute so AppFolder does not depend on the working directory.
    ContentOutput out(QDir(options.folder).absolutePath());
    // The program's own writers put bare names into AppFolder.
    AppFolder = out.folder();
    // Stages run in this order, and each lambda captures out, words and options by reference.
    const std::pair<const char*, std::function<Status()>> stages[] = {
        {"pictures", [&] { return writeProgramPictures(out, words); }},
        {"buttons", [&] { return writeButtonPictures(out, words); }},
        {"prompts", [&] { return writePromptSounds(out, words, options.edition); }},
        {"tunes", [&] { return writeTunes(out); }},
        {"documents", [&] { return writeDocuments(out, words, options.edition); }},
        {"demo library", [&] { return writeDemoLibrary(out, words); }},
        {"video", [&] { return writeDemoVideo(out, words); }},
    };
    QElapsedTimer total;
    total.start();
    for (const auto& [name, run] : stages) {
        QElapsedTimer timer;
        timer.start();
        // The first failing stage stops everything, exiting with 1; later stages, the contact
        // sheet and the stamp are skipped.
        if (Status s = run(); !s) return fail(s.error());
        std::printf("stepwick-content: %-12s %6lld ms\n", name, static_cast<long long>(timer.elapsed()));
    }
    if (!options.contactSheet.isEmpty()) {
        // The contact sheet is drawn only after every stage has succeeded.
        if (Status s = writeContactSheet(out, options.contactSheet); !s) return fail(s.error());
    }
    std::printf("stepwick-content: %zu pictures and the rest written to %s in %lld ms\n", out.pictures().size(),
                qPrintable(out.folder()), static_cast<long long>(total.elapsed()));
    if (!options.stamp.isEmpty()) {
        QFile stamp(options.stamp);
        // The stamp is written last, only after everything succeeded; a short write counts as
        // failure, since "made\n" is 5 bytes.
        if (!stamp.open(QIODevice::WriteOnly) || stamp.write("made\n") != 5) {
            return fail(QStringLiteral("The stamp %1 cannot be written.").arg(options.stamp));
        }
    }
    return 0;
}
