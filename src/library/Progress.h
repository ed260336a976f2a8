#pragma once

#include "library/StepLog.h"

#include <QByteArray>
#include <QDateTime>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// A student's progress, task by task: sessions (one working of a task, from the board laid out to
// solved or left), which steps go wrong, and whether the task is mastered. Sessions come from the
// step log; tasks done before there was a step log come from the report, per task only.

struct Session {
    QString taskKey;  // the task's id, or "title:" and the title when the id is not known
    QString taskTitle;
    QDateTime started;
    int steps = 0;          // N
    bool finished = false;  // every step ended in its box
    double seconds = 0.0;   // the last placement's time (the report's task time for older sessions)
    bool fromStepLog = true;
    // The student's own placements (not those the computer made in advance).
    int placements = 0;
    int correctPlacements = 0;
    // The steps whose box the student filled, and those whose box got the right picture at the
    // first try without a prompt (an "I" logged counts as none).
    int stepsScored = 0;
    int stepsIndependent = 0;
    std::optional<int> reportAccuracy;  // the report's percent accuracy (older sessions, finished tasks)

    // Correct placements in percent, rounded; the report's accuracy for older sessions.
    std::optional<int> percentCorrect() const;
    // Steps done independently in percent, rounded; nothing for older sessions or none scored.
    std::optional<int> percentIndependent() const;
    // What the mastery criterion is held against: the independent steps, or for older sessions
    // (which knew no prompts) the accuracy.
    std::optional<int> masteryPercent() const;
};

// The sessions of a step log's rows, in the order they started.
std::vector<Session> sessionsFromSteps(const std::vector<StepRow>& rows);

// The sessions the report "<name>.sta" records (newest first in the file; returned oldest first).
// A record that cannot be read is left out and named in problems ("line 12: ...").
struct ReportReading {
    std::vector<Session> sessions;
    QStringList problems;
};
ReportReading sessionsFromReport(const QByteArray& bytes);

struct MasteryCriterion {
    int percent = 80;  // at least this percent ...
    int sessions = 3;  // ... in this many sessions in a row
    bool operator==(const MasteryCriterion&) const = default;
};

enum class MasteryState {
    NotStarted,  // no session that counts
    Learning,    // the criterion has not held yet
    Mastered,    // the latest sessions meet it
    Slipped,     // it held once, but not in the latest sessions
};

struct Mastery {
    MasteryState state = MasteryState::NotStarted;
    int run = 0;           // sessions in a row, up to the latest, that meet the percent
    int counted = 0;       // sessions that count
    QDateTime masteredOn;  // when the criterion first held; invalid when never
    bool operator==(const Mastery&) const = default;
};

// The mastery of one task from its sessions (in order). A session meets the criterion when the task
// was finished and its mastery percent reaches the criterion's; an unfinished session breaks the
// run; a session in which the student placed nothing (every step placed in advance) does not count
// either way.
Mastery masteryOf(const std::vector<Session>& sessions, const MasteryCriterion& criterion);

// "Mastered", "Learning (2 of 3)", ... for windows and the printed report.
QString masteryText(const Mastery& mastery, const MasteryCriterion& criterion);

// One step of a task over all its sessions: how often its picture was placed, how often in a wrong
// box, the prompts logged for it (while its box was to be filled).
struct StepStats {
    int step = 0;
    int placements = 0;
    int wrong = 0;
    std::array<int, 6> prompts{};  // by PromptLevel
    std::optional<int> percentWrong() const;
};

struct TaskProgress {
    QString key;
    QString title;  // the latest title
    int steps = 0;
    std::vector<Session> sessions;     // oldest first
    std::vector<StepStats> stepStats;  // steps 1..N
    Mastery mastery;
};

struct StudentProgress {
    std::vector<TaskProgress> tasks;  // by title
    QStringList problems;             // files or rows that could not be read, each naming its file
};

// Days from .. to, both included; an invalid date leaves that end open.
struct DateRange {
    QDate from;
    QDate to;
    bool contains(const QDate& day) const { return (!from.isValid() || day >= from) && (!to.isValid() || day <= to); }
};

// Puts the step log's sessions and the report's older ones together per task. Report records from
// before the step log's first row are the history; later ones are the same tasks as the log's. A
// report record goes with the logged task of the same title, if any.
//
// Only the sessions and placements within range are shown (a task with none is left out); the
// mastery is that at the end of the range, from every session up to then.
StudentProgress gatherProgress(const std::vector<StepRow>& rows, const std::vector<Session>& older,
                               const MasteryCriterion& criterion, const DateRange& range = {});

// The student's step log and report as read from the folder.
struct StudentRecords {
    std::vector<StepRow> rows;
    std::vector<Session> older;
    QStringList problems;  // each naming its file
};
StudentRecords readStudentRecords(const QString& folder, const QString& student);

// Reads the student's step log and report in the folder and gathers them.
StudentProgress loadStudentProgress(const QString& folder, const QString& student, const MasteryCriterion& criterion,
                                    const DateRange& range = {});

// The points of a task's chart, one per session (x = 1, 2, ... in order): correct placements and
// independent steps in percent, and the task time in seconds. A session without a value has no point.
struct ProgressSeries {
    std::vector<QPointF> correct;
    std::vector<QPointF> independent;
    std::vector<QPointF> seconds;
};
ProgressSeries progressSeries(const TaskProgress& task);

// The keys of the tasks mastered (Mastered) in progress.
QStringList masteredKeys(const StudentProgress& progress);
// The same for a student of the folder by the student's criterion; none for "teacher". What cannot
// be read is left out.
QStringList masteredTaskKeys(const QString& folder, const QString& student);
// Those of the task files (bare names in AppFolder) whose task is one of keys. A file named by its
// id ("generated_task_<id>.tsk") is not read unless a key names a task by its title.
QSet<QString> masteredFiles(const QStringList& files, const QStringList& keys);
// The task file (bare name in AppFolder) of a task key: "generated_task_<id>.tsk" when it is there,
// otherwise the task file holding that id (or, for a key by title, that title); empty when none.
QString taskFileOfKey(const QString& key);

// The teacher's mastery criterion for the student, in "<student>_mastery.txt" (two number lines:
// the percent and the sessions). A missing file gives the default; a damaged one gives the default
// and an error naming it.
QString masteryCriterionPath(const QString& folder, const QString& student);
struct CriterionReading {
    MasteryCriterion criterion;
    QString problem;
};
CriterionReading readMasteryCriterion(const QString& folder, const QString& student);
Status saveMasteryCriterion(const QString& folder, const QString& student, const MasteryCriterion& criterion);
// True when percent is 1..100 and sessions 1..20.
bool isValidCriterion(const MasteryCriterion& criterion);
