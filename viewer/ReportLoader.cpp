/*
 * Loads a turn report into a new model, or returns an error that loadErrorText words for the user.
 * The model is handed over only after the whole report was read, so a failed load leaves the
 * caller without a half-filled one.
 */
#include "viewer/ReportLoader.h"

#include "mapdraw/Cp1252.h"
#include "model/TroopNamesFile.h"
#include "model/TurnReportReader.h"
#include "viewer/RegularFile.h"

namespace vrk {

LoadedReport loadReport(const QString& path, const QString& namesFile, const TroopNameTable& keptNames) {
    std::string bytes;
    switch (readRegularFile(path, bytes)) {
        case FileRead::NotRegular:
            return {nullptr, LoadError{LoadError::Kind::NotFound, path, 0, {}}, {}};
        case FileRead::TooLarge:
            return {nullptr,
                    LoadError{LoadError::Kind::TooLarge, path, 0,
                              QStringLiteral("the file is too large to be a turn report")},
                    {}};
        case FileRead::Ok:
            break;
    }

    auto fresh = std::make_unique<GameModel>();
    // The kept names go in first, so that the names file overwrites only what it supplies.
    fresh->TroopNames = keptNames;
    // A names file that cannot be used is as good as none: the names stay as they were.
    std::string names;
    if (readRegularFile(namesFile, names) == FileRead::Ok)
        insicone(names, fresh->TroopNames);

    // On a refusal the partly filled model is freed on return, and the reader's message is
    // converted from code page 1252.
    if (const std::optional<ReportError> error = readWholeReport(bytes, *fresh))
        return {
            nullptr, LoadError{LoadError::Kind::Refused, path, error->line, fromCp1252(error->message)}, {}};
    return {std::move(fresh), std::nullopt, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))};
}

QString loadErrorText(const LoadError& error) {
    const QString head = QStringLiteral("Map File :") + error.file;
    switch (error.kind) {
        case LoadError::Kind::NotFound:
            return head + QStringLiteral(" Not Found!");
        case LoadError::Kind::TooLarge:
            return head + QLatin1Char('\n') + error.message;
        case LoadError::Kind::Refused:
            break;
    }
    // Only the literal passes through arg(), so a "%1" in the path or message stays as it is.
    return head + QStringLiteral("\nline %1: ").arg(error.line) + error.message;
}

}  // namespace vrk
