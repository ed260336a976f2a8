#pragma once

#include "core/AccessProfile.h"

#include <algorithm>
#include <cstdint>
#include <optional>

// When the highlight of timed scanning moves on and when it stops to wait for the student,
// decided from times alone (milliseconds on one clock that never goes back).

struct ScanTiming {
    int stepMs = 1000;         // the time on each item
    int firstItemExtraMs = 0;  // more time on the item a round starts from
    int loopsBeforePause = 0;  // rounds without a choice before the scan stops; 0: never
    bool pauseWhileSpeaking = false;

    bool operator==(const ScanTiming&) const = default;
};

// The student's timing with the seconds between two scan steps of the option file.
ScanTiming scanTimingOf(const AccessProfile& profile, int scanIntervalSeconds);

// One timed scan. A round starts on an item (the run's first, the one a choice left the highlight
// on, the one it stopped on) and goes once over every item the highlight may visit. The item a
// round starts from gets the extra time each time the highlight is on it. After loopsBeforePause
// rounds the highlight is back on that item and the scan stops there until a press starts a new
// round. With pauseWhileSpeaking the highlight does not move while a sentence plays, and its
// time on the item starts when the sentence ends.
class ScanClock {
public:
    explicit ScanClock(ScanTiming timing = {}) : timing_(timing) {}

    const ScanTiming& timing() const { return timing_; }

    // The highlight is on the first item of a round at atMs; itemCount items are visited in a
    // round (a round over no item, or over one, still takes its time on that item).
    void startRound(std::int64_t atMs, int itemCount);
    // The highlight has moved on, at atMs. False when the scan stops here: it waits for a press.
    bool stepped(std::int64_t atMs);
    // A sentence started or ended (only pauses anything with pauseWhileSpeaking).
    void speaking(bool on, std::int64_t atMs);
    // The scan was held (by the teacher) for ms: the time on the item goes on from where it was.
    void held(std::int64_t ms) { arrivedAtMs_ += std::max<std::int64_t>(0, ms); }

    // When the highlight moves on; none while the scan is stopped or a sentence holds it.
    std::optional<std::int64_t> nextStepMs() const;
    bool stopped() const { return stopped_; }
    // The highlight is on the item the round started from.
    bool onRoundStart() const { return itemCount_ <= 0 || steps_ % itemCount_ == 0; }

private:
    ScanTiming timing_;
    std::int64_t arrivedAtMs_ = 0;
    int itemCount_ = 0;
    int steps_ = 0;
    bool stopped_ = false;
    bool speaking_ = false;
};
