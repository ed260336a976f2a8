/*
 * Drives the maintenance window's audio recorders through clicks on a Workshop fixture, the
 * narration of picture step 3, the introduction of task step 4 and an overlay prompt. The platform
 * doubles in p act as microphone, player, clock, message boxes and program launcher. Each test
 * reaches a wizard step with a helper and starts and stops recordings. It moves the fake clock
 * past the 15-second limit and checks button states, the recorder's "save" log, the player's log,
 * the temporary wave files and the name that the saved picture or task file records. The window's
 * RecordingActive flag is shared by all recorders, so only one recording runs at a time.
 */
#include "WorkshopFixture.h"

#include "app/PictureWidgets.h"
#include "audio/MultimediaCommands.h"
#include "maintenance/RecordingControls.h"
#include "maintenance/WorkshopFiles.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// The recorders of the picture wizard's step 3 and the task wizard's step 4 on the doubles: the
// fake recorder writes a short tone (or silence, or nothing without a microphone), the fake clock
// runs the 15-second limit, the fake player says what was played.
struct Recorders : Workshop {
    // The base SetUp runs first so the workshop exists. The two pictures and the task that uses
    // them as its two steps are written before open(), so the window lists them when the helpers
    // below highlight them by their list text.
    void SetUp() override {
        Workshop::SetUp();
        picture(QStringLiteral("320000001"), QStringLiteral("Hygiene"), QStringLiteral("Wetting the brush"));
        picture(QStringLiteral("320000002"), QStringLiteral("Hygiene"), QStringLiteral("Brushing"));
        task(QStringLiteral("222222222"), QStringLiteral("Brushing teeth"), QStringLiteral("Hygiene"),
             {QStringLiteral("generated_pic_320000001.stp"), QStringLiteral("generated_pic_320000002.stp")});
        open();
    }
    // Sends close to every multimedia device, so a recording a test leaves open does not carry
    // into the next test.
    ~Recorders() override { mciSendString(QStringLiteral("close all")); }

    // Picture step 3 of "Wetting the brush".
    void toNarrationStep() {
        // Goes through picture maintenance, highlights the picture, opens it for change and moves
        // forward twice. An ASSERT inside a helper returns only from the helper, so the calling
        // test keeps running after a failed navigation.
        w->CmdTMPics->click();
        highlight(w->ListPics, QStringLiteral("Hygiene: Wetting the brush"));
        w->CmdModifyPic->click();
        w->CmdPicStepForward2->click();
        w->CmdPicForward3->click();
        ASSERT_EQ(frame(), w->FrameSelectPic3) << lastMessage().toStdString();
    }

    // Task step 4 of "Brushing teeth".
    void toIntroductionStep() {
        // Goes through task maintenance, opens the existing task and presses Next three times. The
        // highlighted text must match the list entry exactly, two spaces before "2 Steps"
        // included.
        w->CmdTMTasks->click();
        highlight(w->ListTasks, QStringLiteral("Hygiene==> Brushing teeth:  2 Steps"));
        w->CmdExistingTask->click();
        w->CmdNextTask2->click();
        w->CmdMaint2Next->click();
        w->Cmdtask2Next3->click();
        ASSERT_EQ(frame(), w->FrameMaint4) << lastMessage().toStdString();
    }

    // Moves the fake clock and lets the timer look at it.
    static void after(TestPlatform& p, RecordTimer* timer, double seconds) {
        // Nothing waits in real time. The timer looks at the fake clock only when check() is
        // called, so after(p, t, 14.9) followed by after(p, t, 0.1) brings it to exactly 15.0
        // seconds.
        p.clock.advance(seconds);
        timer->check();
    }

    // Entries in the player's log look like "async <path>", one for each play.
    QStringList played() const { return p.wave.log; }
    // Keeps only the recorder's "save <path>" entries, so the count is the number of recordings
    // that were written.
    QStringList saves() const { return p.audio.log.filter(QStringLiteral("save ")); }

