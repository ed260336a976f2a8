#pragma once

#include "library/StepLog.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace activity {

// Collects the step log's rows of the task on the board: the pictures the computer placed in
// advance, every placement of the student, and the prompt the teacher logs for the box the student
// is about to fill (it goes with the next placement). The window hands the rows to the step log when
// the task's results are recorded.
class StepRecorder {
public:
    // A new task on the board; rows of the task before that are dropped.
    void beginTask(const QString& taskId, const QString& title, int steps, int accessMethod, const QDateTime& now,
                   double monotonicSeconds);
    // A picture the computer placed in its box before the student began.
    void jumpStarted(int step);
    // The picture of step went into the box for boxStep.
    void placed(int step, int boxStep, const QDateTime& now, double monotonicSeconds);
    // The teacher's prompt for the next placement (a later key replaces it).
    void logPrompt(PromptLevel level) { prompt_ = level; }
    PromptLevel pendingPrompt() const { return prompt_; }

    bool active() const { return steps_ > 0; }
    const std::vector<StepRow>& rows() const { return rows_; }
    // The rows so far, forgotten here.
    std::vector<StepRow> takeRows();

private:
    StepRow row(int step, int boxStep) const;

    QString taskId_;
    QString title_;
    int steps_ = 0;
    int accessMethod_ = 0;
    QDateTime started_;
    double startSeconds_ = 0.0;
    PromptLevel prompt_ = PromptLevel::None;
    std::vector<StepRow> rows_;
};

// What a key means to the teacher during a task: F1 to F5 the prompt levels I, V, G, M, P, F9 and
// Pause hold and resume timed scanning. The student's switches (Space, Enter) are none of them.
struct TeacherKey {
    enum Kind { None, Prompt, PauseScanning } kind = None;
    PromptLevel level = PromptLevel::None;
};
TeacherKey teacherKeyOf(int qtKey);

// The task's id from its file name "generated_task_<id>.tsk"; empty for another name.
QString taskIdOfFile(const QString& taskFile);

}  // namespace activity
