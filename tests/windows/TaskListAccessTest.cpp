// The task list as assistive technology and a switch user meet it: entries that say they can be
// ticked, the Toggle action ticking one as a click does, no "focused" entry while a button has
// the keyboard, and after an activity the keyboard on a button where a press ticks nothing.

#include "FrontDoorWorld.h"

#include <QAccessible>
#include <QTest>

namespace {

struct TaskListAccess : ::testing::Test {
    FrontDoorWorld world;

    FormTask* open() {
        world.writeTaskFile(QStringLiteral("t1.tsk"), QStringLiteral("Home"), QStringLiteral("Bed"), 3);
        world.writeTaskFile(QStringLiteral("t2.tsk"), QStringLiteral("Care"), QStringLiteral("Teeth"), 4);
        world.writeTaskFile(QStringLiteral("t3.tsk"), QStringLiteral("Care"), QStringLiteral("Hands"), 3);
        FormTask* w = world.logOn(QStringLiteral("teacher"));
        w->activateWindow();
        FrontDoorWorld::settle();
        return w;
    }
    static QAccessibleInterface* entry(FormTask* w, int row) {
        return QAccessible::queryAccessibleInterface(w->ListTasks)->child(row);
    }
};

TEST_F(TaskListAccess, EntriesAreCheckableAndTheToggleActionTicksThemAsAClickDoes) {
    FormTask* w = open();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->ListTasks);
    ASSERT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 3);
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface* e = entry(w, row);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->role(), QAccessible::CheckBox);
        EXPECT_EQ(e->text(QAccessible::Name), w->ListTasks->item(row)->text());
        EXPECT_TRUE(e->state().checkable) << row;
        EXPECT_FALSE(e->state().checked) << row;
        EXPECT_EQ(list->indexOfChild(e), row);
    }
    QAccessibleActionInterface* action = entry(w, 1)->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ((QList<bool>{w->isTaskTicked(0), w->isTaskTicked(1), w->isTaskTicked(2)}),
              (QList<bool>{false, true, false}));
    EXPECT_TRUE(entry(w, 1)->state().checked);
    EXPECT_EQ(w->ListTasks->currentRow(), 1);  // as a click: the entry is the current one
    action->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(w->isTaskTicked(1));
    EXPECT_FALSE(entry(w, 1)->state().checked);

    // Continue takes the task ticked through the action.
    QAccessibleActionInterface* third = entry(w, 2)->actionInterface();
    ASSERT_NE(third, nullptr);
    third->doAction(QAccessibleActionInterface::toggleAction());
    w->CmdContinue->click();
    EXPECT_EQ(ChosenTaskCount, 1);
    EXPECT_EQ(ChosenTaskList[1], w->TaskListFiles[2]);
}

TEST_F(TaskListAccess, OnlyTheCurrentEntryOfAListWithTheKeyboardSaysFocused) {
    FormTask* w = open();
    w->ListTasks->setCurrentRow(2);
    w->CmdContinue->setFocus();
    ASSERT_TRUE(w->CmdContinue->hasFocus());
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(entry(w, row)->state().focused) << row;
    w->ListTasks->setFocus();
    ASSERT_TRUE(w->ListTasks->hasFocus());
    EXPECT_TRUE(entry(w, 2)->state().focused);
    EXPECT_FALSE(entry(w, 0)->state().focused);
}

TEST_F(TaskListAccess, AfterAnActivityASpaceTicksNothing) {
    FormTask* w = open();
    // The keyboard is on Continue from the first showing on.
    EXPECT_EQ(w->focusWidget(), w->CmdContinue);
    w->setTaskTicked(0, true);
    w->setTaskTicked(2, true);
    w->CmdContinue->click();
    FrontDoorWorld::settle();
    ASSERT_EQ(world.animationShowings, 1);
    // The activity did the first task, unticked it and hands back.
    w->setTaskTicked(0, false);
    hideForm(FormId::Animation);
    showForm(FormId::Task);
    w->activateWindow();
    FrontDoorWorld::settle();
    ASSERT_EQ(w->focusWidget(), w->CmdContinue);
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    FrontDoorWorld::settle();
    EXPECT_EQ((QList<bool>{w->isTaskTicked(0), w->isTaskTicked(1), w->isTaskTicked(2)}),
              (QList<bool>{false, false, true}));
    // The press was Continue's: the ticked task goes on.
    EXPECT_EQ(world.animationShowings, 2);
}

TEST_F(TaskListAccess, TheProgramsWindowsAreFrames) {
    FormTask* w = open();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), w->windowTitle());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(world.mainWindow())->role(), QAccessible::Window);
}

}  // namespace