    // Reads the picture file back with the editor's reader and returns the wave name it stores.
    // "(unreadable)" makes a failed read show in the assertion rather than as a null dereference.
    QString narrationLine() const {
        auto record = readPictureFile(QStringLiteral("generated_pic_320000001.stp"), PictureReaders::editor);
        return record ? record->StepWaveFile : QStringLiteral("(unreadable)");
    }
    QString introLine() const {
        // Reads the task's introduction name back in the same way, from the task file written by a
        // save.
        auto record = readTaskFile(QStringLiteral("generated_task_222222222.tsk"), TaskReaders::editor);
        return record ? record->TaskIntroFile : QStringLiteral("(unreadable)");
    }

    // The step-3 buttons a narration recording disables, as "on"/"off".
    QString stepButtons() const {
        QStringList states;
        for (QPushButton* b : {w->CmdPicback2, w->CmdSaveExit, w->CmdExitNoSave, w->CmdTrouble, w->CmdEraseRecording})
            states.append(b->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
        return states.join(u' ');
    }
};

TEST_F(Recorders, ANarrationNotStoppedEndsAfterFifteenSecondsUnheardTheStopControlPlaysIt) {
    toNarrationStep();
    EXPECT_EQ(stepButtons(), QStringLiteral("on on on on off"));  // no narration yet: nothing to erase

    // Starting the recording sets RecordingActive, arms TimerRecord at 15000 ms, shows stop in
    // place of start and play, and disables all five step buttons.
    w->PicStartRecordingAuditory->click();
    EXPECT_EQ(w->RecordingActive, 1);
    EXPECT_TRUE(w->TimerRecord->isEnabled());
    EXPECT_EQ(w->TimerRecord->interval(), 15000);
    EXPECT_FALSE(w->PicStopRecordingAuditory->isHidden());
    EXPECT_TRUE(w->PicStartRecordingAuditory->isHidden());
    EXPECT_TRUE(w->PicPlayRecordingAuditory->isHidden());
    EXPECT_EQ(stepButtons(), QStringLiteral("off off off off off"));

    // At 14.9 seconds the limit is not reached yet, so nothing is saved and the recording still
    // runs.
    after(p, w->TimerRecord, 14.9);
    EXPECT_EQ(w->RecordingActive, 1);
    EXPECT_TRUE(saves().isEmpty());
    // Another 0.1 seconds makes 15.0, which matches the 15000 ms interval. The timer ends the
    // recording and writes it to temp.wav in the workshop folder, and both the narration field and
    // the label name that full path.
    after(p, w->TimerRecord, 0.1);
    const QString temporary = p.path(QStringLiteral("temp.wav"));
    EXPECT_EQ(saves(), QStringList({QStringLiteral("save ") + temporary}));
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_FALSE(w->TimerRecord->isEnabled());
    EXPECT_TRUE(exists(QStringLiteral("temp.wav")));
    EXPECT_EQ(w->EditNarration, temporary);
    EXPECT_EQ(w->LabCurrentWaveFile->text(), temporary);
    EXPECT_TRUE(played().isEmpty());  // the time-out plays nothing
    EXPECT_TRUE(w->PicStopRecordingAuditory->isHidden());
    EXPECT_FALSE(w->PicStartRecordingAuditory->isHidden());
    EXPECT_FALSE(w->PicPlayRecordingAuditory->isHidden());
    EXPECT_EQ(stepButtons(), QStringLiteral("on on on on on"));
    EXPECT_TRUE(p.messages.texts.isEmpty()) << lastMessage().toStdString();

    // The stop control ends the next one and plays it at once; the timer can no longer end it.
    w->PicStartRecordingAuditory->click();
    // The second recording is stopped by hand after 3 seconds. That writes a second save and plays
    // the file asynchronously. The 20 seconds that follow pass the limit, but the save count stays
    // at 2 because stopping disarmed the timer.
    after(p, w->TimerRecord, 3.0);
    w->PicStopRecordingAuditory->click();
    EXPECT_EQ(saves().size(), 2);
    EXPECT_EQ(played(), QStringList({QStringLiteral("async ") + temporary}));
    after(p, w->TimerRecord, 20.0);
    EXPECT_EQ(saves().size(), 2);

    // Play plays it again; the save turns it into the picture's narration.
    w->PicPlayRecordingAuditory->click();
    EXPECT_EQ(played().size(), 2);
    // Saving and exiting turns temp.wav into pic_<number>.wav and stores that name in the picture
    // file. temp.wav no longer exists afterwards.
    w->CmdSaveExit->click();
    ASSERT_EQ(frame(), w->FrameTMPicSelect) << lastMessage().toStdString();
    EXPECT_EQ(narrationLine(), QStringLiteral("pic_320000001.wav"));
    EXPECT_TRUE(exists(QStringLiteral("pic_320000001.wav")));
    EXPECT_FALSE(exists(QStringLiteral("temp.wav")));
}

TEST_F(Recorders, TheLevelMeterFollowsTheMicrophoneWhileARecordingRuns) {
    toNarrationStep();
    p.audio.recordedLevel = 0.1f;  // -20 dBFS
    w->PicStartRecordingAuditory->click();
    // The meter starts at 0. It only changes when the timer's check reads the level, which here
    // comes 0.05 seconds later, and the test expects 67 for a level of 0.1.
    EXPECT_EQ(w->MeterAuditory->value(), 0);
    after(p, w->TimerRecord, 0.05);
    EXPECT_EQ(w->MeterAuditory->value(), 67);
    w->PicStopRecordingAuditory->click();
    // Stopping drops the value back to 0, while highest() keeps the peak of 67 that was reached
    // during the recording.
    EXPECT_EQ(w->MeterAuditory->value(), 0);
    EXPECT_EQ(w->MeterAuditory->highest(), 67);
    EXPECT_EQ(w->MeterAuditory->accessibleName(), QStringLiteral("Microphone level"));
    // The other recorders have their own bars, which stayed still.
    EXPECT_EQ(w->MeterIntro->highest(), 0);
}

TEST_F(Recorders, ErasingANarrationAndSavingWritesNoneRecordingAgainMakesANewOne) {
    toNarrationStep();
    w->PicStartRecordingAuditory->click();
    w->PicStopRecordingAuditory->click();
    ASSERT_TRUE(exists(QStringLiteral("temp.wav")));

    // The queued No answers the first confirmation, so temp.wav stays. The second click finds the
    // queue empty and the file is deleted.
    p.messages.answers.push_back(MessageBoxes::Answer::No);
    w->CmdEraseRecording->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure you want to delete the recorded wave file?"));
    EXPECT_TRUE(exists(QStringLiteral("temp.wav")));
    w->CmdEraseRecording->click();
    EXPECT_FALSE(exists(QStringLiteral("temp.wav")));
    // After an erase, the field and the label both read "None", play is hidden and erase is
    // disabled, so saving writes "None" into the picture file.
    EXPECT_EQ(w->EditNarration, QStringLiteral("None"));
    EXPECT_EQ(w->LabCurrentWaveFile->text(), QStringLiteral("None"));
    EXPECT_TRUE(w->PicPlayRecordingAuditory->isHidden());
    EXPECT_FALSE(w->CmdEraseRecording->isEnabled());
    w->CmdSaveExit->click();
    ASSERT_EQ(frame(), w->FrameTMPicSelect) << lastMessage().toStdString();
    EXPECT_EQ(narrationLine(), QStringLiteral("None"));

    // Opening the step again and recording makes erase available again, and the save brings back
    // the numbered wave name.
    toNarrationStep();
    w->PicStartRecordingAuditory->click();
    w->PicStopRecordingAuditory->click();
    EXPECT_TRUE(exists(QStringLiteral("temp.wav")));
    EXPECT_TRUE(w->CmdEraseRecording->isEnabled());
    w->CmdSaveExit->click();
    EXPECT_EQ(narrationLine(), QStringLiteral("pic_320000001.wav"));
}

// A recording that brings nothing (no microphone) keeps the narration made before: the picture
// saved afterwards still names it, and it can still be heard and erased.
TEST_F(Recorders, WithoutAMicrophoneTheNarrationMadeBeforeStays) {
    // The first pass leaves a narration, pic_320000001.wav, and its bytes are kept for the
    // byte-for-byte comparisons below.
    toNarrationStep();
    w->PicStartRecordingAuditory->click();
    w->PicStopRecordingAuditory->click();
    w->CmdSaveExit->click();
    ASSERT_EQ(narrationLine(), QStringLiteral("pic_320000001.wav"));
    const QByteArray narration = p.readFile(QStringLiteral("pic_320000001.wav"));

    toNarrationStep();  // opened again: the narration waits in temp.wav
    p.wave.log.clear();
    // With no microphone, start and stop write nothing new. temp.wav still holds the earlier
    // narration's bytes, and the label shows the stored name, not the temporary path.
    p.audio.hasMicrophone = false;
    w->PicStartRecordingAuditory->click();
    w->PicStopRecordingAuditory->click();
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_EQ(p.readFile(QStringLiteral("temp.wav")), narration);
    EXPECT_FALSE(w->PicPlayRecordingAuditory->isHidden());
    EXPECT_TRUE(w->CmdEraseRecording->isEnabled());
    EXPECT_EQ(w->LabCurrentWaveFile->text(), QStringLiteral("pic_320000001.wav"));
    // Exactly one message appears. It starts with "Nothing was recorded", points to the
    // Troubleshooting panel and ends by saying the earlier recording is kept.
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Nothing was recorded"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("\"Troubleshooting\"")));
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("The recording made before is kept.")));
    EXPECT_EQ(stepButtons(), QStringLiteral("on on on on on"));

    // The save keeps both the stored name and the unchanged bytes of the earlier narration.
    w->CmdSaveExit->click();
    ASSERT_EQ(frame(), w->FrameTMPicSelect) << lastMessage().toStdString();
    EXPECT_EQ(narrationLine(), QStringLiteral("pic_320000001.wav"));
    EXPECT_EQ(p.readFile(QStringLiteral("pic_320000001.wav")), narration);
}

