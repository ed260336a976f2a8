/*
 * Turns a student's records into per-task progress and mastery. Two sources feed Session values.
 * The step log rows give one session per task key and start time, through sessionsFromSteps. The
 * older text report "<student>.sta" gives one session per record between "=" lines, through
 * sessionsFromReport. gatherProgress merges the two, keeping report sessions only from before the
 * first logged placement. It groups sessions by task key, adds per-step statistics from the rows,
 * and judges mastery with masteryOf against the criterion from "<student>_mastery.txt". Keys are
 * task ids, or "title:" plus the title when there is no id. masteredFiles and taskFileOfKey map
 * keys back to task files.
 */
#include "library/Progress.h"

#include "app/Globvars.h"
#include "core/LineReader.h"
#include "core/TextFormat.h"
#include "library/FileIds.h"
#include "library/PathHelpers.h"
#include "library/TaskFile.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Marks a key that was built from a task title rather than a task id.
const QString kTitleKey = QStringLiteral("title:");

// Rounds half to even: 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38. A whole of
// 0 gives nothing.
std::optional<int> percentOf(int part, int whole) {
    if (whole <= 0) return std::nullopt;
    return static_cast<int>(roundHalfEven(100.0 * part / whole));
}

QString keyOf(const StepRow& row) { return row.taskId.isEmpty() ? kTitleKey + row.taskTitle : row.taskId; }

// --- The report's records -----------------------------------------------------------------------

