/*
 * Turns a constant item table into menu actions and maps a clicked item's 1-based index back to
 * its command.
 */
#include "viewer/Menus.h"

#include <QAction>
#include <QMenu>

namespace vrk {

Command commandAt(std::span<const MenuItem> items, int index) {
    if (index < 1 || index > static_cast<int>(items.size()))
        return Command::None;
    return items[static_cast<std::size_t>(index) - 1].command;
}

std::vector<QAction*> addItemArray(QMenu& menu, const QString& arrayName, std::span<const MenuItem> items,
                                   const std::function<void(int)>& onClick) {
    std::vector<QAction*> actions;
    actions.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Separators use up an index too, so "E&xit", fourth in the file menu's table, reports 4
        // and commandAt finds it at element 3.
        const int index = static_cast<int>(i) + 1;
        const QString caption = QString::fromLatin1(items[i].caption);
        QAction* action = caption == QLatin1String("-") ? menu.addSeparator() : menu.addAction(caption);
        action->setObjectName(QStringLiteral("%1_%2").arg(arrayName).arg(index));
        action->setEnabled(items[i].enabledAtStart);
        // The lambda holds its own copy of onClick, and the connection ends with the menu.
        QObject::connect(action, &QAction::triggered, &menu, [onClick, index] { onClick(index); });
        actions.push_back(action);
    }
    return actions;
}

}  // namespace vrk
