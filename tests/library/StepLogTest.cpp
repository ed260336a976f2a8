/*
 * Tests the step log: appendStepRows writes one CSV row per placement into the student's
 * _steps.csv under a single header, and parseStepLog and readStepLog read it back as StepRow
 * values plus a list of problems. PendingStepRows holds rows that could not be written, so that a
 * later append or retryPendingStepRows saves them ahead of new ones. Each test builds rows with
 * placed() from one fixed start, writes them into a TestPlatform folder, and compares the file's
 * bytes or the rows read back. Faulty file systems installed for one scope make writes fail or
 * half succeed; the tests then show the rows waiting in pending and the file left as it was.
 */
#include "library/StepLog.h"

#include "FaultyFiles.h"
#include "QtPrinting.h"
#include "TestPlatform.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The fixed moment that every row's task start and time stamp are counted from, so the expected
// file text can be written out whole.
const QDateTime kStart(QDate(2026, 3, 7), QTime(9, 5, 0));

// Builds one placement of step into box, made seconds after kStart, and sets correct from step ==
// box. For example, placed(3, 2, 4.5) is a wrong placement: addSecs takes whole seconds, so it is
// stamped 4 seconds in, while seconds keeps 4.5.
StepRow placed(int step, int box, double seconds, PromptLevel prompt = PromptLevel::None) {
    StepRow row;
    row.when = kStart.addSecs(static_cast<qint64>(seconds));
    row.taskId = QStringLiteral("123456789");
    row.taskTitle = QStringLiteral("Making tea");
    row.taskStarted = kStart;
    row.steps = 3;
    row.step = step;
    row.box = box;
    row.correct = step == box;
    // Access method 2 is written as "mouse or touch" in the expected file text of the first test.
    row.accessMethod = 2;
    row.seconds = seconds;
    row.prompt = prompt;
    return row;
}

// A task of three steps: step 1 placed in advance, step 3 first put in box 2, then each in its box.
std::vector<StepRow> solvedWithOneWrongAndOneJumpStarted() {
    // Step 1 is already in its box when the task begins, so its row is marked jump-started with 0
    // seconds.
    StepRow jumped = placed(1, 1, 0);
    jumped.jumpStarted = true;
    // The Prompt column stays empty for PromptLevel::None and holds V for the verbal prompt, as
    // the expected text shows.
    return {jumped, placed(3, 2, 4.5), placed(2, 2, 9, PromptLevel::Verbal), placed(3, 3, 12)};
}

// Twelve column names, ended by CRLF like every row. A file holds this header once, however many
// appends it receives.
const QByteArray kHeader =
    "Date and time,Task id,Task title,Task started,Steps in task,Step,Box,Correct,Access method,Seconds,"
    "Jump-started,Prompt\r\n";

TEST(StepLog, ATaskWithOneWrongPlacementAndOneJumpStartedStepIsWrittenRowByRow) {
    TestPlatform platform;
    PendingStepRows pending;
    ASSERT_TRUE(
        appendStepRows(platform.folder.path(), QStringLiteral("Ann"), solvedWithOneWrongAndOneJumpStarted(), pending)
            .ok());
    // The time stamp is cut to whole seconds while Seconds keeps one decimal, so 4.5 shows as
    // 09:05:04 and 4.5, and 0 shows as 0.0.
    EXPECT_EQ(platform.readFile(QStringLiteral("Ann_steps.csv")),
              kHeader +
                  "2026-03-07T09:05:00,123456789,Making tea,2026-03-07T09:05:00,3,1,1,yes,mouse or touch,0.0,yes,\r\n"
                  "2026-03-07T09:05:04,123456789,Making tea,2026-03-07T09:05:00,3,3,2,no,mouse or touch,4.5,no,\r\n"
                  "2026-03-07T09:05:09,123456789,Making tea,2026-03-07T09:05:00,3,2,2,yes,mouse or touch,9.0,no,V\r\n"
                  "2026-03-07T09:05:12,123456789,Making tea,2026-03-07T09:05:00,3,3,3,yes,mouse or touch,12.0,no,\r\n");
    // A write that succeeds leaves nothing waiting for a retry.
    EXPECT_TRUE(pending.isEmpty());
    // No report or spreadsheet is made or changed by it.
    EXPECT_FALSE(platform.files.exists(platform.path(QStringLiteral("Ann.sta"))));
    EXPECT_FALSE(platform.files.exists(platform.path(QStringLiteral("Ann.csv"))));
}

