/*
 * Writes and reads the per-student CSV step log. On the write side, formatStepRow turns each row
 * into text through csvField, yesNo, methodWord and timeText. appendStepRows and
 * retryPendingStepRows then pass the bytes to writeWithPending. That function puts the student's
 * earlier unsaved rows first, reads the old file under the student's records lock, adds the header
 * to an empty file and writes the whole file atomically; on failure it keeps every row in pending.
 * On the read side, parseStepLog decodes the bytes, splits them with splitCsv, checks the header,
 * and checks each later record field by field with rowOf.
 */
#include "library/StepLog.h"

#include "core/TextFormat.h"
#include "library/DataFolderLocks.h"
#include "platform/Services.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

// appendStepRows writes nothing for a student with this name.
const QString kTeacher = QStringLiteral("teacher");
// Whole seconds and no zone; readDateTime's fast path matches exactly this 19-character shape.
const QString kDateTimePattern = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// stored: the column titles of the step log
constexpr std::array<const char*, 12> kColumns{"Date and time", "Task id", "Task title",   "Task started",
                                               "Steps in task", "Step",    "Box",          "Correct",
                                               "Access method", "Seconds", "Jump-started", "Prompt"};

// stored: the access methods in the step log
constexpr std::array<const char*, 6> kMethodWords{
    "", "step scanning", "mouse or touch", "timed scanning", "drag and drop", "click and place"};

