// The main window's activation, menu and roster on the test doubles.

#include "FaultyFiles.h"
#include "FrontDoorWorld.h"

#include "app/PictureWidgets.h"
#include "students/ReportViewer.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Answer = MessageBoxes::Answer;

// Each test gets a fresh FrontDoorWorld. p must stay declared after world because it refers into
// it.
struct FrontDoor : ::testing::Test {
    FrontDoorWorld world;
    TestPlatform& p = world.p;

    QStringList listed(QListWidget* list) {
        QStringList names;
        for (int i = 0; i < list->count(); ++i) names.append(list->item(i)->text());
        return names;
    }
    // Fails unless exactly one row matches the name exactly. A fatal assertion in a helper only
    // returns from the helper, so the calling test goes on.
    void selectStudent(QListWidget* list, const QString& name) {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.first());
    }
    // Starts from the calibrated record and changes only the speed and access method; the method
    // is narrowed to the record's 16-bit field.
    StudentOptionsRecord withSpeed(int speed, int method) {
        StudentOptionsRecord o = FrontDoorWorld::calibrated();
        o.AnimationSpeed = speed;
        o.AccessMethod = static_cast<std::int16_t>(method);
        return o;
    }
};

TEST_F(FrontDoor, ActivationLoadsTheCurrentStudentAndSoundsTheGongOncePerRun) {
    // Ann's file, with speed 777, is written and she is made current before the window first
    // shows, so activation must read her options.
    world.writeStudent(QStringLiteral("Ann"), withSpeed(777, 4));
    CurrentStudent = QStringLiteral("Ann");
    FormMain* w = world.start();
    EXPECT_EQ(StudentOptions.AnimationSpeed, 777);
    EXPECT_EQ(w->ListLogon->currentItem()->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(w->FrameMain->isVisible());
    EXPECT_EQ(BackgroundColors[2], QColor(184, 0, 28));
    // The gong is played asynchronously from the application folder, and only this once.
    EXPECT_EQ(p.wave.log, QStringList{QStringLiteral("async ") + p.path(QStringLiteral("aobj_gong.wav"))});
    EXPECT_EQ(w->activations(), 1);

    // Options changed meanwhile by another window are read again when the window shows again.
    world.writeStudent(QStringLiteral("Ann"), withSpeed(888, 4));
    w->hide();
    w->show();
    FrontDoorWorld::settle();
    EXPECT_EQ(w->activations(), 2);
    EXPECT_EQ(StudentOptions.AnimationSpeed, 888);

    // A message box over the window is not a new showing.
    w->ImageUserGuide->click();
    p.shell.result = false;
    w->ImageUserGuide->click();
    FrontDoorWorld::settle();
    EXPECT_EQ(w->activations(), 2);

    // The workshop unloads the main window and makes a new one: still no second gong.
    w->ImageButTask->click();
    FrontDoorWorld::settle();
    EXPECT_FALSE(isFormLoaded(FormId::Main));
    FormMain* again = world.start();
    EXPECT_EQ(again->activations(), 1);
    EXPECT_EQ(p.wave.log.size(), 1);
}

TEST_F(FrontDoor, TheTaskMakerUnloadsTheOtherWindows) {
    // Registers a plain widget as the task maker so that FormId::Maint can be loaded and shown.
    registerForm(FormId::Maint, [] {
        auto* m = new QWidget;
        m->setObjectName(QStringLiteral("FormMaint"));
        return m;
    });
    FormTask* tasks = world.logOn(QStringLiteral("teacher"));
    ASSERT_NE(tasks, nullptr);
    tasks->Cmdback->click();
    FrontDoorWorld::settle();
    world.mainWindow()->ImageButTask->click();
    FrontDoorWorld::settle();
    // The task maker needs every other window unloaded: task selection, activity and main menu.
    for (FormId id : {FormId::Task, FormId::Animation, FormId::Main}) EXPECT_FALSE(isFormLoaded(id));
    EXPECT_TRUE(form(FormId::Maint)->isVisible());
}

TEST_F(FrontDoor, StartAndBackKeepTheStudentAndContinueLeavesTheMainMenuForTheReturn) {
    world.writeStudent(QStringLiteral("Ann"), withSpeed(5000, 2));
    FormMain* w = world.start();
    // Enter swaps the menu frame for the log-on panel, whose list holds the students in name
    // order.
    w->ImageEnter->click();
    EXPECT_TRUE(w->FrameStartLogon->isVisible());
    EXPECT_FALSE(w->FrameMain->isVisible());
    EXPECT_EQ(listed(w->ListLogon), (QStringList{QStringLiteral("Ann"), QStringLiteral("teacher")}));
    // Back from the log-on panel leaves the teacher current, as at start.
    w->CmdLogonBack->click();
    EXPECT_TRUE(w->FrameMain->isVisible());
    EXPECT_EQ(CurrentStudent, QStringLiteral("teacher"));

    // Logging on makes Ann current, hides the main window and shows task selection with her name.
    FormTask* tasks = world.logOn(QStringLiteral("Ann"));
    EXPECT_EQ(CurrentStudent, QStringLiteral("Ann"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(tasks->isVisible());
    EXPECT_EQ(tasks->LabCurrentStudent->text(), QStringLiteral("Ann"));
    // Back from task selection reopens the main window on its menu, not on the log-on panel it was
    // left from.
    tasks->Cmdback->click();
    FrontDoorWorld::settle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->FrameMain->isVisible());
    EXPECT_FALSE(w->FrameStartLogon->isVisible());
}

TEST_F(FrontDoor, TheArrowsOfTheLogOnListMakeTheStudentCurrentAtOnce) {
    world.writeStudent(QStringLiteral("Ann"), withSpeed(1111, 3));
    world.writeStudent(QStringLiteral("Bob"), withSpeed(2222, 5));
    FormMain* w = world.start();
    w->ImageEnter->click();
    w->ListLogon->setFocus();
    ASSERT_EQ(w->ListLogon->currentItem()->text(), QStringLiteral("teacher"));
    // Each arrow moves the current row and loads that student's options at once: Bob brings access
    // method 5, then Ann brings speed 1111.
    QTest::keyClick(w->ListLogon, Qt::Key_Up);
    EXPECT_EQ(CurrentStudent, QStringLiteral("Bob"));
    EXPECT_EQ(StudentOptions.AccessMethod, 5);
    QTest::keyClick(w->ListLogon, Qt::Key_Up);
    EXPECT_EQ(CurrentStudent, QStringLiteral("Ann"));
    EXPECT_EQ(StudentOptions.AnimationSpeed, 1111);
    // Enter goes on with her.
    QTest::keyClick(w->ListLogon, Qt::Key_Return);
    FrontDoorWorld::settle();
    EXPECT_TRUE(world.taskWindow()->isVisible());
    EXPECT_EQ(world.taskWindow()->LabCurrentStudent->text(), QStringLiteral("Ann"));
}

TEST_F(FrontDoor, ADamagedOptionFileClickedKeepsThePreviousStudent) {
    world.writeStudent(QStringLiteral("Bob"), withSpeed(2222, 5));
    // The third line of Ann's option file holds "blue", and the message points to that line.
    p.writeFile(QStringLiteral("Ann.lgn"), " 2 \r\n 3 \r\nblue\r\n");
    FormMain* w = world.start();
    w->ImageEnter->click();
    selectStudent(w->ListLogon, QStringLiteral("Bob"));
    ASSERT_EQ(CurrentStudent, QStringLiteral("Bob"));
    p.messages.texts.clear();
    selectStudent(w->ListLogon, QStringLiteral("Ann"));
    // Picking Ann raises one message and selects Bob again, with his options still loaded.
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].startsWith(QStringLiteral("Ann.lgn, line 3"))) << p.messages.texts[0].toStdString();
    EXPECT_EQ(CurrentStudent, QStringLiteral("Bob"));
    EXPECT_EQ(StudentOptions.AccessMethod, 5);
    EXPECT_EQ(w->ListLogon->currentItem()->text(), QStringLiteral("Bob"));
    // Continue and Back of the task selection save Bob's file, never Ann's.
    w->CmdLogonContinue->click();
    FrontDoorWorld::settle();
    world.taskWindow()->Cmdback->click();
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.lgn")), QByteArray(" 2 \r\n 3 \r\nblue\r\n"));

    // At activation a damaged file of the current student gives the teacher's options instead.
    CurrentStudent = QStringLiteral("Ann");
    p.messages.texts.clear();
    w->hide();
    w->show();
    // When the current student's file is damaged at activation, one message is raised and the
    // teacher becomes current with speed 5000. Ann's file is still not rewritten.
    FrontDoorWorld::settle();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_EQ(CurrentStudent, QStringLiteral("teacher"));
    EXPECT_EQ(StudentOptions.AnimationSpeed, 5000);
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.lgn")), QByteArray(" 2 \r\n 3 \r\nblue\r\n"));
}