// Without a narration before, a recording that brings nothing leaves none.
TEST_F(Recorders, WithoutAMicrophoneAndNoNarrationBeforeTheSaveWritesNone) {
    toNarrationStep();
    // With no earlier narration, nothing creates temp.wav. Play stays hidden, erase stays off and
    // the message does not claim that anything was kept.
    p.audio.hasMicrophone = false;
    w->PicStartRecordingAuditory->click();
    w->PicStopRecordingAuditory->click();
    EXPECT_FALSE(exists(QStringLiteral("temp.wav")));
    EXPECT_TRUE(played().isEmpty());
    EXPECT_TRUE(w->PicPlayRecordingAuditory->isHidden());
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_FALSE(lastMessage().contains(QStringLiteral("kept"))) << lastMessage().toStdString();
    EXPECT_EQ(stepButtons(), QStringLiteral("on on on on off"));
    w->CmdSaveExit->click();
    ASSERT_EQ(frame(), w->FrameTMPicSelect) << lastMessage().toStdString();
    EXPECT_EQ(narrationLine(), QStringLiteral("None"));
}

// The introduction recorder keeps an earlier recording in the same way, with temp_intro.wav and
// intro_222222222.wav in place of the narration's files.
TEST_F(Recorders, WithoutAMicrophoneTheIntroductionMadeBeforeStays) {
    toIntroductionStep();
    w->PicRecordWaveIntro->click();
    w->PicStopRecordingIntro->click();
    w->CmdTaskSave->click();
    ASSERT_EQ(introLine(), QStringLiteral("intro_222222222.wav"));
    const QByteArray introduction = p.readFile(QStringLiteral("intro_222222222.wav"));

    toIntroductionStep();
    p.audio.hasMicrophone = false;
    w->PicRecordWaveIntro->click();
    w->PicStopRecordingIntro->click();
    EXPECT_EQ(p.readFile(QStringLiteral("temp_intro.wav")), introduction);
    // The label still reports a recorded introduction because the earlier one is still in
    // temp_intro.wav.
    EXPECT_EQ(w->LabelAudioIntro->text(), QStringLiteral("An audio introduction has been recorded for this task"));
    EXPECT_FALSE(w->PicPlayRecordIntro->isHidden());
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("The recording made before is kept.")))
        << lastMessage().toStdString();
    w->CmdTaskSave->click();
    ASSERT_EQ(frame(), w->FrameTMTaskSelect) << lastMessage().toStdString();
    EXPECT_EQ(introLine(), QStringLiteral("intro_222222222.wav"));
    EXPECT_EQ(p.readFile(QStringLiteral("intro_222222222.wav")), introduction);
}

