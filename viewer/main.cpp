#include <QApplication>
#include <QStringList>

#include "viewer/PlatformServices.h"
#include "viewer/ViewerStart.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends when the main window is closed, never because the splash was the last window up.
    app.setQuitOnLastWindowClosed(false);
    // The report's path is the whole argument part of the command line: the arguments joined by single
    // blanks, nothing unquoted or removed.
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    const QString mapFile = arguments.join(QLatin1Char(' '));

    vrk::QtPlatformServices services;
    vrk::ViewerStart viewer(mapFile, QCoreApplication::applicationDirPath(), services);
    viewer.start();
    return app.exec();
}
