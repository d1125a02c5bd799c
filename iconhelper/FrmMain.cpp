#include "iconhelper/FrmMain.h"

#include <QEvent>
#include <QIcon>
#include <QScrollBar>
#include <QToolTip>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdint>

#include "iconhelper/GalleryLayout.h"
#include "iconhelper/IconPicture.h"
#include "iconhelper/IconTooltip.h"

namespace vrk {

FrmMain::FrmMain(GalleryIcons icons, QWidget* parent)
    : QWidget(parent),
      picIcone_(new IconPicture(this)),
      VScroll1_(new QScrollBar(Qt::Vertical, this)),
      ImageList1_(std::move(icons)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vrk < Icon Information >"));
    setWindowIcon(QIcon(QStringLiteral(":/ui/vrkglyph.png")));
    picIcone_->setObjectName(QStringLiteral("picIcone"));
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));

    // One step is one row of icons, a click in the trough two. The bar starts at row 1 until the first
    // layout brings it into its range; the picture follows only a released thumb.
    VScroll1_->setRange(0, INT16_MAX);
    VScroll1_->setValue(1);
    VScroll1_->setSingleStep(1);
    VScroll1_->setPageStep(2);
    VScroll1_->setTracking(false);
    VScroll1_->resize(ScrollBarWidth, StartHeight);
    VScroll1_->raise();  // it lies over the picture's right edge

    connect(VScroll1_, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(picIcone_, &IconPicture::mouseMoved, this, &FrmMain::picIcone_MouseMove);

    resize(StartWidth, StartHeight);
    Form_Load();
}

void FrmMain::Form_Load() {
    picIcone_->setBackColour(BackColour);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor::fromRgb(BackColour));
    setPalette(p);
    setAutoFillBackground(true);
    LoadTroopTypes(TroopTypes_);
}

void FrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Restoring a minimised window lays out again, as any resize does, even when its size is unchanged.
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !isMinimized())
            Form_Resize();
    }
}

void FrmMain::Form_Resize() {
    if (isMinimized())
        return;
    const int clientW = width(), clientH = height();
    // The gallery first shows its first row, whatever size the window opens at; later layouts keep the
    // row the user scrolled to where they can.
    const int currentValue = laidOut_ ? VScroll1_->value() : 0;
    laidOut_ = true;
    const GalleryLayout layout = galleryLayout(clientW, clientH, ImageList1_.width(), ImageList1_.height(),
                                               ImageList1_.count(), currentValue);
    IconsPerRow_ = layout.IconsPerRow;
    picIcone_->setGeometry(0, 0, clientW, layout.pictureHeightInPixels());

    VScroll1_->hide();
    VScroll1_->setGeometry(clientW - VScroll1_->width(), 0, VScroll1_->width(), clientH);
    // The bar cannot take a maximum below its minimum; such a maximum means everything fits.
    VScroll1_->setMaximum(std::max(layout.barMaximum, 0));
    VScroll1_->setValue(layout.barValue);
    VScroll1_Change();  // the picture follows the value even when setting it changed nothing
    VScroll1_->setVisible(layout.barVisible);

    DisegnaIcone();
}

void FrmMain::DisegnaIcone() {
    QImage& picture = picIcone_->image();
    if (picture.size() != picIcone_->size())
        picture = QImage(picIcone_->size(), QImage::Format_ARGB32_Premultiplied);
    drawGallery(picture, ImageList1_, IconsPerRow_, picIcone_->backColour());
    picIcone_->update();
}

void FrmMain::VScroll1_Change() {
    picIcone_->move(0, -(VScroll1_->value() * ImageList1_.height()));
}

void FrmMain::picIcone_MouseMove(QPointF position, QPointF globalPosition) {
    const QString text =
        galleryTooltip(static_cast<float>(position.x()), static_cast<float>(position.y()), IconsPerRow_,
                       ImageList1_.width(), ImageList1_.height(), ImageList1_.count(), TroopTypes_);
    if (text == picIcone_->toolTip())
        return;
    picIcone_->setToolTip(text);
    // A tip already on screen follows the pointer to the next icon, and goes away off the icons.
    if (QToolTip::isVisible())
        QToolTip::showText(globalPosition.toPoint(), text, picIcone_);
}

}  // namespace vrk
