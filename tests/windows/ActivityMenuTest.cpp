// The menu after a solved task, for the three ways the student answers it: the scan switch,
// timed scanning, and a click.

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "ActivityWorld.h"
#include "library/AccessProfileFile.h"

using activity::MenuChoice;

namespace {

struct ActivityMenu : ::testing::Test {
    ActivityWorld world;
    TestAnimation* w = nullptr;
    int waits = 0;

    void SetUp() override {
        w = world.board();
        w->show();
        QCoreApplication::processEvents();
    }

    // Runs the menu; `onWait` acts at every waiting pass outside a sentence (counted in `waits`).
    MenuChoice ask(std::function<void()> onWait) {
        world.p.pump.script = [&](bool isWait) {
            if (!isWait || WaitingForSound == 1) return;
            ++waits;
            onWait();
        };
        const MenuChoice result = world.result(w, w->askWhatNext());
        world.p.pump.script = nullptr;
        return result;
    }
};

TEST_F(ActivityMenu, TheChoicesStandAtAQuarterAHalfAndThreeQuartersOfTheScreen) {
    // 1024 x 768 pixels at 15 twips a pixel; the pictures are 9090 x 2430 twips.
    // A select press still pending when the menu opens (from the reward) is not taken.
    SelectRequested = 1;
    StudentOptions.AccessMethod = 1;
    QRect frame;
    QPoint highlight;
    const MenuChoice result = ask([&] {
        frame = w->FrameContinue->geometry();
        highlight = w->ShapeContinueScan->pos();
        if (waits == 3) QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(w->FrameContinue->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(w->ImageContinueNext->geometry(), QRect(209, 111, 606, 162));
    EXPECT_EQ(w->ImageContinueReplay->geometry(), QRect(209, 303, 606, 162));
    EXPECT_EQ(w->ImageContinueTask->geometry(), QRect(209, 495, 606, 162));
    EXPECT_EQ(w->ShapeContinueScan->size(), QSize(667, 213));
    // The highlight opens 345 twips above the first choice (not the 435 it returns to).
    EXPECT_EQ(w->ShapeContinueScan->pos(), QPoint(176, 88));
    // The menu's own select press takes the highlighted choice.
    EXPECT_EQ(result, MenuChoice::NextTask);
    EXPECT_TRUE(w->FrameContinue->isHidden());
}

TEST_F(ActivityMenu, TheScanSwitchMovesTheHighlightDownAndRoundAndAClickTakesTheHighlightedChoice) {
    StudentOptions.AccessMethod = 1;
    StudentOptions.Narration = 1;
    std::vector<QPoint> highlights;
    bool exitHidden = true;
    const MenuChoice result = ask([&] {
        exitHidden = exitHidden && w->PicExit->isHidden();
        if (highlights.empty() || highlights.back() != w->ShapeContinueScan->pos()) {
            highlights.push_back(w->ShapeContinueScan->pos());
        }
        if (waits <= 6 && waits % 2 == 0) QTest::keyClick(w, Qt::Key_Space);
        if (waits == 8) QTest::mouseClick(w->ImageContinueTask, Qt::LeftButton);
    });
    EXPECT_EQ(highlights, std::vector<QPoint>({{176, 88}, {176, 274}, {176, 466}, {176, 82}}));
    EXPECT_EQ(result, MenuChoice::NextTask);  // the highlighted "next task", not the clicked task list
    EXPECT_TRUE(exitHidden);
    EXPECT_EQ(world.said(),
              QStringList({QStringLiteral("aobj_next_activity.wav"), QStringLiteral("aobj_same_activity.wav"),
                           QStringLiteral("aobj_activity_selection.wav"), QStringLiteral("aobj_next_activity.wav")}));
}

// The menu says each choice as the highlight reaches it. A switch pressed while a choice is
// being said is taken then, not dropped as a press during a sentence the screen waits for.
TEST_F(ActivityMenu, APressWhileAChoiceIsSaidIsTakenAtOnce) {
    StudentOptions.AccessMethod = 1;
    StudentOptions.Narration = 1;
    for (const char* file : {"aobj_next_activity.wav", "aobj_same_activity.wav", "aobj_activity_selection.wav"}) {
        world.p.audio.durations[world.p.path(QString::fromLatin1(file))] = 3.0;
    }
    const double start = world.p.clock.monotonicSeconds();
    std::vector<double> pressedAt;
    const MenuChoice result = ask([&] {
        const double now = world.p.clock.monotonicSeconds() - start;
        // A scan press half a second into the first saying, a select press half a second into
        // the second.
        if (pressedAt.empty() && now > 0.5) {
            QTest::keyClick(w, Qt::Key_Space);
            pressedAt.push_back(now);
        } else if (pressedAt.size() == 1 && now > pressedAt[0] + 0.5) {
            QTest::keyClick(w, Qt::Key_Return);
            pressedAt.push_back(now);
        }
    });
    EXPECT_EQ(result, MenuChoice::SameTask);  // "same task again", highlighted by the scan press
    ASSERT_EQ(pressedAt.size(), 2u);
    EXPECT_LT(world.p.clock.monotonicSeconds() - start, 1.5);  // neither saying was waited out
    EXPECT_EQ(world.said(),
              QStringList({QStringLiteral("aobj_next_activity.wav"), QStringLiteral("aobj_same_activity.wav")}));
}

TEST_F(ActivityMenu, TimedScanningMovesTheHighlightAfterTheIntervalAndSpaceDoesNotChoose) {
    StudentOptions.AccessMethod = 3;
    StudentOptions.ScanInterval = 2;
    StudentOptions.Narration = 2;
    const double start = world.p.clock.monotonicSeconds();
    std::vector<double> moves;
    QPoint last;
    const MenuChoice result = ask([&] {
        const double now = world.p.clock.monotonicSeconds() - start;
        if (waits == 1) last = w->ShapeContinueScan->pos();
        if (w->ShapeContinueScan->pos() != last) {
            moves.push_back(now);
            last = w->ShapeContinueScan->pos();
        }
        if (waits == 100) QTest::keyClick(w, Qt::Key_Space);
        if (now > 5.0 && SelectRequested == 0) QTest::keyClick(w, Qt::Key_Return);
    });
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_GT(moves[0], 2.0);
    EXPECT_LT(moves[0], 2.02);
    // Seen a turn (5 ms) after each move: the gap between two is the interval to a turn's
    // rounding.
    EXPECT_GT(moves[1] - moves[0], 1.995);
    EXPECT_LT(moves[1] - moves[0], 2.02);
    EXPECT_EQ(result, MenuChoice::TaskList);  // the third choice was highlighted when Enter came
}

// With the student's "scan loops before pausing", the menu's timed scan stops as the board's does:
// after two rounds over the three choices it waits on the first, and a press only starts it again.
TEST_F(ActivityMenu, TimedScanningStopsAfterTheStudentsRoundsAndAPressStartsItAgain) {
    StudentOptions.AccessMethod = 3;
    StudentOptions.ScanInterval = 1;
    StudentOptions.Narration = 2;
    AccessProfile profile;
    profile.scanLoopsBeforePause = 2;
    world.p.writeFile(QStringLiteral("Ann.access"), formatAccessProfile(profile));
    w->useAccessProfile();
    const double start = world.p.clock.monotonicSeconds();
    std::vector<std::pair<double, QPoint>> moves;
    QPoint last;
    bool spacePressed = false;
    bool enterPressed = false;
    const MenuChoice result = ask([&] {
        const double now = world.p.clock.monotonicSeconds() - start;
        if (waits == 1) last = w->ShapeContinueScan->pos();
        if (w->ShapeContinueScan->pos() != last) {
            last = w->ShapeContinueScan->pos();
            moves.emplace_back(now, last);
        }
        if (now > 9.0 && !spacePressed) {
            spacePressed = true;
            QTest::keyClick(w, Qt::Key_Space);
        }
        if (now > 10.5 && !enterPressed) {
            enterPressed = true;
            QTest::keyClick(w, Qt::Key_Return);
        }
    });
    // Six steps a second apart, the last back on the first choice; then nothing until the press
    // at 9 s, a step a second after it, and Enter takes the choice highlighted then.
    ASSERT_EQ(moves.size(), 7u);
    EXPECT_LT(moves[5].first, 6.1);
    EXPECT_EQ(moves[5].second, moves[2].second);
    EXPECT_EQ(moves[5].second, QPoint(176, 82));  // the first choice
    EXPECT_GT(moves[6].first, 10.0);
    EXPECT_LT(moves[6].first, 10.1);
    EXPECT_EQ(result, MenuChoice::SameTask);  // the same task again: the space press chose nothing
}

TEST_F(ActivityMenu, TimedScanningWithNarrationSaysEachChoiceAndMovesOn) {
    StudentOptions.AccessMethod = 3;
    StudentOptions.ScanInterval = 2;
    StudentOptions.Narration = 1;
    const QPoint first = QPoint(176, 88);
    bool moved = false;
    const MenuChoice result = ask([&] {
        if (w->ShapeContinueScan->pos() != first) moved = true;
        if (moved && SelectRequested == 0) QTest::keyClick(w, Qt::Key_Return);
    });
    EXPECT_TRUE(moved);
    EXPECT_EQ(result, MenuChoice::SameTask);  // the second choice was highlighted when Enter came
    EXPECT_TRUE(world.said().contains(QStringLiteral("aobj_same_activity.wav")));
}

TEST_F(ActivityMenu, ClickingChoosesTheClickedPictureAndTheSwitchesDoNothing) {
    StudentOptions.AccessMethod = 2;
    const MenuChoice result = ask([&] {
        EXPECT_TRUE(w->ShapeContinueScan->isHidden());
        if (waits == 2) QTest::keyClick(w, Qt::Key_Return);
        if (waits == 3) QTest::keyClick(w, Qt::Key_Space);
        if (waits == 4) QTest::mouseClick(w->FrameContinue, Qt::LeftButton, {}, QPoint(5, 5));
        if (waits == 8) QTest::mouseClick(w->ImageContinueReplay, Qt::LeftButton);
    });
    EXPECT_EQ(waits, 8);  // nothing before the click ended the menu
    EXPECT_EQ(result, MenuChoice::SameTask);
}

}  // namespace