// A level of 0.002 gives a message that the recording is silent, yet temp_intro.wav is still
// written and the label reports a recorded introduction.
TEST_F(Recorders, ASilentRecordingIsKeptAndSaidOnce) {
    toIntroductionStep();
    p.audio.recordedLevel = 0.002f;  // -54 dBFS: below the line
    w->PicRecordWaveIntro->click();
    w->PicStopRecordingIntro->click();
    ASSERT_EQ(p.messages.texts.size(), 1);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The recording is silent"))) << lastMessage().toStdString();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("\"Troubleshooting\"")));
    EXPECT_TRUE(exists(QStringLiteral("temp_intro.wav")));
    EXPECT_EQ(w->LabelAudioIntro->text(), QStringLiteral("An audio introduction has been recorded for this task"));

    // Just above the line it is a recording like any other.
    p.audio.recordedLevel = 0.004f;
    w->PicRecordWaveIntro->click();
    w->PicStopRecordingIntro->click();
    EXPECT_EQ(p.messages.texts.size(), 1);
}

TEST_F(Recorders, APromptWhoseRecordingCannotBeSavedStaysAsItWas) {
    // A full disk: the recorder writes nothing and the prompt keeps its bytes.
    p.audio.saveProblem = QStringLiteral("The disk is full.");
    p.writeFile(QStringLiteral("aobj_how_did.wav"), QByteArray("supplied"));
    w->CmdOverlayWaves->click();
    // The checks below read aobj_how_did.wav, so option 5 is the prompt recorded here.
    w->OptOverlay[5]->click();
    w->PicOverlayRecord2->click();
    w->PicOverlayStopRecord2->click();
    EXPECT_EQ(p.readFile(QStringLiteral("aobj_how_did.wav")), QByteArray("supplied"));
    // After the failed save only a short message is shown, the recording flag is cleared and the
    // overlay's back button stays usable.
    EXPECT_EQ(lastMessage(), QStringLiteral("The recording could not be saved."));
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_TRUE(w->CmdOverlayBack2->isEnabled());
}

