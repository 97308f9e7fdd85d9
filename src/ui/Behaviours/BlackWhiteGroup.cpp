/*
 * Swaps materials and keeps the old ones in `backups`, which also tells whether the group is grey.
 */
#include "ui/Behaviours/BlackWhiteGroup.h"

#include "engine/widgets/Text.h"

void BlackWhiteGroup::set() {
    swapInfoButtons(true);
    // A second pass would save the grey materials as the originals.
    if (!backups.empty())
        return;
    for (Graphic* graphic : node().findAllBelow<Graphic>(Search::All)) {
        if (graphic->node().get<IgnoreBlackWhite>() || &graphic->node() == infoBtn2)
            continue;
        backups.push_back({graphic, graphic->material});
        graphic->material = dynamic_cast<Text*>(graphic) ? fontMat.value_or(mat) : mat;
    }
}

void BlackWhiteGroup::reset() {
    swapInfoButtons(false);
    // Emptied first, so that set() can work again; graphics destroyed meanwhile are skipped.
    for (const Backup& backup : std::exchange(backups, {}))
        if (backup.graphic)
            backup.graphic->material = backup.material;
}

void BlackWhiteGroup::swapInfoButtons(bool grey) const {
    if (!infoBtn1)
        return;
    infoBtn1->setActive(!grey);
    setActiveIfSet(infoBtn2, grey);
}

void ColorGroup::setColor(Color color) {
    // Overwrites the colours and keeps no backup.
    for (Graphic* graphic : node().findAllBelow<Graphic>())
        graphic->color = color;
}
