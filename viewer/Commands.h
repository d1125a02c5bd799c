#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QMenu;
class QTextDocument;
class QWidget;

namespace vrk {

class LogWindow;
class MapSurface;
class PictureList;
class PlatformServices;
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
void showLogWindow(QPointer<LogWindow>& logWindow, QTextDocument& rich1, QWidget& owner);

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

// Combo1_Click's drawing: the arrows of the movement list's selected item, the last item standing for every
// movement; no selection draws nothing. The caller refreshes the map.
void drawSelectedMovements(const QComboBox& list, const GameModel& model, MapSurface& surface,
                           const PictureList& Imagebar, const CellGeometry& geometry);
// "Show &Movements" selects the list's last item first (in an empty list, none).
void selectLastMovementItem(QComboBox& list);

// "Show &Battles": the markers of the log's battles, with the program's pending events run after each
// marker so that the window answers during a long log. After each pause `mapStillShown` tells whether the
// surface still shows the map the run began on; when it does not (another report, a closing or destroyed
// window) the run ends at once and touches nothing more than the pointer. A redraw in a pause is simply
// drawn over by the markers that follow; a run started in a pause ends before this one goes on. The
// pointer is the hourglass from the first step to the last. Returns whether the run went to its end.
bool showBattles(MapSurface& surface, std::string logText, const PictureList& ImgBombe,
                 const CellGeometry& geometry, PlatformServices& services,
                 const std::function<bool()>& mapStillShown, const std::function<void()>& refresh);

}  // namespace vrk