TEST_F(Recorders, AnIntroductionNotStoppedEndsAfterFifteenSecondsTheWizardStaysUsable) {
    toIntroductionStep();
    EXPECT_TRUE(w->PicPlayRecordIntro->isHidden());
    EXPECT_TRUE(w->CmdClearAudioIntro->isHidden());
    w->PicRecordWaveIntro->click();
    EXPECT_EQ(w->RecordingActive, 1);
    // Starting an introduction hides record and shows stop, just as the narration recorder swaps
    // its controls.
    EXPECT_TRUE(w->PicRecordWaveIntro->isHidden());
    EXPECT_FALSE(w->PicStopRecordingIntro->isHidden());
    // The wizard's other buttons stay usable while an introduction records.
    for (QPushButton* b : {w->Cmdmaint3Back2, w->CmdTaskSave, w->CmdGoBackIntro, w->CmdTroubleIntro})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // A single 15.0-second step reaches the limit. The introduction is saved to temp_intro.wav
    // without being played, and play, clear and record are all shown.
    after(p, w->TimerRecordIntro, 15.0);
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_TRUE(exists(QStringLiteral("temp_intro.wav")));
    EXPECT_TRUE(played().isEmpty());
    EXPECT_EQ(w->LabelAudioIntro->text(), QStringLiteral("An audio introduction has been recorded for this task"));
    EXPECT_FALSE(w->PicPlayRecordIntro->isHidden());
    EXPECT_FALSE(w->CmdClearAudioIntro->isHidden());
    EXPECT_FALSE(w->PicRecordWaveIntro->isHidden());

    w->PicRecordWaveIntro->click();
    w->PicStopRecordingIntro->click();
    // Only the stop plays the file, so the log holds just this one entry after the earlier
    // time-out.
    EXPECT_EQ(played(), QStringList({QStringLiteral("async ") + p.path(QStringLiteral("temp_intro.wav"))}));
    w->CmdTaskSave->click();
    ASSERT_EQ(frame(), w->FrameTMTaskSelect) << lastMessage().toStdString();
    EXPECT_EQ(introLine(), QStringLiteral("intro_222222222.wav"));
}

