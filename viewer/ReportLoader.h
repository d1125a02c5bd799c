#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "model/GameModel.h"

namespace vrk {

// Why a report was not loaded.
struct LoadError {
    enum class Kind {
        NotFound,  // missing, unreadable, or not a regular file (a folder, a FIFO, a device)
        TooLarge,  // beyond the size of any real report
        Refused,   // the reader found a fault at `line`
    };
    Kind kind = Kind::NotFound;
    QString file;
    int line = 0;     // 1-based; 0 where the fault is not on one line
    QString message;  // what was wrong, for the screen; empty for NotFound
};

// The outcome of a load: a fresh model, or the one error.
struct LoadedReport {
    std::unique_ptr<GameModel> model;
    std::optional<LoadError> error;
    // The file exactly as it was read, for a copy that must not depend on the file staying as it was.
    QByteArray bytes;
};

// Reads the report at path into a fresh model. The troop names survive every load: the fresh model starts
// with keptNames, and the names file (when it is a usable file) refills those it gives.
LoadedReport loadReport(const QString& path, const QString& namesFile, const TroopNameTable& keptNames);

// The text of the message box that reports the error: "Map File :" and the path, then what went wrong.
QString loadErrorText(const LoadError& error);

}  // namespace vrk
