/*
 * Tests the recorder that turns a task's placements into step-log rows, and two key and name
 * helpers used with it. A task begins with beginTask; jump-started steps and placements each add a
 * row, and a prompt logged in between is attached to the next placement only. takeRows hands the
 * rows over and leaves the recorder empty, and the last check shows that the rows survive a write
 * to the step-log text and a parse back unchanged. The other tests cover placements outside a task
 * or out of range, the task id taken from a generated file's name, and which keys the teacher may
 * use.
 */
#include "activity/StepRecorder.h"

#include "library/StepLog.h"

#include <gtest/gtest.h>

namespace {

using activity::StepRecorder;

// The 250 ms are dropped in the rows' start time, which is 9:05:00.
const QDateTime kStart(QDate(2026, 3, 7), QTime(9, 5, 0, 250));

TEST(StepRecorder, ATaskWithOneWrongPlacementAJumpStartedStepAndAPrompt) {
    StepRecorder recorder;
    // The last argument is the clock reading the seconds are measured from: 104.26 - 100.0 gives
    // 4.26, recorded as 4.3.
    recorder.beginTask(QStringLiteral("42"), QStringLiteral("Making tea"), 3, 2, kStart, 100.0);
    // A jump-started step makes the first row: marked correct and jump-started, with 0 seconds.
    recorder.jumpStarted(1);
    recorder.placed(3, 2, kStart.addSecs(4), 104.26);  // step 3 into the box for step 2
    recorder.logPrompt(PromptLevel::Verbal);
    recorder.placed(2, 2, kStart.addSecs(9), 109.0);
    recorder.placed(3, 3, kStart.addSecs(12), 112.0);
    const std::vector<StepRow> rows = recorder.takeRows();
    ASSERT_EQ(rows.size(), 4u);
    const QDateTime started(QDate(2026, 3, 7), QTime(9, 5, 0));
    for (const StepRow& r : rows) {
        EXPECT_EQ(r.taskId, QStringLiteral("42"));
        EXPECT_EQ(r.taskStarted, started);
        EXPECT_EQ(r.steps, 3);
        EXPECT_EQ(r.accessMethod, 2);
    }
    EXPECT_TRUE(rows[0].jumpStarted);
    EXPECT_TRUE(rows[0].correct);
    EXPECT_EQ(rows[0].seconds, 0.0);
    EXPECT_FALSE(rows[1].correct);
    EXPECT_EQ(rows[1].step, 3);
    EXPECT_EQ(rows[1].box, 2);
    EXPECT_DOUBLE_EQ(rows[1].seconds, 4.3);
    EXPECT_EQ(rows[1].prompt, PromptLevel::None);
    EXPECT_EQ(rows[2].prompt, PromptLevel::Verbal);  // the prompt goes with the next placement only
    EXPECT_EQ(rows[3].prompt, PromptLevel::None);
    EXPECT_TRUE(rows[3].correct);
    EXPECT_TRUE(recorder.rows().empty());
    // The file holds them as they are.
    EXPECT_EQ(parseStepLog((stepLogHeader() + QStringLiteral("\r\n")).toUtf8() + stepLogLines(rows)).rows, rows);
}

// Placements before any task, with a step above the task's 3 or with box 0, leave no row, yet the
// pending prompt waits for a valid placement; a new task drops both the rows and the prompt.
TEST(StepRecorder, NothingOutsideATaskAndANewTaskStartsAfresh) {
    StepRecorder recorder;
    recorder.placed(1, 1, kStart, 1.0);
    EXPECT_TRUE(recorder.rows().empty());
    recorder.beginTask(QString(), QStringLiteral("Tea"), 3, 1, kStart, 0.0);
    recorder.logPrompt(PromptLevel::Model);
    recorder.placed(4, 1, kStart, 1.0);  // no such step
    recorder.placed(1, 0, kStart, 1.0);  // no such box
    EXPECT_TRUE(recorder.rows().empty());
    EXPECT_EQ(recorder.pendingPrompt(), PromptLevel::Model);
    recorder.placed(1, 1, kStart, 1.0);
    recorder.beginTask(QString(), QStringLiteral("Toast"), 2, 1, kStart, 0.0);
    EXPECT_TRUE(recorder.rows().empty());
    EXPECT_EQ(recorder.pendingPrompt(), PromptLevel::None);
}

TEST(StepRecorder, TheIdComesFromTheTaskFilesName) {
    // The id is the digits after "generated_task_" and before ".tsk"; a name without that prefix,
    // with no digits or with other characters gives an empty id.
    EXPECT_EQ(activity::taskIdOfFile(QStringLiteral("generated_task_123456789.tsk")), QStringLiteral("123456789"));
    EXPECT_EQ(activity::taskIdOfFile(QStringLiteral("my_task.tsk")), QString());
    EXPECT_EQ(activity::taskIdOfFile(QStringLiteral("generated_task_.tsk")), QString());
    EXPECT_EQ(activity::taskIdOfFile(QStringLiteral("generated_task_12a.tsk")), QString());
}

// F1 to F5 give the five prompt levels in order, F9 and Pause stop the scan, and every other key
// gives None.
TEST(StepRecorder, TheTeachersKeysAreNeverTheSwitchesNorEscape) {
    // Escape leaves the task as Exit does; it is handled with the switches' keys, not here.
    for (const int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape),
                          int(Qt::Key_F6), int(Qt::Key_A)}) {
        EXPECT_EQ(activity::teacherKeyOf(key).kind, activity::TeacherKey::None) << key;
    }
    const std::pair<int, PromptLevel> prompts[] = {{Qt::Key_F1, PromptLevel::Independent},
                                                   {Qt::Key_F2, PromptLevel::Verbal},
                                                   {Qt::Key_F3, PromptLevel::Gesture},
                                                   {Qt::Key_F4, PromptLevel::Model},
                                                   {Qt::Key_F5, PromptLevel::Physical}};
    for (const auto& [key, level] : prompts) {
        EXPECT_EQ(activity::teacherKeyOf(key).kind, activity::TeacherKey::Prompt) << key;
        EXPECT_EQ(activity::teacherKeyOf(key).level, level) << key;
    }
    for (const int key : {int(Qt::Key_F9), int(Qt::Key_Pause)}) {
        EXPECT_EQ(activity::teacherKeyOf(key).kind, activity::TeacherKey::PauseScanning) << key;
    }
}

}  // namespace
