/*
 * Tests for the task maintenance window, driven through its own buttons: each test seeds a library
 * of picture and task files through the fixture, opens the window, clicks through the menu, lists
 * and the task wizard's steps, and then checks which frame is shown, what messages were recorded
 * and what is on disk. TaskWizard extends the Workshop fixture with a standard library of three
 * pictures and one three-step task, plus helpers that walk the wizard's usual path. Tests on
 * failing saves swap in a file system that fails one chosen change, for the lifetime of a scoped
 * InstalledFileSystem.
 */
#include "WorkshopFixture.h"
#include "library/LibraryListing.h"

#include "FaultyFiles.h"

#include "app/PictureWidgets.h"
#include "library/Categories.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The slots whose button can be used, as a text ("1 2 3").
QString usable(const std::array<QPushButton*, kMaxSteps + 1>& buttons) {
    // Numbers of the enabled slots in ascending order; e.g. with only buttons 1 and 2 enabled it
    // returns "1 2", and with none enabled an empty string.
    QStringList on;
    // Starts at 1 because the array has kMaxSteps + 1 entries and the index is the step number, so
    // element 0 is never read.
    for (int s = 1; s <= kMaxSteps; ++s) {
        if (buttons[s]->isEnabled()) on.append(QString::number(s));
    }
    return on.join(u' ');
}

// Fixture whose helpers assume the window w is already open on its menu; they only click buttons,
// so each helper ends on the frame those clicks lead to.
struct TaskWizard : Workshop {
    // Three pictures and one 3-step task of them.
    void library() {
        // The three pictures share a category so that their list entries read "Hygiene: <name>"
        // and sort by name.
        picture(QStringLiteral("320000001"), QStringLiteral("Hygiene"), QStringLiteral("Wetting the brush"));
        picture(QStringLiteral("320000002"), QStringLiteral("Hygiene"), QStringLiteral("Brushing"));
        picture(QStringLiteral("320000003"), QStringLiteral("Hygiene"), QStringLiteral("Rinsing"));
        // The step files are the files the pictures above were written to, as the later tests read
        // them back; the order here is the task's step order.
        task(QStringLiteral("222222222"), QStringLiteral("Brushing teeth"), QStringLiteral("Hygiene"),
             {QStringLiteral("generated_pic_320000001.stp"), QStringLiteral("generated_pic_320000002.stp"),
              QStringLiteral("generated_pic_320000003.stp")});
    }

    // Goes from the menu to the task list, adds a task, fills step 1 and moves on to step 2; the
    // category is set as edit text, so a category not yet in the list can be typed.
    void startNewTask(const QString& description, const QString& category) {
        w->CmdTMTasks->click();
        w->CmdAddTask->click();
        w->TextTask->setText(description);
        w->textTaskCategory->setEditText(category);
        w->CmdNextTask2->click();
    }

    // Highlights the library entry in the step picture list and pastes it into the given slot,
    // which runs from 1 to kMaxSteps; a refused paste leaves a message and an empty slot.
    void paste(int slot, const QString& entry) {
        highlight(w->ListPicStep, entry);
        w->CmdPastePic[slot]->click();
    }

    // From step 2 the first click reaches the video step and the second reaches step 4, where the
    // task is saved.
    void toStep4() {
        w->CmdMaint2Next->click();
        w->Cmdtask2Next3->click();
    }

    // Must start from the menu: it opens the task list, highlights the entry and opens that task
    // on step 1.
    void changeTask(const QString& entry) {
        w->CmdTMTasks->click();
        highlight(w->ListTasks, entry);
        w->CmdExistingTask->click();
    }
};

TEST_F(TaskWizard, OpensOnItsMenuWithTheListsSortedAsTheTaskListShowsThem) {
    library();
    // This task has a video file, yet its list entry below carries no mark for it.
    TaskRecord zebra = taskRecordOf(QStringLiteral("333333333"), QStringLiteral("Zebra"), QStringLiteral("Hygiene"),
                                    {QStringLiteral("a.stp"), QStringLiteral("b.stp")});
    zebra.TaskVideoFile = QStringLiteral("zebra.mpg");
    ASSERT_TRUE(writeTask(QStringLiteral("zebra.tsk"), zebra));
    task(QStringLiteral("444444444"), QStringLiteral("apple"), QStringLiteral("Hygiene"),
         {QStringLiteral("a.stp"), QStringLiteral("b.stp")});
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Task Maintenance"));
    EXPECT_EQ(frame(), w->FrameTaskMaker);
    // Two blanks after the colon; capitals first; no video mark in the workshop.
    EXPECT_EQ(entries(w->ListTasks), QStringList({QStringLiteral("Hygiene==> Brushing teeth:  3 Steps"),
                                                  QStringLiteral("Hygiene==> Zebra:  2 Steps"),
                                                  QStringLiteral("Hygiene==> apple:  2 Steps")}));
    // The file names run parallel to the list rows, so each row's file is found by the same index.
    EXPECT_EQ(w->TaskListFiles,
              QStringList({QStringLiteral("generated_task_222222222.tsk"), QStringLiteral("zebra.tsk"),
                           QStringLiteral("generated_task_444444444.tsk")}));
    // The picture lists are sorted by their text, not by id, so Brushing comes first.
    const QStringList pictures = {QStringLiteral("Hygiene: Brushing"), QStringLiteral("Hygiene: Rinsing"),
                                  QStringLiteral("Hygiene: Wetting the brush")};
    EXPECT_EQ(entries(w->ListPics), pictures);
    EXPECT_EQ(entries(w->ListPicStep), pictures);
    // Index 0 of the file list is the first sorted row, the Brushing picture, not the first
    // picture written.
    EXPECT_EQ(w->PictureListFiles.value(0), QStringLiteral("generated_pic_320000002.stp"));
}

