// Opening the task workshop and the task selection window on a library of 4000 tasks and 8000
// pictures: the window is made, shown, its activation fills its lists (the workshop: the task list
// and both picture lists, from one reading of the library, once its menu is drawn), and it is
// drawn. Target: at most 100 ms each.

#include "app/Globvars.h"
#include "library/FileIds.h"
#include "library/FormTask.h"
#include "library/PictureFile.h"
#include "library/TaskFile.h"
#include "maintenance/FormMaint.h"

#include "TestPlatform.h"

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>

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

QString pictureId(int i) { return QString::number(111111111 + i * 7919); }

// One library for the whole run, in a temporary AppFolder.
TestPlatform& library() {
    static const std::unique_ptr<TestPlatform> platform = [] {
        auto p = std::make_unique<TestPlatform>();
        for (int i = 0; i < kPictures; ++i) {
            const StepRecord picture{QStringLiteral("Category %1").arg(i % 40),
                                     QStringLiteral("Picture number %1").arg(i),
                                     QStringLiteral("None"),
                                     QStringLiteral("picture_%1.jpg").arg(i),
                                     QStringLiteral("None"),
                                     pictureId(i)};
            writeFixture(*p, generatedPictureFileName(pictureId(i)), formatPicture(picture));
        }
        for (int i = 0; i < kTasks; ++i) {
            const QString id = QString::number(222222222 + i * 7919);
            TaskRecord task;
            task.StepCount = static_cast<std::int16_t>(2 + i % 9);
            task.TaskTitle = QStringLiteral("Task number %1, with a title of ordinary length").arg(i);
            task.TaskCategory = QStringLiteral("Category %1").arg(i % 40);
            task.TaskVideoFile = QStringLiteral("None");
            for (int s = 1; s <= task.StepCount; ++s)
                task.StepFileName[s] = generatedPictureFileName(pictureId((i + s) % kPictures));
            task.TaskId = id;
            task.TaskIntroFile = QStringLiteral("None");
            writeFixture(*p, generatedTaskFileName(id), formatTask(task));
        }
        return p;
    }();
    return *platform;
}

void BM_OpenTheWorkshop(benchmark::State& state) {
    library();
    // The workshop opens on its menu: the time until it is painted, apart from the lists filled
    // right after.
    struct FirstPaint : QObject {
        QElapsedTimer clock;
        double ms = -1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && ms < 0) ms = double(clock.nsecsElapsed()) / 1e6;
            return false;
        }
    };
    double drawnMs = 0;
    for (auto _ : state) {
        FirstPaint painted;
        painted.clock.start();
        auto* window = new FormMaint;
        window->installEventFilter(&painted);
        window->show();
        // The activation runs from the event loop once the window is shown, the lists once it is drawn.
        while (window->ListTasks->count() < kTasks) QApplication::processEvents();
        drawnMs += painted.ms;
        if (window->ListPics->count() != kPictures || window->ListPicStep->count() != kPictures)
            state.SkipWithError("a picture list was not filled");
        const QImage drawn = window->grab().toImage();
        benchmark::DoNotOptimize(drawn.constBits());
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    state.counters["files"] = kTasks + kPictures;
    state.counters["menu_drawn_ms"] = benchmark::Counter(drawnMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenTheWorkshop)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_OpenTheTaskList(benchmark::State& state) {
    library();
    StudentOptions.StepFilter.fill(1);
    CurrentStudent = QStringLiteral("teacher");
    for (auto _ : state) {
        auto* window = new FormTask;
        window->show();
        while (window->ListTasks->count() < kTasks) QApplication::processEvents();
        const QImage drawn = window->grab().toImage();
        benchmark::DoNotOptimize(drawn.constBits());
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    state.counters["tasks"] = kTasks;
}
BENCHMARK(BM_OpenTheTaskList)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