TEST_F(FrontDoor, NamesOfNewStudentsAreCheckedInOrder) {
    FormMain* w = world.start();
    w->PicButStudent->click();
    const char* const letters =
        "A name can only contain letters (of any alphabet), digits, spaces, apostrophes (' or "
        "\u2019), hyphens (-) and underscores (_)";
    // The cases run in order on one window, so later names are checked against students added by
    // earlier ones.
    const struct {
        const char* name;     // UTF-8
        const char* message;  // empty: added
    } cases[] = {
        {" Ann", "A valid entry cannot start with a space"},
        {"Ann ", "A valid entry cannot end with a space"},
        {"Blue Group", ""},
        {"Mary-Jane", ""},
        {"Jos\u00e9", ""},
        {"Zo\u00eb \u00dcnal", ""},
        {"O\u2019Brien", ""},
        {"Blue/Group", letters},
        {".hidden", letters},
        {"con", "\"con\" is a name the computer keeps for its own use, please enter another name"},
        {"", "An entry is required"},
        {"   ", "An entry is required"},
        {"TEACHER", "A student by this name exists already, please enter a new name"},
        {"blue group", "A student by this name exists already, please enter a new name"},
        {"JOS\u00c9", "A student by this name exists already, please enter a new name"},
        {"O'Neil_2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.messages.texts.clear();
        w->TextAddLogon->setText(QString::fromUtf8(c.name));
        w->CmdButAddLogon->click();
        const QString file = QString::fromUtf8(c.name) + QStringLiteral(".lgn");
        // An empty message means success: no message, the .lgn file exists, the name becomes
        // current and the box is cleared. A refusal leaves the typed name in the box.
        if (*c.message == '\0') {
            EXPECT_EQ(p.messages.texts, QStringList());
            EXPECT_TRUE(QFileInfo::exists(p.path(file)));
            EXPECT_EQ(CurrentStudent, QString::fromUtf8(c.name));
            EXPECT_EQ(w->TextAddLogon->text(), QString());
        } else {
            EXPECT_EQ(p.messages.texts, QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(w->TextAddLogon->text(), QString::fromUtf8(c.name));
        }
    }
    // The list is not in character-code order, since "teacher" sits before "Zoë Ünal". The last
    // added name stays current.
    EXPECT_EQ(listed(w->ListLogon2),
              (QStringList{QStringLiteral("Blue Group"), QString::fromUtf8("Jos\u00e9"), QStringLiteral("Mary-Jane"),
                           QStringLiteral("O'Neil_2"), QString::fromUtf8("O\u2019Brien"), QStringLiteral("teacher"),
                           QString::fromUtf8("Zo\u00eb \u00dcnal")}));
    EXPECT_EQ(w->ListLogon->currentItem()->text(), QStringLiteral("O'Neil_2"));
    // Six names were accepted, so with the teacher there are seven option files.
    EXPECT_EQ(QDir(AppFolder).entryList({QStringLiteral("*.lgn")}).size(), 7);
}

TEST_F(FrontDoor, ANewStudentsFileIsTheCurrentStudentsLineForLine) {
    // Ann's record gets values off the defaults in several fields, so a copy made from defaults
    // could not match her file byte for byte.
    StudentOptionsRecord ann = withSpeed(4321, 3);
    ann.JumpStart[5][3] = 1;
    ann.PressReminderSeconds = 42;
    ann.Reserved3 = 7;
    world.writeStudent(QStringLiteral("Ann"), ann);
    CurrentStudent = QStringLiteral("Ann");
    FormMain* w = world.start();
    w->PicButStudent->click();
    w->TextAddLogon->setText(QStringLiteral("Cy"));
    w->CmdButAddLogon->click();
    // A new student starts with the current student's file copied line for line, and then becomes
    // current.
    EXPECT_EQ(p.readFile(QStringLiteral("Cy.lgn")), p.readFile(QStringLiteral("Ann.lgn")));
    EXPECT_EQ(CurrentStudent, QStringLiteral("Cy"));
}

TEST_F(FrontDoor, AFailedSaveOfANewStudentLeavesTheCurrentStudent) {
    FormMain* w = world.start();
    w->PicButStudent->click();
    // A folder where the file would go makes the write fail.
    QDir(AppFolder).mkpath(QStringLiteral("Dee.lgn"));
    p.messages.texts.clear();
    w->TextAddLogon->setText(QStringLiteral("Dee"));
    w->CmdButAddLogon->click();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].contains(QStringLiteral("Dee.lgn"))) << p.messages.texts[0].toStdString();
    // The failed save leaves the teacher current.
    EXPECT_EQ(CurrentStudent, QStringLiteral("teacher"));
}

