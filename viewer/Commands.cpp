/*
 * Carries out the viewer's commands on objects that the caller passes in, keeping no state between
 * calls. The map functions share one surface: drawReportMap draws the cells, and the movement
 * arrows and battle markers are drawn on that same surface by separate calls. showBattles also
 * runs the event loop between markers, so other commands can run before it returns.
 */
#include "viewer/Commands.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <span>

#include "mapdraw/BattleMarkers.h"
#include "mapdraw/Cp1252.h"
#include "mapdraw/MapDrawing.h"
#include "mapdraw/MovementArrows.h"
#include "model/BattleResults.h"
#include "viewer/LogWindow.h"
#include "viewer/PlatformServices.h"

namespace vrk {

bool isEnabledByLoad(Command command) {
    return std::ranges::find(CommandsEnabledByLoad, command) != std::end(CommandsEnabledByLoad);
}

void showLogWindow(QPointer<LogWindow>& logWindow, QTextDocument& rich1, QWidget& owner) {
    // A QPointer turns null when its window is destroyed, so a deleted window is made anew and a
    // hidden one is shown again.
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
    // geometry() is in the parent's coordinates, hence the mapping through the parent. QRect's
    // bottom is the last row inside: with top 10 and height 20 it is 29, so the added 1 gives row
    // 30, just below the button.
    const QPoint below = place.bottomLeft() + QPoint(0, 1);
    menu.popup(parent ? parent->mapToGlobal(below) : button.mapToGlobal(QPoint(0, place.height())));
}

std::optional<QString> drawReportMap(GameModel& model, MapSurface& surface, const PictureLists& pictures,
                                     const CellGeometry& geometry) {
    std::optional<QString> caption;
    if (const std::optional<std::string> title = mapTitle(model))
        caption = fromCp1252(*title);
    // The marks go into the model, so they must be set before the cells are drawn from it.
    MarkBattles(model.LogText, model);
    drawMapCells(surface, model, pictures, geometry);
    return caption;
}

void drawSelectedMovements(const QComboBox& list, const GameModel& model, MapSurface& surface,
                           const PictureList& Imagebar, const CellGeometry& geometry) {
    const MovementRange range = movementsOfItem(list.currentIndex(), list.count(), model.MoveCount);
    drawMovements(surface, std::span(model.Movements), range, Imagebar, geometry);
}

void selectLastMovementItem(QComboBox& list) {
    // An empty list gives index -1, which is Qt's "no selection".
    list.setCurrentIndex(list.count() - 1);
}

bool showBattles(MapSurface& surface, std::string logText, const PictureList& ImgBombe,
                 const CellGeometry& geometry, PlatformServices& services,
                 const std::function<bool()>& mapStillShown, const std::function<void()>& refresh) {
    BattleMarkerHooks hooks;
    hooks.setHourglass = [&services](bool on) {
        services.setPointer(on ? PlatformServices::Pointer::Hourglass : PlatformServices::Pointer::Default);
    };
    // The events run here may replace the map or close its window, so the check comes after them.
    // An empty mapStillShown counts as still shown.
    hooks.pause = [&mapStillShown] {
        QCoreApplication::processEvents();
        return !mapStillShown || mapStillShown();
    };
    hooks.refresh = refresh;
    return DrawBattles(surface, std::move(logText), ImgBombe, geometry, hooks);
}

}  // namespace vrk
