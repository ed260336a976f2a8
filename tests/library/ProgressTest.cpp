/*
 * Tests the progress of a student. Per-step log rows are grouped into sessions, and older report
 * records are parsed into sessions as well. gatherProgress merges both kinds per task into step
 * statistics and a mastery state. The tests also cover loading from the student's files and
 * reading and saving the mastery criterion. Most cases are built in memory; only the loading and
 * criterion tests write files.
 */
#include "library/Progress.h"

#include "QtPrinting.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

namespace {

// sessionsOf starts session i exactly i days after this moment, so masteredOn can be matched to a
// session by its index.
const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 0));

// A session of a task described by what the mastery looks at.
struct Described {
    bool finished = true;
    int independent = 0;  // of scored steps
    int scored = 4;
    // sessionsOf also sets correctPlacements to this value, so only independence changes between
    // cases.
    int placements = 4;
    bool logged = true;  // from the step log (else from the report, with independent as its accuracy)
};

std::vector<Session> sessionsOf(const std::vector<Described>& described) {
    std::vector<Session> sessions;
    for (std::size_t i = 0; i < described.size(); ++i) {
        const Described& d = described[i];
        Session s;
        s.taskKey = QStringLiteral("1");
        s.started = kMonday.addDays(static_cast<qint64>(i));
        s.steps = 4;
        s.finished = d.finished;
        s.fromStepLog = d.logged;
        s.placements = d.placements;
        s.correctPlacements = d.placements;
        s.stepsScored = d.scored;
        s.stepsIndependent = d.independent;
        // Integer percent of the scored steps, e.g. 9 of 10 gives 90. An unfinished report session
        // gets no accuracy.
        if (!d.logged && d.finished) s.reportAccuracy = d.independent * 100 / d.scored;
        sessions.push_back(s);
    }
    return sessions;
}

// Ten steps scored and placed, so percent(8) is a session at 80 percent independent.
Described percent(int independentOfTen) { return {true, independentOfTen, 10, 10, true}; }

TEST(Mastery, HoldsWhenTheCriterionIsMetInTheLatestSessionsInARow) {
    const Described unfinished{false, 10, 10, 10, true};
    // With zero scored steps there is no percent, and the case list treats such a session as
    // neither meeting the criterion nor breaking the run.
    const Described nothingPlaced{true, 0, 0, 0, true};  // every step placed in advance
    const Described olderReport90{true, 9, 10, 10, false};
    const Described olderUnfinished{false, 0, 10, 10, false};
    struct Case {
        const char* name;
        MasteryCriterion criterion;
        std::vector<Described> sessions;
        MasteryState state;
        int run;
        int masteredAtSession;  // 1-based; 0 = never
    };
    // Eighty percent in three sessions in a row, matching the default that readMasteryCriterion
    // gives.
    const MasteryCriterion usual{80, 3};
    // Worked cases: "more than enough" has run 4 but is mastered at session 3, the first time the
    // run reached 3. "Mastered, then below" becomes Slipped with run 0 but keeps masteredOn. In
    // "60 percent over two", sessions at 70, 40, 60 and 60 master at session 4.
    const std::vector<Case> cases{
        {"no session", usual, {}, MasteryState::NotStarted, 0, 0},
        {"only sessions with nothing placed", usual, {nothingPlaced, nothingPlaced}, MasteryState::NotStarted, 0, 0},
        {"three at 80 and over", usual, {percent(8), percent(9), percent(10)}, MasteryState::Mastered, 3, 3},
        {"just below at the start", usual, {percent(7), percent(8), percent(8)}, MasteryState::Learning, 2, 0},
        {"a low session in between starts the count again",
         usual,
         {percent(9), percent(9), percent(5), percent(9), percent(9)},
         MasteryState::Learning,
         2,
         0},
        {"an unfinished task breaks the run even at 100",
         usual,
         {percent(10), percent(10), unfinished},
         MasteryState::Learning,
         0,
         0},
        {"a session with nothing placed is no gap",
         usual,
         {percent(9), nothingPlaced, percent(9), percent(9)},
         MasteryState::Mastered,
         3,
         4},
        {"more than enough", usual, {percent(9), percent(9), percent(9), percent(9)}, MasteryState::Mastered, 4, 3},
        {"mastered, then below", usual, {percent(9), percent(9), percent(9), percent(6)}, MasteryState::Slipped, 0, 3},
        {"mastered, below, and back",
         usual,
         {percent(9), percent(9), percent(9), percent(6), percent(9), percent(9), percent(9)},
         MasteryState::Mastered,
         3,
         3},
        {"one session at 100 percent", {100, 1}, {percent(9), percent(10)}, MasteryState::Mastered, 1, 2},
        {"one session at 100 percent, not reached", {100, 1}, {percent(9)}, MasteryState::Learning, 0, 0},
        {"60 percent over two",
         {60, 2},
         {percent(7), percent(4), percent(6), percent(6)},
         MasteryState::Mastered,
         2,
         4},
        {"older report sessions count by their accuracy",
         usual,
         {olderReport90, olderReport90, percent(8)},
         MasteryState::Mastered,
         3,
         3},
        {"an older unfinished task breaks the run",
         usual,
         {olderReport90, olderUnfinished, percent(8)},
         MasteryState::Learning,
         1,
         0},
    };
    for (const Case& c : cases) {
        const std::vector<Session> sessions = sessionsOf(c.sessions);
        const Mastery m = masteryOf(sessions, c.criterion);
        EXPECT_EQ(m.state, c.state) << c.name;
        EXPECT_EQ(m.run, c.run) << c.name;
        // masteredAtSession is 1-based, so session n is found at index n - 1.
        if (c.masteredAtSession == 0) {
            EXPECT_FALSE(m.masteredOn.isValid()) << c.name;
        } else {
            EXPECT_EQ(m.masteredOn, sessions[static_cast<std::size_t>(c.masteredAtSession - 1)].started) << c.name;
        }
    }
}