// The workshop's menu shows no list: it is drawn before the library is read, and a page with the
// lists asked for before that reads it then.
TEST_F(TaskWizard, TheMenuIsDrawnBeforeTheLibraryIsReadAndAListPageReadsItFirst) {
    library();
    // Records how many tasks were listed at the window's first paint; -1 means no paint has been
    // seen yet, and returning false lets each event go on to the window.
    struct FirstPaint : QObject {
        FormMaint* window = nullptr;
        int tasksThen = -1;
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (watched == window && e->type() == QEvent::Paint && tasksThen < 0)
                tasksThen = window->ListTasks->count();
            return false;
        }
    } watch;
    // The window is fetched before it is opened so that the filter is in place before its first
    // paint.
    w = qobject_cast<FormMaint*>(form(FormId::Maint));
    watch.window = w;
    w->installEventFilter(&watch);
    open();
    w->removeEventFilter(&watch);
    // Zero at the first paint but one afterwards shows the lists were filled after the menu was
    // drawn.
    EXPECT_EQ(watch.tasksThen, 0);
    EXPECT_FALSE(w->listsPending());
    EXPECT_EQ(w->ListTasks->count(), 1);
    EXPECT_EQ(w->ListPics->count(), 3);

    // While hidden a new task is written; activation then only marks the lists as pending, and the
    // list page reads them when opened.
    w->hide();
    task(QStringLiteral("444444444"), QStringLiteral("Apple"), QStringLiteral("Hygiene"),
         {QStringLiteral("a.stp"), QStringLiteral("b.stp")});
    w->Form_Activate();
    ASSERT_TRUE(w->listsPending());
    w->CmdTMTasks->click();
    EXPECT_FALSE(w->listsPending());
    EXPECT_EQ(w->ListTasks->count(), 2);
    EXPECT_EQ(frame(), w->FrameTMTaskSelect);
}

TEST_F(TaskWizard, TheMenuAndTheListsLeadWhereTheirButtonsSay) {
    open();
    // Pairs each button with the frame it should show; the list starts and ends on the menu, so
    // the order of the rows matters.
    const struct {
        QPushButton* FormMaint::*button;
        QFrame* FormMaint::*to;
    } steps[] = {{&FormMaint::CmdTMTasks, &FormMaint::FrameTMTaskSelect},
                 {&FormMaint::CmdTMTaskBack, &FormMaint::FrameTaskMaker},
                 {&FormMaint::CmdTMPics, &FormMaint::FrameTMPicSelect},
                 {&FormMaint::cmdTMPicSelectBack, &FormMaint::FrameTaskMaker}};
    for (const auto& step : steps) {
        (w->*step.button)->click();
        // The button's object name is printed with a failure to tell the rows apart.
        EXPECT_EQ(frame(), w->*step.to) << (w->*step.button)->objectName().toStdString();
    }
}

TEST_F(TaskWizard, MainMenuShowsTheMainMenuAndUnloadsTheWorkshop) {
    open();
    w->CmdMainMenu->click();
    EXPECT_TRUE(form(FormId::Main)->isVisible());
    EXPECT_FALSE(w->isVisible());
    // The window is only unloaded once posted deferred deletions run, so they are flushed before
    // checking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(isFormLoaded(FormId::Maint));
}