TEST_F(Recorders, ClearingAnIntroductionAndSavingWritesNone) {
    toIntroductionStep();
    w->PicRecordWaveIntro->click();
    w->PicStopRecordingIntro->click();
    w->CmdTaskSave->click();
    ASSERT_EQ(introLine(), QStringLiteral("intro_222222222.wav"));

    toIntroductionStep();  // opened again: the introduction waits in the temporary file
    EXPECT_FALSE(w->CmdClearAudioIntro->isHidden());
    // The No answers the first confirmation. The second click deletes temp_intro.wav, sets the
    // "NOT been recorded" label and hides play and clear.
    p.messages.answers.push_back(MessageBoxes::Answer::No);
    w->CmdClearAudioIntro->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure you want to Delete the Audio Introduction?"));
    EXPECT_TRUE(exists(QStringLiteral("temp_intro.wav")));
    w->CmdClearAudioIntro->click();
    EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav")));
    EXPECT_EQ(w->LabelAudioIntro->text(), QStringLiteral("An audio introduction has NOT been recorded for this task"));
    EXPECT_TRUE(w->PicPlayRecordIntro->isHidden());
    EXPECT_TRUE(w->CmdClearAudioIntro->isHidden());
    w->CmdTaskSave->click();
    ASSERT_EQ(frame(), w->FrameTMTaskSelect) << lastMessage().toStdString();
    EXPECT_EQ(introLine(), QStringLiteral("None"));
}

TEST_F(Recorders, LeavingTheIntroductionStepEndsItsRecordingCancelDropsIt) {
    const QString temporary = p.path(QStringLiteral("temp_intro.wav"));
    // Back: the recording is saved and the wizard goes on with it.
    toIntroductionStep();
    // Back ends the running recording by saving it. That gives one save into temp_intro.wav and a
    // disarmed timer, and coming back with Next shows play.
    w->PicRecordWaveIntro->click();
    w->Cmdmaint3Back2->click();
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_FALSE(w->TimerRecordIntro->isEnabled());
    EXPECT_EQ(saves(), QStringList({QStringLiteral("save ") + temporary}));
    EXPECT_TRUE(exists(QStringLiteral("temp_intro.wav")));
    w->Cmdtask2Next3->click();
    EXPECT_FALSE(w->PicPlayRecordIntro->isHidden());
    EXPECT_FALSE(w->PicRecordWaveIntro->isHidden());

    // Cancel: dropped, nothing saved, no temporary file left, and the 15 seconds running out
    // later write nothing into the next task opened.
    w->PicRecordWaveIntro->click();
    // Cancel drops the recording: no new save and no temporary file. Twenty more seconds on the
    // clock still save nothing, and the task file keeps "None" because the earlier recording was
    // never saved with the task.
    w->CmdGoBackIntro->click();
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_EQ(saves().size(), 1);
    EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav")));
    after(p, w->TimerRecordIntro, 20.0);
    EXPECT_EQ(saves().size(), 1);
    EXPECT_EQ(introLine(), QStringLiteral("None"));

    // Save: the recording is ended first and becomes the task's introduction.
    toIntroductionStep();
    // Saving the task while a recording runs first writes the recording, which is the second save,
    // and then moves it to intro_222222222.wav.
    w->PicRecordWaveIntro->click();
    w->CmdTaskSave->click();
    ASSERT_EQ(frame(), w->FrameTMTaskSelect) << lastMessage().toStdString();
    EXPECT_EQ(saves().size(), 2);
    EXPECT_EQ(introLine(), QStringLiteral("intro_222222222.wav"));
    EXPECT_TRUE(exists(QStringLiteral("intro_222222222.wav")));
    EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav")));

    // Closing the window drops it as Cancel does.
    toIntroductionStep();
    w->PicRecordWaveIntro->click();
    // Closing the window drops the recording without a save, leaves the saved introduction as it
    // was and leaves no multimedia device open.
    w->close();
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_EQ(saves().size(), 2);
    EXPECT_FALSE(exists(QStringLiteral("temp_intro.wav")));
    EXPECT_EQ(introLine(), QStringLiteral("intro_222222222.wav"));
    EXPECT_EQ(multimedia().openDeviceCount(), 0);
}

