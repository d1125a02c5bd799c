#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace vrk {

class PlatformServices;
struct FileDialogSettings;

// The keys of the two remembered folders in the per-user settings store.
inline const QString OpenDirectoryKey = QStringLiteral("Open Directory");
inline const QString SaveDirectoryKey = QStringLiteral("Save Directory");

// The Open command's dialog: the report the user chose, or nothing when the dialog was cancelled. A
// confirmed choice is remembered under "Open Directory" before the caller reloads.
std::optional<QString> chooseReportToOpen(PlatformServices& services, QWidget* parent,
                                          FileDialogSettings& dialog);

// "VrK_", the game number, "_", the turn, ".cli": VrK_12_3.cli for game 12, turn 3.
QString suggestedSaveName(int16_t gameNumber, int16_t turn);

// Writes bytes to target as one whole: into a temporary file beside it, renamed over the target once
// complete, so that a failed copy leaves no half-written target and keeps a file that was there. Returns
// the reason of a failure, or nothing.
std::optional<QString> writeWholeFile(const QString& target, const QByteArray& bytes);

// The Save command: asks for a target under the suggested name, remembers its folder under
// "Save Directory" and writes reportBytes there, the report exactly as it was loaded. A failed copy is
// reported in a message box that names the target and the reason.
void saveReportCopy(PlatformServices& services, QWidget* parent, FileDialogSettings& dialog,
                    int16_t gameNumber, int16_t turn, const QByteArray& reportBytes);

}  // namespace vrk
