#pragma once

#include <cstdint>

class QLabel;
class QString;
class QWidget;

namespace vrk {

struct GameModel;

// What the two boxes show of a cell: its owner's relation and its battle result. A cell beyond the model's
// 32 by 32 records (the label margin of a map that wide) shows as an empty one.
struct CellStatus {
    int32_t relation = 0;
    int16_t battle = 0;
};
CellStatus cellStatus(const GameModel& model, int col, int row);

// The two small boxes that tell a cell's relation to the player and whether a battle was fought there.
void setRelationBox(QLabel& box, int32_t relation);
void setBattleBox(QLabel& box, int16_t battle);

// A relation or battle box as it starts: a single border, centred Arial 9 in the window-text colour on the
// window colour, no caption, shown. Pointer moves over it go no further than the box.
QLabel* makeStatusBox(QWidget* parent, const QString& name);

}  // namespace vrk