TEST_F(FrontDoor, RemovingAStudent) {
    world.writeStudent(QStringLiteral("Ann"), withSpeed(1111, 4));
    world.writeStudent(QStringLiteral("Bob"), withSpeed(2222, 5));
    p.writeFile(QStringLiteral("Bob.sta"), "report");
    // Four header lines and three task rows (the last without its line end).
    const QByteArray kBobSheet("h1\r\nh2\r\nh3\r\nh4\r\nrow 3\r\nrow 2\r\n\r\nrow 1");
    p.writeFile(QStringLiteral("Bob.csv"), kBobSheet);
    p.writeFile(QStringLiteral("Bob.tcv"), "scratch rows");
    p.writeFile(QStringLiteral("Bob.txt"), "a note");
    p.writeFile(QStringLiteral("Bob.tsk"), "a task called Bob");
    // Bob.txt and Bob.tsk do not belong to Bob's removal, and Bobby.sta only shares his prefix;
    // all three must stay.
    p.writeFile(QStringLiteral("Bobby.sta"), "another's report");
    PendingTaskResults.set(QStringLiteral("Bob"), PendingRecords{"Task: waiting\r\n", "row\r\n"});
    CurrentStudent = QStringLiteral("Ann");
    FormMain* w = world.start();
    w->PicButStudent->click();
    p.messages.texts.clear();
    {
        SCOPED_TRACE("nothing selected, then teacher");
        // The first click comes with nothing selected; the second is on the teacher. Each is
        // refused with its own message.
        w->CmdDeleteLogon->click();
        selectStudent(w->ListLogon2, QStringLiteral("teacher"));
        w->CmdDeleteLogon->click();
        EXPECT_EQ(p.messages.texts, (QStringList{QStringLiteral("A student must be highlighted"),
                                                 QStringLiteral("'teacher' is the default student, 'teacher' cannot "
                                                                "be deleted")}));
    }
    {
        SCOPED_TRACE("Cancel changes nothing");
        p.messages.texts.clear();
        // The queued Cancel answers the confirmation, so nothing is removed and Ann stays current.
        p.messages.answers = {Answer::Cancel};
        selectStudent(w->ListLogon2, QStringLiteral("Bob"));
        w->CmdDeleteLogon->click();
        EXPECT_EQ(p.messages.texts,
                  QStringList{QStringLiteral("Are you sure you want to remove the student Bob? Task results recorded "
                                             "for Bob: 3.\n\nTheir files are moved into the folder \"removed "
                                             "students\" of the data folder, from which they can be brought back.")});
        EXPECT_TRUE(QFileInfo::exists(p.path(QStringLiteral("Bob.lgn"))));
        EXPECT_EQ(CurrentStudent, QStringLiteral("Ann"));
    }
    {
        SCOPED_TRACE("Bob with results; Ann was current");
        p.messages.texts.clear();
        // Bob is still selected and the removal goes ahead. The question is the only message
        // raised.
        w->CmdDeleteLogon->click();
        EXPECT_EQ(p.messages.texts.size(), 1);
        // Every file of Bob's is moved, unchanged, into a dated folder; other files stay.
        const QString keptIn =
            QStringLiteral("removed students/Bob ") + p.clock.formatNow(QStringLiteral("yyyy-MM-dd HH-mm")) + u'/';
        for (const char* gone : {"Bob.lgn", "Bob.sta", "Bob.csv", "Bob.tcv"}) {
            const QString name = QString::fromLatin1(gone);
            EXPECT_FALSE(QFileInfo::exists(p.path(name))) << gone;
            EXPECT_TRUE(QFileInfo::exists(p.path(keptIn + name))) << gone;
        }
        EXPECT_EQ(p.readFile(keptIn + QStringLiteral("Bob.sta")), QByteArray("report"));
        EXPECT_EQ(p.readFile(keptIn + QStringLiteral("Bob.csv")), kBobSheet);
        for (const char* kept : {"Bob.txt", "Bob.tsk", "Bobby.sta", "Ann.lgn"})
            EXPECT_TRUE(QFileInfo::exists(p.path(QString::fromLatin1(kept)))) << kept;
        // Results still waiting for Bob are dropped along with his files.
        EXPECT_FALSE(PendingTaskResults.has(QStringLiteral("Bob")));
        // Removing a student makes the teacher current even though Ann, not Bob, was current, and
        // the teacher's options are loaded.
        EXPECT_EQ(CurrentStudent, QStringLiteral("teacher"));
        EXPECT_EQ(StudentOptions.AnimationSpeed, 5000);  // the teacher's own options
        EXPECT_EQ(listed(w->ListLogon2), (QStringList{QStringLiteral("Ann"), QStringLiteral("teacher")}));
        EXPECT_EQ(w->ListLogon->currentItem()->text(), QStringLiteral("teacher"));
    }
    {
        SCOPED_TRACE("Ann without results: only her option file goes, and no message but the question");
        const QStringList before = QDir(AppFolder).entryList(QDir::Files);
        selectStudent(w->ListLogon2, QStringLiteral("Ann"));
        {
            // A folder the files cannot be moved into: nothing is removed, and the teacher is told.
            FailingChangeFileSystem full;
            // Only inside this block is the file system replaced by one that fails its first
            // change; it is restored when the block ends.
            full.failAt = 1;
            InstalledFileSystem installed(full);
            p.messages.texts.clear();
            w->CmdDeleteLogon->click();
            // Two messages come: the question, then a failure naming the target folder. The files
            // and the list are unchanged.
            ASSERT_EQ(p.messages.texts.size(), 2);
            EXPECT_TRUE(p.messages.texts[1].contains(QStringLiteral("removed students/Ann ")))
                << p.messages.texts[1].toStdString();
            EXPECT_EQ(QDir(AppFolder).entryList(QDir::Files), before);
            EXPECT_EQ(listed(w->ListLogon2), (QStringList{QStringLiteral("Ann"), QStringLiteral("teacher")}));
        }
        p.messages.texts.clear();
        selectStudent(w->ListLogon2, QStringLiteral("Ann"));
        w->CmdDeleteLogon->click();
        ASSERT_EQ(p.messages.texts.size(), 1);
        EXPECT_TRUE(p.messages.texts[0].startsWith(QStringLiteral(
            "Are you sure you want to remove the student Ann? No task results were recorded for Ann.\n\n")));
        // Only Ann.lgn leaves the file listing. The listing holds files only, so a new folder
        // would not show in it.
        QStringList expected = before;
        expected.removeAll(QStringLiteral("Ann.lgn"));
        EXPECT_EQ(QDir(AppFolder).entryList(QDir::Files), expected);
    }
    {
        SCOPED_TRACE("teacher alone");
        p.messages.texts.clear();
        selectStudent(w->ListLogon2, QStringLiteral("teacher"));
        w->CmdDeleteLogon->click();
        EXPECT_EQ(p.messages.texts,
                  QStringList{QStringLiteral("'teacher' is the default student, 'teacher' cannot be deleted")});
    }
}