TEST_F(TaskWizard, ANewTaskOfTwoPicturesIsCheckedSavedAndListed) {
    library();
    // A left-over temporary introduction from earlier work must be removed when a new task starts.
    p.writeFile(QStringLiteral("temp_intro.wav"), "left over");
    open();
    w->CmdTMTasks->click();
    w->CmdAddTask->click();
    EXPECT_EQ(frame(), w->FrameMaint1);
    // A new task starts with clicks on the video list ignored; the flag is cleared when step 3 is
    // reached.
    EXPECT_EQ(w->IgnoreVideoListClicks, 1);
    // A new task's file name is built from its new id, and the file does not exist until it is
    // saved.
    EXPECT_EQ(w->EditTaskFile, QStringLiteral("generated_task_") + w->EditTaskId + QStringLiteral(".tsk"));
    EXPECT_FALSE(exists(w->EditTaskFile));
    EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav")));
    EXPECT_EQ(w->LabelAudioIntro->text(), QStringLiteral("An audio introduction has NOT been recorded for this task"));

    // Leaving step 1 needs a category, then a description.
    w->CmdNextTask2->click();
    // The category is checked before the description, so with both empty only the category message
    // appears.
    EXPECT_EQ(lastMessage(), QStringLiteral("A Category is required"));
    w->textTaskCategory->setEditText(QStringLiteral("Hygiene"));
    w->CmdNextTask2->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A task description is required"));
    EXPECT_EQ(frame(), w->FrameMaint1);
    w->TextTask->setText(QStringLiteral("Rinsing only"));
    w->CmdNextTask2->click();
    ASSERT_EQ(frame(), w->FrameMaint2);

    // With no slot filled only slot 1 can take a picture and no slot can be cleared.
    EXPECT_EQ(usable(w->CmdPastePic), QStringLiteral("1"));
    EXPECT_EQ(usable(w->CmdClearPic), QString());
    highlight(w->ListPicStep, QStringLiteral("Hygiene: Rinsing"));
    // Highlighting a library entry selects its image file, which the preview shows.
    EXPECT_EQ(w->SelectedLibraryPicture, p.path(QStringLiteral("320000003.png")));
    // The preview is decoded at the size it is shown.
    EXPECT_EQ(w->ImageCopyPreview->picture().size(), w->ImageCopyPreview->size());
    w->CmdPastePic[1]->click();
    EXPECT_FALSE(w->ImageStep[1]->picture().isNull());
    // Filling slot 1 opens slot 2 for pasting and makes slot 1 the one that can be cleared.
    EXPECT_EQ(usable(w->CmdPastePic), QStringLiteral("1 2"));
    EXPECT_EQ(usable(w->CmdClearPic), QStringLiteral("1"));

    toStep4();
    EXPECT_EQ(w->IgnoreVideoListClicks, 0);
    ASSERT_EQ(frame(), w->FrameMaint4);
    EXPECT_EQ(w->LabelTaskName->text(), QStringLiteral("Rinsing only"));
    w->CmdTaskSave->click();
    // One step is not enough: the save is refused, step 4 stays shown and no file is written.
    EXPECT_EQ(lastMessage(), QStringLiteral("At least 2 steps are required"));
    EXPECT_EQ(frame(), w->FrameMaint4);
    EXPECT_FALSE(exists(w->EditTaskFile));

    // Back to step 2 for a second picture; what was entered is still there.
    w->Cmdmaint3Back2->click();
    w->Cmdtask2Back1->click();
    ASSERT_EQ(frame(), w->FrameMaint2);
    paste(2, QStringLiteral("Hygiene: Wetting the brush"));
    toStep4();
    // Counts messages before the save, so that a save that works shows no new message.
    const int shown = p.messages.texts.size();
    w->CmdTaskSave->click();
    EXPECT_EQ(p.messages.texts.size(), shown) << lastMessage().toStdString();
    EXPECT_EQ(frame(), w->FrameTMTaskSelect);

    auto saved = readTaskFile(w->EditTaskFile, TaskReaders::editor);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    // The steps are saved in slot order, Rinsing then Wetting, not in library order.
    TaskRecord expected =
        taskRecordOf(w->EditTaskId, QStringLiteral("Rinsing only"), QStringLiteral("Hygiene"),
                     {QStringLiteral("generated_pic_320000003.stp"), QStringLiteral("generated_pic_320000001.stp")});
    EXPECT_EQ(*saved, expected);
    EXPECT_TRUE(readCategoryList()->contains(QStringLiteral("Hygiene")));
    // After the save the task list shows the new task as its highlighted row.
    const int row = FormMaint::highlightedRow(w->ListTasks);
    ASSERT_GE(row, 0);
    EXPECT_EQ(w->ListTasks->item(row)->text(), QStringLiteral("Hygiene==> Rinsing only:  2 Steps"));
    // Listed from the visit's one listing of the folder, which the save added the file to.
    ASSERT_NE(libraryVisit(), nullptr);
    EXPECT_EQ(libraryVisit()->listings(), 1);
}