TEST_F(Recorders, ARecordingThatRunsRefusesASecondOne) {
    toIntroductionStep();
    // The introduction now holds RecordingActive. The handlers below are called directly, which
    // reaches them whatever state their buttons are in.
    w->PicRecordWaveIntro->click();
    const QStringList before = p.audio.log;
    // The picture recorder's start, reached directly, is ignored: one device, one recording.
    w->PicStartRecordingAuditory_Click();
    w->PicOverlayRecord2_Click();
    // Neither start handler touched the recorder or armed its own timer, and only the
    // introduction's timer stays armed.
    EXPECT_EQ(p.audio.log, before);
    EXPECT_FALSE(w->TimerRecord->isEnabled());
    EXPECT_FALSE(w->TimerOverlay2->isEnabled());
    EXPECT_TRUE(w->TimerRecordIntro->isEnabled());
    // Nor do the other recorders' stop controls end it.
    w->PicStopRecordingAuditory_Click();
    w->PicOverlayStopRecord2_Click();
    // The other recorders' stop handlers leave the flag set. Only the introduction's own stop
    // writes its single save into temp_intro.wav.
    EXPECT_EQ(w->RecordingActive, 1);
    w->PicStopRecordingIntro->click();
    EXPECT_EQ(saves(), QStringList({QStringLiteral("save ") + p.path(QStringLiteral("temp_intro.wav"))}));
}

TEST_F(Recorders, ClosingTheWindowDuringANarrationDropsIt) {
    toNarrationStep();
    // Closing during a narration writes nothing, removes temp.wav and leaves the picture file at
    // "None".
    w->PicStartRecordingAuditory->click();
    w->close();
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_TRUE(saves().isEmpty());
    EXPECT_FALSE(exists(QStringLiteral("temp.wav")));
    EXPECT_EQ(narrationLine(), QStringLiteral("None"));
}

