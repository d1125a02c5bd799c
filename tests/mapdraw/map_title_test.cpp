/*
 * Checks the window title built from a model, and the small conversions the map's labels rely on:
 * palette entries and relations to colours, and numbers to text. The title depends on finding an
 * owner among the report's players, and without one there is no title at all.
 */
#include <gtest/gtest.h>

#include "mapdraw/MapDrawing.h"

namespace vrk {
namespace {

TEST(MapTitle, NamesTheFirstPlayerWhoseRelationIsOwner) {
    GameModel model;
    model.PlayerCount = 3;
    model.Players[1] = {.Color = 1, .Name = "Bob", .Relation = RelationWar};
    // The third player is an owner too, but the search stops at this one. Name and game title lose
    // their outer blanks, and the name is upper-cased.
    model.Players[2] = {.Color = 3, .Name = "  erik the red ", .Relation = RelationOwner};
    model.Players[3] = {.Color = 5, .Name = "Carl", .Relation = RelationOwner};
    model.GameTitle = " Northern Wars  ";
    model.GameNumber = 7;
    model.Turn = 12;
    EXPECT_EQ(mapTitle(model), " VrK   <<ERIK THE RED>>   Northern Wars 7 / Turn 12");

    // One byte per letter: E9 becomes C9 and F4 becomes D4, which upper-casing of plain ASCII
    // would leave as they are.
    model.Players[2].Name = "j\xE9r\xF4me";  // accented letters of the code page are upper-cased too
    model.GameNumber = -1;
    EXPECT_EQ(mapTitle(model), " VrK   <<J\xC9R\xD4ME>>   Northern Wars -1 / Turn 12");
}

TEST(MapTitle, NothingWithoutAnOwnerAmongThePlayersOfTheReport) {
    GameModel model;
    EXPECT_EQ(mapTitle(model), std::nullopt);
    model.PlayerCount = 2;
    model.Players[1].Relation = RelationAlly;
    model.Players[3].Relation = RelationOwner;  // beyond the report's players
    EXPECT_EQ(mapTitle(model), std::nullopt);
    model.PlayerCount = 300;  // more than the model holds: only its eight are searched
    // With a count of 300 player 3 is now within the search, so its relation has to be reset for
    // the result to stay empty.
    model.Players[3].Relation = 0;
    EXPECT_EQ(mapTitle(model), std::nullopt);
    model.Players[8] = {.Name = "Zed", .Relation = RelationOwner};
    EXPECT_EQ(mapTitle(model), " VrK   <<ZED>>    0 / Turn 0");
}

TEST(MapColours, PaletteRelationsAndNumbers) {
    struct Entry {
        int entry;
        QRgb rgb;
    };
    // Entries outside 0 to 15, here -1 and 16, give black.
    for (const Entry& e :
         {Entry{0, qRgb(0, 0, 0)}, Entry{1, qRgb(0, 0, 128)}, Entry{7, qRgb(192, 192, 192)},
          Entry{8, qRgb(128, 128, 128)}, Entry{9, qRgb(0, 0, 255)}, Entry{12, qRgb(255, 0, 0)},
          Entry{13, qRgb(255, 0, 255)}, Entry{15, qRgb(255, 255, 255)}, Entry{-1, qRgb(0, 0, 0)},
          Entry{16, qRgb(0, 0, 0)}})
        EXPECT_EQ(paletteColor(e.entry), e.rgb) << e.entry;

    EXPECT_EQ(relationColor(RelationWar), qRgb(255, 0, 0));
    EXPECT_EQ(relationColor(RelationAlly), qRgb(0, 255, 255));
    EXPECT_EQ(relationColor(RelationNeutral), qRgb(255, 255, 0));
    EXPECT_EQ(relationColor(RelationOwner), qRgb(255, 255, 255));
    for (int32_t none : {0, 1, 13, -15, 255}) EXPECT_EQ(relationColor(none), std::nullopt) << none;

    EXPECT_EQ(mapNumber(12), " 12");
    EXPECT_EQ(mapNumber(0), " 0");
    EXPECT_EQ(mapNumber(-3), "-3");
    EXPECT_EQ(mapNumber(-32768), "-32768");
    EXPECT_EQ(mapNumber(2147483647), " 2147483647");
    // The lowest 32-bit value has no positive counterpart in that width, so text made by negating
    // it there would go wrong.
    EXPECT_EQ(mapNumber(-2147483648L), "-2147483648");
    EXPECT_EQ(mapNumber(2147483647), " 2147483647");
}

}  // namespace
}  // namespace vrk
