/*
 * Checks what suggestSwitchTiming proposes from a run of measured presses: whether there were
 * enough, an acceptance time, a time to ignore repeats, how many short presses and quick repeats
 * it saw, and the longest short and shortest long press. presses builds the input from lengths and
 * gaps, and pressLengths and pressGaps take it apart again.
 */
#include "core/SwitchTest.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a whole suggestion, field by field, when a case fails.
void PrintTo(const SwitchSuggestion& s, std::ostream* os) {
    *os << "{enough " << s.enough << ", acceptance " << s.acceptanceMs << ", repeats " << s.ignoreRepeatsMs
        << ", short " << s.shortPresses << ", quick " << s.quickRepeats << ", longest short " << s.longestShortMs
        << ", shortest long " << s.shortestLongMs << "}";
}

namespace {

// Presses of these lengths with these gaps between them, the first going down at 0.
std::vector<MeasuredPress> presses(const std::vector<int>& lengths, const std::vector<int>& gaps) {
    std::vector<MeasuredPress> out;
    std::int64_t at = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // gaps[i - 1] is the time from the release of press i - 1 to the next press, so gaps needs
        // one entry fewer than lengths: {300, 120, 80} with {1000, 40} gives 0–300, 1300–1420 and
        // 1460–1540.
        if (i > 0) at += gaps[i - 1];
        out.push_back({at, at + lengths[i]});
        at += lengths[i];
    }
    return out;
}

TEST(SwitchTest, LengthsAndGaps) {
    const auto p = presses({300, 120, 80}, {1000, 40});
    EXPECT_EQ(pressLengths(p), (std::vector<int>{300, 120, 80}));
    EXPECT_EQ(pressGaps(p), (std::vector<int>{1000, 40}));
}

TEST(SwitchTest, SuggestionsFromMeasuredPresses) {
    const struct {
        const char* what;
        std::vector<int> lengths;
        std::vector<int> gaps;
        SwitchSuggestion expected;
    } cases[] = {
        {"two presses are too few", {300, 60}, {40}, {}},
        {"clean presses need nothing", {300, 420, 350, 500, 380}, {1200, 900, 1500, 1100}, {true, 0, 0, 0, 0, 0, 0}},
        {"tremor: blips between the presses",
         {450, 60, 500, 90, 420, 40, 480},
         {300, 250, 200, 300, 150, 350},
         {true, 200, 0, 3, 0, 90, 420}},
        {"athetoid movement: long unintended presses",
         {800, 200, 750, 250, 900, 700},
         {1000, 1000, 1000, 1000, 1000},
         {true, 450, 0, 2, 0, 250, 700}},
        {"bounce: a second press just after each release",
         {250, 120, 260, 110, 240, 130},
         {30, 1000, 25, 1100, 35},
         {true, 0, 150, 0, 3, 0, 0}},
        {"a pause of the student is no bounce",
         {300, 300, 300, 300, 300},
         {1500, 1600, 6000, 1550},
         {true, 0, 0, 0, 0, 0, 0}},
        {"the intended presses keep a margin however short they are",
         {10, 25, 24, 26},
         {500, 500, 500},
         {true, 17, 0, 1, 0, 10, 24}},
        {"a key held long enough for the keyboard's repeat to slip through as a release and a press",
         {627, 94, 622, 1566, 3, 463, 76, 535},
         {381, 348, 425, 0, 471, 348, 356},
         {true, 200, 50, 2, 1, 94, 463}},
        {"short presses and bounces together",
         {400, 30, 380, 420, 60, 410},
         {400, 900, 60, 500, 900},
         {true, 150, 150, 2, 1, 60, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Wherever an acceptance is suggested, it lies between the longest short and the shortest
        // long press, as 200 between 90 and 420, or 17 between 10 and 24; two presses give only
        // the empty default.
        EXPECT_EQ(suggestSwitchTiming(presses(c.lengths, c.gaps)), c.expected);
    }
}

}  // namespace
