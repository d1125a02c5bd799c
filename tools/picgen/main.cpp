// vrk_picgen: draws every picture of the two programs and writes them, with the resource file that embeds
// them, into a folder (normally assets/). The same run always writes the same bytes.
//
//   vrk_picgen FOLDER [--sheets SHEET_FOLDER]
#include "ContactSheet.h"
#include "Picture.h"
#include "Writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace vrk::picgen;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--sheets")) {
        std::fprintf(stderr, "usage: vrk_picgen FOLDER [--sheets SHEET_FOLDER]\n");
        return 2;
    }
    const QString folder = args[1];

    Pictures all;
    for (Pictures part : {terrainPictures(), mapIconPictures(), troopPictures(), markerPictures(),
                          captionButtonPictures(), uiPictures(), splashPictures()})
        for (Picture& p : part) all.push_back(std::move(p));

    QString error;
    for (const Picture& p : all)
        if (!writePicture(folder, p, error)) {
            std::fprintf(stderr, "vrk_picgen: %s\n", qPrintable(error));
            return 1;
        }
    QFile qrc(QDir(folder).filePath("assets.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrc.write(resourceFile(all)) < 0) {
        std::fprintf(stderr, "vrk_picgen: cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    qrc.close();
    if (args.size() == 4 && !writeContactSheets(all, args[3], error)) {
        std::fprintf(stderr, "vrk_picgen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
