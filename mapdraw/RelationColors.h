#pragma once

#include <QRgb>
#include <cstdint>
#include <optional>

#include "model/GameModel.h"

namespace vrk {

// How a relation to the player looks wherever it is shown: the map's army labels take its colour, the
// relation boxes its colour and caption.
struct RelationLook {
    int32_t relation;
    QRgb colour;
    const char* caption;
};

inline constexpr RelationLook RelationLooks[] = {
    {RelationWar, qRgb(255, 0, 0), "War"},
    {RelationAlly, qRgb(0, 255, 255), "Ally"},
    {RelationNeutral, qRgb(255, 255, 0), "Neutral"},
    {RelationOwner, qRgb(255, 255, 255), "Owner"},
};

// The look of a relation, or nothing for nobody's cells and unknown relations.
inline const RelationLook* relationLook(int32_t relation) {
    for (const RelationLook& look : RelationLooks)
        if (look.relation == relation)
            return &look;
    return nullptr;
}

// The colour of a player's labels by relation: 11 red, 12 cyan, 14 yellow, 15 white; any other none.
inline std::optional<QRgb> relationColor(int32_t relation) {
    if (const RelationLook* look = relationLook(relation))
        return look->colour;
    return std::nullopt;
}

}  // namespace vrk
