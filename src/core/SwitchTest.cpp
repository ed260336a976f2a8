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
    const int value = std::min({margin, (jump.below + jump.above) / 2, largest});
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

    const std::vector<int> lengths = pressLengths(presses);
    if (const auto jump = largestJump(lengths, 2.0)) {
        s.acceptanceMs = timeAbove(*jump, kMaxAcceptanceMs);
        if (s.acceptanceMs > 0) {
            s.longestShortMs = jump->below;
            s.shortestLongMs = jump->above;
        }
    }

    // The presses the acceptance time lets through, and the gap before each.
    std::vector<MeasuredPress> kept;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        if (lengths[i] >= s.acceptanceMs) {
            kept.push_back(presses[i]);
        } else {
            ++s.shortPresses;
        }
    }
    const std::vector<int> gaps = pressGaps(kept);
    if (const auto jump = largestJump(gaps, 3.0)) {
        s.ignoreRepeatsMs = timeAbove(*jump, kMaxIgnoreRepeatsMs);
        if (s.ignoreRepeatsMs > 0)
            s.quickRepeats =
                static_cast<int>(std::count_if(gaps.begin(), gaps.end(), [&](int g) { return g < s.ignoreRepeatsMs; }));
    }
    return s;
}
