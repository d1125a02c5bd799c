#pragma once

#include <QWidget>

class QLabel;
class QTextDocument;
class QTextEdit;

namespace vrk {

// frmInfoLog: the game log in a window of its own, placed at the screen's bottom-left corner when created.
// It deletes itself on close; whoever shows it creates it again on next use.
class LogWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LogWindow(const QTextDocument& rich1, QWidget* parent = nullptr);
    void setLog(const QTextDocument& rich1);
    QTextEdit* rtfInfo() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void arrangeControls();

    QLabel* lblInfo_;
    QTextEdit* rtfInfo_;
};

}  // namespace vrk
