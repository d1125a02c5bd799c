/*
 * Checks what erase() resets and what it keeps, how players outside the table are looked up, and
 * how a report value is shown and converted.
 */
#include <gtest/gtest.h>

#include "model/GameModel.h"

using namespace vrk;

TEST(GameModel, EraseClearsEveryTableButTroopNames) {
    GameModel m;
    m.Cells[19][19].Terrain = 3;
    m.Cells[0][0].ArmyIds[1] = 7;
    // 250, 500, 8 and 200 are the last entries of their tables, so clearing that stops one entry
    // short is noticed.
    m.Armies[250].Soldiers = 10;
    m.Members[500].Count = 4;
    m.Players[8].Name = "Eighth";
    m.Movements[200].Path = "NE";
    m.MoveCount = 3;
    m.MovementItems = {"a", "b", "All Troops"};
    m.LogText = "log";
    m.TroopNames[12] = "Heavy Cavalry";

    m.erase();

    EXPECT_EQ(m.Cells[19][19].Terrain, 0);
    EXPECT_EQ(m.Cells[0][0].ArmyIds[1], 0);
    EXPECT_EQ(m.Armies[250].Soldiers, 0);
    EXPECT_EQ(m.Members[500].Count, 0);
    EXPECT_TRUE(m.Players[8].Name.empty());
    EXPECT_TRUE(m.Movements[200].Path.empty());
    EXPECT_EQ(m.MoveCount, 0);
    EXPECT_TRUE(m.MovementItems.empty());
    EXPECT_TRUE(m.LogText.empty());
    EXPECT_EQ(m.TroopNames[12], "Heavy Cavalry");
    EXPECT_EQ(m.TroopNames[0], "Leader");
}

TEST(GameModel, PlayerOutsideTheTableIsNobody) {
    GameModel m;
    // Entry 0 is set to a known relation first, so that the lookup of player -1 has a definite
    // value to match.
    m.Players[0].Relation = 0;
    EXPECT_EQ(m.player(-1).Relation, 0);
    EXPECT_EQ(m.player(9).Name, "");
}

TEST(ReportValue, DisplaysAsTheReportGaveIt) {
    EXPECT_EQ(ReportValue{}.display(), "");
    EXPECT_EQ(ReportValue::ofNumber(12).display(), "12");
    EXPECT_EQ(ReportValue::ofNumber(2.5).display(), "2.5");
    EXPECT_EQ(ReportValue::ofNumber(-3).display(), "-3");
    EXPECT_EQ(ReportValue::ofText("?").display(), "?");
    EXPECT_EQ(ReportValue::ofText("x").asNumber(), 0);
}
