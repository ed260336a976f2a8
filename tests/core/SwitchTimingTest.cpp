/*
 * Checks the filter that decides which switch presses count. switchTimingOf turns a profile into
 * an acceptance time, a repeat time and whether to act on release. takenPresses replays downs, ups
 * and window changes and returns each press taken, with when it went down and when it was taken.
 * SwitchFilter makes the same decision step by step, answering each press, release and timer with
 * an answer and a reason. EventClock turns the display's event times into program times for the
 * filter, and PointerSwitch with pointerMoves applies the same timing to picking up and dropping
 * pictures.
 */
#include "core/SwitchTiming.h"

#include <gtest/gtest.h>

#include <ostream>

// These print functions let gtest show a taken press or a pointer move when a comparison fails;
// the enums print as numbers.
void PrintTo(const TakenPress& t, std::ostream* os) {
    *os << "{switch " << static_cast<int>(t.which) << ", pressed " << t.pressedAtMs << ", taken " << t.takenAtMs << "}";
}

void PrintTo(const PointerMove& m, std::ostream* os) {
    *os << "{action " << static_cast<int>(m.action) << ", slot " << m.slot << ", at " << m.atMs << "}";
}

namespace {

constexpr SwitchId Scan = SwitchId::Scan;
constexpr SwitchId Select = SwitchId::Select;

// Both helpers default to the Scan switch, so only Select events name their switch.
SwitchEvent down(std::int64_t at, SwitchId which = Scan) { return {SwitchEvent::Press, which, at}; }
SwitchEvent up(std::int64_t at, SwitchId which = Scan) { return {SwitchEvent::Release, which, at}; }

TEST(SwitchTiming, TheProfileGivesTheTiming) {
    AccessProfile a;
    a.acceptanceMs = 250;
    a.ignoreRepeatsMs = 120;
    a.actOnRelease = true;
    // The three fields are the acceptance time, the repeat time and acting on release, in the
    // order the profile sets them here.
    EXPECT_EQ(switchTimingOf(a), (SwitchTiming{250, 120, true}));
    // An untouched profile gives the default timing the cases call asBefore, where a press counts
    // as soon as it goes down.
    EXPECT_EQ(switchTimingOf(AccessProfile{}), SwitchTiming{});
}

TEST(SwitchTiming, PressesThatCount) {
    const SwitchTiming asBefore{};
    const SwitchTiming hold300{300, 0, false};
    const SwitchTiming repeats200{0, 200, false};
    const SwitchTiming onRelease{0, 0, true};
    const SwitchTiming releaseAfter300{300, 0, true};
    const SwitchTiming hold300Repeats200{300, 200, false};
    const struct {
        const char* what;
        SwitchTiming timing;
        std::vector<SwitchEvent> events;
        std::vector<TakenPress> taken;
        // These are the times the window changed, none unless a case gives them; the cases show
        // that a press still undecided at such a time never counts.
        std::vector<std::int64_t> windowChanges = {};
    } cases[] = {
        {"without settings a press counts as it goes down", asBefore, {down(0), up(20)}, {{Scan, 0, 0}}},
        {"short tap under the acceptance time", hold300, {down(0), up(100)}, {}},
        {"hold: taken once the acceptance time is over, while still down",
         hold300,
         {down(0), up(400)},
         {{Scan, 0, 300}}},
        {"held exactly the acceptance time", hold300, {down(0), up(300)}, {{Scan, 0, 300}}},
        {"the keyboard's repeat while held is one press",
         hold300,
         {down(0), down(30), down(60), down(90), up(900)},
         {{Scan, 0, 300}}},
        {"the keyboard's repeat without settings is one press too",
         asBefore,
         {down(0), down(30), down(60), up(90)},
         {{Scan, 0, 0}}},
        {"two Enter presses 50 ms apart: one",
         repeats200,
         {down(0, Select), up(80, Select), down(130, Select), up(210, Select)},
         {{Select, 0, 0}}},
        {"bounce: chatter after the release is passed over, a later press counts",
         repeats200,
         {down(0), up(40), down(60), up(70), down(90), up(300), down(450), up(500)},
         {{Scan, 0, 0}, {Scan, 450, 450}}},
        {"the repeat time runs from the release, not the press",
         repeats200,
         {down(0), up(1000), down(1100)},
         {{Scan, 0, 0}}},
        {"a repeat on one switch is no repeat of another",
         repeats200,
         {down(0), up(40), down(60, Select)},
         {{Scan, 0, 0}, {Select, 60, 60}}},
        {"a short press is not taken, so it opens no repeat time",
         hold300Repeats200,
         {down(0), up(100), down(150), up(500)},
         {{Scan, 150, 450}}},
        {"on release: taken when let go", onRelease, {down(0), up(100)}, {{Scan, 0, 100}}},
        {"on release: holding with the keyboard's repeat is one press",
         onRelease,
         {down(0), down(500), down(530), up(2000)},
         {{Scan, 0, 2000}}},
        {"on release after an acceptance time: too short, then long enough",
         releaseAfter300,
         {down(0), up(200), down(500), up(900)},
         {{Scan, 500, 900}}},
        {"press spanning a scan step: taken with the time it went down",
         hold300,
         {down(1900), up(2400)},
         {{Scan, 1900, 2200}}},
        {"two switches held at once are each taken",
         hold300,
         {down(0), down(100, Select), up(400), up(450, Select)},
         {{Scan, 0, 300}, {Select, 100, 400}}},
        {"release after the window changed: a press on release never counts",
         onRelease,
         {down(0), up(100), down(200), up(300)},
         {{Scan, 200, 300}},
         {50}},
        {"release after the window changed: a press still in its acceptance time never counts",
         hold300,
         {down(0), up(400)},
         {},
         {100}},
        {"a press taken before the window changed still opens its repeat time",
         repeats200,
         {down(0), up(50), down(100), up(120), down(400)},
         {{Scan, 0, 0}, {Scan, 400, 400}},
         {10}},
        {"a release of a press never seen (held when the window came) is nothing",
         hold300,
         {up(50), down(100), up(500)},
         {{Scan, 100, 400}}},
    };
    // With 300 ms acceptance, a press down at 1900 and up at 2400 is taken at 2200, once 300 ms
    // have passed, but keeps 1900 as its press time. With 300 ms acceptance and 200 ms repeats,
    // the tap from 0 to 100 is not taken, so the press at 150 is no repeat and is taken at 450.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(takenPresses(c.timing, c.events, c.windowChanges), c.taken);
    }
}

