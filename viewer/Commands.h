#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

class QMenu;
class QTextDocument;
class QWidget;

namespace vrk {

class LogWindow;
class MapSurface;
struct CellGeometry;
struct GameModel;
struct PictureLists;

// Everything a menu, context-menu or toolbar entry can ask of the viewer. Several entries share one
// command ("&Open..." in the File menu and the context menu, and the toolbar's Open button).
enum class Command {
    None,  // a separator: only closes the menu
    Open,
    Save,
    Exit,
    RedrawMap,
    ShowMovements,
    ShowBattles,
    ShowLogInfo,
    ShowDefenseFactor,
    IconInfo,
    About,
    Help,
    HelpItalian,
    Tutorial,
    InternetShortCut,
    CancelMenu,  // "&Cancel": only closes the menu
    ToggleTopMost,
    ShowHelpMenu,
};

// The commands that need a report and that its load enables for the rest of the run.
inline constexpr Command CommandsEnabledByLoad[] = {
    Command::Save,        Command::RedrawMap,   Command::ShowMovements,
    Command::ShowBattles, Command::ShowLogInfo, Command::ShowDefenseFactor,
};
bool isEnabledByLoad(Command command);

// What the commands do, each taking what it works on.

// Shows frmInfoLog, creating it (owned by owner) first when it is not loaded.
void showLogWindow(QPointer<LogWindow>& logWindow, const QTextDocument& rich1, QWidget& owner);

// The window order mode: -1 keeps the main window above other windows, -2 lets them cover it. The toggle
// goes from -2 to -1 and from anything else back to -2.
int16_t toggledTopMostMode(int16_t mode);
void applyTopMostMode(QWidget& window, int16_t mode);

// Drops the Help menu down just below the button.
void dropHelpMenu(QMenu& menu, const QWidget& button);

// The map picture's part of a redraw: the battles of the game log marked in the model, every cell drawn.
// Returns the caption the window takes, or nothing when no player is the owner.
std::optional<QString> drawReportMap(GameModel& model, MapSurface& surface, const PictureLists& pictures,
                                     const CellGeometry& geometry);

}  // namespace vrk