TEST_F(FrontDoor, RemovingTheCurrentStudentAndContinuingLeavesTheTeachersFileItsOwn) {
    world.writeStudent(QStringLiteral("Ann"), withSpeed(1111, 4));
    const QByteArray teacherBefore = p.readFile(QStringLiteral("teacher.lgn"));
    FormMain* w = world.start();
    w->ImageEnter->click();
    // Selecting Ann loads her options (access method 4), so removing her has to replace them in
    // memory.
    selectStudent(w->ListLogon, QStringLiteral("Ann"));
    ASSERT_EQ(StudentOptions.AccessMethod, 4);
    w->CmdLogonBack->click();
    w->PicButStudent->click();
    selectStudent(w->ListLogon2, QStringLiteral("Ann"));
    w->CmdDeleteLogon->click();
    w->CmdStudentBack->click();
    ASSERT_EQ(CurrentStudent, QStringLiteral("teacher"));

    // Straight on to the task selection, with a task ticked, and Continue.
    world.writeTaskFile(QStringLiteral("a.tsk"), QStringLiteral("Home"), QStringLiteral("Bed"), 3);
    w->ImageEnter->click();
    w->CmdLogonContinue->click();
    FrontDoorWorld::settle();
    FormTask* tasks = world.taskWindow();
    ASSERT_EQ(tasks->ListTasks->count(), 1);
    tasks->ListTasks->item(0)->setCheckState(Qt::Checked);
    // Unticking 10 steps changes the filter and rebuilds the list, which clears the tick. The task
    // is then ticked again before Continue.
    tasks->CheckFilter[10]->setChecked(false);
    tasks->ListTasks->item(0)->setCheckState(Qt::Checked);
    tasks->CmdContinue->click();
    EXPECT_EQ(world.animationShowings, 1);
    auto saved = parseStudentOptions(p.readFile(QStringLiteral("teacher.lgn")));
    auto before = parseStudentOptions(teacherBefore);
    ASSERT_TRUE(saved.ok() && before.ok());
    EXPECT_EQ(saved->StepFilter[10], 0);
    // With StepFilter copied over, the teacher's saved file must equal its earlier contents. Ann's
    // removed options must not have been written into it.
    saved->StepFilter = before->StepFilter;
    EXPECT_EQ(*saved, *before);
}

