// Reading the largest turn report the model holds, against a bare pass that only splits the same bytes
// into values. The ratio of the two is what the reader's own work costs; the allocation count shows that
// only the texts the model keeps are allocated.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "model/TurnReportReader.h"
#include "tools/reportgen/ReportGenerator.h"

namespace {

std::atomic<long> allocations{0};

const std::string& largestReport() {
    static const std::string text = vrk::generateReport(vrk::ReportGenOptions{}).text;
    return text;
}

long countValues(const std::string& text) {
    vrk::ValueReader in(text);
    vrk::RawValue value;
    long n = 0;
    while (in.next(value) == vrk::ReadStatus::Ok) ++n;
    return n;
}

void BM_BarePass(benchmark::State& state) {
    const std::string& text = largestReport();
    for (auto _ : state) benchmark::DoNotOptimize(countValues(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["values"] = static_cast<double>(countValues(text));
}

void BM_ReadTurnReport(benchmark::State& state) {
    const std::string& text = largestReport();
    // Into a model that has never held a report, every kept text is a new allocation.
    long allocationsFresh = 0;
    {
        auto fresh = std::make_unique<vrk::GameModel>();
        const long before = allocations.load();
        benchmark::DoNotOptimize(vrk::readWholeReport(text, *fresh));
        allocationsFresh = allocations.load() - before;
    }
    auto model = std::make_unique<vrk::GameModel>();
    long allocationsInReads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        model->erase();  // the caller's part, as at every load
        const long before = allocations.load();
        state.ResumeTiming();
        auto error = vrk::readWholeReport(text, *model);
        benchmark::DoNotOptimize(error);
        state.PauseTiming();
        allocationsInReads += allocations.load() - before;
        if (error)
            state.SkipWithError(error->toString().c_str());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["allocs_fresh"] = static_cast<double>(allocationsFresh);
    state.counters["allocs_reused"] = static_cast<double>(allocationsInReads) /
                                      static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["moves"] = model->MoveCount;
    state.counters["log_chars"] = static_cast<double>(model->LogText.size());
}

BENCHMARK(BM_BarePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadTurnReport)->Unit(benchmark::kMicrosecond);

// Prints the ratio of the whole read to the bare pass once both have run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                timePerIteration_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto bare = timePerIteration_.find("BM_BarePass");
        auto read = timePerIteration_.find("BM_ReadTurnReport");
        if (bare == timePerIteration_.end() || read == timePerIteration_.end() || bare->second <= 0)
            return;
        std::printf("report: %zu bytes; whole read / bare pass = %.2f (goal: 3 or less)\n",
                    largestReport().size(), read->second / bare->second);
    }

  private:
    std::map<std::string, double> timePerIteration_;
};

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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
