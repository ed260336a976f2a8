#pragma once

#include "core/AccessProfile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// When a switch press counts, decided from time-stamped presses and releases alone (milliseconds
// on one clock that never goes back), so that the activity can feed it from its key and mouse
// events and a timer, and a table of cases can test it without a window.

// The switches the activity knows: Space (scan), Enter (select) and a mouse button. Each is read
// on its own: a bounce of one is not a press of another.
enum class SwitchId : std::uint8_t { Scan, Select, Mouse };
inline constexpr int kSwitchCount = 3;

struct SwitchTiming {
    int acceptanceMs = 0;
    int ignoreRepeatsMs = 0;
    bool actOnRelease = false;

    bool operator==(const SwitchTiming&) const = default;
};

SwitchTiming switchTimingOf(const AccessProfile& profile);

// What the activity does with an event: nothing, take the press now, or wait (until a time, when
// it asks again with due(), or for the release).
enum class SwitchAnswer : std::uint8_t { Ignore, Take, Wait };

// Why an event was not taken; for tests, the step log and the switch test's figures.
enum class SwitchReason : std::uint8_t {
    None,
    HeldDown,       // a second press without a release between: the keyboard's repeat
    Repeat,         // too soon after the release of a taken press
    TooShort,       // let go before the acceptance time
    NotPressed,     // a release of a press this never saw (held down when the window came)
    WindowChanged,  // the press began before the window changed; it never counts
    Released,       // the release of a press already taken
    NothingDue,     // due() before any time given
};

struct SwitchDecision {
    SwitchAnswer answer = SwitchAnswer::Ignore;
    SwitchId which = SwitchId::Scan;
    // Take: when the press went down. The item highlighted then is the one the student meant, even
    // if the highlight has moved on since (a press held across a scan step).
    std::int64_t pressedAtMs = 0;
    // Wait: the time to call due(); none when the release decides.
    std::optional<std::int64_t> untilMs;
    SwitchReason reason = SwitchReason::None;

    bool operator==(const SwitchDecision&) const = default;
};

// The state of the three switches. Presses of one switch:
//  - a press while the switch is already down is the keyboard's repeat: ignored;
//  - a press that starts less than ignoreRepeatsMs after the release of the last taken press of the
//    same switch is ignored, and so is its release;
//  - acting on the press: taken at once without an acceptance time, otherwise the answer is to
//    wait until press + acceptanceMs, and due() then takes it if it is still held; a release
//    before then is too short;
//  - acting on the release: the release takes it if the switch was held at least acceptanceMs;
//  - presses held while the window changes (windowChanged) never count, nor do their releases.
class SwitchFilter {
public:
    explicit SwitchFilter(SwitchTiming timing = {}) : timing_(timing) {}

    const SwitchTiming& timing() const { return timing_; }
    // New settings apply to presses that begin from now on.
    void setTiming(SwitchTiming timing) { timing_ = timing; }

    SwitchDecision press(SwitchId which, std::int64_t atMs);
    SwitchDecision release(SwitchId which, std::int64_t atMs);
    // The time of a Wait has come (or any time: a press whose time has not come gives Wait again).
    // Takes the press that has waited longest; call again while it answers Take.
    SwitchDecision due(std::int64_t atMs);
    // The window has changed (a phase ended, a picture glides, the menu came): what is held down now
    // does not count.
    void windowChanged();

    // A press is down and not yet decided (timed scanning holds the highlight meanwhile).
    bool undecided() const;
    // The earliest time due() will take a press; none when nothing waits for a time.
    std::optional<std::int64_t> nextDueMs() const;

private:
    enum class State : std::uint8_t { Up, Waiting, Taken, Ignored };
    struct Switch {
        State state = State::Up;
        std::int64_t pressedAtMs = 0;
        std::optional<std::int64_t> takenReleasedAtMs;
        bool waitsForRelease = false;
        int acceptanceMs = 0;
        SwitchReason ignoredFor = SwitchReason::None;
    };
    Switch& of(SwitchId which) { return switches_[static_cast<std::size_t>(which)]; }
    static SwitchDecision ignore(SwitchId which, SwitchReason reason) {
        return {SwitchAnswer::Ignore, which, 0, std::nullopt, reason};
    }
    static SwitchDecision take(SwitchId which, std::int64_t pressedAtMs) {
        return {SwitchAnswer::Take, which, pressedAtMs, std::nullopt, SwitchReason::None};
    }

    SwitchTiming timing_;
    std::array<Switch, kSwitchCount> switches_{};
};

// One event for a table of cases.
struct SwitchEvent {
    enum Kind : std::uint8_t { Press, Release } kind;
    SwitchId which;
    std::int64_t atMs;
};

// A press that was taken: which switch, when it went down and when it was taken.
struct TakenPress {
    SwitchId which;
    std::int64_t pressedAtMs;
    std::int64_t takenAtMs;

    bool operator==(const TakenPress&) const = default;
};

// The presses a student's events give: the events in time order through a SwitchFilter, with its
// timer answered at the time it asked for, as the activity does. windowChangesAtMs: the times the
// window changed.
std::vector<TakenPress> takenPresses(const SwitchTiming& timing, const std::vector<SwitchEvent>& events,
                                     const std::vector<std::int64_t>& windowChangesAtMs = {});
