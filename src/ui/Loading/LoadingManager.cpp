/*
 * Waits a frame, has the generators under the tabs and then the listed ones build their lists, and
 * lifts the overlay last, so that it does not uncover a menu still to be filled.
 */
#include "ui/Loading/LoadingManager.h"

#include "ui/Item/ItemGenerator.h"
#include "ui/Navigation/SwapMenu.h"

Routine LoadingGenerateManager::generate() {
    co_await nextFrame();
    for (const SwapMenu* menu : swapMenu)
        for (const Node* tab : menu->menus)
            for (ItemGenerator* generator : tab->findAllBelow<ItemGenerator>(Search::All))
                generator->LoadingMenu();
    for (ItemGenerator* generator : itemGenetators)
        generator->LoadingMenu();
    LoadingManager::hide();
}
