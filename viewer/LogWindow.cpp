#include "viewer/LogWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>

#include "viewer/PanelLayout.h"
#include "viewer/RichTextCopy.h"
#include "viewer/SystemColors.h"

namespace vrk {

namespace {

// The window's client area and its two controls as laid out at design time, in twips.
constexpr double DesignWidthTwips = 3885;
constexpr double DesignHeightTwips = 6105;
constexpr TwipsRect DesignLblInfo{0, 0, 2655, 255};
constexpr TwipsRect DesignRtfInfo{0, 240, 2715, 3615};

void place(QWidget& widget, const TwipsRect& rect) {
    const PixelRect r = toPixels(rect, TwipsPerPixel);
    widget.setGeometry(r.x, r.y, r.width, r.height);
}

}  // namespace

LogWindow::LogWindow(const QTextDocument& rich1, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmInfoLog"));
    setWindowTitle(QStringLiteral("Log"));
    // Closing unloads the window; whoever shows the log next creates it anew.
    setAttribute(Qt::WA_DeleteOnClose);

    lblInfo_ = new QLabel(QStringLiteral("Game Log Info"), this);
    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    lblInfo_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    lblInfo_->setFont(font);
    setBackColor(*lblInfo_, systemColor(SystemColor::ButtonText));
    setForeColor(*lblInfo_, systemColor(SystemColor::HighlightText));

    rtfInfo_ = new QTextEdit(this);
    rtfInfo_->setObjectName(QStringLiteral("rtfInfo"));
    rtfInfo_->setReadOnly(true);
    setBackColor(*rtfInfo_, systemColor(SystemColor::WindowText));
    setForeColor(*rtfInfo_, Qt::white);

    place(*lblInfo_, DesignLblInfo);
    place(*rtfInfo_, DesignRtfInfo);
    const PixelRect client = toPixels({0, 0, DesignWidthTwips, DesignHeightTwips}, TwipsPerPixel);
    resize(client.width, client.height);

    // Opens at the screen's bottom-left corner.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left(), area.top() + area.height() - height());
    }
    setLog(rich1);
    arrangeControls();
}

void LogWindow::setLog(const QTextDocument& rich1) {
    showRichCopy(*rtfInfo_, rich1);
}

QTextEdit* LogWindow::rtfInfo() const {
    return rtfInfo_;
}

void LogWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeControls();
}

void LogWindow::arrangeControls() {
    const double width = this->width() * TwipsPerPixel;
    const double height = this->height() * TwipsPerPixel;
    const QRect label = lblInfo_->geometry();
    const double labelTop = label.y() * TwipsPerPixel;
    const double labelHeight = label.height() * TwipsPerPixel;
    place(*lblInfo_, {label.x() * TwipsPerPixel, labelTop, 0.98 * width, labelHeight});
    place(*rtfInfo_,
          {rtfInfo_->x() * TwipsPerPixel, labelTop + labelHeight, 0.98 * width, 0.95 * height - labelHeight});
}

}  // namespace vrk
