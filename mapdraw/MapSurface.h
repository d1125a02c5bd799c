#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vrk {

// A retained drawing surface measured in points (4/3 pixel per point, 96 dots per inch) over a QImage.
// Like the picture box it stands for, it keeps a pen colour, a bold flag and a text position between calls,
// and keeps everything drawn on it until it is cleared.
class MapSurface {
  public:
    static constexpr double PixelsPerPoint = 4.0 / 3.0;

    explicit MapSurface(QRgb background = qRgb(240, 240, 240));
    ~MapSurface();
    MapSurface(const MapSurface&) = delete;
    MapSurface& operator=(const MapSurface&) = delete;

    // A new image of that size, cleared to the background; the drawing properties stay. The image is made
    // when it is first drawn on or read, once however often it is resized before.
    void resize(double widthPt, double heightPt);
    double widthPt() const { return widthPt_; }
    double heightPt() const { return heightPt_; }
    void clear();

    // The retained picture, with every drawing so far.
    const QImage& image();

    static int toPixel(double points);
    static double toPoints(double pixels) { return pixels / PixelsPerPoint; }

    QRgb penColor() const { return pen_; }
    void setPenColor(QRgb colour) { pen_ = colour; }
    bool bold() const { return font_.bold(); }
    void setBold(bool bold);
    const QFont& font() const { return font_; }
    double textX() const { return textX_; }
    double textY() const { return textY_; }
    void setTextPosition(double x, double y);

    // A single point; the text position moves there. Without a colour, the pen colour.
    void setPoint(double x, double y, QRgb colour);
    void setPoint(double x, double y) { setPoint(x, y, pen_); }
    // A line from one point to the other; the text position moves to its end.
    void drawLine(double x1, double y1, double x2, double y2, QRgb colour);
    // A box given by two opposite corners, far edges included.
    void drawBox(double x1, double y1, double x2, double y2, QRgb colour, bool filled);
    // Text with its top-left corner at the text position, in the pen colour, without a background. The
    // text position then moves to the start of the next line, as a printed line does.
    void print(const QString& text);
    void print(QStringView text);
    double textWidth(const QString& text) const;
    double textWidth(QStringView text) const;
    // A picture at its own pixel size with its top-left corner at (x, y); its transparent pixels leave the
    // surface as it was.
    void drawPicture(const QImage& picture, double x, double y);

  private:
    // A run of pixels on one row, relative to a picture's or a glyph's origin.
    struct Run {
        int16_t dy, dx, length;
    };
    struct Glyph {
        bool ready = false;
        std::vector<Run> runs;
        double advance = 0;  // pixels
        // The box of its runs, from its origin: rows top to bottom, columns left to right (end excluded).
        int top = 0, bottom = 0, left = 0, right = 0;
    };
    // A picture cut into its opaque runs, which are copied as they stand, and its few half-transparent
    // pixels, which are blended.
    struct PictureRuns {
        QImage argb;
        std::vector<Run> opaque;
        std::vector<Run> blended;  // length 1 each
        // For a figure cut into many short runs: all ones where a pixel is opaque, else zero, row by row.
        // Such a picture is copied through it a row at a time instead.
        std::vector<QRgb> opaqueMask;
        // Per row, from its first opaque pixel to past its last: all the masked pass needs to cover.
        std::vector<std::pair<int16_t, int16_t>> opaqueSpan;
    };

    QPainter& painter();
    // The image at the surface's size, cleared, if a resize or a clear is still to be carried out.
    void ensureImage();
    void endPainting();
    const Glyph& glyph(char16_t c) const;
    double lineHeight() const;
    const PictureRuns& pictureRuns(const QImage& picture);
    static bool drawsGlyphByGlyph(QStringView text);
    void fillRect(int left, int top, int right, int bottom, QRgb colour);

    QRgb background_;
    double widthPt_ = 0;
    double heightPt_ = 0;
    QImage image_;
    bool cleared_ = false;  // the image has the surface's size and was cleared since the last resize
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    QRgb pen_ = qRgb(0, 0, 0);
    double textX_ = 0;
    double textY_ = 0;
    // Caches of what the font gives, filled on first use.
    mutable std::vector<Glyph> glyphs_ = std::vector<Glyph>(2 * 256);  // Latin-1, plain then bold
    mutable double lineHeight_[2] = {-1, -1};           // pixels, plain and bold; -1 = not yet known
    std::unordered_map<qint64, PictureRuns> pictures_;  // by the picture's cache key
};

}  // namespace vrk