TEST(StepLog, RowsReadBackAsWrittenWhateverTheTitleHolds) {
    std::vector<StepRow> rows;
    // The titles hold a comma, quote marks with commas, a non-ASCII letter, and leading and
    // trailing spaces; each must come back unchanged.
    for (const char* title : {"Salt, pepper, and eggs", "He said \"hi\", then left", "Café crème", " padded "}) {
        StepRow row = placed(2, 3, 1.5, PromptLevel::Physical);
        row.taskTitle = QString::fromUtf8(title);
        // An empty task id and access method 3 must also come back unchanged.
        row.taskId.clear();
        row.accessMethod = 3;
        rows.push_back(row);
    }
    for (auto& row : rows) row.seconds = 1.5;
    // stepLogLines renders the rows as the file holds them, without the header, so the header is
    // put in front before parsing.
    const StepLogReading read = parseStepLog(kHeader + stepLogLines(rows));
    EXPECT_TRUE(read.problems.isEmpty()) << read.problems.join(u'\n').toStdString();
    // The whole rows are compared, so every field must survive the round trip.
    EXPECT_EQ(read.rows, rows);
}

TEST(StepLog, AStandardCsvReaderSeesTwelveColumnsAndTheTitlesWhole) {
    // The file is checked with an outside CSV reader run under python3, and the test is skipped
    // where python3 cannot be found.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    TestPlatform platform;
    PendingStepRows pending;
    std::vector<StepRow> rows = solvedWithOneWrongAndOneJumpStarted();
    rows[1].taskTitle = QStringLiteral("He said \"hi\", then left");
    ASSERT_TRUE(appendStepRows(platform.folder.path(), QStringLiteral("Ann"), rows, pending).ok());
    QProcess reader;
    reader.start(python, {QStringLiteral(STEPWICK_TEST_SCRIPTS_DIR "/read_spreadsheet.py"),
                          platform.path(QStringLiteral("Ann_steps.csv"))});
    // The reader gets sixty seconds to finish; its output is read as a JSON array of rows, each an
    // array of field strings.
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QJsonArray read = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    // Five rows: the header plus the four placements.
    ASSERT_EQ(read.size(), 5);
    for (const auto& row : read) EXPECT_EQ(row.toArray().size(), 12);
    EXPECT_EQ(read[0].toArray()[11].toString(), QStringLiteral("Prompt"));
    // The reader's row 2 is the second placement, rows[1], whose title was changed.
    EXPECT_EQ(read[2].toArray()[2].toString(), QStringLiteral("He said \"hi\", then left"));
    // Row 3 is the placement with the verbal prompt, so its twelfth field holds V.
    EXPECT_EQ(read[3].toArray()[11].toString(), QStringLiteral("V"));
}

TEST(StepLog, LaterRowsGoAtTheEndUnderOneHeader) {
    TestPlatform platform;
    PendingStepRows pending;
    const QString folder = platform.folder.path();
    // Two separate appends go to the same student's file.
    ASSERT_TRUE(appendStepRows(folder, QStringLiteral("Ann"), {placed(1, 1, 1)}, pending).ok());
    ASSERT_TRUE(appendStepRows(folder, QStringLiteral("Ann"), {placed(2, 2, 2)}, pending).ok());
    const StepLogReading read = readStepLog(folder, QStringLiteral("Ann"));
    EXPECT_TRUE(read.problems.isEmpty());
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].step, 1);
    EXPECT_EQ(read.rows[1].step, 2);
    // The header is written only when the file is first made.
    EXPECT_EQ(platform.readFile(QStringLiteral("Ann_steps.csv")).count("Date and time"), 1);
}

