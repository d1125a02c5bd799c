// vrk_reportgen: writes a valid turn report of a chosen size, for trying the viewer on large maps and for
// measuring the reader.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/reportgen/ReportGenerator.h"

namespace {

void usage() {
    std::cerr << "usage: vrk_reportgen [--cols=N] [--rows=N] [--players=N] [--armies=N] [--members=N]\n"
                 "                     [--movements=N] [--log-chars=N] [--seed=N] [--language=it|en|mixed]\n"
                 "                     [--out=FILE]\n"
                 "Writes a turn report (to standard output without --out). The defaults give the largest\n"
                 "report the viewer reads: 32 x 32 cells, 8 players, 250 armies, 500 member entries,\n"
                 "201 movements and a log of about 30000 characters.\n";
}

// The whole text must be a number. from_chars stops at the first character it cannot use, so "12x"
// gives 12 without an error and only the end check refuses it. Empty text, a leading plus sign and
// values beyond int fail through ec.
bool number(std::string_view text, int& out) {
    auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    vrk::ReportGenOptions options;
    std::string outPath;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::size_t equals = arg.find('=');
        // Without an equals sign the position is npos and substr takes the whole argument, so
        // "--help" is still found as a key, with an empty value.
        const std::string_view key = arg.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : arg.substr(equals + 1);
        int n = 0;
        bool ok = true;
        if (key == "--help" || key == "-h") {
            usage();
            return 0;
        } else if (key == "--out") {
            outPath = value;
            // An empty path stands for standard output further down, so "--out=" is refused rather
            // than taken as that.
            ok = !outPath.empty();
        } else if (key == "--language") {
            if (value == "it")
                options.language = vrk::LogLanguage::Italian;
            else if (value == "en")
                options.language = vrk::LogLanguage::English;
            else if (value == "mixed")
                options.language = vrk::LogLanguage::Mixed;
            else
                ok = false;
        } else if (!number(value, n)) {
            // Each key tested below takes a whole number, so a missing or malformed value is
            // refused here once, before its key is looked at.
            ok = false;
        } else if (key == "--cols") {
            options.cols = n;
        } else if (key == "--rows") {
            options.rows = n;
        } else if (key == "--players") {
            options.players = n;
        } else if (key == "--armies") {
            options.armies = n;
        } else if (key == "--members") {
            options.members = n;
        } else if (key == "--movements") {
            options.movements = n;
        } else if (key == "--log-chars") {
            options.logChars = n;
        } else if (key == "--seed") {
            // The seed is read as an int and then wrapped: -1 becomes 4294967295, while 4294967295
            // itself is refused by number().
            options.seed = static_cast<uint32_t>(n);
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "vrk_reportgen: cannot use \"" << arg << "\"\n";
            usage();
            return 2;
        }
    }
    // Values are judged only after the loop, when the options are complete, because some limits
    // join two of them, such as members and armies. generateReport relies on this check.
    if (auto problem = vrk::checkReportOptions(options)) {
        std::cerr << "vrk_reportgen: " << *problem << "\n";
        return 2;
    }
    const std::string text = vrk::generateReport(options).text;
    if (outPath.empty()) {
        std::cout << text;
        return std::cout ? 0 : 1;
    }
    // Binary mode keeps the line ends as generated; Windows text mode would change them.
    std::ofstream file(outPath, std::ios::binary);
    file << text;
    if (!file) {
        std::cerr << "vrk_reportgen: cannot write " << outPath << "\n";
        return 1;
    }
    return 0;
}
