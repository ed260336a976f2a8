/*
 * Runs Qt's pending events in test passes of two kinds. doEvents makes one pass and leaves the
 * clock where it is. runUntil makes turns that first move the fake clock by waitTick, until done()
 * holds. Each pass ends with the script, and too many passes abort the program.
 */
#include "ScriptedPump.h"

#include "FakeClock.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void ScriptedPump::doEvents() {
    ++doPasses;
    // Both kinds of pass count here: with maxPasses 10, after 6 runUntil turns the fifth doEvents
    // aborts, since 5 + 6 = 11.
    if (doPasses + waitPasses > maxPasses) {
        std::fprintf(stderr, "ScriptedPump: %ld passes; a loop never ended\n", maxPasses);
        std::abort();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (script) script(false);
}

void ScriptedPump::runUntil(const std::function<bool()>& done) {
    while (!done()) {
        ++turns;
        ++waitPasses;
        if (turns > maxPasses) {
            std::fprintf(stderr, "ScriptedPump: %ld turns; the run never ended\n", maxPasses);
            std::abort();
        }
        if (clock != nullptr) clock->advance(waitTick);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // A turn whose events already finished the run skips the script.
        if (done()) break;
        if (script) script(waiting ? waiting() : true);
    }
}
