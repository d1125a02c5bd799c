#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <set>

namespace vrk {
namespace {

std::set<QString> filesUnder(const QString& folder) {
    std::set<QString> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The committed pictures are exactly what the generator writes: nothing edited by hand, nothing left over,
// nothing that depends on the time or the machine's state.
TEST(PictureGenerator, RunningItAgainGivesTheCommittedFilesByteForByte) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(VRK_PICGEN_PATH), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(180000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QString assets = QStringLiteral(VRK_ASSETS_DIR);
    std::set<QString> committed = filesUnder(assets);
    committed.erase("CMakeLists.txt");
    const std::set<QString> written = filesUnder(out.path());
    EXPECT_EQ(written, committed);
    for (const QString& f : written) {
        if (committed.count(f)) {
            EXPECT_TRUE(bytes(out.filePath(f)) == bytes(assets + "/" + f)) << f.toStdString();
        }
    }
}

}  // namespace
}  // namespace vrk