// A placement is correct only when the picture's step equals the box. Both the time and the
// seconds grow by 10 per step, and the task has 3 steps.
StepRow row(int step, int box, PromptLevel prompt = PromptLevel::None, const QDateTime& started = kMonday) {
    StepRow r;
    r.taskId = QStringLiteral("42");
    r.taskTitle = QStringLiteral("Making tea");
    r.taskStarted = started;
    r.when = started.addSecs(step * 10);
    r.steps = 3;
    r.step = step;
    r.box = box;
    r.correct = step == box;
    r.accessMethod = 2;
    r.seconds = step * 10;
    r.prompt = prompt;
    return r;
}

TEST(Sessions, ASolvedTaskWithOneWrongPlacementAndOneJumpStartedStep) {
    StepRow jumped = row(1, 1);
    jumped.jumpStarted = true;
    // Step 1 is placed in advance, so only steps 2 and 3 are scored. Of the three placements the
    // student made, two are correct, and only step 2 was right the first time.
    const std::vector<Session> sessions = sessionsFromSteps({jumped, row(3, 2), row(2, 2), row(3, 3)});
    ASSERT_EQ(sessions.size(), 1u);
    const Session& s = sessions[0];
    EXPECT_TRUE(s.finished);
    EXPECT_EQ(s.placements, 3);  // the step placed in advance is not the student's
    EXPECT_EQ(s.correctPlacements, 2);
    // 2 of 3 is 66.7 percent, reported as 67.
    EXPECT_EQ(s.percentCorrect(), 67);
    EXPECT_EQ(s.stepsScored, 2);
    EXPECT_EQ(s.stepsIndependent, 1);  // step 2; step 3 went wrong first
    EXPECT_EQ(s.percentIndependent(), 50);
    // 30 is the seconds value carried by the last row, row(3, 3).
    EXPECT_EQ(s.seconds, 30);
}

TEST(Sessions, PromptsAndUnfinishedTasksAndSeparateStarts) {
    const QDateTime tuesday = kMonday.addDays(1);
    // The Tuesday rows are given first, yet sessions come out by start time with Monday first.
    // Rows are split by their task start: the Tuesday session stops after step 2, so it is
    // unfinished.
    const std::vector<Session> sessions =
        sessionsFromSteps({row(1, 1, PromptLevel::Gesture, tuesday), row(2, 2, PromptLevel::Independent, tuesday),
                           row(1, 1), row(2, 2), row(3, 3, PromptLevel::Verbal)});
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].started, kMonday);
    EXPECT_TRUE(sessions[0].finished);
    EXPECT_EQ(sessions[0].stepsIndependent, 2);  // the verbal prompt makes step 3 prompted
    EXPECT_FALSE(sessions[1].finished);          // left before step 3
    EXPECT_EQ(sessions[1].stepsIndependent, 1);  // an "I" logged is independent
    EXPECT_EQ(sessions[1].percentCorrect(), 100);
}

