/*
 * Reads and writes a student's option file in AppFolder and keeps the global StudentOptions record
 * in step with it. forEachStoredValue fixes the order of the stored values once, and both
 * formatStudentOptions and parseStudentOptions walk it, so a field added there changes the layout
 * for reading and writing alike. Every public function turns the student's name into a path
 * through optionsPath, which refuses names that would leave the folder. The saves meant for a
 * shared data folder run under the roster lock and will not recreate the file of a student that
 * has vanished, the teacher's file excepted.
 */
#include "library/OptionsFile.h"

#include "app/Globvars.h"
#include "core/LineReader.h"
#include "core/TextFormat.h"
#include "library/DataFolderLocks.h"
#include "library/DefaultOptions.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <optional>
#include <type_traits>

namespace {

// Stem for an empty name. The teacher's file is the one exception to the removed-student checks,
// and loading creates it from the defaults when it is missing.
const QString kTeacher = QStringLiteral("teacher");

// Calls visit on every stored value of the record, in file order.
template <typename Record, typename Visit>
void forEachStoredValue(Record& o, Visit&& visit) {
    visit(o.AccessMethod);
    visit(o.ScanInterval);
    visit(o.BackgroundColor);
    visit(o.AudioInstructions);
    visit(o.RewardMode);
    visit(o.PictureTitles);
    visit(o.Narration);
    visit(o.VideoBeforeTask);
    visit(o.VideoButton);
    visit(o.ReviewBeforeTask);
    visit(o.ReviewButton);
    visit(o.BoxStyle);
    visit(o.AnimationSpeed);
    visit(o.LayoutDirection);
    visit(o.FeedbackMode);
    visit(o.ShuffleMode);
    visit(o.Reserved1);
    visit(o.Reserved2);
    visit(o.PressReminder);
    visit(o.PressReminderSeconds);
    visit(o.Reserved3);
    visit(o.Reserved4);
    for (int n = 2; n <= 10; ++n) {
        for (int p = 1; p <= n; ++p) visit(o.JumpStart[n][p]);
    }
    for (int n = 2; n <= 10; ++n) visit(o.StepFilter[n]);
}

// The name must stay a file of AppFolder.
Status checkStudentName(const QString& fileName) {
    // The check runs on the finished file name. A blank name never reaches it empty, because it
    // has already become "teacher.lgn". A name such as ".." becomes "...lgn" and is refused for
    // its leading dot.
    if (fileName.contains(kPathSeparator) || fileName.contains(QChar(0)) || fileName.startsWith(u'.')) {
        return Error{QCoreApplication::translate("OptionsFile", "\"%1\" cannot be used as the name of an option file.")
                         .arg(fileName)};
    }
    return {};
}

// For example, "  Ann " becomes "Ann.lgn" and then AppFolder, the separator and "Ann.lgn". A
// refused name comes back as the error, and nothing is touched on disk.
Result<QString> optionsPath(const QString& studentName) {
    const QString fileName = studentOptionsFileName(studentName);
    if (Status s = checkStudentName(fileName); !s) return Error{s.error()};
    return QString(AppFolder + kPathSeparator + fileName);
}

Status writeOptions(const QString& path, const StudentOptionsRecord& options) {
    return platform::files().writeAtomic(path, formatStudentOptions(options));
}

}  // namespace

// For example, "" or "   " gives "teacher.lgn", and " Bo " gives "Bo.lgn".
QString studentOptionsFileName(const QString& studentName) {
    const QString trimmed = studentName.trimmed();
    return (trimmed.isEmpty() ? kTeacher : trimmed) + QStringLiteral(".lgn");
}

QByteArray formatStudentOptions(const StudentOptionsRecord& options) {
    QByteArray out;
    // Only a size estimate. The array still grows if the lines are longer.
    out.reserve(kOptionLineCount * 6);
    // The value is taken by copy in its own type, so numberLine gets a 16-bit or 32-bit number per
    // field.
    forEachStoredValue(options, [&out](auto value) { out += numberLine(value); });
    return out;
}

// base is a copy, so the caller's record is unchanged. Any field the walk does not visit keeps
// base's value.
Result<StudentOptionsRecord> parseStudentOptions(const QByteArray& bytes, StudentOptionsRecord base) {
    LineReader reader(bytes);
    std::optional<QString> problem;
    forEachStoredValue(base, [&](auto& field) {
        // After the first failure the remaining fields are skipped, so the error always names the
        // first bad line.
        if (problem) return;
        using Field = std::remove_reference_t<decltype(field)>;
        auto value = [&reader] {
            // The read width follows the field's declared type: only 32-bit fields use readInt32.
            if constexpr (std::is_same_v<Field, std::int32_t>)
                return reader.readInt32();
            else
                return reader.readInt16();
        }();
        if (value) {
            field = *value;
        } else {
            problem = value.error();
        }
    });
    if (problem) return Error{*problem};
    return base;
}

