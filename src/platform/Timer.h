#pragma once

#include <functional>

// A one-shot timer on the program's clock. What it calls runs from the event loop, never inside
// another handler. Made by Clock::newTimer, so that tests move time themselves.
class Timer {
public:
    virtual ~Timer() = default;

    // Calls fire once, after `seconds` (0 or less: as soon as the event loop is free). Starting
    // a running timer starts it again.
    virtual void start(double seconds, std::function<void()> fire) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};
