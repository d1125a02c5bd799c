#include "viewer/FileCommands.h"

#include <QSaveFile>
#include <algorithm>

#include "viewer/PlatformServices.h"

namespace vrk {

namespace {

QString rememberedFolder(PlatformServices& services, const QString& key) {
    if (std::optional<QString> folder = services.setting(key))
        return *folder;
    return services.currentFolder();
}

}  // namespace

std::optional<QString> chooseReportToOpen(PlatformServices& services, QWidget* parent,
                                          FileDialogSettings& dialog) {
    dialog.title = QStringLiteral("VrK Open Map file");
    dialog.initialFolder = rememberedFolder(services, OpenDirectoryKey);
    if (!services.showOpenDialog(parent, dialog))
        return std::nullopt;
    // The confirmed dialog has made the chosen file's folder the current one.
    services.setSetting(OpenDirectoryKey, services.currentFolder());
    return dialog.fileName;
}

QString suggestedSaveName(int16_t gameNumber, int16_t turn) {
    return QStringLiteral("VrK_") + QString::number(gameNumber) + QLatin1Char('_') + QString::number(turn) +
           QStringLiteral(".cli");
}

std::optional<QString> writeWholeFile(const QString& target, const QByteArray& bytes) {
    QSaveFile file(target);
    // Unbuffered, so that a write cut short (a full disk) shows in its count: a buffered one is flushed at
    // the commit, which then renames the short file over the target all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || file.size() != bytes.size()) {
        QString reason = file.error() == QFileDevice::NoError ? QString() : file.errorString();
        if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
            reason = QStringLiteral("only %1 of %2 bytes could be written (is the disk full?)")
                         .arg(std::max<qint64>(written, 0))
                         .arg(bytes.size());
        // Dropping the unfinished file removes it; the target was never touched.
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void saveReportCopy(PlatformServices& services, QWidget* parent, FileDialogSettings& dialog,
                    int16_t gameNumber, int16_t turn, const QByteArray& reportBytes) {
    dialog.title = QStringLiteral("VrK Save Map file");
    dialog.cancelReported = true;
    dialog.overwritePrompt = true;
    dialog.initialFolder = rememberedFolder(services, SaveDirectoryKey);
    dialog.fileName = suggestedSaveName(gameNumber, turn);
    if (!services.showSaveDialog(parent, dialog))
        return;
    services.setSetting(SaveDirectoryKey, services.currentFolder());

    const QString target = dialog.fileName;
    if (const std::optional<QString> reason = writeWholeFile(target, reportBytes))
        services.showMessage(parent, PlatformServices::MessageIcon::Exclamation,
                             QStringLiteral("The copy of the report could not be saved as ") + target +
                                 QStringLiteral("\n") + *reason);
}

}  // namespace vrk
