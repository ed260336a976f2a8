// The recorders of the narration (picture step 3) and of the introduction (task step 4), what
// every recorder shares, the troubleshooting panel, and the panels shown over the frames.

#include "maintenance/FormMaint.h"

#include "app/PictureWidgets.h"
#include "audio/Recording.h"
#include "audio/Sound.h"
#include "library/PathHelpers.h"
#include "maintenance/MaintWidgets.h"
#include "maintenance/RecordingControls.h"
#include "maintenance/WorkshopFiles.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Runs the three recorders that share one recording device: the narration of a picture, the task
// introduction, and the prompt screen's recorder (which here only has its level shown). It also
// runs the troubleshooting panel and centres the panels shown over the frames. beginRecording,
// endRecording and dropRecording keep recording_ and RecordingActive in step. recording_ tells
// showLevel which meter a timer tick feeds, and tells each stop handler whether its own recorder
// is still the one running. Each recorder saves into a temporary file in the application folder,
// and keeps the older recording there when a new one brings nothing.
const QString kDontLoop = QStringLiteral("DONT_LOOP");

}  // namespace

// ---- What every recorder shares -------------------------------------------------------------

bool FormMaint::beginRecording(Recorder recorder) {
    // The recorders share one device: while one records, starting another is refused.
    if (recording_ != Recorder::None) return false;
    // recording_ is set before the device starts, so the first timer tick already finds the meter
    // it should fill.
    recording_ = recorder;
    startRecording();
    RecordingActive = 1;
    return true;
}

// Ends the running recording into path. The returned result carries recorded, saved and peak,
// which reportRecording reads in that order.
RecordingResult FormMaint::endRecording(const QString& path) {
    // Marked as ended first: the pending events that run while the file is saved must not end
    // it a second time.
    recording_ = Recorder::None;
    const RecordingResult result = stopRecording(path);
    RecordingActive = 0;
    return result;
}

// Ends the running recording without writing any file and shows no message. The leaving-step
// functions use it when the wizard is cancelled.
void FormMaint::dropRecording() {
    recording_ = Recorder::None;
    discardRecording();
    RecordingActive = 0;
}

// Picks one message from the result. If nothing was recorded, it names the microphone. If audio
// was recorded but not saved, it says so. If the file was saved but is silent, it warns about
// that. A saved recording with sound gets no message. keptOlder adds its note only to the first
// two, because a saved recording has replaced the older one.
void FormMaint::reportRecording(const RecordingResult& result, bool keptOlder) {
    // The leading space separates the note from the sentence it follows.
    const QString kept = keptOlder ? u' ' + tr("The recording made before is kept.") : QString();
    if (!result.recorded) {
        platform::messages().ok(
            tr("Nothing was recorded: no microphone could be used. Click \"Troubleshooting\" for help with the "
               "microphone.") +
            kept);
    } else if (!result.saved) {
        platform::messages().ok(tr("The recording could not be saved.") + kept);
    } else if (isSilentRecording(result.peak)) {
        platform::messages().ok(
            tr("The recording is silent: nothing was heard from the microphone. It was kept as recorded. Click "
               "\"Troubleshooting\" for help with the microphone."));
    }
}

// Every RecordTimer's tick is connected here. The level goes to the meter of whichever recorder
// recording_ names. With Recorder::None, for example a tick that arrives after endRecording has
// cleared recording_, nothing is drawn.
void FormMaint::showLevel() {
    const float level = recordingLevel();
    switch (recording_) {
        case Recorder::Step:
            MeterAuditory->showLevel(level);
            break;
        case Recorder::Intro:
            MeterIntro->showLevel(level);
            break;
        case Recorder::Prompt:
            MeterOverlay2->showLevel(level);
            break;
        case Recorder::None:
            break;
    }
}

// ---- Picture narration ----------------------------------------------------------------------

void FormMaint::resetNarrationRecorder(bool recorded) {
    // Puts the narration recorder back to idle. The play button stays hidden, and Erase follows
    // recorded.
    PicStartRecordingAuditory->show();
    PicStopRecordingAuditory->hide();
    PicPlayRecordingAuditory->hide();
    CmdEraseRecording->setEnabled(recorded);
}

