// The activity as assistive technology reads it: a student whose switch program (or a screen
// reader) knows only the accessibility tree can follow the highlight, tell the boxes apart, press
// a picture and hear the verdict; what a full-screen layer covers is not read.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <vector>

#include "ActivityWorld.h"
#include "library/AccessProfileFile.h"

namespace {

using activity::Phase;

QAccessibleInterface* readOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// The step pictures assistive technology reports selected.
std::vector<int> selectedSlots(TestAnimation& w) {
    std::vector<int> slots;
    for (int k = 1; k <= Task.StepCount; ++k) {
        if (readOf(w.PicBase[k])->state().selected) slots.push_back(k);
    }
    return slots;
}

QStringList boxNames(TestAnimation& w) {
    QStringList names;
    for (int b = 1; b <= Task.StepCount; ++b) {
        QAccessibleInterface* box = readOf(w.PicSeq[b]);
        names.append(box->text(QAccessible::Name) + QStringLiteral(", ") + box->text(QAccessible::Description));
    }
    return names;
}

struct ActivityAccessibility : ::testing::Test {
    ActivityWorld world;
    void SetUp() override { world.p.pump.maxPasses = 200'000; }
};

// Method 1 played by someone who only reads the tree: on every wait the selected picture is
// the one to take (Enter) or not (Space). A wrong or missing selected state ends in a wrong
// placement or a task never solved.
TEST_F(ActivityAccessibility, TheSelectedStateFollowsTheHighlightSoTheTreeAloneSolvesTheTask) {
    const QString task = world.addTask(QStringLiteral("Cups"), 3);
    world.queue({task});
    StudentOptions.AccessMethod = 1;
    StudentOptions.ShuffleMode = 2;  // never in order: the highlight has to move
    StudentOptions.RewardMode = 1;
    TestAnimation* w = static_cast<TestAnimation*>(form(FormId::Animation));

    std::vector<QStringList> boxesSeen;
    int presses = 0;
    int menuPresses = 0;
    bool pictureIsAButton = false;
    bool boardCoveredByTheMenu = false;
    QString verdict;
    world.p.pump.script = [&](bool isWait) {
        if (!isWait) return;
        if (w->phase() == Phase::Menu && !w->FrameContinue->isHidden()) {
            boardCoveredByTheMenu = readOf(w->PicBase[1])->state().invisible &&
                                    readOf(w->PicSeq[1])->state().invisible &&
                                    !readOf(w->ImageContinueNext)->state().invisible;
            verdict = readOf(w->PicRewardMain)->text(QAccessible::Name);
            // The menu's highlight read the same way: on to "Task Selection Menu", then taken.
            if (readOf(w->ImageContinueTask)->state().selected) {
                QTest::keyClick(w, Qt::Key_Return);
            } else if (menuPresses++ < 10) {
                QTest::keyClick(w, Qt::Key_Space);
            }
            return;
        }
        // Scanning starts with a press of the scan switch.
        if (w->phase() == Phase::FirstPress) QTest::keyClick(w, Qt::Key_Space);
        if (w->phase() != Phase::Waiting || presses > 40) return;
        const std::vector<int> selected = selectedSlots(*w);
        if (selected.size() != 1) return;
        const int slot = selected.front();
        QAccessibleInterface* picture = readOf(w->PicBase[slot]);
        pictureIsAButton = (presses == 0 || pictureIsAButton) && picture->role() == QAccessible::Button &&
                           picture->text(QAccessible::Name) == Task.StepDescription[SlotStep[slot]] &&
                           picture->childCount() == 0;
        if (boxesSeen.empty() || boxesSeen.back() != boxNames(*w)) boxesSeen.push_back(boxNames(*w));
        const int due = activity::firstEmptyBox(w->board());
        ++presses;
        QTest::keyClick(w, SlotStep[slot] == due ? Qt::Key_Return : Qt::Key_Space);
    };
    world.run();
    world.p.pump.script = nullptr;

    EXPECT_TRUE(pictureIsAButton);
    EXPECT_EQ(IncorrectMoves, 0);
    ASSERT_EQ(w->resultsRecorded, std::vector<int>({1}));
    EXPECT_EQ(boxesSeen, (std::vector<QStringList>{
                             {"Box 1, empty", "Box 2, empty", "Box 3, empty"},
                             {"Box 1, holds Cups step 1", "Box 2, empty", "Box 3, empty"},
                             {"Box 1, holds Cups step 1", "Box 2, holds Cups step 2", "Box 3, empty"},
                         }));
    EXPECT_TRUE(boardCoveredByTheMenu);
    EXPECT_EQ(menuPresses, 2);
    EXPECT_EQ(verdict, QStringLiteral("Perfect, you get 5 stars"));
}

// The picture's press action does what a click does: with the click method it goes to its box.
TEST_F(ActivityAccessibility, APicturesPressActionPlacesItAsAClickDoes) {
    const QString task = world.addTask(QStringLiteral("Socks"), 3);
    world.queue({task});
    StudentOptions.AccessMethod = 2;
    TestAnimation* w = static_cast<TestAnimation*>(form(FormId::Animation));
    bool pressOffered = true;
    world.p.pump.script = [&](bool isWait) {
        if (!isWait) return;
        if (w->phase() == Phase::Menu && !w->FrameContinue->isHidden()) {
            QAccessibleActionInterface* continues = readOf(w->ImageContinueTask)->actionInterface();
            pressOffered = pressOffered && continues != nullptr;
            if (continues != nullptr) continues->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
        if (w->phase() != Phase::Waiting || w->ClickedSlot != 0) return;
        const int due = activity::firstEmptyBox(w->board());
        for (int k = 1; k <= Task.StepCount; ++k) {
            if (SlotStep[k] != due || BoxSlot[due] == k) continue;
            QAccessibleActionInterface* actions = readOf(w->PicBase[k])->actionInterface();
            pressOffered = pressOffered && actions != nullptr &&
                           actions->actionNames().contains(QAccessibleActionInterface::pressAction());
            if (actions != nullptr) actions->doAction(QAccessibleActionInterface::pressAction());
            return;
        }
    };
    world.run();
    world.p.pump.script = nullptr;

    EXPECT_TRUE(pressOffered);
    ASSERT_EQ(w->resultsRecorded, std::vector<int>({1}));
    EXPECT_EQ(IncorrectMoves, 0);
}

// With the buttons in the scan a switch user leaves the task, or asks for the review, alone.
struct ButtonsInTheScan : ActivityAccessibility {
    TestAnimation* w = nullptr;
    QString task;

    void SetUp() override {
        ActivityAccessibility::SetUp();
        AccessProfile profile;
        profile.scanButtons = true;
        world.p.writeFile(QStringLiteral("Ann.access"), formatAccessProfile(profile));
        task = world.addTask(QStringLiteral("Shoes"), 3);
        world.queue({task});
        w = static_cast<TestAnimation*>(form(FormId::Animation));
    }

    // Which button the tree reports highlighted, "" for none.
    QString highlightedButton() {
        for (QWidget* b : {static_cast<QWidget*>(w->PicExit), static_cast<QWidget*>(w->PicPlayLesson),
                           static_cast<QWidget*>(w->PicPlayVideo)}) {
            if (readOf(b)->state().selected) return readOf(b)->text(QAccessible::Name);
        }
        return {};
    }
};

TEST_F(ButtonsInTheScan, TheScanSwitchReachesExitAfterThePicturesAndTheSelectSwitchLeaves) {
    StudentOptions.AccessMethod = 1;
    QStringList stops;  // what the highlight was on at each wait
    world.p.pump.script = [&](bool isWait) {
        if (!isWait) return;
        if (w->phase() == Phase::FirstPress) QTest::keyClick(w, Qt::Key_Space);
        if (w->phase() != Phase::Waiting || stops.size() > 20) return;
        const QString button = highlightedButton();
        const std::vector<int> slots = selectedSlots(*w);
        stops.append(!button.isEmpty() ? button : slots.size() == 1 ? QString::number(slots[0]) : QStringLiteral("?"));
        QTest::keyClick(w,
                        button == QStringLiteral("Back to the Task Selection Menu") ? Qt::Key_Return : Qt::Key_Space);
    };
    world.run();
    world.p.pump.script = nullptr;

    EXPECT_EQ(stops, QStringList({"1", "2", "3", "Back to the Task Selection Menu"}));
    EXPECT_EQ(w->resultsRecorded, std::vector<int>({0}));  // left unfinished, recorded once
    EXPECT_FALSE(w->activityRunning());
    // The words were said as the highlight reached the button.
    EXPECT_TRUE(world.p.speech.spoken.contains(QStringLiteral("Back to the Task Selection Menu")));
}

TEST_F(ButtonsInTheScan, TimedScanningPassesTheReviewAndExitAndAPressOnTheReviewPlaysIt) {
    StudentOptions.AccessMethod = 3;
    StudentOptions.ScanInterval = 1;
    StudentOptions.ReviewButton = 1;
    QStringList stops;
    bool reviewAsked = false;
    world.p.pump.script = [&](bool isWait) {
        if (!isWait || w->phase() != Phase::Waiting) return;
        const QString button = highlightedButton();
        const std::vector<int> slots = selectedSlots(*w);
        const QString stop = !button.isEmpty()   ? button
                             : slots.size() == 1 ? QString::number(slots[0])
                                                 : QStringLiteral("?");
        if (stops.isEmpty() || stops.back() != stop) stops.append(stop);
        if (stop == QStringLiteral("Start Review") && !reviewAsked) {
            reviewAsked = true;
            QTest::keyClick(w, Qt::Key_Return);
        } else if (reviewAsked && stop == QStringLiteral("Back to the Task Selection Menu")) {
            QTest::keyClick(w, Qt::Key_Space);  // either switch takes the button in timed scanning
        }
    };
    world.run();
    world.p.pump.script = nullptr;

    EXPECT_EQ(w->lessons, 1);
    EXPECT_EQ(stops, QStringList({"1", "2", "3", "Back to the Task Selection Menu", "Start Review", "1", "2", "3",
                                  "Back to the Task Selection Menu"}));
    EXPECT_EQ(w->resultsRecorded, std::vector<int>({0}));
}

}  // namespace