// "3/7/26 09:05 AM": month, day, two-digit year, hour on the 12-hour clock, minutes. Older
// computers wrote their own separators, so any character that is not a digit separates.
QDateTime reportStamp(const QString& text) {
    // The captures are month, day, year, hour, minutes and an optional A or P. Without A or P, the
    // hour is taken as on the 24-hour clock.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})\D(\d{1,2})\D(\d{2,4})\s+(\d{1,2})\D(\d{2})(?:\s*([AaPp])\.?[Mm]\.?)?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return {};
    int year = m.captured(3).toInt();
    // A two-digit year is taken in the 2000s: "26" becomes 2026.
    if (year < 100) year += 2000;
    int hour = m.captured(4).toInt();
    const QString half = m.captured(6).toUpper();
    // "09:05 PM" becomes 21:05 and "12:30 AM" becomes 0:30. "12:30 PM" stays 12:30.
    if (half == QStringLiteral("P") && hour < 12) hour += 12;
    if (half == QStringLiteral("A") && hour == 12) hour = 0;
    const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
    const QTime time(hour, m.captured(5).toInt());
    // An impossible date such as 2/30, or an hour above 23, gives a null QDateTime, which
    // reportRecord reports as an error.
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

// The number after a fixed beginning ("Steps in Task: 4"), or nothing.
std::optional<int> numberAfter(const QString& line, const QString& start) {
    if (!line.startsWith(start)) return std::nullopt;
    QString rest = line.mid(start.size()).trimmed();
    // "Percent Accuracy: 85%" gives 85 once the sign is dropped.
    if (rest.endsWith(u'%')) rest.chop(1);
    bool ok = false;
    const int value = rest.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// "0 Hours, 1 Minutes, 5 Seconds " -> 65.
std::optional<double> taskTimeSeconds(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([\d,]+) Hours, ([\d,]+) Minutes, ([\d,]+) Seconds\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // Commas are thousands separators, so "1,200" reads as 1200.
    const auto number = [&](int i) { return m.captured(i).remove(u',').toDouble(); };
    // For example, "2 Hours, 0 Minutes, 30 Seconds" gives 7200 + 0 + 30 = 7230.
    return number(1) * 3600 + number(2) * 60 + number(3);
}

// Keeps each line's number in the file, so that a failed record can be reported by where it
// starts.
struct ReportLine {
    int number;
    QString text;
};

// Fields are found by their position after the separator: 1 stamp, 2 task, 3 status, 5 steps, 6
// incorrect moves, 7 jump-started steps, then an optional accuracy and the task time. Positions 0
// and 4 are not read.
Result<Session> reportRecord(const std::vector<ReportLine>& lines) {
    // Past the end, at gives an empty string, so a short record fails on its first missing field
    // instead of reading out of range.
    const auto at = [&](std::size_t i) { return i < lines.size() ? lines[i].text : QString(); };
    const auto problem = [](const QString& what) { return Error{what}; };
    Session s;
    s.fromStepLog = false;
    s.started = reportStamp(at(1));
    if (!s.started.isValid()) {
        return problem(QCoreApplication::translate("Progress", "'%1' is not a date and time").arg(at(1)));
    }
    // stored: the report's fixed texts
    if (!at(2).startsWith(QStringLiteral("Task: "))) {
        return problem(QCoreApplication::translate("Progress", "'%1' does not name a task").arg(at(2)));
    }
    s.taskTitle = at(2).mid(6);
    // Report sessions are always keyed by title here. gatherProgress may swap in an id taken from
    // the log.
    s.taskKey = kTitleKey + s.taskTitle;
    if (at(3) == QStringLiteral("The student finished sequencing this task")) {
        s.finished = true;
    } else if (at(3) != QStringLiteral("The student did not finish sequencing this task")) {
        return problem(QCoreApplication::translate("Progress", "'%1' is not a task status").arg(at(3)));
    }
    const auto steps = numberAfter(at(5), QStringLiteral("Steps in Task: "));
    const auto incorrect = numberAfter(at(6), QStringLiteral("Number of Incorrect Picture Moves: "));
    const auto jumped = numberAfter(at(7), QStringLiteral("Number of jump started steps: "));
    if (!steps || !incorrect || !jumped) {
        return problem(QCoreApplication::translate("Progress",
                                                   "the steps, incorrect moves or jump started steps are "
                                                   "not numbers"));
    }
    s.steps = *steps;
    // The report has no per-move data, so placements are rebuilt. For example, 6 steps, 2
    // jump-started and 3 incorrect give 4 correct placements out of 7.
    s.placements = std::max(0, *steps - *jumped) + *incorrect;
    s.correctPlacements = std::max(0, *steps - *jumped);
    // When the accuracy line is missing, the task time is looked for at that same position.
    std::size_t next = 8;
    if (const auto accuracy = numberAfter(at(next), QStringLiteral("Percent Accuracy: "))) {
        s.reportAccuracy = *accuracy;
        ++next;
    }
    const QString timePrefix = QStringLiteral("Task Time = ");
    if (at(next).startsWith(timePrefix)) {
        // A time that does not parse leaves seconds as it was, and is not an error.
        if (const auto seconds = taskTimeSeconds(at(next).mid(timePrefix.size()))) s.seconds = *seconds;
    }
    return s;
}

}  // namespace

std::optional<int> Session::percentCorrect() const {
    // Report sessions give the report's own accuracy, not one computed from the rebuilt
    // placements.
    if (!fromStepLog) return reportAccuracy;
    return percentOf(correctPlacements, placements);
}

std::optional<int> Session::percentIndependent() const {
    // Report sessions carry no prompt data, so they have no independence percent.
    if (!fromStepLog) return std::nullopt;
    return percentOf(stepsIndependent, stepsScored);
}

std::optional<int> Session::masteryPercent() const { return fromStepLog ? percentIndependent() : reportAccuracy; }

std::optional<int> StepStats::percentWrong() const { return percentOf(wrong, placements); }

// Rows are grouped by task key and taskStarted, so two runs of one task are two sessions and one
// start time is shared by all its rows.
std::vector<Session> sessionsFromSteps(const std::vector<StepRow>& rows) {
    struct Working {
        Session session;
        std::set<int> placedRight;
        std::map<int, bool> firstTryRight;   // per box the student placed a picture in
        std::map<int, int> strongestPrompt;  // per box
    };
    std::map<std::pair<QString, QDateTime>, Working> byStart;
    for (const StepRow& row : rows) {
        Working& w = byStart[{keyOf(row), row.taskStarted}];
        Session& s = w.session;
        if (s.taskKey.isEmpty()) {
            s.taskKey = keyOf(row);
            s.started = row.taskStarted;
        }
        // Title, steps and seconds are updated by each row. Steps and seconds keep the largest
        // value seen, and the title keeps the last one.
        s.taskTitle = row.taskTitle;
        s.steps = std::max(s.steps, row.steps);
        s.seconds = std::max(s.seconds, row.seconds);
        // A correct jump-started placement still counts toward finishing, but not toward
        // placements or scoring.
        if (row.correct) w.placedRight.insert(row.step);
        if (row.jumpStarted) continue;
        ++s.placements;
        if (row.correct) ++s.correctPlacements;
        // A step is done independently when its box got the right picture at the first try, with no
        // prompt for it: a prompt is logged for the box the student is about to fill.
        w.firstTryRight.try_emplace(row.box, row.correct);
        // operator[] starts a new box at 0. A box counts as independent only while its strongest
        // prompt weight stays 0.
        int& strongest = w.strongestPrompt[row.box];
        strongest = std::max(strongest, promptWeight(row.prompt));
    }
    std::vector<Session> sessions;
    sessions.reserve(byStart.size());
    for (auto& [start, w] : byStart) {
        Session& s = w.session;
        // Finished means the number of distinct steps placed right has reached the step count. A
        // session with 0 steps is never finished.
        s.finished = s.steps > 0 && static_cast<int>(w.placedRight.size()) >= s.steps;
        s.stepsScored = static_cast<int>(w.firstTryRight.size());
        for (const auto& [step, right] : w.firstTryRight) {
            // The keys of firstTryRight are boxes, and each of them also has an entry in
            // strongestPrompt.
            if (right && w.strongestPrompt[step] == 0) ++s.stepsIndependent;
        }
        sessions.push_back(std::move(s));
    }
    // The map yields key order first. The stable sort by start time keeps that key order among
    // sessions that started together.
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const Session& a, const Session& b) { return a.started < b.started; });
    return sessions;
}

