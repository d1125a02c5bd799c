/*
 * Runs the Qt implementation of PlatformServices against the real toolkit: the override cursor,
 * the stored settings and the Open dialog. The dialog test goes through showAndClose, which queues
 * a timer, opens the dialog and lets the timer read and close it from inside the dialog's event
 * loop; a DialogSeen carries the readings back. Cursor, settings and current folder are shared by
 * the whole process, so the tests reset them before they end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "viewer/PlatformServices.h"

namespace vrk {
namespace {

// QApplication stacks override cursors, so two plain pushes would need two restores. Here two
// Hourglass calls are undone by a single Default, and a second Default with nothing to restore
// changes nothing.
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
    // Must come after test mode is on, or it would wipe the real settings. Emptying the store
    // first keeps a value left by an earlier run from breaking the nullopt checks.
    QSettings("VrK", "VrK").clear();
    QtPlatformServices services;
    EXPECT_EQ(services.setting("Open Directory"), std::nullopt);
    services.setSetting("Open Directory", "/home/player/turns");
    EXPECT_EQ(services.setting("Open Directory"), "/home/player/turns");
    EXPECT_EQ(services.setting("Save Directory"), std::nullopt);
    EXPECT_EQ(QSettings("VrK", "VrK").value("Client/Open Directory").toString(), "/home/player/turns");
    QSettings("VrK", "VrK").clear();
}

// What the real dialog shows when it comes up, read and then cancelled from inside its own event loop.
struct DialogSeen {
    QString folder;
    QString fileNameBox;
    bool shown = false;
};
// The zero timer is queued before show() and fires once the modal dialog runs its event loop, so
// show must run one before it returns. The result of show() must equal confirm: true after accept,
// false after reject.
DialogSeen showAndClose(const std::function<bool()>& show, bool confirm = false) {
    DialogSeen seen;
    QTimer::singleShot(0, [&seen, confirm] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                seen.shown = true;
                seen.folder = QDir(dialog->directory()).absolutePath();
                if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    seen.fileNameBox = box->text();
                // The cast to QDialog reaches the public accept(); the call is virtual, so the
                // file dialog's own handling of the typed name still runs.
                if (confirm)
                    static_cast<QDialog*>(dialog)->accept();
                else
                    dialog->reject();
            }
    });
    EXPECT_EQ(show(), confirm);
    return seen;
}

TEST(PlatformServices, TheFileDialogStartsInTheCommandsFolderWhateverPathItsFileNameHolds) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("open") && QDir(root.path()).mkpath("saved"));
    const QString openFolder = QDir(root.filePath("open")).absolutePath();
    QtPlatformServices services;
    FileDialogSettings dialog;
    dialog.title = QStringLiteral("VrK Open Map file");
    dialog.initialFolder = openFolder;

    // The first Open: the pattern in the file-name box.
    DialogSeen seen = showAndClose([&] { return services.showOpenDialog(nullptr, dialog); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.folder.toStdString(), openFolder.toStdString());
    EXPECT_EQ(seen.fileNameBox.toStdString(), "*.cli");

    // After a confirmed Save elsewhere the box holds that path; the Open dialog still starts in the folder
    // Open remembered.
    const QString saved =
        QDir::toNativeSeparators(QDir(root.filePath("saved")).absoluteFilePath("VrK_12_3.cli"));
    // The saved path does not exist yet, which is no obstacle here because the dialog is only
    // cancelled. Cancelling must also leave dialog.fileName as it was.
    dialog.fileName = saved;
    seen = showAndClose([&] { return services.showOpenDialog(nullptr, dialog); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.folder.toStdString(), openFolder.toStdString());
    EXPECT_EQ(seen.fileNameBox.toStdString(), saved.toStdString());
    EXPECT_EQ(dialog.fileName, saved);

    // Confirmed as it stands, the box opens that very file.
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Remembered so that a change of folder during the confirmed dialog does not leave later tests
    // inside root, which is deleted at the end of this test.
    const QString before = QDir::currentPath();
    seen = showAndClose([&] { return services.showOpenDialog(nullptr, dialog); }, true);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(dialog.fileName, saved);
    QDir::setCurrent(before);
}

}  // namespace
}  // namespace vrk