TEST_F(FrontDoor, ViewingAStudentsData) {
    world.writeStudent(QStringLiteral("Ann"), withSpeed(1111, 2));
    world.writeStudent(QStringLiteral("New"), withSpeed(1111, 2));
    p.writeFile(QStringLiteral("Ann.sta"), "Task: Bed\r\nAccuracy: 100%\r\n");
    p.writeFile(QStringLiteral("Ann.csv"), "a,b\r\n");
    p.writeFile(QStringLiteral("teacher.sta"), "not the teacher's");
    FormMain* w = world.start();
    w->PicButStudent->click();
    const struct {
        // The teacher is refused even though a teacher.sta exists. "New" has no .sta file at all.
        const char* select;  // empty: nothing selected
        const char* message;
    } refusals[] = {{"", "Please select a student"},
                    {"teacher", "Data is not gathered for the 'teacher' logon"},
                    {"New", "Data was not collected yet for New"}};
    for (QPushButton* button : {w->CmdViewStudentData, w->CmdSpreadsheet}) {
        for (const auto& r : refusals) {
            SCOPED_TRACE(r.message);
            // Refilling the list before each case clears the selection from the case before.
            w->fillStudentList();
            if (*r.select != '\0') selectStudent(w->ListLogon2, QString::fromLatin1(r.select));
            p.messages.texts.clear();
            button->click();
            EXPECT_EQ(p.messages.texts, QStringList{QString::fromLatin1(r.message)});
        }
    }
    // None of the refusals opened anything through the shell or made a report viewer.
    EXPECT_EQ(p.shell.opened, QStringList());
    EXPECT_EQ(w->reportViewer(), nullptr);

    selectStudent(w->ListLogon2, QStringLiteral("Ann"));
    w->CmdViewStudentData->click();
    ASSERT_NE(w->reportViewer(), nullptr);
    EXPECT_TRUE(w->reportViewer()->isVisible());
    EXPECT_TRUE(w->reportViewer()->TextReport->isReadOnly());
    // The report is shown read-only, with its CR LF line ends shown as plain line breaks.
    EXPECT_EQ(w->reportViewer()->TextReport->toPlainText(), QStringLiteral("Task: Bed\nAccuracy: 100%\n"));
    EXPECT_EQ(w->reportViewer()->windowTitle(), QStringLiteral("Ann.sta"));
    EXPECT_EQ(w->reportViewer()->LabReportTitle->text(), QStringLiteral("Ann.sta"));
    // Escape hides the viewer and leaves Ann.sta unchanged on disk.
    QTest::keyClick(w->reportViewer()->TextReport, Qt::Key_Escape);
    EXPECT_FALSE(w->reportViewer()->isVisible());
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.sta")), QByteArray("Task: Bed\r\nAccuracy: 100%\r\n"));

    w->CmdSpreadsheet->click();
    // The spreadsheet is handed to the shell by its full path.
    EXPECT_EQ(p.shell.opened, QStringList{p.path(QStringLiteral("Ann.csv"))});
}

