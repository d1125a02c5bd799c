#include "viewer/PlatformServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

namespace vrk {

void QtPlatformServices::beep() {
    QApplication::beep();
}

void QtPlatformServices::showMessage(QWidget* parent, MessageIcon icon, const QString& text) {
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
        case MessageIcon::Critical:
            boxIcon = QMessageBox::Critical;
            break;
        case MessageIcon::Exclamation:
            boxIcon = QMessageBox::Warning;
            break;
        case MessageIcon::Information:
            boxIcon = QMessageBox::Information;
            break;
    }
    QMessageBox box(boxIcon, MessageTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

void QtPlatformServices::endProgram() {
    QCoreApplication::exit(0);
    // The first load runs before the event loop starts, when exit() has no loop to leave; the queued call
    // ends that loop as soon as it runs.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace vrk