ReportReading sessionsFromReport(const QByteArray& bytes) {
    ReportReading reading;
    const QString text = decodeText(bytes);
    // A separator is exactly 49 '=' characters, and each one opens a new record.
    const QString separator(49, u'=');
    std::vector<std::vector<ReportLine>> records;
    int number = 0;
    bool strayNamed = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line == separator) {
            records.emplace_back();
        } else if (records.empty()) {
            // Text before the first record is named once and left out.
            if (!line.trimmed().isEmpty() && !strayNamed) {
                reading.problems.append(QCoreApplication::translate("Progress", "line %1: '%2' is not part of a record")
                                            .arg(number)
                                            .arg(line.toString()));
                strayNamed = true;
            }
            continue;
        } else {
            // Blank lines are kept until a record has two lines, so they still count toward the
            // fixed positions. Later blank lines are dropped and do not shift the fields.
            if (line.isEmpty() && records.back().size() >= 2) continue;
        }
        records.back().push_back({number, line.toString()});
    }
    for (const auto& lines : records) {
        auto session = reportRecord(lines);
        if (session) {
            reading.sessions.push_back(std::move(*session));
        } else {
            reading.problems.append(
                QCoreApplication::translate("Progress", "line %1: %2").arg(lines.front().number).arg(session.error()));
        }
    }
    // The newest record comes first in the file.
    std::reverse(reading.sessions.begin(), reading.sessions.end());
    std::stable_sort(reading.sessions.begin(), reading.sessions.end(),
                     [](const Session& a, const Session& b) { return a.started < b.started; });
    return reading;
}

