// Opening the progress window for a student whose step log holds 10,000 rows (about 1,400 sessions
// of 20 tasks over a school year) and whose report holds the 1,400 records of the same tasks: the
// files are read and parsed, the sessions and the mastery of every task worked out, the task list
// filled, the first task's chart and step table made, and the window drawn once.
// Target: at most 200 ms. Also the cost of adding a task's rows to that log at the task's end.

#include "library/StepLog.h"
#include "students/FormProgress.h"

#include "BenchmarkMain.h"
#include "CpuTime.h"
#include "TestPlatform.h"
#include "app/Globvars.h"
#include "library/ResultsRecord.h"

#include <QChart>
#include <QChartView>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRows = 10000;
constexpr int kTasks = 20;

TestPlatform& folderWithSteps() {
    static const std::unique_ptr<TestPlatform> platform = [] {
        auto p = std::make_unique<TestPlatform>();
        std::vector<StepRow> rows;
        QList<QByteArray> records;  // oldest first; the report holds them newest first
        QDateTime start(QDate(2025, 9, 1), QTime(9, 0));
        for (int session = 0; static_cast<int>(rows.size()) < kRows; ++session) {
            const int task = session % kTasks;
            const int steps = 3 + task % 8;
            start = start.addSecs(task == 0 ? 24 * 3600 : 300);
            int placed = 0;
            for (int step = 1; step <= steps && static_cast<int>(rows.size()) < kRows; ++step) {
                const bool wrongFirst = (session + step) % 5 == 0 && step < steps;
                for (int attempt = wrongFirst ? 0 : 1; attempt <= 1; ++attempt) {
                    StepRow r;
                    r.taskId = QString::number(100000000 + task);
                    r.taskTitle = QStringLiteral("Task %1 of the morning routine").arg(task);
                    r.taskStarted = start;
                    r.steps = steps;
                    r.step = step;
                    r.box = attempt == 0 ? step + 1 : step;
                    r.correct = r.box == r.step;
                    r.seconds = 4.0 * ++placed;
                    r.when = start.addSecs(static_cast<qint64>(r.seconds));
                    r.accessMethod = 1 + task % 5;
                    r.jumpStarted = step == 1 && task % 4 == 0;
                    r.prompt = (session + step) % 7 == 0 ? PromptLevel::Verbal : PromptLevel::None;
                    rows.push_back(r);
                }
            }
            TaskResult result;
            result.TaskTitle = QStringLiteral("Task %1 of the morning routine").arg(task);
            result.StepCount = steps;
            result.TaskFinished = true;
            result.IncorrectMoves = 1;
            result.PictureMoves = steps + 1;
            result.AccessMethod = 2;
            result.taskSeconds = 4.0 * placed;
            result.dateStamp = dateStamp(start.addSecs(static_cast<qint64>(result.taskSeconds)));
            QByteArray record;
            for (const QString& line : reportRecordLines(result)) record += line.toUtf8() + "\r\n";
            records.append(record);
        }
        QByteArray report;
        for (auto r = records.crbegin(); r != records.crend(); ++r) report += *r;
        p->writeFile(QStringLiteral("Ann_steps.csv"), stepLogHeader().toUtf8() + "\r\n" + stepLogLines(rows));
        p->writeFile(QStringLiteral("Ann.sta"), report);
        AppFolder = p->folder.path();
        return p;
    }();
    return *platform;
}

void BM_OpenProgressWindowWith10000StepRows(benchmark::State& state) {
    TestPlatform& p = folderWithSteps();
    AppFolder = p.folder.path();
    p.screen.rect = QRect(0, 0, 1024, 768);
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = threadCpuSeconds();
        auto window = std::make_unique<FormProgress>(nullptr);
        window->showStudent(QStringLiteral("Ann"));
        const QImage drawn = window->grab().toImage();
        benchmark::DoNotOptimize(drawn.constBits());
        cpu += threadCpuSeconds() - cpuBefore;
        if (window->ListProgressTasks->count() != kTasks) state.SkipWithError("not every task is listed");
        if (!p.messages.texts.isEmpty()) state.SkipWithError(qPrintable(p.messages.texts.first()));
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    state.counters["step_log_MB"] = p.readFile(QStringLiteral("Ann_steps.csv")).size() / 1e6;
}
BENCHMARK(BM_OpenProgressWindowWith10000StepRows)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The end of a task: its ten rows added to the same 10,000-row step log (read again, replaced
// atomically under the student's lock), as the activity does when the reward begins.
void BM_AddATasksRowsToA10000RowStepLog(benchmark::State& state) {
    TestPlatform& p = folderWithSteps();
    AppFolder = p.folder.path();
    const QByteArray log = p.readFile(QStringLiteral("Ann_steps.csv"));
    std::vector<StepRow> task = parseStepLog(log).rows;
    task.erase(task.begin(), task.end() - 10);
    PendingStepRows pending;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.writeFile(QStringLiteral("Ben_steps.csv"), log);
        state.ResumeTiming();
        const double cpuBefore = threadCpuSeconds();
        const Status written = appendStepRows(AppFolder, QStringLiteral("Ben"), task, pending);
        cpu += threadCpuSeconds() - cpuBefore;
        if (!written) state.SkipWithError(qPrintable(written.error()));
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AddATasksRowsToA10000RowStepLog)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
