#include "core/SwitchTest.h"

#include "core/AccessProfile.h"

#include <algorithm>
#include <optional>

namespace {

struct Jump {
    int below;  // the largest value under the jump
    int above;  // the smallest value over it
};

// The largest jump between neighbours of the sorted values, if it is at least `ratio` times.
std::optional<Jump> largestJump(std::vector<int> values, double ratio) {
    std::sort(values.begin(), values.end());
    std::optional<Jump> best;
    double bestRatio = ratio;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const double r = static_cast<double>(values[i + 1]) / std::max(values[i], 1);
        if (r >= bestRatio) {
            bestRatio = r;
            best = Jump{values[i], values[i + 1]};
        }
    }
    return best;
}

int roundUpTo50(int ms) { return (std::max(ms, 0) + 49) / 50 * 50; }

// A time that leaves out what lies below the jump with a margin (half as long again, and 50 ms),
// but no more than halfway across the jump and within the largest value; 0 when no such time is
// over the values below.
int timeAbove(const Jump& jump, int largest) {
    const int margin = roundUpTo50(jump.below * 3 / 2 + 50);
    // Halfway, in whole tens where they still lie above the values below.
    const int half = (jump.below + jump.above) / 2;
    const int halfway = half / 10 * 10 > jump.below ? half / 10 * 10 : half;
    const int value = std::min({margin, halfway, largest});
    return value > jump.below ? value : 0;
}

}  // namespace

std::vector<int> pressLengths(const std::vector<MeasuredPress>& presses) {
    std::vector<int> lengths;
    for (const MeasuredPress& p : presses) lengths.push_back(static_cast<int>(p.upMs - p.downMs));
    return lengths;
}

std::vector<int> pressGaps(const std::vector<MeasuredPress>& presses) {
    std::vector<int> gaps;
    for (std::size_t i = 1; i < presses.size(); ++i)
        gaps.push_back(static_cast<int>(presses[i].downMs - presses[i - 1].upMs));
    return gaps;
}

SwitchSuggestion suggestSwitchTiming(const std::vector<MeasuredPress>& presses) {
    SwitchSuggestion s;
    if (static_cast<int>(presses.size()) < kSwitchTestMinPresses) return s;
    s.enough = true;

    // First the presses that came too soon: a bounce, a tremor's second touch, or a key held so
    // long that the keyboard's repeat slipped through as a release and a press.
    const std::vector<int> gaps = pressGaps(presses);
    if (const auto jump = largestJump(gaps, 3.0)) s.ignoreRepeatsMs = timeAbove(*jump, kMaxIgnoreRepeatsMs);
    // Each of them belongs to the press before it: one press from the first going down to the last
    // coming up.
    std::vector<MeasuredPress> joined;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        if (i > 0 && gaps[i - 1] < s.ignoreRepeatsMs) {
            joined.back().upMs = std::max(joined.back().upMs, presses[i].upMs);
            ++s.quickRepeats;
        } else {
            joined.push_back(presses[i]);
        }
    }

    const std::vector<int> lengths = pressLengths(joined);
    if (const auto jump = largestJump(lengths, 2.0)) {
        s.acceptanceMs = timeAbove(*jump, kMaxAcceptanceMs);
        if (s.acceptanceMs > 0) {
            s.longestShortMs = jump->below;
            s.shortestLongMs = jump->above;
            s.shortPresses = static_cast<int>(
                std::count_if(lengths.begin(), lengths.end(), [&](int l) { return l < s.acceptanceMs; }));
        }
    }
    return s;
}
