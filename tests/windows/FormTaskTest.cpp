// The task selection window on the test doubles.

#include "FrontDoorWorld.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace {

// Each test gets a fresh FrontDoorWorld. p is a reference into it, so it must stay declared after
// world, because members are initialised in declaration order.
struct TaskSelection : ::testing::Test {
    FrontDoorWorld world;
    TestPlatform& p = world.p;

    // Returns the visible text of every row in row order, so whole lists can be compared with one
    // expectation.
    QStringList entries(FormTask* w) {
        QStringList texts;
        for (int i = 0; i < w->ListTasks->count(); ++i) texts.append(w->ListTasks->item(i)->text());
        return texts;
    }
    // Asks the window itself for each row's tick through isTaskTicked, giving one bool per row in
    // row order.
    QList<bool> ticks(FormTask* w) {
        QList<bool> t;
        for (int i = 0; i < w->ListTasks->count(); ++i) t.append(w->isTaskTicked(i));
        return t;
    }
    // The teacher's filter, then the window as Continue on the log-on panel shows it.
    FormTask* open(std::initializer_list<int> shownStepCounts) {
        // The whole StepFilter is zeroed before the listed counts are set to 1, so a count not
        // named is hidden. For example, {3, 5} hides the tasks of 4 and 10 steps. The record is
        // saved as the teacher's file before logging on, so the window reads this filter when it
        // opens.
        StudentOptionsRecord teacher = FrontDoorWorld::calibrated();
        teacher.StepFilter.fill(0);
        for (int n : shownStepCounts) teacher.StepFilter[n] = 1;
        world.writeStudent(QStringLiteral("teacher"), teacher);
        return world.logOn(QStringLiteral("teacher"));
    }
    // Six tasks with 3, 5, 4, 3, 5 and 10 steps. t2 names a video file. t5 passes an empty video
    // name and is listed without the video note. The lower-case "apple" tests the sort order, and
    // t6 appears only when 10 steps is shown.
    void writeLibrary() {
        world.writeTaskFile(QStringLiteral("t1.tsk"), QStringLiteral("Home"), QStringLiteral("apple"), 3);
        world.writeTaskFile(QStringLiteral("t2.tsk"), QStringLiteral("Home"), QStringLiteral("Zebra"), 5,
                            QStringLiteral("zebra.avi"));
        world.writeTaskFile(QStringLiteral("t3.tsk"), QStringLiteral("Care"), QStringLiteral("Teeth"), 4);
        world.writeTaskFile(QStringLiteral("t4.tsk"), QStringLiteral("Care"), QStringLiteral("Hands"), 3);
        world.writeTaskFile(QStringLiteral("t5.tsk"), QStringLiteral("Home"), QStringLiteral("Bed"), 5,
                            QStringLiteral(""));
        world.writeTaskFile(QStringLiteral("t6.tsk"), QStringLiteral("Home"), QStringLiteral("Door"), 10);
    }
};

// With {3, 5}, Teeth (4 steps) and Door (10 steps) drop out. "Care" sorts before "Home". Within
// Home, "Bed" < "Zebra" < "apple", because upper-case letters have lower codes than lower-case
// ones.
TEST_F(TaskSelection, ListsTheFilteredTasksSortedByCharacterCodes) {
    writeLibrary();
    FormTask* w = open({3, 5});
    EXPECT_EQ(entries(w),
              (QStringList{QStringLiteral("Care==> Hands:  3 Steps"), QStringLiteral("Home==> Bed:  5 Steps"),
                           QStringLiteral("Home==> Zebra:  5 Steps (with video)"),
                           QStringLiteral("Home==> apple:  3 Steps")}));
    // TaskListFiles runs parallel to the rows: row i's task lives in TaskListFiles[i], so row 0
    // (Hands) is t4.tsk.
    EXPECT_EQ(w->TaskListFiles, (QStringList{QStringLiteral("t4.tsk"), QStringLiteral("t5.tsk"),
                                             QStringLiteral("t2.tsk"), QStringLiteral("t1.tsk")}));
    // The filter boxes are indexed by step count from 2 to 10 and start out mirroring the stored
    // filter.
    for (int n = 2; n <= 10; ++n) EXPECT_EQ(w->CheckFilter[n]->isChecked(), n == 3 || n == 5) << n;
    EXPECT_EQ(ticks(w), (QList<bool>{false, false, false, false}));
    // listBuilds counts list rebuilds; opening the window builds the list exactly once.
    EXPECT_EQ(w->listBuilds(), 1);
}

