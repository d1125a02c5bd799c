#pragma once

#include <QString>
#include <string>

namespace vrk {

// Every file the viewer reads (the report, the names file, the style file) is a few hundred kilobytes at
// most; anything far larger is not one of them, and reading it whole could take the program down.
inline constexpr qint64 MaxReadFileBytes = 16 * 1024 * 1024;

enum class FileRead { Ok, NotRegular, TooLarge };

// Reads the file at path whole into bytes (at most maxBytes). Only a regular file is read: a missing or
// unreadable file, a folder, a FIFO, a device or a socket gives NotRegular. The file is opened without
// waiting and checked on the same descriptor, so that one swapped for a FIFO in between cannot block.
FileRead readRegularFile(const QString& path, std::string& bytes, qint64 maxBytes = MaxReadFileBytes);

}  // namespace vrk
