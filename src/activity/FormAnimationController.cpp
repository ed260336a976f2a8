// The spine of the activity: the task queue, one task from loading to the menu, the runs of the
// two kinds of access method, and the exit buttons.

#include <algorithm>

#include "activity/ActivityFiles.h"
#include "activity/ActivityRun.h"
#include "activity/ActivityWidgets.h"
#include "activity/FormAnimation.h"
#include "app/Forms.h"
#include "app/Globvars.h"
#include "app/PictureWidgets.h"
#include "app/TaskQueueList.h"
#include "audio/Sound.h"
#include "library/PathHelpers.h"
#include "platform/Services.h"

void FormAnimation::Form_Activate() {
    if (activityRunning_) return;
    activityRunning_ = true;
    leaving_ = false;
    accessProblemTold_.clear();
    setFocus();
    platform::clock().randomize();
    loadButtonFaces();
    fitToScreen(platform::screen().sizePixels());
    run_.start(activityFlow(), [this] { endActivity(); });
}

FormAnimation::Flow FormAnimation::activityFlow() { co_await runTaskQueue(); }

void FormAnimation::endActivity() {
    tidyTaskWindow();
    endTeacherKeys();
    activityRunning_ = false;
    enterPhase(activity::Phase::Idle);
    hide();
    handBackResultsProblems();
    showForm(FormId::Task);
    if (deleteWhenDone_) deleteLater();
}

FormAnimation::Flow FormAnimation::runTaskQueue() {
    const int count = std::min<int>(ChosenTaskCount, kMaxChosenTasks);
    int i = 1;
    while (count >= 1) {
        co_await loadAndRunTask(ChosenTaskList[i]);
        untickTask(ChosenTaskIndex[i]);
        if (TaskInvalid == 1) break;
        if (ExitRequested == 1 || ExitEarlyRequested == 1 || leaving_) break;
        const activity::MenuChoice choice = co_await askWhatNext();
        if (choice == activity::MenuChoice::TaskList) break;
        // After the last task the next one is the first again: only the menu, an exit or an
        // invalid task ends the queue.
        if (choice == activity::MenuChoice::NextTask) i = i % count + 1;
    }
    stopWave();
    ExitRequested = 0;
    ExitEarlyRequested = 0;
}

FormAnimation::Flow FormAnimation::loadAndRunTask(QString taskFile) {
    enterPhase(activity::Phase::Loading);
    resultRecorded_ = false;
    loadTask(taskFile);
    if (TaskInvalid == 1 || leaving_) co_return;
    beforeRun_ = true;
    if (StudentOptions.VideoBeforeTask == 1) {
        co_await playVideoBeforeTask();
        if (ExitEarlyRequested == 1 || leaving_) {
            beforeRun_ = false;
            co_return;
        }
    }
    if (StudentOptions.ReviewBeforeTask == 1) {
        co_await playLesson();
        if (ExitEarlyRequested == 1 || leaving_) {
            beforeRun_ = false;
            co_return;
        }
    }
    beforeRun_ = false;
    if (isPointing(accessOf(StudentOptions.AccessMethod))) {
        co_await runPointerTask();
    } else {
        co_await runScanningTask();
    }
}

FormAnimation::Flow FormAnimation::startRun() {
    enterPhase(activity::Phase::Introduction);
    resetBoard();
    useAccessProfile();
    enableClickSelect();
    PicTV->hide();
    layOutBoard();
    co_await introduceTask();
}

FormAnimation::Flow FormAnimation::runScanningTask() {
    co_await startRun();
    if (ExitRequested == 1) co_return;

    ScanRequested = 0;
    SelectRequested = 0;
    if (options_.accessMethod == Access::TwoSwitchScanning) {
        // Nothing happens on the board until the first press of the scan switch.
        enterPhase(activity::Phase::FirstPress);
        while (ScanRequested != 1) {
            co_await run_.wake();
            co_await servePlayRequests();
            if (ExitRequested == 1) co_return;
        }
        ScanRequested = 0;
        SelectRequested = 0;
    }
    enterPhase(activity::Phase::Waiting);
    ScanSlot = 1;
    const bool solved = co_await runSelectionLoop();
    if (!solved) co_return;

    // An exit that came while the last check ran has recorded the task as not finished already;
    // a reward now would record it a second time as finished.
    if (ExitRequested != 1) co_await showReward();
}

