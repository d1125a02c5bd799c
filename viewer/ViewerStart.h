#pragma once

#include <QString>
#include <memory>

#include "viewer/Splash.h"

namespace vrk {

class MainWindow;
class PlatformServices;

// The program's start: the splash Ver_vrk first, the main window from the splash's first tick, created
// and loaded once. The splash serves the main window as its About box afterwards.
class ViewerStart {
  public:
    ViewerStart(QString mapFile, QString programDir, PlatformServices& services);
    ~ViewerStart();

    // Shows the splash; the event loop does the rest.
    void start();

    // Null until the splash's first tick.
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    Splash& splash() { return splash_; }

  private:
    void showMainWindow();

    QString mapFile_;
    QString programDir_;
    PlatformServices& services_;
    Splash splash_;
    std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace vrk
