#pragma once

#include "activity/Flow.h"
#include "platform/Timer.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace activity {

// Where a run of the activity stands. What a press does is decided by the phase (takesInput),
// not by which wait happens to be running.
enum class Phase {
    Idle,          // no activity
    Loading,       // a task is read and laid out
    Clip,          // the task's clip on the television panel
    Lesson,        // the review lesson
    Introduction,  // the spoken introduction and instructions: presses are not taken
    FirstPress,    // step scanning waits for the first press of the scan switch
    Waiting,       // waiting for the student
    Moving,        // a picture glides; presses are kept for when it has arrived
    Speaking,      // a sentence the screen waits for: presses are not taken
    Checking,      // the final check: the hand visits the boxes
    Reward,        // the reward and its pause: presses are not taken
    Menu,          // the after-task menu
};

enum class Input {
    Scan,     // the scan switch (Space)
    Select,   // the select switch (Enter, a click on the background or the highlight)
    Picture,  // a click, press or drop on a picture
    Exit,     // Exit, Escape, closing the window
    Review,   // the review button
    Video,    // the video button
    Choice,   // a click on a choice of the after-task menu
};

// True when input of that kind is taken (at once, or kept for the end of a glide) in the phase.
bool takesInput(Phase phase, Input input);

// Runs one activity flow (a coroutine) on events: its waits suspend it and return to the event
// loop; a timer, a sound's end or the student's input resumes it. Handlers never run inside
// the flow, and the flow never runs inside a handler's own code: handlers set what they
// decide, then call wakeUp().
class ActivityRun {
public:
    ActivityRun();
    ~ActivityRun();
    ActivityRun(const ActivityRun&) = delete;
    ActivityRun& operator=(const ActivityRun&) = delete;

    // Starts the flow at once; `finished` is called when it has ended.
    void start(Flow<> flow, std::function<void()> finished);
    bool running() const { return flow_ != nullptr; }
    // Ends the flow where it waits, without running any more of it (the window is going).
    void abandon();

    Phase phase() const { return phase_; }
    void setPhase(Phase phase) { phase_ = phase; }

    // Something the flow may be waiting for has happened: a flow waiting in wake() goes on now
    // (after the caller's own work), one busy or waiting otherwise sees it at its next wake().
    void wakeUp();

    // ---- Waits, for co_await inside the flow ----
    struct Wait {
        ActivityRun& run;
        double seconds;  // < 0: no time limit
        bool wakeable;
        bool frame = false;
        bool await_ready();
        void await_suspend(std::coroutine_handle<> h);
        void await_resume() {}
    };
    // Until wakeUp() or `seconds` have passed (< 0: no limit).
    Wait wake(double seconds = -1.0) { return {*this, seconds, true}; }
    // Exactly `seconds`, whatever happens meanwhile.
    Wait sleep(double seconds) { return {*this, seconds, false}; }
    // One frame of the display: the pace of animations.
    Wait frame();
    // True while the flow waits for the next frame of an animation.
    bool inFrame() const { return suspended_ && inFrame_; }

    // A guard at the start of every handler and every resumption: reports (through reentered)
    // when one runs while another is still running.
    class Entry {
    public:
        Entry();
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
    };
    // Called when a handler or the flow starts while another one runs; a warning by default,
    // a test failure in the tests.
    static std::function<void()> reentered;
    static int depth();

private:
    void resume();
    void finish();

    std::unique_ptr<Flow<>> flow_;
    std::function<void()> finished_;
    std::coroutine_handle<> suspended_;
    bool wakeable_ = false;
    bool woken_ = false;  // a wakeUp came while the flow was not waiting in wake()
    bool inFlow_ = false;
    bool inFrame_ = false;
    Phase phase_ = Phase::Idle;
    std::unique_ptr<Timer> timer_;
};

}  // namespace activity
