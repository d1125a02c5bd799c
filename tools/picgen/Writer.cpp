#include "Writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <map>

namespace vrk::picgen {

namespace {

constexpr int JpegQuality = 88;

int paletteLimit(Storage s) {
    return s == Storage::Palette16 ? 16 : 256;
}

// An indexed image with the colours in ascending order of their value (transparent first), so that the
// colour table, and with it the file, depends only on the pixels.
bool toIndexed(const QImage& source, int limit, QImage& indexed, QString& error) {
    std::map<QRgb, int> colours;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            QRgb c = source.pixel(x, y);
            if (qAlpha(c) == 0) {
                c = 0;
            } else if (qAlpha(c) != 255) {
                error = QStringLiteral("a partly transparent pixel at %1, %2").arg(x).arg(y);
                return false;
            }
            colours.emplace(c, 0);
        }
    if (static_cast<int>(colours.size()) > limit) {
        error = QStringLiteral("%1 colours, more than %2").arg(colours.size()).arg(limit);
        return false;
    }
    QList<QRgb> table;
    for (auto& [c, index] : colours) {
        index = static_cast<int>(table.size());
        table.push_back(c);
    }
    indexed = QImage(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < source.height(); ++y) {
        uchar* line = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            line[x] = static_cast<uchar>(colours.at(qAlpha(c) == 0 ? 0 : c));
        }
    }
    return true;
}

}  // namespace

bool writePicture(const QString& folder, const Picture& picture, QString& error) {
    const QString path = QDir(folder).filePath(picture.path);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        error = QStringLiteral("cannot make the folder of ") + path;
        return false;
    }
    QImage out;
    QByteArray format = "png";
    switch (picture.storage) {
        case Storage::Palette16:
        case Storage::Palette256:
            if (!toIndexed(picture.image, paletteLimit(picture.storage), out, error)) {
                error = picture.path + ": " + error;
                return false;
            }
            break;
        case Storage::Rgb24:
            out = picture.image.convertToFormat(QImage::Format_RGB32);
            break;
        case Storage::Jpeg:
            out = picture.image.convertToFormat(QImage::Format_RGB32);
            format = "jpeg";
            break;
    }
    // No stamps of time or place: only the pixels decide the bytes.
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    QImageWriter writer(path, format);
    if (picture.storage == Storage::Jpeg)
        writer.setQuality(JpegQuality);
    if (!writer.write(out)) {
        error = path + ": " + writer.errorString();
        return false;
    }
    return true;
}

QByteArray resourceFile(const Pictures& pictures) {
    QByteArray qrc =
        "<!DOCTYPE RCC>\n<!-- Written by vrk_picgen with the pictures; regenerate, do not edit. -->\n"
        "<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Picture& p : pictures) qrc += "    <file>" + p.path.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    return qrc;
}

}  // namespace vrk::picgen
