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

// ---- The window system's event times ----

// Maps the times the window system gives its input events (milliseconds on a clock of its own; 0
// when it gives none) onto the monotonic clock the filter runs on. A press is then timed by when
// the student pressed, not by when a busy program came to handle it: its length is the difference
// of its two event times, however late either was handled.
//
// The offset between the two clocks is the smallest difference seen between a handled time and an
// event time (the event came with the least delay then). An event without a time is taken at the
// time it is handled. Event times that go back (another source of events, a new display server, the
// 49-day wrap of a 32-bit time) or that fall more than kMaxEventLagMs behind the clock (the two
// clocks drifted apart) start the offset afresh from that event. Times given never go back, and
// never come after the time handled.
class EventClock {
public:
    static constexpr std::int64_t kMaxEventLagMs = 2000;

    std::int64_t timeOf(std::uint64_t eventMs, std::int64_t handledAtMs);

private:
    std::optional<std::int64_t> offsetMs_;
    std::uint64_t lastEventMs_ = 0;
    std::optional<std::int64_t> lastMs_;
};

// ---- The pointer methods ----

// The mouse button of the pointer methods read with the same timing as a switch: a pick-up counts
// once the button has been held for the acceptance time (or, acting on release, when it is let go
// after it), a press soon after the release of a counted one is a bounce and does nothing.
//  - Drag: the picture is picked up when the press counts and dropped when the button is let go.
//    Acting on release has no meaning for a drag (its release is the drop): it is read as on press.
//  - Carry: a click picks the picture up, the next click (anywhere) drops it. The dropping press
//    counts as a pick-up press does; once it counts the picture stops following the pointer and
//    lands when the button is let go (or at once, acting on release). A press that does not count
//    changes nothing: the picture stays in the hand.
enum class PointerMode : std::uint8_t { Drag, Carry };

enum class PointerAction : std::uint8_t {
    None,           // nothing (reason says why)
    Wait,           // a press is being decided: call due() at untilMs, or wait for the release
    PickUp,         // the picture of slot is in the hand
    Settle,         // carrying: the dropping press counted; the picture stops where it is
    Drop,           // the picture of slot lands where it is
    PickUpAndDrop,  // dragging: a press held long enough, decided only at its release (a late timer)
};

struct PointerStep {
    PointerAction action = PointerAction::None;
    int slot = 0;
    std::optional<std::int64_t> untilMs;
    SwitchReason reason = SwitchReason::None;

    bool operator==(const PointerStep&) const = default;
};

class PointerSwitch {
public:
    explicit PointerSwitch(SwitchTiming timing = {}, PointerMode mode = PointerMode::Drag);

    // A press on the picture of slot (0: not on a picture; it only drops a carried picture).
    PointerStep press(int slot, std::int64_t atMs);
    PointerStep release(std::int64_t atMs);
    PointerStep due(std::int64_t atMs);
    // The window changed: a press being decided never counts.
    void windowChanged() { filter_.windowChanged(); }
    // The picture in the hand was put back (the run ended, the picture was sent home, it could not
    // be taken after all): nothing is carried. A press still down stays as it is.
    void putBack();

    int carried() const { return carried_; }
    // The button went down through press() and has not come up.
    bool down() const { return down_; }
    std::optional<std::int64_t> nextDueMs() const { return filter_.nextDueMs(); }
    const SwitchTiming& timing() const { return filter_.timing(); }
    PointerMode mode() const { return mode_; }

private:
    PointerStep taken(bool atRelease);

    SwitchFilter filter_;
    PointerMode mode_;
    int pressedSlot_ = 0;  // the picture the press being decided began on
    int carried_ = 0;
    bool settled_ = false;  // carrying: the dropping press counted, the release drops
    bool down_ = false;
};

// One event of the pointer for a table of cases: a press on a picture (slot, 0 = elsewhere) or the
// release of the button.
struct PointerEvent {
    enum Kind : std::uint8_t { Press, Release } kind;
    int slot;
    std::int64_t atMs;
};

struct PointerMove {
    PointerAction action;
    int slot;
    std::int64_t atMs;

    bool operator==(const PointerMove&) const = default;
};

// What a student's pointer events do: the events in time order through a PointerSwitch, its timer
// answered at the time it asked for. Only pick-ups, settles and drops are listed.
std::vector<PointerMove> pointerMoves(const SwitchTiming& timing, PointerMode mode,
                                      const std::vector<PointerEvent>& events);
