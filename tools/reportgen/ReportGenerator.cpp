/*
 * Makes up a random game report for given sizes and a seed. Generator writes the sections one
 * after another into a single text: header, cells, log, cities, armies, relations. Each record is
 * joined by Fields and ended by line(), while a few counts are kept beside the text in the result.
 * Every random choice draws from one engine, so adding, dropping or moving a draw changes all that
 * follows for the same seed. The generator relies on the ranges that checkReportOptions enforces
 * and does not test them itself.
 */
#include "tools/reportgen/ReportGenerator.h"

#include <algorithm>
#include <random>
#include <vector>

#include "model/GameModel.h"

namespace vrk {

namespace {

// Looked up by player number less one, so it needs a name for each of the MaxPlayers players.
const char* const PlayerNames[] = {"Aldric", "Brena", "Corvin", "Dalia", "Edmar", "Fiora", "Gorm", "Hilde"};
// Twelve names. Cities take them in order and number the repeats, while log entries draw them at
// random.
const char* const PlaceNames[] = {"Valforte",  "Brenmoor",     "Roccanera",    "Ashford",
                                  "Lindenhal", "Pietrabianca", "Kestrel Ford", "Monteluce",
                                  "Greyhaven", "Torrealta",    "Duskmere",     "Fontegrigia"};
const char* const TroopNames[] = {"Grey Wolves", "Iron Guard", "Lupi Grigi",   "Red Lances", "Falchi Neri",
                                  "Stone Fists", "Ombre",      "Night Riders", "Corvi",      "Silver Bows"};

// One record of comma-separated values, written as the game writes them.
class Fields {
  public:
    Fields& operator<<(int number) {
        separate();
        text_ += std::to_string(number);
        return *this;
    }
    // Adds the text bare, for values such as "1.4" that are not whole numbers yet carry no quotes.
    // Text that needs quotes goes through quoted().
    Fields& operator<<(const char* asWritten) {
        separate();
        text_ += asWritten;
        return *this;
    }
    // Nothing inside is escaped, so the text must not contain a double quote.
    Fields& quoted(const std::string& text) {
        separate();
        text_ += '"';
        text_ += text;
        text_ += '"';
        return *this;
    }
    const std::string& str() const { return text_; }

  private:
    // Puts a comma before every field but the first, which it knows by the text still being empty:
    // 1 and then 2 give "1" and "1,2".
    void separate() {
        if (!text_.empty())
            text_ += ',';
    }
    std::string text_;
};

// Holds the options by reference, so they must outlive it. It serves for one report, since run()
// moves the result out.
class Generator {
  public:
    explicit Generator(const ReportGenOptions& o) : o_(o), rng_(o.seed) {}

    // The order is that of the report's sections. header() must also come before cities(), because
    // it sets the number of cities to list.
    GeneratedReport run() {
        header();
        cells();
        log();
        cities();
        armies();
        relations();
        return std::move(out_);
    }

  private:
    // Both ends are included, and low must not exceed high.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    // The draw is from 1 to 100, so chance(30) holds for 1 to 30.
    bool chance(int percent) { return pick(1, 100) <= percent; }
    template <typename T, std::size_t N>
    const char* any(const T (&list)[N]) {
        return list[pick(0, static_cast<int>(N) - 1)];
    }
    // For a mixed log each call draws afresh, so an entry of several lines must ask once and keep
    // to the answer. With a fixed language nothing is drawn.
    bool italian() {
        return o_.language == LogLanguage::Italian || (o_.language == LogLanguage::Mixed && chance(50));
    }
    // Takes positions counted from 0 and writes the row from 1: column 2, row 4 becomes "C 5".
    std::string cellText(int col, int row) {
        return std::string(1, static_cast<char>('A' + col)) + " " + std::to_string(row + 1);
    }
    // Without players the answer is 0, no owner; the test also keeps pick from getting the empty
    // range 1 to 0.
    int owner() { return o_.players > 0 ? pick(1, o_.players) : 0; }

    void line(const std::string& s) {
        text() += s;
        text() += "\r\n";
    }
    std::string& text() { return out_.text; }
    // The log length counts what reaches the plain log: the text outside tags, a blank after each piece.
    void logValue(const std::string& s) {
        line("\"" + s + "\"");
        // Starts anew for each piece, so a tag has to close in the piece that opens it. Setting
        // the flag before the count and clearing it after leaves out both brackets: "<BR>Soldati:
        // 90" adds 11 characters and then 1 for the blank, 12 in all.
        bool inTag = false;
        for (char c : s) {
            if (c == '<')
                inTag = true;
            if (!inTag)
                ++logLength_;
            if (c == '>')
                inTag = false;
        }
        ++logLength_;
    }

