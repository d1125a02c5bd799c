#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "mapdraw/BattleMarkers.h"
#include "mapdraw/DefenseTags.h"
#include "mapdraw/MovementArrows.h"
#include "mapdraw/PictureList.h"
#include "viewer/MapView.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

using Pointer = PlatformServices::Pointer;

const PictureLists& pictures() {
    static const PictureLists lists = PictureLists::loadBuiltIn();
    return lists;
}

const QImage& mapOf(MainWindow& w) {
    return w.gamemap()->surface().image();
}

// What the window's map picture should show: `base` with the overlay drawn over it by the drawing layer.
QImage drawnOver(const QImage& base, const MainWindow& w, const std::function<void(MapSurface&)>& draw) {
    MapSurface surface;
    surface.resize(w.gamemap()->widthPt(), w.gamemap()->heightPt());
    surface.drawPicture(base, 0, 0);
    draw(surface);
    return surface.image().copy();
}

QImage withArrows(const QImage& base, const MainWindow& w, std::vector<int> entries) {
    return drawnOver(base, w, [&](MapSurface& s) {
        for (int i : entries)
            drawMovementArrows(s, w.model().Movements[static_cast<std::size_t>(i)], pictures().Imagebar,
                               w.cellGeometry());
    });
}

// The markers of the window's log; with stopAfter, only that many.
QImage withMarkers(const QImage& base, const MainWindow& w, int stopAfter = -1) {
    return drawnOver(base, w, [&](MapSurface& s) {
        int markers = 0;
        DrawBattles(s, w.model().LogText, pictures().ImgBombe, w.cellGeometry(),
                    {nullptr, [&] { return ++markers != stopAfter; }, nullptr});
    });
}

// The small report with its movements cut down to the first `movements` lines.
std::string reportWithMovements(int movements) {
    std::string text = SmallReport;
    const std::string lines[] = {
        "\"Your troop Scouts moved along the path: S up to: A,2\"\r\n",
        "\"Your troop Guards moved along the path: N E up to: B,2\"\r\n",
    };
    for (int i = 0; i < 2 - movements; ++i) text.erase(text.find(lines[i]), lines[i].size());
    return text;
}

TEST(WindowOverlays, ChoosingMovementsAddsTheirRoutesUntilARedraw) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    QComboBox& list = *w.Combo1();
    ASSERT_EQ(list.count(), 3);
    const QImage map = mapOf(w).copy();

    // The keys choose the first movement; the list keeps it as its selection.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.currentIndex(), 0);
    const QImage first = withArrows(map, w, {0});
    ASSERT_NE(first, map);
    EXPECT_EQ(mapOf(w), first);

    // Choosing it again changes nothing; the second adds its route.
    w.Combo1_Click();
    EXPECT_EQ(mapOf(w), first);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(mapOf(w), withArrows(first, w, {1}));

    // A redraw paints over the grid; the margins keep what reached into them.
    w.Command2_Click();
    const QRect grid(0, 0, 3 * 60, 2 * 50);
    EXPECT_EQ(mapOf(w).copy(grid), map.copy(grid));

    // "All Troops" draws every movement, and so do both menu commands, which select it.
    list.setCurrentIndex(2);
    w.Combo1_Click();
    const QImage all = withArrows(map, w, {0, 1});
    EXPECT_EQ(mapOf(w), all);
    for (auto choose :
         {+[](MainWindow& w) { w.mnuActionsSub_Click(2); }, +[](MainWindow& w) { w.MenuPopUp_Click(5); }}) {
        w.Command2_Click();
        list.setCurrentIndex(0);
        choose(w);
        EXPECT_EQ(list.currentIndex(), 2);
        EXPECT_EQ(mapOf(w), all);  // the routes of before are still in the margin: drawn over, unchanged
    }
}

TEST(WindowOverlays, ShowMovementsWithOneOrNoMovement) {
    {
        SCOPED_TRACE("one movement, no All Troops");
        WindowFixture f;
        MainWindow& w = f.startWith(reportWithMovements(1));
        ASSERT_EQ(w.Combo1()->count(), 1);
        const QImage map = mapOf(w).copy();
        w.mnuActionsSub_Click(2);
        EXPECT_EQ(w.Combo1()->currentIndex(), 0);
        EXPECT_EQ(mapOf(w), withArrows(map, w, {0}));
    }
    {
        SCOPED_TRACE("no movement: nothing selected, nothing drawn");
        WindowFixture f;
        MainWindow& w = f.startWith(reportWithMovements(0));
        ASSERT_EQ(w.Combo1()->count(), 0);
        const QImage map = mapOf(w).copy();
        w.MenuPopUp_Click(5);
        EXPECT_EQ(w.Combo1()->currentIndex(), -1);
        EXPECT_EQ(mapOf(w), map);
    }
}