TEST(Sessions, APromptCountsForTheBoxToBeFilledNotForThePictureThatWentThere) {
    // Box 2 was to be filled: the teacher prompted, and the student put step 3's picture there.
    const std::vector<Session> sessions =
        sessionsFromSteps({row(1, 1), row(3, 2, PromptLevel::Gesture), row(2, 2), row(3, 3)});
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].stepsScored, 3);
    EXPECT_EQ(sessions[0].stepsIndependent, 2);  // boxes 1 and 3
    const StudentProgress progress =
        gatherProgress({row(1, 1), row(3, 2, PromptLevel::Gesture), row(2, 2), row(3, 3)}, {}, {});
    ASSERT_EQ(progress.tasks.size(), 1u);
    const std::vector<StepStats>& stats = progress.tasks[0].stepStats;
    // stepStats is 0-based, so index 1 is step 2: the prompt is counted for the box, and the wrong
    // placement for the picture of step 3.
    EXPECT_EQ(stats[1].prompts[static_cast<std::size_t>(PromptLevel::Gesture)], 1);  // step 2's box
    EXPECT_EQ(stats[2].wrong, 1);                                                    // step 3's picture
    EXPECT_EQ(stats[2].prompts[static_cast<std::size_t>(PromptLevel::Gesture)], 0);
}

// The newest record comes first in the file. The second record has a Percent Accuracy line, and
// the first, unfinished one has none.
const QByteArray kOlderReport =
    "=================================================\r\n"
    "3/1/26 02:30 PM\r\n"
    "Task: Making tea\r\n"
    "The student did not finish sequencing this task\r\n"
    "Access Method: Mouse / Touch Window\r\n"
    "Steps in Task: 3\r\n"
    "Number of Incorrect Picture Moves: 0\r\n"
    "Number of jump started steps: 0\r\n"
    "Task Time = 0 Hours, 0 Minutes, 40 Seconds \r\n"
    "=================================================\r\n"
    "2/28/26 09:05 AM\r\n"
    "Task: Caf\xe9 au lait\r\n"  // written by an older program in the 8-bit code page
    "The student finished sequencing this task\r\n"
    "Access Method: Mouse / Touch Window\r\n"
    "Steps in Task: 4\r\n"
    "Number of Incorrect Picture Moves: 2\r\n"
    "Number of jump started steps: 1\r\n"
    "Percent Accuracy: 67%\r\n"
    "Task Time = 0 Hours, 1 Minutes, 5 Seconds \r\n";

TEST(ReportHistory, RecordsBecomeSessionsOldestFirst) {
    // The first session comes from the last record in the file, the 2/28 one, so the order is
    // reversed to oldest first.
    const ReportReading read = sessionsFromReport(kOlderReport);
    EXPECT_TRUE(read.problems.isEmpty()) << read.problems.join(u'\n').toStdString();
    ASSERT_EQ(read.sessions.size(), 2u);
    const Session& first = read.sessions[0];
    EXPECT_EQ(first.taskTitle, QStringLiteral("Café au lait"));
    EXPECT_EQ(first.started, QDateTime(QDate(2026, 2, 28), QTime(9, 5)));
    EXPECT_TRUE(first.finished);
    EXPECT_EQ(first.steps, 4);
    EXPECT_EQ(first.percentCorrect(), 67);
    // 1 minute and 5 seconds gives 65.
    EXPECT_EQ(first.seconds, 65);
    // A report record has no per-step data, so it has no percent independent.
    EXPECT_FALSE(first.percentIndependent().has_value());
    const Session& second = read.sessions[1];
    EXPECT_EQ(second.started, QDateTime(QDate(2026, 3, 1), QTime(14, 30)));
    EXPECT_FALSE(second.finished);
    // The unfinished record carries no Percent Accuracy line, and its percentCorrect is empty.
    EXPECT_FALSE(second.percentCorrect().has_value());
}

TEST(ReportHistory, ADamagedRecordIsNamedAndTheOthersRead) {
    QByteArray bytes = kOlderReport;
    bytes.replace("3/1/26 02:30 PM", "sometime");
    // One record's date is damaged and a stray line comes before the first record; the Café record
    // is still read, which is why it has 4 steps.
    const ReportReading read = sessionsFromReport("stray line\r\n" + bytes);
    ASSERT_EQ(read.sessions.size(), 1u);
    EXPECT_EQ(read.sessions[0].steps, 4);
    ASSERT_EQ(read.problems.size(), 2);
    EXPECT_EQ(read.problems[0], QStringLiteral("line 1: 'stray line' is not part of a record"));
    EXPECT_EQ(read.problems[1], QStringLiteral("line 2: 'sometime' is not a date and time"));
}

