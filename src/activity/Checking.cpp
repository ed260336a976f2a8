/*
 * Judges each picture put into a box and runs the final check of the board. readingOrder gives the
 * boxes in visiting order, boxIsCorrect compares a box's step with expectedStep, and wrongBoxes
 * keeps the filled boxes that fail, each with its picture's slot. checkResult combines that list
 * with allBoxesFilled, and the last two functions place and steer the checking hand.
 */
#include "activity/Checking.h"

#include <algorithm>

namespace activity {

Judgement judgePlacement(BoardState& state, const BoardOptions& options, int box) {
    Judgement j;
    j.correct = boxIsCorrect(state, box, options.layout);
    if (j.correct) {
        countOne(state.CorrectMoves);
        if (options.immediateFeedback) state.PlacedCorrectly = 1;
    } else {
        countOne(state.IncorrectMoves);
        // Without immediate feedback a wrong picture is counted but not rejected: it stays in its
        // box until the final check.
        j.reject = options.immediateFeedback;
    }
    return j;
}

std::vector<int> readingOrder(int stepCount, BoardLayout layout) {
    std::vector<int> boxes;
    // A negative count gives no boxes. For example, a count of 3 gives 3, 2, 1 right to left and
    // 1, 2, 3 otherwise.
    const int n = std::clamp(stepCount, 0, kMaxSlots);
    for (int i = 1; i <= n; ++i) boxes.push_back(layout == BoardLayout::RightToLeft ? n + 1 - i : i);
    return boxes;
}

bool boxIsCorrect(const BoardState& state, int box, BoardLayout layout) {
    // Boxes outside 1..slotCount are never correct, so BoxStep is never read out of range.
    if (box < 1 || box > slotCount(state)) return false;
    return state.BoxStep[box] == expectedStep(box, state.StepCount, layout);
}

bool boxNeedsSendingBack(const BoardState& state, int box, BoardLayout layout) {
    return box >= 1 && box <= slotCount(state) && state.BoxStep[box] != 0 && !boxIsCorrect(state, box, layout);
}

std::vector<CheckVisit> wrongBoxes(const BoardState& state, BoardLayout layout) {
    std::vector<CheckVisit> visits;
    for (const int box : readingOrder(state.StepCount, layout)) {
        if (boxNeedsSendingBack(state, box, layout)) visits.push_back({box, state.BoxSlot[box]});
    }
    return visits;
}

void emptyBox(BoardState& state, int box) {
    if (box < 1 || box > kMaxSlots) return;
    state.BoxStep[box] = 0;
    state.BoxSlot[box] = 0;
}

int checkResult(const BoardState& state, BoardLayout layout) {
    // The result is 0 only when every box is filled and none is wrong. An empty box gives 1.
    return allBoxesFilled(state) && wrongBoxes(state, layout).empty() ? 0 : 1;
}

QPoint checkHandStart(BoardLayout layout, QSize hand, QRect firstBox, QRect taskTitle, int screenWidth) {
    switch (layout) {
        case BoardLayout::TopToBottom:
            return {firstBox.left() - hand.width() - 1, taskTitle.top() + taskTitle.height() + 1};
        case BoardLayout::RightToLeft:
            return {screenWidth, firstBox.top() - hand.height() - 1};
        case BoardLayout::LeftToRight:
            break;
    }
    // Left to right, the hand starts a full hand's width beyond the left edge, just above the
    // boxes.
    return {-hand.width(), firstBox.top() - hand.height() - 1};
}

GlidePath handToBox(BoardLayout layout, QSize hand, QRect box, QPoint from) {
    if (isVertical(layout)) return handToMiddleOf(layout, hand, box);
    GlidePath path;
    const double rowTop = box.top() - hand.height() - 1;
    // A vertical leg is added only when the hand is off the box's row. The horizontal leg is
    // always added, heading right when the target is at or right of `from`.
    if (from.y() != rowTop) path.legs.push_back({Axis::Y, rowTop > from.y() ? +1 : -1, rowTop});
    const double left = box.left() + box.width() / 2.0 - hand.width() / 2.0;
    path.legs.push_back({Axis::X, left >= from.x() ? +1 : -1, left});
    return path;
}

}  // namespace activity
