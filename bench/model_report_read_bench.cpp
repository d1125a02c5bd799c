// Reading a turn report as the viewer does (the file's bytes, a fresh model, the whole report), against its
// floor in the same run: the same bytes read and split at commas and line ends with memchr, which is the
// least any reader of the format must do. Reports come from the generator and are written to files first,
// so both sides pay for the file read. The summary prints, per report, the median time of each side over
// the repetitions and their ratio (goal: 2 or less), and the read's time per byte, which shows whether it
// grows linearly with the log and with the armies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/TurnReportReader.h"
#include "tools/reportgen/ReportGenerator.h"

namespace {

std::atomic<long> allocations{0};

struct ReportFile {
    std::string name;  // e.g. "log_4MB"
    std::string path;
    std::size_t bytes = 0;
};

std::vector<ReportFile>& reportFiles() {
    static std::vector<ReportFile> files;
    return files;
}

std::filesystem::path scratchFolder() {
    return std::filesystem::temp_directory_path() / ("vrk_model_read_bench_" + std::to_string(::getpid()));
}

void writeReport(const std::string& name, const vrk::ReportGenOptions& options) {
    const std::string text = vrk::generateReport(options).text;
    const std::string path = (scratchFolder() / (name + ".cli")).string();
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        reportFiles().push_back({name, path, text.size()});
    }
}

// The file's bytes, as the viewer takes them before reading.
std::string readFileBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
        }
        std::fclose(f);
    }
    return bytes;
}

// The floor: every value boundary found, each byte looked at once per separator kind, nothing kept.
long countSeparatedValues(const std::string& text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    long values = 0;
    while (p < end) {
        const char* lineEnd =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!lineEnd)
            lineEnd = end;
        for (const char* q = p; q < lineEnd; ++values) {
            const char* comma =
                static_cast<const char*>(std::memchr(q, ',', static_cast<std::size_t>(lineEnd - q)));
            q = comma ? comma + 1 : lineEnd;
        }
        p = lineEnd + 1;
    }
    return values;
}

void BM_Floor(benchmark::State& state, const ReportFile* file) {
    long values = 0;
    for (auto _ : state) {
        const std::string bytes = readFileBytes(file->path);
        values = countSeparatedValues(bytes);
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file->bytes));
    state.counters["values"] = static_cast<double>(values);
}

void BM_Read(benchmark::State& state, const ReportFile* file) {
    long allocationsPerRead = 0;
    int moves = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        const std::string bytes = readFileBytes(file->path);
        auto fresh = std::make_unique<vrk::GameModel>();
        auto error = vrk::readWholeReport(bytes, *fresh);
        benchmark::DoNotOptimize(error);
        if (error) {
            state.SkipWithError(error->toString().c_str());
            break;
        }
        moves = fresh->MoveCount;
        allocationsPerRead = allocations.load(std::memory_order_relaxed) - before;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file->bytes));
    state.counters["allocs"] = static_cast<double>(allocationsPerRead);
    state.counters["moves"] = moves;
}

// Keeps the time of every repetition, aggregates aside, and prints the medians side by side at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Plain text, so that the figures can be kept in a note as they are printed.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                times_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-14s %10s %12s %12s %7s %9s\n", "report", "bytes", "floor (us)", "read (us)", "ratio",
                    "read ns/B");
        for (const ReportFile& file : reportFiles()) {
            const double floor = median("floor/" + file.name), read = median("read/" + file.name);
            if (floor <= 0 || read <= 0)
                continue;
            // Times are in the benchmarks' unit, microseconds.
            std::printf("%-14s %10zu %12.1f %12.1f %7.2f %9.2f\n", file.name.c_str(), file.bytes, floor, read,
                        read / floor, read * 1000.0 / static_cast<double>(file.bytes));
        }
        std::printf("goal: read / floor of 2 or less\n");
    }

  private:
    double median(const std::string& name) {
        auto found = times_.find(name);
        if (found == times_.end() || found->second.empty())
            return 0;
        std::vector<double> t = found->second;
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> times_;
};

void registerReports() {
    std::filesystem::create_directories(scratchFolder());
    auto with = [](auto change) {
        vrk::ReportGenOptions o;  // the largest ordinary report: 32 x 32, 250 armies, 500 members
        change(o);
        return o;
    };
    writeReport("largest", vrk::ReportGenOptions{});
    writeReport("log_1MB", with([](vrk::ReportGenOptions& o) { o.logChars = 1'000'000; }));
    writeReport("log_4MB", with([](vrk::ReportGenOptions& o) { o.logChars = 4'000'000; }));
    writeReport("log_12MB", with([](vrk::ReportGenOptions& o) { o.logChars = 12'000'000; }));
    for (int armies : {0, 60, 125}) {
        writeReport("armies_" + std::to_string(armies), with([armies](vrk::ReportGenOptions& o) {
                        o.armies = armies;
                        o.members = std::min(o.members, 2 * armies);
                    }));
    }
    for (const ReportFile& file : reportFiles()) {
        benchmark::RegisterBenchmark(("floor/" + file.name).c_str(), BM_Floor, &file)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("read/" + file.name).c_str(), BM_Read, &file)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
}

}  // namespace

// Counts every allocation of the program, so that the benchmark can show what one read allocates.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerReports();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
    return 0;
}
