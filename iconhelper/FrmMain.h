#pragma once

#include <QPointF>
#include <QWidget>
#include <cstdint>

#include "iconhelper/GalleryIcons.h"
#include "iconhelper/TroopTypeTable.h"

class QScrollBar;

namespace vrk {

class IconPicture;

// The icon helper's only window: the troop pictures as a gallery that scrolls by whole rows, with each
// troop type's statistics as the tooltip of the icon under the pointer.
class FrmMain : public QWidget {
    Q_OBJECT
  public:
    static constexpr QRgb BackColour = 0xff008000;  // dark green, RGB(0, 128, 0)
    static constexpr int StartWidth = 558;
    static constexpr int StartHeight = 324;
    static constexpr int ScrollBarWidth = 17;

    explicit FrmMain(GalleryIcons icons = GalleryIcons::loadBuiltIn(), QWidget* parent = nullptr);

    IconPicture* picIcone() const { return picIcone_; }
    QScrollBar* VScroll1() const { return VScroll1_; }
    const GalleryIcons& ImageList1() const { return ImageList1_; }
    const TroopTypeTable& TroopTypes() const { return TroopTypes_; }
    int IconsPerRow() const { return IconsPerRow_; }

    // Clears the gallery and draws every icon; the layout calls it after placing the picture.
    void DisegnaIcone();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Form_Load();
    void Form_Resize();
    void VScroll1_Change();
    void picIcone_MouseMove(QPointF position, QPointF globalPosition);

    IconPicture* picIcone_;
    QScrollBar* VScroll1_;
    GalleryIcons ImageList1_;
    TroopTypeTable TroopTypes_;
    int IconsPerRow_ = 1;
    bool laidOut_ = false;
};

}  // namespace vrk
