#include "platform/SystemClock.h"

#include <QDateTime>
#include <QTime>
#include <QTimer>

#include <cmath>

SystemClock::SystemClock()
    : generator_(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay())) {
    elapsed_.start();
}

float SystemClock::timer() { return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0); }

double SystemClock::monotonicSeconds() { return elapsed_.nsecsElapsed() / 1e9; }

QString SystemClock::formatNow(const QString& pattern) { return QDateTime::currentDateTime().toString(pattern); }

void SystemClock::randomize() {
    // Seeded from the time of day, to the millisecond.
    generator_.seed(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
}

float SystemClock::rnd() {
    // 24 random bits give every single-precision value in [0, 1) with a 2^-24 step; never 1.
    return static_cast<float>(generator_() >> 8) / 16777216.0f;
}

namespace {

class QtTimer : public Timer {
public:
    QtTimer() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The call may start the timer again or destroy it: it gets its own copy.
            const std::function<void()> fire = std::move(fire_);
            if (fire) fire();
        });
    }
    void start(double seconds, std::function<void()> fire) override {
        fire_ = std::move(fire);
        const int ms = seconds <= 0.0 ? 0 : static_cast<int>(std::ceil(seconds * 1000.0));
        // Short intervals (animation frames, a sound's end) need the millisecond; long ones
        // (reminders, the scan step) may be grouped with other wake-ups by the system.
        timer_.setTimerType(ms < 2000 ? Qt::PreciseTimer : Qt::CoarseTimer);
        timer_.start(ms);
    }
    void stop() override {
        timer_.stop();
        fire_ = nullptr;
    }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> fire_;
};

}  // namespace

std::unique_ptr<Timer> SystemClock::newTimer() { return std::make_unique<QtTimer>(); }