TEST_F(TaskWizard, TenStepsFillEverySlotAndOnlyTheLastCanBeCleared) {
    QStringList names;
    for (int i = 1; i <= kMaxSteps; ++i) {
        // Ids 320000101 to 320000110 with names zero-padded to two digits, so "Step 10" sorts
        // after "Step 09" and list order matches slot order.
        picture(QString::number(320000100 + i), QStringLiteral("Steps"),
                QStringLiteral("Step %1").arg(i, 2, 10, QChar(u'0')));
    }
    open();
    startNewTask(QStringLiteral("Ten"), QStringLiteral("Steps"));
    for (int i = 1; i <= kMaxSteps; ++i) paste(i, QStringLiteral("Steps: Step %1").arg(i, 2, 10, QChar(u'0')));
    // With all ten slots filled no paste button is enabled and only the last slot can be cleared.
    EXPECT_EQ(usable(w->CmdPastePic), QString());
    EXPECT_EQ(usable(w->CmdClearPic), QStringLiteral("10"));
    w->CmdClearPic[10]->click();
    EXPECT_TRUE(w->ImageStep[10]->picture().isNull());
    // After clearing slot 10, every paste button is enabled and slot 9 becomes the one that can be
    // cleared.
    EXPECT_EQ(usable(w->CmdPastePic), QStringLiteral("1 2 3 4 5 6 7 8 9 10"));
    EXPECT_EQ(usable(w->CmdClearPic), QStringLiteral("9"));
}

TEST_F(TaskWizard, APictureGoesIntoATaskOnceEvenThroughAnotherLibraryEntry) {
    library();
    // A second library entry for the image of "Brushing".
    ASSERT_TRUE(writePicture(QStringLiteral("again.stp"),
                             pictureRecordOf(QStringLiteral("9"), QStringLiteral("Other"), QStringLiteral("Same image"),
                                             QStringLiteral("320000002.png"))));
    open();
    startNewTask(QStringLiteral("Twice"), QStringLiteral("Hygiene"));
    // The second paste of the same entry is refused with a message.
    paste(1, QStringLiteral("Hygiene: Brushing"));
    paste(2, QStringLiteral("Hygiene: Brushing"));
    EXPECT_EQ(lastMessage(), QStringLiteral("This picture has already been used in this task"));
    // A different library entry that points at the same image file is refused too, adding the
    // second message.
    paste(2, QStringLiteral("Other: Same image"));
    EXPECT_EQ(p.messages.texts.size(), 2);
    // The refused pastes leave slot 2 without a step file and without an image.
    EXPECT_EQ(w->EditStepFiles[2], QString());
    EXPECT_TRUE(w->ImageStep[2]->picture().isNull());
    // Pasting a picture over its own slot is refused as well.
    paste(1, QStringLiteral("Hygiene: Brushing"));
    EXPECT_EQ(p.messages.texts.size(), 3);
}

// Opening an existing task copies its introduction to the temporary file; saving it unchanged must
// write the same bytes back under the same file name.
TEST_F(TaskWizard, AChangedTaskSavedUnchangedKeepsItsNameIdAndIntroduction) {
    library();
    TaskRecord named =
        taskRecordOf(QStringLiteral("555555555"), QStringLiteral("Morning"), QStringLiteral("Routine"),
                     {QStringLiteral("generated_pic_320000001.stp"), QStringLiteral("generated_pic_320000002.stp")},
                     QStringLiteral("intro_555555555.wav"));
    ASSERT_TRUE(writeTask(QStringLiteral("morning.tsk"), named));
    p.writeFile(QStringLiteral("intro_555555555.wav"), "RIFF the introduction");
    const QByteArray before = p.readFile(QStringLiteral("morning.tsk"));
    open();
    changeTask(QStringLiteral("Routine==> Morning:  2 Steps"));
    ASSERT_EQ(frame(), w->FrameMaint1);
    EXPECT_EQ(w->IgnoreVideoListClicks, 1);
    EXPECT_EQ(w->TextTask->text(), QStringLiteral("Morning"));
    EXPECT_EQ(w->textTaskCategory->currentText(), QStringLiteral("Routine"));
    EXPECT_EQ(w->EditTaskFile, QStringLiteral("morning.tsk"));
    // The temporary introduction holds a copy of the task's own introduction.
    EXPECT_EQ(p.readFile(QStringLiteral("temp_intro.wav")), QByteArray("RIFF the introduction"));
    EXPECT_EQ(w->LabelAudioIntro->text(), QStringLiteral("An audio introduction has been recorded for this task"));
    // Step pictures are resolved from the task's step files to their image paths when the task is
    // opened.
    EXPECT_EQ(w->EditStepPictures[2], p.path(QStringLiteral("320000002.png")));
    EXPECT_FALSE(w->ImageStep[2]->picture().isNull());
    w->CmdNextTask2->click();
    toStep4();
    w->CmdTaskSave->click();
    EXPECT_EQ(frame(), w->FrameTMTaskSelect) << lastMessage().toStdString();
    // The task file is byte for byte what it was, and its introduction is left as it was.
    EXPECT_EQ(p.readFile(QStringLiteral("morning.tsk")), before);
    EXPECT_EQ(p.readFile(QStringLiteral("intro_555555555.wav")), QByteArray("RIFF the introduction"));
    EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav")));
    // No second task file appears, so the existing name was kept rather than one built from the
    // id.
    EXPECT_EQ(p.files.list(AppFolder, QStringLiteral("*.tsk")),
              QStringList({QStringLiteral("generated_task_222222222.tsk"), QStringLiteral("morning.tsk")}));
}

