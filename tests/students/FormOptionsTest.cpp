/*
 * Drives the student options window through its buttons, keys and panels. It runs on a test
 * platform whose message boxes record their texts and take queued answers, and whose clock and
 * event pump move only when a test moves them. It checks both what the window shows and what ends
 * up in each student's .lgn file. Before each test the fixture registers the forms the window
 * opens, writes a calibrated option file for "teacher" and makes that student current; open() then
 * shows the window as the main menu does. Stored results are read back from the file, so a Done is
 * judged by what it wrote.
 */
#include "FaultyFiles.h"
#include "TestPlatform.h"

#include "app/Forms.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "library/AccessProfileFile.h"
#include "library/DefaultOptions.h"
#include "library/OptionsFile.h"
#include "students/FormOptions.h"
#include "students/FormSpeech.h"
#include "students/FormTestSpeech.h"
#include "students/OptionsSummary.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The one message for a speed box that is empty or longer than nine digits; tests compare it in
// full.
const QString kSpeedMessage = QStringLiteral("The Animation Speed must be a number between 0 and 999999999");

// Calibrated options, every field within its choices.
StudentOptionsRecord calibrated() {
    // A positive speed counts as calibrated; the test that keeps a value the window does not offer
    // uses -1 for one not yet calibrated.
    StudentOptionsRecord o = defaultStudentOptions();
    o.AnimationSpeed = 5000;
    return o;
}

// Every test reads and drives the platform's files, messages, speech, screen, clock and pump
// through p.
struct FormOptionsFixture : ::testing::Test {
    TestPlatform p;

    void SetUp() override {
        // The window covers the screen it is on (the offscreen screen).
        p.screen.rect = QGuiApplication::primaryScreen()->geometry();
        // The main window stands in as a plain window: these tests are about the options window.
        registerForm(FormId::Main, [] {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("FormMain"));
            return w;
        });
        // Options, Speech and TestSpeech are the program's own windows, so opening one from
        // another goes through the same registry as in the program.
        registerForm(FormId::Options, [] { return new FormOptions; });
        registerForm(FormId::Speech, [] { return new FormSpeech; });
        registerForm(FormId::TestSpeech, [] { return new FormTestSpeech; });
        // The file is written before CurrentStudent is set, so the opening finds teacher's options
        // on disk.
        writeStudent(QStringLiteral("teacher"), calibrated());
        CurrentStudent = QStringLiteral("teacher");
    }

    // saveStudentOptions writes the global StudentOptions, so the record is swapped in for the
    // save and the previous one put back; the caller's options in memory stay as they were.
    void writeStudent(const QString& name, const StudentOptionsRecord& options) {
        const StudentOptionsRecord kept = StudentOptions;
        StudentOptions = options;
        ASSERT_TRUE(saveStudentOptions(name).ok());
        StudentOptions = kept;
    }

    // Reads the file, not the window, so a test sees what a Done stored; a file that does not
    // parse fails the check and gives a default record.
    StudentOptionsRecord readStudent(const QString& name) {
        auto read = parseStudentOptions(p.readFile(name + QStringLiteral(".lgn")));
        EXPECT_TRUE(read.ok()) << read.error().toStdString();
        return read.ok() ? *read : StudentOptionsRecord{};
    }

    // Opens the options window as the main menu does, and lets its activation run.
    FormOptions* open() {
        showForm(FormId::Options);
        auto* w = qobject_cast<FormOptions*>(form(FormId::Options));
        // The tests check controls straight after open(), so they depend on the activation having
        // filled them during these event passes.
        QApplication::processEvents();
        QApplication::processEvents();
        // No test waits for the real delay loop.
        w->speedDelay = [](double) { return 0.0; };
        return w;
    }

    // Clicks at the entry's centre in the viewport, so the list's own click handling runs as it
    // would for a user; exactly one entry may carry the name.
    static void clickListEntry(QListWidget* list, const QString& name) {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }
};

TEST_F(FormOptionsFixture, OpeningShowsTheStudentAndCancelAsksNothing) {
    // The values cover a radio group, the slider and a jump-start box, so the opening can be seen
    // filling each kind of control.
    StudentOptionsRecord o = calibrated();
    o.AccessMethod = 3;
    o.ScanInterval = 7;
    o.JumpStart[4][2] = 1;
    writeStudent(QStringLiteral("teacher"), o);
    FormOptions* w = open();
    EXPECT_TRUE(w->FrameAllOptions->isVisible());
    EXPECT_TRUE(w->OptInputDevice[3]->isChecked());
    EXPECT_EQ(w->SliderScanTime->value(), 7);
    EXPECT_TRUE(w->CheckHeadStart[4][2]->isChecked());
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("5000"));
    // The summary button names the student whose options are shown.
    EXPECT_EQ(w->CmdSummary->text(), QStringLiteral("Summary of options set for teacher"));
    EXPECT_EQ(w->ListLogonOptions->currentItem()->text(), QStringLiteral("teacher"));
    // Setting the controls from the file is not a change of the teacher's.
    EXPECT_EQ(w->OptionsChanged, 0);

    // With nothing changed, Cancel asks no question, hides the window and shows the main one.
    w->CmdCancelChanges->click();
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(form(FormId::Main)->isVisible());
}

