// The main window and the Task Maker on a data folder other programs share: a student another
// program has logged on, a Task Maker open elsewhere, a student removed or added while another
// program works, a folder where no lock file can be made.

#include "FaultyFiles.h"
#include "FrontDoorWorld.h"

#include "library/DataFolderLocks.h"
#include "maintenance/FormMaint.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>

namespace {

struct SharedFolder : ::testing::Test {
    FrontDoorWorld world;
    TestPlatform& p = world.p;

    QString annLock() const { return studentLockPath(AppFolder, QStringLiteral("Ann")); }
    bool taskWindowShown() { return isFormLoaded(FormId::Task) && world.taskWindow()->isVisible(); }
    QString lastMessage() const { return p.messages.texts.isEmpty() ? QString() : p.messages.texts.last(); }
};

// Ann is working at another computer: her log-on here is refused, naming it, and the teacher is
// current again. Once that computer's lock is left behind, she is logged on here with a note, and
// back at the main menu her lock goes.
TEST_F(SharedFolder, ALogOnOfAStudentWorkingElsewhereIsRefusedUntilThatLockIsLeftBehind) {
    world.writeStudent(QStringLiteral("Ann"), FrontDoorWorld::calibrated());
    ForeignLock there;
    writeForeignLock(annLock(), there);
    world.logOn(QStringLiteral("Ann"));
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Ann is already logged on at the computer PC-2 (user mary)")))
        << lastMessage().toStdString();
    EXPECT_FALSE(taskWindowShown());
    FormMain* w = world.mainWindow();
    EXPECT_TRUE(w->FrameStartLogon->isVisible());
    EXPECT_EQ(CurrentStudent, QStringLiteral("teacher"));
    EXPECT_EQ(w->ListLogon->currentItem()->text(), QStringLiteral("teacher"));
    EXPECT_EQ(p.files.readLock(annLock()).value()->token, there.token);

    there.idleSeconds = kHeldLockStaleSeconds + 120;
    writeForeignLock(annLock(), there);
    p.messages.texts.clear();
    w->ListLogon->setCurrentItem(w->ListLogon->findItems(QStringLiteral("Ann"), Qt::MatchExactly).first());
    w->CmdLogonContinue->click();
    FrontDoorWorld::settle();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Ann is now logged on here"))) << lastMessage().toStdString();
    EXPECT_TRUE(taskWindowShown());
    EXPECT_EQ(CurrentStudent, QStringLiteral("Ann"));
    ASSERT_TRUE(StudentLock.has_value());
    EXPECT_EQ(p.files.readLock(annLock()).value()->token, StudentLock->token);

    world.taskWindow()->Cmdback->click();
    FrontDoorWorld::settle();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(QFile::exists(annLock()));
}

// Where no lock file can be made, the log-on goes on and the teacher is told what that means.
TEST_F(SharedFolder, ALogOnWithoutALockFileGoesOnAndSaysSo) {
    world.writeStudent(QStringLiteral("Ann"), FrontDoorWorld::calibrated());
    ReadOnlyFileSystem readOnly;
    InstalledFileSystem installed(readOnly);
    world.logOn(QStringLiteral("Ann"));
    ASSERT_FALSE(p.messages.texts.isEmpty());
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Stepwick could not mark Ann as logged on in the data folder")))
        << lastMessage().toStdString();
    EXPECT_TRUE(taskWindowShown());
    EXPECT_EQ(CurrentStudent, QStringLiteral("Ann"));
}

// The Task Maker open at another computer: refused with a message naming it, the main menu stays.
// Free again, it opens here, and leaving it frees it.
TEST_F(SharedFolder, ASecondTaskMakerIsRefused) {
    registerForm(FormId::Maint, [] { return new FormMaint; });
    ForeignLock there;
    writeForeignLock(workshopLockPath(AppFolder), there);
    FormMain* w = world.start();
    p.messages.texts.clear();
    w->ImageButTask->click();
    FrontDoorWorld::settle();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The Task Maker is already open at the computer PC-2")))
        << lastMessage().toStdString();
    EXPECT_FALSE(isFormLoaded(FormId::Maint));
    ASSERT_TRUE(isFormLoaded(FormId::Main));
    EXPECT_TRUE(w->FrameMain->isVisible());

    ASSERT_TRUE(QFile::remove(workshopLockPath(AppFolder)));
    w->ImageButTask->click();
    FrontDoorWorld::settle();
    ASSERT_TRUE(isFormLoaded(FormId::Maint));
    auto* maint = qobject_cast<FormMaint*>(form(FormId::Maint));
    EXPECT_TRUE(maint->isVisible());
    EXPECT_TRUE(QFile::exists(workshopLockPath(AppFolder)));
    maint->CmdMainMenu->click();
    FrontDoorWorld::settle();
    EXPECT_FALSE(QFile::exists(workshopLockPath(AppFolder)));
    EXPECT_FALSE(WorkshopLock.has_value());
}

// Removing a student who is working at another computer would take the files from under it.
TEST_F(SharedFolder, AStudentWorkingElsewhereCannotBeRemoved) {
    world.writeStudent(QStringLiteral("Ann"), FrontDoorWorld::calibrated());
    p.writeFile(QStringLiteral("Ann.sta"), "report");
    writeForeignLock(annLock(), ForeignLock{});
    FormMain* w = world.start();
    w->PicButStudent->click();
    w->ListLogon2->setCurrentItem(w->ListLogon2->findItems(QStringLiteral("Ann"), Qt::MatchExactly).first());
    p.messages.texts.clear();
    w->CmdDeleteLogon->click();
    ASSERT_EQ(p.messages.texts.size(), 2);  // the question, then the refusal
    EXPECT_TRUE(lastMessage().startsWith(
        QStringLiteral("Ann cannot be removed while logged on at the computer PC-2 (user mary)")))
        << lastMessage().toStdString();
    EXPECT_TRUE(QFile::exists(p.path(QStringLiteral("Ann.lgn"))));
    EXPECT_TRUE(QFile::exists(p.path(QStringLiteral("Ann.sta"))));
}

// While another computer changes the list of students, adding one waits for it; still busy after
// the wait, nothing is written and the teacher is asked to try again.
TEST_F(SharedFolder, AddingAStudentWhileTheListIsChangedElsewhere) {
    writeForeignLock(rosterLockPath(AppFolder), ForeignLock{});
    FormMain* w = world.start();
    w->PicButStudent->click();
    w->TextAddLogon->setText(QStringLiteral("Dee"));
    p.messages.texts.clear();
    w->CmdButAddLogon->click();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The list of students is being changed at the computer PC-2")))
        << lastMessage().toStdString();
    EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("Dee.lgn"))));
    EXPECT_EQ(CurrentStudent, QStringLiteral("teacher"));

    ASSERT_TRUE(QFile::remove(rosterLockPath(AppFolder)));
    p.messages.texts.clear();
    w->CmdButAddLogon->click();
    EXPECT_TRUE(p.messages.texts.isEmpty()) << lastMessage().toStdString();
    EXPECT_TRUE(QFile::exists(p.path(QStringLiteral("Dee.lgn"))));
    EXPECT_FALSE(QFile::exists(rosterLockPath(AppFolder)));
}

}  // namespace
