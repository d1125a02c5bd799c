/*
 * Checks the arithmetic that ties points on the map to grid cells, and the rounding of doubles to
 * ints. A point becomes a cell, a cell becomes the corners where its picture and its grid line
 * start, and a scroll value shifts the map by whole cells the other way. The tests are tables of
 * inputs and exact results that need neither a surface nor a model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mapdraw/MapGeometry.h"
#include "mapdraw/Rounding.h"

namespace vrk {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(MapGeometry, CellUnderAPoint) {
    const CellGeometry g;
    struct Case {
        double x, y;
        std::optional<GridCell> cell;
    };
    // Columns and rows run from 0 to 255: 45 * 255 + 44 = 11519 still lies in column 255, while
    // 11520 / 45 is 256 and gives no cell. NaN, infinite and huge inputs have to be turned away
    // before a cast to an integer, which C++ leaves undefined for them.
    const Case cases[] = {
        {0, 0, GridCell{0, 0}},
        {44.99, 37.49, GridCell{0, 0}},
        {45, 37.5, GridCell{1, 1}},  // an edge belongs to the cell right of and below it
        {100, 80, GridCell{2, 2}},
        {45 * 31 + 1, 37.5 * 31 + 1, GridCell{31, 31}},
        {45 * 40, 37.5 * 3, GridCell{40, 3}},  // beyond any grid is still a cell
        {45 * 255 + 44, 37.5 * 255 + 37, GridCell{255, 255}},
        {45 * 256, 0, std::nullopt},  // the pointer cannot name column 256
        {0, 37.5 * 256, std::nullopt},
        {-0.01, 10, std::nullopt},  // floor, not truncation: just left of the picture is column -1
        {10, -0.01, std::nullopt},
        {-45, -37.5, std::nullopt},
        {NaN, 0, std::nullopt},
        {0, NaN, std::nullopt},
        {Inf, 0, std::nullopt},
        {-Inf, 0, std::nullopt},
        {1e300, 1e300, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(cellAt(g, c.x, c.y), c.cell) << c.x << ", " << c.y;
}

TEST(MapGeometry, PicturesFollowTheCellSizeAndLinesTheMeasuredScale) {
    CellGeometry g;
    // Scale sizes unlike the cell size tell the two origins apart: column 3 has its picture at 3 *
    // 45 = 135 but its line at 3 * 44.8 = 134.4.
    g.ScaleCellW = 44.8;
    g.ScaleCellH = 37.2;
    struct Case {
        int col, row;
        MapPoint picture, line;
    };
    const Case cases[] = {
        {0, 0, {0, 0}, {0, 0}},
        {1, 0, {45, 0}, {44.8, 0}},
        {0, 1, {0, 37.5}, {0, 37.2}},
        {3, 2, {135, 75}, {3 * 44.8, 2 * 37.2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellPictureOrigin(g, c.col, c.row), c.picture) << c.col << ", " << c.row;
        EXPECT_EQ(cellLineOrigin(g, c.col, c.row), c.line) << c.col << ", " << c.row;
    }
}

TEST(MapGeometry, OneScrollStepIsOneCell) {
    const CellGeometry g;
    for (auto [value, left, top] :
         {std::tuple{0, 0.0, 0.0}, {1, -45.0, -37.5}, {7, -315.0, -262.5}, {-1, 45.0, 37.5}}) {
        EXPECT_DOUBLE_EQ(mapLeftForScroll(g, value), left) << value;
        EXPECT_DOUBLE_EQ(mapTopForScroll(g, value), top) << value;
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbourAndNothingOutsideAnIntIsCast) {
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    // A tie goes to the even side, so 1.5 and 2.5 both give 2. Finite values out of range stop at
    // the nearer int limit, but infinities give 0 as NaN does.
    const std::pair<double, int> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.51, 3},
        {1.2, 1},
        {NaN, 0},
        {Inf, 0},
        {-Inf, 0},
        {1e300, Max},
        {-1e300, Min},
        {2147483647.4, Max},
        {-2147483648.4, Min},
    };
    for (auto [value, expected] : cases) EXPECT_EQ(roundHalfEven(value), expected) << value;
}

}  // namespace
}  // namespace vrk
