// The teacher's side of a task: a step log row for every picture put in a box, and the keys with
// which the teacher logs a prompt or holds timed scanning without the student noticing.

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

#include "activity/ActivityWidgets.h"
#include "activity/FormAnimation.h"
#include "app/Globvars.h"
#include "app/PendingStepsStore.h"
#include "library/StepLog.h"
#include "platform/Services.h"

namespace {

// How long a note of the teacher's keys stays in the status line.
constexpr double kNoteSeconds = 3.0;

QDateTime now() {
    return QDateTime::fromString(platform::clock().formatNow(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")), Qt::ISODate);
}

}  // namespace

void FormAnimation::startStepLog() {
    endTeacherKeys();
    stepRecorder_.beginTask(activity::taskIdOfFile(QFileInfo(loadedTaskFile_).fileName()), Task.TaskTitle,
                            Task.StepCount, storedValue(options_.accessMethod), now(), taskStartSeconds_);
    const activity::BoardState s = board();
    for (int step = 1; step <= activity::slotCount(s); ++step) {
        if (activity::boxHoldingStep(s, step) != 0) stepRecorder_.jumpStarted(step);
    }
}

void FormAnimation::recordPlacement(int slot, int box) {
    if (slot < 1 || slot > activity::kMaxSlots || box < 1 || box > activity::kMaxSlots) return;
    stepRecorder_.placed(SlotStep[slot], activity::expectedStep(box, Task.StepCount, options_.layout), now(),
                         platform::clock().monotonicSeconds());
}

Status FormAnimation::saveStepRows() {
    const std::vector<StepRow> rows = stepRecorder_.takeRows();
    if (rows.empty()) return Status::success();
    return appendStepRows(AppFolder, CurrentStudent, rows, PendingSteps());
}

bool FormAnimation::takeTeacherKey(bool press, int qtKey) {
    using activity::Phase;
    const activity::TeacherKey key = activity::teacherKeyOf(qtKey);
    if (key.kind == activity::TeacherKey::None) return false;
    // Taken on the press; the release is the teacher's too and means nothing.
    if (!press) return true;
    const Phase phase = run_.phase();
    // Not before the board of the task (its clip or review): the rows so far are another task's.
    const bool taskOnBoard = stepRecorder_.active() && !resultRecorded_ && !beforeRun_ && ExitRequested != 1 &&
                             phase != Phase::Idle && phase != Phase::Loading && phase != Phase::Reward &&
                             phase != Phase::Menu;
    if (!taskOnBoard) return true;
    if (key.kind == activity::TeacherKey::Prompt) {
        stepRecorder_.logPrompt(key.level);
        // By PromptLevel: None, Independent, Verbal, Gesture, Model, Physical.
        const QString levels[] = {QString(),     tr("Independent"), tr("Verbal"),
                                  tr("Gesture"), tr("Model"),       tr("Physical")};
        const QString level = levels[static_cast<int>(key.level)];
        showTeacherNote(tr("Prompt for the next placement: %1").arg(level));
    } else if (options_.accessMethod == Access::TimedScanning) {
        pauseOrResumeScanning();
    }
    return true;
}

void FormAnimation::pauseOrResumeScanning() {
    const double t = platform::clock().monotonicSeconds();
    if (!scanPausedByTeacher()) {
        scanPausedAt_ = t;
        if (noteTimer_) noteTimer_->stop();
        LabGeneralInfo->setCaption(statusCaptionNow());
        return;
    }
    // The highlight goes on with the time it had left when it was held.
    const double elapsed = std::max(0.0, scanPausedAt_ - TimedScanStart);
    TimedScanStart = t - elapsed;
    scanPausedAt_ = -1.0;
    showTeacherNote(tr("Timed scanning goes on"));
}

QString FormAnimation::statusCaptionNow() const {
    if (scanPausedByTeacher()) return tr("Timed scanning paused (F9 goes on)");
    return geometry_.statusCaption;
}

void FormAnimation::showTeacherNote(const QString& note) {
    LabGeneralInfo->setCaption(note);
    if (!noteTimer_) noteTimer_ = platform::clock().newTimer();
    noteTimer_->start(kNoteSeconds, [this] { LabGeneralInfo->setCaption(statusCaptionNow()); });
}

void FormAnimation::endTeacherKeys() {
    if (noteTimer_) noteTimer_->stop();
    const bool noted = scanPausedByTeacher() || LabGeneralInfo->caption() != geometry_.statusCaption;
    scanPausedAt_ = -1.0;
    if (noted) LabGeneralInfo->setCaption(geometry_.statusCaption);
}
