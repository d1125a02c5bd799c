/*
 * Builds the panel's controls by hand, without a Qt layout, and places them from a computed
 * arrangement. ArrangeLogsFrame stores the panel's size in twips and ends in SwitchLogPanel, which
 * also serves clicks on the headers and the toggle; it works from that size and from showLog_, the
 * mode last chosen. Clicks arrive through callbacks of the labels, and pointer moves through
 * callbacks, the frame's own handler and an event filter on the two viewports, which together feed
 * pointerMoved.
 */
#include "viewer/SidePanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTextDocument>
#include <functional>

#include "mapdraw/PictureList.h"
#include "viewer/DescriptionView.h"
#include "viewer/LogView.h"
#include "viewer/PanelLayout.h"
#include "viewer/StatusBoxes.h"
#include "viewer/SystemColors.h"

namespace vrk {

namespace {

const QString CellInfoPrompt = QStringLiteral("Cliccare su una casella per vedere le informazioni relative.");
const QString ToggleTip = QStringLiteral("Show the GameCell Info");
const QString PreviewTip = QStringLiteral("Show the Game Log");
constexpr int MinimiseGlyph = 1;
constexpr int MaximiseGlyph = 2;

// A label that reports clicks (press and release of the left button on it) and pointer moves.
class ClickableLabel : public QLabel {
  public:
    using QLabel::QLabel;
    // Either callback may stay empty, as onMove does for the image buttons; both are tested before
    // they are called.
    std::function<void()> onClick;
    std::function<void()> onMove;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        // A press of another button while the left one is held clears the flag, so that the left
        // release no longer counts as a click.
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The label still gets the release when the pointer has been dragged off it, hence the
        // test that the point lies inside: leaving the label before letting go cancels the click.
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        // The callback comes last, when the label's own state is already settled.
        if (click && onClick)
            onClick();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // Accepted, so that the move does not go on to the panel, which would report it again.
        event->accept();
        if (onMove)
            onMove();
    }

  private:
    bool pressed_ = false;
};

QFont arial9() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    return font;
}

QLabel* makeHeader(QWidget* parent, const QString& name, const QString& caption) {
    auto* header = new ClickableLabel(caption, parent);
    header->setObjectName(name);
    header->setAlignment(Qt::AlignCenter);
    header->setFont(arial9());
    // Without tracking, Qt reports moves only while a button is held.
    header->setMouseTracking(true);
    // These colours hold until the first SwitchLogPanel, which sets the background again for both
    // headers.
    setBackColor(*header, systemColor(SystemColor::ActiveCaption));
    setForeColor(*header, systemColor(SystemColor::HighlightText));
    return header;
}

template <typename View>
View* tracked(View* view) {
    view->viewport()->setMouseTracking(true);
    // Its own moves are reported from the viewport; the frame must not report them a second time.
    view->setAttribute(Qt::WA_NoMousePropagation);
    return view;
}

LogView* makeLogView(QWidget* parent, const QString& name) {
    auto* view = new LogView(parent);
    view->setObjectName(name);
    setBackColor(*view, systemColor(SystemColor::WindowText));
    setForeColor(*view, Qt::white);
    return tracked(view);
}

ClickableLabel* makeImageButton(QWidget* parent, const QString& name, const QPixmap& face) {
    auto* button = new ClickableLabel(parent);
    button->setObjectName(name);
    button->setScaledContents(true);
    button->setPixmap(face);
    // The button does not track the mouse, and Qt would hand a move without a held button to the
    // parent. The attribute stops that, so hovering over a button emits no pointerMoved.
    button->setAttribute(Qt::WA_NoMousePropagation);
    return button;
}

}  // namespace

SidePanel::SidePanel(const PictureList& buttonFaces, QWidget* parent)
    : QFrame(parent),
      minimiseFace_(QPixmap::fromImage(buttonFaces.picture(MinimiseGlyph))),
      maximiseFace_(QPixmap::fromImage(buttonFaces.picture(MaximiseGlyph))) {
    setObjectName(QStringLiteral("frmLogs"));
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);

    header_[0] = makeHeader(this, QStringLiteral("Label1_0"), QStringLiteral("Cell Info"));
    header_[1] = makeHeader(this, QStringLiteral("Label1_1"), QStringLiteral("Game Log"));
    rtfInfo_ = tracked(makeDescriptionView(this, QStringLiteral("rtfInfo")));
    rtfLog_ = makeLogView(this, QStringLiteral("rtfLog"));
    lblStato_ = makeStatusBox(this, QStringLiteral("lblStato"));
    lblBattaglia_ = makeStatusBox(this, QStringLiteral("lblBattaglia"));
    // The maximise face matches the initial mode 0, in which the cell information is shown.
    auto* toggle = makeImageButton(this, QStringLiteral("imgBtnLog"), maximiseFace_);
    auto* preview =
        makeImageButton(this, QStringLiteral("imgBtnPreview"), QPixmap(QStringLiteral(":/ui/preview.png")));
    imgBtnLog_ = toggle;
    imgBtnPreview_ = preview;

    for (int index = 0; index < 2; ++index) {
        // The cast holds because makeHeader creates a ClickableLabel and returns it as a QLabel.
        auto* header = static_cast<ClickableLabel*>(header_[index]);
        header->onClick = [this, index] { SwitchLogPanel(index); };
        header->onMove = [this] { emit pointerMoved(false); };
    }
    toggle->onClick = [this] { SwitchLogPanel(-2); };
    preview->onClick = [this] { emit previewClicked(); };
    // Mouse events of a scroll area go to its viewport, so the filter must sit there and not on
    // the view itself.
    rtfInfo_->viewport()->installEventFilter(this);
    rtfLog_->viewport()->installEventFilter(this);

    // Until the first arrangement the log view waits hidden behind the cell information.
    rtfLog_->hide();
}