TEST_F(FormOptionsFixture, EveryPanelOpensAndItsDoneStoresAtOnce) {
    FormOptions* w = open();
    using O = StudentOptionsRecord;
    // Each case gives the button that opens a panel, the panel, one choice on it, its Done, and
    // the record field and value that choice stores, reached through a pointer to member.
    struct Case {
        QPushButton* opener;
        QGroupBox* panel;
        QAbstractButton* control;
        QPushButton* done;
        std::int16_t O::*field;
        std::int16_t value;
    };
    const Case cases[] = {
        {w->CmdDevice, w->FrameInputDevice, w->OptInputDevice[4], w->CmdDeviceDone, &O::AccessMethod, 4},
        {w->cmdFeedBack, w->FrameFeedback, w->OptFeedback[1], w->CmdFeedbackDone, &O::FeedbackMode, 1},
        {w->CmdNumbers, w->FrameNumbers, w->seqOption[3], w->cmdNumbersDone, &O::ShuffleMode, 3},
        {w->CmdNumbers, w->FrameNumbers, w->OptionBC[5], w->cmdNumbersDone, &O::BackgroundColor, 5},
        {w->CmdNumbers, w->FrameNumbers, w->OptSeqStyle[2], w->cmdNumbersDone, &O::BoxStyle, 2},
        {w->CmdSpeed, w->FrameSpeed, w->OptionTitle[2], w->CmdSpeedDone, &O::PictureTitles, 2},
        {w->CmdAuditory, w->FrameAuditory, w->OptInstructions[2], w->cmdAuditoryDone, &O::AudioInstructions, 2},
        {w->CmdAuditory, w->FrameAuditory, w->OptAudio[2], w->cmdAuditoryDone, &O::Narration, 2},
        {w->CmdVideo, w->FrameVideo, w->OptLesson[1], w->CmdVideoDone, &O::ReviewBeforeTask, 1},
        {w->CmdVideo, w->FrameVideo, w->OptLessonButton[2], w->CmdVideoDone, &O::ReviewButton, 2},
        {w->CmdVideo, w->FrameVideo, w->OptVideo[1], w->CmdVideoDone, &O::VideoBeforeTask, 1},
        {w->CmdVideo, w->FrameVideo, w->OptVideoButton[2], w->CmdVideoDone, &O::VideoButton, 2},
        {w->CmdReward, w->FrameReward, w->OptReward[2], w->CmdRewardDone, &O::RewardMode, 2},
    };
    // Each panel hides the main panel while it is open, and its Done both writes the file and
    // updates StudentOptions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        c.opener->click();
        EXPECT_TRUE(c.panel->isVisible());
        EXPECT_FALSE(w->FrameAllOptions->isVisible());
        // The panel fits the screen and is centred.
        EXPECT_TRUE(w->rect().contains(c.panel->geometry()));
        // A one-pixel tolerance allows for rounding when the two widths differ by an odd number.
        EXPECT_NEAR(c.panel->geometry().center().x(), w->rect().center().x(), 1);
        QTest::mouseClick(c.control, Qt::LeftButton);
        EXPECT_TRUE(c.control->isChecked());
        c.done->click();
        EXPECT_FALSE(c.panel->isVisible());
        EXPECT_TRUE(w->FrameAllOptions->isVisible());
        // Checked on disk and in memory alike, so a Done that updated only one of them would fail.
        EXPECT_EQ(readStudent(QStringLiteral("teacher")).*c.field, c.value);
        EXPECT_EQ(StudentOptions.*c.field, c.value);
    }
    // The slider moved with the keyboard, and a jump-start box.
    w->CmdDevice->click();
    // Focus goes to the slider first, so the arrow key reaches it and the Done stores the moved
    // value.
    w->SliderScanTime->setFocus();
    QTest::keyClick(w->SliderScanTime, Qt::Key_Right);
    w->CmdDeviceDone->click();
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).ScanInterval, 4);
    w->CmdHeadStart->click();
    QTest::mouseClick(w->CheckHeadStart[5][2], Qt::LeftButton);
    w->CmdHeadStartDone->click();
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).JumpStart[5][2], 1);
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();
    // Many Dones still give 1: OptionsChanged says whether anything changed, not how many times.
    EXPECT_EQ(w->OptionsChanged, 1);
}

TEST_F(FormOptionsFixture, TheVerticalLayoutButtonStores2) {
    FormOptions* w = open();
    w->CmdNumbers->click();
    QAbstractButton* vertical = nullptr;
    // The button is found by its accessible name, so the test does not depend on which index the
    // layout array gives it.
    for (auto* b : w->FrameNumbers->findChildren<QAbstractButton*>()) {
        if (b->accessibleName() == QStringLiteral("Lay Out the Pictures Vertically")) vertical = b;
    }
    ASSERT_NE(vertical, nullptr);
    QTest::mouseClick(vertical, Qt::LeftButton);
    w->cmdNumbersDone->click();
    // The fourteenth line of the file holds the value as space, digit, space and a carriage
    // return; split removes only the line feed.
    const QList<QByteArray> lines = p.readFile(QStringLiteral("teacher.lgn")).split('\n');
    EXPECT_EQ(lines[13], QByteArray(" 2 \r"));
}

TEST_F(FormOptionsFixture, AValueTheWindowDoesNotOfferChecksNothingAndIsKept) {
    StudentOptionsRecord o = calibrated();
    // Each of these values has no control in the window, yet Dones must write them back unchanged.
    o.AccessMethod = 7;
    o.LayoutDirection = 0;
    o.ScanInterval = 25;
    o.AnimationSpeed = -1;  // not calibrated yet: the box shows it, and it is kept
    writeStudent(QStringLiteral("teacher"), o);
    FormOptions* w = open();
    // No radio button is checked for a value without a button; both arrays are used from index 1.
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(w->OptInputDevice[i]->isChecked()) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w->OptLayout[i]->isChecked()) << i;
    // Opening and leaving the device panel without a click must not bring the slider's or the
    // options' ranges to bear on the stored values.
    w->CmdDevice->click();
    w->CmdDeviceDone->click();
    // A change on another panel makes the whole record be saved, which is where a value bent to
    // the controls would show.
    w->CmdNumbers->click();
    QTest::mouseClick(w->OptionBC[2], Qt::LeftButton);
    w->cmdNumbersDone->click();
    const StudentOptionsRecord stored = readStudent(QStringLiteral("teacher"));
    EXPECT_EQ(stored.AccessMethod, 7);
    EXPECT_EQ(stored.LayoutDirection, 0);
    EXPECT_EQ(stored.ScanInterval, 25);
    EXPECT_EQ(stored.AnimationSpeed, -1);
    EXPECT_EQ(stored.BackgroundColor, 2);
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();
}

