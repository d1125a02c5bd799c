// The load of a turn report in the whole viewer, at the offscreen platform: from Form_Load to the window
// painted.
// - LogGrowth: the same report with a 4 MB log and with none, loaded in turn; the growth per MB of log (goal:
//   at most 60 ms) and the log window's opening on the large log (goal: under 100 ms).
// - ReloadOverParts: one whole reload of the largest ordinary report against its parts measured in the same
//   iterations: the read, DrawMap and one paint of the window (goal: at most 1.5 times their sum).
// - LoadGrowth: load time over log sizes and army counts; it should grow linearly in both.
// - ResidentMemory: each case in a process of its own: resident memory per log character (goal: at most 20
//   bytes more than with no log), and the peak of the whole program on the largest ordinary report against
//   a trivial Qt program showing one window of the same size (goal: at most 1.5 times).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "bench/BenchMain.h"
#include "model/TurnReportReader.h"
#include "tools/reportgen/ReportGenerator.h"
#include "viewer/LogWindow.h"
#include "viewer/MainWindow.h"
#include "viewer/MapView.h"
#include "viewer/PlatformServices.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class SilentServices : public vrk::QtPlatformServices {
  public:
    void beep() override {}
    void showMessage(QWidget*, MessageIcon, const QString& text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void endProgram() override {}
};

// The same report with its log values taken out: only the end marker stays, so there are no movements either.
std::string withoutLog(const std::string& report) {
    // The header's two records, then the players and cells, none of which starts with a quote; the first
    // record that does opens the log.
    std::size_t at = report.find("\r\n");
    at = report.find("\r\n", at + 2) + 2;
    const std::size_t logStart = report.find("\r\n\"", at) + 2;
    const std::size_t logEnd = report.find("\"<<<CITTA>>>\"", logStart);
    return report.substr(0, logStart) + report.substr(logEnd);
}

vrk::ReportGenOptions options(int logChars, int armies, uint32_t seed) {
    vrk::ReportGenOptions o;
    o.logChars = logChars;
    o.armies = armies;
    o.members = std::min(o.members, 2 * armies);
    o.seed = seed;
    return o;
}

