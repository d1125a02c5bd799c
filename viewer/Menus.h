#pragma once

#include <QString>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QMenu;

namespace vrk {

// One entry of a menu's item array; the caption "-" is a separator.
struct MenuItemSpec {
    const char* caption;
    bool enabledAtStart;
};

inline constexpr MenuItemSpec FileMenuItems[] = {
    {"&Open...", true},
    {"Sav&e as...", false},
    {"-", true},
    {"E&xit", true},
};

inline constexpr MenuItemSpec ActionsMenuItems[] = {
    {"&Redraw Game Map", false}, {"Show &Movements", false},      {"Show &Battles", false},
    {"Show &Log Info", false},   {"Show &Defense Factor", false},
};

inline constexpr MenuItemSpec HelpMenuItems[] = {
    {"&Icon Info ...", true},       {"&About VRK...", true}, {"VRK &Help", true},
    {"VRK Help &(Italiano)", true}, {"VRK Tutorial", true},
};

// The map's context menu. Two captions are spelt otherwise than in the Actions menu, as players know them.
inline constexpr MenuItemSpec ContextMenuItems[] = {
    {"&Open...", true},
    {"Sav&e as...", false},
    {"-", true},
    {"Redraw GameMap", false},
    {"Show &Moviments", false},
    {"Show &Battles", false},
    {"Show &Log Info", false},
    {"Show &Defense Factor", false},
    {"-", true},
    {"Internet Short-Cut", true},
    {"&About VRK", true},
    {"-", true},
    {"&Cancel", true},
};

// The context-menu items that the load of a report enables (1-based, like the item arrays).
inline constexpr int ContextItemsEnabledByLoad[] = {2, 4, 5, 6, 7, 8};

// Adds the items to the menu as one item array: actions named arrayName_1, arrayName_2, ... in order, each
// reporting its 1-based index to onClick. Returns them in order (element 0 is item 1).
std::vector<QAction*> addItemArray(QMenu& menu, const QString& arrayName, std::span<const MenuItemSpec> items,
                                   const std::function<void(int)>& onClick);

}  // namespace vrk
