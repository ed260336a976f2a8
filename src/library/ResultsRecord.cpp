/*
 * Turns a task's result into a report record and a spreadsheet row, both in fixed English texts,
 * and adds them to the student's ".sta" and ".csv" files through addRecords, under the student's
 * records lock. Lines that could not be written are kept per student in PendingResults. They are
 * written again together with the next task's lines, or by retryPendingResults. A result with no
 * picture moves, for the teacher, or with no student name writes nothing.
 */
#include "library/ResultsRecord.h"

#include "core/OptionChoices.h"
#include "core/TextFormat.h"
#include "library/DataFolderLocks.h"
#include "library/RecordFiles.h"
#include "library/StepLog.h"
#include "platform/Services.h"

#include <QCoreApplication>

#include <cmath>
#include <vector>

namespace {

// recordResults returns early for this name, so its results are never recorded.
const QString kTeacher = QStringLiteral("teacher");
// Matches the four lines of spreadsheetHeaderLines; it is passed as oldHeaderLines, so each write
// replaces the old header instead of adding a second one.
constexpr int kSpreadsheetHeaderLines = 4;
// One column per title and per field of spreadsheetRow.
constexpr int kSpreadsheetColumns = 9;

// The fixed texts of the report and the spreadsheet are stored: they stay in English whatever the
// language the program shows, so that every results file reads the same.
QString statusSentence(bool finished) {
    return finished ? QStringLiteral("The student finished sequencing this task")
                    : QStringLiteral("The student did not finish sequencing this task");
}

// Each line is ended by textLine.
QByteArray withLineEnds(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) out += textLine(line);
    return out;
}

struct ResultPaths {
    QString report, spreadsheet, reportCopy, rowsCopy;
};

// Example: folder "/d" and student "ann" give /d/ann.sta, /d/ann.csv, and the scratch copies
// /d/ann.tmp and /d/ann.tcv.
ResultPaths resultPaths(const QString& folder, const QString& student) {
    const QString base = folder + u'/' + student;
    return {base + QStringLiteral(".sta"), base + QStringLiteral(".csv"), base + QStringLiteral(".tmp"),
            base + QStringLiteral(".tcv")};
}

QString keptMessage(const QString& why) {
    return QCoreApplication::translate(
               "ResultsRecord", "The results could not be saved (%1). They are kept and saved with the next task.")
        .arg(why);
}

// Pending is replaced as a whole after each try, so earlier pending lines are either written now
// or kept again together with the new ones.
Status writeWithPending(const QString& folder, const QString& student, const QByteArray& report, const QByteArray& row,
                        PendingResults& pending) {
    // Checked before pending is read or set, so the student's pending lines stay as they were.
    if (isUnsafeStudentFileName(student)) {
        return Error{QCoreApplication::translate(
                         "ResultsRecord", "The results of \"%1\" cannot be saved: the name cannot be used for a file.")
                         .arg(student)};
    }
    const PendingRecords before = pending.of(student);
    const ResultPaths paths = resultPaths(folder, student);
    // The report has no header (an empty header replacing zero lines), while the spreadsheet
    // header is rewritten each time. New lines come before the pending ones, and both are put in
    // front of the old records.
    const std::vector<RecordFileChange> changes{
        {paths.report, paths.reportCopy, QByteArray(), 0, report + before.reportLines},
        {paths.spreadsheet, paths.rowsCopy, withLineEnds(spreadsheetHeaderLines(student)), kSpreadsheetHeaderLines,
         row + before.spreadsheetRows},
    };
    RecordWriting writing;
    // Under the student's records lock the files are read again, so that what another program on
    // the same data folder added meanwhile stays.
    const Status locked = underRecordsLock(folder, student, [&] {
        writing = addRecords(changes);
        return Status();
    });
    QStringList problems;
    // If the lock could not be taken, addRecords never ran and written is still empty; it is
    // filled with false so that every line is kept and the indexing below stays in range.
    if (!locked) {
        writing.written.assign(changes.size(), false);
        problems.append(keptMessage(locked.error()));
    }
    for (const QString& problem : writing.fileProblems) problems.append(keptMessage(problem));
    for (const QString& problem : writing.copyProblems) {
        problems.append(
            QCoreApplication::translate(
                "ResultsRecord", "The backup copy could not be made (%1); the results themselves are not affected.")
                .arg(problem));
    }
    PendingRecords notWritten;
    // A file that was not written keeps all of its lines, new and earlier pending alike; with
    // nothing to add, this keeps an empty value.
    notWritten.reportLines = writing.written[0] ? QByteArray() : changes[0].newLines;
    notWritten.spreadsheetRows = writing.written[1] ? QByteArray() : changes[1].newLines;
    pending.set(student, notWritten);
    // A failed scratch copy still gives an error, although its lines count as written and leave
    // pending.
    if (problems.isEmpty()) return {};
    return Error{problems.join(u'\n')};
}

}  // namespace

