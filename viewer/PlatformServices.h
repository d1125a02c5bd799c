#pragma once

#include <QString>

class QWidget;

namespace vrk {

// What the viewer asks of the desktop that a test cannot drive on a bare machine. The windows reach these
// services only through this interface, so that tests can put a recorder in their place.
class PlatformServices {
  public:
    enum class MessageIcon { Critical, Exclamation, Information };

    virtual ~PlatformServices() = default;

    virtual void beep() = 0;
    // A modal message box titled " VrK" with an OK button; returns when the user has closed it.
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& text) = 0;
    // Ends the program at once: nothing is asked or saved.
    virtual void endProgram() = 0;
};

// The services of the real desktop.
class QtPlatformServices : public PlatformServices {
  public:
    void beep() override;
    void showMessage(QWidget* parent, MessageIcon icon, const QString& text) override;
    void endProgram() override;
};

// The title of every message box of the viewer.
inline const QString MessageTitle = QStringLiteral(" VrK");

}  // namespace vrk
