#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QSettings>
#include <QStandardPaths>

#include "viewer/PlatformServices.h"

namespace vrk {
namespace {

TEST(PlatformServices, ThePointerIsAStateNotAStack) {
    QtPlatformServices services;
    services.setPointer(PlatformServices::Pointer::Hourglass);
    services.setPointer(PlatformServices::Pointer::Hourglass);
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    services.setPointer(PlatformServices::Pointer::Default);
    EXPECT_FALSE(QApplication::overrideCursor());
    services.setPointer(PlatformServices::Pointer::Default);
    EXPECT_FALSE(QApplication::overrideCursor());
}

TEST(PlatformServices, SettingsAreTextByKeyInTheClientSectionOfVrK) {
    // Test mode keeps the user's own settings out of reach.
    QStandardPaths::setTestModeEnabled(true);
    QSettings("VrK", "VrK").clear();
    QtPlatformServices services;
    EXPECT_EQ(services.setting("Open Directory"), std::nullopt);
    services.setSetting("Open Directory", "/home/player/turns");
    EXPECT_EQ(services.setting("Open Directory"), "/home/player/turns");
    EXPECT_EQ(services.setting("Save Directory"), std::nullopt);
    EXPECT_EQ(QSettings("VrK", "VrK").value("Client/Open Directory").toString(), "/home/player/turns");
    QSettings("VrK", "VrK").clear();
}

}  // namespace
}  // namespace vrk