// Cancel brings back every option file the window wrote, byte for byte as it was when the window
// opened (the extra line is one no save would write), and the student who was current then.
TEST_F(FormOptionsFixture, CancelAfterDonesPutsEveryFileBackAsItWasWhenTheWindowOpened) {
    StudentOptionsRecord a = calibrated();
    a.AccessMethod = 2;
    writeStudent(QStringLiteral("Ann"), a);
    // The extra line makes a file no save would produce, so only a byte-for-byte copy taken at
    // opening can bring it back.
    const QByteArray annBefore = p.readFile(QStringLiteral("Ann.lgn")) + QByteArray("kept as it was\r\n");
    p.writeFile(QStringLiteral("Ann.lgn"), annBefore);
    const QByteArray teacherBefore = p.readFile(QStringLiteral("teacher.lgn"));
    // Ann is current at opening, so Cancel must make her current again after the teacher has been
    // picked.
    CurrentStudent = QStringLiteral("Ann");
    FormOptions* w = open();
    w->CmdDevice->click();
    QTest::mouseClick(w->OptInputDevice[5], Qt::LeftButton);
    w->CmdDeviceDone->click();
    ASSERT_EQ(readStudent(QStringLiteral("Ann")).AccessMethod, 5);
    // Switching to teacher stores Ann's screen first; the teacher's Reward Done then writes a
    // second file that Cancel must also restore.
    clickListEntry(w->ListLogonOptions, QStringLiteral("teacher"));
    w->CmdReward->click();
    QTest::mouseClick(w->OptReward[2], Qt::LeftButton);
    w->CmdRewardDone->click();
    ASSERT_EQ(readStudent(QStringLiteral("teacher")).RewardMode, 2);

    // No: the window stays, and so do the changes.
    p.messages.answers.push_back(MessageBoxes::Answer::No);
    w->CmdCancelChanges->click();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_EQ(p.messages.texts[0], QStringLiteral("Are you sure you want to exit without saving your changes?"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(readStudent(QStringLiteral("Ann")).AccessMethod, 5);

    // Yes: the files, the student and the options in memory are those of the opening.
    w->CmdCancelChanges->click();
    // With no answer queued, the same question is answered Yes.
    EXPECT_EQ(p.messages.texts.size(), 2) << p.messages.texts.join(u'|').toStdString();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.lgn")), annBefore);
    EXPECT_EQ(p.readFile(QStringLiteral("teacher.lgn")), teacherBefore);
    EXPECT_EQ(CurrentStudent, QStringLiteral("Ann"));
    // The options in memory hold Ann's stored 2 again, not the 5 the Done wrote.
    EXPECT_EQ(StudentOptions.AccessMethod, 2);

    // The next opening starts afresh: a Cancel without a change asks nothing and writes nothing.
    w = open();
    // The window shows the restored file, and the copies taken at the earlier opening no longer
    // count.
    EXPECT_TRUE(w->OptInputDevice[2]->isChecked());
    w->CmdCancelChanges->click();
    EXPECT_EQ(p.messages.texts.size(), 2);
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.lgn")), annBefore);
}

// The switch timing beside the option file comes back too: as it was, or gone when there was none.
TEST_F(FormOptionsFixture, CancelPutsTheSwitchTimingFileBackToo) {
    // One field off the default is enough to make the two formatted files differ.
    AccessProfile changed;
    changed.acceptanceMs += 100;
    const QByteArray kAccessBefore = formatAccessProfile(AccessProfile{});
    const QByteArray kAccessChanged = formatAccessProfile(changed);
    writeStudent(QStringLiteral("Ann"), calibrated());
    // Ann has a timing file to restore; Ben has none, so his must end up removed.
    p.writeFile(QStringLiteral("Ann.access"), kAccessBefore);
    writeStudent(QStringLiteral("Ben"), calibrated());
    CurrentStudent = QStringLiteral("Ann");
    FormOptions* w = open();
    // The Reward Done is a change, so Cancel has something to undo and asks its question.
    w->CmdReward->click();
    QTest::mouseClick(w->OptReward[2], Qt::LeftButton);
    w->CmdRewardDone->click();
    // What the switch timing panel's Done writes, for Ann and for Ben who had none.
    p.writeFile(QStringLiteral("Ann.access"), kAccessChanged);
    clickListEntry(w->ListLogonOptions, QStringLiteral("Ben"));
    w->CmdReward->click();
    w->CmdRewardDone->click();
    p.writeFile(QStringLiteral("Ben.access"), kAccessChanged);
    w->CmdCancelChanges->click();  // answered Yes
    EXPECT_EQ(p.messages.texts.size(), 1) << p.messages.texts.join(u'|').toStdString();
    EXPECT_EQ(p.readFile(QStringLiteral("Ann.access")), QByteArray(kAccessBefore));
    // A timing file that did not exist at opening is deleted, not left in place or emptied.
    EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("Ben.access"))));
    EXPECT_EQ(readStudent(QStringLiteral("Ann")).RewardMode, calibrated().RewardMode);
}

// Showing the window again while it is open (restored after a minimise, back from a speech window)
// keeps the unsaved changes and the question of Cancel.
TEST_F(FormOptionsFixture, ShowingTheWindowAgainKeepsUnsavedChanges) {
    FormOptions* w = open();
    w->CmdDevice->click();
    QTest::mouseClick(w->OptInputDevice[4], Qt::LeftButton);
    // Minimising and restoring shows the window again, which must not load the controls from the
    // file a second time.
    w->showMinimized();
    QApplication::processEvents();
    w->showNormal();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(w->OptInputDevice[4]->isChecked());
    // Still one unsaved change, so Cancel would still ask.
    EXPECT_EQ(w->OptionsChanged, 1);
    EXPECT_TRUE(w->FrameInputDevice->isVisible());

    w->CmdDeviceDone->click();
    // The test speech window hides the options, and closing it shows them again: another way of
    // showing the window while it is open.
    w->CmdTestSynth->click();
    qobject_cast<FormTestSpeech*>(form(FormId::TestSpeech))->CmdCloseSpeech->click();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(w->OptInputDevice[4]->isChecked());
    EXPECT_EQ(w->OptionsChanged, 1);
}

// Every panel and the main panel say whose options they show.
TEST_F(FormOptionsFixture, ThePanelsNameTheStudent) {
    // The name holds an ampersand, which a group box title takes as a shortcut marker.
    writeStudent(QStringLiteral("Zoë & Ann"), calibrated());
    FormOptions* w = open();
    EXPECT_EQ(w->LabStudent->text(), QStringLiteral("Options of teacher"));
    EXPECT_EQ(w->FrameReward->title(), QStringLiteral("Rewards for teacher"));
    clickListEntry(w->ListLogonOptions, QStringLiteral("Zoë & Ann"));
    EXPECT_EQ(w->LabStudent->text(), QStringLiteral("Options of Zoë & Ann"));
    // The title doubles the ampersand so that it shows as one, while the accessible name keeps it
    // single.
    EXPECT_EQ(w->FrameReward->title(), QStringLiteral("Rewards for Zoë && Ann"));
    EXPECT_EQ(w->FrameReward->accessibleName(), QStringLiteral("Rewards for Zoë & Ann"));
    EXPECT_EQ(w->FrameVideo->accessibleName(), QStringLiteral("Video & Review Lesson Options for Zoë & Ann"));
    // Looking at another student's options changes nothing: Cancel has nothing to ask.
    w->CmdCancelChanges->click();
    // Looking at Ben or Zoë stores and loads but changes nothing, and Cancel still makes the
    // opening's student current again.
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();
    EXPECT_EQ(CurrentStudent, QStringLiteral("teacher"));
}

TEST_F(FormOptionsFixture, CancelPutsUnstoredChangesBack) {
    FormOptions* w = open();
    w->CmdDevice->click();
    // Clicked but not stored by a Done; Cancel must put both the control and the file back to the
    // opening's 2.
    QTest::mouseClick(w->OptInputDevice[1], Qt::LeftButton);
    w->CmdCancelChanges->click();  // answered Yes
    EXPECT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(w->OptInputDevice[2]->isChecked());
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).AccessMethod, 2);
}

