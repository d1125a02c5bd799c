#include <QApplication>
#include <QStringList>

#include "viewer/MainWindow.h"
#include "viewer/PlatformServices.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The report's path is the whole argument part of the command line: the arguments joined by single
    // blanks, nothing unquoted or removed.
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    const QString mapFile = arguments.join(QLatin1Char(' '));

    vrk::QtPlatformServices services;
    vrk::MainWindow window(mapFile, QCoreApplication::applicationDirPath(), services);
    window.Form_Load();
    return app.exec();
}
