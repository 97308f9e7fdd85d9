/*
 * Builds the buttons that pick a section of the castle, and maps each to a single running index
 * over all floors. Build comes before set, which looks a button up by that index. Closing the
 * component clears the buttons, so they have to be built again for the next opening.
 */
#include "world/Castles/FloorButtons.h"

#include "engine/widgets/Text.h"
#include "ui/Behaviours/SelectButton.h"
#include "ui/Localisation/TextLang.h"
#include "world/Castles/MyCastleManager.h"

void FloorButton::build(int floor, int section, bool one) {
    // Floor 1, section 1 gives the number 2 and the code 2B, while a cellar's number is 0.
    const std::string number = std::to_string(floor + 1), code = number + static_cast<char>('A' + section);
    text->text = one ? TextLang::get("floor_" + number) + " " + TextLang::get("floor") : code;
    node().name = "Floor" + (one ? number : code);
}

void FloorButton::select() {
    myCastle->setFloor(i);
}

void FloorButtons::build(bool hasUnderground, const std::vector<int>& layout) {
    clear();
    for (int floor = hasUnderground ? -1 : 0; const int sections : layout) {
        Node& row = ListBase->clone(node(), true);
        // Floors come lowest first, so putting each new row in front leaves the highest on top.
        row.setSiblingIndex(0);
        floors.emplace_back(&row);
        for (int section = 0; section < sections; ++section) {
            auto& button = buttonBase->node().clone(row, true).require<FloorButton>();
            button.build(floor, section, sections == 1);
            // The size before the button is added is its index: with the layout {2, 1}, the upper
            // floor's button gets 2.
            button.i = std::ssize(buttons);
            buttons.emplace_back(&button);
        }
        ++floor;
    }
}

void FloorButtons::set(int k) {
    buttons.at(k)->node().require<SelectButton>().select();
}

void FloorButtons::clear() {
    buttons.clear();
    for (Node* row : std::exchange(floors, {})) {
        if (row) {
            row->hide();
            row->destroy();
        }
    }
}