TEST(WindowOverlays, ShowBattlesDrawsTheLogsMarkersUnderTheHourglass) {
    for (auto show :
         {+[](MainWindow& w) { w.mnuActionsSub_Click(3); }, +[](MainWindow& w) { w.MenuPopUp_Click(6); }}) {
        WindowFixture f;
        MainWindow& w = f.startWith(SmallReport);
        const QImage map = mapOf(w).copy();
        f.services.pointerChanges.clear();
        show(w);
        const QImage markers = withMarkers(map, w);
        ASSERT_NE(markers, map);
        EXPECT_EQ(mapOf(w), markers);
        EXPECT_EQ(f.services.pointerChanges, (std::vector{Pointer::Hourglass, Pointer::Default}));
        // Twice is the same as once.
        show(w);
        EXPECT_EQ(mapOf(w), markers);
    }
}

TEST(WindowOverlays, ShowDefenseFactorTagsTheCellsAndARedrawRemovesThem) {
    for (auto show :
         {+[](MainWindow& w) { w.mnuActionsSub_Click(5); }, +[](MainWindow& w) { w.MenuPopUp_Click(8); }}) {
        WindowFixture f;
        MainWindow& w = f.startWith(SmallReport);
        const QImage map = mapOf(w).copy();
        const QRgb pen = w.gamemap()->surface().penColor();
        show(w);
        const QImage tags = drawnOver(map, w, [&](MapSurface& s) {
            s.setPenColor(pen);
            DrawDefenseFactor(s, w.model(), w.cellGeometry());
        });
        ASSERT_NE(tags, map);
        EXPECT_EQ(mapOf(w), tags);
        w.mnuActionsSub_Click(1);
        EXPECT_EQ(mapOf(w), map);
    }
}

// ---- What may run in the pause after a marker. The small report's log has a victory in A1, then a
// defeat in C2; the first pause comes after the victory.

QRect victoryMarkerA1() {
    return QRect(MapSurface::toPixel(28), MapSurface::toPixel(12), 32, 32);
}
QRect defeatMarkerC2() {
    return QRect(MapSurface::toPixel(90 + 18), MapSurface::toPixel(50), 32, 32);
}

void duringFirstPause(const std::function<void()>& run) {
    QTimer::singleShot(0, run);
}

TEST(WindowOverlays, AReportLoadedInAPauseGetsNoMarkersOfTheOldLog) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    const QString other = f.write("other.cli", plainReport(4, 3));
    QImage loaded;
    duringFirstPause([&] {
        f.reload(other);
        loaded = mapOf(w).copy();
    });
    w.mnuActionsSub_Click(3);
    ASSERT_FALSE(loaded.isNull());
    ASSERT_EQ(w.model().NCols, 4);
    EXPECT_EQ(mapOf(w), loaded);
    EXPECT_EQ(f.services.pointer, Pointer::Default);
}

TEST(WindowOverlays, AWindowClosedInAPauseStopsTheMarkers) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    const QImage firstOnly = withMarkers(mapOf(w).copy(), w, 1);
    duringFirstPause([&] { w.close(); });
    w.mnuActionsSub_Click(3);
    EXPECT_EQ(f.services.programEnds, 1);
    EXPECT_EQ(mapOf(w), firstOnly);
    EXPECT_EQ(f.services.pointer, Pointer::Default);
}

TEST(WindowOverlays, AReloadWhoseFileIsGoneEndsTheProgramAndStopsTheMarkers) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    const QImage firstOnly = withMarkers(mapOf(w).copy(), w, 1);
    duringFirstPause([&] { f.reload(f.dir.filePath("gone.cli")); });
    w.mnuActionsSub_Click(3);
    ASSERT_EQ(f.services.programEnds, 1);
    // The program is ending: no further pause may let the user's commands run.
    EXPECT_EQ(mapOf(w), firstOnly);
    EXPECT_EQ(f.services.pointer, Pointer::Default);
}

TEST(WindowOverlays, AWindowDestroyedInAPauseIsNotTouchedAgain) {
    WindowFixture f;
    f.startWith(SmallReport);
    duringFirstPause([&] { f.window.reset(); });
    f.window->runCommand(Command::ShowBattles);
    EXPECT_EQ(f.window, nullptr);
    EXPECT_EQ(f.services.pointer, Pointer::Default);
}

TEST(WindowOverlays, ARedrawInAPauseIsDrawnOverByTheMarkersThatFollow) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    QImage redrawn;
    duringFirstPause([&] {
        w.Command2_Click();
        redrawn = mapOf(w).copy();
    });
    w.mnuActionsSub_Click(3);
    ASSERT_FALSE(redrawn.isNull());
    const QImage& map = mapOf(w);
    EXPECT_EQ(map.copy(victoryMarkerA1()), redrawn.copy(victoryMarkerA1()));
    EXPECT_NE(map.copy(defeatMarkerC2()), redrawn.copy(defeatMarkerC2()));
}

TEST(WindowOverlays, ARunStartedInAPauseEndsBeforeTheFirstGoesOn) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    const QImage markers = withMarkers(mapOf(w).copy(), w);
    f.services.pointerChanges.clear();
    duringFirstPause([&] { w.MenuPopUp_Click(6); });
    w.mnuActionsSub_Click(3);
    EXPECT_EQ(mapOf(w), markers);
    // Each run sets the hourglass at its start and the default at its end, the second one inside the first.
    EXPECT_EQ(f.services.pointerChanges,
              (std::vector{Pointer::Hourglass, Pointer::Hourglass, Pointer::Default, Pointer::Default}));
}

}  // namespace
}  // namespace vrk::test
