/*
 * Builds the glide paths a picture follows between its home slot and a box, finds the boxes a
 * rejected picture passes over, and records a selected move on the board state. A path is a list
 * of legs, each along one axis with a direction and a target coordinate, followed by a snap point
 * the picture lands on exactly. On a vertical layout a path starts and ends along X, on a
 * horizontal one along Y. A selected move runs in two calls: beginSelectedMove decides whether the
 * picture leaves a box or goes into the first empty one, and finishSelectedMove then empties or
 * fills that box and judges the placement.
 */
#include "activity/Motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace activity {

// NaN and negative values fail the `n >= 0` test and give 1. Values from 9e18 up are clamped to
// the largest int64, because casting their floor would overflow. Any other value gives its floor
// plus one, so 2.7 gives 3 and 0 gives 1.
std::int64_t killtimeCount(double n) {
    if (!(n >= 0)) return 1;
    if (n >= 9.0e18) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::floor(n)) + 1;
}

GlidePath returnHomePath(const BoardHome& home, int slot, QSize picture, HomeVariant variant) {
    const QPoint target = home.home(slot);
    GlidePath path;
    if (isVertical(home.layout)) {
        // The first leg moves left to the clearance line: the home column's left edge plus the
        // picture's width plus kClearance. The path then lists Y legs in both directions to the
        // slot's row and ends with a leg to the home column.
        path.legs = {{Axis::X, -1, double(home.HomeColumnLeft + picture.width() + kClearance)},
                     {Axis::Y, -1, double(target.y())},
                     {Axis::Y, +1, double(target.y())},
                     {Axis::X, -1, double(home.HomeColumnLeft)}};
        // A rejected picture gets one more leg along +X with the same target column.
        if (variant == HomeVariant::Rejection) path.legs.push_back({Axis::X, +1, double(home.HomeColumnLeft)});
    } else {
        path.legs = {{Axis::Y, -1, double(home.HomeRowTop + picture.height() + kClearance)},
                     {Axis::X, -1, double(target.x())},
                     {Axis::X, +1, double(target.x())},
                     {Axis::Y, -1, double(target.y())}};
        if (variant == HomeVariant::Rejection) path.legs.push_back({Axis::Y, +1, double(target.y())});
    }
    // The path ends exactly on the slot's home point, whatever the legs' end positions.
    path.snap = target;
    return path;
}

// This mirrors returnHomePath toward a box. The first leg runs to kClearance plus the picture's
// width short of the box, then come the cross-axis legs to the box's line, and the last leg moves
// into the box.
GlidePath putInPath(BoardLayout layout, QSize picture, QPoint box) {
    GlidePath path;
    if (isVertical(layout)) {
        path.legs = {{Axis::X, +1, double(box.x() - kClearance - picture.width())},
                     {Axis::Y, -1, double(box.y())},
                     {Axis::Y, +1, double(box.y())},
                     {Axis::X, +1, double(box.x())}};
    } else {
        path.legs = {{Axis::Y, +1, double(box.y() - kClearance - picture.height())},
                     {Axis::X, -1, double(box.x())},
                     {Axis::X, +1, double(box.x())},
                     {Axis::Y, +1, double(box.y())}};
    }
    path.snap = box;
    return path;
}

bool beyondClearance(const BoardHome& home, QRect picture) {
    // With HomeColumnLeft 10 and a picture 100 wide, the left edge must exceed 110 + kClearance.
    // The horizontal case does the same with the top edge and the picture's height.
    if (isVertical(home.layout)) return picture.left() > home.HomeColumnLeft + picture.width() + kClearance;
    return picture.top() > home.HomeRowTop + picture.height() + kClearance;
}

std::vector<int> boxesCrossedByRejection(const BoardHome& home, QRect picture,
                                         const std::array<QRect, kMaxSlots + 1>& boxes, int stepCount) {
    std::vector<int> crossed;
    // A picture still inside the clearance zone crosses nothing, so the list stays empty.
    if (!beyondClearance(home, picture)) return crossed;
    const bool vertical = isVertical(home.layout);
    // Boxes are numbered from 1, and index 0 of `boxes` is never read. stepCount is clamped to
    // 0..kMaxSlots so the index never leaves the array.
    for (int b = 1; b <= std::clamp(stepCount, 0, kMaxSlots); ++b) {
        const QRect& box = boxes[b];
        const int edge = vertical ? picture.top() : picture.left();
        const int from = vertical ? box.top() : box.left();
        const int span = vertical ? box.height() : box.width();
        // On a board of two rows only the boxes from the picture up to the pictures' row are in
        // its way.
        const bool onTheWay = !home.twoRows || box.top() <= picture.top() + picture.height();
        // Both ends of the span count. A box with left 200 and width 100 is crossed by a leading
        // edge anywhere from 200 to 300.
        if (from <= edge && edge <= from + span && onTheWay) crossed.push_back(b);
    }
    return crossed;
}

SelectedMove beginSelectedMove(BoardState& state, int slot) {
    // The move is counted and PlacedCorrectly is cleared before the slot is checked, so an
    // out-of-range slot still counts as a move.
    countOne(state.PictureMoves);
    state.PlacedCorrectly = 0;
    SelectedMove move;
    // An out-of-range slot returns the default move, which finishSelectedMove ignores through its
    // box check.
    if (slot < 1 || slot > slotCount(state)) return move;
    move.step = state.SlotStep[slot];
    const int holding = boxHoldingStep(state, move.step);
    // A step already in a box is taken out of that box; any other step goes to the first empty
    // box.
    move.takeOut = holding != 0;
    move.box = move.takeOut ? holding : firstEmptyBox(state);
    return move;
}

Judgement finishSelectedMove(BoardState& state, const BoardOptions& options, int slot, const SelectedMove& move) {
    // Box 0, or any number beyond kMaxSlots, changes nothing and gives a default Judgement.
    if (move.box < 1 || move.box > kMaxSlots) return {};
    if (move.takeOut) {
        emptyBox(state, move.box);
        return {};
    }
    // Step and slot are stored narrowed to int16.
    state.BoxStep[move.box] = static_cast<std::int16_t>(move.step);
    state.BoxSlot[move.box] = static_cast<std::int16_t>(slot);
    return judgePlacement(state, options, move.box);
}

}  // namespace activity
