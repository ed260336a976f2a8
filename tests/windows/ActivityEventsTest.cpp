// The activity as a run on events: an exit in every phase records the task once and ends the
// run cleanly; input that comes together is handled in order; no handler runs inside another.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "ActivityWorld.h"
#include "WindowInput.h"
#include "activity/ScanOrder.h"

namespace {

using activity::Phase;

int rightSlotForTheNextBox(TestAnimation& w) {
    const activity::BoardState s = w.board();
    const int box = activity::firstEmptyBox(s);
    if (box == 0) return 0;
    const int step = activity::expectedStep(box, s.StepCount, w.boardOptions().layout);
    for (int slot = 1; slot <= s.StepCount; ++slot) {
        if (s.SlotStep[slot] == step) return slot;
    }
    return 0;
}

struct ActivityEvents : ::testing::Test {
    ActivityWorld world;

    void SetUp() override {
        world.p.pump.maxPasses = 200'000;
        StudentOptions.AccessMethod = 2;
        // Every glide lasts several frames.
        StudentOptions.AnimationSpeed = 200'000;
    }

    bool activityOver() {
        return world.animation != nullptr && world.animation->isHidden() && !world.animation->activityRunning() &&
               world.taskWindow()->isVisible();
    }
};

// ---- An exit in every phase ----

struct ExitCase {
    const char* name;
    Phase phase;                // the exit comes on the first turn after the run entered it
    std::vector<int> recorded;  // TaskFinished of each record
    bool wrongFirst = false;    // the student first fills the boxes in a wrong order
    bool reviewBefore = false;
    bool clipBefore = false;
    bool reviewButton = false;  // the student asks for the review during the task
    int skipPhases = 0;         // entries of the phase to let go by first
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

struct ExitInEveryPhase : ActivityEvents, ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitInEveryPhase, RecordsTheTaskOnceAndEndsTheRunCleanly) {
    const ExitCase& c = GetParam();
    const QString task = world.addTask(QStringLiteral("Cups"), 3);
    world.queue({task});
    StudentOptions.AudioInstructions = 1;
    world.p.audio.durations[world.p.path(QStringLiteral("aobj_access_2.wav"))] = 1.0;
    StudentOptions.ReviewBeforeTask = c.reviewBefore ? 1 : 2;
    StudentOptions.FeedbackMode = 1;  // judged when every box is filled
    StudentOptions.RewardMode = 2;
    if (c.clipBefore) {
        StudentOptions.VideoBeforeTask = 1;
        // The task names a clip that exists.
        TaskRecord t = *readTaskFile(task, TaskReaders::editor);
        t.TaskVideoFile = QStringLiteral("cups.mp4");
        ASSERT_TRUE(writeTask(task, t));
        world.p.writeFile(QStringLiteral("cups.mp4"), "clip");
    }
    TestAnimation* w = static_cast<TestAnimation*>(form(FormId::Animation));
    w->realIntroduction = true;
    w->realLessonAndVideo = true;

    int seen = 0;
    bool exitDue = false;
    bool exited = false;
    int wrongPlaced = 0;
    bool reviewAsked = false;
    w->onPhase = [&](Phase phase) {
        if (phase == c.phase && !exited && seen++ == c.skipPhases) exitDue = true;
    };
    world.p.pump.script = [&](bool isWait) {
        if (exitDue && !exited) {
            exited = true;
            if (!w->PicExit->isHidden() && !w->FrameLesson->isVisible()) {
                w->PicExit->click();
            } else {
                QTest::keyClick(w, Qt::Key_Escape);
            }
            return;
        }
        if (!isWait || w->phase() != Phase::Waiting) return;
        if (c.reviewButton && !reviewAsked && !w->PicPlayLesson->isHidden()) {
            reviewAsked = true;
            w->PicPlayLesson->click();
            return;
        }
        if (w->ClickedSlot != 0) return;
        int slot = rightSlotForTheNextBox(*w);
        // In the wrong order first (steps 2, 1, 3): the check sends two back with its hand.
        const int wrongOrder[3] = {2, 1, 3};
        if (c.wrongFirst && wrongPlaced < 3) slot = wrongOrder[wrongPlaced++];
        if (slot != 0) w->selectSlot(slot);
    };
    world.run();
    world.p.pump.script = nullptr;