TEST_F(FormOptionsFixture, SwitchingStudentsStoresTheScreenForTheFirstAndShowsTheSecond) {
    StudentOptionsRecord a = calibrated();
    a.LayoutDirection = 1;
    StudentOptionsRecord b = calibrated();
    b.LayoutDirection = 3;
    b.RewardMode = 2;
    b.AnimationSpeed = 777;
    writeStudent(QStringLiteral("Ann"), a);
    writeStudent(QStringLiteral("Ben"), b);
    CurrentStudent = QStringLiteral("Ann");
    FormOptions* w = open();
    // Three entries: teacher, Ann and Ben.
    ASSERT_EQ(w->ListLogonOptions->count(), 3);
    EXPECT_EQ(w->ListLogonOptions->currentItem()->text(), QStringLiteral("Ann"));
    // Changed on screen, not stored by a Done.
    QTest::mouseClick(w->OptLayout[2], Qt::LeftButton);
    w->TextSpeed->setText(QStringLiteral("4321"));
    // Leaving Ann stores what her screen shows, including changes no Done stored, before Ben's
    // file is loaded.
    clickListEntry(w->ListLogonOptions, QStringLiteral("Ben"));

    const StudentOptionsRecord annStored = readStudent(QStringLiteral("Ann"));
    EXPECT_EQ(annStored.LayoutDirection, 2);
    EXPECT_EQ(annStored.AnimationSpeed, 4321);
    // Ben's file is only read: it still equals the record written for him, and the window shows
    // its values.
    EXPECT_EQ(readStudent(QStringLiteral("Ben")), b);
    EXPECT_EQ(CurrentStudent, QStringLiteral("Ben"));
    EXPECT_EQ(StudentOptions, b);
    EXPECT_TRUE(w->OptLayout[3]->isChecked());
    EXPECT_TRUE(w->OptReward[2]->isChecked());
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("777"));
    EXPECT_EQ(w->CmdSummary->text(), QStringLiteral("Summary of options set for Ben"));
    EXPECT_EQ(w->CmdSummary->accessibleName(), QStringLiteral("Summary of options set for Ben"));
    EXPECT_TRUE(p.messages.texts.isEmpty()) << p.messages.texts.join(u'|').toStdString();
}

TEST_F(FormOptionsFixture, ADamagedFileOfTheStudentPickedSwitchesNobody) {
    writeStudent(QStringLiteral("Ann"), calibrated());
    // Two lines are too few for an option file, so loading Ben fails.
    p.writeFile(QStringLiteral("Ben.lgn"), " 1 \r\n 2 \r\n");
    CurrentStudent = QStringLiteral("Ann");
    FormOptions* w = open();
    // Ann's screen now differs from her file, so the attempted switch has something to store.
    QTest::mouseClick(w->OptFeedback[1], Qt::LeftButton);
    clickListEntry(w->ListLogonOptions, QStringLiteral("Ben"));
    // A single message, naming the damaged file.
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].contains(QStringLiteral("Ben.lgn"))) << p.messages.texts[0].toStdString();
    EXPECT_EQ(CurrentStudent, QStringLiteral("Ann"));
    EXPECT_EQ(w->ListLogonOptions->currentItem()->text(), QStringLiteral("Ann"));
    EXPECT_EQ(w->CmdSummary->text(), QStringLiteral("Summary of options set for Ann"));
    EXPECT_TRUE(w->OptFeedback[1]->isChecked());
    // Ann's screen was stored before the switch was tried; Ben's file is as it was.
    EXPECT_EQ(readStudent(QStringLiteral("Ann")).FeedbackMode, 1);
    EXPECT_EQ(p.readFile(QStringLiteral("Ben.lgn")), QByteArray(" 1 \r\n 2 \r\n"));
}

TEST_F(FormOptionsFixture, AFailedSaveSaysSoAndLeavesEverythingWhereItWas) {
    writeStudent(QStringLiteral("Ann"), calibrated());
    FormOptions* w = open();
    const QByteArray before = p.readFile(QStringLiteral("teacher.lgn"));
    // From here on, writes go to the half-writing file system; the checks below find teacher.lgn
    // as it was after each failed save.
    HalfWritingFileSystem full;
    InstalledFileSystem installed(full);

    w->CmdReward->click();
    QTest::mouseClick(w->OptReward[2], Qt::LeftButton);
    w->CmdRewardDone->click();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].contains(QStringLiteral("teacher.lgn"))) << p.messages.texts[0].toStdString();
    EXPECT_TRUE(w->FrameReward->isVisible());
    // The options in memory keep the stored reward, not the one clicked.
    EXPECT_EQ(StudentOptions.RewardMode, 1);

    // Neither a change of student nor the main menu goes past it.
    w->CmdRewardDone->click();
    EXPECT_TRUE(w->FrameReward->isVisible());
    // The panel is left by hand, since its Done will not leave while the save fails.
    w->FrameReward->hide();
    w->FrameAllOptions->show();
    // Switching student saves first; that fails again, so teacher stays current and selected.
    clickListEntry(w->ListLogonOptions, QStringLiteral("Ann"));
    EXPECT_EQ(CurrentStudent, QStringLiteral("teacher"));
    EXPECT_EQ(w->ListLogonOptions->currentItem()->text(), QStringLiteral("teacher"));
    w->CmdDone->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(form(FormId::Main)->isVisible());
    // Four messages: the two Dones, the switch and the main menu each reported the failed save.
    EXPECT_EQ(p.messages.texts.size(), 4);
    EXPECT_EQ(p.readFile(QStringLiteral("teacher.lgn")), before);
}

// The student on screen was removed at another computer: the save says so and brings nobody back,
// and the teacher can still go to another student or to the main menu.
TEST_F(FormOptionsFixture, AStudentRemovedElsewhereIsNotBroughtBackAndDoesNotHoldTheWindow) {
    writeStudent(QStringLiteral("Ann"), calibrated());
    writeStudent(QStringLiteral("Ben"), calibrated());
    CurrentStudent = QStringLiteral("Ann");
    FormOptions* w = open();
    // Removed on disk while the window is open, as another computer would do it.
    ASSERT_TRUE(QFile::remove(p.path(QStringLiteral("Ann.lgn"))));
    w->CmdReward->click();
    QTest::mouseClick(w->OptReward[2], Qt::LeftButton);
    w->CmdRewardDone->click();
    // The save names the missing student and does not create her file again.
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(p.messages.texts[0].startsWith(
        QStringLiteral("The options of Ann were not saved: Ann is no longer in the data folder")))
        << p.messages.texts[0].toStdString();
    // Unlike a failed write, this failure closes the panel and lets the window go on to another
    // student and to the main menu.
    EXPECT_TRUE(w->FrameAllOptions->isVisible());
    clickListEntry(w->ListLogonOptions, QStringLiteral("Ben"));
    EXPECT_EQ(CurrentStudent, QStringLiteral("Ben"));
    w->CmdDone->click();
    EXPECT_TRUE(form(FormId::Main)->isVisible());
    EXPECT_FALSE(QFile::exists(p.path(QStringLiteral("Ann.lgn"))));
}

