#pragma once

#include <string>

namespace vrk {

// Why a turn report was refused, with the line a person can look at.
struct ReportError {
    int line = 0;                  // 1-based line of the file where the fault lies
    std::string message;           // e.g. "army id 300 is beyond the limit of 250"
    std::string toString() const;  // "line 214: army id 300 is beyond the limit of 250"
};

}  // namespace vrk
