/*
 * Connects the splash and the main window through callbacks: each can bring up the other, and the
 * main window is created on first request.
 */
#include "viewer/ViewerStart.h"

#include "viewer/BuildInfo.h"
#include "viewer/MainWindow.h"

namespace vrk {

ViewerStart::ViewerStart(QString mapFile, QString programDir, PlatformServices& services)
    : mapFile_(std::move(mapFile)),
      programDir_(std::move(programDir)),
      services_(services),
      splash_(
          services, [this] { showMainWindow(); }, programVersion(), webSiteUrl()) {}

ViewerStart::~ViewerStart() = default;

void ViewerStart::start() {
    splash_.show();
}

void ViewerStart::showMainWindow() {
    if (mainWindow_) {
        mainWindow_->show();
        mainWindow_->raise();
        mainWindow_->activateWindow();
        return;
    }
    // Stored before it loads, so a request arriving during the load finds this window instead of
    // creating a second.
    mainWindow_ = std::make_unique<MainWindow>(mapFile_, programDir_, services_);
    mainWindow_->setAboutBox([this] { splash_.show(); });
    mainWindow_->Form_Load();
}

}  // namespace vrk
