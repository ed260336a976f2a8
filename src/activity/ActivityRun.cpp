/*
 * Drives a single coroutine flow from the event loop. Each wait stores the suspended handle,
 * whether wakeUp may end the wait and whether it is a frame wait, then arms the run's one timer.
 * resume() takes the handle, runs the coroutine inside an Entry guard until its next wait, and
 * calls finish once the flow is done. A file-wide depth counter, raised by each Entry, lets wakeUp
 * tell whether it is called from inside a handler, in which case it defers resumption to a
 * zero-second timer.
 */
#include "activity/ActivityRun.h"

#include "platform/Services.h"

#include <QtGlobal>

namespace activity {

namespace {

int g_depth = 0;

}  // namespace

bool takesInput(Phase phase, Input input) {
    // Exit is taken in every phase except Idle.
    if (input == Input::Exit) return phase != Phase::Idle;
    switch (phase) {
        case Phase::Waiting:
            return input != Input::Choice;
        case Phase::FirstPress:
            return input == Input::Scan || input == Input::Review || input == Input::Video;
        case Phase::Moving:
            // Kept for when the picture has arrived; the buttons wait for it too.
            return input == Input::Scan || input == Input::Select || input == Input::Picture ||
                   input == Input::Review || input == Input::Video;
        case Phase::Menu:
            return input == Input::Scan || input == Input::Select || input == Input::Choice;
        case Phase::Idle:
        case Phase::Loading:
        case Phase::Clip:
        case Phase::Lesson:
        case Phase::Introduction:
        case Phase::Speaking:
        case Phase::Checking:
        case Phase::Reward:
            return false;
    }
    // This return is reached only for a value outside the enumerators.
    return false;
}

std::function<void()> ActivityRun::reentered = [] {
    qWarning("The activity ran a handler while another one was running.");
};

ActivityRun::Entry::Entry() {
    // The first entry goes from 0 to 1 silently, and a nested one going from 1 to 2 reports. A
    // null reentered disables the report but not the counting.
    if (++g_depth > 1 && reentered) reentered();
}

ActivityRun::Entry::~Entry() { --g_depth; }

int ActivityRun::depth() { return g_depth; }

ActivityRun::ActivityRun() = default;

ActivityRun::~ActivityRun() { abandon(); }

void ActivityRun::start(Flow<> flow, std::function<void()> finished) {
    // Any previous flow is dropped without its finished callback being called.
    abandon();
    flow_ = std::make_unique<Flow<>>(std::move(flow));
    finished_ = std::move(finished);
    suspended_ = flow_->handle();
    wakeable_ = false;
    woken_ = false;
    resume();
}

void ActivityRun::abandon() {
    // Stopping the timer keeps a pending timeout from resuming the next flow's wait.
    if (timer_) timer_->stop();
    suspended_ = {};
    wakeable_ = false;
    // Destroying the flow destroys the coroutines it awaits, innermost first.
    flow_.reset();
    finished_ = nullptr;
    phase_ = Phase::Idle;
}

void ActivityRun::wakeUp() {
    if (!flow_) return;
    // The wake is kept even if it cannot resume the flow now, so a later wake() ends at once
    // through await_ready.
    woken_ = true;
    // Nothing resumes the flow while it is in sleep() or frame(), or while it is running.
    if (!suspended_ || !wakeable_ || inFlow_) return;
    if (!timer_) timer_ = platform::clock().newTimer();
    if (g_depth == 0) {
        // The timer is stopped so the wait's time limit cannot resume the flow a second time.
        timer_->stop();
        resume();
        return;
    }
    // Called from inside a handler: the flow goes on as soon as the handler is over.
    ActivityRun* self = this;
    timer_->start(0.0, [self] { self->resume(); });
}

void ActivityRun::resume() {
    if (inFlow_ || !suspended_) return;
    // suspended_ is cleared before running, so the next wait can store its own handle.
    const std::coroutine_handle<> h = std::exchange(suspended_, {});
    // A wait that ends is what every wake-up until now was for.
    if (wakeable_) woken_ = false;
    wakeable_ = false;
    inFrame_ = false;
    {
        Entry entry;
        inFlow_ = true;
        h.resume();
        inFlow_ = false;
    }
    // flow_ may have been reset while the flow ran, so it is checked before asking whether the
    // flow is done.
    if (flow_ && flow_->done()) finish();
}

void ActivityRun::finish() {
    // The flow stays alive until its end has been handled: `finished` may start another.
    std::unique_ptr<Flow<>> ended = std::move(flow_);
    // Because flow_ is moved out, running() is already false inside finished.
    std::function<void()> finished = std::move(finished_);
    phase_ = Phase::Idle;
    if (finished) finished();
}

bool ActivityRun::Wait::await_ready() {
    // Only wake() consumes a wake-up that came early; sleep() and frame() ignore woken_.
    if (wakeable && run.woken_) {
        run.woken_ = false;
        return true;
    }
    return false;
}

void ActivityRun::Wait::await_suspend(std::coroutine_handle<> h) {
    run.suspended_ = h;
    run.wakeable_ = wakeable;
    run.inFrame_ = frame;
    if (wakeable) run.woken_ = false;
    // With a negative time, only wakeUp can resume the flow.
    if (seconds < 0.0) return;
    if (!run.timer_) run.timer_ = platform::clock().newTimer();
    ActivityRun* self = &run;
    run.timer_->start(seconds, [self] { self->resume(); });
}

// The wait is not wakeable and is marked as a frame, so inFrame() is true while it waits.
ActivityRun::Wait ActivityRun::frame() { return {*this, platform::screen().frameSeconds(), false, true}; }

}  // namespace activity
