// The pointer entering a cell: the cell is found, its description built and shown with its boxes, entered
// from its neighbour every time. Measured for the fullest cell a report can hold (defense factor, owner,
// city, 15 armies with 495 members between them) and for an ordinary one (3 armies of 4 members); goal for
// both: under a millisecond. A left click in the fullest cell fills the inspector with it (goal: under two
// milliseconds). The window is shown, and each measure includes the painting that the move or the click
// leaves for the event loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <string>

#include "bench/BenchMain.h"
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

void leftClickAt(vrk::MainWindow& window, double xPt, double yPt) {
    const QPointF at(xPt * 4 / 3, yPt * 4 / 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.gamemap(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.gamemap(), &release);
}

// Runs what the last event left for the event loop: the repaints.
void settle() {
    QCoreApplication::processEvents();
}

// A shown window with the report of that many armies in A1 loaded, or null with the reason given.
std::unique_ptr<vrk::MainWindow> windowWithArmies(benchmark::State& state, const QTemporaryDir& dir,
                                                  SilentServices& services, int armies, int membersEach) {
    const QString path = dir.filePath("fullest.cli");
    QFile file(path);
    const std::string report = reportWithArmies(armies, membersEach);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the report");
        return nullptr;
    }
    file.write(report.data(), static_cast<qint64>(report.size()));
    file.close();
    auto window = std::make_unique<vrk::MainWindow>(path, dir.path(), services);
    window->Form_Load();
    if (!window->MapLoaded()) {
        state.SkipWithError("the report was refused");
        return nullptr;
    }
    settle();
    return window;
}

void BM_PointerEntersACell(benchmark::State& state) {
    QTemporaryDir dir;
    SilentServices services;
    const std::unique_ptr<vrk::MainWindow> window = windowWithArmies(
        state, dir, services, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!window)
        return;
    for (auto _ : state) {
        moveTo(*window, 60, 20);  // B1
        settle();
        const auto start = std::chrono::steady_clock::now();
        moveTo(*window, 20, 20);  // A1
        settle();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["description_chars"] = static_cast<double>(window->description().size());
}
BENCHMARK(BM_PointerEntersACell)
    ->ArgNames({"armies", "members"})
    ->Args({15, 33})
    ->Args({3, 4})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_LeftClickShowsTheFullestCellInTheInspector(benchmark::State& state) {
    QTemporaryDir dir;
    SilentServices services;
    const std::unique_ptr<vrk::MainWindow> window = windowWithArmies(state, dir, services, 15, 33);
    if (!window)
        return;
    moveTo(*window, 60, 20);
    moveTo(*window, 20, 20);
    leftClickAt(*window, 20, 20);  // opens the inspector; the clicks measured refill it
    settle();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        leftClickAt(*window, 20, 20);
        settle();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_LeftClickShowsTheFullestCellInTheInspector)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    vrk::useOffscreenUnlessTold();
    QApplication app(argc, argv);
    return vrk::runBenchmarks(argc, argv);
}
