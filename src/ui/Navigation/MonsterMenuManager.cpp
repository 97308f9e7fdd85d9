/*
 * Opens the bestiary whenever the menu is enabled, then shows at most one hint, unless
 * MultiplayerSocial reports a view.
 */
#include "ui/Navigation/MonsterMenuManager.h"

#include "core/Persistence/SecurePrefs.h"
#include "core/Progress/Stars.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Monsters/MonsterScreen.h"
#include "ui/PopUps/MsgGoManager.h"

namespace {

struct Hint {
    const char* flag;
    const char* textKey;
    int minRank;
    float scroll;
};

constexpr Hint hints[] = {{"MonstersMenuHint", "monster_menu_hint", 3, 0.71f},
                          {"MonstersMenuHint2", "monster_menu_hint2", 5, 1}};
// The number that MenuManager gives the monsters menu in its locations.
constexpr int monstersMenu = 3;
constexpr int suppliesTab = 2;

bool isDue(const Hint& hint) {
    // Of the draws 0 to 9 only 8 and 9 pass, about one in five, and each hint draws for itself.
    const bool isLucky = stage().random.below(10) >= 8;
    return isLucky && Stars::instance->rank >= hint.minRank && SecurePrefs::instance->getInt(hint.flag) == 0;
}

}  // namespace

void MonsterMenuManager::onEnable() {
    MonsterScreen::instance->show(true);
    if (MultiplayerSocial::isView())
        return;
    for (const Hint& hint : hints) {
        if (isDue(hint)) {
            // The stored flag is what keeps this hint from being due again.
            SecurePrefs::instance->set(hint.flag, 1);
            return MsgGoManager::show(TextLang::get(hint.textKey), monstersMenu, suppliesTab, hint.scroll);
        }
    }
}
