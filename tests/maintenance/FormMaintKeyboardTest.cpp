/*
 * Drives the maintenance window by keyboard alone and checks what Tab and accessibility tools see.
 * The Keyboard fixture adds three Hygiene pictures and a two-step task, opens the window, and
 * waits until it is active, because key clicks go to QApplication::focusWidget(). focused() turns
 * the focus widget into a name that can be compared, and tabOrder() walks Tab once round the
 * current frame. The tests compare those names, the frame shown, and the highlighted rows after
 * Return, Enter and the arrow keys.
 */
#include "WorkshopFixture.h"

#include "app/PictureWidgets.h"
#include "maintenance/MaintWidgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

struct Keyboard : Workshop {
    void SetUp() override {
        Workshop::SetUp();
        // Picture ids 320000001 to 320000003; the task uses the first two through their
        // generated_pic_ file names.
        for (int i = 1; i <= 3; ++i)
            picture(QString::number(320000000 + i), QStringLiteral("Hygiene"), QStringLiteral("Picture %1").arg(i));
        task(QStringLiteral("222222222"), QStringLiteral("Brushing teeth"), QStringLiteral("Hygiene"),
             {QStringLiteral("generated_pic_320000001.stp"), QStringLiteral("generated_pic_320000002.stp")});
        open();
        // Key clicks are sent to the focus widget, which is set only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // The control that has the keyboard, named as the window names it: a combo box's text field
    // by its combo box, a slot's button by its slot.
    static QString focused() {
        QWidget* at = QApplication::focusWidget();
        if (at == nullptr) return QStringLiteral("(none)");
        if (auto* combo = qobject_cast<QComboBox*>(at->parentWidget())) at = combo;
        QString name = at->objectName();
        // The index is appended to the object name, so a control named Cmd with index 2 reads
        // Cmd2.
        if (at->property("index").isValid()) name += QString::number(at->property("index").toInt());
        return name;
    }

    // The controls Tab visits from the frame's first one, once round.
    QStringList tabOrder() {
        QStringList order{focused()};
        // Forty presses bound the walk, so a Tab cycle that never returns to the first control
        // still ends.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = focused();
            // Coming back to the first control ends the round, and that name is not added a second
            // time.
            if (name == order.first()) break;
            order.append(name);
        }
        return order;
    }

    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(Keyboard, EveryControlCarriesItsCaptionAsItsAccessibleName) {
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
        // Only push buttons and picture buttons are checked; other kinds of button are skipped.
        if (qobject_cast<QPushButton*>(button) == nullptr && qobject_cast<PictureButton*>(button) == nullptr) continue;
        // A step's picture buttons say which step they are for, after their caption.
        const QString name = button->accessibleName();
        const QString caption = shownCaption(button->text());
        EXPECT_TRUE(name == caption || name.startsWith(caption + QStringLiteral(", step ")))
            << button->objectName().toStdString() << ": " << name.toStdString();
    }
    EXPECT_EQ(w->CmdTaskSave->accessibleName(), QStringLiteral("Save Task & Exit"));
    // Text boxes, category boxes and lists are named by the caption above them.
    for (QLabel* label : w->findChildren<QLabel*>()) {
        // Only labels with a buddy name a control, and the buddy's name must be the label text
        // with its surrounding spaces removed.
        if (label->buddy() == nullptr) continue;
        EXPECT_EQ(label->buddy()->accessibleName(), label->text().trimmed()) << label->text().toStdString();
    }
    // These fields only need some accessible name, whatever it is.
    for (QWidget* field : std::initializer_list<QWidget*>{w->TextTask, w->textTaskCategory, w->TextPicDesc,
                                                          w->TextPhonetic, w->textCategory, w->ListTasks, w->ListPics,
                                                          w->ListPicStep, w->Dir1, w->File1}) {
        EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
    }
}