TEST_F(TaskWizard, ADuplicateIsRefusedAndAnotherCategoryAccepted) {
    library();
    open();
    // Same description, category and number of steps as the seeded task, though with other
    // pictures in another order.
    startNewTask(QStringLiteral("Brushing teeth"), QStringLiteral("Hygiene"));
    paste(1, QStringLiteral("Hygiene: Rinsing"));
    paste(2, QStringLiteral("Hygiene: Brushing"));
    paste(3, QStringLiteral("Hygiene: Wetting the brush"));
    toStep4();
    w->CmdTaskSave->click();
    // The duplicate is found at save time and the wizard stays on step 4.
    EXPECT_EQ(lastMessage(),
              QStringLiteral("A task with this description and number of steps already exists in the tasks database"));
    EXPECT_EQ(frame(), w->FrameMaint4);
    w->Cmdmaint3Back2->click();
    w->Cmdtask2Back1->click();
    // Three back clicks lead from step 4 to step 1, where the category is changed to one not used
    // by the other task.
    w->CmdMaint4Back3->click();
    w->textTaskCategory->setEditText(QStringLiteral("Morning"));
    w->CmdNextTask2->click();
    toStep4();
    w->CmdTaskSave->click();
    // With the category changed the same description and step count are accepted and the file is
    // written.
    EXPECT_EQ(frame(), w->FrameTMTaskSelect);
    EXPECT_TRUE(exists(w->EditTaskFile));
}

TEST_F(TaskWizard, CancelAtEveryStepLeavesTheTaskFileAndRemovesTheTemporaryIntroduction) {
    library();
    task(QStringLiteral("666666666"), QStringLiteral("Evening"), QStringLiteral("Routine"),
         {QStringLiteral("generated_pic_320000001.stp"), QStringLiteral("generated_pic_320000003.stp")},
         QStringLiteral("intro_666666666.wav"));
    p.writeFile(QStringLiteral("intro_666666666.wav"), "RIFF evening");
    const QByteArray before = p.readFile(QStringLiteral("generated_task_666666666.tsk"));
    open();
    // Pairs each wizard step with that step's cancel button.
    const struct {
        int step;
        QPushButton* FormMaint::*cancel;
    } steps[] = {{1, &FormMaint::CmdStep1Cancel},
                 {2, &FormMaint::CmdTaskCancel},
                 {3, &FormMaint::CmdDefineVideoDone},
                 {4, &FormMaint::CmdGoBackIntro}};
    for (const auto& c : steps) {
        // Each round reopens the task, so the temporary introduction must exist again before
        // cancelling.
        changeTask(QStringLiteral("Routine==> Evening:  2 Steps"));
        ASSERT_TRUE(exists(QStringLiteral("temp_intro.wav")));
        // Changes made on the way are discarded.
        w->TextTask->setText(QStringLiteral("Changed"));
        // The forward buttons of steps 1, 2 and 3; step n is reached with n - 1 of them, e.g. step
        // 3 with the first two.
        QPushButton* const forward[] = {w->CmdNextTask2, w->CmdMaint2Next, w->Cmdtask2Next3};
        for (int s = 1; s < c.step; ++s) {
            // On step 2 a picture slot is cleared as well, so that cancelling later has a step
            // change to discard.
            if (s == 2) w->CmdClearPic[2]->click();
            forward[s - 1]->click();
        }
        (w->*c.cancel)->click();
        EXPECT_EQ(frame(), w->FrameTMTaskSelect) << "step " << c.step;
        // Cancelling from any step leaves the task file as it was, removes the temporary
        // introduction and keeps the real one.
        EXPECT_EQ(p.readFile(QStringLiteral("generated_task_666666666.tsk")), before) << "step " << c.step;
        EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav"))) << "step " << c.step;
        EXPECT_EQ(p.readFile(QStringLiteral("intro_666666666.wav")), QByteArray("RIFF evening"));
        // Back to the menu, where the next round's changeTask starts.
        w->CmdTMTaskBack->click();
    }
}

TEST_F(TaskWizard, AnAmpersandInTheDescriptionShowsAsOneOnStep4) {
    library();
    open();
    // One description with an ampersand and one that also looks like markup; both must show as
    // typed.
    for (const QString& description : {QStringLiteral("Eggs & toast"), QStringLiteral("<b>Bold</b> & brave")}) {
        startNewTask(description, QStringLiteral("Cooking"));
        toStep4();
        // The label shows the text as typed, with the ampersand single and the tags as plain text.
        EXPECT_EQ(w->LabelTaskName->text(), description);
        // What a screen reader says is what the label shows: no access-key mark, no markup.
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(w->LabelTaskName);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(QAccessible::Name), description);
        // Cancels from step 4 and returns to the menu for the next description.
        w->CmdGoBackIntro->click();
        w->CmdTMTaskBack->click();
    }
}