    void header() {
        // One city to twelve cells, within 1 and 60: a 10 by 10 map gets 8, a 2 by 2 map 1, a 32
        // by 32 map 60. The result never exceeds the number of cells, which cities() needs to give
        // each city its own.
        cityCount_ = std::clamp(o_.cols * o_.rows / 12, 1, 60);
        // Now and then the header announces more cities than the list holds, as the game allows.
        const int announced = cityCount_ + (chance(30) ? pick(1, 3) : 0);
        line((Fields().quoted("VRK-CLI")
              << o_.cols << o_.rows << 3 << announced << 1 << 0 << o_.players << 0 << 0 << 0)
                 .str());
        line(
            (Fields().quoted("Campagna di prova " + std::to_string(o_.seed)) << pick(1, 60) << pick(100, 999))
                .str());
        // The sum is taken before the shift operator, so player 1 gives 1001,"Aldric".
        for (int i = 1; i <= o_.players; ++i) line((Fields() << 1000 + i).quoted(PlayerNames[i - 1]).str());
    }

    // Goes column by column, with the rows inside. The records name no position, so their order is
    // what tells the cells apart.
    void cells() {
        for (int c = 0; c < o_.cols; ++c) {
            for (int r = 0; r < o_.rows; ++r) {
                // About 6 cells in 100 become this short record of two fields; they are counted in
                // the result.
                if (chance(6)) {
                    line("XXX,0");
                    ++out_.xxxCells;
                    continue;
                }
                static const char* const terrains[] = {"1", "2", "3", "-1", "1.4", "2.6"};
                const int cellOwner = chance(40) ? 0 : owner();
                // One cell in ten gets a value from 10 to 13, the others stay at 9 or below.
                const int mine = chance(10) ? pick(10, 13) : pick(0, 9);
                const int soldiers = chance(30) ? pick(10, 5000) : 0;
                line((Fields() << pick(20, 200) << any(terrains) << cellOwner << mine << soldiers
                               << soldiers / 10 << pick(0, 30))
                         .str());
            }
        }
    }

    void movement() {
        const std::string name = std::string(any(TroopNames)) + " " + std::to_string(pick(1, 99));
        std::string path;
        // One to six random steps. They are not worked out from the destination, which is drawn on
        // its own, so the two need not agree.
        for (int i = pick(1, 6); i > 0; --i) path += "NESW"[pick(0, 3)];
        const std::string destination = cellText(pick(0, o_.cols - 1), pick(0, o_.rows - 1));
        const std::string soldiers = std::to_string(pick(10, 900));
        // Asked once, so both lines of the entry are in the same language.
        if (italian()) {
            logValue("La tua truppa " + name + " si e' mossa a: " + path + " fino a: " + destination);
            logValue("<BR>Soldati: " + soldiers);
        } else {
            logValue("Your troop " + name + " moved along the path: " + path + " up to: " + destination);
            logValue("<BR>Soldiers: " + soldiers);
        }
    }

    // Writes three pieces: the outcome in bold, the deaths, and a total whose label is the same in
    // both languages. The battle is counted in the result.
    void battle() {
        const std::string where =
            std::string(any(PlaceNames)) + " (" + cellText(pick(0, o_.cols - 1), pick(0, o_.rows - 1)) + ")";
        const bool won = chance(50);
        const std::string damage = std::to_string(pick(50, 3000));
        if (italian()) {
            logValue(std::string("<B>") + (won ? "VITTORIA" : "SCONFITTA") + " a " + where +
                     ": danni inflitti " + damage + " BR</B>");
            logValue("Morti: " + std::to_string(pick(1, 400)));
        } else {
            logValue(std::string("<B>") + (won ? "VICTORY" : "DEFEAT") + " at " + where +
                     ": damage inflicted " + damage + " BR</B>");
            logValue("Deads: " + std::to_string(pick(1, 400)));
        }
        logValue("BR Tot: " + std::to_string(pick(100, 9000)));
        ++out_.battles;
    }

    // Filler that brings the log up to its length: one of three kinds, equally likely. The tags
    // add nothing to the counted length.
    void note() {
        const std::string place = any(PlaceNames);
        switch (pick(0, 2)) {
            case 0:
                if (italian())
                    logValue("<I>Gli esploratori segnalano strade tranquille presso " + place + ".</I>");
                else
                    logValue("<I>Scouts report quiet roads near " + place + ".</I>");
                break;
            case 1:
                logValue(italian() ? "<FONT COLOR=#808080>Il mercato di " + place + " rende " +
                                         std::to_string(pick(10, 300)) + " monete</FONT>"
                                   : "<FONT COLOR=#808080>The market of " + place + " yields " +
                                         std::to_string(pick(10, 300)) + " coins</FONT>");
                break;
            default:
                logValue("A new troop of " + std::to_string(pick(20, 200)) + " soldiers gathers in " + place);
                break;
        }
    }

    void log() {
        logValue(italian() ? "<H3>Rapporto del turno</H3>" : "<H3>Turn report</H3>");
        int moves = o_.movements;
        // Runs until every movement is written and the length is reached. Each round uses up a
        // movement or adds text, so it ends. The length is a minimum, as the last entry may pass
        // it.
        while (moves > 0 || logLength_ < o_.logChars) {
            // Once the log is long enough only the remaining movements are written; until then
            // they are mixed with battles and notes.
            if (moves > 0 && (logLength_ >= o_.logChars || chance(60))) {
                movement();
                --moves;
            } else if (chance(40)) {
                battle();
            } else {
                note();
            }
        }
        // Closes the log. It goes through line(), so it is not counted in the length.
        line("\"<<<CITTA>>>\"");
    }

