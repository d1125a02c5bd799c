#pragma once

#include <cstdint>

class QLabel;

namespace vrk {

// The two small boxes that tell a cell's relation to the player and whether a battle was fought there.
void setRelationBox(QLabel& box, int32_t relation);
void setBattleBox(QLabel& box, int16_t battle);

}  // namespace vrk
