/*
 * Records the step-log rows of one task on the board. beginTask sets the task's identity, start
 * time and clock baseline and drops earlier rows; jumpStarted and placed then append rows built by
 * row(), and takeRows hands the rows out and empties the store. A prompt logged with logPrompt
 * rides on the next placement's row and is then cleared. Two helpers map a teacher's key to a
 * prompt level or a scanning pause, and cut a task id out of a task file name.
 */
#include "activity/StepRecorder.h"

#include "library/FileIds.h"

#include <algorithm>
#include <cmath>

namespace activity {

void StepRecorder::beginTask(const QString& taskId, const QString& title, int steps, int accessMethod,
                             const QDateTime& now, double monotonicSeconds) {
    taskId_ = taskId;
    title_ = title;
    steps_ = steps;
    accessMethod_ = accessMethod;
    // Whole seconds: the file holds them, and a session is told apart by its start.
    started_ = now.addMSecs(-now.time().msec());
    // The baseline from which placed measures each placement's seconds.
    startSeconds_ = monotonicSeconds;
    prompt_ = PromptLevel::None;
    rows_.clear();
}

StepRow StepRecorder::row(int step, int boxStep) const {
    StepRow r;
    r.taskId = taskId_;
    r.taskTitle = title_;
    r.taskStarted = started_;
    r.steps = steps_;
    r.step = step;
    r.box = boxStep;
    // A jump-started row passes the step as its own box, so it is always correct.
    r.correct = step == boxStep;
    r.accessMethod = accessMethod_;
    return r;
}

void StepRecorder::jumpStarted(int step) {
    // Until a task with at least one step has begun, or for a step outside 1..steps, nothing is
    // recorded.
    if (!active() || step < 1 || step > steps_) return;
    StepRow r = row(step, step);
    // Placed before the student began, so it is stamped with the task's start.
    r.when = started_;
    r.jumpStarted = true;
    rows_.push_back(r);
}

void StepRecorder::placed(int step, int boxStep, const QDateTime& now, double monotonicSeconds) {
    if (!active() || step < 1 || step > steps_ || boxStep < 1 || boxStep > steps_) return;
    StepRow r = row(step, boxStep);
    r.when = now.addMSecs(-now.time().msec());
    // To a tenth of a second, as the file holds it.
    r.seconds = std::max(0.0, std::round((monotonicSeconds - startSeconds_) * 10.0) / 10.0);
    r.prompt = prompt_;
    // The prompt counts for this placement only; the next one gets None unless the teacher presses
    // a key again.
    prompt_ = PromptLevel::None;
    rows_.push_back(r);
}

std::vector<StepRow> StepRecorder::takeRows() {
    std::vector<StepRow> taken;
    // The swap hands over the rows without a copy and leaves rows_ empty for the next ones.
    taken.swap(rows_);
    return taken;
}

TeacherKey teacherKeyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_F1:
            return {TeacherKey::Prompt, PromptLevel::Independent};
        case Qt::Key_F2:
            return {TeacherKey::Prompt, PromptLevel::Verbal};
        case Qt::Key_F3:
            return {TeacherKey::Prompt, PromptLevel::Gesture};
        case Qt::Key_F4:
            return {TeacherKey::Prompt, PromptLevel::Model};
        case Qt::Key_F5:
            return {TeacherKey::Prompt, PromptLevel::Physical};
        case Qt::Key_F9:
        case Qt::Key_Pause:
            return {TeacherKey::PauseScanning, PromptLevel::None};
        default:
            return {};
    }
}

QString taskIdOfFile(const QString& taskFile) {
    if (!taskFile.startsWith(kTaskFilePrefix) || !taskFile.endsWith(kTaskFileExtension)) return {};
    const QString id =
        taskFile.mid(kTaskFilePrefix.size(), taskFile.size() - kTaskFilePrefix.size() - kTaskFileExtension.size());
    // The id is the text between prefix and extension, kept only if isFileId accepts it.
    return isFileId(id) ? id : QString();
}

}  // namespace activity
