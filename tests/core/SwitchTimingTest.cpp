#include "core/SwitchTiming.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const TakenPress& t, std::ostream* os) {
    *os << "{switch " << static_cast<int>(t.which) << ", pressed " << t.pressedAtMs << ", taken " << t.takenAtMs << "}";
}

namespace {

constexpr SwitchId Scan = SwitchId::Scan;
constexpr SwitchId Select = SwitchId::Select;

SwitchEvent down(std::int64_t at, SwitchId which = Scan) { return {SwitchEvent::Press, which, at}; }
SwitchEvent up(std::int64_t at, SwitchId which = Scan) { return {SwitchEvent::Release, which, at}; }

TEST(SwitchTiming, TheProfileGivesTheTiming) {
    AccessProfile a;
    a.acceptanceMs = 250;
    a.ignoreRepeatsMs = 120;
    a.actOnRelease = true;
    EXPECT_EQ(switchTimingOf(a), (SwitchTiming{250, 120, true}));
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(takenPresses(c.timing, c.events, c.windowChanges), c.taken);
    }
}

TEST(SwitchTiming, AnswersAndReasons) {
    SwitchFilter f({300, 200, false});
    EXPECT_EQ(f.due(0).reason, SwitchReason::NothingDue);
    const SwitchDecision waiting = f.press(Select, 1000);
    EXPECT_EQ(waiting.answer, SwitchAnswer::Wait);
    EXPECT_EQ(waiting.untilMs, 1300);
    EXPECT_TRUE(f.undecided());
    EXPECT_EQ(f.nextDueMs(), 1300);
    EXPECT_EQ(f.press(Select, 1030).reason, SwitchReason::HeldDown);
    // A timer that comes early is told to wait again.
    EXPECT_EQ(f.due(1299).answer, SwitchAnswer::Wait);
    const SwitchDecision taken = f.due(1310);
    EXPECT_EQ(taken.answer, SwitchAnswer::Take);
    EXPECT_EQ(taken.which, Select);
    EXPECT_EQ(taken.pressedAtMs, 1000);
    EXPECT_FALSE(f.undecided());
    EXPECT_FALSE(f.nextDueMs());
    EXPECT_EQ(f.release(Select, 1400).reason, SwitchReason::Released);
    EXPECT_EQ(f.press(Select, 1500).reason, SwitchReason::Repeat);
    EXPECT_EQ(f.release(Select, 1510).reason, SwitchReason::Repeat);
    f.press(Select, 1700);
    EXPECT_EQ(f.release(Select, 1800).reason, SwitchReason::TooShort);
    EXPECT_EQ(f.release(Select, 1900).reason, SwitchReason::NotPressed);
    f.press(Scan, 2000);
    f.windowChanged();
    EXPECT_FALSE(f.undecided());
    EXPECT_EQ(f.due(2400).reason, SwitchReason::NothingDue);
    EXPECT_EQ(f.release(Scan, 2500).reason, SwitchReason::WindowChanged);

    // A timer late past the release: the press was held long enough, and counts at the release.
    SwitchFilter late({300, 0, false});
    late.press(Scan, 0);
    const SwitchDecision atRelease = late.release(Scan, 350);
    EXPECT_EQ(atRelease.answer, SwitchAnswer::Take);
    EXPECT_EQ(atRelease.pressedAtMs, 0);

    // New settings apply to the next press; one already down keeps its own.
    SwitchFilter changing({300, 0, false});
    changing.press(Scan, 0);
    changing.setTiming({0, 0, true});
    EXPECT_EQ(changing.due(300).answer, SwitchAnswer::Take);
    changing.release(Scan, 400);
    EXPECT_EQ(changing.press(Scan, 500).untilMs, std::nullopt);
    EXPECT_EQ(changing.release(Scan, 510).answer, SwitchAnswer::Take);
}

}  // namespace
