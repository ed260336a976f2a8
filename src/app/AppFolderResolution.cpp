/*
 * Picks and prepares the folder where the program keeps its data. resolveAppFolder tries, in
 * order, the --app-folder argument, the executable's folder when it holds the program type file,
 * and the per-user data folder. A folder about to be used is checked by checkUsableFolder with a
 * real write, and a new or empty one is filled through copyMissingContent, which copies only the
 * files the target lacks. findDefaultContent picks the shipped content by language, and the filled
 * flag of the result tells whether content was copied on this start.
 */
#include "app/AppFolderResolution.h"

#include "core/ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// Scans from index 1 to skip the program name, and the first --app-folder wins; given is set
// whenever the option appears, and problem only when it is last with no folder after it.
QString appFolderArgument(const QStringList& args, bool* given, QString* problem) {
    *given = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--app-folder")) {
            *given = true;
            if (i + 1 >= args.size()) {
                *problem = QCoreApplication::translate("AppFolder", "--app-folder needs a folder after it.");
                return {};
            }
            // The next argument is taken as the folder whatever it looks like, even another
            // option.
            return args[i + 1];
        }
        if (a.startsWith(QLatin1String("--app-folder="))) {
            *given = true;
            // 13 is the length of "--app-folder="; "--app-folder=" alone gives an empty folder,
            // which resolveAppFolder rejects.
            return a.mid(13);
        }
    }
    return {};
}
Result<AppFolderChoice> fillWithDefaultContent(const QString& folder, const QString& content) {
    if (content.isEmpty()) {
        return Error{QCoreApplication::translate("AppFolder",
                                                 "The program's default content was not found, so %1 cannot be filled. "
                                                 "Reinstall the program, or start it with --app-folder DIR.")
                         .arg(folder)};
    }
    if (Status s = copyMissingContent(content, folder); !s) return Error{s.error()};
    return AppFolderChoice{folder, true};
}

// The folder named on the command line: a data folder is used as it is; a new folder (whose
// parent exists) or an empty one is made a data folder with the default content; a folder that
// holds anything else is left alone.
Result<AppFolderChoice> chosenFolder(const QString& folder, const QString& content) {
    const QFileInfo info(folder);
    if (!info.exists()) {
        // The parent is missing, so checkUsableFolder reports that the folder does not exist.
        if (!QFileInfo(info.absolutePath()).isDir()) return Error{checkUsableFolder(folder).error()};
        // mkdir makes one level only, which is why a missing parent was turned away above.
        if (!QDir().mkdir(folder)) {
            return Error{QCoreApplication::translate("AppFolder", "The data folder %1 cannot be made.").arg(folder)};
        }
        if (Status s = checkUsableFolder(folder); !s) return Error{s.error()};
        return fillWithDefaultContent(folder, content);
    }
    // Not a folder, so checkUsableFolder's error says it is a file.
    if (!info.isDir()) return Error{checkUsableFolder(folder).error()};
    // A folder holding the program type file is a data folder already: used without copying
    // anything.
    if (QFileInfo(QDir(folder).filePath(kProgramTypeFile)).isFile()) {
        if (Status s = checkUsableFolder(folder); !s) return Error{s.error()};
        return AppFolderChoice{folder, false};
    }
    // Hidden and system entries count too, so a folder with only dot files is not empty.
    const bool empty =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
    if (!empty) {
        // Nothing is written here: not even the test of whether the folder can be written.
        return Error{QCoreApplication::translate(
                         "AppFolder",
                         "%1 is not a Stepwick data folder: it holds other files but no %2. To start a new "
                         "classroom folder, name a folder that does not exist yet or an empty one, for example "
                         "--app-folder ~/classroom.")
                         .arg(folder, kProgramTypeFile)};
    }
    if (Status s = checkUsableFolder(folder); !s) return Error{s.error()};
    return fillWithDefaultContent(folder, content);
}

}  // namespace

Status checkUsableFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists())
        return Error{QCoreApplication::translate("AppFolder", "The data folder %1 does not exist.").arg(folder)};
    if (!info.isDir())
        return Error{
            QCoreApplication::translate("AppFolder", "The data folder %1 is a file, not a folder.").arg(folder)};
    // Try a real write: permission bits alone say nothing on a read-only medium or for root.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".stepwick-write-test-XXXXXX")));
    if (!probe.open()) {
        return Error{QCoreApplication::translate(
                         "AppFolder", "The data folder %1 cannot be written (%2). Choose a folder you can write to.")
                         .arg(folder, probe.errorString())};
    }
    return {};
}

