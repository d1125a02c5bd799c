#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/GameLog.h"
#include "model/MovementEntries.h"

using namespace vrk;

namespace {

// The log section of a report: the given lines, then the end marker.
GameModel parseLog(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    text += "<<<CITTA>>>\r\n\"after\"";
    GameModel m;
    ValueReader in(text);
    auto error = ParseGameLog(in, m);
    EXPECT_FALSE(error) << error->toString();
    std::string_view next;
    EXPECT_EQ(in.readText(next), ReadStatus::Ok);
    EXPECT_EQ(next, "after") << "the log must end right after its marker";
    return m;
}

}  // namespace

TEST(GameLog, BuildsThePlainLogFromTheValues) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string log;
    } cases[] = {
        {"empty and blank values add nothing", {"", "   ", "\"   \""}, ""},
        {"tags add nothing", {"<B></B><BR>"}, ""},
        {"commas split a line into values joined by blanks",
         {"Turno 3, notte,  nebbia"},
         "Turno 3 notte nebbia "},
        {"a quoted value keeps its commas", {"\"Turno 3, notte\""}, "Turno 3, notte "},
        {"a result starts two lines down",
         {"Turno 3", "<B>VITTORIA a Valforte (D 7)</B>"},
         "Turno 3 \r\n\r\nVITTORIA a Valforte (D 7) "},
        {"a total starts a line indented by four", {"Turno 3", "Morti: 120"}, "Turno 3 \r\n    Morti: 120 "},
        {"blanks around a quoted value with tags go",
         {"Turno 3", "\"  <B>VICTORY</B>  \""},
         "Turno 3 \r\n\r\nVICTORY "},
        {"a movement starts a line", {"Turno 3", "Your troop left"}, "Turno 3 \r\nYour troop left "},
        {"line breaks at the very start are removed",
         {"SCONFITTA", "Deads: 4"},
         "SCONFITTA \r\n    Deads: 4 "},
        {"result prefixes are compared with case", {"Turno 3", "victory"}, "Turno 3 victory "},
        {"a prefix of nine bytes is compared to its ninth",
         {"Turno 3", "SCONFITTO a Valforte", "\"SCONFITTO\"", "SCONFITT"},
         "Turno 3 SCONFITTO a Valforte SCONFITTO SCONFITT "},
        {"only blanks are removed around a value, not tabs",
         {"Turno 3", " \tVITTORIA (A 1)", "\" \tDEFEAT\t \""},
         "Turno 3 \tVITTORIA (A 1) \tDEFEAT\t "},
        {"a > inside the text stays", {"a>b <I>c"}, "a>b  c "},
        {"a > at the start of the remainder goes", {"<B>>x"}, "x "},
        {"> then < gives a lone blank", {"></B>"}, " "},
        {"a lone > gives a lone blank", {">", "x>"}, " x> "},
        {"a # line is dropped", {"#--------", "x"}, "x "},
        {"> then # is not dropped", {">#7"}, "#7 "},
        {"a # right after a tag drops the rest too", {"a<B>#1"}, "a "},
        {"an unclosed tag drops the rest of the value", {"abc<FONT COLOR=red", "d"}, "abc d "},
        {"every chunk before <BR>Sold is a movement",
         {"Turno 3", "x<I>y</I><br>soldati: 5"},
         "Turno 3 \r\nx \r\ny soldati: 5 "},
        {"the marker with more text is not the marker", {"<<<CITTA>>> extra"}, "> extra "},
        {"an empty tag", {"a<>b"}, "a b "},
        {"a # right after a first tag drops the rest", {"<B>#1"}, ""},
        {"a # after a tag stays when a tag follows it", {"<B>#1</B>"}, "#1 "},
        {"a chunk between a tag and <BR>Sold is a movement",
         {"Turno 3", "<I>x<BR>Soldati: 5"},
         "Turno 3 \r\nx Soldati: 5 "},
        {"chunks on both sides of a closing tag", {"<I>x</I>y", "<I>x</I>y>"}, "x y x y> "},
        {"a chunk between a tag and <BR>Sold, and a > at the end",
         {"Turno 3", "<I>x<BR>Soldati: 5>"},
         "Turno 3 \r\nx Soldati: 5> "},
        {"a closing tag left open", {"<I>x</I", "d"}, "x d "},
        {"a closing tag with another inside", {"<I>x</I<B>"}, "x "},
        {"two tags and nothing between them", {"<B></B>", "<B>"}, ""},
        {"a lone < at the end of a value", {"abc<", "d"}, "abc d "},
        {"a <BR>Sold that begins inside another tag",
         {"Turno 3", "x<I<BR>Soldati: 5"},
         "Turno 3 \r\nx Soldati: 5 "},
        {"a <BR>Sold after more chunks than a value usually has",
         {"Turno 3",
          [] {
              std::string v;
              for (int i = 0; i < 20; ++i) v += "w<B>";
              return v + "<BR>Soldati: 5";
          }()},
         [] {
             std::string log = "Turno 3 ";
             for (int i = 0; i < 20; ++i) log += "\r\nw ";
             return log + "Soldati: 5 ";
         }()},
    };
    for (const Case& c : cases) EXPECT_EQ(parseLog(c.lines).LogText, c.log) << c.what;
}

