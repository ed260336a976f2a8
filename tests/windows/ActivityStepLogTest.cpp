// The step log as the activity writes it: a row for every picture the student puts in a box and
// for every picture placed in advance, the teacher's prompt with the next placement, the rows
// written once when the task ends however it ends, and kept and written later when the folder
// refuses them. The teacher's keys never act as the student's switches.

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "ActivityWorld.h"
#include "FaultyFiles.h"
#include "WindowInput.h"
#include "activity/ActivityWidgets.h"
#include "activity/ScanOrder.h"
#include "app/PendingStepsStore.h"
#include "library/StepLog.h"

namespace {

using activity::Phase;

QPoint centreOf(const QWidget* control) { return control->geometry().center(); }

void pressKey(QWidget* window, Qt::Key key) {
    queueKeyEvent(window, QEvent::KeyPress, key);
    queueKeyEvent(window, QEvent::KeyRelease, key);
}

// A row as the test expects it: the step, the box (as the step it is for), right or wrong,
// placed in advance, the prompt.
struct Expected {
    int step;
    int box;
    bool correct;
    bool jumpStarted = false;
    PromptLevel prompt = PromptLevel::None;
};

struct StepLogOfATask : ::testing::Test {
    ActivityWorld world;
    TestAnimation* w = nullptr;
    long passes = 0;
    long nextAct = 0;
    ulong mouseTime = 10'000;
    // The student: acts on waiting passes outside sentences, every third one at most.
    std::function<void()> student;

    void SetUp() override {
        world.p.pump.maxPasses = 300'000;
        StudentOptions.FeedbackMode = 2;  // a wrong picture is sent back at once
        writeSilentWav(world.p.path(QStringLiteral("aobj_drop_pic.wav")), 0.01);
    }

    void act(const std::function<void()>& input) {
        input();
        nextAct = passes + 3;
    }

    std::function<void(bool)> studentScript() {
        return [this](bool isWait) {
            if (!isWait || WaitingForSound == 1) return;
            ++passes;
            if (student && passes >= nextAct) student();
        };
    }

    // Loads the task and runs it with the student's method to its end (the reward or an exit).
    void runTask(const QString& file) {
        w = world.board();
        w->show();
        QCoreApplication::processEvents();
        world.p.pump.script = studentScript();
        w->loadTask(file);
        const bool pointing = isPointing(accessOf(StudentOptions.AccessMethod));
        world.runFlow(w, pointing ? w->runPointerTask() : w->runScanningTask());
        world.p.pump.script = nullptr;
    }

    int slotOfStep(int step) const {
        for (int slot = 1; slot <= Task.StepCount; ++slot) {
            if (SlotStep[slot] == step) return slot;
        }
        return 0;
    }
    int nextBox() const { return activity::firstEmptyBox(w->board()); }
    int rightStepForNextBox() const {
        return activity::expectedStep(nextBox(), Task.StepCount, w->boardOptions().layout);
    }

    // Puts the picture of `step` into the first empty box: a click on it (method 2), or a drag
    // onto the box (method 4).
    void put(int step) {
        const int slot = slotOfStep(step);
        const QPoint grab = centreOf(w->PicBase[slot]);
        if (StudentOptions.AccessMethod == 2) {
            act([&] { w->selectSlot(slot); });
            return;
        }
        const QPoint to = w->PicSeq[nextBox()]->pos() + (grab - w->PicBase[slot]->pos());
        act([&] {
            mouseTime += 1000;
            queueMouseEvent(w, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton, mouseTime);
            queueMouseEvent(w, QEvent::MouseMove, (grab + to) / 2, Qt::LeftButton, Qt::NoButton, mouseTime + 20);
            queueMouseEvent(w, QEvent::MouseMove, to, Qt::LeftButton, Qt::NoButton, mouseTime + 40);
            queueMouseEvent(w, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::LeftButton, mouseTime + 60);
        });
    }

    std::vector<StepRow> logged() const {
        const StepLogReading read = readStepLog(AppFolder, CurrentStudent);
        EXPECT_TRUE(read.problems.isEmpty()) << read.problems.join(u'\n').toStdString();
        return read.rows;
    }

    static void expectRows(const std::vector<StepRow>& rows, const std::vector<Expected>& expected) {
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].step, expected[i].step) << "row " << i;
            EXPECT_EQ(rows[i].box, expected[i].box) << "row " << i;
            EXPECT_EQ(rows[i].correct, expected[i].correct) << "row " << i;
            EXPECT_EQ(rows[i].jumpStarted, expected[i].jumpStarted) << "row " << i;
            EXPECT_EQ(rows[i].prompt, expected[i].prompt) << "row " << i;
        }
    }
};

