/*
 * Checks how a battle log is put into a text document with its victories green and its defeats
 * orange, and how the font settings apply to it. The tests colour a log, then walk the document's
 * fragments and reduce them to runs of coloured text, or to one common style, for comparison. The
 * document carries state between calls: a log equal to the present one is not written again, and a
 * style stays in force for later logs. Tests that need a clean start therefore use a new document.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <string>
#include <utility>
#include <vector>

#include "model/LogStyleSettings.h"
#include "viewer/LogColoring.h"

namespace vrk {
namespace {

// Colours without an alpha byte, as colouredCharacters delivers them.
constexpr QRgb Green = 0x00ff00, Orange = 0xff8000, White = 0xffffff;
constexpr QRgb LineBreak = 0xffffffff;  // stands for the colour of a line break, which shows nowhere

std::string fixture(const char* name) {
    QFile file(QStringLiteral(VRK_FIXTURE_DIR "/viewer/") + name);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A file that does
    // not open yields an empty string, and the calling test goes on with that.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

struct ColouredRun {
    QString text;
    QRgb rgb;
    bool operator==(const ColouredRun&) const = default;
};
// Lets gtest print a run as its colour and text when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ColouredRun& run) {
    return out << std::hex << run.rgb << " \"" << run.text.toStdString() << '"';
}

// Every character of the document with its text colour; a line break (a paragraph's end or a line
// separator) is "\n" and belongs to the run around it when the text on both sides has the same colour (its
// own colour shows nowhere).
std::vector<std::pair<QChar, QRgb>> colouredCharacters(const QTextDocument& document) {
    std::vector<std::pair<QChar, QRgb>> characters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The break is added before each paragraph except the first, so n paragraphs give n - 1
        // breaks, with none at the end.
        if (block != document.begin())
            characters.push_back({QLatin1Char('\n'), LineBreak});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Masking out the alpha byte also ensures that no real character can have the value of
            // LineBreak, which has that byte set.
            const QRgb rgb = fragment.charFormat().foreground().color().rgb() & 0xffffff;
            for (QChar c : fragment.text())
                if (c == QChar::LineSeparator)
                    characters.push_back({QLatin1Char('\n'), LineBreak});
                else
                    characters.push_back({c, rgb});
        }
    }
    return characters;
}

// The stretches of the document in any colour but white, in text order.
std::vector<ColouredRun> colouredRuns(const QTextDocument& document) {
    const auto characters = colouredCharacters(document);
    std::vector<ColouredRun> runs;
    // True while the last run may still be extended; it is set only after a run was added, so
    // runs.back() exists whenever it is true.
    bool open = false;
    for (size_t i = 0; i < characters.size(); ++i) {
        const auto [c, rgb] = characters[i];
        if (rgb == LineBreak) {
            // Looks one character ahead: the break joins the run only if the next character has
            // the run's colour. Two breaks in a row end the run, because the next entry is then a
            // LineBreak itself.
            open = open && i + 1 < characters.size() && characters[i + 1].second == runs.back().rgb;
            if (open)
                runs.back().text += c;
        } else if (rgb == White) {
            open = false;
        } else if (open && runs.back().rgb == rgb) {
            runs.back().text += c;
        } else {
            // Reached on a change of colour or after white text, so two runs of one colour with
            // white between them stay separate.
            runs.push_back({QString(c), rgb});
            open = true;
        }
    }
    return runs;
}

TEST(ColorBattleLog, ColoursTheBattlesOfAnItalianLog) {
    QTextDocument rich1;
    const std::string log = fixture("log_italian.txt");
    EXPECT_TRUE(ColorBattleLog(log, rich1));
    // The document keeps every character of the log; only the CR LF line ends come back as LF.
    EXPECT_EQ(rich1.toPlainText(), QString::fromStdString(log).replace("\r\n", "\n"));
    // Both endings amount to 14 characters from the start of "inflitt": "inflitti 120, " and
    // "inflitte 40, s". The range is cut by count and not at a word's end, which is why the second
    // stops inside a word.
    const std::vector<ColouredRun> expected = {
        // through the 6th character after "inflitti"
        {"VITTORIA contro NORDICI in (C,2): perdite inflitti 120, ", Green},
        // through the 7th character after "inflitt"
        {"SCONFITTA contro GHIACCIO in (D,5): danni inflitte 40, s", Orange},
    };
    EXPECT_EQ(colouredRuns(rich1), expected);
}

TEST(ColorBattleLog, ColoursTheBattlesOfAnEnglishLog) {
    QTextDocument rich1;
    EXPECT_TRUE(ColorBattleLog(fixture("log_english.txt"), rich1));
    // "infli" and 11 more characters make 16: "inflicted 300 lo", "inflicted 12 los" and
    // "inflicted 3 loss".
    const std::vector<ColouredRun> expected = {
        // From "ATTACK", through the 11th character after "infli".
        {"ATTACK VICTORY against NORTH in (C,2): you inflicted 300 lo", Green},
        {"DEFEAT against SOUTH in (D,4): you inflicted 12 los", Orange},
        // "ATTACK DEFEAT" with no blank after it.
        {"ATTACK DEFEAT: the city of Vandor (E,5) held, you inflicted 3 loss", Orange},
    };
    EXPECT_EQ(colouredRuns(rich1), expected);
}

TEST(ColorBattleLog, OverlapsLetterCaseAndLinesInsideARange) {
    struct Case {
        const char* name;
        std::string log;
        std::vector<ColouredRun> runs;
    };
    // Where ranges overlap, the one coloured later wins. In the Italian pass the defeat takes over
    // from SCONFITTA onward, and only the start of the victory stays green. The English pass comes
    // second, and its "infli" also matches the Italian "inflitti": "inflitti 9, infl" is 16
    // characters. A battle keyword with no such word after it stays white.
    const Case cases[] = {
        {"lower-case keyword",
         "la vittoria: nemici inflitti 5 morti oggi",
         {{"vittoria: nemici inflitti 5 mor", Green}}},
        {"mixed-case English keywords",
         "Attack Victory: Inflicted 8 losses, then more text",
         {{"Attack Victory: Inflicted 8 loss", Green}}},
        {"a later range of the same pass wins",
         "VITTORIA (A,1) SCONFITTA (A,2) inflitti 9 e inflitte 4 fine del turno",
         {{"VITTORIA (A,1) ", Green}, {"SCONFITTA (A,2) inflitti 9 e i", Orange}}},
        {"the English pass overwrites the Italian one",
         "VITTORIA in (A,1): DEFEAT in (A,2), inflitti 9, inflicted 8 losses",
         {{"VITTORIA in (A,1): ", Green}, {"DEFEAT in (A,2), inflitti 9, infl", Orange}}},
        {"a range across a line break, after a code-page letter",
         "Citt\xe0\r\nVITTORIA\r\ninflitti 1 punto in pi\xf9",
         {{"VITTORIA\ninflitti 1 pun", Green}}},
        {"no keyword", "Nessuna battaglia\r\nin questo turno", {}},
        {"a keyword that no key word follows",
         "VITTORIA: inflitti 3 perdite.\r\nPoi SCONFITTA senza danni.",
         {{"VITTORIA: inflitti 3 per", Green}}},
        {"a range cut short by the end of the log", "VICTORY: infli", {{"VICTORY: infli", Green}}},
        {"a range that ends exactly at a line end keeps its last character",
         "Turno 3\r\nVITTORIA: inflitti 12345\r\nPoi niente",
         {{"VITTORIA: inflitti 12345", Green}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument rich1;
        // True even for a log without keywords: the result says that the text was replaced, not
        // that something was coloured.
        EXPECT_TRUE(ColorBattleLog(c.log, rich1));
        EXPECT_EQ(colouredRuns(rich1), c.runs);
    }
}

TEST(ColorBattleLog, DecodesTheCodePage) {
    QTextDocument rich1;
    // \x96 is an en dash in code page 1252 but a control character in Latin-1, so this text tells
    // the two decodings apart.
    ColorBattleLog("Citt\xe0 di Vandor \x96 Morti: 3", rich1);
    EXPECT_EQ(rich1.toPlainText(), QString::fromUtf8("Città di Vandor – Morti: 3"));
}

TEST(ColorBattleLog, TheSameLogAgainChangesNothing) {
    QTextDocument rich1;
    const std::string log = fixture("log_italian.txt");
    ASSERT_TRUE(ColorBattleLog(log, rich1));
    // Mark a character, so that any rewrite would show.
    QTextCursor mark(&rich1);
    mark.setPosition(0);
    // Moving the position while the anchor stays selects the first character only.
    mark.setPosition(1, QTextCursor::KeepAnchor);
    QTextCharFormat blue;
    blue.setForeground(QColor(Qt::blue));
    mark.mergeCharFormat(blue);

    // False reports that the document already holds this log and was left alone; the blue
    // character below confirms it.
    EXPECT_FALSE(ColorBattleLog(log, rich1));
    EXPECT_EQ(colouredCharacters(rich1).front().second, 0x0000ffu);

    // A different log replaces text and colours.
    EXPECT_TRUE(ColorBattleLog(fixture("log_english.txt"), rich1));
    EXPECT_TRUE(rich1.toPlainText().startsWith("Your troops"));
    // The new text does not inherit the blue mark from the character that stood first before.
    EXPECT_EQ(colouredCharacters(rich1).front().second, White);
    EXPECT_EQ(colouredRuns(rich1).size(), 3u);
}

TEST(ColorBattleLog, AnEmptyLogOnAFreshBoxChangesNothing) {
    QTextDocument rich1;
    // A fresh document is empty and so already equals an empty log, which makes this the same case
    // as repeating a log.
    EXPECT_FALSE(ColorBattleLog("", rich1));
    EXPECT_TRUE(rich1.isEmpty());
}

// ---- the text style -----------------------------------------------------------------------------------

struct Style {
    QString family;
    // The sizes used here, such as 8.25 and 12.5, are exact in binary, so comparing them with ==
    // is reliable.
    double size;
    bool bold, italic, underline, strikeOut;
    bool operator==(const Style&) const = default;
};
// Prints the size and only those attributes that are set, for gtest's failure messages.
std::ostream& operator<<(std::ostream& out, const Style& s) {
    return out << s.family.toStdString() << ' ' << s.size << (s.bold ? " bold" : "")
               << (s.italic ? " italic" : "") << (s.underline ? " underline" : "")
               << (s.strikeOut ? " strike" : "");
}

// The style of every character; the test fails when two characters differ.
Style styleOfText(const QTextDocument& document) {
    std::vector<Style> styles;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Takes the font from the character format, so it sees what is set on the text and not
            // the document's default font.
            const QFont f = it.fragment().charFormat().font();
            styles.push_back(
                {f.family(), f.pointSizeF(), f.bold(), f.italic(), f.underline(), f.strikeOut()});
        }
    EXPECT_FALSE(styles.empty());
    for (const Style& s : styles) EXPECT_EQ(s, styles.front());
    // EXPECT does not stop the function, so an empty document has to be handled here before
    // front() is used.
    return styles.empty() ? Style{} : styles.front();
}

TEST(LogStyle, WithoutASettingsFileTheLogIsWhiteBoldArial) {
    QTextDocument rich1;
    ColorBattleLog("Nessuna battaglia\r\nin questo turno", rich1);
    EXPECT_EQ(styleOfText(rich1), (Style{"Arial", 8.25, true, false, false, false}));
    // No battle keyword occurs in this text, so nothing but white is allowed apart from the line
    // break.
    for (auto [character, rgb] : colouredCharacters(rich1)) EXPECT_TRUE(rgb == White || rgb == LineBreak);
    EXPECT_EQ(logBackColor(rich1), 0xff0000);
}

TEST(LogStyle, SettingsGiveTheFontOfTheNextLogAndKeepTheBackColourAside) {
    QTextDocument rich1;
    LogStyleSettings courier;
    courier.FontName = "Courier New";
    courier.FontSize = 10;
    courier.Bold = false;
    courier.BackColor = 0x00ff00;
    // Applied while the document is still empty: the style has to be kept and used when the next
    // log is written.
    applyLogStyle(courier, rich1);
    ColorBattleLog(fixture("log_italian.txt"), rich1);
    EXPECT_EQ(styleOfText(rich1), (Style{"Courier New", 10, false, false, false, false}));
    EXPECT_EQ(colouredRuns(rich1).size(), 2u);
    EXPECT_EQ(logBackColor(rich1), 0x00ff00);
    // The back colour can be read through logBackColor but is not written into the text's own
    // formatting.
    EXPECT_FALSE(rich1.toHtml().contains("background"));

    // The style stays for later logs until another file is read.
    ColorBattleLog(fixture("log_english.txt"), rich1);
    EXPECT_EQ(styleOfText(rich1), (Style{"Courier New", 10, false, false, false, false}));
}

TEST(LogStyle, ANewStyleRestylesTheTextInTheBoxAndKeepsItsColours) {
    QTextDocument rich1;
    ColorBattleLog(fixture("log_english.txt"), rich1);
    LogStyleSettings all;
    all.FontName = "Times New Roman";
    all.FontSize = 12.5;
    all.Bold = false;
    all.Italic = all.Underline = all.Strikethrough = true;
    applyLogStyle(all, rich1);
    // No log is written after applyLogStyle here, so the new font must have reached the characters
    // already in the document.
    EXPECT_EQ(styleOfText(rich1), (Style{"Times New Roman", 12.5, false, true, true, true}));
    // Still the three coloured battles of the English log: restyling changes the font and leaves
    // the text colours as they were.
    EXPECT_EQ(colouredRuns(rich1).size(), 3u);

    LogStyleSettings noSize = all;
    noSize.FontSize = 0;  // a size no font can have keeps the current one
    applyLogStyle(noSize, rich1);
    // The size stays at the 12.5 set just before and does not fall back to a default.
    EXPECT_EQ(styleOfText(rich1).size, 12.5);
}

}  // namespace
}  // namespace vrk
