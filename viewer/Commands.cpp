#include "viewer/Commands.h"

#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "mapdraw/Cp1252.h"
#include "mapdraw/MapDrawing.h"
#include "model/BattleResults.h"
#include "viewer/LogWindow.h"

namespace vrk {

bool isEnabledByLoad(Command command) {
    return std::ranges::find(CommandsEnabledByLoad, command) != std::end(CommandsEnabledByLoad);
}

void showLogWindow(QPointer<LogWindow>& logWindow, const QTextDocument& rich1, QWidget& owner) {
    if (!logWindow)
        logWindow = new LogWindow(rich1, &owner);
    logWindow->show();
    logWindow->raise();
}

int16_t toggledTopMostMode(int16_t mode) {
    return mode == -2 ? -1 : -2;
}

void applyTopMostMode(QWidget& window, int16_t mode) {
    const bool onTop = mode == -1;
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a flag hides a shown window; it comes back at once.
    const bool wasVisible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible)
        window.show();
}

void dropHelpMenu(QMenu& menu, const QWidget& button) {
    const QRect place = button.geometry();
    const QWidget* parent = button.parentWidget();
    const QPoint below = place.bottomLeft() + QPoint(0, 1);
    menu.popup(parent ? parent->mapToGlobal(below) : button.mapToGlobal(QPoint(0, place.height())));
}

std::optional<QString> drawReportMap(GameModel& model, MapSurface& surface, const PictureLists& pictures,
                                     const CellGeometry& geometry) {
    std::optional<QString> caption;
    if (const std::optional<std::string> title = mapTitle(model))
        caption = fromCp1252(*title);
    MarkBattles(model.LogText, model);
    drawMapCells(surface, model, pictures, geometry);
    return caption;
}

}  // namespace vrk
