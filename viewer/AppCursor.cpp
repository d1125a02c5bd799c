/*
 * Turns Qt's stack of override cursors into an on/off state: switching on replaces the top cursor
 * instead of pushing another, and switching off pops until the stack is empty.
 */
#include "viewer/AppCursor.h"

#include <QApplication>
#include <QCursor>

namespace vrk {

void setHourglass(bool on) {
    if (on) {
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        return;
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool hourglassShown() {
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

}  // namespace vrk