TEST_F(Recorders, TheTroubleshootingPanelOpensOverEachRecorderAndTheLevelSettingsOpen) {
    toNarrationStep();
    // Focus is placed on the troubleshooting button first, so the check after closing can show
    // that focus comes back to it.
    w->CmdTrouble->setFocus();
    w->CmdTrouble->click();
    // The panel is shown over the step and disables Frames, and focus moves to the volume settings
    // button.
    ASSERT_EQ(w->currentOverlay(), w->FrameTrouble);
    EXPECT_TRUE(w->FrameTrouble->isVisible());
    EXPECT_FALSE(w->Frames->isEnabled());  // the frame under it waits
    EXPECT_EQ(QApplication::focusWidget(), w->CmdShowWindowsVolume);
    for (PictureBox* picture : {w->ImageMicUsb, w->ImageMicJack}) EXPECT_TRUE(picture->isVisible());
    // Collects the text of every QLabel in the panel, so each expected text is matched against a
    // whole label text.
    const QStringList texts = [this] {
        QStringList all;
        for (QLabel* label : w->FrameTrouble->findChildren<QLabel*>()) all.append(label->text());
        return all;
    }();
    for (const char* text :
         {"Troubleshooting Recording", "USB Connector", "1/8 inch connector",
          "Problem:  After recording a narration and clicking on the \"Play\" button, nothing seems to be recorded.",
          "These microphones have an On/Off button at the base.  Make sure that the button is turned on."})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;

    // pavucontrol opens on its input tab; without it the desktop's settings; without any, the
    // package to install.
    p.shell.programs = {QStringLiteral("pavucontrol"), QStringLiteral("gnome-control-center")};
    w->CmdShowWindowsVolume->click();
    // With both programs present only pavucontrol starts. With gnome-control-center alone, its
    // "sound" page opens.
    EXPECT_EQ(p.shell.started, QStringList({QStringLiteral("pavucontrol --tab=4")}));
    p.shell.programs = {QStringLiteral("gnome-control-center")};
    w->CmdShowWindowsVolume->click();
    EXPECT_EQ(p.shell.started.last(), QStringLiteral("gnome-control-center sound"));
    p.shell.programs.clear();
    w->CmdShowWindowsVolume->click();
    // With neither program present nothing starts, so the started list stays at two, and the
    // message names pavucontrol.
    EXPECT_EQ(p.shell.started.size(), 2);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("pavucontrol"))) << lastMessage().toStdString();
    // A program that will not start is said.
    p.shell.programs = {QStringLiteral("pavucontrol")};
    // The program is found but fails to start, and only a message reports it.
    p.shell.result = false;
    w->CmdShowWindowsVolume->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("pavucontrol could not be opened."));

    // Closing the panel removes the overlay and enables the frames again.
    w->CmdtroubleClose->click();
    EXPECT_EQ(w->currentOverlay(), nullptr);
    EXPECT_FALSE(w->FrameTrouble->isVisible());
    EXPECT_TRUE(w->Frames->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->CmdTrouble);  // back where the teacher was

    // Back, cancel and back lead out of the picture wizard, so toIntroductionStep can start from
    // the main menu.
    w->CmdPicback2->click();
    w->CmdPic2Cancel->click();
    w->cmdTMPicSelectBack->click();
    toIntroductionStep();
    // The same panel opens over the introduction step, and closing it returns to FrameMaint4.
    w->CmdTroubleIntro->click();
    EXPECT_EQ(w->currentOverlay(), w->FrameTrouble);
    w->CmdtroubleClose->click();
    EXPECT_EQ(frame(), w->FrameMaint4);
}

TEST_F(Recorders, TheRecordersWorkWithTheKeyboardAlone) {
    // Key clicks and the focus checks depend on the window being active, so the test waits for
    // that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    toIntroductionStep();
    w->PicRecordWaveIntro->setFocus();
    // Return starts the recording, and focus moves to the stop control that has just appeared.
    QTest::keyClick(w->PicRecordWaveIntro, Qt::Key_Return);
    ASSERT_EQ(w->RecordingActive, 1);
    // The keyboard is on the stop control, where Enter stops the recording.
    ASSERT_EQ(QApplication::focusWidget(), w->PicStopRecordingIntro);
    // Space on the stop control ends the recording, which plays it once and puts focus back on
    // record.
    QTest::keyClick(w->PicStopRecordingIntro, Qt::Key_Space);
    EXPECT_EQ(w->RecordingActive, 0);
    EXPECT_EQ(QApplication::focusWidget(), w->PicRecordWaveIntro);
    // Tab goes from record to play, and Enter there plays the file a second time.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->PicPlayRecordIntro);
    QTest::keyClick(w->PicPlayRecordIntro, Qt::Key_Enter);
    EXPECT_EQ(played().size(), 2);  // once after the stop, once now
}

}  // namespace
