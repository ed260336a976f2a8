#pragma once

#include <cstdint>

// Option files may hold values outside the listed choices (typed by hand, or from a newer
// program); they are kept as read. Code that uses a field asks for the choice through here,
// which gives the first listed choice for anything unknown and so never indexes out of bounds.

inline constexpr int kAccessMethodChoices = 5;
inline constexpr int kBackgroundColorChoices = 6;
inline constexpr int kLayoutDirectionChoices = 3;
inline constexpr int kShuffleModeChoices = 3;
inline constexpr int kOnOffChoices = 2;  // AudioInstructions, RewardMode, PictureTitles, ...

// value when it is one of 1..choices, otherwise 1.
constexpr std::int16_t knownChoice(std::int16_t value, int choices) {
    return value >= 1 && value <= choices ? value : std::int16_t{1};
}

// The access methods, with the numbers the option, results and step-log files store for them.
enum class Access : std::int16_t {
    TwoSwitchScanning = 1,  // one switch steps the highlight, the other chooses
    Click = 2,              // a click or a touch on a picture, then on its box
    TimedScanning = 3,      // the highlight steps on its own; one switch chooses
    DragAndDrop = 4,        // the picture is dragged to its box
    ClickToCarry = 5,       // a click picks the picture up, it follows the pointer, a click sets it down
};

// The access method of a stored value (anything unknown is the first).
constexpr Access accessOf(std::int16_t stored) {
    return static_cast<Access>(knownChoice(stored, kAccessMethodChoices));
}
// The number a file stores for the method.
constexpr std::int16_t storedValue(Access method) { return static_cast<std::int16_t>(method); }
// The methods where the student moves a highlight with switches.
constexpr bool isScanning(Access method) {
    return method == Access::TwoSwitchScanning || method == Access::TimedScanning;
}
// The methods where the student moves the pictures with the mouse pointer.
constexpr bool isPointing(Access method) { return method == Access::DragAndDrop || method == Access::ClickToCarry; }

// How the pictures are dealt (the option ShuffleMode).
enum class ShuffleOrder : std::int16_t { Random = 1, NeverInOrder = 2, AlwaysInOrder = 3 };

constexpr ShuffleOrder shuffleOrderOf(std::int16_t stored) {
    return static_cast<ShuffleOrder>(knownChoice(stored, kShuffleModeChoices));
}
constexpr std::int16_t storedValue(ShuffleOrder order) { return static_cast<std::int16_t>(order); }
