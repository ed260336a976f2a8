#pragma once

#include <QCoreApplication>
#include <QTimer>

// One pass of a test's own waiting loop over the real event loop: runs what is pending, then
// blocks until the next event, at most a few milliseconds, so that the loop neither spins nor
// sleeps past what it waits for.
inline void waitForEvents() {
    QTimer tick;
    tick.setSingleShot(true);
    tick.start(5);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
