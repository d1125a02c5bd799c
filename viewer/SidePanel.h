#pragma once

#include <QFrame>
#include <QPixmap>
#include <cstdint>

class QLabel;
class QTextDocument;

namespace vrk {

class DescriptionView;
class LogView;
class PictureList;
struct TwipsRect;

// The side panel beside the map: a header per view, the cell information view with its relation and battle
// boxes, and the game log view. Only one of the two views is shown at a time; both stay filled.
class SidePanel : public QFrame {
    Q_OBJECT
  public:
    // The caption-button faces come from the window's imgBottoni list (1 minimise, 2 maximise).
    explicit SidePanel(const PictureList& buttonFaces, QWidget* parent = nullptr);

    // The frame's place in the main window's client area, in points (the window computes it); then the
    // arrangement of every control inside, the stored mode re-applied, the frame raised.
    void ArrangeLogsFrame(double leftPt, double topPt, double widthPt, double heightPt);
    // -1 re-applies the stored mode, -2 toggles it, 0 shows the cell information, 1 the game log.
    void SwitchLogPanel(int mode);
    int ShowLog() const;
    // The prompt shown right after a report is opened, until the pointer enters a cell.
    void rtfInfoInizializza();
    // rtfInfo shows the cell's description, white from its first line; the two boxes show the cell.
    void ShowCellStatus(const QString& description, int32_t relation, int16_t battle);
    // rtfLog shows the coloured log itself, from its top; it is laid out only where it is shown.
    void setLog(QTextDocument& rich1);

    DescriptionView* rtfInfo() const;
    LogView* rtfLog() const;
    QLabel* lblStato() const;
    QLabel* lblBattaglia() const;

  signals:
    // The window shows frmInfoLog when a report is loaded.
    void previewClicked();
    // Moves over the frame, a header or a view; true over the cell information view.
    void pointerMoved(bool overCellInfoView);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void placeFrameChild(QWidget& child, const TwipsRect& place);

    QPixmap minimiseFace_;
    QPixmap maximiseFace_;
    QLabel* header_[2];
    DescriptionView* rtfInfo_;
    LogView* rtfLog_;
    QLabel* lblStato_;
    QLabel* lblBattaglia_;
    QLabel* imgBtnLog_;
    QLabel* imgBtnPreview_;
    int showLog_ = 0;
    // The panel's size in twips as the last arrangement set it; a negative width means not arranged yet.
    double widthTwips_ = -1;
    double heightTwips_ = -1;
};

}  // namespace vrk