// Ticking 4 steps adds Teeth, giving 5 rows. The rows may shift, so every tick is cleared rather
// than kept on the wrong task.
TEST_F(TaskSelection, AFilterChangeRebuildsTheListAndClearsTheTicks) {
    writeLibrary();
    FormTask* w = open({3, 5});
    w->setTaskTicked(0, true);
    w->setTaskTicked(2, true);
    w->CheckFilter[4]->click();
    EXPECT_EQ(entries(w).size(), 5);
    EXPECT_EQ(ticks(w), QList<bool>(5, false));
    EXPECT_EQ(StudentOptions.StepFilter[4], 0);  // stored only when the window is left

    // Select All checks every filter box, which adds the 10-step Door for 6 rows. Uncheck All then
    // hides every task.
    w->CmdSelectAll->click();
    EXPECT_EQ(entries(w).size(), 6);
    w->CmdUncheckAll->click();
    EXPECT_EQ(entries(w).size(), 0);
    // Selecting every listed task on an empty list does nothing.
    w->CmdtaskSelectAll->click();
    // No message box was raised for the empty list.
    EXPECT_EQ(p.messages.texts, QStringList());
}

// With {3, 4, 5} there are five rows. The current row is moved to 3 first, to show that selecting
// every task puts it back on row 0.
TEST_F(TaskSelection, SelectAndDeselectAllListedTasks) {
    writeLibrary();
    FormTask* w = open({3, 4, 5});
    w->ListTasks->setCurrentRow(3);
    w->CmdtaskSelectAll->click();
    EXPECT_EQ(ticks(w), QList<bool>(5, true));
    EXPECT_EQ(w->ListTasks->currentRow(), 0);
    w->CmdTaskUnselectAll->click();
    EXPECT_EQ(ticks(w), QList<bool>(5, false));
    // ListUpdating is the counter that marks the program's own check changes. It must be back to 0
    // once the buttons finish, or later user ticks would be ignored.
    EXPECT_EQ(w->ListUpdating, 0);
}

// With nothing ticked, Continue only warns: the activity is not shown and the window stays up.
TEST_F(TaskSelection, ContinueHandsTheTickedTasksToTheActivity) {
    writeLibrary();
    FormTask* w = open({3, 5});
    p.messages.texts.clear();
    w->CmdContinue->click();
    EXPECT_EQ(p.messages.texts,
              QStringList{QStringLiteral("At least one selection must be made\nClick the white box next to the task to "
                                         "select it.  You may select more than one task.")});
    EXPECT_EQ(world.animationShowings, 0);
    EXPECT_TRUE(w->isVisible());

    // Entries 2 and 4 of the list, ticked with the keyboard: Space on the current entry.
    w->ListTasks->setFocus();
    // Row 1 is Bed (t5.tsk) and row 3 is apple (t1.tsk) in the {3, 5} list.
    w->ListTasks->setCurrentRow(1);
    QTest::keyClick(w->ListTasks->viewport(), Qt::Key_Space);
    w->ListTasks->setCurrentRow(3);
    QTest::keyClick(w->ListTasks->viewport(), Qt::Key_Space);
    ASSERT_EQ(ticks(w), (QList<bool>{false, true, false, true}));
    // Toggling 10 steps on and off rebuilds the list twice and clears both ticks, which is why
    // rows 1 and 3 are ticked again just below.
    w->CheckFilter[10]->setChecked(true);  // changes the list: tick again
    w->CheckFilter[10]->setChecked(false);
    w->setTaskTicked(1, true);
    w->setTaskTicked(3, true);
    // The clock is moved so that ActivityStartTime, read at Continue, is a value other than the
    // clock's start.
    p.clock.advance(100);
    w->CmdContinue->click();
    // ChosenTaskList and ChosenTaskIndex are read from 1, and slots past the count hold "0" and 0
    // all the way up to slot 1000. ChosenTaskIndex keeps each task's list row, here 1 and 3.
    EXPECT_EQ(ChosenTaskCount, 2);
    EXPECT_EQ(ChosenTaskList[1], QStringLiteral("t5.tsk"));
    EXPECT_EQ(ChosenTaskList[2], QStringLiteral("t1.tsk"));
    EXPECT_EQ(ChosenTaskList[3], QStringLiteral("0"));
    EXPECT_EQ(ChosenTaskList[1000], QStringLiteral("0"));
    EXPECT_EQ(ChosenTaskIndex[1], 1);
    EXPECT_EQ(ChosenTaskIndex[2], 3);
    EXPECT_EQ(ChosenTaskIndex[3], 0);
    EXPECT_FLOAT_EQ(ActivityStartTime, p.clock.timer());
    EXPECT_EQ(world.animationShowings, 1);
    EXPECT_FALSE(w->isVisible());
    // The filter was stored in the student's file.
    auto saved = parseStudentOptions(p.readFile(QStringLiteral("teacher.lgn")));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->StepFilter[3], 1);
    EXPECT_EQ(saved->StepFilter[10], 0);

    // Shown again with the same filter, the list keeps its entries and ticks.
    const int builds = w->listBuilds();
    showForm(FormId::Task);
    FrontDoorWorld::settle();
    EXPECT_EQ(w->listBuilds(), builds);
    EXPECT_EQ(ticks(w), (QList<bool>{false, true, false, true}));
}