TEST(GameLog, TagsAndTheSoldiersTagAreFoundAtEveryOffsetOfTheScan) {
    // Text in front of a tag, or behind one, of every length across the 8- and 16-byte steps of the scans.
    // The value on its own, and as a quoted line of a log, with blanks around it or without, which is read
    // and copied in one pass when it holds no tag.
    auto logOf = [](const std::string& value) {
        GameModel m;
        appendLogValue(value, m);
        for (const std::string& line : {"\"  " + value + " \"", "\"" + value + "\"", "\"" + value + "  \""})
            EXPECT_EQ(parseLog({"t", line, "u"}).LogText, "t " + m.LogText + "u ") << line;
        return m.LogText;
    };
    for (std::size_t a = 0; a <= 40; ++a) {
        const std::string x(a, 'x');
        const std::string chunk = a ? x + " " : "";
        EXPECT_EQ(logOf(x + "<"), chunk) << "a lone < after " << a;
        EXPECT_EQ(logOf(x + "<I>y"), chunk + "y ") << "a tag after " << a;
        EXPECT_EQ(logOf(x + "<I" + std::string(a, 'i') + ">y"), chunk + "y ") << "a long tag after " << a;
        const std::string moved = a ? "\r\n" + x + " " : "";
        for (const char* tag : {"<BR>Sold", "<br>sOLD", "<Br>SoLd"})
            EXPECT_EQ(logOf(x + tag + "ati: 5"), moved + (tag + 4) + "ati: 5 ") << tag << " after " << a;
        EXPECT_EQ(logOf(x + "<I<BR>Soldati: 5"), moved + "Soldati: 5 ") << "inside a tag after " << a;
        // Text of every length without a tag, and after a tag, which are copied while they are searched.
        EXPECT_EQ(logOf(x), chunk) << "no tag in " << a;
        EXPECT_EQ(logOf("<I>" + x), chunk) << "a tag in front of " << a;
        EXPECT_EQ(logOf("<I>" + x + "</I>"), chunk) << "tags around " << a;
        EXPECT_EQ(logOf("<I>" + x + "<BR>Soldati: 5"), moved + "Soldati: 5 ") << "between tags, " << a;
        for (const char* nearMiss : {"<BR>Solt", "<BR Sold>", "<BR>Sol"})
            EXPECT_EQ(logOf(x + nearMiss),
                      chunk + (nearMiss[3] == '>' ? std::string(nearMiss + 4) + " " : ""))
                << nearMiss << " after " << a;
    }
}

TEST(GameLog, ALogLongerThanItsValuesIsKeptWhole) {
    // Each total adds a line break and an indent: the log outgrows the room taken for it at the start.
    const std::vector<std::string> lines(3000, "Morti");
    std::string expected = "    Morti ";  // only the line break at the very start goes
    for (std::size_t i = 1; i < lines.size(); ++i) expected += "\r\n    Morti ";
    const std::string log = parseLog(lines).LogText;
    EXPECT_EQ(log.size(), expected.size());
    EXPECT_TRUE(log == expected);
}