Status copyMissingContent(const QString& content, const QString& target) {
    const QDir from(content);
    // Walks every file in the content folder and its subfolders, hidden ones included.
    QDirIterator it(content, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = from.relativeFilePath(source);
        const QString destination = QDir(target).filePath(relative);
        // A file already there is kept even if it differs, so a second call only fills gaps, such
        // as those of an interrupted start.
        if (QFileInfo::exists(destination)) continue;
        if (!QDir().mkpath(QFileInfo(destination).absolutePath())) {
            return Error{
                QCoreApplication::translate("AppFolder", "The folder for %1 cannot be made.").arg(destination)};
        }
        // Copy to a sibling, then rename, so an interrupted first start leaves no half file.
        const QString partial = destination + QStringLiteral(".partial");
        // QFile::copy will not overwrite, so a partial file left by an earlier interrupted copy
        // must go first.
        QFile::remove(partial);
        if (!QFile::copy(source, partial) || !QFile::rename(partial, destination)) {
            QFile::remove(partial);
            return Error{
                QCoreApplication::translate("AppFolder", "%1 cannot be copied to %2.").arg(source, destination)};
        }
        // The copy gets owner read-write and read for everyone else, whatever bits the shipped
        // file had.
        QFile(destination).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return {};
}

QString findDefaultContent(const QString& executableDir, const QString& language) {
    // cleanPath resolves the "..": an executable in /opt/stepwick/bin gives
    // /opt/stepwick/share/stepwick/content.
    const QString base = QDir::cleanPath(executableDir + QStringLiteral("/../share/stepwick/content"));
    QStringList candidates;
    if (!language.isEmpty()) {
        candidates << base + u'-' + language;
        // For pt_BR the candidates are content-pt_BR, content-pt, then content; for es only
        // content-es, then content.
        const QString languageOnly = language.section(u'_', 0, 0);
        if (languageOnly != language) candidates << base + u'-' + languageOnly;
    }
    candidates << base;
    for (const QString& candidate : candidates) {
        // A candidate counts only if it holds the program type file.
        if (QFileInfo(candidate + QLatin1Char('/') + kProgramTypeFile).isFile()) return candidate;
    }
    return {};
}

QString userDataFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("stepwick"));
}

Result<AppFolderChoice> resolveAppFolder(const AppFolderInputs& in) {
    bool given = false;
    QString problem;
    const QString chosen = appFolderArgument(in.arguments, &given, &problem);
    if (!problem.isEmpty()) return Error{problem};
    if (given) {
        if (chosen.isEmpty())
            return Error{QCoreApplication::translate("AppFolder", "--app-folder needs a folder after it.")};
        // A relative folder is taken from the current working folder, then cleaned.
        return chosenFolder(QDir::cleanPath(QFileInfo(chosen).absoluteFilePath()), in.defaultContent);
    }

    // A portable copy: its own folder is used as it is, but it must still be writable.
    if (!in.executableDir.isEmpty() && QFileInfo(QDir(in.executableDir).filePath(kProgramTypeFile)).isFile()) {
        const QString folder = QDir::cleanPath(QFileInfo(in.executableDir).absoluteFilePath());
        if (Status s = checkUsableFolder(folder); !s) return Error{s.error()};
        return AppFolderChoice{folder, false};
    }

    const QString folder = QDir::cleanPath(in.userDataDir);
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir()) {
        return Error{
            QCoreApplication::translate("AppFolder", "The data folder %1 is a file, not a folder.").arg(folder)};
    }
    // mkpath also makes missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return Error{QCoreApplication::translate("AppFolder", "The data folder %1 cannot be made.").arg(folder)};
    if (Status s = checkUsableFolder(folder); !s) return Error{s.error()};
    // Unlike a folder named on the command line, an existing per-user folder without the program
    // type file is filled even when it holds other files; those are kept.
    if (!QFileInfo(QDir(folder).filePath(kProgramTypeFile)).isFile())
        return fillWithDefaultContent(folder, in.defaultContent);
    return AppFolderChoice{folder, false};
}
