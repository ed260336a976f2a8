/*
 * Checks the page geometry used for printing: how grid cells divide an area, how a picture is
 * scaled to fit its cell, and how many pages the cut-out cards need.
 */
#include "library/PrintedSheets.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintedSheets, GridCellsFillTheAreaInReadingOrder) {
    struct Case {
        QRectF area;
        int columns, rows;
        double gap;
        std::vector<QRectF> cells;
    };
    // In the first case, two columns in 100 wide with a gap of 10 give cells (100 - 10) / 2 = 45
    // wide, the second starting at 45 + 10 = 55. A single cell ignores the gap, and zero columns
    // give no cells.
    const std::vector<Case> cases{
        {{0, 0, 100, 50}, 2, 1, 10, {{0, 0, 45, 50}, {55, 0, 45, 50}}},
        {{10, 20, 100, 100}, 2, 2, 0, {{10, 20, 50, 50}, {60, 20, 50, 50}, {10, 70, 50, 50}, {60, 70, 50, 50}}},
        {{0, 0, 100, 100}, 1, 1, 30, {{0, 0, 100, 100}}},
        {{0, 0, 100, 100}, 0, 3, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(gridCells(c.area, c.columns, c.rows, c.gap), c.cells);
}

TEST(PrintedSheets, APictureKeepsItsShapeCentredInItsRoom) {
    // A 200 by 100 picture in a 100 square is scaled by 0.5 to 100 by 50 and centred at y = 25. An
    // empty size fills the whole room.
    EXPECT_EQ(fittedRect(QSize(200, 100), QRectF(0, 0, 100, 100)), QRectF(0, 25, 100, 50));
    EXPECT_EQ(fittedRect(QSize(100, 200), QRectF(10, 0, 100, 100)), QRectF(35, 0, 50, 100));
    EXPECT_EQ(fittedRect(QSize(), QRectF(0, 0, 80, 60)), QRectF(0, 0, 80, 60));
}

TEST(PrintedSheets, CardsComeSixToAPageAndTheStripAfterThem) {
    // Every expected count is twice the number of six-card pages: 7 steps need two card pages, and
    // so four pages in all.
    for (const auto& [steps, pages] : std::vector<std::pair<int, int>>{{2, 2}, {6, 2}, {7, 4}, {10, 4}}) {
        EXPECT_EQ(cutOutCardPages(steps), pages) << steps;
    }
}

}  // namespace
