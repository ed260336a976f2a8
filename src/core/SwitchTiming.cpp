#include "core/SwitchTiming.h"

#include <algorithm>

SwitchTiming switchTimingOf(const AccessProfile& profile) {
    return {profile.acceptanceMs, profile.ignoreRepeatsMs, profile.actOnRelease};
}

SwitchDecision SwitchFilter::press(SwitchId which, std::int64_t atMs) {
    Switch& s = of(which);
    if (s.state != State::Up) return ignore(which, SwitchReason::HeldDown);
    s.pressedAtMs = atMs;
    if (timing_.ignoreRepeatsMs > 0 && s.takenReleasedAtMs && atMs - *s.takenReleasedAtMs < timing_.ignoreRepeatsMs) {
        s.state = State::Ignored;
        s.ignoredFor = SwitchReason::Repeat;
        return ignore(which, SwitchReason::Repeat);
    }
    s.acceptanceMs = std::max(0, timing_.acceptanceMs);
    s.waitsForRelease = timing_.actOnRelease;
    if (s.waitsForRelease) {
        s.state = State::Waiting;
        return {SwitchAnswer::Wait, which, atMs, std::nullopt, SwitchReason::None};
    }
    if (s.acceptanceMs == 0) {
        s.state = State::Taken;
        return take(which, atMs);
    }
    s.state = State::Waiting;
    return {SwitchAnswer::Wait, which, atMs, atMs + s.acceptanceMs, SwitchReason::None};
}

SwitchDecision SwitchFilter::release(SwitchId which, std::int64_t atMs) {
    Switch& s = of(which);
    const State was = s.state;
    s.state = State::Up;
    switch (was) {
        case State::Up:
            return ignore(which, SwitchReason::NotPressed);
        case State::Ignored:
            return ignore(which, s.ignoredFor);
        case State::Taken:
            s.takenReleasedAtMs = atMs;
            return ignore(which, SwitchReason::Released);
        case State::Waiting:
            break;
    }
    // Held long enough: on release this is the moment; on press the timer came late, and the
    // press counts all the same.
    if (atMs - s.pressedAtMs >= s.acceptanceMs) {
        s.takenReleasedAtMs = atMs;
        return take(which, s.pressedAtMs);
    }
    return ignore(which, SwitchReason::TooShort);
}

SwitchDecision SwitchFilter::due(std::int64_t atMs) {
    std::optional<SwitchId> first;
    for (int i = 0; i < kSwitchCount; ++i) {
        const Switch& s = switches_[static_cast<std::size_t>(i)];
        if (s.state != State::Waiting || s.waitsForRelease) continue;
        if (!first || s.pressedAtMs < of(*first).pressedAtMs) first = static_cast<SwitchId>(i);
    }
    if (!first) return ignore(SwitchId::Scan, SwitchReason::NothingDue);
    Switch& s = of(*first);
    const std::int64_t at = s.pressedAtMs + s.acceptanceMs;
    if (atMs < at) return {SwitchAnswer::Wait, *first, s.pressedAtMs, at, SwitchReason::None};
    s.state = State::Taken;
    return take(*first, s.pressedAtMs);
}

void SwitchFilter::windowChanged() {
    for (Switch& s : switches_) {
        // A press already taken keeps its release, so that a bounce after it is still a repeat.
        if (s.state == State::Waiting) {
            s.state = State::Ignored;
            s.ignoredFor = SwitchReason::WindowChanged;
        }
    }
}

bool SwitchFilter::undecided() const {
    return std::any_of(switches_.begin(), switches_.end(), [](const Switch& s) { return s.state == State::Waiting; });
}

std::optional<std::int64_t> SwitchFilter::nextDueMs() const {
    std::optional<std::int64_t> next;
    for (const Switch& s : switches_) {
        if (s.state != State::Waiting || s.waitsForRelease) continue;
        const std::int64_t at = s.pressedAtMs + s.acceptanceMs;
        if (!next || at < *next) next = at;
    }
    return next;
}

std::vector<TakenPress> takenPresses(const SwitchTiming& timing, const std::vector<SwitchEvent>& events,
                                     const std::vector<std::int64_t>& windowChangesAtMs) {
    SwitchFilter filter(timing);
    std::vector<TakenPress> taken;
    std::size_t nextChange = 0;
    // Everything that happens before atMs (exclusive for window changes, inclusive for the timer,
    // which runs before an event of the same millisecond, as a timer that is due does).
    const auto runUntil = [&](std::int64_t atMs) {
        for (;;) {
            const std::optional<std::int64_t> due = filter.nextDueMs();
            const bool changeFirst = nextChange < windowChangesAtMs.size() && windowChangesAtMs[nextChange] < atMs &&
                                     (!due || windowChangesAtMs[nextChange] < *due);
            if (changeFirst) {
                filter.windowChanged();
                ++nextChange;
                continue;
            }
            if (!due || *due > atMs) return;
            const SwitchDecision d = filter.due(*due);
            if (d.answer == SwitchAnswer::Take) taken.push_back({d.which, d.pressedAtMs, *due});
        }
    };
    for (const SwitchEvent& e : events) {
        runUntil(e.atMs);
        const SwitchDecision d =
            e.kind == SwitchEvent::Press ? filter.press(e.which, e.atMs) : filter.release(e.which, e.atMs);
        if (d.answer == SwitchAnswer::Take) taken.push_back({d.which, d.pressedAtMs, e.atMs});
    }
    runUntil(events.empty() ? 0 : events.back().atMs + 1000000);
    return taken;
}
