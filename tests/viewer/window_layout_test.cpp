#include <gtest/gtest.h>

#include "viewer/WindowLayout.h"

namespace vrk {
namespace {

TEST(WindowLayout, LimitsForTheEmptyFrameAndForReports) {
    struct Case {
        int cols, rows;
        bool loaded;
        double fullWidth, fullHeight;
    };
    const Case cases[] = {
        {5, 5, false, 7878, 4482},
        {5, 5, true, 7878, 4741.2},
        {32, 32, true, 32421, 23284.8},
        // Each row beyond five takes a tenth of a twip per point off the height factor.
        {10, 15, true, 2828 + 20.2 * (25 + 450), (21.6 - 1.0) * (562.5 + 32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows << (c.loaded ? " loaded" : " empty"));
        const LayoutLimits l = layoutLimits(c.cols, c.rows, c.loaded);
        EXPECT_NEAR(l.FullMapFormWidth, c.fullWidth, 1e-9);
        EXPECT_NEAR(l.FullMapFormHeight, c.fullHeight, 1e-9);
        EXPECT_NEAR(l.MinFormWidth, 5555, 1e-9);
        EXPECT_NEAR(l.MinFormHeight, 1861.5, 1e-9);
    }
}

TEST(WindowLayout, FullMapWindowIsClampedAndAWideMapGetsRoomForTheBar) {
    const LayoutLimits big = layoutLimits(32, 32, true);
    // Narrower than the map: the picture grows by the bar's thickness, the height by 550 twips, then both
    // are clamped.
    FullMapWindow w = fullMapWindow(big, 12000, 9000);
    EXPECT_DOUBLE_EQ(w.widthTwips, 12000);
    EXPECT_DOUBLE_EQ(w.heightTwips, 9000);
    EXPECT_DOUBLE_EQ(w.extraMapHeightPt, 12.75);
    w = fullMapWindow(big, 12000, 30000);
    EXPECT_NEAR(w.heightTwips, 23284.8 + 550, 1e-9);
    // A screen wide enough: no extra height, no clamp.
    w = fullMapWindow(big, 40000, 30000);
    EXPECT_DOUBLE_EQ(w.widthTwips, 32421);
    EXPECT_NEAR(w.heightTwips, 23284.8, 1e-9);
    EXPECT_DOUBLE_EQ(w.extraMapHeightPt, 0);
    // Exactly as wide as the screen is not wider.
    EXPECT_DOUBLE_EQ(fullMapWindow(big, 32421, 30000).extraMapHeightPt, 0);
}

TEST(WindowLayout, SidePanelIs140PointsBelowFullWidthAndTakesTheRestFromThere) {
    const double full = 7878, mapWidth = 240;
    SidePanelPlace p = sidePanelPlace(full - 1, mapWidth, full);
    EXPECT_DOUBLE_EQ(p.Width, 140);
    EXPECT_DOUBLE_EQ(p.Left, (full - 1) / 20.1 - 140);
    // At full width it jumps to 150 points (140 + 25 - 15), then grows by a point per 20.2 twips.
    p = sidePanelPlace(full, mapWidth, full);
    EXPECT_NEAR(p.Width, 150, 1e-9);
    EXPECT_NEAR(p.Left, full / 20.1 - 150, 1e-9);
    p = sidePanelPlace(full + 202, mapWidth, full);
    EXPECT_NEAR(p.Width, 160, 1e-9);
}

TEST(WindowLayout, ToolbarRowStandsWithoutGapsFromThePanelsLeftEdge) {
    const auto row = toolbarRow(250);
    const double widths[6] = {14.5, 14.5, 66.6, 14.5, 14.5, 14.5};
    double left = 250;
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(row[i].left, left) << i;
        EXPECT_DOUBLE_EQ(row[i].width, widths[i]) << i;
        left += widths[i];
    }
}

TEST(WindowLayout, RoundsHalvesToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2},  {2.5, 2},   {3.5, 4},  {1.2, 1},
                                            {1.7, 2}, {-0.5, 0}, {-1.5, -2}, {24.5, 24}};
    for (auto [value, expected] : cases) EXPECT_EQ(roundHalfEven(value), expected) << value;
}