TEST_F(Keyboard, TabFollowsTheReadingOrderOfEachFrame) {
    // The opening frame's order. After each following click, tabOrder starts from whatever control
    // the new frame has focused.
    EXPECT_EQ(tabOrder(), QStringList({"CmdTMPics", "CmdTMTasks", "CmdOverlayWaves", "CmdMainMenu"}));
    w->CmdTMTasks->click();
    EXPECT_EQ(tabOrder(), QStringList({"ListTasks", "CmdAddTask", "CmdExistingTask", "CmdDeleteTask", "CmdPrintTask",
                                       "CmdTMTaskBack"}));
    w->CmdAddTask->click();
    EXPECT_EQ(tabOrder(), QStringList({"TextTask", "textTaskCategory", "CmdNextTask2", "CmdStep1Cancel"}));
    w->TextTask->setText(QStringLiteral("Task"));
    w->textTaskCategory->setEditText(QStringLiteral("Hygiene"));
    w->CmdNextTask2->click();
    EXPECT_EQ(tabOrder(),
              QStringList({"ListPicStep", "CmdPastePic1", "CmdMaint4Back3", "CmdMaint2Next", "CmdTaskCancel"}));
    w->CmdMaint2Next->click();
    EXPECT_EQ(tabOrder(),
              QStringList({"CmdAddModifyTaskVideo", "Cmdtask2Back1", "Cmdtask2Next3", "CmdDefineVideoDone"}));
    w->Cmdtask2Next3->click();
    EXPECT_EQ(tabOrder(), QStringList({"PicRecordWaveIntro", "CmdTroubleIntro", "Cmdmaint3Back2", "CmdTaskSave",
                                       "CmdGoBackIntro"}));
    // Backing out of the task wizard and the task list reaches the pictures side.
    w->CmdGoBackIntro->click();
    w->CmdTMTaskBack->click();
    w->CmdTMPics->click();
    EXPECT_EQ(tabOrder(), QStringList({"ListPics", "CmdAddPic", "CmdModifyPic", "CmdDeletePic", "cmdTMPicSelectBack"}));
    w->CmdAddPic->click();
    EXPECT_EQ(tabOrder(), QStringList({"Dir1", "File1", "CmdPastePicture", "CmdClearPicture", "CmdPicStepForward2",
                                       "CmdPic1cancel"}));
}

TEST_F(Keyboard, EnterWorksTheFocusedButtonAndArrowsTheLists) {
    w->CmdTMTasks->setFocus();
    // Return on a focused button clicks it, and the task selection frame then shows with ListTasks
    // focused.
    press(Qt::Key_Return);
    ASSERT_EQ(frame(), w->FrameTMTaskSelect);
    // Tabbing into a list highlights nothing; the first arrow highlights the first entry.
    EXPECT_EQ(focused(), QStringLiteral("ListTasks"));
    // highlightedRow gives -1 when no row is highlighted.
    EXPECT_EQ(FormMaint::highlightedRow(w->ListTasks), -1);
    press(Qt::Key_Down);
    EXPECT_EQ(FormMaint::highlightedRow(w->ListTasks), 0);
    w->CmdAddTask->setFocus();
    // The keypad's Enter works the focused button just as Return does.
    press(Qt::Key_Enter);
    ASSERT_EQ(frame(), w->FrameMaint1);
    QTest::keyClicks(w->TextTask, QStringLiteral("Washing"));
    press(Qt::Key_Tab);
    // After one Tab the focus is in the category combo box's text field, so the keys are typed
    // there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hygiene"));
    press(Qt::Key_Tab);
    // A second Tab reaches CmdNextTask2, following the tab order checked in the previous test.
    press(Qt::Key_Return);
    ASSERT_EQ(frame(), w->FrameMaint2);
    EXPECT_EQ(w->TextTask->text(), QStringLiteral("Washing"));
    EXPECT_EQ(w->textTaskCategory->currentText(), QStringLiteral("Hygiene"));

    // Step 2 by keys: arrows choose a picture (its preview shows), Tab reaches the slot, Enter pastes.
    EXPECT_EQ(focused(), QStringLiteral("ListPicStep"));
    // The first Down highlights row 0 and the second highlights row 1, which is picture 320000002.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(FormMaint::highlightedRow(w->ListPicStep), 1);
    EXPECT_EQ(w->SelectedLibraryPicture, p.path(QStringLiteral("320000002.png")));
    EXPECT_FALSE(w->ImageCopyPreview->picture().isNull());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("CmdPastePic1"));
    // EditStepFiles[1] and ImageStep[1] then hold the pasted picture's file and image.
    press(Qt::Key_Return);
    EXPECT_EQ(w->EditStepFiles[1], QStringLiteral("generated_pic_320000002.stp"));
    EXPECT_FALSE(w->ImageStep[1]->picture().isNull());
}

}  // namespace