TEST_F(FormOptionsFixture, JumpStartRefusesAFullTaskLengthNamingOnlyTheSmallest) {
    FormOptions* w = open();
    const QByteArray before = p.readFile(QStringLiteral("teacher.lgn"));
    w->CmdHeadStart->click();
    // Every box on the three-task and the four-task rows.
    for (int n : {3, 4}) {
        for (int j = 1; j <= n; ++j) QTest::mouseClick(w->CheckHeadStart[n][j], Qt::LeftButton);
    }
    w->CmdHeadStartDone->click();
    // Both rows are full, but only the smaller, 3, is named, and nothing is written.
    EXPECT_EQ(p.messages.texts, QStringList{QStringLiteral("On 3 Tasks, every box is checked.  This is not allowed")});
    EXPECT_TRUE(w->FrameHeadStart->isVisible());
    EXPECT_EQ(p.readFile(QStringLiteral("teacher.lgn")), before);

    // Two of the three, and none of the four: stored as ticked.
    QTest::mouseClick(w->CheckHeadStart[3][2], Qt::LeftButton);
    for (int j = 1; j <= 4; ++j) QTest::mouseClick(w->CheckHeadStart[4][j], Qt::LeftButton);
    w->CmdHeadStartDone->click();
    EXPECT_EQ(p.messages.texts.size(), 1);
    EXPECT_FALSE(w->FrameHeadStart->isVisible());
    const StudentOptionsRecord stored = readStudent(QStringLiteral("teacher"));
    EXPECT_EQ(stored.JumpStart[3][1], 1);
    EXPECT_EQ(stored.JumpStart[3][2], 0);
    EXPECT_EQ(stored.JumpStart[3][3], 1);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(stored.JumpStart[4][j], 0) << j;
}

TEST_F(FormOptionsFixture, TheSpeedBoxTakesDigitsOnlyAndNoTenthDigitWhenLeft) {
    FormOptions* w = open();
    w->CmdSpeed->click();
    // The window must be active for the box's focus to count when keys arrive.
    QApplication::setActiveWindow(w);
    w->TextSpeed->setFocus();
    w->TextSpeed->setText(QStringLiteral("12"));
    // The cursor goes to the end so that typed digits are appended.
    w->TextSpeed->end(false);
    // A letter, a minus and a space are all refused.
    QTest::keyClick(w->TextSpeed, Qt::Key_A);
    QTest::keyClick(w->TextSpeed, Qt::Key_Minus);
    QTest::keyClick(w->TextSpeed, Qt::Key_Space);
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("12"));
    QTest::keyClick(w->TextSpeed, Qt::Key_3);
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("123"));
    // Pasted text goes through the same door.
    QGuiApplication::clipboard()->setText(QStringLiteral("4x"));
    w->TextSpeed->paste();
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("123"));
    QGuiApplication::clipboard()->setText(QStringLiteral("456"));
    w->TextSpeed->paste();
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("123456"));

    // A tenth digit can be typed, an eleventh cannot; leaving the box then says why, once, and
    // the focus comes back.
    QTest::keyClicks(w->TextSpeed, QStringLiteral("78901"));
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("1234567890"));
    EXPECT_TRUE(p.messages.texts.isEmpty());
    // A Tab move away from the box runs its leaving check; the event pass lets the message and the
    // return of focus happen.
    w->CmdSpeedDone->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(p.messages.texts, QStringList{kSpeedMessage});
    EXPECT_TRUE(w->TextSpeed->hasFocus());

    // Stored only as 1 to 9 digits: Done refuses and the panel stays.
    w->CmdSpeedDone->click();
    EXPECT_TRUE(w->FrameSpeed->isVisible());
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).AnimationSpeed, 5000);
    EXPECT_EQ(p.messages.texts.last(), kSpeedMessage);
    // Taking off the last digit leaves nine, 123456789, which Done stores.
    QTest::keyClick(w->TextSpeed, Qt::Key_Backspace);
    w->CmdSpeedDone->click();
    EXPECT_FALSE(w->FrameSpeed->isVisible());
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).AnimationSpeed, 123456789);

    // An empty box is refused on leaving too.
    w->CmdSpeed->click();
    w->TextSpeed->setFocus();
    w->TextSpeed->clear();
    // Counting from here shows the empty box adds exactly one message.
    const auto shown = p.messages.texts.size();
    w->CmdSpeedDone->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(p.messages.texts.size(), shown + 1);
    EXPECT_EQ(p.messages.texts.last(), kSpeedMessage);
}

TEST_F(FormOptionsFixture, FasterAndSlowerStepByTheValue) {
    FormOptions* w = open();
    w->CmdSpeed->click();
    struct Case {
        const char* value;
        const char* faster;
        const char* slower;
    };
    // Each row gives a value and what Faster and Slower make of it: from 100 the steps are 10 down
    // and 100 up, from 10 they are 1 down and 10 up, from 101 both are 100; from 0 Faster stays at
    // 0 and Slower gives 1.
    const Case cases[] = {{"100", "90", "200"}, {"10", "9", "20"}, {"101", "1", "201"}, {"0", "0", "1"}};
    QStringList faster, slower;
    // Faster and Slower are offered while the speed is shown: Show Speed has returned at once,
    // and the demonstration goes on frame by frame.
    w->CmdTestSpeed->click();
    EXPECT_EQ(w->DemoRunning, 1);
    // One tick of the clock lets the first frame run, after which the step buttons are enabled.
    p.clock.advance(0.1);
    EXPECT_TRUE(w->CmdSpeedFaster->isEnabled());
    EXPECT_FALSE(w->CmdTestSpeed->isEnabled());
    for (const Case& c : cases) {
        w->TextSpeed->setText(QString::fromLatin1(c.value));
        w->CmdSpeedFaster->click();
        faster.append(w->TextSpeed->text());
        w->TextSpeed->setText(QString::fromLatin1(c.value));
        w->CmdSpeedSlower->click();
        slower.append(w->TextSpeed->text());
    }
    w->CmdStopTest->click();
    EXPECT_EQ(w->DemoRunning, 0);
    ASSERT_EQ(faster.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(faster[i], QString::fromLatin1(cases[i].faster)) << cases[i].value;
        EXPECT_EQ(slower[i], QString::fromLatin1(cases[i].slower)) << cases[i].value;
    }
    // Only the Faster from 0 complained.
    EXPECT_EQ(p.messages.texts, QStringList{QStringLiteral("Can't go any faster")});
    // Clicking Faster and Slower changed the speed, which counts as one change.
    EXPECT_EQ(w->OptionsChanged, 1);
    // Stopped: Show Speed again, the others not.
    EXPECT_TRUE(w->CmdTestSpeed->isEnabled());
    EXPECT_FALSE(w->CmdStopTest->isEnabled());
    EXPECT_FALSE(w->CmdSpeedFaster->isEnabled());
    EXPECT_FALSE(w->CmdSpeedSlower->isEnabled());
    EXPECT_FALSE(w->CmdCalibrate->isEnabled());
}