TEST_F(TaskWizard, DeletingATaskTakesOnlyItsOwnFiles) {
    library();
    // Not named after its id; a picture's narration and picture file hold the same digits.
    ASSERT_TRUE(writeTask(
        QStringLiteral("waking.tsk"),
        taskRecordOf(QStringLiteral("123456789"), QStringLiteral("Waking"), QStringLiteral("Morning"),
                     {QStringLiteral("generated_pic_320000001.stp"), QStringLiteral("generated_pic_320000002.stp")},
                     QStringLiteral("intro_123456789.wav"))));
    p.writeFile(QStringLiteral("intro_123456789.wav"), "RIFF");
    ASSERT_TRUE(writePicture(
        QStringLiteral("generated_pic_1234567890.stp"),
        pictureRecordOf(QStringLiteral("1234567890"), QStringLiteral("Morning"), QStringLiteral("Stretching"),
                        QStringLiteral("320000001.png"), QStringLiteral("pic_1234567890.wav"))));
    p.writeFile(QStringLiteral("pic_1234567890.wav"), "RIFF");
    p.writeFile(QStringLiteral("notes_123456789.txt"), "notes");
    open();
    w->CmdTMTasks->click();
    // With no row selected the delete is refused with a message.
    w->ListTasks->clearSelection();
    w->CmdDeleteTask->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("A Task must be selected by clicking on it first"));

    highlight(w->ListTasks, QStringLiteral("Morning==> Waking:  2 Steps"));
    // The queued No answers the confirmation, so the task file stays.
    p.messages.answers.push_back(MessageBoxes::Answer::No);
    w->CmdDeleteTask->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure you want to delete the task Morning==> Waking:  2 Steps"));
    EXPECT_TRUE(exists(QStringLiteral("waking.tsk")));

    // With no No queued, the confirmation goes ahead and the delete runs.
    highlight(w->ListTasks, QStringLiteral("Morning==> Waking:  2 Steps"));
    w->CmdDeleteTask->click();
    EXPECT_FALSE(exists(QStringLiteral("waking.tsk")));
    // Only the task file and its introduction go; the picture files, narration, notes and the
    // task's step pictures stay.
    EXPECT_FALSE(exists(QStringLiteral("intro_123456789.wav")));
    for (const char* kept : {"generated_pic_1234567890.stp", "pic_1234567890.wav", "notes_123456789.txt",
                             "generated_pic_320000001.stp", "320000001.png"})
        EXPECT_TRUE(exists(QString::fromLatin1(kept))) << kept;
    EXPECT_EQ(entries(w->ListTasks), QStringList({QStringLiteral("Hygiene==> Brushing teeth:  3 Steps")}));
}

TEST_F(TaskWizard, ATaskWithAnEmptyIdIsNotDeleted) {
    // A hand-written task file whose id is blank; it is still listed, but deleting it is refused.
    p.writeFile(QStringLiteral("noid.tsk"), " 2 \r\nNo id\r\nOdd\r\nNone\r\na.stp\r\nb.stp\r\n\r\nNone\r\n");
    open();
    w->CmdTMTasks->click();
    highlight(w->ListTasks, QStringLiteral("Odd==> No id:  2 Steps"));
    w->CmdDeleteTask->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Taskid is empty, delete has a problem"));
    EXPECT_TRUE(exists(QStringLiteral("noid.tsk")));
}

TEST_F(TaskWizard, DamagedLibraryFilesAreLeftOutWithOneMessageNamingThem) {
    library();
    // Three damaged files: a task cut off after its description, a task whose step count is not a
    // number, and a picture of a single line.
    p.writeFile(QStringLiteral("cut.tsk"), " 3 \r\nCut short\r\n");
    p.writeFile(QStringLiteral("letter.tsk"), " x \r\nA letter for the count\r\nErrands\r\nNone\r\n");
    p.writeFile(QStringLiteral("half.stp"), "Hygiene\r\n");
    open();
    // All three files are named in one message, and each is left out of its list.
    ASSERT_EQ(p.messages.texts.size(), 1);
    for (const char* name : {"cut.tsk", "letter.tsk", "half.stp"})
        EXPECT_TRUE(p.messages.texts[0].contains(QString::fromLatin1(name))) << p.messages.texts[0].toStdString();
    EXPECT_EQ(entries(w->ListTasks), QStringList({QStringLiteral("Hygiene==> Brushing teeth:  3 Steps")}));
    EXPECT_EQ(w->ListPics->count(), 3);
    // Lists rebuilt later do not say it again.
    w->fillLibraryLists();
    w->fillStepPictureList();
    EXPECT_EQ(p.messages.texts.size(), 1);

    // A task damaged after the list was made: its change says so and changes nothing.
    w->CmdTMTasks->click();
    highlight(w->ListTasks, QStringLiteral("Hygiene==> Brushing teeth:  3 Steps"));
    // The task file is cut short after it was listed, so opening it must fail.
    p.writeFile(QStringLiteral("generated_task_222222222.tsk"), " 3 \r\nBrushing teeth\r\n");
    w->CmdExistingTask->click();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("generated_task_222222222.tsk"))) << lastMessage().toStdString();
    EXPECT_EQ(frame(), w->FrameTMTaskSelect);
    // The failed open leaves step 1's fields and the edited file name empty.
    EXPECT_EQ(w->TextTask->text(), QString());
    EXPECT_EQ(w->EditTaskFile, QString());
}

