#include "app/Killtime.h"

#include "app/Globvars.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

double killtime(double n) {
    // volatile: every addition is a real load and store, so the compiler can neither drop the
    // loop nor work out its result in advance.
    volatile double counter = 0.0;
    do {
        counter = counter + 1.0;
    } while (!(counter > n));
    return counter;
}

double killtimeSecondsPerCount() {
    if (KilltimeSecondsPerCount > 0.0) return KilltimeSecondsPerCount;
    // The best of a few short runs: a run the system interrupted counts too slow.
    constexpr double kCounts = 200000.0;
    double best = 1.0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        killtime(kCounts);
        best = std::min(best, static_cast<double>(t.nsecsElapsed()) / 1e9);
    }
    KilltimeSecondsPerCount = std::max(best / (kCounts + 1.0), 1e-12);
    return KilltimeSecondsPerCount;
}

double secondsPerStep(double delay, double secondsPerCount, double drawingSeconds) {
    // The delay loop adds 1 once for a negative delay (or no number), else the whole part plus
    // one times.
    const double counts = delay >= 0.0 ? std::floor(delay) + 1.0 : 1.0;
    return counts * secondsPerCount + drawingSeconds;
}

long stepsDue(double elapsed, double secondsPerStep, long done) {
    const double due = secondsPerStep > 0.0 ? std::floor(elapsed / secondsPerStep) : 1e9;
    const long capped = due >= 1e9 ? 1000000000L : static_cast<long>(due);
    return std::max(done + 1, capped);
}
