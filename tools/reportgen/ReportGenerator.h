#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vrk {

enum class LogLanguage { Italian, English, Mixed };

// The size of a generated turn report. Every count is exact except the log length, which the log reaches
// or passes by less than one line.
struct ReportGenOptions {
    int cols = 32;
    int rows = 32;
    int players = 8;
    int armies = 250;     // ids 1 to armies
    int members = 500;    // member entries kept in all (0, or 2 and more with at least one army)
    int movements = 201;  // movement lines that the log parser takes
    int logChars = 30000;
    uint32_t seed = 1;
    LogLanguage language = LogLanguage::Mixed;
};

struct GeneratedReport {
    std::string text;
    // What a reader finds in it.
    int cities = 0;
    int xxxCells = 0;
    int battles = 0;  // battle lines in the log
};

// Why the options cannot give a valid report, or nullopt when they can.
std::optional<std::string> checkReportOptions(const ReportGenOptions& options);

// A valid turn report of the given size, the same for the same options. The options must pass
// checkReportOptions.
GeneratedReport generateReport(const ReportGenOptions& options);

}  // namespace vrk
