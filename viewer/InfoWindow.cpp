#include "viewer/InfoWindow.h"

#include <QLabel>

#include "viewer/DescriptionView.h"
#include "viewer/StatusBoxes.h"
#include "viewer/SystemColors.h"
#include "viewer/ToolWindow.h"

namespace vrk {

namespace {

// The client area and the controls as laid out at design time, in twips.
constexpr double DesignWidthTwips = 2745;
constexpr double DesignHeightTwips = 6075;
constexpr TwipsRect DesignLblInfo{0, 0, 2655, 255};
constexpr TwipsRect DesignLblStato{0, 0, 615, 255};
constexpr TwipsRect DesignLblBattaglia{2040, 0, 615, 255};
constexpr TwipsRect DesignRtfInfo{0, 240, 2715, 3615};

}  // namespace

InfoWindow::InfoWindow(QWidget* parent) : QWidget(parent, ToolWindowFlags) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("VRK - Inspector"));
    // Closing unloads the window; the next left click creates it again at its design place and size.
    setAttribute(Qt::WA_DeleteOnClose);

    // White on black in bold Arial 8.25, the description's own look.
    rtfInfo_ = makeDescriptionView(this, QStringLiteral("rtfInfo"));

    lblInfo_ = makeToolHeader(*this, QStringLiteral("GameCell Info"));
    // The two boxes lie in front of the header, over its two ends.
    lblStato_ = makeStatusBox(this, QStringLiteral("lblStato"));
    lblBattaglia_ = makeStatusBox(this, QStringLiteral("lblBattaglia"));

    placeTwips(*lblInfo_, DesignLblInfo);
    placeTwips(*lblStato_, DesignLblStato);
    placeTwips(*lblBattaglia_, DesignLblBattaglia);
    placeTwips(*rtfInfo_, DesignRtfInfo);
    const PixelRect client = toPixels({0, 0, DesignWidthTwips, DesignHeightTwips}, TwipsPerPixel);
    resize(client.width, client.height);

    openAtScreenBottomLeft(*this);
}

void InfoWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void InfoWindow::Form_Resize() {
    // The factors apply to the window's outer size; the header keeps its design left, top and height.
    const ToolWindowArrangement a = arrangeToolWindow(width() * TwipsPerPixel, height() * TwipsPerPixel,
                                                      DesignLblInfo, DesignRtfInfo.left);
    placeTwips(*lblInfo_, a.header);
    placeTwips(*rtfInfo_, a.text);
    const StatusBoxPlaces boxes = statusBoxesOver(a.header);
    placeTwips(*lblStato_, boxes.lblStato);
    placeTwips(*lblBattaglia_, boxes.lblBattaglia);
}

QString inspectorCaption(int col, int row) {
    return QStringLiteral("[ ") + QChar(char16_t(u'A' + col)) + QLatin1Char(',') + QString::number(row + 1) +
           QStringLiteral(" ]   ");
}

InfoWindow& ShowInspector(QPointer<InfoWindow>& frmInfo, QWidget* owner, const InspectedCell& cell,
                          const QString& description) {
    if (!frmInfo)
        frmInfo = new InfoWindow(owner);
    InfoWindow& window = *frmInfo;
    window.setWindowTitle(inspectorCaption(cell.col, cell.row));

    window.rtfInfo()->setPlainText(description);

    setRelationBox(*window.lblStato(), cell.relation);
    setBattleBox(*window.lblBattaglia(), cell.battle);

    window.show();
    window.raise();
    return window;
}

}  // namespace vrk
