/*
 * Opens documents and starts a helper program through PlatformServices. InternetShortCut polls the
 * clock with waitIsOver and calls nap between looks, so it holds its caller until the window is
 * restored.
 */
#include "viewer/ShellCommands.h"

#include <QThread>
#include <QWidget>

#include "viewer/PlatformServices.h"

namespace vrk {

namespace {

// Enough naps for the longest wait the clock can ask for, so that a clock that stands still cannot keep
// the window minimised for ever.
constexpr int NapMilliseconds = 50;
constexpr int MaxNaps = 5000 / NapMilliseconds;

}  // namespace

QString programFolderPath(const QString& programDir, const QString& relativePath) {
    return programDir + QLatin1Char('/') + relativePath;
}

// The C++ remainder of a negative difference is negative, so 60 is added: from 58 to 2 gives -56,
// then 4.
bool waitIsOver(int start, int now) {
    return ((now - start) % 60 + 60) % 60 >= 4;
}

void napBriefly() {
    QThread::msleep(NapMilliseconds);
}

void InternetShortCut(PlatformServices& services, QWidget& window, const QString& strHTML,
                      const std::function<void()>& nap) {
    services.openDocument(&window, strHTML);

    const Qt::WindowStates before = window.windowState();
    window.setWindowState((before & ~Qt::WindowMaximized) | Qt::WindowMinimized);

    const int start = services.clockSeconds();
    // With the default nap this sleeps for 100 naps of 50 ms, about 5 seconds, if the clock stands
    // still.
    for (int naps = 0; naps < MaxNaps && !waitIsOver(start, services.clockSeconds()); ++naps) nap();

    // Minimised is cleared even if the window was minimised before the call.
    window.setWindowState(before & ~Qt::WindowMinimized);
    window.activateWindow();
    window.setFocus();
}

void startIconHelper(PlatformServices& services, QWidget* parent, const QString& programDir) {
    if (!services.startProgram(programFolderPath(programDir, IconHelperProgram)))
        services.showMessage(parent, PlatformServices::MessageIcon::Information,
                             QStringLiteral("Icon Helper Not Found!"));
}

}  // namespace vrk
