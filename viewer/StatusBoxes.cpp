#include "viewer/StatusBoxes.h"

#include <QLabel>

#include "model/GameModel.h"
#include "viewer/SystemColors.h"

namespace vrk {

void setRelationBox(QLabel& box, int32_t relation) {
    struct Look {
        int32_t relation;
        QRgb back;
        const char* caption;
    };
    static constexpr Look Looks[] = {
        {RelationWar, 0xff0000, "War"},
        {RelationAlly, 0x00ffff, "Ally"},
        {RelationNeutral, 0xffff00, "Neutral"},
        {RelationOwner, 0xffffff, "Owner"},
    };
    for (const Look& look : Looks) {
        if (look.relation == relation) {
            setBackColor(box, QColor::fromRgb(look.back));
            box.setText(QString::fromLatin1(look.caption));
            return;
        }
    }
    // Nobody's cells and unknown relations say nothing.
    setBackColor(box, Qt::black);
    box.clear();
}

void setBattleBox(QLabel& box, int16_t battle) {
    if (battle == -1) {
        setBackColor(box, QColor::fromRgb(0xff0000));
        box.setText(QStringLiteral("Defeat"));
        box.show();
    } else if (battle == 1) {
        setBackColor(box, QColor::fromRgb(0x00ff00));
        box.setText(QStringLiteral("Victory"));
        box.show();
    } else {
        // The box only disappears; its last look comes back with the next battle cell's.
        box.hide();
    }
}

}  // namespace vrk