Status loadStudentOptions(const QString& studentName) {
    auto path = optionsPath(studentName);
    if (!path) return Error{path.error()};
    const QString fileName = getFileName(*path);
    // Only the teacher's missing file is created. StudentOptions takes the defaults before the
    // write, so a failed write still leaves them loaded. A missing student file goes on to readAll
    // and its error.
    if (fileName == kTeacher + QStringLiteral(".lgn") && !platform::files().exists(*path)) {
        StudentOptions = defaultStudentOptions();
        return writeOptions(*path, StudentOptions);
    }
    auto bytes = platform::files().readAll(*path);
    if (!bytes) return Error{bytes.error()};
    // Passing the current StudentOptions as base keeps its unstored entries, such as StepFilter[0]
    // and StepFilter[1], across the load.
    auto options = parseStudentOptions(*bytes, StudentOptions);
    if (!options) return Error{QCoreApplication::translate("OptionsFile", "%1, %2").arg(fileName, options.error())};
    StudentOptions = *options;
    return {};
}

Status saveStudentOptions(const QString& studentName) {
    auto path = optionsPath(studentName);
    if (!path) return Error{path.error()};
    return writeOptions(*path, StudentOptions);
}

namespace {

Status studentRemoved(const QString& studentName) {
    return Error{
        QCoreApplication::translate("OptionsFile",
                                    "The options of %1 were not saved: %1 is no longer in the data folder (the "
                                    "student was removed, perhaps at another computer).")
            .arg(studentName.trimmed())};
}

}  // namespace

// The existence check and the write both happen while the roster lock is held, so no removal
// through that lock can slip in between them.
Status updateStudentOptions(const QString& studentName) {
    auto path = optionsPath(studentName);
    if (!path) return Error{path.error()};
    return underRosterLock(AppFolder, [&]() -> Status {
        if (getFileName(*path) != kTeacher + QStringLiteral(".lgn") && !platform::files().exists(*path)) {
            return studentRemoved(studentName);
        }
        return writeOptions(*path, StudentOptions);
    });
}

// Order of steps: read and parse the file now on disk, replace only its StepFilter, write it, then
// adopt the record. StudentOptions changes only if the write succeeded.
Status saveStepFilter(const QString& studentName, const std::array<std::int16_t, 11>& stepFilter) {
    auto path = optionsPath(studentName);
    if (!path) return Error{path.error()};
    return underRosterLock(AppFolder, [&]() -> Status {
        StudentOptionsRecord record = StudentOptions;
        if (platform::files().exists(*path)) {
            auto bytes = platform::files().readAll(*path);
            if (!bytes) return Error{bytes.error()};
            // The record on disk is parsed over StudentOptions, so the unstored entries come from
            // memory and the stored ones from the file.
            auto onDisk = parseStudentOptions(*bytes, StudentOptions);
            if (!onDisk) {
                return Error{
                    QCoreApplication::translate("OptionsFile", "%1, %2").arg(getFileName(*path), onDisk.error())};
            }
            record = *onDisk;
        } else if (getFileName(*path) != kTeacher + QStringLiteral(".lgn")) {
            return studentRemoved(studentName);
        }
        // The whole array is copied, but only indices 2 to 10 reach the file.
        record.StepFilter = stepFilter;
        if (Status s = writeOptions(*path, record); !s) return s;
        StudentOptions = record;
        return {};
    });
}

// Three outcomes: an error, an empty optional when no file exists, or the file's bytes.
Result<std::optional<QByteArray>> readStudentOptionsFile(const QString& studentName) {
    auto path = optionsPath(studentName);
    if (!path) return Error{path.error()};
    if (!platform::files().exists(*path)) return std::optional<QByteArray>{};
    auto bytes = platform::files().readAll(*path);
    if (!bytes) return Error{bytes.error()};
    return std::optional<QByteArray>{*bytes};
}

Status putBackStudentOptionsFile(const QString& studentName, const QByteArray& bytes) {
    auto path = optionsPath(studentName);
    if (!path) return Error{path.error()};
    return underRosterLock(AppFolder, [&]() -> Status {
        if (!platform::files().exists(*path)) {
            if (getFileName(*path) != kTeacher + QStringLiteral(".lgn")) return studentRemoved(studentName);
        } else if (auto now = platform::files().readAll(*path); now && *now == bytes) {
            return {};
        }
        return platform::files().writeAtomic(*path, bytes);
    });
}
