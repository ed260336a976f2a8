/*
 * Checks how an access profile and a scan interval become a ScanTiming, and when a ScanClock moves
 * the highlight on by itself, stops after a set number of rounds, starts again, and waits out
 * holds and, when asked, speech. stepsUntil drives a clock the way a timer would: it asks
 * nextStepMs, reports that step with stepped, and repeats. The other tests call startRound,
 * stepped, held and speaking directly and check what nextStepMs gives next.
 */
#include "core/ScanTiming.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The times the highlight moves on when nobody presses, from a round started at 0, up to untilMs.
std::vector<std::int64_t> stepsUntil(const ScanTiming& timing, int items, std::int64_t untilMs,
                                     ScanClock* out = nullptr) {
    ScanClock clock(timing);
    clock.startRound(0, items);
    std::vector<std::int64_t> steps;
    // The loop ends when the clock has no next step, because it stopped, or when the next step
    // lies past untilMs; that step is then neither recorded nor reported.
    while (const auto next = clock.nextStepMs()) {
        if (*next > untilMs) break;
        steps.push_back(*next);
        clock.stepped(*next);
    }
    if (out != nullptr) *out = clock;
    return steps;
}

TEST(ScanTiming, TheProfileAndTheScanIntervalGiveTheTiming) {
    AccessProfile a;
    a.firstItemExtraMs = 800;
    a.scanLoopsBeforePause = 2;
    a.pauseScanWhileSpeaking = true;
    // The interval is given in seconds and kept in milliseconds: 3 gives 3000.
    EXPECT_EQ(scanTimingOf(a, 3), (ScanTiming{3000, 800, 2, true}));
    EXPECT_EQ(scanTimingOf(AccessProfile{}, 2), (ScanTiming{2000, 0, 0, false}));
}

TEST(ScanTiming, WhenTheHighlightMovesAndStops) {
    const struct {
        const char* what;
        ScanTiming timing;
        int items;
        std::int64_t until;
        std::vector<std::int64_t> steps;
        bool stopped;
    } cases[] = {
        {"as before: every interval, for ever", {2000, 0, 0, false}, 3, 9000, {2000, 4000, 6000, 8000}, false},
        {"extra time on the first item, each time round",
         {2000, 1000, 0, false},
         3,
         14000,
         {3000, 5000, 7000, 10000, 12000, 14000},
         false},
        {"two rounds of three, then it stops back on the first",
         {2000, 0, 2, false},
         3,
         60000,
         {2000, 4000, 6000, 8000, 10000, 12000},
         true},
        {"one round of one item", {1000, 500, 1, false}, 1, 60000, {1500}, true},
        {"no items left is one item's time", {1000, 0, 2, false}, 0, 60000, {1000, 2000}, true},
    };
    // With 1000 ms extra on the first of 3 items, the steps are 3000, then 5000 and 7000, when the
    // first item comes round again and takes 3000 more, to 10000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScanClock clock;
        EXPECT_EQ(stepsUntil(c.timing, c.items, c.until, &clock), c.steps);
        EXPECT_EQ(clock.stopped(), c.stopped);
        EXPECT_EQ(clock.nextStepMs().has_value(), !c.stopped);
    }
}

TEST(ScanTiming, APressStartsAStoppedScanAgain) {
    ScanClock clock({2000, 700, 1, false});
    clock.startRound(0, 2);
    // 2700 is the first item's 2000 plus 700; the second step at 4700 ends the only round, so
    // stepped answers false.
    EXPECT_TRUE(clock.stepped(2700));
    EXPECT_FALSE(clock.stepped(4700));
    EXPECT_FALSE(clock.nextStepMs());
    clock.startRound(30000, 2);
    EXPECT_FALSE(clock.stopped());
    EXPECT_EQ(clock.nextStepMs(), 32700);
}

TEST(ScanTiming, AfterBeingHeldTheHighlightHasTheTimeItHadLeft) {
    ScanClock clock({2000, 500, 0, false});
    clock.startRound(0, 3);
    // Held from 1000 to 6000: 1500 ms of the first item's 2500 were left.
    clock.held(5000);
    EXPECT_EQ(clock.nextStepMs(), 7500);
    // A step reported late counts from when it was reported: 7600 + 2000.
    clock.stepped(7600);
    EXPECT_EQ(clock.nextStepMs(), 9600);
}

TEST(ScanTiming, ASentenceHoldsTheHighlightOnlyWhenAsked) {
    for (const bool pause : {false, true}) {
        SCOPED_TRACE(pause);
        ScanClock clock({2000, 0, 0, pause});
        clock.startRound(0, 3);
        clock.speaking(true, 100);
        EXPECT_EQ(clock.nextStepMs().has_value(), !pause);
        clock.speaking(false, 2600);
        // Paused: the whole time on the item counts from the sentence's end.
        EXPECT_EQ(clock.nextStepMs(), pause ? 4600 : 2000);
    }
}

}  // namespace
