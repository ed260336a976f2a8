/*
 * Replaces wall time, randomness and timers with state that tests move by hand. Each FakeTimer
 * shares a Pending record with the clock's list; advance walks that list in due order, so
 * callbacks see time as it was at their due moment. Destroying a timer removes its record, so the
 * clock must outlive its timers.
 */
#include "FakeClock.h"

#include <algorithm>
#include <cmath>

float FakeClock::timer() {
    const double t = start.time().msecsSinceStartOfDay() / 1000.0 + elapsed_;
    // Seconds since midnight of start plus elapsed time, wrapped: a start at 86340 seconds plus
    // 120 elapsed reads 60.
    return static_cast<float>(std::fmod(t, 86400.0));
}

QString FakeClock::formatNow(const QString& pattern) {
    return start.addMSecs(static_cast<qint64>(elapsed_ * 1000.0)).toString(pattern);
}

float FakeClock::rnd() {
    if (!scriptedDraws.empty()) {
        const float r = scriptedDraws.front();
        scriptedDraws.pop_front();
        return r;
    }
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_);
}

void FakeClock::setTimeOfDay(double secondsSinceMidnight) {
    start.setTime(QTime(0, 0));
    start = start.addMSecs(static_cast<qint64>(secondsSinceMidnight * 1000.0));
    elapsed_ = 0.0;
}

class FakeTimer : public Timer {
public:
    FakeTimer(FakeClock& clock, std::shared_ptr<FakeClock::Pending> pending)
        : clock_(clock), pending_(std::move(pending)) {}
    ~FakeTimer() override {
        pending_->active = false;
        pending_->fire = nullptr;
        auto& all = clock_.timers_;
        all.erase(std::remove(all.begin(), all.end(), pending_), all.end());
    }
    void start(double seconds, std::function<void()> fire) override {
        // A negative delay counts as zero, so a timer is never due before the present.
        pending_->due = clock_.elapsed_ + std::max(0.0, seconds);
        pending_->order = ++clock_.started_;
        pending_->fire = std::move(fire);
        pending_->active = true;
    }
    void stop() override {
        pending_->active = false;
        pending_->fire = nullptr;
    }
    bool isActive() const override { return pending_->active; }

private:
    FakeClock& clock_;
    std::shared_ptr<FakeClock::Pending> pending_;
};

std::unique_ptr<Timer> FakeClock::newTimer() {
    auto pending = std::make_shared<Pending>();
    timers_.push_back(pending);
    return std::make_unique<FakeTimer>(*this, pending);
}

FakeClock::Pending* FakeClock::earliestDue(double limit) {
    Pending* best = nullptr;
    for (const auto& t : timers_) {
        if (!t->active || t->due > limit) continue;
        // Among timers due at one moment, the earliest started wins.
        if (best == nullptr || t->due < best->due || (t->due == best->due && t->order < best->order)) best = t.get();
    }
    return best;
}

void FakeClock::advance(double seconds) {
    const double target = elapsed_ + seconds;
    // Each pass searches again, so a timer a callback starts within the target also fires in this
    // call.
    while (Pending* next = earliestDue(target)) {
        elapsed_ = std::max(elapsed_, next->due);
        next->active = false;
        // The callback is moved out and the timer marked inactive before it runs, so the callback
        // can restart its own timer without losing the new one.
        const std::function<void()> fire = std::move(next->fire);
        next->fire = nullptr;
        if (fire) fire();
    }
    elapsed_ = std::max(elapsed_, target);
}

bool FakeClock::advanceToNextTimer() {
    Pending* next = earliestDue(1e300);
    if (next == nullptr) return false;
    // Advancing to that due time also fires any other timers due at the same moment, and any that
    // callbacks start with zero delay.
    advance(std::max(0.0, next->due - elapsed_));
    return true;
}

int FakeClock::activeTimers() const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->active; }));
}