TEST(GameLog, QuotedValuesOfEveryShapeAreReadAsTheGeneralReaderReadsThem) {
    const std::string longText(3000, 'w');
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string log;
    } cases[] = {
        {"a total, its class found before its end", {"t", "\"Morti: 5\""}, "t \r\n    Morti: 5 "},
        {"a value shorter than a prefix it begins", {"t", "\"Mort\"", "\"A new  \""}, "t Mort A new "},
        {"values side by side on one line", {"\"a\",\"b\",c"}, "a b c "},
        {"a quoted value longer than the one-pass search", {"\"" + longText + "\""}, longText + " "},
        {"a quoted value across a line end", {"\"a", "b\""}, "a\r\nb "},
        {"text between the closing quote and the separator", {"\"a\"xy,b", "\"<I>x\"yz,c"}, "a b x c "},
        {"a tab in front stays", {"t", "\"\tVICTORY\""}, "t \tVICTORY "},
        {"a quoted # line is dropped", {"\"#-----\"", "x"}, "x "},
        {"a quoted > in front goes", {"\">x\""}, "x "},
    };
    // Each case is read near the end of the file and also with a long "#" line after it, which adds nothing
    // to the log: a reader that looks ahead takes only the latter.
    const std::string farFromTheEnd = "#" + std::string(300, '-');
    for (Case& c : cases) {
        EXPECT_EQ(parseLog(c.lines).LogText, c.log) << c.what;
        c.lines.push_back(farFromTheEnd);
        EXPECT_EQ(parseLog(c.lines).LogText, c.log) << c.what << ", far from the end";
    }

    // Values of every shape around a tag, quoted, read as the general path reads them on their own, blanks
    // around them removed, near the file's end and far from it.
    std::vector<std::string> values = {"<B>#1",
                                       "<B>#1</B>",
                                       "<B>>x",
                                       "<I>x</I>y",
                                       "<I>x</I>y>",
                                       "<I>x</I",
                                       "<I>x</I<B>",
                                       "<B></B>",
                                       "<B>",
                                       "<I>   ",
                                       "<I> x ",
                                       "<I>x </I>  ",
                                       "<I>x<BR>Soldati: 5>",
                                       "<I>x<BR>Soldati: 5",
                                       "<I<B>x",
                                       "<BR>Morti: 5",
                                       "<B>VITTORIA</B>",
                                       "<B>Morti</B",
                                       "Morti<B>",
                                       "x>y",
                                       "<>x",
                                       "<I>x</I>\t",
                                       "<I>x</I>\r\ny",
                                       "<I>x<\r",
                                       "<I>x\r\ny",
                                       "<\rx"};
    // Long values, whose tags, closing quote or both lie beyond the first few blocks of the scans.
    for (std::size_t n = 40; n <= 140; ++n) {
        values.push_back("<I>" + std::string(n, 'x') + "</I>");
        values.push_back("<BR>" + std::string(n, 'x'));
        values.push_back("<FONT COLOR=#808080>" + std::string(n, 'x') + "</FONT>");
    }
    for (const std::string& value : values) {
        GameModel m;
        appendLogValue(value.substr(0, value.find_last_not_of(' ') + 1), m);
        const std::string expected = "t " + m.LogText + "u ";
        EXPECT_EQ(parseLog({"t", "\"" + value + "\"", "u"}).LogText, expected) << value;
        EXPECT_EQ(parseLog({"t", "\"" + value + "\"", "u", farFromTheEnd}).LogText, expected) << value;
    }

    // A line end inside a quoted value with tags still counts as a line, wherever it is.
    for (const char* value : {"\"<I>x</I\r \"", "\"<I>x<\r\"", "\"<\rx\"", "\"<I>x</I>\ry\"",
                              "\"<I>x\ry</I>\"", "\"<BR>x\ry\""}) {
        for (const std::string& after : {std::string(), farFromTheEnd + "\r\n"}) {
            const std::string text = std::string(value) + "\r\n" + after + "<<<CITTA>>>\r\n\"after\"";
            GameModel m;
            ValueReader in(text);
            ASSERT_FALSE(ParseGameLog(in, m)) << value;
            std::string_view next;
            EXPECT_EQ(in.readText(next), ReadStatus::Ok);
            EXPECT_EQ(in.last().line, after.empty() ? 4 : 5) << value;
        }
    }

    // The end marker quoted, as a report writes it, ends the log too.
    {
        GameModel m;
        ValueReader in("\"a\"\r\n\"<<<CITTA>>>\"\r\n\"after\"");
        ASSERT_FALSE(ParseGameLog(in, m));
        EXPECT_EQ(m.LogText, "a ");
    }

    // A quoted value that the file ends right after, and one that it ends inside.
    for (const char* text : {"\"a\"", "\"abc"}) {
        GameModel m;
        ValueReader in(text);
        EXPECT_TRUE(ParseGameLog(in, m)) << text;
    }
}

