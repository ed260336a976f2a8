/*
 * Decides from timestamps alone which switch and mouse presses count. SwitchFilter keeps a state
 * per switch (Up, Waiting, Taken, Ignored): press and release move that state, and due answers the
 * timer a Wait asked for. PointerSwitch runs its mouse button through a SwitchFilter and turns
 * taken presses into pick-ups, settles and drops. takenPresses and pointerMoves replay events with
 * the timer calls interleaved. EventClock maps event times onto the filter's clock.
 */
#include "core/SwitchTiming.h"

#include <algorithm>

SwitchTiming switchTimingOf(const AccessProfile& profile) {
    return {profile.acceptanceMs, profile.ignoreRepeatsMs, profile.actOnRelease};
}

SwitchDecision SwitchFilter::press(SwitchId which, std::int64_t atMs) {
    Switch& s = of(which);
    // A second press with no release between is dropped while the switch is Waiting, Taken or
    // Ignored, and the state stays as it was.
    if (s.state != State::Up) return ignore(which, SwitchReason::HeldDown);
    s.pressedAtMs = atMs;
    // Only a taken press's release starts the repeat window. Example: ignoreRepeatsMs 200, release
    // at 1000, next press at 1150: 150 < 200, so the press and its release are ignored.
    if (timing_.ignoreRepeatsMs > 0 && s.takenReleasedAtMs && atMs - *s.takenReleasedAtMs < timing_.ignoreRepeatsMs) {
        s.state = State::Ignored;
        s.ignoredFor = SwitchReason::Repeat;
        return ignore(which, SwitchReason::Repeat);
    }
    // The timing is copied into the switch, so setTiming during a press leaves that press on the
    // settings it began with.
    s.acceptanceMs = std::max(0, timing_.acceptanceMs);
    s.waitsForRelease = timing_.actOnRelease;
    // Acting on release there is no due time: nextDueMs and due skip this switch, and the release
    // decides it.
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
    // Every release leaves the switch Up, whatever it was before, so the next press starts fresh.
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
    // Example: acceptance 300, pressed at 1000, released at 1250: 250 < 300 gives TooShort, and no
    // repeat window starts.
    return ignore(which, SwitchReason::TooShort);
}

SwitchDecision SwitchFilter::due(std::int64_t atMs) {
    std::optional<SwitchId> first;
    for (int i = 0; i < kSwitchCount; ++i) {
        const Switch& s = switches_[static_cast<std::size_t>(i)];
        if (s.state != State::Waiting || s.waitsForRelease) continue;
        // The earliest pressed waiting switch is taken first; on a tie the lower SwitchId wins,
        // because the comparison is strict.
        if (!first || s.pressedAtMs < of(*first).pressedAtMs) first = static_cast<SwitchId>(i);
    }
    if (!first) return ignore(SwitchId::Scan, SwitchReason::NothingDue);
    Switch& s = of(*first);
    const std::int64_t at = s.pressedAtMs + s.acceptanceMs;
    // Called early, the press stays Waiting and the same due time comes back.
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
            // A window change runs first only when it is strictly before both atMs and the next
            // due time. A timer due in the same millisecond therefore takes its press first.
            const bool changeFirst = nextChange < windowChangesAtMs.size() && windowChangesAtMs[nextChange] < atMs &&
                                     (!due || windowChangesAtMs[nextChange] < *due);
            if (changeFirst) {
                filter.windowChanged();
                ++nextChange;
                continue;
            }
            if (!due || *due > atMs) return;
            const SwitchDecision d = filter.due(*due);
            // A press taken by the timer is recorded as taken at its due time.
            if (d.answer == SwitchAnswer::Take) taken.push_back({d.which, d.pressedAtMs, *due});
        }
    };
    for (const SwitchEvent& e : events) {
        runUntil(e.atMs);
        const SwitchDecision d =
            e.kind == SwitchEvent::Press ? filter.press(e.which, e.atMs) : filter.release(e.which, e.atMs);
        if (d.answer == SwitchAnswer::Take) taken.push_back({d.which, d.pressedAtMs, e.atMs});
    }
    // After the last event the timers run far ahead, so every waiting press is decided; with no
    // events nothing waits.
    runUntil(events.empty() ? 0 : events.back().atMs + 1000000);
    return taken;
}

// Example: event 1000 handled at 5030 sets the offset to 4030. Event 1100 handled at 5100 lowers
// it to 4000. Event 1200 handled at 5250 then gives 5200, which removes 50 ms of handling delay.
std::int64_t EventClock::timeOf(std::uint64_t eventMs, std::int64_t handledAtMs) {
    std::int64_t at = handledAtMs;
    // An event time of 0 means none was given: the handled time is used, and the offset and last
    // event time stay as they were.
    if (eventMs != 0) {
        const auto event = static_cast<std::int64_t>(eventMs);
        const std::int64_t offset = handledAtMs - event;
        const bool wentBack = eventMs < lastEventMs_;
        if (!offsetMs_ || wentBack || handledAtMs - (event + *offsetMs_) > kMaxEventLagMs) {
            offsetMs_ = offset;
        } else {
            offsetMs_ = std::min(*offsetMs_, offset);
        }
        lastEventMs_ = eventMs;
        at = event + *offsetMs_;
    }
    // Events are handled in the order they came: their times keep that order.
    if (lastMs_) at = std::max(at, *lastMs_);
    lastMs_ = at;
    return at;
}

