#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;

namespace vrk {

class DescriptionView;

// frmInfo: keeps the description of one cell in view while the pointer moves on over the map. It opens at
// the screen's bottom-left corner and deletes itself when closed; the next left click creates it anew.
class InfoWindow : public QWidget {
    Q_OBJECT
  public:
    // Form_Load: the design's controls, the window at the screen's bottom-left corner.
    explicit InfoWindow(QWidget* parent = nullptr);

    QLabel* lblInfo() const { return lblInfo_; }
    QLabel* lblStato() const { return lblStato_; }
    QLabel* lblBattaglia() const { return lblBattaglia_; }
    DescriptionView* rtfInfo() const { return rtfInfo_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Form_Resize();

    DescriptionView* rtfInfo_;
    QLabel* lblInfo_;
    QLabel* lblStato_;
    QLabel* lblBattaglia_;
};

// What the inspector shows of the cell besides its description, as it stands at the click.
struct InspectedCell {
    int col = 0;           // CurX
    int row = 0;           // CurY
    int32_t relation = 0;  // of the cell's owner
    int16_t battle = 0;
};

// The caption naming the cell, "[ C,4 ]   " for the third column and the fourth row.
QString inspectorCaption(int col, int row);

// Fills the inspector with the cell and its description (the text of rich2), creating it first when it is
// not open (under owner, which it stays in front of), and shows it without blocking the main window. An
// open inspector keeps its place and size.
InfoWindow& ShowInspector(QPointer<InfoWindow>& frmInfo, QWidget* owner, const InspectedCell& cell,
                          const QString& description);

}  // namespace vrk