TEST(GameLog, AValueOfALoneGreaterThanIsReadWithinItsOwnBytes) {
    // The value alone in a buffer of its own size, so that a read past its end is caught.
    const std::unique_ptr<char[]> value(new char[1]{'>'});
    GameModel m;
    appendLogValue(std::string_view(value.get(), 1), m);
    EXPECT_EQ(m.LogText, " ");
}

TEST(GameLog, MovementsFillTheListAndAllTroopsFollowsTwoOrMore) {
    const std::string italian = "\"La tua truppa Lupi Grigi si e' mossa a: NNE fino a: C 12\"";
    const std::string english =
        "\"Your troop Grey Wolves moved along the path: ES up to: D 5<BR>Soldiers: 80\"";

    GameModel one = parseLog({"Turno 3", italian});
    EXPECT_EQ(one.MoveCount, 1);
    EXPECT_EQ(one.MovementItems, std::vector<std::string>{"Lupi Grigi"});

    // The English line's row is followed directly by a tag, so that line adds no entry, yet its text stays.
    GameModel two =
        parseLog({italian, english, "\"Your troop Grey Wolves moved along the path: ES up to: D 5 \""});
    EXPECT_EQ(two.MoveCount, 2);
    EXPECT_EQ(two.MovementItems, (std::vector<std::string>{"Lupi Grigi", "Grey Wolves", "All Troops"}));
    EXPECT_EQ(two.Movements[1].Path, "ES");
    EXPECT_EQ(two.Movements[1].Row, 4);
    EXPECT_NE(two.LogText.find("up to: D 5 Soldiers: 80 "), std::string::npos) << two.LogText;
    EXPECT_EQ(two.LogText.substr(0, 5), "La tu");

    // A movement line in tags of its own is a movement too, but not when its one-digit row runs into the
    // closing tag, as in any other line.
    GameModel wrapped = parseLog({"\"<B>" + italian.substr(1, italian.size() - 2) + "</B>\""});
    EXPECT_EQ(wrapped.MovementItems, std::vector<std::string>{"Lupi Grigi"});
    EXPECT_EQ(wrapped.LogText, italian.substr(1, italian.size() - 2) + " ");
    EXPECT_EQ(parseLog({"\"<B>La tua truppa Lupi Grigi si e' mossa a: NNE fino a: C 5</B>\""}).MoveCount, 0);

    EXPECT_TRUE(parseLog({"Turno 3"}).MovementItems.empty());
}

TEST(GameLog, MissingEndMarkerIsRefused) {
    GameModel m;
    ValueReader in("\"Turno 3\"\r\n\"<<<CITTA>>>x\"\r\n<<<CITTA\r\n");
    auto error = ParseGameLog(in, m);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 3);
}

