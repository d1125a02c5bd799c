/*
 * Builds, lays out and places the tool windows. Opening one moves it at once by the size known so
 * far; if it has no frame yet, an event filter waits for the frame, repeats the move and removes
 * itself. The layout is computed in twips and turned into pixels only when a widget is placed.
 */
#include "viewer/ToolWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "viewer/SystemColors.h"

namespace vrk {

namespace {

QRect screenOf(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// Until the frame is known, the frame geometry equals the client geometry, so equal sizes mean no
// frame yet.
bool hasFrame(const QWidget& window) {
    return window.frameGeometry().size() != window.size();
}

void placeAtBottomLeft(QWidget& window) {
    // A window's position is that of its frame's top-left corner.
    window.move(bottomLeftCorner(screenOf(window), window.frameGeometry().height()));
}

// Waits for the window manager's frame and then places the window once more, frame included. The frame
// becomes known while the window is being shown, with a move or resize of the client inside it.
class FramePlacement : public QObject {
  public:
    // The window is the parent, so the filter goes with it if no frame ever arrives.
    explicit FramePlacement(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) &&
            hasFrame(window_)) {
            // Must come before the move below, whose own move event would otherwise enter this
            // branch again.
            window_.removeEventFilter(this);
            placeAtBottomLeft(window_);
            // Deferred because the object is still inside its own event handler.
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

QLabel* makeToolHeader(QWidget& window, const QString& caption) {
    auto* header = new QLabel(caption, &window);
    header->setObjectName(QStringLiteral("lblInfo"));
    header->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    header->setFont(font);
    setBackColor(*header, systemColor(SystemColor::ButtonText));
    setForeColor(*header, systemColor(SystemColor::HighlightText));
    return header;
}

// With an outer height of 3000 and a header 300 high at top 0, the text box starts at 300 and is
// 0.95 * 3000 - 300 = 2550 high.
ToolWindowArrangement arrangeToolWindow(double outerWidthTwips, double outerHeightTwips,
                                        const TwipsRect& header, double textLeftTwips) {
    ToolWindowArrangement a;
    a.header = {header.left, header.top, 0.98 * outerWidthTwips, header.height};
    a.text = {textLeftTwips, header.top + header.height, 0.98 * outerWidthTwips,
              std::max(0.0, 0.95 * outerHeightTwips - header.height)};
    return a;
}

// Adds top and height because QRect::bottom() lies one pixel higher. A screen 1080 high from 0 and
// a window 300 high give y = 780.
QPoint bottomLeftCorner(const QRect& screen, int outerHeight) {
    return {screen.left(), screen.top() + screen.height() - outerHeight};
}

void openAtScreenBottomLeft(QWidget& window) {
    placeAtBottomLeft(window);
    if (!hasFrame(window))
        new FramePlacement(window);
}

void placeTwips(QWidget& widget, const TwipsRect& rect) {
    const PixelRect r = toPixels(rect, TwipsPerPixel);
    widget.setGeometry(r.x, r.y, r.width, r.height);
}

}  // namespace vrk
