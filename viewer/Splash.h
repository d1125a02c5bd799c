#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "viewer/BuildInfo.h"

class QLabel;
class QPushButton;
class QTimer;

namespace vrk {

class PlatformServices;

// The version text of the splash and About window, character for character: three carriage returns (no
// line feeds) end the version line and leave two empty lines before the legal notice.
QString versionText(const VersionInfo& version);

// Shows the main window: the first call creates and loads it, later ones bring it to the front.
using ShowMainWindow = std::function<void()>;

// State of the splash that outlives the window: both flags stay for the whole run, also while the window
// is closed.
struct SplashFlags {
    // Set by the first load; every later load makes the window the About box.
    bool SplashShown = false;
    // Set once the first tick has shown the main window; the next tick closes the splash.
    bool MainFormShown = false;
    // Set right before the main window is first asked for. A tick that comes while that first load still
    // runs (a message box of the load lets ticks through) must not ask a second time, and a click on the
    // link before the first tick asks for it itself.
    bool mainFormAsked = false;
};

// Ver_vrk: the first window of the viewer, a splash over a painted background that brings up the main
// window, and later the About box with an OK button. Frameless, top-most and kept out of the task bar.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow(SplashFlags& flags, PlatformServices& services, const ShowMainWindow& showMainWindow,
                 VersionInfo version, QString url, QWidget* parent = nullptr);

    void Timer1_Timer();
    void Command1_Click();
    void Label3_Click();

    // Closed: on its way out, though its deletion waits for the event loop.
    bool unloaded() const { return unloaded_; }
    // The version text as built at load; Label2 shows its carriage returns as line breaks.
    const QString& builtVersionText() const { return versionText_; }
    QTimer* Timer1() const { return Timer1_; }
    QPushButton* Command1() const { return Command1_; }
    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLabel* Picture1() const { return Picture1_; }
    QLabel* Image1() const { return Image1_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void Form_Load();
    void askForMainWindow();
    // The closes the window makes of itself: its second tick and its link.
    void closeItself();

    SplashFlags& flags_;
    PlatformServices& services_;
    const ShowMainWindow& showMainWindow_;
    VersionInfo version_;
    QString url_;
    QString versionText_;
    bool unloaded_ = false;
    bool closingItself_ = false;

    QTimer* Timer1_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QLabel* Picture1_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Image1_ = nullptr;
};

// Owns Ver_vrk for the whole run: the flags that outlive the window and the window while it is loaded.
// Showing loads the window first when it is not loaded; the first load is the splash, every later one the
// About box.
class Splash {
  public:
    Splash(PlatformServices& services, ShowMainWindow showMainWindow, VersionInfo version, QString url);
    ~Splash();
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;

    // The program's start, Help item 2 and context item 11 alike.
    void show();
    // Null while the window is not loaded.
    SplashWindow* window() const { return window_ && !window_->unloaded() ? window_.data() : nullptr; }
    const SplashFlags& flags() const { return flags_; }

  private:
    PlatformServices& services_;
    ShowMainWindow showMainWindow_;
    VersionInfo version_;
    QString url_;
    SplashFlags flags_;
    QPointer<SplashWindow> window_;
};

}  // namespace vrk