// Expects sessions in time order. Example with 80% over 3 sessions: 85, 90, 70, 85, 85, 90 give
// runs of 1, 2, 0, 1, 2, 3, so masteredOn is the sixth session. A session with no placements
// neither counts nor breaks a run.
Mastery masteryOf(const std::vector<Session>& sessions, const MasteryCriterion& criterion) {
    Mastery m;
    for (const Session& s : sessions) {
        if (s.placements == 0) continue;  // nothing the student did
        ++m.counted;
        const std::optional<int> percent = s.masteryPercent();
        const bool meets = s.finished && percent && *percent >= criterion.percent;
        m.run = meets ? m.run + 1 : 0;
        if (m.run >= criterion.sessions && !m.masteredOn.isValid()) m.masteredOn = s.started;
    }
    if (m.counted == 0) {
        m.state = MasteryState::NotStarted;
    } else if (m.run >= criterion.sessions) {
        m.state = MasteryState::Mastered;
    } else if (m.masteredOn.isValid()) {
        m.state = MasteryState::Slipped;
    } else {
        m.state = MasteryState::Learning;
    }
    return m;
}

QString masteryText(const Mastery& mastery, const MasteryCriterion& criterion) {
    switch (mastery.state) {
        case MasteryState::NotStarted:
            return QCoreApplication::translate("Progress", "Not started");
        case MasteryState::Learning:
            // Shows the current run, which a failing session resets to 0.
            return QCoreApplication::translate("Progress", "Learning (%1 of %2 in a row)")
                .arg(mastery.run)
                .arg(criterion.sessions);
        case MasteryState::Mastered:
            return QCoreApplication::translate("Progress", "Mastered");
        case MasteryState::Slipped:
            return QCoreApplication::translate("Progress", "Below the criterion since mastered on %1")
                .arg(QLocale().toString(mastery.masteredOn.date(), QLocale::ShortFormat));
    }
    return {};
}

// The range picks which sessions are listed, while mastery is judged on every session that upToEnd
// accepts. Report sessions join only when stamped before the first logged placement.
StudentProgress gatherProgress(const std::vector<StepRow>& rows, const std::vector<Session>& older,
                               const MasteryCriterion& criterion, const DateRange& range) {
    StudentProgress progress;
    std::vector<Session> sessions = sessionsFromSteps(rows);
    // Report records stamped before the minute of the first logged placement are the history.
    QDateTime firstLogged;
    std::map<QString, QString> keyOfTitle;
    for (const StepRow& row : rows) {
        if (!firstLogged.isValid() || row.when < firstLogged) firstLogged = row.when;
        keyOfTitle[row.taskTitle] = keyOf(row);
    }
    // Report stamps have only minutes, so firstLogged is cut to the minute. At 09:05:40 it becomes
    // 09:05, and a report session stamped 09:05 is dropped as already logged.
    if (firstLogged.isValid()) firstLogged.setTime(QTime(firstLogged.time().hour(), firstLogged.time().minute()));
    for (Session s : older) {
        if (firstLogged.isValid() && s.started >= firstLogged) continue;
        // A report session whose title matches a logged row takes that row's key, so history and
        // log land in one task. If several keys share a title, the last row read wins.
        if (const auto found = keyOfTitle.find(s.taskTitle); found != keyOfTitle.end()) s.taskKey = found->second;
        sessions.push_back(std::move(s));
    }
    std::stable_sort(sessions.begin(), sessions.end(),
                     [](const Session& a, const Session& b) { return a.started < b.started; });
    const DateRange upToEnd{QDate(), range.to};
    std::map<QString, TaskProgress> byKey;
    std::map<QString, std::vector<Session>> untilEnd;  // what the mastery is judged on
    for (Session& s : sessions) {
        const QDate day = s.started.date();
        if (!upToEnd.contains(day)) continue;
        untilEnd[s.taskKey].push_back(s);
        if (!range.contains(day)) continue;
        TaskProgress& task = byKey[s.taskKey];
        task.key = s.taskKey;
        task.title = s.taskTitle;
        // Sessions are in time order, so a task ends with the step count of its latest session in
        // the range.
        task.steps = s.steps;
        task.sessions.push_back(std::move(s));
    }
    for (const StepRow& row : rows) {
        if (row.jumpStarted || !range.contains(row.taskStarted.date())) continue;
        const auto found = byKey.find(keyOf(row));
        if (found == byKey.end()) continue;
        TaskProgress& task = found->second;
        // Rows from a version of the task with a different step count are skipped, so their step
        // and box numbers always fit stepStats.
        if (row.steps != task.steps) continue;  // the task had other steps then
        if (task.stepStats.empty()) {
            // Filled on first use, with step s at index s − 1.
            task.stepStats.resize(static_cast<std::size_t>(task.steps));
            for (int s = 1; s <= task.steps; ++s) task.stepStats[static_cast<std::size_t>(s - 1)].step = s;
        }
        // A step's picture placed wrong counts for the step; a prompt for the step whose box it was.
        StepStats& stats = task.stepStats[static_cast<std::size_t>(row.step - 1)];
        ++stats.placements;
        if (!row.correct) ++stats.wrong;
        // The prompt counts for the box the student was filling, and its value indexes prompts
        // directly.
        ++task.stepStats[static_cast<std::size_t>(row.box - 1)].prompts[static_cast<std::size_t>(row.prompt)];
    }
    for (auto& [key, task] : byKey) {
        task.mastery = masteryOf(untilEnd[key], criterion);
        progress.tasks.push_back(std::move(task));
    }
    // Tasks are listed by title, ignoring case. The stable sort keeps key order among equal
    // titles.
    std::stable_sort(progress.tasks.begin(), progress.tasks.end(), [](const TaskProgress& a, const TaskProgress& b) {
        return QString::compare(a.title, b.title, Qt::CaseInsensitive) < 0;
    });
    return progress;
}

