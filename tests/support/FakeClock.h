#pragma once

#include "platform/Clock.h"

#include <QDateTime>

#include <deque>
#include <memory>
#include <random>
#include <vector>

// A clock that moves only when a test (or the scripted pump) moves it.
class FakeClock : public Clock {
public:
    float timer() override;
    double monotonicSeconds() override { return elapsed_; }
    QString formatNow(const QString& pattern) override;
    void randomize() override { ++randomizeCalls; }
    // Scripted draws first, then a fixed-seed generator.
    float rnd() override;

    // Timers fire while advance() moves time past them, each at its own moment, in order.
    std::unique_ptr<Timer> newTimer() override;

    // Moves time forward by seconds (time of day wraps at midnight), firing the timers due on
    // the way.
    void advance(double seconds);
    // Moves time to the next timer and fires it; false when no timer runs.
    bool advanceToNextTimer();
    int activeTimers() const;
    void setTimeOfDay(double secondsSinceMidnight);

    QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0));
    std::deque<float> scriptedDraws;
    int randomizeCalls = 0;

private:
    friend class FakeTimer;
    struct Pending {
        double due = 0.0;
        long order = 0;  // timers due at one moment fire in the order they were started
        std::function<void()> fire;
        bool active = false;
    };
    Pending* earliestDue(double limit);

    double elapsed_ = 0.0;
    long started_ = 0;
    std::vector<std::shared_ptr<Pending>> timers_;
    std::mt19937 generator_{12345};
};
