// The pointer entering a cell: the cell is found, its description built and shown with its boxes, entered
// from its neighbour every time. Measured for the fullest cell a report can hold (defense factor, owner,
// city, 15 armies with 495 members between them; goal: under a millisecond) and for an ordinary one (3 armies
// of 4 members).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "viewer/MainWindow.h"
#include "viewer/MapView.h"
#include "viewer/PlatformServices.h"

namespace {

// The desktop without its dialogs and sounds.
class SilentServices : public vrk::QtPlatformServices {
  public:
    void beep() override {}
    void showMessage(QWidget*, MessageIcon, const QString&) override {}
    void endProgram() override {}
};

// Two cells: A1 holds the city and the armies, B1 nothing but its owner.
std::string reportWithArmies(int armies, int membersEach) {
    std::string r = "\"VrK\",2,1,0,1,0,0,8,0,0,0\r\n\"Bench of Varnholt\",30,999\r\n";
    for (int p = 1; p <= 8; ++p)
        r += std::to_string(p) + ",\"  Commander of the " + std::to_string(p) + "th Host  \"\r\n";
    r += "150,1,1,10,99999,9999,-2\r\n150,1,2,0,0,0,0\r\n\"<<<CITTA>>>\"\r\n";
    r += "\"Fortezza di Varnholt\",1,10,1,1,9999,999,25\r\n";
    for (int id = 1; id <= armies; ++id) {
        r += std::to_string(id) + ",5,1,1," + std::to_string(1 + id % 8) + ",3300,12,0,9,0," +
             std::to_string(membersEach);
        for (int m = 0; m < membersEach; ++m)
            r += "," + std::to_string(m % 67) + "," + std::to_string(100 + m);
        r += "\r\n";
    }
    r += "0,1,2,3\r\n1,2,3,1\r\n";
    return r;
}

void moveTo(vrk::MainWindow& window, double xPt, double yPt) {
    const QPointF at(xPt * 4 / 3, yPt * 4 / 3);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.gamemap(), &move);
}

void BM_PointerEntersACell(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("fullest.cli");
    QFile file(path);
    const std::string report =
        reportWithArmies(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the report");
        return;
    }
    file.write(report.data(), static_cast<qint64>(report.size()));
    file.close();

    SilentServices services;
    vrk::MainWindow window(path, dir.path(), services);
    window.Form_Load();
    if (!window.MapLoaded()) {
        state.SkipWithError("the report was refused");
        return;
    }
    for (auto _ : state) {
        moveTo(window, 60, 20);  // B1
        const auto start = std::chrono::steady_clock::now();
        moveTo(window, 20, 20);  // A1
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["description_chars"] = static_cast<double>(window.rich2().characterCount());
}
BENCHMARK(BM_PointerEntersACell)
    ->ArgNames({"armies", "members"})
    ->Args({15, 33})
    ->Args({3, 4})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
