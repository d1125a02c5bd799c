#pragma once

#include <QWidget>

class QLabel;
class QTextDocument;

namespace vrk {

class LogView;

// frmInfoLog: the game log in a window of its own, placed at the screen's bottom-left corner when created.
// It deletes itself on close; whoever shows it creates it again on next use. Its view shows the coloured log
// itself (Rich1), which must outlive it or be replaced first.
class LogWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LogWindow(QTextDocument& rich1, QWidget* parent = nullptr);
    void setLog(QTextDocument& rich1);
    LogView* rtfInfo() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void arrangeControls();

    QLabel* lblInfo_;
    LogView* rtfInfo_;
};

}  // namespace vrk