    EXPECT_TRUE(exited) << "the run never entered the phase";
    EXPECT_EQ(w->resultsRecorded, c.recorded);
    EXPECT_TRUE(activityOver());
    EXPECT_EQ(w->phase(), Phase::Idle);
    EXPECT_EQ(ExitRequested, 0);
    EXPECT_EQ(ExitEarlyRequested, 0);
    EXPECT_EQ(world.p.clock.activeTimers(), 0);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, ExitInEveryPhase,
    ::testing::Values(ExitCase{"introduction", Phase::Introduction, {0}},
                      ExitCase{"sentence of the introduction", Phase::Speaking, {0}},
                      ExitCase{"glide", Phase::Moving, {0}}, ExitCase{"check", Phase::Checking, {0}, true},
                      ExitCase{"reward", Phase::Reward, {1}}, ExitCase{"after-task menu", Phase::Menu, {1}},
                      ExitCase{"review before the task", Phase::Lesson, {}, false, true},
                      ExitCase{"clip before the task", Phase::Clip, {}, false, false, true},
                      ExitCase{"review asked for in the task", Phase::Lesson, {0}, false, false, false, true}),
    [](const ::testing::TestParamInfo<ExitCase>& instance) {
        std::string name;
        for (const char* ch = instance.param.name; *ch != 0; ++ch) name += std::isalnum(*ch) ? *ch : '_';
        return name;
    });

// ---- Input that comes together ----

TEST_F(ActivityEvents, TwoPressesInOneTurnAreBothHandledInOrder) {
    StudentOptions.AccessMethod = 1;
    StudentOptions.FeedbackMode = 1;
    TestAnimation* w = world.layOut(world.addTask(QStringLiteral("Cups"), 4));
    w->show();
    std::vector<int> highlighted;
    int step = 0;
    int inBox1 = -1;
    world.p.pump.script = [&](bool isWait) {
        if (!isWait || (w->phase() != Phase::Waiting && w->phase() != Phase::FirstPress)) return;
        if (step == 0) {
            queueKeyEvent(w, QEvent::KeyPress, Qt::Key_Space);  // the first press starts scanning
            queueKeyEvent(w, QEvent::KeyRelease, Qt::Key_Space);
        } else if (step == 1) {
            highlighted.push_back(w->ScanSlot);
            // Space twice, then Enter, all before the program's next turn.
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Return}) {
                queueKeyEvent(w, QEvent::KeyPress, key);
                queueKeyEvent(w, QEvent::KeyRelease, key);
            }
        } else if (step == 2) {
            highlighted.push_back(w->ScanSlot);
            inBox1 = BoxStep[1];
        } else {
            w->PicExit_Click();
        }
        ++step;
    };
    world.runFlow(w, w->runScanningTask());
    world.p.pump.script = nullptr;

    ASSERT_EQ(highlighted.size(), 2u);
    EXPECT_EQ(highlighted[0], 1);
    // Both scan presses moved the highlight before the select press took the picture under it.
    EXPECT_EQ(PictureMoves, 1);
    EXPECT_EQ(inBox1, SlotStep[3]);
}

TEST_F(ActivityEvents, ClicksOnTwoPicturesInOneTurnMoveBothInOrder) {
    StudentOptions.FeedbackMode = 1;
    TestAnimation* w = world.layOut(world.addTask(QStringLiteral("Cups"), 4));
    w->show();
    bool clicked = false;
    std::vector<int> boxes;
    world.p.pump.script = [&](bool isWait) {
        if (!isWait || w->phase() != Phase::Waiting) return;
        if (!clicked) {
            clicked = true;
            w->selectSlot(1);
            w->selectSlot(2);
        } else if (PictureMoves >= 2) {
            boxes = {BoxStep[1], BoxStep[2]};
            w->PicExit_Click();
        }
    };
    world.runFlow(w, w->runScanningTask());
    world.p.pump.script = nullptr;
    // The second click came while the first picture was on its way: it is taken once it arrived.
    EXPECT_EQ(PictureMoves, 2);
    EXPECT_EQ(boxes, (std::vector<int>{SlotStep[1], SlotStep[2]}));
}

TEST_F(ActivityEvents, PressesDuringASentenceAreNotTakenAndTheCursorSaysSo) {
    StudentOptions.AccessMethod = 1;
    StudentOptions.AudioInstructions = 1;
    world.p.audio.durations[world.p.path(QStringLiteral("aobj_access_1.wav"))] = 1.0;
    TestAnimation* w = world.layOut(world.addTask(QStringLiteral("Cups"), 3));
    w->show();
    w->realIntroduction = true;
    std::vector<Qt::CursorShape> cursors;
    int presses = 0;
    world.p.pump.script = [&](bool) {
        if (w->phase() == Phase::Speaking) {
            cursors.push_back(w->cursor().shape());
            if (presses++ < 3) {
                QTest::keyClick(w, Qt::Key_Space);
                QTest::keyClick(w, Qt::Key_Return);
            }
        } else if (w->phase() == Phase::FirstPress) {
            w->PicExit_Click();
        }
    };
    world.runFlow(w, w->runScanningTask());
    world.p.pump.script = nullptr;
    ASSERT_FALSE(cursors.empty());
    for (Qt::CursorShape shape : cursors) EXPECT_EQ(shape, Qt::WaitCursor);
    // Nothing was kept for later: the board never moved, no press was waiting afterwards.
    EXPECT_EQ(presses, 3 + static_cast<int>(cursors.size()) - 3);
    EXPECT_EQ(PictureMoves, 0);
    EXPECT_EQ(ScanRequested, 0);
    EXPECT_EQ(SelectRequested, 0);
}

TEST_F(ActivityEvents, AHandlerRunInsideTheRunIsReported) {
    TestAnimation* w = world.layOut(world.addTask(QStringLiteral("Cups"), 3));
    w->show();
    int reports = 0;
    activity::ActivityRun::reentered = [&reports] { ++reports; };
    // A step of the run that lets a key be handled in the middle of it, as a waiting loop did.
    w->onIntroduction = [w] { QTest::keyClick(w, Qt::Key_Space); };
    world.p.pump.script = [&](bool) {
        if (w->phase() == Phase::Waiting || w->phase() == Phase::FirstPress) w->PicExit_Click();
    };
    world.runFlow(w, w->runScanningTask());
    world.p.pump.script = nullptr;
    EXPECT_EQ(reports, 2);  // the key's press and its release
}

}  // namespace