StudentRecords readStudentRecords(const QString& folder, const QString& student) {
    StudentRecords records;
    StepLogReading log = readStepLog(folder, student);
    records.rows = std::move(log.rows);
    records.problems = log.problems;
    const QString reportPath = folder + u'/' + student + QStringLiteral(".sta");
    FileSystem& files = platform::files();
    // A missing report is not a problem. A report that cannot be read adds its error and leaves
    // older empty.
    if (files.exists(reportPath)) {
        if (const auto bytes = files.readAll(reportPath); bytes) {
            ReportReading report = sessionsFromReport(*bytes);
            records.older = std::move(report.sessions);
            for (const QString& problem : report.problems)
                records.problems.append(reportPath + QStringLiteral(", ") + problem);
        } else {
            records.problems.append(bytes.error());
        }
    }
    return records;
}

StudentProgress loadStudentProgress(const QString& folder, const QString& student, const MasteryCriterion& criterion,
                                    const DateRange& range) {
    const StudentRecords records = readStudentRecords(folder, student);
    StudentProgress progress = gatherProgress(records.rows, records.older, criterion, range);
    // Replaces whatever problems gatherProgress set with those found while reading.
    progress.problems = records.problems;
    return progress;
}

ProgressSeries progressSeries(const TaskProgress& task) {
    ProgressSeries series;
    for (std::size_t i = 0; i < task.sessions.size(); ++i) {
        const Session& s = task.sessions[i];
        // x is the session's position among the task's sessions, from 1. A series with no value
        // for a session leaves a gap at that x instead of renumbering.
        const double x = static_cast<double>(i + 1);
        if (const auto p = s.percentCorrect()) series.correct.emplace_back(x, *p);
        if (const auto p = s.percentIndependent()) series.independent.emplace_back(x, *p);
        if (s.seconds > 0) series.seconds.emplace_back(x, s.seconds);
    }
    return series;
}

QStringList masteredKeys(const StudentProgress& progress) {
    QStringList keys;
    for (const TaskProgress& task : progress.tasks) {
        if (task.mastery.state == MasteryState::Mastered) keys.append(task.key);
    }
    return keys;
}

