/*
 * Checks that a menu item, chosen by its index, and the command that the item's table names have
 * the same visible result. For each row of a table, one helper builds a fresh window with a loaded
 * report, runs a single action on it and condenses what changed into a small record of flags and
 * counters. That record comes partly from the window itself and partly from the fixture's recorded
 * services. The row's index handler and its command each run in a window of their own, so no
 * effect carries over from one to the other.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QToolButton>
#include <functional>

#include "viewer/LogWindow.h"
#include "viewer/MapView.h"
#include "viewer/Menus.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

// Selects both the click handler in clickItem and the item table in itemsOf, so a new menu needs a
// case in both switches.
enum class Menu { File, Actions, Help, Context };

// What a command visibly did to a freshly loaded window.
struct Effect {
    // Read from a single pixel of the map image, see effectOf.
    bool redrawn = false;
    bool logShown = false;
    int programEnds = 0;
    bool topMostChanged = false;
    int dialogs = 0;
    int documentsOpened = 0;
    int programsStarted = 0;
    int aboutBoxes = 0;
    // Compares every field, so a command that does its own work and something extra as well fails
    // its row.
    bool operator==(const Effect&) const = default;
};

// Builds a new fixture and window on every call, so the counters start from zero and the result
// belongs to `run` alone.
Effect effectOf(const std::function<void(MainWindow&)>& run) {
    WindowFixture f;
    MainWindow& w = f.startWith(plainReport(4, 4));
    int aboutBoxes = 0;
    w.setAboutBox([&aboutBoxes] { ++aboutBoxes; });
    // The wait after opening a document ends at its first look at the clock.
    f.services.clock = {0, 4};
    // Something drawn over a cell, as an overlay would; a redraw paints the tile over it.
    MapSurface& surface = w.gamemap()->surface();
    // The pixel probed at (73, 20) after the run has to lie inside this filled box; move the two
    // together.
    surface.drawBox(50, 10, 60, 20, qRgb(255, 0, 255), true);
    // Has to be read before the run: the effect is a change against this value, not a particular
    // mode.
    const int16_t topMost = w.TopMostMode();
    run(w);
    Effect e;
    // The magenta is still there unless something painted over it. The test therefore needs a tile
    // that is not pure magenta at this place.
    e.redrawn = surface.image().pixel(73, 20) != qRgb(255, 0, 255);
    // The log window's pointer may be null when the command did not open it, so it is tested
    // before visibility is asked.
    e.logShown = w.frmInfoLog() && w.frmInfoLog()->isVisible();
    e.programEnds = f.services.programEnds;
    e.topMostChanged = w.TopMostMode() != topMost;
    e.dialogs = static_cast<int>(f.services.dialogs.size());
    e.documentsOpened = static_cast<int>(f.services.openedDocuments.size());
    e.programsStarted = static_cast<int>(f.services.startedPrograms.size());
    e.aboutBoxes = aboutBoxes;
    return e;
}

// Passes the index on unchecked, because the table also holds indices outside the menus, such as
// -1, which the handlers have to accept without any effect.
void clickItem(MainWindow& w, Menu menu, int index) {
    switch (menu) {
        case Menu::File:
            return w.mnuFileSub_Click(index);
        case Menu::Actions:
            return w.mnuActionsSub_Click(index);
        case Menu::Help:
            return w.MenuPopUpHelp_Click(index);
        case Menu::Context:
            return w.MenuPopUp_Click(index);
    }
}

std::span<const MenuItem> itemsOf(Menu menu) {
    switch (menu) {
        case Menu::File:
            return FileMenuItems;
        case Menu::Actions:
            return ActionsMenuItems;
        case Menu::Help:
            return HelpMenuItems;
        case Menu::Context:
            return ContextMenuItems;
    }
    // Reached only with a value outside the four enumerators.
    return {};
}

// Each item of each menu by its index, the command it names, and what choosing it does: the index handler
// and the command itself must do the same. Indices outside a menu name no command.
TEST(CommandRouting, EveryMenuIndexReachesTheOperationItsCommandNames) {
    // One expectation, used three times: for the table lookup, for the index handler and for the
    // command run directly.
    struct Row {
        Menu menu;
        int index;
        Command command;
        Effect effect;
    };
    // Also expected for commands whose work none of the probes sees, such as ShowMovements or
    // CancelMenu. For those rows it is the commandAt check that tells one command from another.
    const Effect nothing{};
    // Positional values fill redrawn, logShown, programEnds and topMostChanged in that order; the
    // counters after them stay 0. Reordering the fields of Effect would change the meaning of
    // these constants.
    const Effect redraw{true, false, 0, false};
    const Effect log{false, true, 0, false};
    const Effect exit{false, false, 1, false};
    const Effect dialog{.dialogs = 1};
    const Effect document{.documentsOpened = 1};
    const Effect gallery{.programsStarted = 1};
    const Effect about{.aboutBoxes = 1};
    // Command::None appears inside menus as well as past their ends: File 3 lies between Save and
    // Exit, and Context 3, 9 and 12 also have commands on both sides.
    const Row rows[] = {
        {Menu::File, 0, Command::None, nothing},
        {Menu::File, 1, Command::Open, dialog},
        {Menu::File, 2, Command::Save, dialog},
        {Menu::File, 3, Command::None, nothing},
        {Menu::File, 4, Command::Exit, exit},
        {Menu::File, 5, Command::None, nothing},
        {Menu::Actions, 1, Command::RedrawMap, redraw},
        {Menu::Actions, 2, Command::ShowMovements, nothing},
        {Menu::Actions, 3, Command::ShowBattles, nothing},
        {Menu::Actions, 4, Command::ShowLogInfo, log},
        {Menu::Actions, 5, Command::ShowDefenseFactor, nothing},
        {Menu::Actions, 6, Command::None, nothing},
        {Menu::Help, 1, Command::IconInfo, gallery},
        {Menu::Help, 2, Command::About, about},
        {Menu::Help, 3, Command::Help, document},
        {Menu::Help, 4, Command::HelpItalian, document},
        {Menu::Help, 5, Command::Tutorial, document},
        {Menu::Context, 1, Command::Open, dialog},
        {Menu::Context, 2, Command::Save, dialog},
        {Menu::Context, 3, Command::None, nothing},
        {Menu::Context, 4, Command::RedrawMap, redraw},
        {Menu::Context, 5, Command::ShowMovements, nothing},
        {Menu::Context, 6, Command::ShowBattles, nothing},
        {Menu::Context, 7, Command::ShowLogInfo, log},
        {Menu::Context, 8, Command::ShowDefenseFactor, nothing},
        {Menu::Context, 9, Command::None, nothing},
        {Menu::Context, 10, Command::InternetShortCut, document},
        {Menu::Context, 11, Command::About, about},
        {Menu::Context, 12, Command::None, nothing},
        {Menu::Context, 13, Command::CancelMenu, nothing},
        {Menu::Context, 14, Command::None, nothing},
        {Menu::Context, -1, Command::None, nothing},
    };
    // Each row builds two windows, one for the click and one for the command.
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "menu " << static_cast<int>(r.menu) << " item " << r.index);
        EXPECT_EQ(commandAt(itemsOf(r.menu), r.index), r.command);
        EXPECT_EQ(effectOf([&](MainWindow& w) { clickItem(w, r.menu, r.index); }), r.effect);
        EXPECT_EQ(effectOf([&](MainWindow& w) { w.runCommand(r.command); }), r.effect);
    }
    // The toolbar's Open and Save buttons run the same commands.
    EXPECT_EQ(effectOf([](MainWindow& w) { w.Command1()->click(); }), dialog);
    // Save also shows up as exactly one dialog, so it shares the expected effect with Open.
    EXPECT_EQ(effectOf([](MainWindow& w) { w.Command4()->click(); }), dialog);
    // The toolbar's own command.
    EXPECT_EQ(effectOf([](MainWindow& w) { w.runCommand(Command::ToggleTopMost); }),
              (Effect{false, false, 0, true}));
}

}  // namespace
}  // namespace vrk::test