TEST(StepLog, NothingIsWrittenForTheTeacherAndAnUnsafeNameIsRefused) {
    TestPlatform platform;
    PendingStepRows pending;
    const QString folder = platform.folder.path();
    // Appending for the teacher reports success but makes no file.
    EXPECT_TRUE(appendStepRows(folder, QStringLiteral("teacher"), {placed(1, 1, 1)}, pending).ok());
    EXPECT_FALSE(platform.files.exists(platform.path(QStringLiteral("teacher_steps.csv"))));
    // Names with a parent-folder part, a leading dot or a backslash are each refused with a failed
    // Status.
    for (const char* name : {"../Ann", ".hidden", "a\\b"}) {
        const Status s = appendStepRows(folder, QString::fromLatin1(name), {placed(1, 1, 1)}, pending);
        EXPECT_FALSE(s.ok()) << name;
    }
    // No file with _steps in its name, hidden ones included, is left in the folder by any of these
    // calls.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("_steps")).isEmpty());
}

TEST(StepLog, AFailedWriteKeepsTheRowsAndTheNextWriteSavesThemFirst) {
    TestPlatform platform;
    PendingStepRows pending;
    const QString folder = platform.folder.path();
    const QString student = QStringLiteral("Ann");
    // A first good write gives the bytes that the file must still hold after the failures.
    ASSERT_TRUE(appendStepRows(folder, student, {placed(1, 1, 1)}, pending).ok());
    const QByteArray before = platform.readFile(QStringLiteral("Ann_steps.csv"));
    {
        // HalfWritingFileSystem is installed only for this block. The file afterwards still equals
        // before, so the partial write leaves nothing behind.
        HalfWritingFileSystem failing;
        InstalledFileSystem installed(failing);
        const Status s = appendStepRows(folder, student, {placed(2, 3, 2)}, pending);
        ASSERT_FALSE(s.ok());
        // The error names the full path of the file that could not be written.
        EXPECT_TRUE(s.error().contains(platform.path(QStringLiteral("Ann_steps.csv")))) << s.error().toStdString();
        // A second task while the disk is still full: its rows join those waiting.
        ASSERT_FALSE(appendStepRows(folder, student, {placed(3, 3, 3)}, pending).ok());
        // A retry while the failing file system is still installed fails as well and keeps the
        // rows.
        EXPECT_FALSE(retryPendingStepRows(folder, pending).ok());
    }
    EXPECT_EQ(platform.readFile(QStringLiteral("Ann_steps.csv")), before);
    // pending.of gives one student's waiting lines in the order their tasks came, rendered as
    // stepLogLines renders them.
    EXPECT_EQ(pending.of(student), stepLogLines({placed(2, 3, 2), placed(3, 3, 3)}));
    // With the real file system back, the retry appends both waiting rows after the earlier bytes
    // and empties pending.
    ASSERT_TRUE(retryPendingStepRows(folder, pending).ok());
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_EQ(platform.readFile(QStringLiteral("Ann_steps.csv")),
              before + stepLogLines({placed(2, 3, 2), placed(3, 3, 3)}));
}

TEST(StepLog, AReadOnlyFolderKeepsTheRowsUntilTheNextTask) {
    TestPlatform platform;
    PendingStepRows pending;
    const QString folder = platform.folder.path();
    {
        ReadOnlyFileSystem readOnly;
        InstalledFileSystem installed(readOnly);
        // The read-only file system refuses even to create the file, so no file exists afterwards.
        EXPECT_FALSE(appendStepRows(folder, QStringLiteral("Ann"), {placed(1, 1, 1)}, pending).ok());
    }
    EXPECT_FALSE(platform.files.exists(platform.path(QStringLiteral("Ann_steps.csv"))));
    // The next append, with the normal file system, writes the waiting step 1 row before its own
    // step 2 row.
    ASSERT_TRUE(appendStepRows(folder, QStringLiteral("Ann"), {placed(2, 2, 2)}, pending).ok());
    const StepLogReading read = readStepLog(folder, QStringLiteral("Ann"));
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].step, 1);
    EXPECT_EQ(read.rows[1].step, 2);
}

