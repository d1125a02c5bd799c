/*
 * Exercises the path from a file on disk to a loaded turn report: readRegularFile at the bottom,
 * loadReport above it and loadErrorText for the message. Each test writes its input into a
 * temporary Folder, calls the loader and checks that it yields either a model or an error. FIFOs,
 * folders and devices are mixed in to prove that a path which is not a regular file is turned down
 * without waiting on it. A report that cannot be read is an error, while an unusable names file
 * only leaves the names passed in.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "fifo_support.h"
#include "viewer/RegularFile.h"
#include "viewer/ReportLoader.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

// The temporary directory is deleted with the Folder, so it must outlive each use of the paths it
// hands out. In write the QFile closes on return, so the bytes are on disk before the caller sees
// the path.
struct Folder {
    QTemporaryDir dir;
    QString write(const QString& name, const std::string& text) const {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

// The names file lists only entry 1, so that entry changes from "Replaced" to "Militia", while
// entry 7, which the file does not mention, keeps its value from the table passed in.
TEST(ReportLoader, ReadsAReportIntoAFreshModelWithTheNamesRefilled) {
    Folder d;
    TroopNameTable kept = emptyTroopNames();
    kept[7] = "Kept";
    kept[1] = "Replaced";
    const LoadedReport loaded =
        loadReport(d.write("r.cli", SmallReport), d.write("names", "1,\"Militia\"\r\n"), kept);
    ASSERT_FALSE(loaded.error);
    ASSERT_TRUE(loaded.model);
    EXPECT_EQ(loaded.model->NCols, 3);
    EXPECT_EQ(loaded.model->NRows, 2);
    EXPECT_EQ(loaded.model->TroopNames[1], "Militia");
    EXPECT_EQ(loaded.model->TroopNames[7], "Kept");
}

TEST(ReportLoader, EachFailureIsOneErrorNamingTheFile) {
    Folder d;
    std::string refused = SmallReport;
    // Swaps 15 characters for 15, so only the last number becomes an X and the line count stays
    // the same. The text must occur in SmallReport: otherwise find gives npos and replace throws.
    refused.replace(refused.find("\"Ravenholm\",1,2"), 15, "\"Ravenholm\",1,X");
    const QString fifo = d.path("fifo.cli");
    ASSERT_TRUE(makeFifo(fifo));
    struct Case {
        const char* what;
        QString path;
        LoadError::Kind kind;
        QString text;  // the whole message, or its start when it ends in "..."
    };
    // One byte over the cap, the smallest size that must be refused.
    const QString tooLarge = d.write("huge.cli", std::string(MaxReadFileBytes + 1, ','));
    const QString bad = d.write("bad.cli", refused);
    const Case cases[] = {
        {"missing", d.path("none.cli"), LoadError::Kind::NotFound,
         "Map File :" + d.path("none.cli") + " Not Found!"},
        {"folder", d.dir.path(), LoadError::Kind::NotFound, "Map File :" + d.dir.path() + " Not Found!"},
        {"FIFO", fifo, LoadError::Kind::NotFound, "Map File :" + fifo + " Not Found!"},
        {"device", "/dev/null", LoadError::Kind::NotFound, "Map File :/dev/null Not Found!"},
        {"empty path", QString(), LoadError::Kind::NotFound, "Map File : Not Found!"},
        {"too large", tooLarge, LoadError::Kind::TooLarge,
         "Map File :" + tooLarge + "\nthe file is too large to be a turn report"},
        {"refused", bad, LoadError::Kind::Refused, "Map File :" + bad + "\nline 16: ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built before the load so that it is in place if the loader blocks on the FIFO; rescued()
        // must still be false afterwards.
        const FifoRescue rescue(fifo);
        const LoadedReport loaded = loadReport(c.path, QString(), emptyTroopNames());
        EXPECT_FALSE(rescue.rescued()) << "the loader waited on the FIFO";
        EXPECT_FALSE(loaded.model);
        ASSERT_TRUE(loaded.error);
        EXPECT_EQ(loaded.error->kind, c.kind);
        EXPECT_EQ(loaded.error->file, c.path);
        const QString text = loadErrorText(*loaded.error);
        // A text ending in "..." is compared only up to the dots, since the rest of a parser
        // message is not fixed here. The line number is checked separately below.
        if (c.text.endsWith("..."))
            EXPECT_TRUE(text.startsWith(c.text.chopped(3))) << text.toStdString();
        else
            EXPECT_EQ(text, c.text);
        if (c.kind == LoadError::Kind::Refused) {
            EXPECT_EQ(loaded.error->line, 16);
            EXPECT_FALSE(loaded.error->message.isEmpty());
        }
    }
}

TEST(ReportLoader, ANamesFileThatCannotBeUsedCountsAsMissing) {
    Folder d;
    const QString report = d.write("r.cli", SmallReport);
    const QString fifo = d.path("Tipi_truppe.vrk");
    ASSERT_TRUE(makeFifo(fifo));
    TroopNameTable kept = emptyTroopNames();
    kept[1] = "Kept";
    const QString unusable[] = {fifo, d.dir.path(), d.path("none.vrk"),
                                d.write("big.vrk", std::string(MaxReadFileBytes + 1, ' '))};
    // A FIFO, a folder, a missing file and one a byte too large must each behave the same: the
    // report still loads and entry 1 stays "Kept".
    for (const QString& names : unusable) {
        SCOPED_TRACE(names.toStdString());
        const FifoRescue rescue(fifo);
        const LoadedReport loaded = loadReport(report, names, kept);
        EXPECT_FALSE(rescue.rescued());
        ASSERT_TRUE(loaded.model);
        EXPECT_EQ(loaded.model->TroopNames[1], "Kept");
    }
}

TEST(RegularFile, ReadsOnlyRegularFilesUpToTheCap) {
    Folder d;
    std::string bytes = "left alone";
    EXPECT_EQ(readRegularFile(d.write("a", "abc"), bytes), FileRead::Ok);
    EXPECT_EQ(bytes, "abc");
    EXPECT_EQ(readRegularFile(d.write("empty", ""), bytes), FileRead::Ok);
    EXPECT_EQ(bytes, "");
    // At the cap is read; one byte more is too large.
    EXPECT_EQ(readRegularFile(d.write("four", "1234"), bytes, 4), FileRead::Ok);
    EXPECT_EQ(bytes, "1234");
    // A fresh marker, because the buffer now holds the last successful read. A refused file must
    // leave the buffer untouched, whereas the empty file above did replace it with nothing.
    bytes = "kept";
    EXPECT_EQ(readRegularFile(d.write("five", "12345"), bytes, 4), FileRead::TooLarge);
    EXPECT_EQ(bytes, "kept");

    const QString fifo = d.path("fifo");
    ASSERT_TRUE(makeFifo(fifo));
    const QString unreadable = d.write("secret", "x");
    QFile::setPermissions(unreadable, QFileDevice::Permissions());
    // /dev/zero never reaches an end and a FIFO without a writer can block on opening, so both
    // must be recognised before any reading. The time limit below catches a read that stalls and
    // then recovers.
    for (const QString& path : {fifo, d.dir.path(), d.path("none"), QStringLiteral("/dev/zero"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        const FifoRescue rescue(fifo);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(readRegularFile(path, bytes), FileRead::NotRegular);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(bytes, "kept");
    }
    // Root reads whatever the permissions say; anyone else finds the file unreadable.
    if (::geteuid() != 0) {
        EXPECT_EQ(readRegularFile(unreadable, bytes), FileRead::NotRegular);
    }
}

}  // namespace
}  // namespace vrk::test
