/*
 * Finds, counts and sets aside a student's files in the data folder. existingStudentFiles builds
 * each name from the student's name and a fixed list of endings, in list order.
 * moveStudentFilesAway uses that list to copy the files into a new folder under the
 * removed-students folder, then deletes the originals. recordedTaskCount counts the non-blank
 * spreadsheet lines below the header.
 */
#include "library/StudentFiles.h"

#include "platform/FileSystem.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Files are returned and removed in this order, so ".lgn" must stay first.
const char* const kStudentFileEndings[] = {".lgn", ".sta",    ".csv",       ".tmp",
                                           ".tcv", ".access", "_steps.csv", "_mastery.txt"};
constexpr int kSpreadsheetHeaderLines = 4;

QString freeFolderName(const QDir& removed, const QString& wanted) {
    QString name = wanted;
    // Adds " (2)", " (3)" and so on until no folder or file has the name.
    for (int n = 2;
         platform::files().isDirectory(removed.filePath(name)) || platform::files().exists(removed.filePath(name));
         ++n) {
        name = QStringLiteral("%1 (%2)").arg(wanted).arg(n);
    }
    return name;
}

}  // namespace

QStringList existingStudentFiles(const QString& folder, const QString& student) {
    const QDir dir(folder);
    QStringList names;
    for (const char* ending : kStudentFileEndings) {
        const QString name = student + QString::fromLatin1(ending);
        if (platform::files().exists(dir.filePath(name))) names.append(name);
    }
    return names;
}

int recordedTaskCount(const QString& folder, const QString& student) {
    const QString path = QDir(folder).filePath(student + QStringLiteral(".csv"));
    if (!platform::files().exists(path)) return 0;
    const auto bytes = platform::files().readAll(path);
    if (!bytes) return 0;
    int rows = 0;
    int line = 0;
    // Splitting on LF leaves a CR at the end of CR LF lines, which trimmed removes. Blank pieces
    // are not counted: four header lines, three rows and a final line end give eight pieces and a
    // count of 3.
    for (const QByteArray& text : bytes->split('\n')) {
        if (++line <= kSpreadsheetHeaderLines) continue;
        if (!text.trimmed().isEmpty()) ++rows;
    }
    return rows;
}

Result<MovedStudentFiles> moveStudentFilesAway(const QString& folder, const QString& student, const QString& stamp) {
    const QDir data(folder);
    const QStringList files = existingStudentFiles(folder, student);
    const QDir removed(data.filePath(kRemovedStudentsFolder));
    const QString target = removed.filePath(freeFolderName(removed, student + u' ' + stamp));
    // Fails before anything is copied.
    if (Status s = platform::files().makeFolder(target); !s) return Error{s.error()};
    const QDir into(target);
    for (const QString& name : files) {
        // A failed copy stops the move before any original is removed; copies already made stay in
        // the target folder.
        if (Status s = platform::files().copy(data.filePath(name), into.filePath(name)); !s) {
            return Error{QCoreApplication::translate("StudentFiles", "%1 was not removed: %2").arg(student, s.error())};
        }
    }
    // The option file first: without it the student has left the roster, whatever follows.
    MovedStudentFiles moved{target, {}};
    for (const QString& name : files) {
        // A failed removal is recorded and the rest still go; the result is success with the
        // problems listed.
        if (Status s = platform::files().remove(data.filePath(name)); !s) moved.problems.append(s.error());
    }
    return moved;
}
