// Two programs (two processes, or two threads of one) record results into one data folder at the
// same time: every record of both reaches the files, whole, in each writer's order.

#include "library/ResultsRecord.h"

#include "TestPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace {

constexpr int kRecordsEach = 500;

TaskResult numbered(const QString& student, const QString& writer, int n) {
    TaskResult r;
    r.student = student;
    r.TaskTitle = QStringLiteral("%1 task %2").arg(writer).arg(n);
    r.StepCount = 2 + n % 9;
    r.TaskFinished = n % 3 != 0;
    r.IncorrectMoves = n % 5;
    r.PictureMoves = 1 + n % 7;
    r.AccessMethod = 1 + n % 5;
    r.ScanInterval = 3;
    r.taskSeconds = n;
    r.dateStamp = QStringLiteral("3/7/26 09:05 AM");
    return r;
}

QByteArray linesOf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) out += line.toUtf8() + "\r\n";
    return out;
}

// Records count results for the student as writer, as the activity does: a recording that cannot
// get at the files (the other program kept them longer than the wait) keeps its record for the
// next one, and what is still waiting at the end is written then. False when something is lost.
bool writeRecords(const QString& folder, const QString& student, const QString& writer, int count) {
    PendingResults pending;
    for (int n = 1; n <= count; ++n) static_cast<void>(recordResults(folder, numbered(student, writer, n), pending));
    for (int retry = 0; retry < 10 && !pending.isEmpty(); ++retry) {
        static_cast<void>(retryPendingResults(folder, pending));
    }
    if (!pending.isEmpty()) ADD_FAILURE() << writer.toStdString() << ": records still waiting at the end";
    return pending.isEmpty();
}

// The student's report and spreadsheet hold exactly the records of the writers, each record
// byte for byte as written, each writer's newest first.
void expectEveryRecord(const QString& folder, const QString& student, const QStringList& writers) {
    SCOPED_TRACE(student.toStdString());
    QFile reportFile(folder + u'/' + student + QStringLiteral(".sta"));
    QFile sheetFile(folder + u'/' + student + QStringLiteral(".csv"));
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(sheetFile.open(QIODevice::ReadOnly));
    const QByteArray report = reportFile.readAll();
    const QByteArray sheet = sheetFile.readAll();

    std::map<QByteArray, TaskResult> expected;  // by title
    for (const QString& writer : writers) {
        for (int n = 1; n <= kRecordsEach; ++n) {
            const TaskResult r = numbered(student, writer, n);
            expected[r.TaskTitle.toUtf8()] = r;
        }
    }

    // The report: records one after another, each starting with its line of equals signs.
    const QByteArray separator = QByteArray(49, '=') + "\r\n";
    std::map<QString, int> lastOfWriter;
    int records = 0;
    qsizetype at = 0;
    std::map<QByteArray, int> seen;
    while (at < report.size()) {
        ASSERT_TRUE(report.mid(at).startsWith(separator)) << "record " << records << " at byte " << at;
        qsizetype next = report.indexOf(separator, at + separator.size());
        if (next < 0) next = report.size();
        const QByteArray record = report.mid(at, next - at);
        const qsizetype titleAt = record.indexOf("Task: ") + 6;
        const QByteArray title = record.mid(titleAt, record.indexOf("\r\n", titleAt) - titleAt);
        const auto found = expected.find(title);
        ASSERT_NE(found, expected.end()) << title.toStdString();
        EXPECT_EQ(record, linesOf(reportRecordLines(found->second))) << title.toStdString();
        ++seen[title];
        // Newest first: each writer's numbers go down.
        const QString writer = QString::fromUtf8(title.left(title.indexOf(" task ")));
        const int n = title.mid(title.indexOf(" task ") + 6).toInt();
        if (lastOfWriter.count(writer) != 0) {
            EXPECT_EQ(n, lastOfWriter[writer] - 1) << title.toStdString();
        }
        lastOfWriter[writer] = n;
        ++records;
        at = next;
    }
    EXPECT_EQ(records, static_cast<int>(expected.size()));
    for (const auto& [title, count] : seen) EXPECT_EQ(count, 1) << title.toStdString();

    // The spreadsheet: its four header lines, then one whole row per record.
    QList<QByteArray> lines = sheet.split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.takeLast().isEmpty());  // the last line ends too
    ASSERT_EQ(lines.size(), 4 + static_cast<int>(expected.size()));
    const QStringList header = spreadsheetHeaderLines(student);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i], header[i].toUtf8() + '\r');
    std::map<QByteArray, int> rows;
    for (int i = 4; i < lines.size(); ++i) ++rows[lines[i]];
    for (const auto& [title, r] : expected) {
        EXPECT_EQ(rows[spreadsheetRow(r).toUtf8() + '\r'], 1) << title.toStdString();
    }
}