void SidePanel::ArrangeLogsFrame(double leftPt, double topPt, double widthPt, double heightPt) {
    const PixelRect frame = toPixels({leftPt, topPt, widthPt, heightPt}, PointsPerPixel);
    setGeometry(frame.x, frame.y, frame.width, frame.height);
    // Stored before SwitchLogPanel runs below, since it reads the size from these fields.
    widthTwips_ = widthPt * TwipsPerPoint;
    heightTwips_ = heightPt * TwipsPerPoint;

    const PanelArrangement a = arrangePanel(widthTwips_, heightTwips_, showLog_);
    placeFrameChild(*header_[0], a.header0);
    // The two status boxes are placed only here; a mere switch of the view leaves them where they
    // are.
    placeFrameChild(*lblStato_, a.lblStato);
    placeFrameChild(*lblBattaglia_, a.lblBattaglia);
    SwitchLogPanel(-1);
    raise();
}

// The special modes are resolved first, so that showLog_ keeps the mode itself and never -1 or -2.
// A toggle turns 0 into 1 and any other stored value into 0.
void SidePanel::SwitchLogPanel(int mode) {
    if (mode == -1)
        mode = showLog_;
    else if (mode == -2)
        mode = showLog_ == 0 ? 1 : 0;
    showLog_ = mode;

    // Before the first arrangement the stored size is -1, and the widget's present pixel size is
    // converted instead. Afterwards the stored twips are used, which spares them the rounding to
    // whole pixels.
    const double width = widthTwips_ >= 0 ? widthTwips_ : this->width() * TwipsPerPixel;
    const double height = heightTwips_ >= 0 ? heightTwips_ : this->height() * TwipsPerPixel;
    const PanelArrangement a = arrangePanel(width, height, showLog_);
    const QColor active = systemColor(SystemColor::ButtonText);
    const QColor inactive = systemColor(SystemColor::InactiveCaption);

    // One branch is cast to QWidget because the conditional operator finds no common type for the
    // two view pointers by itself.
    QWidget* shown = a.logShown ? static_cast<QWidget*>(rtfLog_) : rtfInfo_;
    QWidget* hidden = a.logShown ? static_cast<QWidget*>(rtfInfo_) : rtfLog_;
    placeFrameChild(*header_[0], a.header0);
    placeFrameChild(*header_[1], a.header1);
    placeFrameChild(*shown, a.view);
    // The hidden view follows the new width but keeps its height; it gets its full place when it
    // is next shown.
    hidden->resize(toPixels(a.view, TwipsPerPixel).width, hidden->height());
    shown->show();
    hidden->hide();
    setBackColor(*header_[0], a.logShown ? inactive : active);
    setBackColor(*header_[1], a.logShown ? active : inactive);
    imgBtnLog_->setToolTip(ToggleTip);
    imgBtnLog_->setPixmap(a.logShown ? minimiseFace_ : maximiseFace_);
    if (!a.logShown)
        imgBtnPreview_->setToolTip(PreviewTip);
    placeFrameChild(*imgBtnLog_, a.imgBtnLog);
    placeFrameChild(*imgBtnPreview_, a.imgBtnPreview);
}

int SidePanel::ShowLog() const {
    return showLog_;
}

void SidePanel::rtfInfoInizializza() {
    // The prompt is plain text and takes the box's white.
    rtfInfo_->setPlainText(CellInfoPrompt);
    setBackColor(*lblStato_, Qt::black);
}

// The view and both boxes are filled whichever view is in front, so a later switch has only to
// show them.
void SidePanel::ShowCellStatus(const QString& description, int32_t relation, int16_t battle) {
    rtfInfo_->setPlainText(description);
    setRelationBox(*lblStato_, relation);
    setBattleBox(*lblBattaglia_, battle);
}

// The panel passes on the caller's document and makes no copy of its own.
void SidePanel::setLog(QTextDocument& rich1) {
    rtfLog_->setDocument(&rich1);
}

DescriptionView* SidePanel::rtfInfo() const {
    return rtfInfo_;
}
LogView* SidePanel::rtfLog() const {
    return rtfLog_;
}
QLabel* SidePanel::lblStato() const {
    return lblStato_;
}
QLabel* SidePanel::lblBattaglia() const {
    return lblBattaglia_;
}

void SidePanel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved(false);
}

// Reports a move over either viewport, with true only for the cell information. The event then
// goes on to the base class and is not consumed here, so the view can still use the same move for
// a drag selection.
bool SidePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove &&
        (watched == rtfInfo_->viewport() || watched == rtfLog_->viewport()))
        emit pointerMoved(watched == rtfInfo_->viewport());
    return QFrame::eventFilter(watched, event);
}

void SidePanel::placeFrameChild(QWidget& child, const TwipsRect& place) {
    const PixelRect r = toPixels(place, TwipsPerPixel);
    child.setGeometry(r.x, r.y, r.width, r.height);
}

}  // namespace vrk
