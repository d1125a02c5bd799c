/*
 * Checks the text on the map by comparing pixels: population, soldiers and BR inside the cells,
 * letters and numbers in the margins. A fixture fills a small model, the map code draws it, and
 * the pixels of a label colour are held against the same text printed on a separate surface or
 * drawn by QPainter. The fixture's pictures have none of the label colours, so such a pixel comes
 * from text. The pen carries over from one label to the next, which makes the drawing order
 * matter.
 */
#include <gtest/gtest.h>

#include "map_test_support.h"

namespace vrk {
namespace {

using namespace maptest;

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Grey = qRgb(64, 64, 64);

struct Label {
    double x, y;  // points
    QString text;
};

// The pixels of exactly that colour that bold labels printed on an empty surface of the fixture's size give.
std::vector<QPoint> printedPixels(const MapFixture& f, const std::vector<Label>& labels, QRgb colour) {
    // Black differs from the label colours asked for, so no background pixel is collected. The
    // size has to equal the fixture's, or text would be clipped at other edges.
    MapSurface reference(qRgb(0, 0, 0));
    reference.resize(f.surface.widthPt(), f.surface.heightPt());
    reference.setBold(true);
    reference.setPenColor(colour);
    for (const Label& l : labels) {
        reference.setTextPosition(l.x, l.y);
        reference.print(l.text);
    }
    return pixelsOf(reference.image(), colour);
}

double boldWidth(const QString& text) {
    MapSurface s;
    s.setBold(true);
    return s.textWidth(text);
}

TEST(MapLabels, PopulationOfACityInWhiteAtTheTopLeftOrAQuestionMark) {
    struct Case {
        int16_t cityLevel;
        int16_t population;
        QString label;  // empty: none
    };
    // A positive population has a blank in the sign's place, 0 and -4 show a question mark, and
    // city level 0 shows nothing despite a population of 250. The city is in the second cell, so
    // its label starts at 45 points.
    for (const Case& c : {Case{1, 250, " 250"}, Case{4, 0, "?"}, Case{2, -4, "?"}, Case{0, 250, ""}}) {
        SCOPED_TRACE(c.population);
        MapFixture f(2, 1);
        CellRecord& cell = f.model.cell(1, 0);
        cell.CityLevel = c.cityLevel;
        cell.Population = c.population;
        const QImage& image = f.draw();
        const auto expected =
            c.label.isEmpty() ? std::vector<QPoint>{} : printedPixels(f, {{45, 0, c.label}}, White);
        EXPECT_EQ(pixelsOf(image, White), expected);
    }
}

TEST(MapLabels, ArmyLabelsInTheOwnersRelationColour) {
    struct Case {
        int32_t relation;
        QRgb colour;
        int32_t soldiers;
        int16_t br;
    };
    const Case cases[] = {
        {RelationWar, Red, 1200, 0},
        {RelationAlly, qRgb(0, 255, 255), 35, 123},
        {RelationNeutral, qRgb(255, 255, 0), 7, -5},
        {RelationOwner, White, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        MapFixture f(1, 1);
        f.addPlayer(2, 3, c.relation);
        CellRecord& cell = f.model.cell(0, 0);
        cell.TopTroopType = InvisibleTroop;
        cell.TopOwner = 2;
        cell.Soldiers = c.soldiers;
        cell.BR = c.br;
        const QImage& image = f.draw();
        // Soldiers at the left at three quarters of the height; the BR's digits end 2 points short of the
        // right edge, plus the blank before them.
        const QString br = QString::number(c.br);
        // The width leaves out the blank that mapNumber puts before 123 and 9, so those digits end
        // a blank's width to the right of 43 points; "-5" has no blank and ends at 43.
        const double brX = 45 - boldWidth(br) - 2;
        EXPECT_EQ(
            pixelsOf(image, c.colour),
            printedPixels(f, {{0, 28.125, mapNumber(c.soldiers)}, {brX, 0, mapNumber(c.br)}}, c.colour));
    }
}

TEST(MapLabels, AnOwnerWithoutARelationColourKeepsThePenOfTheLabelBefore) {
    MapFixture f(4, 1);
    f.addPlayer(1, 1, 13);  // no colour of its own
    f.addPlayer(2, 3, RelationWar);
    for (int c = 0; c < 4; ++c) {
        CellRecord& cell = f.model.cell(c, 0);
        cell.TopTroopType = InvisibleTroop;
        // Only owner 2 has a label colour. From left to right the soldiers come out grey, red, red
        // and white: cell 2 inherits the red of cell 1, and in cell 3 the city's label sets white
        // before the army's is drawn.
        cell.TopOwner = c == 1 ? 2 : 1;
        cell.Soldiers = 100 + c;
    }
    f.model.cell(3, 0).CityLevel = 1;
    // This blue must not reach any label, because drawing the map sets its own grey pen first.
    f.surface.setPenColor(qRgb(0, 0, 255));
    const QImage& image = f.draw();

    // In pixels: 28.125 points * 4 / 3 = 37.5. The area starts below the city's label, so white
    // found in it belongs to the soldiers.
    const QRect soldiers(0, 37, 45, 14);  // the soldiers' label within a cell
    EXPECT_GT(countPixels(image, soldiers.translated(0, 0), Grey), 0) << "the map's pen before any label";
    EXPECT_GT(countPixels(image, soldiers.translated(60, 0), Red), 0);
    EXPECT_GT(countPixels(image, soldiers.translated(120, 0), Red), 0) << "carried over from the cell before";
    EXPECT_EQ(countPixels(image, soldiers.translated(120, 0), Grey), 0);
    EXPECT_GT(countPixels(image, soldiers.translated(180, 0), White), 0) << "the city's label set white";
    EXPECT_EQ(countPixels(image, image.rect(), qRgb(0, 0, 255)), 0);

    EXPECT_EQ(f.surface.penColor(), White) << "the pen the last label set stays";
    EXPECT_FALSE(f.surface.bold());
    MapFixture empty(2, 2);
    empty.surface.setPenColor(Red);
    empty.draw();
    EXPECT_EQ(empty.surface.penColor(), Grey);
}

TEST(MapLabels, LabelsShowTheFontsOwnGlyphsAlsoAfterTheRegularGridLabels) {
    // As a load draws: the regular grid labels first (digits and blanks among them), then the bold labels.
    MapFixture f(2, 3);
    f.addPlayer(2, 3, RelationWar);
    CellRecord& city = f.model.cell(0, 1);
    city.CityLevel = 1;
    city.Population = 3210;
    CellRecord& army = f.model.cell(1, 2);
    army.TopTroopType = InvisibleTroop;
    army.TopOwner = 2;
    army.Soldiers = 1230;
    army.BR = 45;
    drawGridLabels(f.surface, 2, 3, f.geometry);
    const QImage& image = f.draw();

    // The expected text is drawn without MapSurface; a second MapSurface could repeat the same
    // glyph mistake and hide it.
    const QSize size = image.size();
    EXPECT_EQ(pixelsOf(image, White),
              pixelsOf(textByQPainter(size, true, White, {{0, 37.5, " 3210"}}), White));
    const double brX = 45 + 45 - boldWidth("45") - 2;
    EXPECT_EQ(pixelsOf(image, Red),
              pixelsOf(textByQPainter(size, true, Red, {{45, 75 + 28.125, " 1230"}, {brX, 75, " 45"}}), Red));
    EXPECT_GT(pixelsOf(image, Red).size(), 60u);
}

TEST(MapLabels, GridLabelsInTheMarginsWithABlackPointAtEach) {
    MapFixture f(2, 3);
    drawGridLabels(f.surface, 2, 3, f.geometry);
    const QImage& image = f.surface.image();

    // Letters start at half a cell width on the grid's lower edge, 3 * 37.5 = 112.5; numbers at
    // half a cell height on its right edge, 2 * 45 = 90.
    const std::vector<Label> labels = {
        {22.5, 112.5, "A"}, {67.5, 112.5, "B"}, {90, 18.75, " 1"}, {90, 56.25, " 2"}, {90, 93.75, " 3"}};
    MapSurface reference;
    reference.resize(f.surface.widthPt(), f.surface.heightPt());
    reference.setPenColor(Grey);
    for (const Label& l : labels) {
        reference.setTextPosition(l.x, l.y);
        reference.print(l.text);
    }
    EXPECT_EQ(pixelsOf(image, Grey), pixelsOf(reference.image(), Grey));
    // The label positions in pixels, such as 67.5 * 4 / 3 = 90. The order matters, since vectors
    // are compared element by element and pixelsOf scans by rows.
    const std::vector<QPoint> points = {
        {120, 25}, {120, 75}, {120, 125}, {30, 150}, {90, 150}};  // row by row
    EXPECT_EQ(pixelsOf(image, qRgb(0, 0, 0)), points);
    EXPECT_EQ(f.surface.penColor(), Grey);
    EXPECT_FALSE(f.surface.bold());
}

TEST(MapLabels, ColumnsPastZShowTheCharactersThatFollowIt) {
    MapFixture f(28, 1);
    drawGridLabels(f.surface, 28, 1, f.geometry);
    const QImage& image = f.surface.image();
    for (int col : {25, 26, 27}) {
        SCOPED_TRACE(col);
        MapSurface reference;
        reference.resize(f.surface.widthPt(), f.surface.heightPt());
        reference.setPenColor(Grey);
        reference.setTextPosition(45.0 * col + 22.5, 37.5);
        reference.print(QString(QChar(u"Z[\\"[col - 25])));
        // Reaches from this label's left edge to the next one's, starting at the grid's lower edge
        // (37.5 points, 50 pixels). That keeps the neighbouring letters and the row number out of
        // the comparison with a surface holding a single letter.
        const QRect area(60 * col + 30, 50, 60, 20);
        std::vector<QPoint> drawn;
        for (QPoint p : pixelsOf(image, Grey))
            if (area.contains(p))
                drawn.push_back(p);
        EXPECT_EQ(drawn, pixelsOf(reference.image(), Grey));
    }
}

}  // namespace
}  // namespace vrk