TEST(SwitchTiming, AnswersAndReasons) {
    SwitchFilter f({300, 200, false});
    // No press is waiting, so a timer has nothing to decide.
    EXPECT_EQ(f.due(0).reason, SwitchReason::NothingDue);
    const SwitchDecision waiting = f.press(Select, 1000);
    EXPECT_EQ(waiting.answer, SwitchAnswer::Wait);
    // The press went down at 1000 and the acceptance is 300 ms, so the filter asks to be called
    // back at 1300.
    EXPECT_EQ(waiting.untilMs, 1300);
    EXPECT_TRUE(f.undecided());
    EXPECT_EQ(f.nextDueMs(), 1300);
    // A second down of the same switch while it is held, as the keyboard's repeat sends, is
    // answered HeldDown and does not move the press time, which stays 1000 when taken.
    EXPECT_EQ(f.press(Select, 1030).reason, SwitchReason::HeldDown);
    // A timer that comes early is told to wait again.
    EXPECT_EQ(f.due(1299).answer, SwitchAnswer::Wait);
    const SwitchDecision taken = f.due(1310);
    EXPECT_EQ(taken.answer, SwitchAnswer::Take);
    EXPECT_EQ(taken.which, Select);
    EXPECT_EQ(taken.pressedAtMs, 1000);
    EXPECT_FALSE(f.undecided());
    EXPECT_FALSE(f.nextDueMs());
    // The release at 1400 opens the 200 ms repeat time, so the press at 1500 and its release are
    // both answered Repeat.
    EXPECT_EQ(f.release(Select, 1400).reason, SwitchReason::Released);
    EXPECT_EQ(f.press(Select, 1500).reason, SwitchReason::Repeat);
    EXPECT_EQ(f.release(Select, 1510).reason, SwitchReason::Repeat);
    // The press at 1700 is not answered as a repeat; released 100 ms later, before its 300 ms
    // acceptance, it is TooShort, and a second release with nothing down is NotPressed.
    f.press(Select, 1700);
    EXPECT_EQ(f.release(Select, 1800).reason, SwitchReason::TooShort);
    EXPECT_EQ(f.release(Select, 1900).reason, SwitchReason::NotPressed);
    f.press(Scan, 2000);
    // The window change drops the undecided Scan press from 2000, so its timer finds nothing and
    // its release is WindowChanged.
    f.windowChanged();
    EXPECT_FALSE(f.undecided());
    EXPECT_EQ(f.due(2400).reason, SwitchReason::NothingDue);
    EXPECT_EQ(f.release(Scan, 2500).reason, SwitchReason::WindowChanged);

    // A timer late past the release: the press was held long enough, and counts at the release.
    SwitchFilter late({300, 0, false});
    late.press(Scan, 0);
    // No timer came between: the release at 350 is past the 300 ms acceptance, so the press is
    // taken at the release, still dated 0.
    const SwitchDecision atRelease = late.release(Scan, 350);
    EXPECT_EQ(atRelease.answer, SwitchAnswer::Take);
    EXPECT_EQ(atRelease.pressedAtMs, 0);

    // New settings apply to the next press; one already down keeps its own.
    SwitchFilter changing({300, 0, false});
    changing.press(Scan, 0);
    // The press down at 0 keeps its 300 ms acceptance, so the timer at 300 takes it; the press at
    // 500 falls under the new timing, which sets no wait and takes on release.
    changing.setTiming({0, 0, true});
    EXPECT_EQ(changing.due(300).answer, SwitchAnswer::Take);
    changing.release(Scan, 400);
    EXPECT_EQ(changing.press(Scan, 500).untilMs, std::nullopt);
    EXPECT_EQ(changing.release(Scan, 510).answer, SwitchAnswer::Take);
}

}  // namespace

