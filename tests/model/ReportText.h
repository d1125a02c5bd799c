#pragma once

#include <string>
#include <vector>

// A small turn report written the way the game writes one, for tests that need a whole file around the
// records they are about. Each section is the text of its records, lines ended by CR LF.
struct ReportText {
    int cols = 1;
    int rows = 1;
    int cityCount = 0;
    std::vector<std::string> players = {"Aldric", "Brena"};
    std::string cells = "150,1,1,0,0,0,0\r\n";
    std::string log = "\"Turno 3\"\r\n";
    std::string cities;
    std::string armies;
    std::string relations = "0,1,2,3\r\n";

    std::string headerText() const {
        std::string s = "\"VRK\"," + std::to_string(cols) + "," + std::to_string(rows) + ",0," +
                        std::to_string(cityCount) + ",0,0," + std::to_string(players.size()) + ",0,0,0\r\n";
        s += "\"Valli del Nord\",7,42\r\n";
        for (std::size_t i = 0; i < players.size(); ++i)
            s += std::to_string(100 + i) + ",\"" + players[i] + "\"\r\n";
        return s;
    }
    std::string str() const {
        return headerText() + cells + log + "\"<<<CITTA>>>\"\r\n" + cities + armies + relations;
    }
};
