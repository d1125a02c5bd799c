#pragma once

#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "viewer/Commands.h"

class QAction;
class QMenu;

namespace vrk {

// One entry of a menu's item array and the command it runs; the caption "-" is a separator.
struct MenuItem {
    const char* caption;
    bool enabledAtStart;
    Command command;
};

inline constexpr MenuItem FileMenuItems[] = {
    {"&Open...", true, Command::Open},
    {"Sav&e as...", false, Command::Save},
    {"-", true, Command::None},
    {"E&xit", true, Command::Exit},
};

inline constexpr MenuItem ActionsMenuItems[] = {
    {"&Redraw Game Map", false, Command::RedrawMap},
    {"Show &Movements", false, Command::ShowMovements},
    {"Show &Battles", false, Command::ShowBattles},
    {"Show &Log Info", false, Command::ShowLogInfo},
    {"Show &Defense Factor", false, Command::ShowDefenseFactor},
};

inline constexpr MenuItem HelpMenuItems[] = {
    {"&Icon Info ...", true, Command::IconInfo}, {"&About VRK...", true, Command::About},
    {"VRK &Help", true, Command::Help},          {"VRK Help &(Italiano)", true, Command::HelpItalian},
    {"VRK Tutorial", true, Command::Tutorial},
};

// The map's context menu. Two captions are spelt otherwise than in the Actions menu, as players know them.
inline constexpr MenuItem ContextMenuItems[] = {
    {"&Open...", true, Command::Open},
    {"Sav&e as...", false, Command::Save},
    {"-", true, Command::None},
    {"Redraw GameMap", false, Command::RedrawMap},
    {"Show &Moviments", false, Command::ShowMovements},
    {"Show &Battles", false, Command::ShowBattles},
    {"Show &Log Info", false, Command::ShowLogInfo},
    {"Show &Defense Factor", false, Command::ShowDefenseFactor},
    {"-", true, Command::None},
    {"Internet Short-Cut", true, Command::InternetShortCut},
    {"&About VRK", true, Command::About},
    {"-", true, Command::None},
    {"&Cancel", true, Command::CancelMenu},
};

// The command of item `index` (1-based, like the item arrays); None for an index outside the menu.
Command commandAt(std::span<const MenuItem> items, int index);

// Adds the items to the menu as one item array: actions named arrayName_1, arrayName_2, ... in order, each
// reporting its 1-based index to onClick. Returns them in order (element 0 is item 1).
std::vector<QAction*> addItemArray(QMenu& menu, const QString& arrayName, std::span<const MenuItem> items,
                                   const std::function<void(int)>& onClick);

}  // namespace vrk
