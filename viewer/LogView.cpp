#include "viewer/LogView.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "viewer/TextLines.h"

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

bool isLineBreak(QChar c) {
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

// Where each line of a document starts, with the document's text and the format of every run: found once
// per change of the document, when a view first needs them, and shared by all its views. Kept as the
// document's child, so that it goes with it.
class LogLines : public QObject {
  public:
    static LogLines& of(QTextDocument& document) {
        LogLines* lines = nullptr;
        for (QObject* child : document.children())
            if ((lines = dynamic_cast<LogLines*>(child)))
                break;
        if (!lines)
            lines = new LogLines(document);
        if (lines->stale_)
            lines->index(document);
        return *lines;
    }

    int count() const { return static_cast<int>(lines_.size()); }
    int length() const { return static_cast<int>(text_.size()); }
    // Where the line starts in the document, and how many characters it has before its break.
    int start(int line) const { return lines_[line].start; }
    int size(int line) const { return lines_[line].end - lines_[line].start; }
    QString text(int line) const {
        return text_.mid(lines_[line].start, lines_[line].end - lines_[line].start);
    }
    // The formats of the line's runs, from its start.
    QList<QTextLayout::FormatRange> formats(int line) const {
        QList<QTextLayout::FormatRange> formats;
        const int from = lines_[line].start, to = lines_[line].end;
        auto run = std::upper_bound(runs_.begin(), runs_.end(), from,
                                    [](int position, const Run& r) { return position < r.start + r.length; });
        for (; run != runs_.end() && run->start < to; ++run) {
            const int first = std::max(run->start, from), last = std::min(run->start + run->length, to);
            formats.push_back({first - from, last - first, run->format});
        }
        return formats;
    }
    // The format of the line's break (or of its last character, for the last line): it gives an empty line
    // its height.
    QTextCharFormat breakFormat(int line) const {
        const int at = std::min(lines_[line].end, static_cast<int>(text_.size()) - 1);
        auto run = std::upper_bound(runs_.begin(), runs_.end(), at,
                                    [](int position, const Run& r) { return position < r.start + r.length; });
        return run != runs_.end() ? run->format : QTextCharFormat();
    }
    // The text from one position to another as the document's plain text gives it.
    QString plainText(int from, int to) const {
        QString text = text_.mid(from, to - from);
        for (QChar& c : text)
            if (isLineBreak(c))
                c = QLatin1Char('\n');
            else if (c == QChar::Nbsp)
                c = QLatin1Char(' ');
        return text;
    }

  private:
    struct Run {
        int start, length;
        QTextCharFormat format;
    };
    // A line's characters, its break excluded.
    struct Span {
        int start, end;
    };
    // A line this long is shown as lines of at most this many characters, each ended at its last blank if
    // it has one: a report's log can join a whole file of text into one line, and laying that out for every
    // paint would stall the window. The lines of a real log are far shorter.
    static constexpr int MaxShownLine = 4000;

    explicit LogLines(QTextDocument& document) : QObject(&document) {
        connect(&document, &QTextDocument::contentsChange, this, [this] { stale_ = true; });
    }

    void index(const QTextDocument& document) {
        stale_ = false;
        text_ = document.toRawText();
        lines_.clear();
        const int size = static_cast<int>(text_.size());
        for (int start = 0;;) {
            int end = start;
            while (end < size && end - start < MaxShownLine && !isLineBreak(text_[end])) ++end;
            if (end < size && !isLineBreak(text_[end])) {
                // Cut short: after the last blank, if there is one.
                int blank = end;
                while (blank > start && text_[blank - 1] != QLatin1Char(' ')) --blank;
                if (blank > start)
                    end = blank;
                lines_.push_back({start, end});
                start = end;
                continue;
            }
            lines_.push_back({start, end});
            if (end >= size)
                break;
            start = end + 1;
        }
        runs_.clear();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (const QTextFragment fragment = it.fragment(); fragment.isValid())
                    runs_.push_back({fragment.position(), fragment.length(), fragment.charFormat()});
            // The paragraph's end takes the format of the paragraph's characters.
            if (block.next().isValid())
                runs_.push_back({block.position() + block.length() - 1, 1, block.next().charFormat()});
        }
    }

    bool stale_ = true;
    QString text_;
    std::vector<Span> lines_;
    std::vector<Run> runs_;
};