void FormMaint::PicStartRecordingAuditory_Click() {
    // The current narration and its caption are saved before being cleared, so that
    // finishStepRecording can restore them if the new recording brings nothing.
    if (!beginRecording(Recorder::Step)) return;
    narrationBefore_ = EditNarration;
    narrationCaptionBefore_ = LabCurrentWaveFile->text();
    LabCurrentWaveFile->setText(kNone);
    EditNarration.clear();
    MeterAuditory->clear();
    // Leaving the step, opening the troubleshooting panel and erasing are all blocked while the
    // device records. finishStepRecording and leavingNarrationStep enable them again.
    for (QPushButton* b : {CmdPicback2, CmdSaveExit, CmdExitNoSave, CmdTrouble, CmdEraseRecording})
        b->setEnabled(false);
    PicStopRecordingAuditory->show();
    PicStopRecordingAuditory->setFocus(Qt::OtherFocusReason);
    PicStartRecordingAuditory->hide();
    PicPlayRecordingAuditory->hide();
    // The timer's ticks feed the meter, and its timeout ends the recording at the time limit.
    TimerRecord->setEnabled(true);
}

void FormMaint::PicStopRecordingAuditory_Click() {
    // The guard stops a click that comes after the timer has already ended the recording from
    // ending it a second time.
    if (recording_ == Recorder::Step) finishStepRecording();
    // The teacher hears the recording at once, if there is one to hear.
    const QString temporary = inAppFolder(kTempNarrationFile);
    if (!isNone(EditNarration) && platform::files().exists(temporary)) playWaveAsync(temporary, kDontLoop);
}

void FormMaint::TimerRecord_Timer() {
    // The timeout works as a limit on length, so the timer is switched off after it fires once.
    if (recording_ == Recorder::Step) finishStepRecording();
    TimerRecord->setEnabled(false);
}

void FormMaint::finishStepRecording() {
    // The timer is stopped first, so a timeout still pending cannot start a second finish.
    TimerRecord->setEnabled(false);
    const QString temporary = inAppFolder(kTempNarrationFile);
    const RecordingResult result = endRecording(temporary);
    MeterAuditory->setValue(0);
    // A recording that brought nothing leaves temp.wav as it was: the narration made before (if
    // any) stays the picture's.
    const bool keptOlder = !result.saved && !isNone(narrationBefore_) && platform::files().exists(temporary);
    // There are three outcomes. If the file was saved, the new file is used. If nothing was saved
    // but an older narration is still on disk, the saved values come back. Otherwise the picture
    // has no narration.
    if (result.saved) {
        EditNarration = temporary;
        LabCurrentWaveFile->setText(temporary);
    } else if (keptOlder) {
        EditNarration = narrationBefore_;
        LabCurrentWaveFile->setText(narrationCaptionBefore_);
    } else {
        EditNarration = kNone;
        LabCurrentWaveFile->setText(kNone);
    }
    const bool recorded = result.saved || keptOlder;
    PicStopRecordingAuditory->hide();
    PicStartRecordingAuditory->show();
    LabelNotRecording->show();
    PicPlayRecordingAuditory->setVisible(recorded);
    for (QPushButton* b : {CmdPicback2, CmdSaveExit, CmdExitNoSave, CmdTrouble}) b->setEnabled(true);
    CmdEraseRecording->setEnabled(recorded);
    // The stop button has just been hidden. If it held the focus, or the focus is on nothing or on
    // a hidden widget, the focus moves to the start button.
    if (PicStopRecordingAuditory->hasFocus() || focusWidget() == nullptr || !focusWidget()->isVisible())
        PicStartRecordingAuditory->setFocus(Qt::OtherFocusReason);
    reportRecording(result, keptOlder);
}

// Plays the temporary file as it is. The button is only visible while a recording exists.
void FormMaint::PicPlayRecordingAuditory_Click() { playWaveAsync(inAppFolder(kTempNarrationFile), kDontLoop); }