TEST_F(FrontDoor, QuitWithResultsStillWaiting) {
    FormMain* w = world.start();
    // A record that can be written now: quitting writes it and ends without a question.
    world.writeStudent(QStringLiteral("Ann"), withSpeed(1111, 2));
    PendingTaskResults.set(QStringLiteral("Ann"), PendingRecords{"Task: Bed\r\n", "row\r\n"});
    p.messages.texts.clear();
    // Ann's waiting results can be written, so quitting writes them, empties the queue and asks
    // nothing.
    EXPECT_TRUE(w->mayQuit());
    EXPECT_TRUE(PendingTaskResults.isEmpty());
    EXPECT_TRUE(p.readFile(QStringLiteral("Ann.sta")).startsWith("Task: Bed"));
    EXPECT_EQ(p.messages.texts, QStringList());

    // A report that cannot be written (a folder in its place): the teacher may stay.
    QDir(AppFolder).mkpath(QStringLiteral("Bob.sta"));
    PendingTaskResults.set(QStringLiteral("Bob"), PendingRecords{"Task: Bed\r\n", "row\r\n"});
    // The answers are used in turn: No keeps the program open with Bob's results still waiting,
    // and Yes on the next attempt lets it quit.
    p.messages.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(w->mayQuit());
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].contains(QStringLiteral("Bob"))) << p.messages.texts[0].toStdString();
    EXPECT_TRUE(p.messages.texts[0].contains(QStringLiteral("lost"))) << p.messages.texts[0].toStdString();
    EXPECT_TRUE(PendingTaskResults.has(QStringLiteral("Bob")));
    EXPECT_TRUE(w->mayQuit());
}

