#include "viewer/LogWindow.h"

#include <QLabel>

#include "viewer/LogView.h"
#include "viewer/SystemColors.h"
#include "viewer/ToolWindow.h"

namespace vrk {

namespace {

// The window's client area and its two controls as laid out at design time, in twips.
constexpr double DesignWidthTwips = 3885;
constexpr double DesignHeightTwips = 6105;
constexpr TwipsRect DesignLblInfo{0, 0, 2655, 255};
constexpr TwipsRect DesignRtfInfo{0, 240, 2715, 3615};

}  // namespace

LogWindow::LogWindow(QTextDocument& rich1, QWidget* parent) : QWidget(parent, ToolWindowFlags) {
    setObjectName(QStringLiteral("frmInfoLog"));
    setWindowTitle(QStringLiteral("Log"));
    // Closing unloads the window; whoever shows the log next creates it anew.
    setAttribute(Qt::WA_DeleteOnClose);

    lblInfo_ = makeToolHeader(*this, QStringLiteral("Game Log Info"));

    rtfInfo_ = new LogView(this);
    rtfInfo_->setObjectName(QStringLiteral("rtfInfo"));
    setBackColor(*rtfInfo_, systemColor(SystemColor::WindowText));
    setForeColor(*rtfInfo_, Qt::white);

    placeTwips(*lblInfo_, DesignLblInfo);
    placeTwips(*rtfInfo_, DesignRtfInfo);
    const PixelRect client = toPixels({0, 0, DesignWidthTwips, DesignHeightTwips}, TwipsPerPixel);
    resize(client.width, client.height);

    openAtScreenBottomLeft(*this);
    setLog(rich1);
    arrangeControls();
}

void LogWindow::setLog(QTextDocument& rich1) {
    rtfInfo_->setDocument(&rich1);
}

LogView* LogWindow::rtfInfo() const {
    return rtfInfo_;
}

void LogWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeControls();
}

void LogWindow::arrangeControls() {
    // The header keeps its design left, top and height, the log its design left.
    const ToolWindowArrangement a = arrangeToolWindow(width() * TwipsPerPixel, height() * TwipsPerPixel,
                                                      DesignLblInfo, DesignRtfInfo.left);
    placeTwips(*lblInfo_, a.header);
    placeTwips(*rtfInfo_, a.text);
}

}  // namespace vrk
