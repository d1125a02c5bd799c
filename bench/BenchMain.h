#pragma once

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QtGlobal>

namespace vrk {

// The Qt benchmarks draw text, which needs an application's font database; without a display they run at the
// offscreen platform, unless the caller names another.
inline void useOffscreenUnlessTold() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks the command line selects; call it with the application already made.
inline int runBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vrk
