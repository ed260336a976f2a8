#include "core/Locks.h"

#include <gtest/gtest.h>

namespace {

// When a lock may be taken over, and how long another computer's still has to wait, with the
// five-minute limit of the long-held locks.
TEST(LockRules, LeftBehindOnThisComputerWhenItsProgramEndedElsewhereWhenSilentTooLong) {
    struct Case {
        const char* what;
        bool thisComputer;
        bool processGone;
        std::int64_t idleSeconds;
        bool leftBehind;
        int minutesToWait;
    };
    const Case cases[] = {
        {"this computer, program running, long silent", true, false, 100000, false, 0},
        {"this computer, program ended a moment ago", true, true, 0, true, 0},
        {"another computer, just marked", false, false, 0, false, 5},
        {"another computer, silent 4 min", false, false, 240, false, 1},
        {"another computer, silent 3 min 59 s", false, false, 239, false, 2},
        {"another computer, silent exactly 5 min", false, false, 300, false, 1},
        {"another computer, silent 5 min 1 s", false, false, 301, true, 0},
        {"another computer, silent for a day", false, false, 86400, true, 0},
        // Another computer's program cannot be looked for: only the time counts.
        {"another computer, process unknown", false, true, 10, false, 5},
    };
    for (const Case& c : cases) {
        LockHolder h;
        h.thisComputer = c.thisComputer;
        h.processGone = c.processGone;
        h.idleSeconds = c.idleSeconds;
        EXPECT_EQ(isLeftBehind(h, 300), c.leftBehind) << c.what;
        EXPECT_EQ(minutesUntilLeftBehind(h, 300), c.minutesToWait) << c.what;
    }
}

TEST(LockRules, WithoutATimeLimitOnlyAnEndedProgramOnThisComputerCounts) {
    LockHolder other;
    other.idleSeconds = 1000000;
    EXPECT_FALSE(isLeftBehind(other, 0));
    EXPECT_EQ(minutesUntilLeftBehind(other, 0), 0);
    LockHolder ended;
    ended.thisComputer = true;
    ended.processGone = true;
    EXPECT_TRUE(isLeftBehind(ended, 0));
}

}  // namespace