// Report files in a folder of their own, which also serves as the program folder (without data files).
class ReportFolder {
  public:
    QString write(const std::string& name, const std::string& text) {
        const QString path = dir_.filePath(QString::fromStdString(name));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    QString generated(int logChars, int armies, uint32_t seed, bool emptyLog = false) {
        const std::string key = std::to_string(logChars) + "_" + std::to_string(armies) + "_" +
                                std::to_string(seed) + (emptyLog ? "_nolog" : "");
        const std::string text = vrk::generateReport(options(logChars, armies, seed)).text;
        return write(key + ".cli", emptyLog ? withoutLog(text) : text);
    }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

ReportFolder& folder() {
    static ReportFolder f;
    return f;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Until the map has been painted into its widget: what the event loop does first after a handler returns.
void untilMapPainted(vrk::MainWindow& window, PaintCounter& counter) {
    const int before = counter.paints;
    QCoreApplication::sendPostedEvents();
    if (counter.paints == before)
        window.repaint();
}

// A window that has loaded its first report, shown and exposed.
struct Viewer {
    SilentServices services;
    vrk::MainWindow window;
    PaintCounter mapPaints;
    explicit Viewer(const QString& first) : window(first, folder().path(), services) {
        window.gamemap()->installEventFilter(&mapPaints);
        window.Form_Load();
        QCoreApplication::processEvents();
        window.repaint();
    }
    // A reload as the Open command does it, until the map has been painted.
    double load(const QString& path) {
        const auto start = Clock::now();
        window.setMapFile(path);
        window.Form_Load();
        untilMapPainted(window, mapPaints);
        return msSince(start);
    }
};

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Processor time spent by the event loop in the 300 ms after the window has been shown: what keeps running
// in the background.
double busyAfterShownMs() {
    const double before = processCpuMs();
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    return processCpuMs() - before;
}

constexpr int LargeLogChars = 4'000'000;

void BM_LogGrowth(benchmark::State& state) {
    ReportFolder& f = folder();
    // Two reports of each kind, loaded in turn, so that every load replaces the log before it.
    const QString large[2] = {f.generated(LargeLogChars, 250, 1), f.generated(LargeLogChars, 250, 2)};
    const QString empty[2] = {f.generated(LargeLogChars, 250, 1, true),
                              f.generated(LargeLogChars, 250, 2, true)};
    Viewer withLog(large[1]), noLog(empty[1]);
    const int logChars = static_cast<int>(withLog.window.model().LogText.size());
    double largeMs = 0, emptyMs = 0, openMs = 0;
    int n = 0;
    for (auto _ : state) {
        const int k = n++ % 2;
        emptyMs += noLog.load(empty[k]);
        largeMs += withLog.load(large[k]);
        const auto start = Clock::now();
        withLog.window.ShowLogWindow();
        // Shown, exposed and painted.
        QCoreApplication::processEvents();
        withLog.window.frmInfoLog()->repaint();
        openMs += msSince(start);
        withLog.window.frmInfoLog()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double megabytes = logChars / 1e6;
    state.counters["log_MB"] = megabytes;
    state.counters["empty_ms"] = emptyMs / n;
    state.counters["large_ms"] = largeMs / n;
    state.counters["ms_per_MB"] = (largeMs - emptyMs) / n / megabytes;
    state.counters["open_log_window_ms"] = openMs / n;
    withLog.load(large[n % 2]);
    state.counters["busy_after_ms"] = busyAfterShownMs();
}
BENCHMARK(BM_LogGrowth)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_ReloadOverParts(benchmark::State& state) {
    ReportFolder& f = folder();
    const QString reports[2] = {f.generated(30000, 250, 1), f.generated(30000, 250, 2)};
    Viewer viewer(reports[1]);
    double reloadMs = 0, readMs = 0, drawMs = 0, paintMs = 0;
    int n = 0;
    for (auto _ : state) {
        const QString& path = reports[n++ % 2];
        reloadMs += viewer.load(path);

        auto start = Clock::now();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        auto model = std::make_unique<vrk::GameModel>();
        vrk::readWholeReport(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                             *model);
        benchmark::DoNotOptimize(model->NCols);
        readMs += msSince(start);

        start = Clock::now();
        viewer.window.DrawMap();
        drawMs += msSince(start);

        start = Clock::now();
        viewer.window.repaint();
        paintMs += msSince(start);
    }
    state.counters["reload_ms"] = reloadMs / n;
    state.counters["read_ms"] = readMs / n;
    state.counters["drawmap_ms"] = drawMs / n;
    state.counters["paint_ms"] = paintMs / n;
    state.counters["ratio"] = reloadMs / (readMs + drawMs + paintMs);
    state.counters["map_paints"] = viewer.mapPaints.paints;
}
BENCHMARK(BM_ReloadOverParts)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_LoadGrowth(benchmark::State& state) {
    const int logChars = static_cast<int>(state.range(0)), armies = static_cast<int>(state.range(1));
    const QString reports[2] = {folder().generated(logChars, armies, 1),
                                folder().generated(logChars, armies, 2)};
    Viewer viewer(reports[1]);
    double ms = 0;
    int n = 0;
    for (auto _ : state) ms += viewer.load(reports[n++ % 2]);
    state.counters["load_ms"] = ms / n;
    state.counters["log_chars"] = static_cast<double>(viewer.window.model().LogText.size());
}
BENCHMARK(BM_LoadGrowth)
    ->ArgNames({"log", "armies"})
    ->ArgsProduct({{30'000, 1'000'000, 4'000'000, 12'000'000}, {0, 125, 250}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

// ---- memory, each case in a process of its own ----------------------------------------------------------

std::map<std::string, long> statusKilobytes() {
    std::map<std::string, long> values;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        long kb = 0;
        if (fields >> key >> kb)
            values[key] = kb;
    }
    return values;
}

// In the child: "rss=... hwm=... chars=... width=... height=..." on standard output.
void reportChild(long logChars, QSize size) {
    const auto kb = statusKilobytes();
    std::printf("rss=%ld hwm=%ld anon=%ld file=%ld chars=%ld width=%d height=%d\n", kb.at("VmRSS:") * 1024,
                kb.at("VmHWM:") * 1024, kb.at("RssAnon:") * 1024, kb.at("RssFile:") * 1024, logChars,
                size.width(), size.height());
}

int runChild(const std::string& mode, const std::string& arg) {
    if (mode == "load") {
        SilentServices services;
        vrk::MainWindow window(QString::fromStdString(arg), QCoreApplication::applicationDirPath(), services);
        window.Form_Load();
        QCoreApplication::processEvents();
        window.repaint();
        busyAfterShownMs();
        reportChild(static_cast<long>(window.model().LogText.size()), window.size());
        return 0;
    }
    if (mode == "trivial") {
        int width = 0, height = 0;
        std::sscanf(arg.c_str(), "%dx%d", &width, &height);
        QWidget window;
        window.resize(width, height);
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
        busyAfterShownMs();
        reportChild(0, window.size());
        return 0;
    }
    return 2;
}

std::map<std::string, long> inChild(const std::string& mode, const QString& arg) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--vrk-child=") + QString::fromStdString(mode), arg});
    child.waitForFinished(120000);
    std::map<std::string, long> values;
    std::istringstream out(child.readAllStandardOutput().toStdString());
    std::string pair;
    while (out >> pair)
        if (const auto eq = pair.find('='); eq != std::string::npos)
            values[pair.substr(0, eq)] = std::stol(pair.substr(eq + 1));
    return values;
}

void BM_ResidentMemory(benchmark::State& state) {
    ReportFolder& f = folder();
    const QString large = f.generated(LargeLogChars, 250, 1),
                  empty = f.generated(LargeLogChars, 250, 1, true);
    const QString ordinary = f.generated(30000, 250, 1);
    std::map<std::string, long> withLog, noLog, program, trivial;
    for (auto _ : state) {
        withLog = inChild("load", large);
        noLog = inChild("load", empty);
        program = inChild("load", ordinary);
        trivial = inChild("trivial", QStringLiteral("%1x%2").arg(program["width"]).arg(program["height"]));
    }
    if (withLog.empty() || noLog.empty() || program.empty() || trivial.empty()) {
        state.SkipWithError("a measuring process failed");
        return;
    }
    state.counters["bytes_per_log_char"] =
        static_cast<double>(withLog["rss"] - noLog["rss"]) / static_cast<double>(withLog["chars"]);
    state.counters["rss_4MB_log_MB"] = withLog["rss"] / 1048576.0;
    state.counters["rss_no_log_MB"] = noLog["rss"] / 1048576.0;
    state.counters["peak_MB"] = program["hwm"] / 1048576.0;
    state.counters["trivial_peak_MB"] = trivial["hwm"] / 1048576.0;
    state.counters["peak_ratio"] = static_cast<double>(program["hwm"]) / static_cast<double>(trivial["hwm"]);
}
BENCHMARK(BM_ResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    vrk::useOffscreenUnlessTold();
    if (argc == 3 && std::string(argv[1]).starts_with("--vrk-child=")) {
        QApplication app(argc, argv);
        return runChild(std::string(argv[1]).substr(12), argv[2]);
    }
    QApplication app(argc, argv);
    return vrk::runBenchmarks(argc, argv);
}