TEST_F(FormOptionsFixture, TheDemonstrationMovesAtThePaceOfTheBoxAndReadsItAtEveryFrame) {
    FormOptions* w = open();
    w->CmdSpeed->click();
    // A count of the delay loop takes 10 ns here: a one-twip step at 5000 is 5001 counts and the
    // drawing of a twip (8 us), 58.01 us; at 42, 8.43 us.
    KilltimeSecondsPerCount = 1e-8;
    // Frames come once per refresh period of the test screen.
    const double frame = p.screen.frameSeconds();
    w->CmdTestSpeed->click();
    EXPECT_EQ(w->DemoRunning, 1);
    EXPECT_EQ(w->speedBoxLeftTwips(), 25);  // the click has returned; nothing has moved yet
    p.clock.advance(frame);
    EXPECT_EQ(w->speedBoxLeftTwips(), 26);  // each frame moves it, the first by one step
    // A tenth of a second after the first frame: 1723 steps of 58.01 us.
    p.clock.advance(0.1 + frame / 10);
    // 0.1 s divided by 58.01 us is 1723.8, and only whole steps are taken.
    EXPECT_EQ(w->speedBoxLeftTwips(), 25 + 1723);

    // The box is read at the next frame: from the frame before on, 8.43 us a step. 11862 steps
    // in a tenth of a second take the box to the strip's end (25 + 405 + 5570 = 6000) twice,
    // each time on from one twip right of the start: 13585 steps in all end at 2470.
    w->TextSpeed->setText(QStringLiteral("42"));
    // The extremes over six frames show the box never leaves the strip: never back at its start,
    // never past the end less its own 405-twip width.
    int least = 6000, most = 0;
    for (int i = 0; i < 6; ++i) {
        p.clock.advance(frame);
        least = std::min(least, w->speedBoxLeftTwips());
        most = std::max(most, w->speedBoxLeftTwips());
    }
    EXPECT_EQ(w->speedBoxLeftTwips(), 2470);
    EXPECT_GE(least, 26);
    EXPECT_LE(most, 6000 - 405);

    // Stopping puts the box back at its start at once, and later time moves nothing.
    w->CmdStopTest->click();
    EXPECT_EQ(w->DemoRunning, 0);
    EXPECT_EQ(w->speedBoxLeftTwips(), 25);
    EXPECT_EQ(w->PicSpeed->x(), 2);  // 25 twips at 15 a pixel
    p.clock.advance(1.0);
    EXPECT_EQ(w->speedBoxLeftTwips(), 25);
}

TEST_F(FormOptionsFixture, TheDemonstrationStopsWhenItsPanelOrTheWindowIsLeft) {
    FormOptions* w = open();
    const double frame = p.screen.frameSeconds();
    // The speed panel's Done, and the speech window opened over the options (which hides them).
    const std::vector<std::function<void()>> leaves = {[w] { w->CmdSpeedDone->click(); },
                                                       [w] { w->CmdInstallSynth_Click(); }};
    for (size_t i = 0; i < leaves.size(); ++i) {
        SCOPED_TRACE(i);
        w->CmdSpeed->click();
        w->CmdTestSpeed->click();
        p.clock.advance(5 * frame);
        ASSERT_GT(w->speedBoxLeftTwips(), 25);
        leaves[i]();
        // One more frame after leaving would move the box if the demonstration still ran.
        p.clock.advance(frame);
        EXPECT_EQ(w->DemoRunning, 0);
        EXPECT_EQ(w->speedBoxLeftTwips(), 25);
    }
}

TEST_F(FormOptionsFixture, ClearingTheBoxEndsTheDemonstrationAndShowSpeedStartsItAgain) {
    FormOptions* w = open();
    w->CmdSpeed->click();
    const double frame = p.screen.frameSeconds();
    w->CmdTestSpeed->click();
    p.clock.advance(10 * frame);
    w->TextSpeed->clear();
    EXPECT_EQ(w->DemoRunning, 1);
    p.clock.advance(frame);  // the next frame reads the empty box
    EXPECT_EQ(w->DemoRunning, 0);
    EXPECT_TRUE(w->CmdTestSpeed->isEnabled());
    // Faster, as nothing runs now, starts it again from the empty box's 0.
    w->CmdSpeedFaster->click();
    // The empty box counts as 0, and Faster from 0 stays at 0 but still starts the demonstration.
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("0"));
    EXPECT_EQ(w->DemoRunning, 1);
    w->CmdStopTest->click();
    EXPECT_EQ(w->DemoRunning, 0);
}

TEST_F(FormOptionsFixture, MainMenuDuringShowSpeedStoresAndLeavesAtOnce) {
    FormOptions* w = open();
    // A QPointer becomes null once the window is deleted, so the test can see the deferred delete
    // happen.
    QPointer<FormOptions> alive(w);
    w->CmdSpeed->click();
    w->TextSpeed->setText(QStringLiteral("2500"));
    w->CmdTestSpeed->click();
    p.clock.advance(50 * p.screen.frameSeconds());
    // Main Menu stores the speed shown and unloads the window while the demonstration runs.
    w->CmdDone->click();
    EXPECT_EQ(w->DemoRunning, 0);
    EXPECT_TRUE(form(FormId::Main)->isVisible());
    EXPECT_FALSE(isFormLoaded(FormId::Options));
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).AnimationSpeed, 2500);
    // The window is deleted later, so posted deletes are run by hand before checking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    // The demonstration's timer went with the window: time going on runs nothing of it.
    p.clock.advance(1.0);
}

