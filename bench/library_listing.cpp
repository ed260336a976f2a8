// Listing a library of 4000 tasks and 8000 pictures the way the task list and the picture list
// read them: every "*.tsk" file's count, title, category and video, every "*.stp" file's category
// and description. The files one by one, then the lists of one visit of the workshop (the task
// list and the picture lists twice, as a save fills them again): the first lists of a visit read
// the library, the later ones reuse it.

#include "library/FileIds.h"
#include "library/LibraryChecks.h"
#include "library/LibraryListing.h"
#include "library/PictureFile.h"
#include "library/TaskFile.h"
#include "library/TaskListTexts.h"

#include "TestPlatform.h"

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The library's files written plainly (the program's own writes sync each file to the disk, which
// takes minutes for twelve thousand files and measures nothing here).
void writeFixture(const TestPlatform& p, const QString& name, const Result<QByteArray>& bytes) {
    if (!bytes) std::abort();
    p.writeFile(name, *bytes);
}

constexpr int kTasks = 4000;
constexpr int kPictures = 8000;

// One library for the whole run, in a temporary AppFolder.
TestPlatform& library() {
    static const std::unique_ptr<TestPlatform> platform = [] {
        auto p = std::make_unique<TestPlatform>();
        for (int i = 0; i < kPictures; ++i) {
            const QString id = QString::number(111111111 + i * 7919);
            const StepRecord picture{QStringLiteral("Category %1").arg(i % 40),
                                     QStringLiteral("Picture number %1").arg(i),
                                     QStringLiteral("None"),
                                     QStringLiteral("picture_%1.jpg").arg(i),
                                     QStringLiteral("None"),
                                     id};
            writeFixture(*p, generatedPictureFileName(id), formatPicture(picture));
        }
        for (int i = 0; i < kTasks; ++i) {
            const QString id = QString::number(222222222 + i * 7919);
            TaskRecord task;
            task.StepCount = static_cast<std::int16_t>(2 + i % 9);
            task.TaskTitle = QStringLiteral("Task number %1, with a title of ordinary length").arg(i);
            task.TaskCategory = QStringLiteral("Category %1").arg(i % 40);
            task.TaskVideoFile = QStringLiteral("None");
            for (int s = 1; s <= task.StepCount; ++s) {
                task.StepFileName[s] =
                    generatedPictureFileName(QString::number(111111111 + ((i + s) % kPictures) * 7919));
            }
            task.TaskId = id;
            task.TaskIntroFile = QStringLiteral("None");
            writeFixture(*p, generatedTaskFileName(id), formatTask(task));
        }
        return p;
    }();
    return *platform;
}

void BM_ListTasksAndPictures(benchmark::State& state) {
    library();
    for (auto _ : state) {
        int listed = 0;
        for (const QString& name : taskFileNames()) {
            auto task = readTaskFile(name, TaskReaders::list);
            listed += task ? 1 : 0;
            benchmark::DoNotOptimize(task);
        }
        for (const QString& name : pictureFileNames()) {
            auto picture = readPictureFile(name, PictureReaders::list);
            listed += picture ? 1 : 0;
            benchmark::DoNotOptimize(picture);
        }
        if (listed != kTasks + kPictures) state.SkipWithError("not every file was listed");
    }
    state.counters["files"] = kTasks + kPictures;
}
BENCHMARK(BM_ListTasksAndPictures)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ListsOfOneVisit(benchmark::State& state) {
    library();
    const bool again = state.range(0) == 1;
    beginLibraryVisit();
    for (auto _ : state) {
        if (!again) beginLibraryVisit();
        const Listing tasks = listLibraryTasks();
        const Listing pictures = listLibraryPictures();
        if (tasks.entries.size() != kTasks || pictures.entries.size() != kPictures)
            state.SkipWithError("not every file was listed");
    }
}
BENCHMARK(BM_ListsOfOneVisit)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
