#include "viewer/PlatformServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QProcess>
#include <QSettings>
#include <QTime>
#include <QUrl>

#include "viewer/AppCursor.h"

namespace vrk {

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, PlatformServices::MessageIcon icon,
                                            const QString& text) {
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
        case PlatformServices::MessageIcon::Critical:
            boxIcon = QMessageBox::Critical;
            break;
        case PlatformServices::MessageIcon::Exclamation:
            boxIcon = QMessageBox::Warning;
            break;
        case PlatformServices::MessageIcon::Information:
            boxIcon = QMessageBox::Information;
            break;
    }
    auto box = std::make_unique<QMessageBox>(boxIcon, MessageTitle, QString(), QMessageBox::Ok, parent);
    // File names and report texts come from outside: a name that looks like HTML must show as it is.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    return box;
}

void QtPlatformServices::beep() {
    QApplication::beep();
}

void QtPlatformServices::showMessage(QWidget* parent, MessageIcon icon, const QString& text) {
    makeMessageBox(parent, icon, text)->exec();
}

void QtPlatformServices::endProgram() {
    QCoreApplication::exit(0);
    // The first load runs before the event loop starts, when exit() has no loop to leave; the queued call
    // ends that loop as soon as it runs.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

namespace {

bool runFileDialog(QWidget* parent, FileDialogSettings& settings, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, settings.title, settings.initialFolder, settings.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.overwritePrompt);
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    // The path a confirmed dialog left (a Save's target, seen next by Open) would move the dialog to its own
    // folder; the dialog starts in the command's remembered folder, with that whole path in its box.
    if (!settings.initialFolder.isEmpty() && !QDir::isRelativePath(settings.fileName)) {
        dialog.setDirectory(settings.initialFolder);
        if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            box->setText(settings.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    settings.fileName =
        QDir::toNativeSeparators(QFileInfo(dialog.selectedFiles().front()).absoluteFilePath());
    // As with the system's own dialog, a confirmed choice moves the current folder to the file's.
    QDir::setCurrent(QFileInfo(settings.fileName).absolutePath());
    return true;
}

}  // namespace

bool QtPlatformServices::showOpenDialog(QWidget* parent, FileDialogSettings& settings) {
    return runFileDialog(parent, settings, QFileDialog::AcceptOpen);
}

bool QtPlatformServices::showSaveDialog(QWidget* parent, FileDialogSettings& settings) {
    return runFileDialog(parent, settings, QFileDialog::AcceptSave);
}

QString QtPlatformServices::currentFolder() {
    return QDir::currentPath();
}

std::optional<QString> QtPlatformServices::setting(const QString& key) {
    QSettings store(QStringLiteral("VrK"), QStringLiteral("VrK"));
    store.beginGroup(QStringLiteral("Client"));
    if (!store.contains(key))
        return std::nullopt;
    return store.value(key).toString();
}

void QtPlatformServices::setSetting(const QString& key, const QString& value) {
    QSettings store(QStringLiteral("VrK"), QStringLiteral("VrK"));
    store.beginGroup(QStringLiteral("Client"));
    store.setValue(key, value);
}

void QtPlatformServices::openDocument(QWidget* /*owner*/, const QString& pathOrUrl) {
    const QUrl url(pathOrUrl);
    // A path with a drive letter or none at all is a local file; anything with a longer scheme is a URL.
    const bool isUrl = url.isValid() && url.scheme().size() > 1;
    QDesktopServices::openUrl(isUrl ? url : QUrl::fromLocalFile(pathOrUrl));
}

bool QtPlatformServices::startProgram(const QString& path) {
    return QProcess::startDetached(path, {});
}

int QtPlatformServices::clockSeconds() {
    return QTime::currentTime().second();
}

void QtPlatformServices::setPointer(Pointer pointer) {
    setHourglass(pointer == Pointer::Hourglass);
}

}  // namespace vrk