TEST_F(FormOptionsFixture, ClosingTheWindowDuringACalibrationStoresAndLeavesOnceItHasReturned) {
    FormOptions* w = open();
    QPointer<FormOptions> alive(w);
    w->CmdSpeed->click();
    w->CmdTestSpeed->click();
    int passes = 0;
    // The calibration's measuring loop lets events run between its measurements.
    p.pump.script = [&](bool) {
        ++passes;
        // At the twentieth pass the calibration is still measuring: Main Menu is disabled, and the
        // close must neither delete the window nor hide it yet.
        if (passes == 20) {
            EXPECT_FALSE(w->CmdDone->isEnabled());
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_FALSE(alive.isNull());
            EXPECT_TRUE(w->isVisible());
        }
    };
    // The click returns only once the calibration has ended, and only then are the store and the
    // leaving asked for by the close carried out.
    w->CmdCalibrate->click();
    EXPECT_GE(passes, 20);
    EXPECT_FALSE(alive.isNull());
    EXPECT_EQ(w->DemoRunning, 0);
    EXPECT_TRUE(form(FormId::Main)->isVisible());
    EXPECT_FALSE(isFormLoaded(FormId::Options));
    // The value being tried when the window was closed was stored.
    const auto stored = readStudent(QStringLiteral("teacher")).AnimationSpeed;
    EXPECT_GT(stored, 0);
    // Every value the calibration tries is a multiple of 100, as the list in the next test shows.
    EXPECT_EQ(stored % 100, 0);
}

TEST_F(FormOptionsFixture, ResetSpeedTriesTheValuesOfTheCalibrationOnTheFakeClock) {
    FormOptions* w = open();
    w->CmdSpeed->click();
    // Each step of the box costs 10 us and each count of the delay 10 ns: 200 steps take a
    // quarter of a second from 124000 on.
    w->speedDelay = [this](double n) {
        // At n = 124000 a step takes 10 us + 124000 x 10 ns = 1.25 ms, and 200 steps take 0.25 s.
        p.clock.advance(0.00001 + n * 0.00000001);
        return n;
    };
    QStringList shown;
    int calibrationPasses = 0;
    int extraClicks = 0;
    // Shown meanwhile, the demonstration (whose frames come as the clock moves) leaves the box
    // to the calibration.
    w->CmdTestSpeed->click();
    int demonstrationMoves = 0;
    p.pump.script = [&](bool) {
        const QString text = w->TextSpeed->text();
        ++calibrationPasses;
        // Only changes are recorded, so the list holds each value tried once, in order.
        if (shown.isEmpty() || shown.back() != text) shown.append(text);
        EXPECT_EQ(w->CmdCalibrate->text(), QStringLiteral("Calculating...  Please Wait"));
        EXPECT_FALSE(w->CmdTestSpeed->isEnabled());
        EXPECT_FALSE(w->CmdSpeedFaster->isEnabled());
        // A box more than 200 twips from its start would mean the demonstration took frames while
        // the calibration ran.
        if (w->speedBoxLeftTwips() > 25 + 200) ++demonstrationMoves;
        // A second click while it runs is no second calibration.
        if (calibrationPasses == 30 && extraClicks++ == 0) w->CmdCalibrate->click();
    };
    w->CmdCalibrate->click();  // runs the whole calibration before it returns
    p.pump.script = nullptr;
    EXPECT_EQ(demonstrationMoves, 0);
    EXPECT_EQ(w->DemoRunning, 1);
    w->CmdStopTest->click();
    QStringList expected;
    // Steps of 100 up to 2000, then of 1000 up to 100000, then of 10000; 130000 is the first value
    // tried above 124000, from where 200 steps take a quarter of a second.
    for (int v = 0; v <= 2000; v += 100) expected.append(QString::number(v));
    for (int v = 3000; v <= 100000; v += 1000) expected.append(QString::number(v));
    for (int v = 110000; v <= 130000; v += 10000) expected.append(QString::number(v));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(w->TextSpeed->text(), QStringLiteral("130000"));
    EXPECT_EQ(w->CmdCalibrate->text(), QStringLiteral("Reset Speed"));
    EXPECT_TRUE(w->CmdDone->isEnabled());
    // A calibration changes the speed, so it counts as a change.
    EXPECT_EQ(w->OptionsChanged, 1);
    // Only in the box until a Done stores it.
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).AnimationSpeed, 5000);
    w->CmdSpeedDone->click();
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).AnimationSpeed, 130000);
}

TEST_F(FormOptionsFixture, TheSummaryStatesTheStoredOptionsInWords) {
    StudentOptionsRecord o = calibrated();
    o.AccessMethod = 3;
    o.ScanInterval = 4;
    o.VideoBeforeTask = 2;
    o.VideoButton = 1;
    o.JumpStart[3][1] = 1;
    o.JumpStart[5][2] = 1;
    // A shuffle mode without wording gives the line's heading followed by nothing.
    o.ShuffleMode = 9;
    writeStudent(QStringLiteral("teacher"), o);
    FormOptions* w = open();
    w->CmdSummary->click();
    EXPECT_TRUE(w->FrameSummary->isVisible());
    EXPECT_FALSE(w->FrameAllOptions->isVisible());
    EXPECT_EQ(w->labelSummaryTitle->text(), QStringLiteral("Summary of options set for teacher"));
    EXPECT_EQ(w->LabelSummary[0]->text(),
              QStringLiteral("Switch / Mouse Setting:   Timed scanning with an interval of 4 seconds"));
    EXPECT_EQ(w->LabelSummary[5]->text(), QStringLiteral("Video Clip Setting:   DON'T play the video clip before "
                                                         "each task and show the play video button"));
    // Two ticked boxes are counted.
    EXPECT_EQ(w->LabelSummary[9]->text(), QStringLiteral("Jump Start:   There are 2 jump start setting(s)"));
    EXPECT_EQ(w->LabelSummary[8]->text(), QStringLiteral("Picture Shuffling Sequence:   "));
    // Stacked: each line's top 55 twips (3 or 4 pixels) below the bottom of the one above.
    for (int i = 1; i < 13; ++i) {
        const QRect above = w->LabelSummary[i - 1]->geometry();
        const QRect line = w->LabelSummary[i]->geometry();
        EXPECT_EQ(line.left(), above.left());
        EXPECT_EQ(line.size(), above.size());
        // 55 twips at 15 twips a pixel is 3.67 pixels, so the gap is 3 or 4 depending on how each
        // top rounds.
        EXPECT_GE(line.top() - (above.top() + above.height()), 3) << i;
        EXPECT_LE(line.top() - (above.top() + above.height()), 4) << i;
    }
    // Every line fits the panel.
    for (QLabel* l : w->LabelSummary) {
        EXPECT_TRUE(w->FrameSummary->rect().contains(l->geometry()))
            << l->geometry().x() << "," << l->geometry().y() << " " << l->width() << "x" << l->height() << " in "
            << w->FrameSummary->width() << "x" << w->FrameSummary->height();
    }
    w->CmdSummaryBack->click();
    EXPECT_FALSE(w->FrameSummary->isVisible());
    EXPECT_TRUE(w->FrameAllOptions->isVisible());

    // A change counts once its Done has stored it.
    w->CmdHeadStart->click();
    QTest::mouseClick(w->CheckHeadStart[3][1], Qt::LeftButton);
    QTest::mouseClick(w->CheckHeadStart[5][2], Qt::LeftButton);
    w->CmdSummary->click();
    EXPECT_EQ(w->LabelSummary[9]->text(), QStringLiteral("Jump Start:   There are 2 jump start setting(s)"));
    w->CmdSummaryBack->click();
    w->CmdHeadStart->click();
    w->CmdHeadStartDone->click();
    w->CmdSummary->click();
    EXPECT_EQ(w->LabelSummary[9]->text(), QStringLiteral("Jump Start:   There are no jump start settings"));
}

