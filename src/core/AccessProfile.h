#pragma once

#include <cstdint>
#include <optional>

// How one student's switches are read and how the scan looks and waits: the student's access
// profile, kept beside the option file. Every default is what the activity did before there was
// a profile, so a student without one works as before.
struct AccessProfile {
    // A press counts only once the switch has been held this long (0: at once).
    int acceptanceMs = 0;
    // A press that starts this soon after the release of a taken press of the same switch is a
    // bounce or a tremor and is ignored (0: none ignored).
    int ignoreRepeatsMs = 0;
    // The press acts when the switch is let go, not when it goes down.
    bool actOnRelease = false;
    // The highlight stays this much longer on the item that begins a scan round.
    int firstItemExtraMs = 0;
    // Timed scanning stops after this many rounds without a choice and waits for a press, which
    // starts it again (0: it never stops).
    int scanLoopsBeforePause = 0;
    // Timed scanning does not move on while a sentence plays; the time on the item counts from
    // the sentence's end.
    bool pauseScanWhileSpeaking = false;
    // The highlighted picture's description is said as the highlight reaches it (its recording,
    // else speech), whatever the narration option says.
    bool speakHighlighted = false;
    // Scanning (methods 1 and 3) also visits the window's buttons on screen (back to the task
    // list, the review, the video) after the pictures, each said as the highlight reaches it, so
    // that a switch user can leave the task or ask for the review alone.
    bool scanButtons = false;
    // The frame around the highlighted picture, in pixels. 6 is the marquee picture's frame.
    int highlightThickness = 6;
    // A plain frame of this colour (0xRRGGBB) instead of the marquee picture.
    std::optional<std::uint32_t> highlightColour;
    // The reward without its song and its stars (still said and recorded).
    bool reducedStimulation = false;

    bool operator==(const AccessProfile&) const = default;
};

// What each number may be; the teacher's panel offers these ranges and a file outside them is
// refused as damaged.
inline constexpr int kMaxAcceptanceMs = 2000;
inline constexpr int kMaxIgnoreRepeatsMs = 1000;
inline constexpr int kMaxFirstItemExtraMs = 3000;
inline constexpr int kMaxScanLoopsBeforePause = 10;
inline constexpr int kMinHighlightThickness = 2;
inline constexpr int kMaxHighlightThickness = 32;
inline constexpr int kMarqueeHighlightThickness = 6;