// Where the two programs write: STEPWICK_SHARED_TEST_FOLDER when set (a network drive to check,
// docs/shared-folder.md), else a folder in memory where there is one, so that the thousands of
// synced writes do not wait for the disk (the locks behave there as on a disk).
QString scratchRoot() {
    const QString asked = qEnvironmentVariable("STEPWICK_SHARED_TEST_FOLDER");
    if (!asked.isEmpty()) return asked;
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

// The second program, run by the tests below as a process of its own: it writes the records
// its environment names and ends. Skipped when the test program is run without them.
TEST(SharedRecordsWriter, WritesTheRecordsItIsGiven) {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("STEPWICK_WRITER_FOLDER"))) GTEST_SKIP() << "run by SharedRecords tests only";
    TestPlatform p;
    EXPECT_TRUE(writeRecords(env.value(QStringLiteral("STEPWICK_WRITER_FOLDER")),
                             env.value(QStringLiteral("STEPWICK_WRITER_STUDENT")),
                             env.value(QStringLiteral("STEPWICK_WRITER_NAME")), kRecordsEach));
}

QProcess* startWriter(const QString& folder, const QString& student, const QString& writer) {
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("STEPWICK_WRITER_FOLDER"), folder);
    env.insert(QStringLiteral("STEPWICK_WRITER_STUDENT"), student);
    env.insert(QStringLiteral("STEPWICK_WRITER_NAME"), writer);
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=SharedRecordsWriter.WritesTheRecordsItIsGiven")});
    return process;
}

// Two processes, 500 results each: for one student, then each for a student of its own.
TEST(SharedRecords, TwoProcessesLoseNoRecordOfTheSameStudentOrOfTwo) {
    struct Case {
        const char* what;
        const char* firstStudent;
        const char* secondStudent;
    };
    for (const Case& c : {Case{"the same student", "Ann", "Ann"}, Case{"two students", "Ann", "Bob"}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder(scratchRoot() + QStringLiteral("/stepwick-shared-XXXXXX"));
        ASSERT_TRUE(folder.isValid());
        const QString first = QString::fromLatin1(c.firstStudent);
        const QString second = QString::fromLatin1(c.secondStudent);
        std::unique_ptr<QProcess> a(startWriter(folder.path(), first, QStringLiteral("Left")));
        std::unique_ptr<QProcess> b(startWriter(folder.path(), second, QStringLiteral("Right")));
        for (QProcess* writer : {a.get(), b.get()}) {
            ASSERT_TRUE(writer->waitForFinished(600000));
            EXPECT_EQ(writer->exitCode(), 0) << writer->readAll().toStdString();
        }
        if (first == second) {
            expectEveryRecord(folder.path(), first, {QStringLiteral("Left"), QStringLiteral("Right")});
        } else {
            expectEveryRecord(folder.path(), first, {QStringLiteral("Left")});
            expectEveryRecord(folder.path(), second, {QStringLiteral("Right")});
        }
        // Every lock is gone again.
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.lock*")}, QDir::Files), QStringList());
    }
}

// Two threads of one program, each with its own lock file of the same name, 500 results each for
// the same student.
TEST(SharedRecords, TwoThreadsOfOneProgramLoseNoRecord) {
    TestPlatform p;
    QTemporaryDir folder(scratchRoot() + QStringLiteral("/stepwick-shared-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    bool leftDone = false;
    bool rightDone = false;
    std::thread left(
        [&] { leftDone = writeRecords(folder.path(), QStringLiteral("Ann"), QStringLiteral("Left"), kRecordsEach); });
    std::thread right(
        [&] { rightDone = writeRecords(folder.path(), QStringLiteral("Ann"), QStringLiteral("Right"), kRecordsEach); });
    left.join();
    right.join();
    EXPECT_TRUE(leftDone && rightDone);
    expectEveryRecord(folder.path(), QStringLiteral("Ann"), {QStringLiteral("Left"), QStringLiteral("Right")});
}

}  // namespace
