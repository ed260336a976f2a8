#pragma once

#include <cstdint>
#include <vector>

// The switch test: the student presses the switch a few times as if choosing a picture; from the
// lengths of the presses and the gaps between them follow the acceptance and repeat times that
// let the intended presses through and keep the others out.

struct MeasuredPress {
    std::int64_t downMs;
    std::int64_t upMs;
};

// Fewer presses than this give no suggestion.
inline constexpr int kSwitchTestMinPresses = 3;

struct SwitchSuggestion {
    bool enough = false;      // enough presses were measured to suggest anything
    int acceptanceMs = 0;     // 0: every press was long enough
    int ignoreRepeatsMs = 0;  // 0: no press came too soon after another
    int shortPresses = 0;     // presses the acceptance time leaves out
    int quickRepeats = 0;     // presses the repeat time leaves out (joined to the one before)
    int longestShortMs = 0;   // the longest of the short presses
    int shortestLongMs = 0;   // the shortest of the others

    bool operator==(const SwitchSuggestion&) const = default;
};

// The presses' lengths (release less press) and the gaps between one release and the next press.
std::vector<int> pressLengths(const std::vector<MeasuredPress>& presses);
std::vector<int> pressGaps(const std::vector<MeasuredPress>& presses);

// The suggestion. First the gaps between the presses: where the sorted gaps make their largest
// jump, of at least three times, a press after a gap below it came too soon (a bounce, a second
// touch, the keyboard's repeat slipping through) and is taken as part of the press before it.
// Then the lengths of the presses so joined: where they make their largest jump, of at least
// twice, the presses below are unintended. Each time is the longest value below its jump half as
// long again and 50 ms more, rounded up to 50 ms, but no more than halfway across the jump (so the
// intended presses keep a margin too) and within its range; 0 when that is not above the values
// below the jump.
SwitchSuggestion suggestSwitchTiming(const std::vector<MeasuredPress>& presses);