namespace {

// ---- Event times ----

TEST(EventClock, TimesPressesByTheirOwnEventTimes) {
    const struct {
        const char* what;
        std::vector<std::pair<std::uint64_t, std::int64_t>> events;  // event time, handled at
        std::vector<std::int64_t> times;
    } cases[] = {
        {"no event times: the time handled", {{0, 1000}, {0, 1100}}, {1000, 1100}},
        {"the first event is taken when handled, the next by the difference of their event times",
         {{50'000, 1000}, {50'100, 1101}},
         {1000, 1100}},
        {"a press handled late (a busy program) keeps its length",
         {{50'000, 1000}, {51'000, 2000}, {51'100, 2400}, {51'150, 2405}},
         {1000, 2000, 2100, 2150}},
        {"an event that came quicker than the first moves the offset to it",
         {{50'000, 1010}, {50'100, 1101}, {50'200, 1210}},
         {1010, 1101, 1201}},
        {"an event without a time among timed ones: the time handled, never before the last",
         {{50'000, 1000}, {0, 1050}, {50'020, 1060}},
         {1000, 1050, 1050}},
        {"event times that go back (another display) start afresh",
         {{50'000, 1000}, {100, 1200}, {150, 1260}},
         {1000, 1200, 1250}},
        {"event times that fall behind by more than the lag allowed start afresh",
         {{50'000, 1000}, {50'100, 3200}, {50'200, 3300}},
         {1000, 3200, 3300}},
        {"the 32-bit wrap of the display's time", {{4'294'967'200, 1000}, {20, 1116}}, {1000, 1116}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the quicker case the first event would put 50100 at 1110, later than its handling at
        // 1101, so the tie moves to 1101 and 50200 becomes 1201.
        EventClock clock;
        std::vector<std::int64_t> times;
        // timeOf takes the display's event time, 0 when there is none, and the time the program
        // handled it. The first timed event ties the two: 50000 at 1000 puts 50100 at 1100 even if
        // handled at 1101, and 51100 handled at 2400 is still 2100. In the wrap case, 4294967200
        // to 20 is 96 + 20 = 116 ms, so the result is 1116.
        for (const auto& [event, handled] : c.events) times.push_back(clock.timeOf(event, handled));
        EXPECT_EQ(times, c.times);
    }
}

// The filter fed through the event clock measures a press handled late by its event times: a
// 100 ms tap that reached the program 300 ms late is still too short for an acceptance of 300 ms.
TEST(EventClock, ABusyProgramDoesNotLengthenATap) {
    EventClock clock;
    SwitchFilter filter({300, 0, false});
    clock.timeOf(10'000, 5'000);  // an earlier event, handled at once
    // The event at 12000 is 2000 after the one at 10000, so it is dated 7000 though handled at
    // 7300; the wait ends at 7000 + 300.
    const SwitchDecision pressed = filter.press(SwitchId::Scan, clock.timeOf(12'000, 7'300));
    ASSERT_EQ(pressed.answer, SwitchAnswer::Wait);
    EXPECT_EQ(pressed.untilMs, 7'300);
    // Dated 7100, the release ends a 100 ms press, which is TooShort even though it was handled at
    // 7301.
    const SwitchDecision released = filter.release(SwitchId::Scan, clock.timeOf(12'100, 7'301));
    EXPECT_EQ(released.reason, SwitchReason::TooShort);
}

// ---- The pointer methods ----

PointerEvent pressOn(int slot, std::int64_t at) { return {PointerEvent::Press, slot, at}; }
// A release names no slot. The cases use slot 0 for a press on no picture, which in drag picks
// nothing up and in carry is where the second click lands.
PointerEvent letGo(std::int64_t at) { return {PointerEvent::Release, 0, at}; }

constexpr PointerAction PickUp = PointerAction::PickUp;
constexpr PointerAction Settle = PointerAction::Settle;
constexpr PointerAction Drop = PointerAction::Drop;

TEST(PointerSwitch, PickUpsAndDropsThatCount) {
    const SwitchTiming asBefore{};
    const SwitchTiming hold300{300, 0, false};
    const SwitchTiming repeats200{0, 200, false};
    const SwitchTiming onRelease{0, 0, true};
    const SwitchTiming releaseAfter300{300, 0, true};
    constexpr PointerMode Drag = PointerMode::Drag;
    constexpr PointerMode Carry = PointerMode::Carry;
    const struct {
        const char* what;
        SwitchTiming timing;
        PointerMode mode;
        std::vector<PointerEvent> events;
        std::vector<PointerMove> moves;
    } cases[] = {
        {"drag without settings: up at the press, down at the release",
         asBefore,
         Drag,
         {pressOn(2, 0), letGo(800)},
         {{PickUp, 2, 0}, {Drop, 2, 800}}},
        {"drag: a press elsewhere picks nothing up", asBefore, Drag, {pressOn(0, 0), letGo(800)}, {}},
        {"drag: a tap shorter than the acceptance time leaves the picture",
         hold300,
         Drag,
         {pressOn(2, 0), letGo(100)},
         {}},
        {"drag: held for the acceptance time, the picture comes up then",
         hold300,
         Drag,
         {pressOn(2, 0), letGo(900)},
         {{PickUp, 2, 300}, {Drop, 2, 900}}},
        {"drag: a bounce after the drop does not pick the picture up again",
         repeats200,
         Drag,
         {pressOn(2, 0), letGo(800), pressOn(2, 850), letGo(870), pressOn(2, 1100), letGo(1500)},
         {{PickUp, 2, 0}, {Drop, 2, 800}, {PickUp, 2, 1100}, {Drop, 2, 1500}}},
        {"drag: acting on release would make a drag impossible; read as on press",
         onRelease,
         Drag,
         {pressOn(3, 0), letGo(600)},
         {{PickUp, 3, 0}, {Drop, 3, 600}}},
        {"carry without settings: the first click picks up, the second settles and drops",
         asBefore,
         Carry,
         {pressOn(1, 0), letGo(60), pressOn(0, 1000), letGo(1060)},
         {{PickUp, 1, 0}, {Settle, 1, 1000}, {Drop, 1, 1060}}},
        {"carry: a bouncing pick-up click neither drops the picture nor takes another",
         repeats200,
         Carry,
         {pressOn(1, 0), letGo(60), pressOn(1, 90), letGo(100), pressOn(0, 1000), letGo(1060)},
         {{PickUp, 1, 0}, {Settle, 1, 1000}, {Drop, 1, 1060}}},
        {"carry: a short dropping click leaves the picture in the hand",
         hold300,
         Carry,
         {pressOn(1, 0), letGo(400), pressOn(0, 1000), letGo(1100), pressOn(0, 2000), letGo(2400)},
         {{PickUp, 1, 300}, {Settle, 1, 2300}, {Drop, 1, 2400}}},
        {"carry: a short pick-up click takes nothing, the next one does",
         hold300,
         Carry,
         {pressOn(1, 0), letGo(100), pressOn(4, 500), letGo(900)},
         {{PickUp, 4, 800}}},
        {"carry on release: up when the first click is let go, down when the second is",
         onRelease,
         Carry,
         {pressOn(1, 0), letGo(80), pressOn(0, 1000), letGo(1070)},
         {{PickUp, 1, 80}, {Drop, 1, 1070}}},
        {"carry on release after the acceptance time: short clicks do nothing",
         releaseAfter300,
         Carry,
         {pressOn(1, 0), letGo(100), pressOn(1, 500), letGo(900), pressOn(0, 1500), letGo(1600), pressOn(0, 2000),
          letGo(2350)},
         {{PickUp, 1, 900}, {Drop, 1, 2350}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the short dropping click case, the picture comes up at 300, the 100 ms click at 1000
        // is passed over, and the click at 2000 settles it at 2300 and drops it at its release at
        // 2400. Carry acting on release has no Settle: each release picks up or drops. Drag
        // ignores acting on release, since the picture must come up while held.
        const std::vector<PointerMove> moves = pointerMoves(c.timing, c.mode, c.events);
        EXPECT_EQ(moves, c.moves);
    }
}

TEST(PointerSwitch, APressDecidedAtItsReleaseAndAPressThatOutlivesTheWindow) {
    // A drag whose timer came after the release, held long enough all the same: picked up and
    // dropped where it was.
    PointerSwitch drag({300, 0, false}, PointerMode::Drag);
    // With 300 ms acceptance the press on slot 5 waits; the release at 350 comes before any timer,
    // so both moves are decided at once as PickUpAndDrop with no wait time, and nothing is left
    // carried.
    EXPECT_EQ(drag.press(5, 0).action, PointerAction::Wait);
    EXPECT_TRUE(drag.down());
    EXPECT_EQ(drag.release(350), (PointerStep{PointerAction::PickUpAndDrop, 5, std::nullopt, SwitchReason::None}));
    EXPECT_FALSE(drag.down());
    EXPECT_EQ(drag.carried(), 0);

    // A pick-up still being decided when the window changes never counts.
    PointerSwitch carry({300, 0, false}, PointerMode::Carry);
    // The wait ends at 0 + 300; the window change cancels it, so the timer does nothing and the
    // release reports WindowChanged.
    EXPECT_EQ(carry.press(2, 0).untilMs, 300);
    carry.windowChanged();
    EXPECT_EQ(carry.due(300).action, PointerAction::None);
    EXPECT_EQ(carry.release(400).reason, SwitchReason::WindowChanged);
    EXPECT_EQ(carry.carried(), 0);

    // A picture put back (it could not be taken) is no longer in the hand; the release of its
    // press is nothing.
    EXPECT_EQ(carry.press(2, 1000).action, PointerAction::Wait);
    EXPECT_EQ(carry.due(1300).action, PointerAction::PickUp);
    // putBack empties the hand, so the release at 1400 is nothing, and the click on slot 0, which
    // would otherwise settle the picture, does nothing.
    carry.putBack();
    EXPECT_EQ(carry.release(1400).action, PointerAction::None);
    EXPECT_EQ(carry.press(0, 2000).action, PointerAction::None);
}

}  // namespace
