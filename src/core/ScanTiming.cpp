/*
 * Builds the scan timing from the profile, with negative seconds counted as 0. ScanClock then
 * counts steps from a round's start and stops after the set rounds. Its next move is the arrival
 * time plus the step time, plus the extra time on the round's first item.
 */
#include "core/ScanTiming.h"

#include <algorithm>

ScanTiming scanTimingOf(const AccessProfile& profile, int scanIntervalSeconds) {
    return {std::max(0, scanIntervalSeconds) * 1000, profile.firstItemExtraMs, profile.scanLoopsBeforePause,
            profile.pauseScanWhileSpeaking};
}

void ScanClock::startRound(std::int64_t atMs, int itemCount) {
    arrivedAtMs_ = atMs;
    itemCount_ = std::max(1, itemCount);
    steps_ = 0;
    stopped_ = false;
}

bool ScanClock::stepped(std::int64_t atMs) {
    arrivedAtMs_ = atMs;
    ++steps_;
    // Example: with 4 items and 2 loops, the 8th step brings the highlight back to the round's
    // start (8 % 4 == 0) and stops the scan.
    if (timing_.loopsBeforePause > 0 && steps_ >= timing_.loopsBeforePause * itemCount_) stopped_ = true;
    return !stopped_;
}

void ScanClock::speaking(bool on, std::int64_t atMs) {
    if (!timing_.pauseWhileSpeaking) return;
    // The whole time on the item counts from the sentence's end.
    if (speaking_ && !on) arrivedAtMs_ = atMs;
    speaking_ = on;
}

std::optional<std::int64_t> ScanClock::nextStepMs() const {
    if (stopped_ || (timing_.pauseWhileSpeaking && speaking_)) return std::nullopt;
    return arrivedAtMs_ + timing_.stepMs + (onRoundStart() ? timing_.firstItemExtraMs : 0);
}
