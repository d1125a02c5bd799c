#pragma once

#include <QString>
#include <memory>
#include <optional>

class QMessageBox;
class QWidget;

namespace vrk {

// The settings of the main window's one file dialog. Open and Save share it, and what one command sets
// stays for the next: the file name a confirmed choice leaves, the overwrite prompt, the cancel reporting.
struct FileDialogSettings {
    // Description and pattern pairs; the first is the one selected.
    QString filter = QStringLiteral("Map Files (*.cli);; All Files (*)");
    // "*.cli" at first; a confirmed choice leaves the full path of the chosen file here.
    QString fileName = QStringLiteral("*.cli");
    QString title;
    QString initialFolder;
    bool overwritePrompt = false;
    // Whether a cancel is reported to the caller as a cancel; either way a cancelled dialog changes nothing
    // but this record's title and folder.
    bool cancelReported = false;
};

// What the viewer asks of the desktop that a test cannot drive on a bare machine. The windows reach these
// services only through this interface, so that tests can put a recorder in their place.
class PlatformServices {
  public:
    enum class MessageIcon { Critical, Exclamation, Information };
    enum class Pointer { Default, Hourglass };

    virtual ~PlatformServices() = default;

    virtual void beep() = 0;
    // A modal message box titled " VrK" with an OK button, its text shown as plain text; returns when the
    // user has closed it.
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& text) = 0;
    // Ends the program at once: nothing is asked or saved.
    virtual void endProgram() = 0;

    // The modal Open and Save dialogs over the shared settings. True when the user confirmed a file: its
    // full path is then in settings.fileName and its folder is the current folder.
    virtual bool showOpenDialog(QWidget* parent, FileDialogSettings& settings) = 0;
    virtual bool showSaveDialog(QWidget* parent, FileDialogSettings& settings) = 0;
    // The process's current folder, which a confirmed dialog moves.
    virtual QString currentFolder() = 0;

    // The per-user settings store of application "VrK", section "Client": text values by key.
    virtual std::optional<QString> setting(const QString& key) = 0;
    virtual void setSetting(const QString& key, const QString& value) = 0;

    // Hands a document (a local path) or a URL to its default handler; the outcome is not examined.
    virtual void openDocument(QWidget* owner, const QString& pathOrUrl) = 0;
    // Starts the program at path on its own, its window shown; false when it could not be started.
    virtual bool startProgram(const QString& path) = 0;
    // The seconds count (0 to 59) of the current time.
    virtual int clockSeconds() = 0;
    // The application-wide mouse pointer. It is a state, not a stack: one call with Default undoes any
    // number of calls with Hourglass.
    virtual void setPointer(Pointer pointer) = 0;
};

// The services of the real desktop.
class QtPlatformServices : public PlatformServices {
  public:
    void beep() override;
    void showMessage(QWidget* parent, MessageIcon icon, const QString& text) override;
    void endProgram() override;
    bool showOpenDialog(QWidget* parent, FileDialogSettings& settings) override;
    bool showSaveDialog(QWidget* parent, FileDialogSettings& settings) override;
    QString currentFolder() override;
    std::optional<QString> setting(const QString& key) override;
    void setSetting(const QString& key, const QString& value) override;
    void openDocument(QWidget* owner, const QString& pathOrUrl) override;
    bool startProgram(const QString& path) override;
    int clockSeconds() override;
    void setPointer(Pointer pointer) override;
};

// The message box showMessage runs, built apart so that its look can be checked without running it.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, PlatformServices::MessageIcon icon,
                                            const QString& text);

// The title of every message box of the viewer.
inline const QString MessageTitle = QStringLiteral(" VrK");

}  // namespace vrk