// ---- A solved task, in the two ways pictures reach a box ----

struct SolvedCase {
    const char* name;
    int method;
    int layout;
    int wrongStep;  // the student's first picture, which does not go in the first empty box
    std::vector<Expected> rows;
};

void PrintTo(const SolvedCase& c, std::ostream* os) { *os << c.name; }

struct SolvedTask : StepLogOfATask, ::testing::WithParamInterface<SolvedCase> {};

TEST_P(SolvedTask, EveryPlacementAndThePicturePlacedInAdvanceAreRowsOfTheStepLog) {
    const SolvedCase& c = GetParam();
    StudentOptions.AccessMethod = static_cast<std::int16_t>(c.method);
    StudentOptions.LayoutDirection = static_cast<std::int16_t>(c.layout);
    StudentOptions.JumpStart[4] = {0, 1, 0, 0, 0};  // step 1 is placed before the student begins
    // A task of the library: its id is in its file's name.
    const QString made = world.addTask(QStringLiteral("Making tea"), 4);
    const QString task = QStringLiteral("generated_task_123456789.tsk");
    ASSERT_TRUE(QFile::rename(world.p.path(made), world.p.path(task)));
    bool wrongDone = false;
    student = [&] {
        if (w->phase() != Phase::Waiting || nextBox() == 0) return;
        if (!wrongDone) {
            wrongDone = true;
            put(c.wrongStep);
            return;
        }
        put(rightStepForNextBox());
    };
    world.p.clock.advance(30.0);  // the board is laid out a while after the program started
    runTask(task);
    ASSERT_EQ(w->resultsRecorded, std::vector<int>{1});

    const std::vector<StepRow> rows = logged();
    expectRows(rows, c.rows);
    ASSERT_FALSE(rows.empty());
    for (const StepRow& r : rows) {
        EXPECT_EQ(r.taskId, QStringLiteral("123456789"));
        EXPECT_EQ(r.taskTitle, QStringLiteral("Making tea"));
        EXPECT_EQ(r.steps, 4);
        EXPECT_EQ(r.accessMethod, c.method);
        EXPECT_EQ(r.taskStarted, rows.front().taskStarted);
        EXPECT_GE(r.when, r.taskStarted);
    }
    // The seconds count from the layout of the board, not from the program's start.
    EXPECT_EQ(rows.front().seconds, 0.0);
    EXPECT_LT(rows.back().seconds, 30.0);
    EXPECT_GT(rows.back().seconds, rows[1].seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, SolvedTask,
    ::testing::Values(
        SolvedCase{"ClickingLeftToRight",
                   2,
                   1,
                   3,
                   {{1, 1, true, true}, {3, 2, false}, {2, 2, true}, {3, 3, true}, {4, 4, true}}},
        // Right to left the left-most box is for the last step: a box is counted as its step.
        SolvedCase{"ClickingRightToLeft",
                   2,
                   3,
                   2,
                   {{1, 1, true, true}, {2, 4, false}, {4, 4, true}, {3, 3, true}, {2, 2, true}}},
        SolvedCase{
            "DragAndDrop", 4, 1, 4, {{1, 1, true, true}, {4, 2, false}, {2, 2, true}, {3, 3, true}, {4, 4, true}}}),
    [](const ::testing::TestParamInfo<SolvedCase>& instance) { return std::string(instance.param.name); });

// ---- The teacher's prompt keys ----

TEST_F(StepLogOfATask, AFunctionKeyLogsAPromptForTheNextPlacementOnlyAndTheSwitchesNeverDo) {
    StudentOptions.AccessMethod = 1;  // Space and Enter are the student's switches
    StudentOptions.ShuffleMode = 2;   // never in order: Space is pressed before every placement
    const QString task = world.addTask(QStringLiteral("Tea"), 3);
    bool prompted = false;
    int movesAtPrompt = -1;
    int slotAtPrompt = -1;
    QString noteAtPrompt;
    int spaces = 0;
    student = [&] {
        if (w->phase() != Phase::Waiting && w->phase() != Phase::FirstPress) return;
        if (w->PicScan->isHidden()) {
            act([&] { pressKey(w, Qt::Key_Space); });  // the first press starts the scanning
            return;
        }
        if (PictureMoves == 1 && !prompted) {
            // After the first picture the teacher presses F2 (verbal); the board does not move.
            prompted = true;
            movesAtPrompt = PictureMoves;
            slotAtPrompt = w->ScanSlot;
            act([&] { pressKey(w, Qt::Key_F2); });
            return;
        }
        if (prompted && noteAtPrompt.isEmpty()) {
            noteAtPrompt = w->LabGeneralInfo->caption();
            EXPECT_EQ(PictureMoves, movesAtPrompt);
            EXPECT_EQ(w->ScanSlot, slotAtPrompt);
        }
        const int step = activity::expectedStep(nextBox(), Task.StepCount, w->boardOptions().layout);
        const bool select = w->ScanSlot == slotOfStep(step);
        if (!select) ++spaces;
        act([&] { pressKey(w, select ? Qt::Key_Return : Qt::Key_Space); });
    };
    runTask(task);
    ASSERT_EQ(w->resultsRecorded, std::vector<int>{1});
    EXPECT_EQ(noteAtPrompt, QStringLiteral("Prompt for the next placement: Verbal"));
    EXPECT_GE(spaces, 1);
    expectRows(logged(), {{1, 1, true}, {2, 2, true, false, PromptLevel::Verbal}, {3, 3, true}});
}

TEST_F(StepLogOfATask, ThePromptNoteLeavesTheStatusLineAfterAFewSeconds) {
    StudentOptions.AccessMethod = 2;
    TestAnimation* board = world.layOut(world.addTask(QStringLiteral("Tea"), 3));
    board->show();
    const QString status = board->LabGeneralInfo->caption();
    ASSERT_FALSE(status.isEmpty());
    // Each key its level; a later key before the placement replaces the earlier one.
    const std::vector<std::pair<Qt::Key, PromptLevel>> keys = {{Qt::Key_F1, PromptLevel::Independent},
                                                               {Qt::Key_F2, PromptLevel::Verbal},
                                                               {Qt::Key_F3, PromptLevel::Gesture},
                                                               {Qt::Key_F4, PromptLevel::Model},
                                                               {Qt::Key_F5, PromptLevel::Physical}};
    for (const auto& [key, level] : keys) {
        QTest::keyClick(board, key);
        EXPECT_EQ(board->stepRecorder().pendingPrompt(), level);
        EXPECT_TRUE(board->LabGeneralInfo->caption().startsWith(QStringLiteral("Prompt for the next placement:")));
    }
    EXPECT_EQ(SelectRequested, 0);
    EXPECT_EQ(ScanRequested, 0);
    world.p.clock.advance(2.9);
    EXPECT_NE(board->LabGeneralInfo->caption(), status);
    world.p.clock.advance(0.2);
    EXPECT_EQ(board->LabGeneralInfo->caption(), status);
    EXPECT_EQ(world.p.clock.activeTimers(), 0);
}

// ---- Holding timed scanning ----

TEST_F(StepLogOfATask, TheTeachersKeyHoldsTimedScanningAndItGoesOnWithTheTimeItHadLeft) {
    StudentOptions.AccessMethod = 3;
    StudentOptions.ScanInterval = 2;
    TestAnimation* board = world.layOut(world.addTask(QStringLiteral("Tea"), 4));
    w = board;
    board->show();
    const QString status = board->LabGeneralInfo->caption();
    int stage = 0;
    int heldAt = 0;
    std::vector<int> slots;  // the highlight's slot at each look
    QString pausedNote;
    world.p.pump.script = [&](bool isWait) {
        if (!isWait || board->phase() != Phase::Waiting || board->PicScan->isHidden()) return;
        switch (stage++) {
            case 0:
                // A second into the first highlight's two, the teacher holds it.
                world.p.clock.advance(1.0);
                QTest::keyClick(board, Qt::Key_F9);
                heldAt = board->ScanSlot;
                pausedNote = board->LabGeneralInfo->caption();
                return;
            case 1:
                world.p.clock.advance(30.0);
                slots.push_back(board->ScanSlot);
                return;
            case 2:
                slots.push_back(board->ScanSlot);
                QTest::keyClick(board, Qt::Key_Pause);  // the Pause key too lets it go on
                return;
            case 3:
                world.p.clock.advance(0.9);
                return;
            case 4:
                slots.push_back(board->ScanSlot);
                world.p.clock.advance(0.2);
                return;
            case 5:
                slots.push_back(board->ScanSlot);
                return;
            default:
                board->PicExit_Click();
        }
    };
    world.runFlow(board, board->runScanningTask());
    world.p.pump.script = nullptr;
    EXPECT_EQ(pausedNote, QStringLiteral("Timed scanning paused (F9 goes on)"));
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0], heldAt);  // held through thirty seconds
    EXPECT_EQ(slots[1], heldAt);
    EXPECT_EQ(slots[2], heldAt);  // the second it had left is not over yet
    EXPECT_NE(slots[3], heldAt);  // now it is
    EXPECT_FALSE(board->scanPausedByTeacher());
    EXPECT_EQ(PictureMoves, 0);
    world.p.clock.advance(5.0);
    EXPECT_EQ(board->LabGeneralInfo->caption(), status);
}