QStringList masteredTaskKeys(const QString& folder, const QString& student) {
    // The teacher and an empty name never have mastered tasks.
    if (student.isEmpty() || student == QStringLiteral("teacher")) return {};
    const MasteryCriterion criterion = readMasteryCriterion(folder, student).criterion;
    return masteredKeys(loadStudentProgress(folder, student, criterion));
}

// Names of the form prefix + id + extension are matched on the id without being opened. When no
// key is title-based, such files with another id are skipped unread. Every other file is read to
// compare its id and "title:" key.
QSet<QString> masteredFiles(const QStringList& files, const QStringList& keys) {
    QSet<QString> mastered;
    if (keys.isEmpty()) return mastered;
    const QSet<QString> wanted(keys.begin(), keys.end());
    const bool byTitle =
        std::any_of(keys.begin(), keys.end(), [](const QString& k) { return k.startsWith(kTitleKey); });
    for (const QString& file : files) {
        if (file.startsWith(kTaskFilePrefix) && file.endsWith(kTaskFileExtension)) {
            const QString id =
                file.mid(kTaskFilePrefix.size(), file.size() - kTaskFilePrefix.size() - kTaskFileExtension.size());
            if (wanted.contains(id)) {
                mastered.insert(file);
                continue;
            }
            if (!byTitle) continue;
        }
        const auto task = readTaskFile(file, TaskReaders::editor);
        if (!task) continue;
        if (wanted.contains(task->TaskId) || wanted.contains(kTitleKey + task->TaskTitle)) mastered.insert(file);
    }
    return mastered;
}

// An id key first tries its generated file name. Failing that, AppFolder's task files are scanned
// and the first match in listing order is returned. An empty string means no task file has the
// key.
QString taskFileOfKey(const QString& key) {
    if (!key.startsWith(kTitleKey)) {
        const QString named = generatedTaskFileName(key);
        if (platform::files().exists(insertPath(named))) return named;
    }
    const QStringList files = platform::files().list(AppFolder, QStringLiteral("*") + kTaskFileExtension);
    const QSet<QString> found = masteredFiles(files, {key});
    for (const QString& file : files) {
        if (found.contains(file)) return file;
    }
    return {};
}

QString masteryCriterionPath(const QString& folder, const QString& student) {
    return folder + u'/' + student + QStringLiteral("_mastery.txt");
}

bool isValidCriterion(const MasteryCriterion& c) {
    return c.percent >= 1 && c.percent <= 100 && c.sessions >= 1 && c.sessions <= 20;
}

CriterionReading readMasteryCriterion(const QString& folder, const QString& student) {
    const QString path = masteryCriterionPath(folder, student);
    FileSystem& files = platform::files();
    // A missing file gives the default reading with no problem. Each failure also gives the
    // default criterion, with a message prefixed by the path.
    if (!files.exists(path)) return {};
    const auto bytes = files.readAll(path);
    if (!bytes) return {{}, bytes.error()};
    LineReader reader(*bytes);
    const auto percent = reader.readNumber();
    if (!percent) return {{}, path + QStringLiteral(", ") + percent.error()};
    const auto sessions = reader.readNumber();
    if (!sessions) return {{}, path + QStringLiteral(", ") + sessions.error()};
    // Values are narrowed to int before isValidCriterion judges the ranges of 1 to 100 percent and
    // 1 to 20 sessions.
    const MasteryCriterion read{static_cast<int>(*percent), static_cast<int>(*sessions)};
    if (!isValidCriterion(read)) {
        return {{},
                path + QStringLiteral(", ") +
                    QCoreApplication::translate("Progress", "%1% in %2 sessions in a row is not a criterion")
                        .arg(read.percent)
                        .arg(read.sessions)};
    }
    return {read, {}};
}

Status saveMasteryCriterion(const QString& folder, const QString& student, const MasteryCriterion& criterion) {
    // Writes two number lines, percent then sessions, in the order readMasteryCriterion reads
    // them.
    return platform::files().writeAtomic(masteryCriterionPath(folder, student),
                                         numberLine(criterion.percent) + numberLine(criterion.sessions));
}
