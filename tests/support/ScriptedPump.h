#pragma once

#include "platform/EventPump.h"

#include <functional>

class FakeClock;

// The event pump of tests: runs Qt's pending events without ever blocking, then the test's
// script, which may look at state, move the fake clock or send real key and mouse events.
class ScriptedPump : public EventPump {
public:
    // The speed calibration's pass: runs what is pending, then the script (not as a waiting
    // pass); the clock does not move.
    void doEvents() override;

    // Runs the event loop as the program's own would, in turns of waitTick seconds on the fake
    // clock (its timers fire on the way), until done() holds: each turn moves the clock, runs
    // what is pending and then the script (as a waiting pass). Aborts after maxPasses turns.
    void runUntil(const std::function<bool()>& done);
    // Whether a turn counts as a waiting pass for the script (an animation's frame does not,
    // as a pass inside a glide did not); every turn does when unset.
    std::function<bool()> waiting;
    long turns = 0;

    // Called once per pass, after pending events ran. isWait tells which kind of pass it was.
    std::function<void(bool isWait)> script;

    // Every turn of runUntil moves this clock forward by waitTick seconds, as real time passes
    // while the program's event loop waits.
    FakeClock* clock = nullptr;
    double waitTick = 0.005;

    // A safety net for tests: after this many passes the pump aborts the test program, so a
    // run that never ends fails instead of hanging.
    long maxPasses = 10'000'000;

    long doPasses = 0;
    long waitPasses = 0;  // the turns of runUntil
};