// A damaged log is named with its line, what can be read of it is read, and nothing is lost when
// rows are added to it.
TEST(StepLog, ADamagedLogIsNamedAndKeptWhenRowsAreAdded) {
    // Each case gives the file's bytes, how many rows can still be read from them, and the one
    // problem expected.
    struct Case {
        const char* name;
        QByteArray bytes;
        std::size_t rowsRead;
        const char* problem;  // in the message after the file's name
    };
    const QByteArray good = stepLogLines({placed(1, 1, 1)});
    // A row cut short in the middle does not stop reading: the good rows before and after it give
    // 2 rows read. A wrong header, or a damaged only row, gives none. The Step case turns
    // ",3,1,1," into a step 4 in a task of 3 steps. The date case replaces the time stamp of
    // placed(1, 1, 1), one second after kStart, with a word.
    const std::vector<Case> cases{
        {"not a step log", "Name,Score\r\nAnn,3\r\n", 0, "line 1: this is not the header of a step log"},
        {"a row cut short", kHeader + good + "2026-03-07T09:05:00,1,Tea\r\n" + good, 2,
         "line 3: 3 fields instead of 12"},
        {"a step beyond the task", kHeader + QByteArray(good).replace(",3,1,1,", ",3,4,1,"), 0,
         "line 2: the Step '4' is not a number from 1 to 3"},
        {"a prompt no one logs", kHeader + stepLogLines({placed(1, 1, 1)}).replace(",no,\r\n", ",no,X\r\n"), 0,
         "line 2: the prompt 'X' is none of I, V, G, M, P"},
        {"no date", kHeader + stepLogLines({placed(1, 1, 1)}).replace("2026-03-07T09:05:01", "yesterday"), 0,
         "line 2: the Date and time 'yesterday' is not a date and time"},
    };
    for (const Case& c : cases) {
        TestPlatform platform;
        PendingStepRows pending;
        // Each case gets its own folder, with the damaged bytes written straight in.
        platform.writeFile(QStringLiteral("Ann_steps.csv"), c.bytes);
        const StepLogReading read = readStepLog(platform.folder.path(), QStringLiteral("Ann"));
        EXPECT_EQ(read.rows.size(), c.rowsRead) << c.name;
        ASSERT_EQ(read.problems.size(), 1) << c.name;
        // Each problem is the file's full path, a comma and a space, then the case's message.
        EXPECT_EQ(read.problems[0], platform.path(QStringLiteral("Ann_steps.csv")) + QStringLiteral(", ") +
                                        QString::fromLatin1(c.problem))
            << c.name;
        // Appending to a damaged file still succeeds and puts the new row after the old bytes
        // unchanged, so nothing the reader could not parse is lost.
        ASSERT_TRUE(appendStepRows(platform.folder.path(), QStringLiteral("Ann"), {placed(2, 2, 2)}, pending).ok());
        EXPECT_EQ(platform.readFile(QStringLiteral("Ann_steps.csv")), c.bytes + stepLogLines({placed(2, 2, 2)}))
            << c.name;
    }
}

TEST(StepLog, WhatASpreadsheetMaySaveIsStillRead) {
    // A byte order mark, line feeds only, and no line end after the last row.
    QByteArray bytes = "\xEF\xBB\xBF" + kHeader + stepLogLines({placed(1, 1, 1), placed(2, 2, 2)});
    bytes.replace("\r\n", "\n");
    // chop(1) removes the final line feed, which leaves the last row unterminated.
    bytes.chop(1);
    const StepLogReading read = parseStepLog(bytes);
    EXPECT_TRUE(read.problems.isEmpty()) << read.problems.join(u'\n').toStdString();
    EXPECT_EQ(read.rows.size(), 2u);
    // An empty file or a missing one is a log without rows, not a problem.
    EXPECT_TRUE(parseStepLog(QByteArray()).rows.empty());
    EXPECT_TRUE(parseStepLog(QByteArray()).problems.isEmpty());
    TestPlatform platform;
    // Nothing has been written in this fresh folder, so this reads a missing log.
    const StepLogReading none = readStepLog(platform.folder.path(), QStringLiteral("Ann"));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_TRUE(none.problems.isEmpty());
}

}  // namespace