QString dateStamp(const QDateTime& when) { return when.toString(kDateStampPattern); }

QString currentDateStamp() { return platform::clock().formatNow(kDateStampPattern); }

// Example: -1234567 gives the digits "1234567", then commas go in at 4 and at 1, giving
// "-1,234,567"; negating in unsigned keeps the smallest int64 from overflowing.
QString groupThousands(std::int64_t value) {
    const bool negative = value < 0;
    // Digits of the magnitude, taken from the unsigned value so that the smallest number works.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    QString digits = QString::number(magnitude);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, u',');
    return negative ? QString(u'-' + digits) : digits;
}

// The scan interval appears only for timed scanning.
QString accessMethodText(int accessMethod, int scanInterval) {
    // stored: the report's words for the access method; none for a number that is not one
    if (accessMethod < 1 || accessMethod > kAccessMethodChoices) return {};
    switch (accessOf(static_cast<std::int16_t>(accessMethod))) {
        case Access::TwoSwitchScanning:
            return QStringLiteral("Step Scanning with 2 switches");
        case Access::Click:
            return QStringLiteral("Mouse / Touch Window");
        case Access::TimedScanning:
            return QStringLiteral("Timed Scan: Scan set to ") + groupThousands(scanInterval) +
                   QStringLiteral(" seconds");
        case Access::DragAndDrop:
            return QStringLiteral("Drag and Drop with a mouse");
        case Access::ClickToCarry:
            return QStringLiteral("Mouse click to pick up the picture, second mouse click to place the picture");
    }
    return {};
}

// JumpStart is indexed by step count, then by step position 1..stepCount; an entry equal to 1
// marks a jump-started step. A step count out of range gives 0.
int jumpStartedSteps(const StudentOptionsRecord& options, int stepCount) {
    if (stepCount < 0 || stepCount >= static_cast<int>(options.JumpStart.size())) return 0;
    int count = 0;
    for (int p = 1; p <= stepCount; ++p) count += options.JumpStart[stepCount][p] == 1 ? 1 : 0;
    return count;
}

// Example: 8 steps and 2 incorrect moves give 8/10 of 100, which is 80; 1 step and 7 incorrect
// give 12.5, rounded to even as 12. Zero placements give 0.
int percentAccuracy(int stepCount, int incorrectMoves) {
    const double placements = static_cast<double>(stepCount) + incorrectMoves;
    if (placements <= 0) return 0;
    return static_cast<int>(roundHalfEven(stepCount / placements * 100.0));
}

// Example: 3725.9 seconds gives 3725, which reads "1 Hours, 2 Minutes, 5 Seconds " with a trailing
// space; a negative, NaN or infinite time reads as zero.
QString taskTimeText(double seconds) {
    const double whole = std::isfinite(seconds) ? std::floor(seconds) : 0.0;
    const auto e = static_cast<std::int64_t>(std::max(whole, 0.0));
    const std::int64_t hours = e / 3600;
    const std::int64_t minutes = (e % 3600) / 60;
    const std::int64_t secs = e % 60;
    return groupThousands(hours) + QStringLiteral(" Hours, ") + groupThousands(minutes) + QStringLiteral(" Minutes, ") +
           groupThousands(secs) + QStringLiteral(" Seconds ");
}

