#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "RecordingServices.h"
#include "viewer/MainWindow.h"
#include "viewer/PlatformServices.h"

namespace vrk::test {

// A 3 x 2 report of two players: A1 holds everything (defense, owner, mine, a city, an army, a victory),
// A2 belongs to nobody, B1 is unknown ("XXX"), B2 is dark terrain of player 2, C1 has no terrain, C2 holds
// player 2's army with a leader among its members and a defeat. Two movements.
inline const char* const SmallReport =
    "\"VrK client\",3,2,0,1,0,0,2,0,0,0\r\n"
    "\"Northern Wars\",7,12\r\n"
    "1,\"  Aldric  \"\r\n"
    "2,\"Bertrand\"\r\n"
    "150,1,1,10,120,35,2\r\n"
    "150,2,0,0,0,0,0\r\n"
    "XXX,0\r\n"
    "50,3,2,0,0,0,0\r\n"
    "150,-1,0,0,0,0,0\r\n"
    "150,1,2,0,40,12,0\r\n"
    "\"Your troop Guards moved along the path: N E up to: B,2\"\r\n"
    "\"Your troop Scouts moved along the path: S up to: A,2\"\r\n"
    "\"<B>VITTORIA</B> a (A,1) inflitti 30 morti\"\r\n"
    "\"<BR>SCONFITTA a (C,2) inflitte 12 perdite\"\r\n"
    "\"<<<CITTA>>>\"\r\n"
    "\"Ravenholm\",1,2,1,1,250,40,10\r\n"
    "1,3,1,1,1,100,5,0,4\r\n"
    "2,5,3,2,2,40,7,0,3,0,2,0,1,7,39\r\n"
    "0,1,2,3\r\n";

// A report of plain cells of player 1, without log, cities or armies.
inline std::string plainReport(int cols, int rows, const std::string& title = "Big") {
    std::string text =
        "\"VrK\"," + std::to_string(cols) + "," + std::to_string(rows) + ",0,0,0,0,1,0,0,0\r\n";
    text += "\"" + title + "\",1,1\r\n1,\"Solo\"\r\n";
    for (int i = 0; i < cols * rows; ++i) text += "150,1,1,0,0,0,0\r\n";
    text += "\"<<<CITTA>>>\"\r\n0,1,2,3\r\n";
    return text;
}

inline const char* const TroopNamesFile =
    "1,\"Militia\"\r\n2,\"Spearmen\"\r\n3,\"Swordsmen\"\r\n4,\"Knights\"\r\n5,\"Archers\"\r\n"
    "6,\"Crossbowmen\"\r\n7,\"Pikemen\"\r\n";

// A program folder with a names file, and room for reports; a window over it.
class WindowFixture {
  public:
    WindowFixture() { write("Tipi_truppe.vrk", TroopNamesFile); }

    QString write(const QString& name, const std::string& text) const {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    // A window created with this command line, its load sequence run.
    MainWindow& start(const QString& mapFile) {
        window = std::make_unique<MainWindow>(mapFile, dir.path(), services);
        window->Form_Load();
        return *window;
    }
    MainWindow& startWith(const std::string& reportText, const QString& name = "report.cli") {
        return start(write(name, reportText));
    }
    // The Open command's reload: a new path, then the load sequence again.
    void reload(const QString& path) {
        window->setMapFile(path);
        window->Form_Load();
    }

    QTemporaryDir dir;
    RecordingServices services;
    std::unique_ptr<MainWindow> window;
};

}  // namespace vrk::test
