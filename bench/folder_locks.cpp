// What the data folder's lock files cost on this computer's disk: taking and giving up a short lock
// (an exclusive create with its sync, a read, a removal), marking a held lock as in use, and a
// results recording for a student with a few records, which takes the records lock around its
// writes. On a network drive each step is a round trip to the server on top of this.

#include "app/Globvars.h"
#include "library/DataFolderLocks.h"
#include "library/ResultsRecord.h"

#include "BenchmarkMain.h"
#include "TestPlatform.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

void BM_ShortLockTakenAndGivenUp(benchmark::State& state) {
    TestPlatform platform;
    const QString path = rosterLockPath(AppFolder);
    for (auto _ : state) {
        auto attempt = platform.files.takeLock({path, kShortLockStaleSeconds, kShortLockWaitMilliseconds});
        if (!attempt || attempt->state != LockState::Taken) state.SkipWithError("not taken");
        if (!platform.files.releaseLock(path, attempt->token)) state.SkipWithError("not given up");
    }
}
BENCHMARK(BM_ShortLockTakenAndGivenUp)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_HeldLockMarkedAsInUse(benchmark::State& state) {
    TestPlatform platform;
    if (!holdStudentLock(AppFolder, QStringLiteral("Ann"))) state.SkipWithError("not taken");
    for (auto _ : state) {
        if (!refreshHeldLocks().isEmpty()) state.SkipWithError("lost");
    }
}
BENCHMARK(BM_HeldLockMarkedAsInUse)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_RecordResultsUnderTheRecordsLock(benchmark::State& state) {
    TestPlatform platform;
    PendingResults pending;
    TaskResult r;
    r.student = QStringLiteral("Ann");
    r.TaskTitle = QStringLiteral("Washing hands");
    r.StepCount = 4;
    r.TaskFinished = true;
    r.PictureMoves = 5;
    r.IncorrectMoves = 1;
    r.AccessMethod = 2;
    r.taskSeconds = 65;
    r.dateStamp = QStringLiteral("3/7/26 09:05 AM");
    int recorded = 0;
    for (auto _ : state) {
        // A student's files with a few dozen records, as after some weeks of use.
        if (recorded++ % 50 == 0) {
            QFile::remove(platform.path(QStringLiteral("Ann.sta")));
            QFile::remove(platform.path(QStringLiteral("Ann.csv")));
        }
        if (Status s = recordResults(AppFolder, r, pending); !s) state.SkipWithError(s.error().toStdString().c_str());
    }
}
BENCHMARK(BM_RecordResultsUnderTheRecordsLock)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