void leaveUnlaidOut(QTextDocument& document) {
    // A document's layout is its child; asking for it by documentLayout() would make the whole-text one.
    if (!document.findChild<QAbstractTextDocumentLayout*>(QString(), Qt::FindDirectChildrenOnly))
        document.setDocumentLayout(new NoDocumentLayout(&document));
}

LogView::LogView(QWidget* parent) : SelectableTextView(parent) {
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

int LogView::topLine() const {
    return verticalScrollBar()->value();
}

double LogView::layOut(const LogLines& lines, int line, QTextLayout& layout) const {
    layout.setText(lines.text(line));
    layout.setFont(lines.breakFormat(line).font().resolve(document_->defaultFont()));
    layout.setFormats(lines.formats(line));
    // As a text edit breaks its paragraphs: at word boundaries, or anywhere in a word longer than a line.
    QTextOption option = document_->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    return layOutLines(layout, std::max(0.0, viewport()->width() - 2 * document_->documentMargin()));
}

void LogView::paintEvent(QPaintEvent* event) {
    if (!document_ || document_->isEmpty())
        return;
    if (rangeDirty_)
        updateScrollRange();
    const LogLines& lines = LogLines::of(*document_);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const double margin = document_->documentMargin();
    const QRect area = event->rect();
    double y = topLine() == 0 ? margin : 0;
    for (int line = topLine(); line < lines.count() && y <= area.bottom(); ++line) {
        QTextLayout layout;
        const double height = layOut(lines, line, layout);
        if (y + height >= area.top())
            layout.draw(&painter, QPointF(margin, y), highlightIn(lines.start(line), lines.size(line)));
        y += height;
    }
}

int LogView::textLength() const {
    return document_ ? LogLines::of(*document_).length() : 0;
}

QString LogView::plainText(int from, int to) const {
    return document_ ? LogLines::of(*document_).plainText(from, to) : QString();
}

int LogView::positionAt(QPointF point) const {
    if (!document_ || document_->isEmpty())
        return 0;
    // The lines are found as the paint places them.
    const LogLines& lines = LogLines::of(*document_);
    const double margin = document_->documentMargin();
    double y = topLine() == 0 ? margin : 0;
    for (int line = topLine();; ++line) {
        QTextLayout layout;
        const double height = layOut(lines, line, layout);
        if (point.y() < y + height || line + 1 == lines.count())
            return lines.start(line) + vrk::positionAt(layout, point - QPointF(margin, y));
        y += height;
    }
}

void LogView::updateScrollRange() {
    rangeDirty_ = false;
    QScrollBar* bar = verticalScrollBar();
    if (!document_ || document_->isEmpty()) {
        bar->setRange(0, 0);
        return;
    }
    // The last top line is the first from which the rest of the text fits in the view; only the lines of
    // that last page are laid out to find it.
    const LogLines& lines = LogLines::of(*document_);
    const double room = viewport()->height();
    const double margin = document_->documentMargin();
    double height = margin;
    int lastTop = lines.count();
    for (int line = lines.count() - 1; line >= 0; --line) {
        QTextLayout layout;
        height += layOut(lines, line, layout);
        if (height > room)
            break;
        lastTop = line;
    }
    if (lastTop == 0 && height + margin > room)
        lastTop = 1;  // everything fits but the top margin
    lastTop = std::min(lastTop, lines.count() - 1);
    bar->setPageStep(std::max(1, lines.count() - lastTop));
    bar->setRange(0, lastTop);
}

void LogView::documentChanged() {
    clearSelection();
    viewport()->update();
    if (rangeDirty_)
        return;
    rangeDirty_ = true;
    // A shown view finds its new range once the change is complete, before it paints; a hidden one when it
    // is shown.
    if (isVisible())
        QTimer::singleShot(0, this, [this] {
            if (rangeDirty_)
                updateScrollRange();
        });
}

void LogView::resizeEvent(QResizeEvent* event) {
    SelectableTextView::resizeEvent(event);
    rangeDirty_ = true;
    if (isVisible())
        updateScrollRange();
}

void LogView::showEvent(QShowEvent* event) {
    SelectableTextView::showEvent(event);
    if (rangeDirty_)
        updateScrollRange();
}

void LogView::scrollContentsBy(int, int) {
    viewport()->update();
}

}  // namespace vrk
