#include "ContactSheet.h"

#include <QDir>
#include <QPainter>

namespace vrk::picgen {

namespace {

constexpr int Zoom = 4;

// The picture of that path, or an empty image (which draws nothing) while a part is missing.
const QImage* find(const Pictures& all, const QString& path) {
    static const QImage none;
    for (const Picture& p : all)
        if (p.path == path)
            return &p.image;
    return &none;
}

// A sheet of cells, each a background with pictures drawn on it, then enlarged without smoothing.
class Sheet {
  public:
    Sheet(int columns, int rows, QSize cell)
        : cell_(cell), image_(columns * cell.width(), rows * cell.height(), QImage::Format_ARGB32) {
        image_.fill(qRgb(60, 60, 60));
    }
    QPainter& at(int column, int row) {
        painter_.reset();
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->translate(column * cell_.width(), row * cell_.height());
        return *painter_;
    }
    bool save(const QString& path) {
        painter_.reset();
        return image_.scaled(image_.size() * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path);
    }

  private:
    QSize cell_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

QString troopPath(int galleryIndex) {
    const int race = (galleryIndex - 1) / 11, j = (galleryIndex - 1) % 11;
    const int t = j < 8 ? 8 * race + j + 1 : 48 + 3 * race + (j - 8) + 1;
    return QStringLiteral("TruppList/%1.png").arg(t);
}

}  // namespace

bool writeContactSheets(const Pictures& all, const QString& folder, QString& error) {
    if (!QDir().mkpath(folder)) {
        error = "cannot make " + folder;
        return false;
    }
    auto ok = [&](bool saved, const QString& name) {
        if (!saved)
            error = "cannot write " + name;
        return saved;
    };
    const QImage* grass = find(all, "terralist/1.png");
    const QImage* forest = find(all, "terralist/2.png");
    const QImage* mountain = find(all, "terralist/3.png");

    {  // Terrain: on white (the mask colour shows white) and on red (it shows the red).
        Sheet s(8, 2, QSize(62, 52));
        for (int i = 1; i <= 8; ++i) {
            QImage tile =
                find(all, QStringLiteral("terralist/%1.png").arg(i))->convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < tile.height(); ++y)
                for (int x = 0; x < tile.width(); ++x)
                    if (tile.pixel(x, y) == qRgb(192, 192, 192))
                        tile.setPixel(x, y, 0);
            for (int row = 0; row < 2; ++row) {
                QPainter& p = s.at(i - 1, row);
                p.fillRect(1, 1, 60, 50, row ? QColor(200, 0, 0) : Qt::white);
                p.drawImage(1, 1, tile);
            }
        }
        if (!ok(s.save(folder + "/terrain.png"), "terrain.png"))
            return false;
    }
    {  // Small lists: each on a grass tile and on white.
        const char* lists[] = {"cityiconlist", "Imagebar", "ImgBombe", "imgBottoni"};
        const int counts[] = {10, 8, 3, 3};
        Sheet s(10, 8, QSize(62, 52));
        for (int l = 0; l < 4; ++l)
            for (int i = 1; i <= counts[l]; ++i)
                for (int back = 0; back < 2; ++back) {
                    QPainter& p = s.at(i - 1, l * 2 + back);
                    if (back)
                        p.fillRect(1, 1, 60, 50, Qt::white);
                    else
                        p.drawImage(1, 1, *grass);
                    p.drawImage(10, 4, *find(all, QStringLiteral("%1/%2.png").arg(lists[l]).arg(i)));
                }
        if (!ok(s.save(folder + "/icons.png"), "icons.png"))
            return false;
    }
    {  // Troops as the map shows them: on a tile, 10 pixels in from its left edge, race by race.
        // Six a row: the first six types on grassland and forest, the other five on grassland and mountain.
        for (int race = 0; race < 6; ++race) {
            Sheet s(6, 4, QSize(62, 52));
            const QImage* tiles[] = {grass, forest, grass, mountain};
            for (int j = 0; j < 11; ++j)
                for (int t = 0; t < 2; ++t) {
                    const int row = (j / 6) * 2 + t;
                    QPainter& p = s.at(j % 6, row);
                    p.drawImage(1, 1, *tiles[row]);
                    p.drawImage(11, 2, *find(all, troopPath(race * 11 + j + 1)));
                }
            if (!ok(s.save(QStringLiteral("%1/troops-%2.png").arg(folder).arg(race + 1)), "troops"))
                return false;
        }
        // All 66 at their own size, as the icon helper shows them on dark green.
        QImage gallery(11 * 48, 6 * 48, QImage::Format_ARGB32);
        gallery.fill(qRgb(0, 128, 0));
        QPainter p(&gallery);
        for (int k = 1; k <= 66; ++k)
            p.drawImage(((k - 1) % 11) * 48, ((k - 1) / 11) * 48, *find(all, troopPath(k)));
        p.end();
        if (!ok(gallery.scaled(gallery.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(folder + "/gallery.png"),
                "gallery.png"))
            return false;
    }
    {  // The window pictures, each on a button grey.
        Sheet s(10, 1, QSize(36, 36));
        int i = 0;
        for (const Picture& pic : all) {
            if (!pic.path.startsWith("ui/") || pic.storage == Storage::Jpeg)
                continue;
            QPainter& p = s.at(i++, 0);
            p.fillRect(0, 0, 36, 36, QColor(212, 208, 200));
            p.drawImage(2, 2, pic.image);
        }
        if (!ok(s.save(folder + "/ui.png"), "ui.png"))
            return false;
    }
    // The splash at twice its size.
    const QImage* splash = find(all, "ui/splash.jpg");
    if (!splash->isNull() &&
        !ok(splash->scaled(splash->size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .save(folder + "/splash.png"),
            "splash.png"))
        return false;
    return true;
}

}  // namespace vrk::picgen
