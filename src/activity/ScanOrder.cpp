/*
 * Decides the order in which the scanning highlight visits pictures and buttons, and places the
 * marquee, pointer, box frames and target arrow. scanCandidates builds the list of slots to visit;
 * nextScanSlot walks it, and nextScanStop uses both to insert the buttons where the picture order
 * would wrap. The placement functions work only from the rectangles, sizes and layout they are
 * given.
 */
#include "activity/ScanOrder.h"

#include <vector>

#include "core/TextFormat.h"

namespace activity {

namespace {

// The list holds the slots 1..n not found in any box, in slot order. Without immediate feedback,
// it then adds the slots in filled boxes, in box order.
std::vector<int> scanCandidates(const BoardState& state, const BoardOptions& options) {
    const int n = slotCount(state);
    std::vector<int> list;
    for (int k = 1; k <= n; ++k) {
        bool inBox = false;
        for (int b = 1; b <= n; ++b) inBox = inBox || state.BoxSlot[b] == k;
        if (!inBox) list.push_back(k);
    }
    // Judged at once, placed pictures are right and are not offered again.
    if (!options.immediateFeedback) {
        for (int b = 1; b <= n; ++b) {
            // A box counts as filled when its step is nonzero.
            if (state.BoxStep[b] != 0) list.push_back(state.BoxSlot[b]);
        }
    }
    return list;
}

}  // namespace

int nextScanSlot(const BoardState& state, const BoardOptions& options, int current) {
    const std::vector<int> list = scanCandidates(state, options);
    const int size = static_cast<int>(list.size());
    // When `current` is not found, `at` stays -1, and the first try below lands on index 0.
    int at = -1;  // before the first candidate
    for (int i = 0; i < size; ++i) {
        if (list[i] == current) at = i;
    }
    // Each candidate is looked at once at most: when every one is placed in advance there is
    // nothing to highlight.
    for (int tried = 1; tried <= size; ++tried) {
        // With four candidates and `current` at index 2, the tries are 3, 0, 1, 2, so `current`
        // itself comes last. An empty list skips the loop and avoids taking a remainder by zero.
        const int slot = list[(at + tried) % size];
        if (!slotIsPrePlaced(state, options, slot)) return slot;
    }
    return 0;
}

ScanStop nextScanStop(const BoardState& state, const BoardOptions& options, ScanStop current,
                      const std::vector<ScanButton>& buttons) {
    // Slot 0 is never a candidate, so this gives the first candidate not placed in advance.
    const auto firstPicture = [&] { return ScanStop{nextScanSlot(state, options, 0), ScanButton::None}; };
    if (current.button != ScanButton::None) {
        // From a button, the next listed button is taken. The last button, or one not in the list,
        // falls through to the first picture.
        for (std::size_t i = 0; i + 1 < buttons.size(); ++i) {
            if (buttons[i] == current.button) return {0, buttons[i + 1]};
        }
        const ScanStop picture = firstPicture();
        // Nothing left to place: the buttons are all there is.
        if (picture.slot == 0 && !buttons.empty()) return {0, buttons.front()};
        return picture;
    }
    const int next = nextScanSlot(state, options, current.slot);
    if (buttons.empty()) return {next, ScanButton::None};
    const std::vector<int> list = scanCandidates(state, options);
    const auto at = [&](int slot) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == slot) return static_cast<int>(i);
        }
        return -1;
    };
    const int from = at(current.slot);
    // Going round: the next picture is not after this one.
    if (next == 0 || (from >= 0 && at(next) <= from)) return {0, buttons.front()};
    return {next, ScanButton::None};
}

QRect highlightSlot(QRect picture, int thickness) {
    // A 100 x 80 picture at (10, 10) with thickness 6 gives a 112 x 92 marquee at (4, 4).
    return picture.adjusted(-thickness, -thickness, thickness, thickness);
}

QRect placeScanPointer(QRect marquee, QSize pointer, QSize window, BoardLayout layout) {
    const double halfWidth = window.width() / 2.0;
    const double halfHeight = window.height() / 2.0;
    int left = 0;
    int top = 0;
    if (isVertical(layout)) {
        // In a window 800 wide, a marquee with left edge 300 (at or before the middle, 400) gets
        // the pointer to its right, with a 1-pixel gap.
        left =
            halfWidth >= marquee.left() ? marquee.left() + marquee.width() + 1 : marquee.left() - pointer.width() - 1;
        top = roundToInt16(marquee.top() + marquee.height() / 2.0 - pointer.height() / 2.0);
    } else {
        // Here the test is strict: a marquee whose top is exactly at the middle gets the pointer
        // above it.
        top = halfHeight > marquee.top() ? marquee.top() + marquee.height() + 1 : marquee.top() - pointer.height() - 1;
        left = roundToInt16(marquee.left() + marquee.width() / 2.0 - pointer.width() / 2.0);
    }
    return {QPoint(left, top), pointer};
}

TargetMark markTargetBox(const BoardState& state) {
    TargetMark mark;
    // Every frame starts red, including the unused index 0.
    mark.frame.fill(BoxFrame::Red);
    mark.TargetBox = firstEmptyBox(state);
    // With no empty box, all frames stay red.
    if (mark.TargetBox != 0) mark.frame[mark.TargetBox] = BoxFrame::Green;
    return mark;
}

std::optional<QRect> placeTargetArrow(int targetBox, QRect box, QSize arrow, QPoint scanPointer, QSize window,
                                      BoardLayout layout) {
    if (targetBox == 0) return std::nullopt;
    if (isVertical(layout)) {
        // On a vertical board, the arrow is shown only while the pointer's x is at or left of the
        // window's middle; it is placed left of the box with a 1-pixel gap.
        if (!(window.width() / 2.0 >= scanPointer.x())) return std::nullopt;
        const int top = roundToInt16(box.top() + box.height() / 2.0 - arrow.height() / 2.0);
        return QRect(QPoint(box.left() - arrow.width() - 1, top), arrow);
    }
    // On a horizontal board, the arrow needs the pointer's y at or above the middle, and it is
    // placed above the box.
    if (!(window.height() / 2.0 >= scanPointer.y())) return std::nullopt;
    const int left = roundToInt16(box.left() + box.width() / 2.0 - arrow.width() / 2.0);
    return QRect(QPoint(left, box.top() - arrow.height() - 1), arrow);
}

// An elapsed time equal to the interval is not yet due.
bool timedScanDue(double elapsed, std::int16_t scanInterval) { return elapsed > scanInterval; }

}  // namespace activity
