/*
 * Reads a cell's owner relation and battle result from the game model and shows them in two
 * bordered labels. The relation box stays in place and goes black and empty when there is nothing
 * to tell, while the battle box is hidden instead. Both setters only restyle a label they are
 * given, so they can be called again for each new cell.
 */
#include "viewer/StatusBoxes.h"

#include <QLabel>

#include "model/GameModel.h"

#include "mapdraw/RelationColors.h"
#include "viewer/SystemColors.h"

namespace vrk {

CellStatus cellStatus(const GameModel& model, int col, int row) {
    if (col < 0 || col >= MaxCols || row < 0 || row >= MaxRows)
        return {};
    // The range check above must come first, as these indices go straight to the model. The
    // relation belongs to the owning player, not to the cell, hence the second lookup.
    const CellRecord& cell = model.cell(col, row);
    return {model.player(cell.Owner).Relation, cell.Battle};
}

void setRelationBox(QLabel& box, int32_t relation) {
    if (const RelationLook* look = relationLook(relation)) {
        setBackColor(box, QColor::fromRgb(look->colour));
        box.setText(QString::fromLatin1(look->caption));
        return;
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

QLabel* makeStatusBox(QWidget* parent, const QString& name) {
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    box->setFont(font);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    setBackColor(*box, systemColor(SystemColor::Window));
    setForeColor(*box, systemColor(SystemColor::WindowText));
    box->setAttribute(Qt::WA_NoMousePropagation);
    return box;
}

}  // namespace vrk