// Opens with a line of 49 "=" signs; the accuracy line is there only for a finished task.
QStringList reportRecordLines(const TaskResult& r) {
    // stored: the report's fixed texts
    QStringList lines{
        QString(49, u'='),
        r.dateStamp,
        QStringLiteral("Task: ") + r.TaskTitle,
        statusSentence(r.TaskFinished),
        QStringLiteral("Access Method: ") + accessMethodText(r.AccessMethod, r.ScanInterval),
        QStringLiteral("Steps in Task: ") + QString::number(r.StepCount),
        QStringLiteral("Number of Incorrect Picture Moves: ") + QString::number(r.IncorrectMoves),
        QStringLiteral("Number of jump started steps: ") + QString::number(r.jumpStartedSteps),
    };
    if (r.TaskFinished) {
        lines.append(QStringLiteral("Percent Accuracy: ") +
                     QString::number(percentAccuracy(r.StepCount, r.IncorrectMoves)) + u'%');
    }
    lines.append(QStringLiteral("Task Time = ") + taskTimeText(r.taskSeconds));
    return lines;
}

// Four lines: the student's name padded to nine columns, a blank row, the quoted column titles
// each followed by a comma, and another blank row.
QStringList spreadsheetHeaderLines(const QString& student) {
    const QString blanks = QStringLiteral(" ,").repeated(kSpreadsheetColumns);
    QString titles;
    // stored: the spreadsheet's column titles
    for (const char* title : {"Task Time", "Task Title", "Task Status", "Access Method", "Steps in Task",
                              "Incorrect Moves", "Jumpstart Steps", "Percent Accuracy", "Task Time"}) {
        titles += quoteText(QString::fromLatin1(title)) + u',';
    }
    return {student + u',' + QStringLiteral(" ,").repeated(kSpreadsheetColumns - 1), blanks, titles, blanks};
}

// Strips the outer quotes that quoteText adds and doubles any quote inside, so the inner text he"s
// becomes "he""s".
QString spreadsheetField(const QString& text) {
    const QString quoted = quoteText(text);
    const QString inner = quoted.mid(1, quoted.size() - 2);
    if (!inner.contains(u'"')) return quoted;
    QString escaped = inner;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

// An unfinished task gets a bare unquoted "?" for accuracy, and every field, the last one too, is
// followed by a comma.
QString spreadsheetRow(const TaskResult& r) {
    const QStringList fields{
        spreadsheetField(r.dateStamp),
        spreadsheetField(r.TaskTitle),
        spreadsheetField(statusSentence(r.TaskFinished)),
        spreadsheetField(accessMethodText(r.AccessMethod, r.ScanInterval)),
        spreadsheetField(QString::number(r.StepCount)),
        spreadsheetField(QString::number(r.IncorrectMoves)),
        spreadsheetField(QString::number(r.jumpStartedSteps)),
        r.TaskFinished ? spreadsheetField(QString::number(percentAccuracy(r.StepCount, r.IncorrectMoves)) + u'%')
                       : QStringLiteral("?"),
        spreadsheetField(taskTimeText(r.taskSeconds)),
    };
    QString row;
    for (const QString& field : fields) row += field + u',';
    return row;
}

// When nothing is recorded, success is returned and pending is left as it was.
Status recordResults(const QString& folder, const TaskResult& result, PendingResults& pending) {
    if (result.PictureMoves == 0) return {};
    if (result.student == kTeacher || result.student.isEmpty()) return {};
    return writeWithPending(folder, result.student, withLineEnds(reportRecordLines(result)),
                            textLine(spreadsheetRow(result)), pending);
}

// Each student's pending lines are tried again with no new lines, and the errors of every student
// are joined, one per line.
Status retryPendingResults(const QString& folder, PendingResults& pending) {
    QStringList problems;
    for (const QString& student : pending.students()) {
        if (Status s = writeWithPending(folder, student, QByteArray(), QByteArray(), pending); !s) {
            problems.append(s.error());
        }
    }
    if (problems.isEmpty()) return {};
    return Error{problems.join(u'\n')};
}