// Quotes a field only when it holds a comma, quote, CR or LF, or has spaces at either end,
// doubling inner quotes: a "b" becomes "a ""b""" with outer quotes added.
QString csvField(const QString& text) {
    const bool plain = !text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n') &&
                       text.trimmed() == text;
    if (plain) return text;
    QString escaped = text;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString yesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

// Codes 1 to 5 become words; 0 and any other code are written as digits, which accessMethod reads
// back as a number.
QString methodWord(int method) {
    if (method >= 1 && method < static_cast<int>(kMethodWords.size())) return QString::fromLatin1(kMethodWords[method]);
    return QString::number(method);
}

QString timeText(const QDateTime& when) { return when.toString(kDateTimePattern); }

// One record of the file and the line it starts on.
struct CsvRecord {
    // The line the record starts on, counted from 1; line ends inside quoted fields advance it, so
    // problem messages point at the right line.
    int line = 0;
    QStringList fields;
};

// Splits CSV text into records: fields separated by commas, a field in double quotes may hold
// commas, doubled quotes and line ends. Empty lines are left out. A plain field is taken whole (a
// log holds a hundred thousand of them); a quoted one character by character.
std::vector<CsvRecord> splitCsv(QStringView text) {
    std::vector<CsvRecord> records;
    const qsizetype size = text.size();
    qsizetype pos = 0;
    int line = 1;
    while (pos < size) {
        const QChar first = text[pos];
        // A CR LF pair counts as one line end, as does a lone CR or LF.
        if (first == u'\r' || first == u'\n') {  // an empty line
            if (first == u'\r' && pos + 1 < size && text[pos + 1] == u'\n') ++pos;
            ++pos;
            ++line;
            continue;
        }
        CsvRecord record{line, {}};
        // Room for the 12 columns of a step log row.
        record.fields.reserve(12);
        bool recordEnded = false;
        while (!recordEnded) {
            QString field;
            // Quoted field: a doubled quote gives one quote and a single quote closes the field.
            // Without a closing quote the field runs to the end of the text.
            if (pos < size && text[pos] == u'"') {
                ++pos;
                while (pos < size) {
                    const QChar c = text[pos];
                    if (c == u'"') {
                        if (pos + 1 < size && text[pos + 1] == u'"') {
                            field += u'"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    // Only LF advances the count, so a CR LF inside a quoted field counts once.
                    if (c == u'\n') ++line;
                    field += c;
                    ++pos;
                }
            }
            // The plain part (all of a plain field; what may follow a closing quote).
            qsizetype end = pos;
            while (end < size && text[end] != u',' && text[end] != u'\r' && text[end] != u'\n') ++end;
            // After a closing quote, any text up to the next comma or line end is added as well,
            // so "ab"c reads as abc.
            field += text.sliced(pos, end - pos);
            record.fields.append(std::move(field));
            pos = end;
            // After a comma the loop reads another field, so a comma just before the line end
            // gives a last empty field.
            if (pos < size && text[pos] == u',') {
                ++pos;
                continue;
            }
            recordEnded = true;
            // At the end of the text there is no line end to step over.
            if (pos < size) {
                if (text[pos] == u'\r' && pos + 1 < size && text[pos + 1] == u'\n') ++pos;
                ++pos;
                ++line;
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

QString problemAt(int line, const QString& what) {
    return QCoreApplication::translate("StepLog", "line %1: %2").arg(line).arg(what);
}

// Reads an int within low..high inclusive; empty or non-numeric text fails. For example, steps "0"
// with 1..99 gives "the Steps in task '0' is not a number from 1 to 99".
Result<int> wholeNumber(const QString& text, const char* column, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) {
        return Error{QCoreApplication::translate("StepLog", "the %1 '%2' is not a number from %3 to %4")
                         .arg(QString::fromLatin1(column), text)
                         .arg(low)
                         .arg(high)};
    }
    return value;
}

// Only the exact lower-case words are accepted; "Yes" is an error.
Result<bool> yesOrNo(const QString& text, const char* column) {
    if (text == QStringLiteral("yes")) return true;
    if (text == QStringLiteral("no")) return false;
    return Error{QCoreApplication::translate("StepLog", "the %1 '%2' is neither yes nor no")
                     .arg(QString::fromLatin1(column), text)};
}

// "2026-03-07T09:05:12" read directly (a long log holds tens of thousands); anything else ISO 8601
// allows through Qt's reader.
QDateTime readDateTime(const QString& text) {
    // Gives -1 for a part with any non-digit, which makes a month, day or time part invalid.
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    // The size check comes first, so the indexes into text stay in range.
    if (text.size() == 19 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':' &&
        text[16] == u':') {
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        const QTime time(digits(11, 2), digits(14, 2), digits(17, 2));
        // Only a date and a time that are both valid take the fast path; anything else goes on to
        // Qt's ISO reader, which also takes forms such as fractions of seconds.
        if (date.isValid() && time.isValid()) return QDateTime(date, time);
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

Result<QDateTime> dateTime(const QString& text, const char* column) {
    const QDateTime when = readDateTime(text);
    if (!when.isValid()) {
        return Error{QCoreApplication::translate("StepLog", "the %1 '%2' is not a date and time")
                         .arg(QString::fromLatin1(column), text)};
    }
    return when;
}

// The empty word at index 0 is skipped, so an empty field goes on to wholeNumber and fails there;
// digits from 0 to 99 are accepted too.
Result<int> accessMethod(const QString& text) {
    for (int m = 1; m < static_cast<int>(kMethodWords.size()); ++m) {
        if (text == QString::fromLatin1(kMethodWords[m])) return m;
    }
    return wholeNumber(text, kColumns[8], 0, 99);
}

// Exactly 12 fields are required. Fields are checked in column order and the first error is
// returned. Steps is read before step and box because it is their upper bound: with steps "4", a
// box of "5" fails as "not a number from 1 to 4".
Result<StepRow> rowOf(const QStringList& f) {
    if (f.size() != static_cast<qsizetype>(kColumns.size())) {
        return Error{
            QCoreApplication::translate("StepLog", "%1 fields instead of %2").arg(f.size()).arg(kColumns.size())};
    }
    StepRow row;
    const auto when = dateTime(f[0], kColumns[0]);
    if (!when) return Error{when.error()};
    row.when = *when;
    row.taskId = f[1];
    row.taskTitle = f[2];
    const auto started = dateTime(f[3], kColumns[3]);
    if (!started) return Error{started.error()};
    row.taskStarted = *started;
    const auto steps = wholeNumber(f[4], kColumns[4], 1, 99);
    if (!steps) return Error{steps.error()};
    row.steps = *steps;
    const auto step = wholeNumber(f[5], kColumns[5], 1, row.steps);
    if (!step) return Error{step.error()};
    row.step = *step;
    const auto box = wholeNumber(f[6], kColumns[6], 1, row.steps);
    if (!box) return Error{box.error()};
    row.box = *box;
    const auto correct = yesOrNo(f[7], kColumns[7]);
    if (!correct) return Error{correct.error()};
    row.correct = *correct;
    const auto method = accessMethod(f[8]);
    if (!method) return Error{method.error()};
    row.accessMethod = *method;
    bool ok = false;
    row.seconds = f[9].toDouble(&ok);
    if (!ok || !std::isfinite(row.seconds) || row.seconds < 0) {
        return Error{QCoreApplication::translate("StepLog", "the %1 '%2' is not a number of seconds")
                         .arg(QString::fromLatin1(kColumns[9]), f[9])};
    }
    const auto jumped = yesOrNo(f[10], kColumns[10]);
    if (!jumped) return Error{jumped.error()};
    row.jumpStarted = *jumped;
    // An empty field reads as PromptLevel::None.
    const auto prompt = promptFromLetter(f[11]);
    if (!prompt) {
        return Error{QCoreApplication::translate("StepLog", "the prompt '%1' is none of I, V, G, M, P").arg(f[11])};
    }
    row.prompt = *prompt;
    return row;
}

QString keptMessage(const QString& why) {
    return QCoreApplication::translate(
               "StepLog", "The step log could not be saved (%1). Its rows are kept and saved with the next task.")
        .arg(why);
}

// Writes the pending rows of the student followed by rows; on failure all of them stay pending.
Status writeWithPending(const QString& folder, const QString& student, const QByteArray& rows,
                        PendingStepRows& pending) {
    // The name is checked before any path is built from it.
    if (isUnsafeStudentFileName(student)) {
        return Error{QCoreApplication::translate(
                         "StepLog", "The step log of \"%1\" cannot be saved: the name cannot be used for a file.")
                         .arg(student)};
    }
    // Pending rows go first, so the file keeps its oldest-first order across failed writes.
    const QByteArray all = pending.of(student) + rows;
    // With nothing pending and no new rows, the file is not touched and the call succeeds.
    if (all.isEmpty()) return {};
    const QString path = stepLogPath(folder, student);
    // The lock covers both the read and the write, so the file cannot change between them.
    const Status written = underRecordsLock(folder, student, [&]() -> Status {
        FileSystem& files = platform::files();
        QByteArray old;
        if (files.exists(path)) {
            auto bytes = files.readAll(path);
            // If the file exists but cannot be read, nothing is written and the rows end up in
            // pending below.
            if (!bytes) return Error{bytes.error()};
            old = *bytes;
        }
        if (old.isEmpty()) {
            // A new or empty file gets the header line first.
            old = encodeText(stepLogHeader()) + kCrLf;
        } else if (!old.endsWith('\n') && !old.endsWith('\r')) {
            // Adds a line end so the first new row does not join the file's last line.
            old += kCrLf;
        }
        return files.writeAtomic(path, old + all);
    });
    if (!written) {
        // Pending now holds the earlier rows plus these, so the next call writes them all before
        // its own.
        pending.set(student, all);
        return Error{keptMessage(written.error())};
    }
    // Pending is cleared only after a write that succeeded.
    pending.set(student, QByteArray());
    return {};
}

}  // namespace

bool isUnsafeStudentFileName(const QString& student) {
    // Path separators and NUL could lead outside the folder; a leading dot covers hidden names and
    // "..".
    return student.contains(u'/') || student.contains(u'\\') || student.contains(QChar(0)) || student.startsWith(u'.');
}

QString promptLetter(PromptLevel level) {
    switch (level) {
        case PromptLevel::Independent:
            return QStringLiteral("I");
        case PromptLevel::Verbal:
            return QStringLiteral("V");
        case PromptLevel::Gesture:
            return QStringLiteral("G");
        case PromptLevel::Model:
            return QStringLiteral("M");
        case PromptLevel::Physical:
            return QStringLiteral("P");
        case PromptLevel::None:
            break;
    }
    return {};
}

std::optional<PromptLevel> promptFromLetter(const QString& letter) {
    // None is tried too, so the empty letter reads back as None.
    for (PromptLevel level : {PromptLevel::None, PromptLevel::Independent, PromptLevel::Verbal, PromptLevel::Gesture,
                              PromptLevel::Model, PromptLevel::Physical}) {
        if (letter == promptLetter(level)) return level;
    }
    return std::nullopt;
}

int promptWeight(PromptLevel level) {
    switch (level) {
        case PromptLevel::Verbal:
            return 1;
        case PromptLevel::Gesture:
            return 2;
        case PromptLevel::Model:
            return 3;
        case PromptLevel::Physical:
            return 4;
        case PromptLevel::None:
        case PromptLevel::Independent:
            break;
    }
    return 0;
}

// Titles hold no commas and are joined without quoting; parseStepLog compares the first record,
// re-joined, against this.
QString stepLogHeader() {
    QStringList titles;
    for (const char* title : kColumns) titles.append(QString::fromLatin1(title));
    return titles.join(u',');
}

QString formatStepRow(const StepRow& r) {
    // Only the id and the title can hold commas or quotes, so only they go through csvField.
    // Seconds keep one decimal: 12.34 becomes 12.3.
    const QStringList fields{timeText(r.when),           csvField(r.taskId),
                             csvField(r.taskTitle),      timeText(r.taskStarted),
                             QString::number(r.steps),   QString::number(r.step),
                             QString::number(r.box),     yesNo(r.correct),
                             methodWord(r.accessMethod), QString::number(r.seconds, 'f', 1),
                             yesNo(r.jumpStarted),       promptLetter(r.prompt)};
    return fields.join(u',');
}

QByteArray stepLogLines(const std::vector<StepRow>& rows) {
    QByteArray out;
    for (const StepRow& row : rows) out += encodeText(formatStepRow(row)) + kCrLf;
    return out;
}

StepLogReading parseStepLog(const QByteArray& bytes) {
    StepLogReading reading;
    QString text = decodeText(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);  // a byte order mark a spreadsheet may have added
    const std::vector<CsvRecord> records = splitCsv(text);
    if (records.empty()) return reading;
    // The first record's fields are re-joined before the comparison, so a header that a
    // spreadsheet quoted still matches; any other first line stops the read with one problem.
    if (records.front().fields.join(u',') != stepLogHeader()) {
        reading.problems.append(problemAt(
            records.front().line, QCoreApplication::translate("StepLog", "this is not the header of a step log")));
        return reading;
    }
    reading.rows.reserve(records.size() - 1);
    // A record that fails adds a problem with its line, and the records after it are still read.
    for (std::size_t i = 1; i < records.size(); ++i) {
        auto row = rowOf(records[i].fields);
        if (row) {
            reading.rows.push_back(std::move(*row));
        } else {
            reading.problems.append(problemAt(records[i].line, row.error()));
        }
    }
    return reading;
}

QString stepLogPath(const QString& folder, const QString& student) {
    return folder + u'/' + student + QStringLiteral("_steps.csv");
}

StepLogReading readStepLog(const QString& folder, const QString& student) {
    const QString path = stepLogPath(folder, student);
    FileSystem& files = platform::files();
    // A missing file is not a problem: no rows, no problems.
    if (!files.exists(path)) return {};
    const auto bytes = files.readAll(path);
    // A read error becomes the only problem.
    if (!bytes) return {{}, {bytes.error()}};
    StepLogReading reading = parseStepLog(*bytes);
    for (QString& problem : reading.problems) problem = path + QStringLiteral(", ") + problem;
    return reading;
}

Status appendStepRows(const QString& folder, const QString& student, const std::vector<StepRow>& rows,
                      PendingStepRows& pending) {
    // Returns success without touching pending, so these rows are dropped.
    if (student == kTeacher || student.isEmpty()) return {};
    return writeWithPending(folder, student, stepLogLines(rows), pending);
}

Status retryPendingStepRows(const QString& folder, PendingStepRows& pending) {
    QStringList problems;
    for (const QString& student : pending.students()) {
        // Every student is tried even after one fails; the errors are joined one per line.
        if (Status s = writeWithPending(folder, student, QByteArray(), pending); !s) problems.append(s.error());
    }
    if (problems.isEmpty()) return {};
    return Error{problems.join(u'\n')};
}