    void cities() {
        // Shuffling all cell numbers and taking the first few gives every city a cell of its own
        // without any retries.
        std::vector<int> cells(o_.cols * o_.rows);
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) cells[i] = i;
        std::shuffle(cells.begin(), cells.end(), rng_);
        for (int k = 0; k < cityCount_; ++k) {
            // Undoes the column-by-column numbering: with 10 rows, number 37 is column 3, row 7,
            // written as 4 and 8.
            const int col = cells[k] / o_.rows, row = cells[k] % o_.rows;
            std::string name = PlaceNames[k % std::size(PlaceNames)];
            // From the thirteenth city on the names repeat, so the index is added: city 12 is
            // "Valforte 12".
            if (k >= static_cast<int>(std::size(PlaceNames))) {
                name += ' ';
                name += std::to_string(k);
            }
            const int population = chance(25) ? 0 : pick(100, 20000);
            line((Fields().quoted(name) << (chance(20) ? 0 : owner()) << pick(1, 4) << col + 1 << row + 1
                                        << population << population / 2 << pick(0, 30))
                     .str());
        }
        // The number of cities listed, which may be less than the number the header announces.
        out_.cities = cityCount_;
    }

    void armies() {
        // The member entries go to the first armies, two or more per list.
        const int lists = o_.members >= 2 ? std::min(o_.armies, o_.members / 2) : 0;
        for (int id = 1; id <= o_.armies; ++id) {
            const int index = id - 1;
            int n = 0;
            if (index < lists)
                n = o_.members / lists + (index < o_.members % lists ? 1 : 0);
            // Only kinds 4 and 5 write a member list, so an army that has been given members must
            // be one of them.
            const int kind = n > 0 ? pick(4, 5) : pick(1, 5);
            if (n == 0 && kind >= 4)
                n = pick(0, 1);  // a list of one or none keeps no members
            Fields record;
            record << id << kind << pick(1, o_.cols) << pick(1, o_.rows) << owner() << pick(1, 1500)
                   << pick(0, 67);
            // The record's length depends on its kind: seven fields for kind 1, eight for 2, nine
            // for 3. Kinds 4 and 5 add a member count with its entries, and kind 5 one more field
            // before that count.
            if (kind >= 2)
                record << pick(0, 9);
            if (kind >= 3) {
                if (chance(10))
                    record.quoted("?");
                else
                    record << pick(0, 12);
            }
            if (kind == 5)
                record << pick(0, 3);
            if (kind >= 4) {
                record << n;
                // A count of 0 is still followed by one entry.
                for (int j = 0; j < std::max(n, 1); ++j) {
                    record << (j == 0 && chance(30) ? 0 : pick(1, 66));  // a leader heads some armies
                    // For kind 5 each entry is a pair, so a count of 2 is followed by four
                    // numbers.
                    if (kind == 5)
                        record << pick(1, 300);
                }
            }
            line(record.str());
        }
    }

    void relations() {
        // Player 1 receives the report: with no army before it, its code 0 also ends the army list.
        int codes[MaxPlayers + 1] = {0, 0, pick(1, 3), pick(1, 3), pick(1, 3)};
        for (int i = 5; i <= MaxPlayers; ++i) codes[i] = pick(1, 3);
        // The first record has four codes whatever the number of players. Each player from the
        // fifth on gets a record of his own, so eight players make five lines and three make one.
        line((Fields() << codes[1] << codes[2] << codes[3] << codes[4]).str());
        for (int i = 5; i <= o_.players; ++i) line((Fields() << codes[i]).str());
    }

    const ReportGenOptions& o_;
    std::mt19937 rng_;
    GeneratedReport out_;
    int cityCount_ = 0;
    int logLength_ = 0;
};

}  // namespace

// Returns the message for the first rule broken, or nothing when all hold. The messages spell out
// the limits as numbers, so a changed constant needs its text changed too.
std::optional<std::string> checkReportOptions(const ReportGenOptions& o) {
    if (o.cols < 1 || o.cols > MaxCols)
        return "columns must be 1 to 32";
    if (o.rows < 1 || o.rows > MaxRows)
        return "rows must be 1 to 32";
    if (o.players < 0 || o.players > MaxPlayers)
        return "players must be 0 to 8";
    if (o.armies < 0 || o.armies > MaxArmyId)
        return "armies must be 0 to 250";
    if (o.members < 0 || o.members > MaxMembers)
        return "members must be 0 to 500";
    if (o.members == 1)
        return "members cannot be 1: a member list holds two or more";
    if (o.members > 0 && o.armies == 0)
        return "members need at least one army";
    if (o.movements < 0 || o.movements > MaxMovements)
        return "movements must be 0 to 201";
    if (o.logChars < 0)
        return "the log length cannot be negative";
    return std::nullopt;
}

// Does not check the options; callers must pass them through checkReportOptions first. Nine
// players, for instance, would run past the list of names.
GeneratedReport generateReport(const ReportGenOptions& options) {
    return Generator(options).run();
}

}  // namespace vrk