TEST_F(TaskWizard, ASaveThatFailsStaysOnStep4AndLeavesTheOldFileWhole) {
    library();
    task(QStringLiteral("777777777"), QStringLiteral("Night"), QStringLiteral("Routine"),
         {QStringLiteral("generated_pic_320000001.stp"), QStringLiteral("generated_pic_320000003.stp")},
         QStringLiteral("intro_777777777.wav"));
    p.writeFile(QStringLiteral("intro_777777777.wav"), "RIFF night");
    const QByteArray before = p.readFile(QStringLiteral("generated_task_777777777.tsk"));
    open();
    changeTask(QStringLiteral("Routine==> Night:  2 Steps"));
    w->TextTask->setText(QStringLiteral("Night time"));
    w->CmdNextTask2->click();
    toStep4();
    // The changes of a save: 1 the introduction's copy, 2 the task file.
    for (int failAt : {1, 2}) {
        FailingChangeFileSystem failing;
        failing.failAt = failAt;
        // The failing file system is installed only for this round's scope, so the save after the
        // loop uses the real one.
        InstalledFileSystem installed(failing);
        // Cleared so that each round counts only the messages of its own save.
        p.messages.texts.clear();
        w->CmdTaskSave->click();
        // One failure gives one message and stops the save at that change.
        ASSERT_EQ(p.messages.texts.size(), 1) << failAt;
        EXPECT_EQ(failing.failedChanges.size(), 1);
        if (failAt == 1) {
            EXPECT_EQ(lastMessage(), QStringLiteral("File transfer failed"));
        } else {
            EXPECT_TRUE(lastMessage().contains(QStringLiteral("generated_task_777777777.tsk")));
        }
        EXPECT_EQ(frame(), w->FrameMaint4);
        EXPECT_EQ(w->TextTask->text(), QStringLiteral("Night time"));
        // Either failure leaves the old task file as it was, keeps the edits and keeps the
        // temporary introduction for another try.
        EXPECT_EQ(p.readFile(QStringLiteral("generated_task_777777777.tsk")), before);
        EXPECT_EQ(p.readFile(QStringLiteral("temp_intro.wav")), QByteArray("RIFF night"));
    }
    // A save with nothing failing then writes the new title and removes the temporary
    // introduction.
    w->CmdTaskSave->click();
    EXPECT_EQ(frame(), w->FrameTMTaskSelect);
    EXPECT_EQ(readTaskFile(QStringLiteral("generated_task_777777777.tsk"), TaskReaders::editor)->TaskTitle,
              QStringLiteral("Night time"));
    EXPECT_EQ(p.readFile(QStringLiteral("intro_777777777.wav")), QByteArray("RIFF night"));
    EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav")));
}

TEST_F(TaskWizard, ANewTaskWhoseSaveFailedKeepsItsIdWhenSavedAgain) {
    library();
    open();
    startNewTask(QStringLiteral("Retry"), QStringLiteral("Hygiene"));
    paste(1, QStringLiteral("Hygiene: Rinsing"));
    paste(2, QStringLiteral("Hygiene: Brushing"));
    toStep4();
    // The file name chosen when the task was started; the retry must use the same one.
    const QString file = w->EditTaskFile;
    {
        FailingChangeFileSystem failing;
        failing.failAt = 1;
        InstalledFileSystem installed(failing);
        // The first change of the save fails, so no task file is written.
        w->CmdTaskSave->click();
    }
    EXPECT_EQ(frame(), w->FrameMaint4);
    EXPECT_FALSE(exists(file));
    w->CmdTaskSave->click();
    EXPECT_EQ(frame(), w->FrameTMTaskSelect);
    EXPECT_TRUE(exists(file));
    EXPECT_EQ(readTaskFile(file, TaskReaders::editor)->TaskId, w->EditTaskId);
    // Only the seeded task and this one exist, so the retry did not make a second file under a new
    // id.
    EXPECT_EQ(p.files.list(AppFolder, QStringLiteral("*.tsk")).size(), 2);
}