TEST(Progress, TheReportGivesTheHistoryBeforeTheStepLogPerTask) {
    // Older: Making tea on 3/1 (no id), Café au lait on 2/28. Logged from 3/2 on, Making tea by id;
    // a report record of the logged task itself is not counted twice.
    std::vector<Session> older = sessionsFromReport(kOlderReport).sessions;
    // A copy of a report session, renamed to the logged task and started one minute after the
    // logged session, is expected to merge with it and not to add a third Making tea session.
    Session sameAsLogged = older[0];
    sameAsLogged.taskTitle = QStringLiteral("Making tea");
    sameAsLogged.started = kMonday.addSecs(60);
    older.push_back(sameAsLogged);
    // Step 2's picture goes first into box 3 and then into box 2, giving 2 placements and 1 wrong,
    // which is 50 percent.
    const std::vector<StepRow> rows{row(1, 1), row(2, 3), row(3, 2), row(2, 2), row(3, 3)};
    const StudentProgress progress = gatherProgress(rows, older, {80, 3});
    ASSERT_EQ(progress.tasks.size(), 2u);
    const TaskProgress& cafe = progress.tasks[0];
    EXPECT_EQ(cafe.title, QStringLiteral("Café au lait"));
    EXPECT_EQ(cafe.sessions.size(), 1u);
    EXPECT_TRUE(cafe.stepStats.empty());  // no step of it was logged
    const TaskProgress& tea = progress.tasks[1];
    // The key is the logged task id, though the report session of the same title has no id.
    EXPECT_EQ(tea.key, QStringLiteral("42"));
    ASSERT_EQ(tea.sessions.size(), 2u);
    EXPECT_FALSE(tea.sessions[0].fromStepLog);
    EXPECT_TRUE(tea.sessions[1].fromStepLog);
    // Two sessions cannot meet three in a row, so the task is Learning and not Mastered.
    EXPECT_EQ(tea.mastery.state, MasteryState::Learning);
    ASSERT_EQ(tea.stepStats.size(), 3u);
    EXPECT_EQ(tea.stepStats[0].wrong, 0);
    EXPECT_EQ(tea.stepStats[1].wrong, 1);
    EXPECT_EQ(tea.stepStats[1].placements, 2);
    EXPECT_EQ(tea.stepStats[1].percentWrong(), 50);
}

TEST(Progress, ADamagedStepLogIsNamedAndTheReportStillShows) {
    TestPlatform platform;
    // The step log cannot be read, but the report still gives two tasks, and the one problem names
    // the step log's path.
    platform.writeFile(QStringLiteral("Ann_steps.csv"), "garbage\r\n");
    platform.writeFile(QStringLiteral("Ann.sta"), kOlderReport);
    const StudentProgress progress = loadStudentProgress(platform.folder.path(), QStringLiteral("Ann"), {});
    EXPECT_EQ(progress.tasks.size(), 2u);
    ASSERT_EQ(progress.problems.size(), 1);
    EXPECT_TRUE(progress.problems[0].startsWith(platform.path(QStringLiteral("Ann_steps.csv"))))
        << progress.problems[0].toStdString();
}

TEST(MasteryCriterionFile, DefaultSavedAndDamaged) {
    TestPlatform platform;
    const QString folder = platform.folder.path();
    // With no saved file the criterion falls back to 80 percent over 3 sessions.
    EXPECT_EQ(readMasteryCriterion(folder, QStringLiteral("Ann")).criterion, (MasteryCriterion{80, 3}));
    ASSERT_TRUE(saveMasteryCriterion(folder, QStringLiteral("Ann"), {90, 5}).ok());
    const CriterionReading saved = readMasteryCriterion(folder, QStringLiteral("Ann"));
    EXPECT_EQ(saved.criterion, (MasteryCriterion{90, 5}));
    EXPECT_TRUE(saved.problem.isEmpty());
    // A missing second line, a word for a number, a zero percent, and 99 sessions are each
    // rejected: the default comes back, and the problem names the file.
    for (const QByteArray& damaged : {QByteArray(" 90 \r\n"), QByteArray("ninety\r\n 3 \r\n"),
                                      QByteArray(" 0 \r\n 3 \r\n"), QByteArray(" 80 \r\n 99 \r\n")}) {
        platform.writeFile(QStringLiteral("Ann_mastery.txt"), damaged);
        const CriterionReading read = readMasteryCriterion(folder, QStringLiteral("Ann"));
        EXPECT_EQ(read.criterion, (MasteryCriterion{80, 3})) << damaged.constData();
        EXPECT_TRUE(read.problem.startsWith(platform.path(QStringLiteral("Ann_mastery.txt")))) << damaged.constData();
    }
}

}  // namespace
