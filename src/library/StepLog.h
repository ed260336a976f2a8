#pragma once

#include "core/PendingSteps.h"
#include "core/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The step log: "<student>_steps.csv" beside the student's report and spreadsheet, one row per
// placement of a picture, oldest first, under a header line. UTF-8, comma-separated, fields with a
// comma, a quote or a line end in double quotes (a quote inside doubled), CR LF line ends: a
// spreadsheet and Python's csv module read it as it is. The report and the spreadsheet do not
// change because of it.
//
// Its texts are data: the header and the values stay in English whatever the program's language.

// How much help the teacher gave for a step: one letter in the file, empty when none was logged.
enum class PromptLevel { None, Independent, Verbal, Gesture, Model, Physical };

// "I", "V", "G", "M", "P"; empty for None.
QString promptLetter(PromptLevel level);
// The level of a letter as the file holds it (an empty text is None); nothing for anything else.
std::optional<PromptLevel> promptFromLetter(const QString& letter);
// How much help the level means, 0 for None and Independent, up to 4 for Physical.
int promptWeight(PromptLevel level);

struct StepRow {
    QDateTime when;            // the placement, local time, whole seconds
    QString taskId;            // the task's id (its file "generated_task_<id>.tsk"); empty when unknown
    QString taskTitle;         // the title as the student saw it
    QDateTime taskStarted;     // when the task's board was laid out: with the id, it tells the sessions apart
    int steps = 0;             // N, the steps of the task
    int step = 0;              // the step whose picture was placed
    int box = 0;               // the box it went to, as the step that box is for (1..N whatever the layout)
    bool correct = false;      // step == box
    int accessMethod = 0;      // 1..5
    double seconds = 0.0;      // since the task began, to a tenth
    bool jumpStarted = false;  // the computer placed it before the student began
    PromptLevel prompt = PromptLevel::None;

    bool operator==(const StepRow&) const = default;
};

// The header line and one row, each without its line end.
QString stepLogHeader();
QString formatStepRow(const StepRow& row);
// Rows as the file holds them, each with its CR LF.
QByteArray stepLogLines(const std::vector<StepRow>& rows);

// The rows of a step log's bytes. A row that cannot be read is left out and named in problems
// ("line 7: the step 'x' is not a number"); a file whose first line is not the header gives no rows
// and one problem.
struct StepLogReading {
    std::vector<StepRow> rows;
    QStringList problems;
};
StepLogReading parseStepLog(const QByteArray& bytes);

// A student name that would put the student's files outside the folder or make them hidden (the
// results' files and the step log alike).
bool isUnsafeStudentFileName(const QString& student);

// "<folder>/<student>_steps.csv".
QString stepLogPath(const QString& folder, const QString& student);

// The student's step log in the folder. A missing file gives no rows and no problem; a file that
// cannot be read, or rows that cannot, give problems that name the file.
StepLogReading readStepLog(const QString& folder, const QString& student);

// Adds rows at the end of the student's step log, after any of the student's rows still pending,
// under the student's records lock; the file is replaced atomically (a crash leaves the old or the
// new file) and made with its header when it is new. A file that is there but cannot be read is
// not written. When the write fails, every row stays in pending and the error names the file.
// Nothing is written for "teacher" or an empty name.
Status appendStepRows(const QString& folder, const QString& student, const std::vector<StepRow>& rows,
                      PendingStepRows& pending);

// Tries again to write every student's pending rows; what still fails stays pending.
Status retryPendingStepRows(const QString& folder, PendingStepRows& pending);
