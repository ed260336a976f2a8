// The options' "Show Speed" on the real clock: a timer moves the yellow box once per display frame
// by the steps due. Over five seconds at a speed whose sweep takes longer than that: the process's
// share of a core (the delay loop it replaces kept a core busy all along), and the steps the box
// made next to the steps the pace asks for (1 / secondsPerStep, with the delay loop measured on
// this machine).

#include "app/Globvars.h"
#include "app/Killtime.h"
#include "library/DefaultOptions.h"
#include "library/OptionsFile.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "students/FormOptions.h"

#include "CpuTime.h"
#include "TestPlatform.h"

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr double kSpeed = 2000000;  // about 2 ms a step at 1 ns a count: no sweep within 5 s
constexpr int kSeconds = 5;

void BM_ShowSpeedFiveSeconds(benchmark::State& state) {
    TestPlatform p;
    SystemClock clock;
    Services s = platform::services();
    s.clock = &clock;
    platform::installServices(s);
    StudentOptions = defaultStudentOptions();
    StudentOptions.AnimationSpeed = static_cast<decltype(StudentOptions.AnimationSpeed)>(kSpeed);
    if (!saveStudentOptions(QStringLiteral("teacher")).ok()) state.SkipWithError("cannot write the options");
    CurrentStudent = QStringLiteral("teacher");
    const double perStep = secondsPerStep(kSpeed, killtimeSecondsPerCount(), kTwipStepDrawingSeconds);
    for (auto _ : state) {
        auto* w = new FormOptions;
        w->show();
        QApplication::processEvents();
        QApplication::processEvents();
        w->CmdSpeed->click();
        w->TextSpeed->setText(QString::number(static_cast<qint64>(kSpeed)));
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        w->CmdTestSpeed->click();
        QEventLoop loop;
        QTimer::singleShot(kSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        const double cpu = processCpuSeconds() - cpuBefore;
        const int steps = w->speedBoxLeftTwips() - 25;
        w->CmdStopTest->click();
        delete w;
        state.counters["cpu_percent"] = 100.0 * cpu / seconds;
        state.counters["steps_per_s"] = steps / seconds;
        state.counters["pace_steps_per_s"] = 1.0 / perStep;
    }
}
BENCHMARK(BM_ShowSpeedFiveSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