TEST_F(FormOptionsFixture, EveryControlIsNamedAndTheColoursAreTheirs) {
    FormOptions* w = open();
    // Each button, slider, line edit and list must have an accessible name and take Tab focus, so
    // the whole window can be used by keyboard and screen reader.
    for (auto* c : w->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QSlider*>(c) || qobject_cast<QLineEdit*>(c) ||
            qobject_cast<QListWidget*>(c)) {
            EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
            EXPECT_NE(c->focusPolicy() & Qt::TabFocus, 0) << c->objectName().toStdString();
        }
    }
    const char* colours[] = {"Black", "Red", "Green", "Blue", "Purple", "White"};
    // OptionBC is used from index 1; each colour's accessible name is the colour, and its object
    // name carries the index.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(w->OptionBC[i]->accessibleName(), QString::fromLatin1(colours[i - 1]));
        EXPECT_EQ(w->OptionBC[i]->objectName(), QStringLiteral("OptionBC%1").arg(i));
    }
    EXPECT_EQ(w->OptInputDevice[4]->accessibleName(),
              QStringLiteral("Option 4: Drag & Drop.  Use the mouse to drag & drop the pictures."));
    EXPECT_EQ(w->CmdVideo->accessibleName(), QStringLiteral("Video & Review Lesson Options"));
    EXPECT_EQ(w->CheckHeadStart[10][10]->objectName(), QStringLiteral("CheckHeadStart10_10"));
}

TEST_F(FormOptionsFixture, KeyboardAloneSetsAnOption) {
    FormOptions* w = open();
    QApplication::setActiveWindow(w);
    w->CmdDevice->setFocus();
    QTest::keyClick(w->CmdDevice, Qt::Key_Return);
    EXPECT_TRUE(w->FrameInputDevice->isVisible());
    // The focus is on the chosen option; the arrow keys choose another.
    QWidget* focused = QApplication::focusWidget();
    // Opening the panel puts focus on the option already chosen, 2 in the calibrated record.
    ASSERT_EQ(focused, w->OptInputDevice[2]);
    // Down moves to the next radio button and checks it.
    QTest::keyClick(focused, Qt::Key_Down);
    EXPECT_TRUE(w->OptInputDevice[3]->isChecked());
    w->CmdDeviceDone->setFocus();
    QTest::keyClick(w->CmdDeviceDone, Qt::Key_Space);
    EXPECT_EQ(readStudent(QStringLiteral("teacher")).AccessMethod, 3);
    // After the Done, focus goes back to the button that opened the panel.
    EXPECT_EQ(QApplication::focusWidget(), w->CmdDevice);
}

TEST_F(FormOptionsFixture, TheSpeechWindowsOpenFromTheOptionsAndCloseBackToThem) {
    FormOptions* w = open();
    w->CmdTestSynth->click();
    EXPECT_FALSE(w->isVisible());
    auto* test = qobject_cast<FormTestSpeech*>(form(FormId::TestSpeech));
    ASSERT_TRUE(test->isVisible());
    EXPECT_EQ(test->windowTitle(), QStringLiteral("Test Synthesized Speech"));
    test->CmdTestSpeech->click();
    // Speech goes to the test platform, which records each text spoken.
    EXPECT_EQ(p.speech.spoken, QStringList{QStringLiteral("this is a test")});
    test->CmdCloseSpeech->click();
    QApplication::processEvents();
    // Closing unloads the speech window and shows the options again.
    EXPECT_FALSE(isFormLoaded(FormId::TestSpeech));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->FrameAllOptions->isVisible());

    // The engine check reports a kind of problem and a detail; the window's status text and
    // install command follow from them.
    p.speech.engine = {SpeechEngineCheck::Problem::EngineMissing, QStringLiteral("its data was not found")};
    w->CmdInstallSynth->click();
    auto* install = qobject_cast<FormSpeech*>(form(FormId::Speech));
    ASSERT_TRUE(install->isVisible());
    EXPECT_EQ(install->windowTitle(), QStringLiteral("Speech"));
    QApplication::processEvents();
    // Opening the window checks the engine once, during its event pass.
    EXPECT_EQ(p.speech.checks, 1);
    EXPECT_TRUE(install->LabSpeechStatus->text().contains(QStringLiteral("libespeak-ng1 and espeak-ng-data")));
    EXPECT_TRUE(install->LabSpeechStatus->text().contains(QStringLiteral("its data was not found")));
    EXPECT_EQ(install->TextInstallCommand->text(), QStringLiteral("sudo apt install libespeak-ng1 espeak-ng-data"));
    install->CmdCopyCommand->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), install->TextInstallCommand->text());

    // A missing voice asks only for the voice data to be reinstalled.
    p.speech.engine = {SpeechEngineCheck::Problem::NoVoice, QStringLiteral("no voice for \"en-us\"")};
    install->CmdCheckSpeech->click();
    EXPECT_TRUE(install->LabSpeechStatus->text().contains(QStringLiteral("no English voice")));
    EXPECT_EQ(install->TextInstallCommand->text(), QStringLiteral("sudo apt install --reinstall espeak-ng-data"));
    // A default check result means nothing is missing.
    p.speech.engine = {};
    install->CmdCheckSpeech->click();
    EXPECT_TRUE(install->LabSpeechStatus->text().startsWith(
        QStringLiteral("The speech engine eSpeak NG and an English voice are installed")));
    install->CmdInstallClose->click();
    QApplication::processEvents();
    EXPECT_FALSE(isFormLoaded(FormId::Speech));
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
