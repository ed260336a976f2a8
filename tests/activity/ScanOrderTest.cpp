/*
 * Tests how switch scanning moves over a sequencing board: which picture slot or button the
 * highlight visits next, where the marquee and the scan pointer are drawn around a picture, which
 * box is marked as the target and where its arrow goes, and when a timed scan moves on. Boards are
 * built by fiveWith as five steps lying in order in slots 1 to 5, some of them already in boxes,
 * and options by feedback, which picks immediate or end-of-task judging and marks steps placed in
 * advance. Each test runs a table of cases through one of the ScanOrder functions and compares the
 * result exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GeometryPrinting.h"
#include "activity/BoardGeometry.h"
#include "activity/ScanOrder.h"

using namespace activity;

namespace {

// One picture put in a box: the box number and the slot the picture came from.
struct Placement {
    int box, slot;
};

// Five pictures in order, some of them in boxes.
BoardState fiveWith(std::vector<Placement> placed) {
    // Index 0 of each table is unused, so slot k holds step k for k from 1 to 5.
    BoardState s;
    s.StepCount = 5;
    s.SlotStep = {0, 1, 2, 3, 4, 5};
    for (const Placement& p : placed) {
        // The box gets the step of its slot and remembers that slot, narrowed to the tables'
        // 16-bit entries; {1, 2} gives BoxStep[1] = 2 and BoxSlot[1] = 2.
        s.BoxStep[p.box] = s.SlotStep[p.slot];
        s.BoxSlot[p.box] = static_cast<std::int16_t>(p.slot);
    }
    return s;
}

// The slots the highlight visits from `start` on.
std::vector<int> visits(const BoardState& s, const BoardOptions& o, int start, int count) {
    std::vector<int> v;
    int at = start;
    // Each result is fed back as the next start, so the vector is the highlight's path; a 0,
    // meaning nothing to highlight, is fed back as well.
    for (int i = 0; i < count; ++i) v.push_back(at = nextScanSlot(s, o, at));
    return v;
}

// jumpStart is indexed by step, and only an entry of 1 marks that step as placed in advance.
BoardOptions feedback(bool immediate, std::vector<int> prePlaced = {}) {
    BoardOptions o;
    o.immediateFeedback = immediate;
    for (const int step : prePlaced) o.jumpStart[step] = 1;
    return o;
}

// A result of 0 means no slot is a candidate; with judging at the end, pictures already in boxes
// stay candidates but come after the unplaced ones in the row.
TEST(ScanOrder, TheHighlightsRoundOfThePictures) {
    struct Case {
        const char* what;
        BoardState state;
        BoardOptions options;
        int start;
        std::vector<int> visits;
    };
    const Case cases[] = {
        {"five in the row, judged at once; a run starts after slot N",
         fiveWith({}),
         feedback(true),
         5,
         {1, 2, 3, 4, 5, 1}},
        {"judged at the end: slots 2 and 4 in boxes 1 and 2 come after the row",
         fiveWith({{1, 2}, {2, 4}}),
         feedback(false),
         1,
         {3, 5, 2, 4, 1}},
        {"judged at once: placed pictures are not offered again",
         fiveWith({{1, 2}, {2, 4}}),
         feedback(true),
         1,
         {3, 5, 1, 3}},
        {"a step placed in advance is passed over", fiveWith({{3, 3}}), feedback(false, {3}), 5, {1, 2, 4, 5, 1}},
        {"also judged at once", fiveWith({{3, 3}}), feedback(true, {3}), 5, {1, 2, 4, 5, 1}},
        {"a slot that is no candidate gives the first one", fiveWith({{1, 2}}), feedback(true), 2, {1, 3}},
        {"the only candidate stays", fiveWith({{1, 1}, {2, 2}, {3, 3}, {5, 5}}), feedback(true), 4, {4, 4}},
        {"every box filled, judged at once: nothing to highlight",
         fiveWith({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}),
         feedback(true),
         5,
         {0, 0}},
        {"every step placed in advance: nothing to highlight",
         fiveWith({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}),
         feedback(false, {1, 2, 3, 4, 5}),
         5,
         {0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(visits(c.state, c.options, c.start, static_cast<int>(c.visits.size())), c.visits) << c.what;
    }
}

// Slot 1 holds step 3, slot 2 step 1 and slot 3 step 2; every box is full, and box 1's picture
// came from slot 2, which is passed over as placed in advance, so from 0 the next stop is slot 1.
TEST(ScanOrder, AFirstCandidatePlacedInAdvanceIsPassedOverToo) {
    // All three in boxes, judged at the end; box 1 holds step 1, placed in advance from slot 2.
    BoardState s;
    s.StepCount = 3;
    s.SlotStep = {0, 3, 1, 2};
    s.BoxStep = {0, 1, 3, 2};
    s.BoxSlot = {0, 2, 1, 3};
    EXPECT_EQ(nextScanSlot(s, feedback(false, {1}), 0), 1);
}

// A stop is a slot and a button: picture stops carry ScanButton::None and button stops carry slot
// 0; the buttons come in the order of the given list.
TEST(ScanOrder, TheButtonsComeWhereThePicturesGoRound) {
    using B = ScanButton;
    const std::vector<B> all = {B::Exit, B::Review, B::Video};
    struct Case {
        const char* what;
        BoardState state;
        bool immediate;
        std::vector<B> buttons;
        ScanStop start;
        std::vector<ScanStop> stops;
    };
    const Case cases[] = {
        {"no buttons: the pictures' own round", fiveWith({}), true, {}, {5, B::None}, {{1, B::None}, {2, B::None}}},
        {"after the last picture the buttons, then the first picture",
         fiveWith({}),
         true,
         all,
         {4, B::None},
         {{5, B::None}, {0, B::Exit}, {0, B::Review}, {0, B::Video}, {1, B::None}}},
        {"Exit alone", fiveWith({}), true, {B::Exit}, {5, B::None}, {{0, B::Exit}, {1, B::None}}},
        {"placed pictures passed over: the round ends at the last one left",
         fiveWith({{1, 1}, {2, 5}}),
         true,
         {B::Exit},
         {3, B::None},
         {{4, B::None}, {0, B::Exit}, {2, B::None}}},
        {"judged at the end: the pictures in the boxes come before the buttons",
         fiveWith({{1, 2}}),
         false,
         {B::Exit},
         {5, B::None},
         {{2, B::None}, {0, B::Exit}, {1, B::None}}},
        {"one picture left: it and the buttons take turns",
         fiveWith({{1, 1}, {2, 2}, {3, 3}, {4, 4}}),
         true,
         {B::Exit},
         {5, B::None},
         {{0, B::Exit}, {5, B::None}, {0, B::Exit}}},
        {"nothing left to place: the buttons go round",
         fiveWith({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}),
         true,
         {B::Exit, B::Video},
         {0, B::Exit},
         {{0, B::Video}, {0, B::Exit}}},
        {"a button no longer shown gives the first picture",
         fiveWith({}),
         true,
         {B::Exit},
         {0, B::Video},
         {{1, B::None}}},
    };
    for (const Case& c : cases) {
        std::vector<ScanStop> seen;
        ScanStop at = c.start;
        for (std::size_t i = 0; i < c.stops.size(); ++i) {
            // As in visits, every stop is fed back as the start of the next call.
            seen.push_back(at = nextScanStop(c.state, feedback(c.immediate), at, c.buttons));
        }
        EXPECT_EQ(seen, c.stops) << c.what;
    }
}

TEST(ScanOrder, MarqueeAndPointer) {
    const QRect picture(28, 146, 171, 149);
    // The marquee is the picture grown by 6 pixels on each side: 28 - 6 = 22, 146 - 6 = 140, 171 +
    // 12 = 183, 149 + 12 = 161.
    const QRect marquee = highlightSlot(picture);
    EXPECT_EQ(marquee, QRect(22, 140, 183, 161));
    const QSize window(1024, 768);
    struct Case {
        BoardLayout layout;
        QRect marquee;
        QRect pointer;
    };
    const QSize down(30, 40);
    const QSize side(40, 30);
    // A pointer below the marquee starts one pixel under it (140 + 161 + 1 = 302), and one above
    // it ends one pixel over it (583 - 40 - 1 = 542); with a window 768 high, a marquee top of 384
    // already counts as the lower half.
    const Case cases[] = {
        // Below the marquee in the upper half (centred: 22 + 91.5 - 15, half to even), above it
        // from the middle down.
        {BoardLayout::LeftToRight, marquee, {98, 302, 30, 40}},
        {BoardLayout::RightToLeft, {22, 583, 183, 161}, {98, 542, 30, 40}},
        {BoardLayout::LeftToRight, {22, 384, 183, 161}, {98, 343, 30, 40}},
        // Right of it in the left half (the middle included), left of it beyond.
        {BoardLayout::TopToBottom, {336, 56, 115, 110}, {452, 96, 40, 30}},
        {BoardLayout::TopToBottom, {512, 56, 115, 110}, {628, 96, 40, 30}},
        {BoardLayout::TopToBottom, {600, 56, 115, 110}, {559, 96, 40, 30}},
    };
    for (const Case& c : cases) {
        const QSize size = isVertical(c.layout) ? side : down;
        EXPECT_EQ(placeScanPointer(c.marquee, size, window, c.layout), c.pointer) << c.marquee.top();
    }
}

// Green goes to the first box without a step and red to every other one; with boxes 1 and 5
// filled, that is box 2.
TEST(ScanOrder, TheTargetIsTheFirstEmptyBoxAlsoRightToLeft) {
    BoardState s = fiveWith({{1, 1}, {5, 5}});
    TargetMark mark = markTargetBox(s);
    EXPECT_EQ(mark.TargetBox, 2);
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(mark.frame[b], b == 2 ? BoxFrame::Green : BoxFrame::Red) << b;

    // Right to left with step 1 in the right-most box: the green frame is on the left-most box,
    // the one that shows N.
    BoardInput in;
    in.screen = QSize(1024, 768);
    in.stepCount = 5;
    in.options.layout = BoardLayout::RightToLeft;
    const BoardGeometry board = layOutBoard(in);
    s = fiveWith({{5, 5}});
    mark = markTargetBox(s);
    EXPECT_EQ(mark.TargetBox, 1);
    // Right to left, the board's entry for box 1 shows face number 5, so the first empty box is
    // still found by box number.
    EXPECT_EQ(board.slots[mark.TargetBox].faceNumber, 5);

    mark = markTargetBox(fiveWith({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    // With every box filled there is no target, shown as 0, and every frame is red.
    EXPECT_EQ(mark.TargetBox, 0);
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(mark.frame[b], BoxFrame::Red);
}

// The arrow sits one pixel above the box (589 - 50 - 1 = 538); the result is empty when the target
// is 0 or the pointer is in the lower half, where a pointer y of 384 still counts as upper but 385
// does not.
TEST(ScanOrder, TargetArrow) {
    const QSize window(1024, 768);
    const QRect box(227, 589, 171, 149);
    const QSize downArrow(40, 50);
    // Above the box, centred (227 + 85.5 - 20, half to even), while the scan pointer is in the
    // upper half; the pointer's first place (3, 117) counts as upper.
    EXPECT_EQ(placeTargetArrow(2, box, downArrow, {98, 302}, window, BoardLayout::LeftToRight),
              QRect(292, 538, 40, 50));
    EXPECT_EQ(placeTargetArrow(2, box, downArrow, kScanPointerDesignPosition, window, BoardLayout::RightToLeft),
              QRect(292, 538, 40, 50));
    EXPECT_TRUE(placeTargetArrow(2, box, downArrow, {98, 384}, window, BoardLayout::LeftToRight).has_value());
    EXPECT_FALSE(placeTargetArrow(2, box, downArrow, {98, 385}, window, BoardLayout::LeftToRight).has_value());
    EXPECT_FALSE(placeTargetArrow(0, box, downArrow, {98, 302}, window, BoardLayout::LeftToRight).has_value());

    // Vertical: left of the box, centred on it, while the pointer is in the left half.
    const QRect column(578, 206, 103, 98);
    const QSize rightArrow(50, 40);
    // One pixel left of the column (578 - 50 - 1 = 527) and centred on it (206 + 49 - 20 = 235); a
    // pointer x of 700, right of the middle at 512, gives no arrow.
    EXPECT_EQ(placeTargetArrow(2, column, rightArrow, {452, 96}, window, BoardLayout::TopToBottom),
              QRect(527, 235, 50, 40));
    EXPECT_FALSE(placeTargetArrow(2, column, rightArrow, {700, 96}, window, BoardLayout::TopToBottom).has_value());
}

// A move is due only when elapsed time is strictly greater than the interval, so 2.0 of 2 is not
// due but 2.001 is; with an interval of 0, any elapsed time above zero is due.
TEST(ScanOrder, TimedScanMovesStrictlyAfterTheInterval) {
    struct Case {
        double elapsed;
        std::int16_t interval;
        bool due;
    };
    const Case cases[] = {{1.5, 2, false}, {2.0, 2, false}, {2.001, 2, true}, {7.0, 2, true},
                          {3.0, 3, false}, {0.0, 0, false}, {0.01, 0, true}};
    for (const Case& c : cases) EXPECT_EQ(timedScanDue(c.elapsed, c.interval), c.due) << c.elapsed;
}

}  // namespace