TEST_F(StepLogOfATask, ThePauseKeyDoesNothingInTheOtherMethods) {
    for (const int method : {1, 2, 4, 5}) {
        StudentOptions.AccessMethod = static_cast<std::int16_t>(method);
        TestAnimation* board = world.layOut(world.addTask(QStringLiteral("Tea"), 3));
        QTest::keyClick(board, Qt::Key_F9);
        EXPECT_FALSE(board->scanPausedByTeacher()) << method;
        EXPECT_EQ(SelectRequested, 0) << method;
        EXPECT_EQ(ScanRequested, 0) << method;
    }
}

// ---- The rows are written once, however the task ends ----

struct LeftTask : StepLogOfATask, ::testing::WithParamInterface<bool> {};

TEST_P(LeftTask, ThePlacementsSoFarAreWrittenOnceWhenTheStudentLeaves) {
    const bool byEscape = GetParam();
    StudentOptions.AccessMethod = 2;
    const QString task = world.addTask(QStringLiteral("Tea"), 4);
    world.queue({task});
    TestAnimation* animation = static_cast<TestAnimation*>(form(FormId::Animation));
    w = animation;
    int acts = 0;
    student = [&] {
        if (animation->phase() != Phase::Waiting) return;
        ++acts;
        if (acts == 1) put(1);
        if (acts == 2) put(3);  // wrong, sent back
        if (acts == 3) {
            act([&] { pressKey(animation, Qt::Key_F4); });
        }
        if (acts == 4) {
            if (byEscape) {
                act([&] { pressKey(animation, Qt::Key_Escape); });
            } else {
                act([&] { animation->PicExit->click(); });
            }
        }
    };
    world.p.pump.script = studentScript();
    world.run();
    world.p.pump.script = nullptr;
    EXPECT_EQ(animation->resultsRecorded, std::vector<int>{0});
    // The prompt logged for a placement that never came is not written.
    expectRows(logged(), {{1, 1, true}, {3, 2, false}});
    EXPECT_EQ(world.p.clock.activeTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Exits, LeftTask, ::testing::Values(false, true), [](const auto& instance) {
    return instance.param ? std::string("Escape") : std::string("Exit");
});

// ---- A folder that refuses the rows ----

TEST_F(StepLogOfATask, RowsTheFolderRefusedAreWrittenWhenTheActivityHandsBack) {
    StudentOptions.AccessMethod = 2;
    const QString task = world.addTask(QStringLiteral("Tea"), 3);
    world.queue({task});
    TestAnimation* animation = static_cast<TestAnimation*>(form(FormId::Animation));
    w = animation;
    auto readOnly = std::make_unique<ReadOnlyFileSystem>();
    auto installed = std::make_unique<InstalledFileSystem>(*readOnly);
    bool pendingWhileRefused = false;
    student = [&] {
        if (animation->phase() == Phase::Menu) {
            // The folder is writable again before the student goes back to the task list.
            pendingWhileRefused = !PendingSteps().isEmpty();
            installed.reset();
            act([&] { animation->ImageContinueTask->click(); });
            return;
        }
        if (animation->phase() == Phase::Waiting && nextBox() != 0) put(rightStepForNextBox());
    };
    world.p.pump.script = studentScript();
    world.run();
    world.p.pump.script = nullptr;
    world.handBack();
    EXPECT_TRUE(pendingWhileRefused);
    EXPECT_TRUE(PendingSteps().isEmpty());
    expectRows(logged(), {{1, 1, true}, {2, 2, true}, {3, 3, true}});
    // The teacher is told once, when the task selection shows again.
    ASSERT_EQ(world.p.messages.texts.size(), 1);
    const QString told = world.p.messages.texts[0];
    EXPECT_TRUE(told.contains(QStringLiteral("The step log could not be saved"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("All results have now been saved."))) << told.toStdString();
}

}  // namespace
