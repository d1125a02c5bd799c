#include "viewer/Splash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "viewer/PanelLayout.h"
#include "viewer/PlatformServices.h"
#include "viewer/SystemColors.h"

namespace vrk {

namespace {

// The window and its controls as laid out at design time, in twips.
constexpr double WidthTwips = 4995;
constexpr double HeightTwips = 5430;
constexpr TwipsRect DesignCommand1{1890, 4560, 1575, 372};
constexpr TwipsRect DesignPicture1{480, 120, 492, 492};
constexpr TwipsRect DesignLabel3{930, 3720, 3615, 300};
constexpr TwipsRect DesignLabel2{930, 2160, 3375, 1095};
constexpr TwipsRect DesignLabel1{1080, 120, 3615, 345};
constexpr TwipsRect DesignImage1{0, 0, 4995, 5415};
constexpr int TimerIntervalMs = 1500;
// The fingertip of the pointing hand.
constexpr int HandHotSpotX = 12;
constexpr int HandHotSpotY = 1;

void place(QWidget& widget, const TwipsRect& rect) {
    const PixelRect r = toPixels(rect, TwipsPerPixel);
    widget.setGeometry(r.x, r.y, r.width, r.height);
}

// A label whose width follows its text while its left edge stays where it was laid out.
void fitWidthToText(QLabel& label) {
    const int width = label.fontMetrics().horizontalAdvance(label.text());
    label.setGeometry(label.x(), label.y(), width, label.height());
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& color) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    setForeColor(*label, color);
    return label;
}

QFont fontOf(const char* family, double points, bool bold = false, bool underline = false) {
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

}  // namespace

QString versionText(const VersionInfo& version) {
    return QStringLiteral(" Version  : ") + QString::number(version.major) + QStringLiteral(" . ") +
           QString::number(version.minor) + QStringLiteral("          built  : ") +
           QString::number(version.revision) + QStringLiteral("\r\r\r") + QLatin1Char(' ') +
           version.legalNotice + QStringLiteral("   ") + version.companyName;
}

SplashWindow::SplashWindow(SplashFlags& flags, PlatformServices& services,
                           const ShowMainWindow& showMainWindow, VersionInfo version, QString url,
                           QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      flags_(flags),
      services_(services),
      showMainWindow_(showMainWindow),
      version_(std::move(version)),
      url_(std::move(url)) {
    setObjectName(QStringLiteral("Ver_vrk"));
    // Closing unloads the window; its flags live on with its owner.
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    Form_Load();
}

void SplashWindow::createControls() {
    const PixelRect size = toPixels({0, 0, WidthTwips, HeightTwips}, TwipsPerPixel);
    setFixedSize(size.width, size.height);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(TimerIntervalMs);
    connect(Timer1_, &QTimer::timeout, this, &SplashWindow::Timer1_Timer);

    // Created first, so that every other control lies in front of it.
    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setPixmap(QPixmap(QStringLiteral(":/ui/splash.jpg")));
    Image1_->setScaledContents(true);
    place(*Image1_, DesignImage1);

    Command1_ = new QPushButton(QStringLiteral("OK"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    place(*Command1_, DesignCommand1);
    Command1_->hide();
    connect(Command1_, &QPushButton::clicked, this, &SplashWindow::Command1_Click);

    Picture1_ = new QLabel(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setPixmap(QPixmap(QStringLiteral(":/ui/program.png")));
    Picture1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(*Picture1_, DesignPicture1);

    Label3_ = makeLabel(this, "Label3", fontOf("MS Sans Serif", 12, true, true),
                        systemColor(SystemColor::InfoBackground));
    Label3_->setAlignment(Qt::AlignCenter);
    Label3_->setCursor(QCursor(QPixmap(QStringLiteral(":/ui/hand.png")), HandHotSpotX, HandHotSpotY));
    Label3_->installEventFilter(this);
    place(*Label3_, DesignLabel3);

    Label2_ = makeLabel(this, "Label2", fontOf("Arial", 9.75), systemColor(SystemColor::ButtonHighlight));
    Label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2_->setWordWrap(true);
    place(*Label2_, DesignLabel2);

    Label1_ = makeLabel(this, "Label1", fontOf("Arial", 12), systemColor(SystemColor::Window));
    Label1_->setAlignment(Qt::AlignCenter);
    place(*Label1_, DesignLabel1);
}

void SplashWindow::Form_Load() {
    services_.setPointer(PlatformServices::Pointer::Hourglass);

    versionText_ = versionText(version_);
    // A label draws a carriage return as a blank; here each one ends a line.
    QString shown = versionText_;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Label2_->setText(shown);

    Label1_->setText(QStringLiteral("Map Viewer for Varnholt"));
    fitWidthToText(*Label1_);
    Label3_->setText(url_);
    fitWidthToText(*Label3_);

    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }

    if (flags_.SplashShown) {
        Command1_->show();
        services_.setPointer(PlatformServices::Pointer::Default);
    } else {
        flags_.SplashShown = true;
        Timer1_->start();
    }
}

void SplashWindow::askForMainWindow() {
    // The flags belong to the owner and outlive this window, which the load may close and delete.
    SplashFlags& flags = flags_;
    flags.mainFormAsked = true;
    showMainWindow_();
    flags.MainFormShown = true;
}

void SplashWindow::Timer1_Timer() {
    if (!flags_.MainFormShown) {
        // A tick inside the first load (while its message box is up) waits for the load to end.
        if (flags_.mainFormAsked)
            return;
        QPointer<SplashWindow> self(this);
        askForMainWindow();
        // The load's own drawing gives the pointer back; it stays the hourglass until the second tick.
        if (self && Timer1_->isActive())
            services_.setPointer(PlatformServices::Pointer::Hourglass);
        return;
    }
    services_.setPointer(PlatformServices::Pointer::Default);
    closeItself();
}

void SplashWindow::Command1_Click() {
    hide();
    showMainWindow_();
}

void SplashWindow::Label3_Click() {
    const bool wasSplash = Timer1_->isActive();
    PlatformServices& services = services_;
    closeItself();
    services.openDocument(nullptr, url_);
    if (!wasSplash)
        return;
    // The splash ends here instead of at its second tick: the start still brings up the main window, once,
    // and the pointer comes back, since no tick is left to do either.
    if (!flags_.mainFormAsked)
        askForMainWindow();
    services.setPointer(PlatformServices::Pointer::Default);
}

void SplashWindow::closeItself() {
    closingItself_ = true;
    close();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // While it is the splash, only its second tick or its link close it. The window manager can close it
    // too (Alt+F4 on the active window), and before the first tick nothing would then ever bring up the
    // main window, nor end the program, which does not end with its last window.
    if (Timer1_->isActive() && !closingItself_) {
        event->ignore();
        return;
    }
    // The timer stops with the window, before the window itself is gone.
    Timer1_->stop();
    unloaded_ = true;
    QWidget::closeEvent(event);
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    // OK is the window's default and cancel button; while it is hidden the keys do nothing.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            if (Command1_->isVisible())
                Command1_->click();
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label3_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && Label3_->rect().contains(release->position().toPoint())) {
            Label3_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

Splash::Splash(PlatformServices& services, ShowMainWindow showMainWindow, VersionInfo version, QString url)
    : services_(services),
      showMainWindow_(std::move(showMainWindow)),
      version_(std::move(version)),
      url_(std::move(url)) {}

Splash::~Splash() {
    delete window_.data();
}

void Splash::show() {
    if (!window())
        window_ = new SplashWindow(flags_, services_, showMainWindow_, version_, url_);
    const bool wasVisible = window_->isVisible();
    window_->show();
    if (wasVisible)
        window_->raise();
    window_->activateWindow();
}

}  // namespace vrk