TEST(Movement, ReadsTheItalianAndTheEnglishForm) {
    struct Case {
        const char* what;
        std::string line;
        std::string item;
        const char* path;
        int col;
        double row;
    } cases[] = {
        {"Italian", "La tua truppa Lupi Grigi si e' mossa a: NNE fino a: C 12", "Lupi Grigi", "NNE", 2, 11},
        {"English", "Your troop Grey Wolves moved along the path: NES up to: D 5", "Grey Wolves", "NES", 3,
         4},
        {"one-digit row before a blank", "Your troop Grey Wolves moved along the path: N up to: D 5 (80)",
         "Grey Wolves", "N", 3, 4},
        {"keywords in any case", "LA TUA TRUPPA Orsi    SI E' MOSSA A: WW FINO A: Z 3", "Orsi   ", "WW", 25,
         2},
        {"Italian wins over English",
         "La tua truppa Lupi Grigi si e' mossa a: S fino a: B 2 he path: N up to: A 1", "Lupi Grigi", "S", 1,
         1},
        {"a start keyword before character 9 is not seen",
         "he path:Your troop Grey Wolves moved along the path: N up to: A 1", "r troop Grey Wolves", "N", 0,
         0},
        {"a later tag supplies the keywords", "La tua truppa Lupi si e' mossa a: EE <B> fino a: F 9 </B>",
         "Lupi", "EE <B>", 5, 8},
        {"lower-case column", "Your troop Grey Wolves moved along the path: N up to: a 1", "Grey Wolves", "N",
         32, 0},
        {"column after Z", "Your troop Grey Wolves moved along the path: N up to: ` 1", "Grey Wolves", "N",
         31, 0},
        {"empty name", "Your troop  moved along the path: E up to: B 2", "", "E", 1, 1},
        {"a row with a point but a whole value", "Your troop Grey Wolves moved along the path: N up to: B 5.",
         "Grey Wolves", "N", 1, 4},
        {"a signed row", "Your troop Grey Wolves moved along the path: N up to: B +5", "Grey Wolves", "N", 1,
         4},
        {"twelve blanks are a name",
         "La tua truppa " + std::string(12, ' ') + " si e' mossa a: S fino a: A 1", std::string(12, ' '), "S",
         0, 0},
    };
    for (const Case& c : cases) {
        GameModel m;
        ASSERT_TRUE(ParseMovement(c.line, m)) << c.what;
        EXPECT_EQ(m.MoveCount, 1) << c.what;
        ASSERT_EQ(m.MovementItems.size(), 1u) << c.what;
        EXPECT_EQ(m.MovementItems[0], c.item) << c.what;
        EXPECT_EQ(m.Movements[0].Path, c.path) << c.what;
        EXPECT_EQ(m.Movements[0].Col, c.col) << c.what;
        EXPECT_EQ(m.Movements[0].Row, c.row) << c.what;
    }
}

TEST(Movement, UnnamedTroopIsListedByItsNumber) {
    GameModel m;
    m.MoveCount = 2;
    m.MovementItems = {"a", "b"};
    ASSERT_TRUE(ParseMovement("La tua truppa " + std::string(11, ' ') + " si e' mossa a: S fino a: A 1", m));
    ASSERT_TRUE(
        ParseMovement("Your troop " + std::string(10, ' ') + " moved along the path: N up to: A 1", m));
    EXPECT_EQ(m.MovementItems[2], "??? 3");
    EXPECT_EQ(m.MovementItems[3], "??? 4");
    EXPECT_EQ(m.MoveCount, 4);
}

TEST(Movement, LinesThatDoNotFitTheirFormAddNothing) {
    const char* lines[] = {
        "Your troop marched north",                                    // no start keyword
        "La tua truppa X mossa a: S fino a: A 1",                      // name would be negative
        "Your troop Grey Wolves moved along the path: NNE",            // no path end
        "Your troop Grey Wolves moved along the path: up to: A 1",     // path end too close
        "La tua truppa Lupi Grigi si e' mossa a: NNE fino al fiume",   // no destination
        "Your troop Grey Wolves moved along the path: N up to: ",      // ends before the column
        "Your troop Grey Wolves moved along the path: N up to: A",     // no row
        "Your troop Grey Wolves moved along the path: N up to: A 5<",  // row followed by a tag
        "Your troop Grey Wolves moved along the path: N up to: A x1",  // row not a number
        "Your troop Grey Wolves moved along the path: N up to: A .5",  // a fraction is no row
    };
    for (const char* line : lines) {
        GameModel m;
        EXPECT_FALSE(ParseMovement(line, m)) << line;
        EXPECT_EQ(m.MoveCount, 0) << line;
        EXPECT_TRUE(m.MovementItems.empty()) << line;
    }
}

TEST(Movement, TheTableHoldsTwoHundredAndOne) {
    GameModel m;
    for (int i = 0; i < MaxMovements + 5; ++i)
        ParseMovement("Your troop Grey Wolves moved along the path: N up to: A 1", m);
    EXPECT_EQ(m.MoveCount, MaxMovements);
    EXPECT_EQ(m.MovementItems.size(), static_cast<std::size_t>(MaxMovements));
}