// The stored filter {3} becomes {7} through the boxes. Back writes it to the file without raising
// any message and returns to the main menu.
TEST_F(TaskSelection, BackSavesTheFilterWithoutAMessage) {
    writeLibrary();
    FormTask* w = open({3});
    w->CheckFilter[7]->setChecked(true);
    w->CheckFilter[3]->setChecked(false);
    p.messages.texts.clear();
    w->Cmdback->click();
    FrontDoorWorld::settle();
    EXPECT_EQ(p.messages.texts, QStringList());
    EXPECT_TRUE(world.mainWindow()->isVisible());
    EXPECT_TRUE(world.mainWindow()->FrameMain->isVisible());
    auto saved = parseStudentOptions(p.readFile(QStringLiteral("teacher.lgn")));
    ASSERT_TRUE(saved.ok());
    for (int n = 2; n <= 10; ++n) EXPECT_EQ(saved->StepFilter[n], n == 7 ? 1 : 0) << n;
}

TEST_F(TaskSelection, ADamagedTaskFileIsNamedOnceAndLeftOut) {
    writeLibrary();
    // broken.tsk declares 4 steps but holds a single further line.
    p.writeFile(QStringLiteral("broken.tsk"), " 4 \r\nHalf a task\r\n");
    // eleven.tsk declares 11 steps, one more than the highest filter box.
    p.writeFile(QStringLiteral("eleven.tsk"), " 11 \r\nToo long\r\nHome\r\nNone\r\n");
    FormTask* w = open({3, 4, 5});
    // Both damaged files are named in a single message rather than one each.
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].contains(QStringLiteral("broken.tsk"))) << p.messages.texts[0].toStdString();
    EXPECT_TRUE(p.messages.texts[0].contains(QStringLiteral("eleven.tsk"))) << p.messages.texts[0].toStdString();
    // The five readable {3, 4, 5} tasks are listed and the two damaged ones are left out.
    EXPECT_EQ(entries(w).size(), 5);
    // Uncheck All, Select All and unticking 2 steps each rebuild the list. No new message comes,
    // and all six good tasks show because no task has 2 steps.
    w->CmdUncheckAll->click();
    w->CmdSelectAll->click();
    w->CheckFilter[2]->click();
    EXPECT_EQ(p.messages.texts.size(), 1);
    EXPECT_EQ(entries(w).size(), 6);
}