TEST_F(FrontDoor, TheMenuWorksWithTheKeyboard) {
    FormMain* w = world.start();
    ASSERT_TRUE(w->ImageEnter->hasFocus());
    // Right and Left move focus around the menu pictures and wrap at the ends: Left from Enter
    // lands on Credits.
    QTest::keyClick(w->ImageEnter, Qt::Key_Right);
    EXPECT_TRUE(w->ImageOptions->hasFocus());
    QTest::keyClick(w->ImageOptions, Qt::Key_Left);
    QTest::keyClick(w->ImageEnter, Qt::Key_Left);
    EXPECT_TRUE(w->ImageCredits->hasFocus());
    QTest::keyClick(w->ImageCredits, Qt::Key_Left);
    QTest::keyClick(w->ImageUserGuide, Qt::Key_Left);
    ASSERT_TRUE(w->PicButStudent->hasFocus());
    // Return on the students picture opens the student panel with its list focused.
    QTest::keyClick(w->PicButStudent, Qt::Key_Return);
    EXPECT_TRUE(w->FrameStudent->isVisible());
    EXPECT_TRUE(w->ListLogon2->hasFocus());
    // Type a name and press Enter in the box: the student is added.
    w->TextAddLogon->setFocus();
    QTest::keyClicks(w->TextAddLogon, QStringLiteral("Eve"));
    // Return in the name box adds the student, just as the add button does.
    QTest::keyClick(w->TextAddLogon, Qt::Key_Return);
    EXPECT_EQ(CurrentStudent, QStringLiteral("Eve"));
    w->CmdStudentBack->setFocus();
    QTest::keyClick(w->CmdStudentBack, Qt::Key_Return);
    EXPECT_TRUE(w->FrameMain->isVisible());
    // Space activates a focused picture as well as Return.
    QTest::keyClick(w->PicButStudent, Qt::Key_Space);
    EXPECT_TRUE(w->FrameStudent->isVisible());
}

TEST_F(FrontDoor, EveryControlOfThePanelsIsNamed) {
    FormMain* w = world.start();
    for (QWidget* panel : {static_cast<QWidget*>(w->FrameStartLogon), static_cast<QWidget*>(w->FrameStudent)}) {
        // Every button's accessible name equals its text, and every list must have an accessible
        // name.
        for (auto* b : panel->findChildren<QAbstractButton*>())
            EXPECT_EQ(b->accessibleName(), b->text()) << b->objectName().toStdString();
        for (auto* l : panel->findChildren<QListWidget*>())
            EXPECT_FALSE(l->accessibleName().isEmpty()) << l->objectName().toStdString();
    }
    EXPECT_EQ(w->FrameStudent->title(), QStringLiteral("Student Information"));
    EXPECT_EQ(w->FrameView->title(), QStringLiteral("View Student Data"));
}