// After confirmation, the temporary file and the narration both become empty, so there is nothing
// left to play or erase.
void FormMaint::CmdEraseRecording_Click() {
    if (!platform::messages().yesNo(tr("Are you sure you want to delete the recorded wave file?"))) return;
    LabCurrentWaveFile->setText(kNone);
    removeTemporary(kTempNarrationFile);
    EditNarration = kNone;
    PicPlayRecordingAuditory->hide();
    CmdEraseRecording->setEnabled(false);
}

// Does nothing unless the narration recorder is running. Moving on keeps the recording as Stop
// would. Discarding drops it without a message.
void FormMaint::leavingNarrationStep(bool discard) {
    if (recording_ != Recorder::Step) return;
    if (!discard) {
        finishStepRecording();
        return;
    }
    TimerRecord->setEnabled(false);
    dropRecording();
    MeterAuditory->setValue(0);
    // Erase is disabled here, and the four buttons blocked at the start are enabled again on the
    // next line.
    resetNarrationRecorder(false);
    for (QPushButton* b : {CmdPicback2, CmdSaveExit, CmdExitNoSave, CmdTrouble}) b->setEnabled(true);
}

// ---- Task introduction ----------------------------------------------------------------------

void FormMaint::showIntroductionControls(bool recorded) {
    // Play and Clear are offered only when the introduction file exists.
    PicRecordWaveIntro->show();
    PicStopRecordingIntro->hide();
    PicPlayRecordIntro->setVisible(recorded);
    CmdClearAudioIntro->setVisible(recorded);
}

void FormMaint::PicRecordWaveIntro_Click() {
    // Nothing is saved beforehand: an older introduction stays in its temporary file unless the
    // new recording is saved over it.
    if (!beginRecording(Recorder::Intro)) return;
    MeterIntro->clear();
    PicStopRecordingIntro->show();
    PicStopRecordingIntro->setFocus(Qt::OtherFocusReason);
    PicRecordWaveIntro->hide();
    TimerRecordIntro->setEnabled(true);
}

void FormMaint::PicStopRecordingIntro_Click() {
    // The existing file is played, whether it is the new recording or the older one that was kept.
    if (recording_ == Recorder::Intro) finishIntroRecording();
    const QString temporary = inAppFolder(kTempIntroFile);
    if (platform::files().exists(temporary)) playWaveAsync(temporary, kDontLoop);
}

void FormMaint::TimerRecordIntro_Timer() {
    if (recording_ == Recorder::Intro) finishIntroRecording();
    TimerRecordIntro->setEnabled(false);
}

void FormMaint::finishIntroRecording() {
    TimerRecordIntro->setEnabled(false);
    const RecordingResult result = endRecording(inAppFolder(kTempIntroFile));
    MeterIntro->setValue(0);
    // A recording that brought nothing leaves temp_intro.wav as it was: the introduction made
    // before (if any) stays the task's.
    const bool recorded = platform::files().exists(inAppFolder(kTempIntroFile));
    // The focus is read before showIntroductionControls hides the stop button, because hiding it
    // would move the focus.
    const bool hadFocus = PicStopRecordingIntro->hasFocus();
    showIntroductionControls(recorded);
    LabelAudioIntro->setText(recorded ? tr("An audio introduction has been recorded for this task")
                                      : tr("An audio introduction has NOT been recorded for this task"));
    if (hadFocus) PicRecordWaveIntro->setFocus(Qt::OtherFocusReason);
    // The older introduction counts as kept only when the new one was not saved and a file still
    // exists.
    reportRecording(result, !result.saved && recorded);
}

void FormMaint::PicPlayRecordIntro_Click() { playWaveAsync(inAppFolder(kTempIntroFile), kDontLoop); }