PointerSwitch::PointerSwitch(SwitchTiming timing, PointerMode mode) : mode_(mode) {
    // With actOnRelease cleared, the timer decides a drag's pick-up while the button is held.
    if (mode == PointerMode::Drag) timing.actOnRelease = false;
    filter_.setTiming(timing);
}

void PointerSwitch::putBack() {
    carried_ = 0;
    settled_ = false;
}

PointerStep PointerSwitch::press(int slot, std::int64_t atMs) {
    // Not carrying, only a press on a picture means anything.
    if (carried_ == 0 && slot == 0) return {PointerAction::None, 0, std::nullopt, SwitchReason::None};
    const bool wasDown = down_;
    const SwitchDecision d = filter_.press(SwitchId::Mouse, atMs);
    // A repeated press keeps the first press's slot; while carrying, no slot is recorded.
    if (!wasDown) {
        down_ = true;
        if (carried_ == 0) pressedSlot_ = slot;
    }
    switch (d.answer) {
        case SwitchAnswer::Take:
            return taken(false);
        case SwitchAnswer::Wait:
            return {PointerAction::Wait, carried_ != 0 ? carried_ : pressedSlot_, d.untilMs, SwitchReason::None};
        case SwitchAnswer::Ignore:
            break;
    }
    return {PointerAction::None, 0, std::nullopt, d.reason};
}

PointerStep PointerSwitch::release(std::int64_t atMs) {
    down_ = false;
    const SwitchDecision d = filter_.release(SwitchId::Mouse, atMs);
    // Dragging, any release while carrying drops the picture, whatever the filter answered.
    // Carrying, only a release after a counted dropping press (settled) drops it.
    const bool dropping = mode_ == PointerMode::Drag ? carried_ != 0 : settled_;
    if (dropping) {
        const int slot = carried_;
        putBack();
        return {PointerAction::Drop, slot, std::nullopt, SwitchReason::None};
    }
    // Dragging, a take at release means the timer had not run yet, so it becomes PickUpAndDrop.
    // Carrying with actOnRelease, the take is a pick-up or a drop.
    if (d.answer == SwitchAnswer::Take) return taken(true);
    return {PointerAction::None, 0, std::nullopt, d.reason};
}

PointerStep PointerSwitch::due(std::int64_t atMs) {
    const SwitchDecision d = filter_.due(atMs);
    if (d.answer == SwitchAnswer::Take) return taken(false);
    if (d.answer == SwitchAnswer::Wait)
        return {PointerAction::Wait, carried_ != 0 ? carried_ : pressedSlot_, d.untilMs, SwitchReason::None};
    return {PointerAction::None, 0, std::nullopt, d.reason};
}

PointerStep PointerSwitch::taken(bool atRelease) {
    if (carried_ == 0) {
        const int slot = pressedSlot_;
        pressedSlot_ = 0;
        if (mode_ == PointerMode::Drag && atRelease) return {PointerAction::PickUpAndDrop, slot, std::nullopt, {}};
        carried_ = slot;
        return {PointerAction::PickUp, slot, std::nullopt, SwitchReason::None};
    }
    if (atRelease) {
        const int slot = carried_;
        putBack();
        return {PointerAction::Drop, slot, std::nullopt, SwitchReason::None};
    }
    settled_ = true;
    return {PointerAction::Settle, carried_, std::nullopt, SwitchReason::None};
}

std::vector<PointerMove> pointerMoves(const SwitchTiming& timing, PointerMode mode,
                                      const std::vector<PointerEvent>& events) {
    PointerSwitch pointer(timing, mode);
    std::vector<PointerMove> moves;
    const auto note = [&](const PointerStep& step, std::int64_t atMs) {
        // Wait and None steps are left out, so only picture moves are listed.
        if (step.action != PointerAction::None && step.action != PointerAction::Wait)
            moves.push_back({step.action, step.slot, atMs});
    };
    const auto runUntil = [&](std::int64_t atMs) {
        for (auto due = pointer.nextDueMs(); due && *due <= atMs; due = pointer.nextDueMs())
            note(pointer.due(*due), *due);
    };
    for (const PointerEvent& e : events) {
        runUntil(e.atMs);
        note(e.kind == PointerEvent::Press ? pointer.press(e.slot, e.atMs) : pointer.release(e.atMs), e.atMs);
    }
    runUntil(events.empty() ? 0 : events.back().atMs + 1000000);
    return moves;
}
