/*
 * Turns one student's option record into the board's options and answers the activity's questions
 * about the slot and box tables. Every loop over boxes stops at slotCount, so a StepCount outside
 * 0..kMaxSlots never indexes past the tables. clearBoxOf matches boxes by step, so it must run
 * while SlotStep still holds that slot's step.
 */
#include "activity/BoardState.h"

#include <algorithm>
#include <limits>

namespace activity {

BoardOptions boardOptions(const StudentOptionsRecord& options, int stepCount) {
    BoardOptions result;
    result.layout = static_cast<BoardLayout>(knownChoice(options.LayoutDirection, kLayoutDirectionChoices));
    result.accessMethod = accessOf(options.AccessMethod);
    result.pictureTitles = options.PictureTitles == 1;
    result.numberedBoxes = knownChoice(options.BoxStyle, kOnOffChoices) == 1;
    result.immediateFeedback = options.FeedbackMode == 2;
    result.shuffleMode = shuffleOrderOf(options.ShuffleMode);
    result.scanInterval = options.ScanInterval;
    result.videoButton = options.VideoButton == 1;
    result.reviewButton = options.ReviewButton == 1;
    // The jump-start row is picked by step count; an out-of-range count leaves every entry 0, so
    // nothing is placed in advance.
    if (stepCount >= 0 && stepCount <= kMaxSlots) result.jumpStart = options.JumpStart[stepCount];
    return result;
}

int slotCount(const BoardState& state) { return std::clamp<int>(state.StepCount, 0, kMaxSlots); }

int expectedStep(int box, int stepCount, BoardLayout layout) {
    // The formula is its own inverse: with 5 steps right to left, box 2 expects step 4, and step 4
    // belongs in box 2.
    return layout == BoardLayout::RightToLeft ? stepCount + 1 - box : box;
}

bool isPrePlaced(const BoardOptions& options, int step) {
    return step >= 1 && step <= kMaxSlots && options.jumpStart[step] == 1;
}

bool slotIsPrePlaced(const BoardState& state, const BoardOptions& options, int slot) {
    return slot >= 1 && slot <= kMaxSlots && isPrePlaced(options, state.SlotStep[slot]);
}

int firstEmptyBox(const BoardState& state) {
    for (int box = 1; box <= slotCount(state); ++box) {
        if (state.BoxStep[box] == 0) return box;
    }
    return 0;
}

int boxHoldingStep(const BoardState& state, int step) {
    // Step 0 marks an empty box, so without this check the search would return the first empty
    // box.
    if (step == 0) return 0;
    for (int box = 1; box <= slotCount(state); ++box) {
        if (state.BoxStep[box] == step) return box;
    }
    return 0;
}

// A board with no steps counts as not filled, even though no box is empty.
bool allBoxesFilled(const BoardState& state) { return slotCount(state) > 0 && firstEmptyBox(state) == 0; }

void clearBoxOf(BoardState& state, int slot) {
    if (slot < 1 || slot > kMaxSlots) return;
    const std::int16_t step = state.SlotStep[slot];
    for (int box = 1; box <= slotCount(state); ++box) {
        // Every box holding the step is emptied, not only the first; a slot showing step 0 matches
        // the empty boxes, which stay empty.
        if (state.BoxStep[box] == step) {
            state.BoxStep[box] = 0;
            state.BoxSlot[box] = 0;
        }
    }
}

void clearBoard(BoardState& state) {
    state.SlotStep.fill(0);
    state.BoxStep.fill(0);
    state.BoxSlot.fill(0);
}

void resetTaskCounters(BoardState& state) {
    state.PictureMoves = 0;
    state.IncorrectMoves = 0;
    state.CorrectMoves = 0;
    state.PlacedCorrectly = 0;
}

void countOne(std::int16_t& tally) {
    // A tally at 32767 stays there rather than wrapping to a negative value.
    if (tally < std::numeric_limits<std::int16_t>::max()) ++tally;
}

}  // namespace activity
