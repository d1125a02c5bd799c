#include <gtest/gtest.h>

#include "map_test_support.h"
#include "mapdraw/MovementArrows.h"

namespace vrk {
namespace {

using namespace maptest;

struct Arrow {
    int picture;  // Imagebar 1 up, 2 right, 3 down, 4 left
    double x, y;  // points
};

MoveRecord movement(int col, double row, std::string path) {
    MoveRecord m;
    m.Col = static_cast<int16_t>(col);
    m.Row = row;
    m.Path = std::move(path);
    return m;
}

// Each arrow of a case is the only one of its picture, so its colour shows where it went.
void expectArrows(const QImage& image, const std::vector<Arrow>& arrows) {
    for (int picture = 1; picture <= 8; ++picture) {
        SCOPED_TRACE(testing::Message() << "picture " << picture);
        const ColourSpread spread = spreadOf(image, arrowColour(picture));
        const auto arrow = std::find_if(arrows.begin(), arrows.end(),
                                        [picture](const Arrow& a) { return a.picture == picture; });
        if (arrow == arrows.end()) {
            EXPECT_EQ(spread.count, 0);
            continue;
        }
        const QRect expected = picturePixels(arrow->x, arrow->y) & image.rect();
        EXPECT_EQ(spread.box, expected);
        EXPECT_EQ(spread.count, expected.width() * expected.height());
    }
}

TEST(MovementArrows, OneArrowPerStepAtTheEdgeOfTheCellLeft) {
    struct Case {
        const char* name;
        int col;
        double row;
        std::string path;
        std::vector<Arrow> arrows;
    };
    const Case cases[] = {
        // Came from (1, 4), went east into column 2, then north into row 3 (shown as C4).
        {"worked example", 2, 3, "EN", {{1, 101, 147}, {2, 70, 159}}},
        {"east out of column 0 stays in column 0", 0, 1, "E", {{2, 25, 47}}},
        {"south out of row 0 stays in row 0", 1, 0, "S", {{3, 56, 19}}},
        {"west from the cell to the right", 1, 1, "W", {{4, 86, 47}}},
        {"lower case, blanks and separators are skipped", 2, 3, "e, N;n W", {{4, 131, 122}, {1, 146, 147}}},
        {"an empty path draws nothing", 2, 2, "", {}},
        {"a path of only other characters draws nothing", 2, 2, "n-e-s-w", {}},
        // The up arrow of a move into the last row stands in the strip below the grid and beyond it.
        {"north into the last row is clipped at the picture's edge", 1, 3, "N", {{1, 56, 147}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f(4, 4);
        f.draw();
        drawMovementArrows(f.surface, movement(c.col, c.row, c.path), f.pictures.Imagebar, f.geometry);
        expectArrows(f.surface.image(), c.arrows);
    }
}

TEST(MovementArrows, PathsFarOffTheMapDrawOnlyWhatFallsOnThePicture) {
    MapFixture f(2, 2);
    const QImage before = f.draw().copy();
    // Far enough west and south that no position could be held in pixels; row and column from the log's
    // extremes.
    drawMovementArrows(f.surface, movement(190, 98, std::string(100000, 'W') + "N"), f.pictures.Imagebar,
                       f.geometry);
    drawMovementArrows(f.surface, movement(-65, 98, std::string(3000, 'N')), f.pictures.Imagebar, f.geometry);
    EXPECT_EQ(f.surface.image(), before);
}

TEST(MovementArrows, AnItemStandsForItsMovementAndTheLastItemForAll) {
    struct Case {
        const char* name;
        int selected, items, moves;
        int first, last;  // last < first: none
    };
    const Case cases[] = {
        {"no selection", -1, 3, 2, 0, -1},
        {"a movement of several", 1, 3, 2, 1, 1},
        {"All Troops", 2, 3, 2, 0, 1},
        {"the only movement, without All Troops", 0, 1, 1, 0, 0},
        {"an empty list", 0, 0, 0, 0, -1},
        {"an item that names no stored movement", 4, 6, 2, 0, -1},
        {"a selection beyond the list", 7, 3, 2, 0, -1},
        {"All Troops stops at the table's end", 300, 301, 300, 0, MaxMovements - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MovementRange range = movementsOfItem(c.selected, c.items, c.moves);
        if (c.last < c.first) {
            EXPECT_TRUE(range.empty());
        } else {
            EXPECT_EQ(range.first, c.first);
            EXPECT_EQ(range.last, c.last);
        }
    }
}

// Two movements whose arrows do not overlap: a right arrow in row 0 and a down arrow in row 2.
struct TwoMovements : MapFixture {
    std::array<MoveRecord, MaxMovements> moves{};
    TwoMovements() : MapFixture(4, 4) {
        moves[0] = movement(2, 0, "E");
        moves[1] = movement(1, 3, "S");
        draw();
    }
    void choose(int item) {
        drawMovements(surface, moves, movementsOfItem(item, 3, 2), pictures.Imagebar, geometry);
    }
    static constexpr Arrow First{2, 70, 9};
    static constexpr Arrow Second{3, 56, 94};
};

TEST(MovementArrows, ChoicesAddRoutesToThePicture) {
    {
        SCOPED_TRACE("one movement alone");
        TwoMovements f;
        f.choose(1);
        expectArrows(f.surface.image(), {TwoMovements::Second});
    }
    {
        SCOPED_TRACE("All Troops");
        TwoMovements f;
        f.choose(2);
        expectArrows(f.surface.image(), {TwoMovements::First, TwoMovements::Second});
    }
    {
        SCOPED_TRACE("one item, then the other");
        TwoMovements f;
        f.choose(0);
        f.choose(1);
        expectArrows(f.surface.image(), {TwoMovements::First, TwoMovements::Second});
    }
    {
        SCOPED_TRACE("the same item twice");
        TwoMovements f;
        f.choose(0);
        const QImage once = f.surface.image().copy();
        f.choose(0);
        EXPECT_EQ(f.surface.image(), once);
    }
}

TEST(MovementArrows, ArrowsAreDrawnTransparently) {
    MapFixture f(2, 2);
    // An arrow whose left half is transparent keeps the tile visible there.
    QImage half = solid(32, 32, arrowColour(2));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) half.setPixel(x, y, qRgba(0, 0, 0, 0));
    f.pictures.Imagebar = PictureList::fromImages({solid(32, 32, arrowColour(1)), half});
    f.draw();
    drawMovementArrows(f.surface, movement(1, 0, "E"), f.pictures.Imagebar, f.geometry);
    const QImage& image = f.surface.image();
    const QRect arrow = picturePixels(25, 9);
    EXPECT_EQ(image.pixel(arrow.left() + 3, arrow.top() + 3), tileColour(1));
    EXPECT_EQ(image.pixel(arrow.right() - 3, arrow.top() + 3), arrowColour(2));
}

}  // namespace
}  // namespace vrk
