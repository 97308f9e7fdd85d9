/*
 * Packs menu 2, submenu 1 and position 0.5 into "2,1,0.5", which go passes to the menus before it
 * hides the hint.
 */
#include "ui/PopUps/MsgGoManager.h"

#include "engine/widgets/Text.h"
#include "ui/Navigation/MenuManager.h"

#include <fmt/core.h>

void MsgGoManager::show(std::string text, int menu, int submenu, float pos) {
    m->location = fmt::format("{},{},{}", menu, submenu, pos);
    m->text->text = std::move(text);
    m->screen->show();
}

void MsgGoManager::go() {
    MenuManager::instance->goDirect(location);
    hide();
}