// After confirmation, the file is removed and the controls show that there is no introduction.
void FormMaint::CmdClearAudioIntro_Click() {
    if (!platform::messages().yesNo(tr("Are you sure you want to Delete the Audio Introduction?"))) return;
    removeTemporary(kTempIntroFile);
    LabelAudioIntro->setText(tr("An audio introduction has NOT been recorded for this task"));
    PicPlayRecordIntro->hide();
    CmdClearAudioIntro->hide();
}

void FormMaint::leavingIntroductionStep(bool discard) {
    // A recording still running ends before the wizard moves on, so that it can never finish
    // later into another task's introduction. Cancel drops it.
    if (recording_ != Recorder::Intro) return;
    if (!discard) {
        finishIntroRecording();
        return;
    }
    // On a discard, the file is left as it was, so the controls follow whatever file exists.
    TimerRecordIntro->setEnabled(false);
    dropRecording();
    MeterIntro->setValue(0);
    showIntroductionControls(platform::files().exists(inAppFolder(kTempIntroFile)));
}

// ---- Troubleshooting ------------------------------------------------------------------------

void FormMaint::CmdTrouble_Click() { showOverlay(FrameTrouble); }

void FormMaint::CmdtroubleClose_Click() {
    // Closes the panel only if it is the one shown, so another panel stays open.
    if (overlay_ == FrameTrouble) hideOverlay();
}

void FormMaint::CmdShowWindowsVolume_Click() {
    // microphoneSettings is given a test for whether a program exists, and returns no value when
    // none of the programs it knows is found.
    const auto settings =
        microphoneSettings([](const QString& program) { return platform::shell().hasProgram(program); });
    if (!settings) {
        platform::messages().ok(tr("No program for the sound settings was found on this computer. Install the "
                                   "package %1 to set the level of the microphone.")
                                    .arg(QString::fromLatin1(kMicrophoneSettingsPackage)));
        return;
    }
    // The outcome of starting the program is passed to showProblem.
    showProblem(platform::shell().startProgram(settings->program, settings->arguments));
}

// ---- Panels over the frames -----------------------------------------------------------------

void FormMaint::showOverlay(QFrame* overlay) {
    // Showing the same panel again does nothing. A different panel is hidden first, so its saved
    // focus is given back before this panel saves its own.
    if (overlay_ == overlay) return;
    if (overlay_ != nullptr) hideOverlay();
    overlay_ = overlay;
    overlayReturnFocus_ = focusWidget();
    // The frames under the panel wait: the keyboard stays on the panel.
    Frames->setEnabled(false);
    // The size is settled before placeOverlay centres the panel from its sizeHint.
    overlay->adjustSize();
    placeOverlay();
    overlay->show();
    overlay->raise();
    // Walks the focus chain from the panel until it comes back to the panel. The first widget
    // inside it that is enabled, visible and takes Tab focus gets the keyboard. If no widget
    // qualifies, the focus does not move.
    for (QWidget* w = overlay->nextInFocusChain(); w != overlay; w = w->nextInFocusChain()) {
        if (overlay->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(overlay) &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void FormMaint::hideOverlay() {
    // Calling this with no panel shown is harmless.
    if (overlay_ == nullptr) return;
    overlay_->hide();
    overlay_ = nullptr;
    Frames->setEnabled(true);
    // One look at the guarded pointer: each -> would look again, and could find it gone.
    QWidget* returnFocus = overlayReturnFocus_.data();
    overlayReturnFocus_ = nullptr;
    if (returnFocus != nullptr && returnFocus->isVisible() && returnFocus->isEnabled())
        returnFocus->setFocus(Qt::OtherFocusReason);
}

void FormMaint::placeOverlay() {
    if (overlay_ == nullptr) return;
    // The size is capped at the form's size and then centred. For example, a 760×500 hint on a
    // 1024×768 form gives x=132 and y=134. A hint 1100 pixels wide is cut to 1024, which gives
    // x=0.
    const QSize size = overlay_->sizeHint().boundedTo(this->size());
    overlay_->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
}

void FormMaint::resizeEvent(QResizeEvent* event) {
    // A resize centres the shown panel again.
    QWidget::resizeEvent(event);
    placeOverlay();
}
