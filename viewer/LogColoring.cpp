#include "viewer/LogColoring.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "mapdraw/Cp1252.h"
#include "model/BattleLogColors.h"
#include "model/LogStyleSettings.h"
#include "viewer/LogView.h"

namespace vrk {

namespace {

// The log box keeps its style on itself: the font as its default font, the back colour (which no view
// shows) and whether a style has been given at all.
constexpr const char* StyledProperty = "vrkLogStyled";
constexpr const char* BackColorProperty = "vrkLogBackColor";

void storeStyle(QTextDocument& rich1, const LogStyleSettings& style) {
    // Nobody edits the log: there is nothing to undo, and its views lay out what they show.
    rich1.setUndoRedoEnabled(false);
    leaveUnlaidOut(rich1);
    QFont font = rich1.defaultFont();
    font.setFamily(fromCp1252(style.FontName));
    // A size Qt cannot take keeps the size the box has.
    if (style.FontSize > 0)
        font.setPointSizeF(style.FontSize);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    font.setStrikeOut(style.Strikethrough);
    rich1.setDefaultFont(font);
    rich1.setProperty(BackColorProperty, static_cast<int>(style.BackColor));
    rich1.setProperty(StyledProperty, true);
}

// Until a settings file is read the box has the built-in style.
void ensureStyled(QTextDocument& rich1) {
    if (!rich1.property(StyledProperty).toBool())
        storeStyle(rich1, LogStyleSettings{});
}

QTextCharFormat fontFormat(const QFont& font) {
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    return format;
}

// The log as the box holds it: decoded, with every line break (CR LF, or a lone CR or LF) one character. The
// breaks are line separators within one paragraph: a document adds lines to a paragraph for a fraction of
// what a paragraph of its own costs, and a log can run to a hundred thousand lines.
QString boxText(const std::string& logText) {
    QString text = fromCp1252(logText);
    // One pass in place: the box text is never longer than the decoded one.
    QChar* out = text.data();
    const QChar* in = out;
    const QChar* const end = out + text.size();
    while (in < end) {
        const QChar c = *in++;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && in < end && *in == QLatin1Char('\n'))
                ++in;
            *out++ = QChar::LineSeparator;
        } else {
            *out++ = c;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

// Positions of the CR of every CR LF pair, in ascending order.
std::vector<int> crLfPositions(const std::string& text) {
    std::vector<int> positions;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n')
            positions.push_back(static_cast<int>(i));
    return positions;
}

// A position of the CR LF text as a position of the box, where each pair is one character.
int boxPosition(const std::vector<int>& pairs, int position) {
    const auto before = std::lower_bound(pairs.begin(), pairs.end(), position) - pairs.begin();
    return position - static_cast<int>(before);
}

}  // namespace

bool ColorBattleLog(const std::string& logText, QTextDocument& rich1) {
    ensureStyled(rich1);
    const QString text = boxText(logText);
    // The document counts one character more than its text: the end of its last paragraph.
    if (rich1.characterCount() - 1 == text.size() && rich1.toRawText() == text)
        return false;

    // The colour of every character once the ranges have been applied in turn (a later one wins), as an
    // index into the colours met; 0 is white.
    std::vector<QRgb> colours = {0xffffff};
    std::vector<uint8_t> colourOf(static_cast<std::size_t>(text.size()), 0);
    const std::vector<int> pairs = crLfPositions(logText);
    const int textLength = static_cast<int>(logText.size());
    for (const ColorRange& range : battleLogColorRanges(logText)) {
        const int first = std::clamp(range.start, 0, textLength);
        const int last = std::clamp(range.start + std::max(range.length, 0), first, textLength);
        const int from = boxPosition(pairs, first);
        const int to = boxPosition(pairs, last);
        if (to <= from)
            continue;
        const QRgb rgb = range.rgb & 0xffffff;
        auto known = std::find(colours.begin(), colours.end(), rgb);
        if (known == colours.end()) {
            if (colours.size() > UINT8_MAX)
                continue;  // the log has two colours; a table this full cannot happen
            known = colours.insert(colours.end(), rgb);
        }
        std::fill(colourOf.begin() + from, colourOf.begin() + to,
                  static_cast<uint8_t>(known - colours.begin()));
    }

    // Every run of one colour gets its whole format: the font as the box's default font, and the colour. The
    // text goes in once, white, and each run of another colour is then given its format: an insert costs
    // far more than a change of format, and most of a log is white.
    std::vector<QTextCharFormat> formats;
    for (QRgb rgb : colours) {
        QTextCharFormat format = fontFormat(rich1.defaultFont());
        format.setForeground(QColor::fromRgb(rgb));
        formats.push_back(format);
    }
    rich1.setPlainText(QString());
    QTextCursor cursor(&rich1);
    cursor.beginEditBlock();
    cursor.insertText(text, formats[0]);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start + 1;
        while (end < text.size() && colourOf[end] == colourOf[start]) ++end;
        if (colourOf[start] != 0) {
            cursor.setPosition(static_cast<int>(start));
            cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
            cursor.setCharFormat(formats[colourOf[start]]);
        }
        start = end;
    }
    cursor.endEditBlock();
    return true;
}

void applyLogStyle(const LogStyleSettings& style, QTextDocument& rich1) {
    storeStyle(rich1, style);
    // A new font restyles the text already in the box; its colours stay.
    QTextCursor cursor(&rich1);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(fontFormat(rich1.defaultFont()));
}

int32_t logBackColor(QTextDocument& rich1) {
    ensureStyled(rich1);
    return rich1.property(BackColorProperty).toInt();
}

}  // namespace vrk