FormAnimation::Flow FormAnimation::runPointerTask() {
    co_await startRun();
    PicScan->hide();
    ImScanPointer->hide();
    PicExit->show();

    ScanSlot = 1;
    resetPointerState();  // Dragging, PointerButtonDown, the carried picture
    const bool carrying = options_.accessMethod == Access::ClickToCarry;
    // Click to carry: the picture follows the pointer also when no button is held.
    const auto trackPointer = [this](bool on) {
        setMouseTracking(on);
        for (QWidget* child : findChildren<QWidget*>()) child->setMouseTracking(on);
    };
    if (carrying) trackPointer(true);
    while (ExitRequested != 1) {
        enterPhase(activity::Phase::Waiting);
        const int going = co_await checkSequence();
        if (going != 1) {
            if (ExitRequested == 1) break;  // as above: the exit has recorded the task
            // Solved: the task counts as finished even if the student leaves before the reward.
            TaskFinished = 1;
            co_await say(activity::files::kSilenceHalfSecond);
            if (ExitRequested == 1) {
                recordOnce();
                break;
            }
            co_await showReward();
            if (ExitRequested == 1) break;
            enterPhase(activity::Phase::Reward);
            co_await say(activity::files::kSilenceOneSecond);
            break;
        }
        enterPhase(activity::Phase::Waiting);
        // The pictures are picked up and dropped by the pointer handlers while this waits.
        co_await run_.wake();
        co_await servePlayRequests();
        co_await finishPendingDrops();
    }
    if (carrying) trackPointer(false);
    resetPointerState();
}

void FormAnimation::PicExit_Click() {
    PicScan->hide();
    ImScanPointer->hide();
    if (ExitRequested == 1 || !activity::takesInput(run_.phase(), activity::Input::Exit)) return;
    ExitRequested = 1;
    recordOnce();
    for (int k = 0; k <= 10; ++k) {
        PicBase[k]->hide();
        PicSeq[k]->hide();
        PicSeparator[k]->hide();
        LabShowTitle[k]->hide();
        BoxStep[k] = 0;
    }
    run_.wakeUp();
}

void FormAnimation::PicExitEarly_Click() {
    if (ExitEarlyRequested == 1) return;
    PicScan->hide();
    ImScanPointer->hide();
    ExitEarlyRequested = 1;
    run_.wakeUp();
}

void FormAnimation::PicPlayLesson_Click() {
    // Played by the run at its next wait, not inside this handler.
    if (activity::takesInput(run_.phase(), activity::Input::Review)) lessonRequested_ = true;
    run_.wakeUp();
}

FormAnimation::Flow FormAnimation::servePlayRequests() {
    while ((lessonRequested_ || videoRequested_) && ExitRequested != 1) {
        const activity::Phase before = run_.phase();
        if (lessonRequested_) {
            lessonRequested_ = false;
            LessonFromButton = 1;
            co_await playLesson();
            LessonFromButton = 0;
        } else {
            videoRequested_ = false;
            co_await playVideoOnRequest();
        }
        enterPhase(before);
    }
    lessonRequested_ = false;
    videoRequested_ = false;
}

void FormAnimation::enterPhase(activity::Phase phase) {
    using activity::Phase;
    // A switch held down while the window changes does not count when its time comes.
    if (phase != run_.phase()) switchesWindowChanged();
    run_.setPhase(phase);
    refreshBoardAccessibility();
    if (onPhase) onPhase(phase);
    // The hourglass while the program talks or checks: the student sees that presses wait.
    const bool busy = phase == Phase::Introduction || phase == Phase::Speaking || phase == Phase::Checking;
    if (busy) {
        setCursor(Qt::WaitCursor);
    } else if (HeldSlot != 0 || Dragging == 1) {
        setCursor(handCursor_);
    } else {
        unsetCursor();
    }
}

void FormAnimation::untickTask(int position) {
    TaskQueueList* list = taskQueueList();
    if (list == nullptr) return;
    list->setListUpdating(true);
    list->setTaskTicked(position, false);
    list->setListUpdating(false);
}

void FormAnimation::tidyTaskWindow() {
    if (TaskQueueList* list = taskQueueList()) tidyTaskList(*list);
}

bool FormAnimation::stopRequested() const { return ExitRequested == 1 || ExitEarlyRequested == 1 || lessonStopped_; }

FormAnimation::Flow FormAnimation::say(QString waveName) {
    const activity::Phase before = run_.phase();
    const std::int16_t waitingBefore = WaitingForSound;
    enterPhase(activity::Phase::Speaking);
    WaitingForSound = 1;
    sound.startSentence(waveName);
    // The end of the sound is looked for at this interval while it plays (and at once on an
    // exit); nothing is looked at while nothing plays.
    constexpr double kSoundEndCheckSeconds = 0.02;
    while (sound.sentencePlaying() && !stopRequested()) co_await run_.wake(kSoundEndCheckSeconds);
    sound.endSentence();
    WaitingForSound = waitingBefore;
    enterPhase(before);
}

void FormAnimation::recordOnce() {
    if (resultRecorded_) return;
    resultRecorded_ = true;
    recordResults();
}