// The first-run calibration, on the fake clock: the delay moves the clock as a computer of a
// given speed would.
struct Calibration : FrontDoor {
    // Records every value written to the speed box, in order, so the whole sequence of trial
    // values can be checked.
    QStringList shown;
    FormMain* startWithSpeedToFind(double secondsPerCount, double secondsPerMove = 0) {
        StudentOptionsRecord first = FrontDoorWorld::calibrated();
        // A speed of -1 in the teacher's file makes the first activation calibrate.
        first.AnimationSpeed = -1;
        world.writeStudent(QStringLiteral("teacher"), first);
        auto* w = world.mainWindow();
        // Each delay moves the fake clock by value × secondsPerCount + secondsPerMove and returns
        // the value unchanged. It must be set before start, because calibration runs during the
        // first activation.
        w->calibrationDelay = [this, secondsPerCount, secondsPerMove](double value) {
            p.clock.advance(value * secondsPerCount + secondsPerMove);
            return value;
        };
        QObject::connect(w->TextCalibSpeed, &QLineEdit::textChanged, [this](const QString& t) { shown.append(t); });
        return world.start();
    }
};

TEST_F(Calibration, RunsOnceWithItsIncrementsAndSavesTheResult) {
    // 200 moves take 0.25 s from a value of 125000 on: the first value not too fast is 130000.
    FormMain* w = startWithSpeedToFind(1e-8);
    // The trial values step by 100 up to 2000, then by 1000 up to 100000, then by 10000 until one
    // is slow enough.
    QStringList expected;
    for (int v = 0; v <= 2000; v += 100) expected.append(QString::number(v));
    for (int v = 3000; v <= 100000; v += 1000) expected.append(QString::number(v));
    for (int v = 110000; v <= 130000; v += 10000) expected.append(QString::number(v));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(StudentOptions.AnimationSpeed, 130000);
    const QList<QByteArray> lines = p.readFile(QStringLiteral("teacher.lgn")).split('\n');
    EXPECT_EQ(lines[12], QByteArray(" 130000 \r"));
    ASSERT_EQ(p.messages.texts.size(), 2);
    EXPECT_EQ(p.messages.texts[0],
              QStringLiteral("Stepwick will now calculate an initial animation speed.\nThis is performed only once.\n\n"
                             "If you would like to customize the animation speeds for individual students, \nclick "
                             "on the 'Options' button from the main menu and then click on the 'Picture Options' "
                             "button."));
    EXPECT_EQ(p.messages.texts[1], QStringLiteral("Calculation Complete"));
    EXPECT_FALSE(w->FrameInitSpeed->isVisible());
    EXPECT_TRUE(w->FrameMain->isVisible());

    // The picture moved one twip a step and went back to its start past 6000 twips.
    EXPECT_GE(w->calibratePictureLeftTwips(), 300);
    EXPECT_LE(w->calibratePictureLeftTwips(), 6000 + 200);

    // The next showing, and the next start, do not calibrate again.
    w->hide();
    w->show();
    FrontDoorWorld::settle();
    resetForms();
    registerForm(FormId::Main, [] { return new FormMain; });
    world.start();
    EXPECT_EQ(p.messages.texts.size(), 2);
}

TEST_F(Calibration, EndsAtZeroOnASlowComputerAndSavesForTheCurrentStudent) {
    StudentOptionsRecord ann = FrontDoorWorld::calibrated();
    // A speed of -5 also starts calibration, and here the current student is Ann, not the teacher.
    ann.AnimationSpeed = -5;
    world.writeStudent(QStringLiteral("Ann"), ann);
    CurrentStudent = QStringLiteral("Ann");
    auto* w = world.mainWindow();
    // Every delay costs 0.01 s whatever its value, so even the smallest value is too slow and the
    // search ends at 0.
    w->calibrationDelay = [this](double value) {
        p.clock.advance(0.01);
        return value;
    };
    world.start();
    EXPECT_EQ(StudentOptions.AnimationSpeed, 0);
    // The result is saved in the current student's file only; the teacher's file keeps 5000.
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.lgn")).split('\n')[12], QByteArray(" 0 \r"));
    EXPECT_EQ(p.readFile(QStringLiteral("teacher.lgn")).split('\n')[12], QByteArray(" 5000 \r"));
}

}  // namespace