TEST_F(TaskWizard, VideoListClicksAreIgnoredFromTheStartOfATaskOrAPrintUntilStep3) {
    library();
    open();
    w->CmdTMTasks->click();
    w->CmdAddTask->click();
    EXPECT_EQ(w->IgnoreVideoListClicks, 1);
    w->CmdStep1Cancel->click();
    // Reset by hand so that the check after printing shows that printing set the flag again.
    w->IgnoreVideoListClicks = 0;
    w->ListTasks->clearSelection();
    // Print with no task selected still sets the flag before refusing with its message.
    w->CmdPrintTask_Click();
    EXPECT_EQ(w->IgnoreVideoListClicks, 1);
    EXPECT_EQ(lastMessage(), QStringLiteral("A Task must be selected by clicking on it first"));
    w->IgnoreVideoListClicks = 0;
    changeTask(QStringLiteral("Hygiene==> Brushing teeth:  3 Steps"));
    EXPECT_EQ(w->IgnoreVideoListClicks, 1);
    // The flag holds through step 2 and is cleared only when the video step is shown.
    w->CmdNextTask2->click();
    EXPECT_EQ(w->IgnoreVideoListClicks, 1);
    w->CmdMaint2Next->click();
    EXPECT_EQ(w->IgnoreVideoListClicks, 0);
}

TEST_F(TaskWizard, AVideoOfATaskIsShownAndCanBeRemoved) {
    library();
    TaskRecord withClip =
        taskRecordOf(QStringLiteral("888888888"), QStringLiteral("Clip"), QStringLiteral("Video"),
                     {QStringLiteral("generated_pic_320000001.stp"), QStringLiteral("generated_pic_320000002.stp")});
    withClip.TaskVideoFile = QStringLiteral("brushing.mpg");
    ASSERT_TRUE(writeTask(QStringLiteral("clip.tsk"), withClip));
    open();
    changeTask(QStringLiteral("Video==> Clip:  2 Steps"));
    w->CmdNextTask2->click();
    w->CmdMaint2Next->click();
    // The video step shows that the task has a clip, the clip's full path and the button to remove
    // it.
    EXPECT_EQ(w->LabVideoInfo->text(), QStringLiteral("A video clip has been assigned to this task"));
    EXPECT_EQ(w->LabCurrentVideo->text(), p.path(QStringLiteral("brushing.mpg")));
    EXPECT_FALSE(w->CmdremoveVideo->isHidden());
    // The removal asks first; with no answer queued it goes ahead and hides the button.
    w->CmdremoveVideo->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure you want to remove the video clip from the task?"));
    EXPECT_EQ(w->LabVideoInfo->text(), QStringLiteral("A video clip has NOT been assigned to this task"));
    EXPECT_TRUE(w->CmdremoveVideo->isHidden());
    w->Cmdtask2Next3->click();
    w->CmdTaskSave->click();
    // A task saved without a video stores "None" in its video field.
    EXPECT_EQ(readTaskFile(QStringLiteral("clip.tsk"), TaskReaders::editor)->TaskVideoFile, QStringLiteral("None"));
}

TEST_F(TaskWizard, ClosingTheWindowInTheWizardCancelsItAndGoesBackToTheMainMenu) {
    library();
    p.writeFile(QStringLiteral("temp_intro.wav"), "RIFF");
    open();
    changeTask(QStringLiteral("Hygiene==> Brushing teeth:  3 Steps"));
    // Rewritten after the task was opened, so that closing with No must leave even a newer
    // recording in place.
    p.writeFile(QStringLiteral("temp_intro.wav"), "RIFF recorded meanwhile");
    // No: the window and the task stay as they are.
    p.messages.answers.push_back(MessageBoxes::Answer::No);
    // Closing the window while editing asks first, and No keeps the window, step and temporary
    // file.
    w->close();
    EXPECT_EQ(lastMessage(),
              QStringLiteral("This task is not saved. Close the Task Maker and lose the changes made to it?"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(frame(), w->FrameMaint1);
    EXPECT_TRUE(exists(QStringLiteral("temp_intro.wav")));
    EXPECT_TRUE(isFormLoaded(FormId::Maint));
    // Yes: it goes as Cancel does.
    w->close();
    EXPECT_EQ(p.messages.texts.size(), 2);
    EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav")));
    EXPECT_TRUE(form(FormId::Main)->isVisible());
    // Posted deferred deletions are flushed so the unload of the window can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(isFormLoaded(FormId::Maint));
}

// Closing the window in the picture wizard asks too; from the lists it asks nothing.
TEST_F(TaskWizard, ClosingTheWindowOnAPictureNotSavedAsksFirst) {
    library();
    open();
    w->CmdTMPics->click();
    w->CmdAddPic->click();
    // A picture being added counts as unsaved, so closing asks and No keeps its first frame.
    p.messages.answers.push_back(MessageBoxes::Answer::No);
    w->close();
    EXPECT_EQ(lastMessage(),
              QStringLiteral("This picture is not saved. Close the Task Maker and lose the changes made to it?"));
    EXPECT_EQ(frame(), w->FrameSelectPic1);
    EXPECT_TRUE(w->isVisible());
    w->CmdPic1cancel->click();
    p.messages.texts.clear();
    // After the picture wizard is cancelled the window is on the lists, so closing asks nothing
    // and shows the main menu.
    w->close();
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();
    EXPECT_TRUE(form(FormId::Main)->isVisible());
}

}  // namespace
