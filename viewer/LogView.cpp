#include "viewer/LogView.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace vrk {

namespace {

// The layout a document falls back on lays out the whole text, and goes on doing so from a timer after
// every change; the log's views lay out what they show, so the document itself gets one that does
// nothing.
class NoDocumentLayout : public QAbstractTextDocumentLayout {
  public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

  protected:
    void documentChanged(int, int, int) override {}
};

}  // namespace

void leaveUnlaidOut(QTextDocument& document) {
    // A document's layout is its child; asking for it by documentLayout() would make the whole-text one.
    if (!document.findChild<QAbstractTextDocumentLayout*>(QString(), Qt::FindDirectChildrenOnly))
        document.setDocumentLayout(new NoDocumentLayout(&document));
}

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent) {
    // Lines wrap at the view's width, so only the vertical bar is ever needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    setFocusPolicy(Qt::WheelFocus);
}

void LogView::setDocument(QTextDocument* document) {
    if (document_ != document) {
        if (document_)
            disconnect(document_, nullptr, this, nullptr);
        document_ = document;
        if (document_) {
            leaveUnlaidOut(*document_);
            connect(document_, &QTextDocument::contentsChange, this, [this] { documentChanged(); });
        }
    }
    verticalScrollBar()->setValue(0);
    documentChanged();
}

QString LogView::toPlainText() const {
    return document_ ? document_->toPlainText() : QString();
}

int LogView::topBlock() const {
    return verticalScrollBar()->value();
}

double LogView::lineWidth() const {
    const double margin = document_ ? document_->documentMargin() : 0;
    return std::max(0.0, viewport()->width() - 2 * margin);
}

double LogView::layOut(const QTextBlock& block, QTextLayout& layout) const {
    // As a text edit breaks its paragraphs: at word boundaries, or anywhere in a word longer than a line.
    QTextOption option = document_->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(block.textDirection());
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    const double width = lineWidth();
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

void LogView::paintEvent(QPaintEvent* event) {
    if (!document_)
        return;
    if (rangeDirty_)
        updateScrollRange();
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const double margin = document_->documentMargin();
    const QRect area = event->rect();
    double y = topBlock() == 0 ? margin : 0;
    for (QTextBlock block = document_->findBlockByNumber(topBlock()); block.isValid() && y <= area.bottom();
         block = block.next()) {
        QTextLayout layout(block);
        const double height = layOut(block, layout);
        if (y + height >= area.top())
            layout.draw(&painter, QPointF(margin, y));
        y += height;
    }
}

void LogView::updateScrollRange() {
    rangeDirty_ = false;
    QScrollBar* bar = verticalScrollBar();
    if (!document_) {
        bar->setRange(0, 0);
        return;
    }
    // The last top paragraph is the first one from which the rest of the text fits in the view; only the
    // paragraphs of that last page are laid out to find it.
    const double room = viewport()->height();
    const double margin = document_->documentMargin();
    double height = margin;
    int lastTop = document_->blockCount();
    for (QTextBlock block = document_->lastBlock(); block.isValid(); block = block.previous()) {
        QTextLayout layout(block);
        height += layOut(block, layout);
        if (height > room)
            break;
        lastTop = block.blockNumber();
    }
    if (lastTop == 0 && height + margin > room)
        lastTop = 1;  // everything fits but the top margin
    lastTop = std::min(lastTop, document_->blockCount() - 1);
    const int lastPage = document_->blockCount() - lastTop;
    bar->setPageStep(std::max(1, lastPage));
    bar->setRange(0, lastTop);
}

void LogView::documentChanged() {
    rangeDirty_ = true;
    if (isVisible())
        viewport()->update();
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    rangeDirty_ = true;
    if (isVisible())
        updateScrollRange();
}

void LogView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (rangeDirty_)
        updateScrollRange();
}

void LogView::scrollContentsBy(int, int) {
    viewport()->update();
}

void LogView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_Up:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Down:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

}  // namespace vrk