TEST(WindowLayout, VerticalBarAppearsPastTheSlackWithItsMaximumRoundedHalvesToEven) {
    struct Case {
        double overflowPt, slack;
        bool visible;
        int max;
    };
    const Case cases[] = {
        {5, 5, false, 0},          // the resize handler tolerates five points
        {5.5, 5, true, 1},         // any overflow below half a cell gives 1
        {2, 0, true, 1},           // the redraw tolerates none
        {0, 0, false, 0},          // as tall as the client area is not taller
        {1.5 * 37.5, 5, true, 2},  // 2.5 rounds to 2
        {2.5 * 37.5, 5, true, 4},  // 3.5 rounds to 4
        {0.5 * 37.5, 5, true, 2},  // 1.5 rounds to 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "overflow " << c.overflowPt << " slack " << c.slack);
        ScrollBarsInput in{500, 300, 200, 300 + c.overflowPt, 140, 360, c.slack};
        const ScrollBarsPlan plan = planScrollBars(in);
        EXPECT_EQ(plan.vertical.visible, c.visible);
        EXPECT_FALSE(plan.horizontal.visible);
        EXPECT_FALSE(plan.cornerVisible);
        if (c.visible) {
            EXPECT_EQ(plan.vertical.max, c.max);
            EXPECT_DOUBLE_EQ(plan.vertical.top, 0);
            EXPECT_DOUBLE_EQ(plan.vertical.left, 360 - 12.75);  // ends at the panel's left edge
            EXPECT_DOUBLE_EQ(plan.vertical.length, 300);
        }
    }
}

TEST(WindowLayout, HorizontalBarAppearsPastFivePointsAndMeasuresFromThePanelsLeftEdge) {
    // Client 500 wide, panel 140 wide at 352: the map may be up to 365 points wide without a bar.
    ScrollBarsInput in{500, 300, 365, 100, 140, 352, 5};
    EXPECT_FALSE(planScrollBars(in).horizontal.visible);
    in.mapWidthPt = 365.5;
    ScrollBarsPlan plan = planScrollBars(in);
    ASSERT_TRUE(plan.horizontal.visible);
    EXPECT_DOUBLE_EQ(plan.horizontal.left, 0);
    EXPECT_DOUBLE_EQ(plan.horizontal.top, 300 - 12.75);
    EXPECT_DOUBLE_EQ(plan.horizontal.length, 352);  // ends at the panel's left edge
    EXPECT_EQ(plan.horizontal.max, 1);              // (365.5 - 352) / 45 + 1
    in.mapWidthPt = 352 + 2.5 * 45;
    EXPECT_EQ(planScrollBars(in).horizontal.max, 4);
}

TEST(WindowLayout, BarsEndFourPointsPastTheVisibleMapButNeverUnderThePanel) {
    struct Case {
        double panelLeftPt;
        double barsEndPt;
    };
    const Case cases[] = {
        {370, 500 - 140 + 4},  // the panel starts right of the bars' usual end
        {364, 364},            // exactly there
        {357.5, 357.5},        // a window of 10000 twips: the panel starts at 10000 / 20.1 - 140
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "panel left " << c.panelLeftPt);
        const ScrollBarsPlan plan = planScrollBars({500, 300, 1455, 1224.75, 140, c.panelLeftPt, 5});
        EXPECT_DOUBLE_EQ(plan.vertical.left + 12.75, c.barsEndPt);
        EXPECT_DOUBLE_EQ(plan.horizontal.length + 12.75, c.barsEndPt);
        EXPECT_DOUBLE_EQ(plan.cornerLeft, plan.vertical.left);
    }
}

TEST(WindowLayout, BothBarsAreShortenedAndTheCornerBoxFillsTheCorner) {
    const ScrollBarsPlan plan = planScrollBars({600, 400, 1455, 1224.75, 140, 457, 5});
    ASSERT_TRUE(plan.vertical.visible);
    ASSERT_TRUE(plan.horizontal.visible);
    EXPECT_DOUBLE_EQ(plan.vertical.length, 400 - 12.75);
    EXPECT_DOUBLE_EQ(plan.horizontal.length, 457 - 12.75);
    // The maxima are those of the full-length bars.
    EXPECT_EQ(plan.vertical.max, 23);    // (1224.75 - 400) / 37.5 + 1 = 22.99
    EXPECT_EQ(plan.horizontal.max, 23);  // (1455 - 457) / 45 + 1 = 23.18
    EXPECT_TRUE(plan.cornerVisible);
    EXPECT_DOUBLE_EQ(plan.cornerLeft, plan.vertical.left);
    EXPECT_DOUBLE_EQ(plan.cornerTop, plan.horizontal.top);
}

TEST(WindowLayout, TwipsBecomeWholePixelsRoundedUp) {
    EXPECT_EQ(pixelsForTwips(7878), 526);
    EXPECT_EQ(pixelsForTwips(5565), 371);
    EXPECT_EQ(pixelsForTwips(5555), 371);
    EXPECT_EQ(pixelsForTwips(1861.5), 125);
    EXPECT_EQ(pixelsForTwips(0), 0);
}

}  // namespace
}  // namespace vrk