TEST_F(TaskSelection, AThousandTasksAndMoreAreListed) {
    // 1005 tasks cycle through 2 + i % 9, that is 2 to 10 steps. The zero-padded names make the
    // character-code sort match the numbering.
    for (int i = 0; i < 1005; ++i) {
        world.writeTaskFile(QStringLiteral("task%1.tsk").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Many"),
                            QStringLiteral("Task %1").arg(i, 4, 10, QLatin1Char('0')), 2 + i % 9);
    }
    FormTask* w = open({2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(w->ListTasks->count(), 1005);
    EXPECT_EQ(w->TaskListCount(), 1005);
    w->CmdtaskSelectAll->click();
    // Unticking the last five rows leaves 1000 ticked. The last chosen task is row 999,
    // task0999.tsk, which fills slot 1000.
    w->setTaskTicked(1004, false);
    w->setTaskTicked(1003, false);
    w->setTaskTicked(1002, false);
    w->setTaskTicked(1001, false);
    w->setTaskTicked(1000, false);
    w->CmdContinue->click();
    EXPECT_EQ(ChosenTaskCount, 1000);
    EXPECT_EQ(ChosenTaskIndex[1000], 999);
    EXPECT_EQ(ChosenTaskList[1000], QStringLiteral("task0999.tsk"));
}

// Where the list draws an entry's tick box, and how many of its pixels are dark.
QRect tickBox(QListWidget* list, int row) {
    // Builds the same style option the list's delegate would use, so the style reports where it
    // places the check indicator. The rectangle is in logical, not device, pixels.
    QListWidgetItem* item = list->item(row);
    QStyleOptionViewItem opt;
    opt.initFrom(list->viewport());
    opt.rect = list->visualItemRect(item);
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.checkState = item->checkState();
    opt.text = item->text();
    opt.font = list->font();
    opt.fontMetrics = list->fontMetrics();
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
}

// Counts pixels with a grey level below 100, on the 0 to 255 scale of qGray, with both edges of
// the rectangle included.
int darkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++dark;
    return dark;
}

TEST_F(TaskSelection, TheTickBoxesAreLargeAndDrawnInTheTextColour) {
    writeLibrary();
    FormTask* w = open({3, 5});
    // Row 1 is ticked and row 2 left empty, so both a tick and an empty box are measured.
    w->setTaskTicked(1, true);
    // The grabbed image is in device pixels. The box is scaled by the device pixel ratio so that,
    // for example, a 20-pixel box at ratio 2 covers 40 image pixels.
    const qreal scale = w->ListTasks->viewport()->devicePixelRatioF();
    const QImage image = w->ListTasks->viewport()->grab().toImage();
    for (int row : {1, 2}) {
        const QRect box = tickBox(w->ListTasks, row);
        ASSERT_GE(box.height(), 18) << row;
        const QRect onImage(box.topLeft() * scale, box.size() * scale);
        // Takes the middle half of the box by moving each edge a quarter inwards; a 20-pixel box
        // gives a 10 by 10 centre.
        const QRect inside =
            onImage.adjusted(onImage.width() / 4, onImage.height() / 4, -onImage.width() / 4, -onImage.height() / 4);
        // A dark frame all round: at least the length of its four sides.
        EXPECT_GE(darkPixels(image, onImage), 4 * onImage.height() - 8) << row;
        if (row == 1)
            EXPECT_GT(darkPixels(image, inside), inside.height()) << "the tick";
        else
            EXPECT_EQ(darkPixels(image, inside), 0) << "an empty box";
    }
}

TEST_F(TaskSelection, TicksTheProgramSetsAreNotTheUsers) {
    writeLibrary();
    FormTask* w = open({3, 5});
    int clicksSeen = 0;
    // The handler counts only item changes made while ListUpdating is 0, which is how the window
    // tells a user's tick from its own.
    QObject::connect(w->ListTasks, &QListWidget::itemChanged, [&] {
        if (w->ListUpdating == 0) ++clicksSeen;
    });
    // Select-all and the filter rebuild both change check states, yet neither may count as a
    // user's tick.
    w->CmdtaskSelectAll->click();
    w->CheckFilter[4]->click();
    EXPECT_EQ(clicksSeen, 0);
    // A direct setCheckState outside any program update counts once.
    w->ListTasks->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(clicksSeen, 1);
}

TEST_F(TaskSelection, ResultsThatCouldNotBeSavedAreToldWhenTheWindowShows) {
    writeLibrary();
    FormTask* w = open({3});
    w->hide();
    // The problem list is filled while the window is hidden, so only the next showing can report
    // it.
    ResultsProblems = QStringList{QStringLiteral("The results could not be saved (Ann.sta cannot be written).")};
    p.messages.texts.clear();
    showForm(FormId::Task);
    FrontDoorWorld::settle();
    EXPECT_EQ(p.messages.texts,
              QStringList{QStringLiteral("The results could not be saved (Ann.sta cannot be written).")});
    // The list is emptied once it has been shown, so the later showing raises no second message.
    EXPECT_TRUE(ResultsProblems.isEmpty());
    w->hide();
    showForm(FormId::Task);
    FrontDoorWorld::settle();
    EXPECT_EQ(p.messages.texts.size(), 1);
}

}  // namespace

namespace {

TEST_F(TaskSelection, TheActivityWindowIsMadeOnceTheListIsFirstDrawnAndNotShown) {
    writeLibrary();
    // Shows the main menu first, so that opening the task window later comes from the menu as in
    // use.
    world.start();
    EXPECT_FALSE(isFormLoaded(FormId::Animation)) << "the main menu does not make it";
    FormTask* w = open({3, 5});
    EXPECT_FALSE(entries(w).isEmpty());
    // Drawing the task list loads the activity form ahead of time but never shows it.
    EXPECT_TRUE(isFormLoaded(FormId::Animation));
    EXPECT_EQ(world.animationShowings, 0);
}

}  // namespace
