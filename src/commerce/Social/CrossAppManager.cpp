/*
 * Asks before opening the current button's page, and retires that button as soon as it is pressed,
 * whatever the answer.
 */
#include "commerce/Social/CrossAppManager.h"

#include "commerce/Social/SubscribeManager.h"
#include "platform/Browser.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/AskManager.h"

namespace {

std::string questionKey(int i) {
    return "cross_app_" + std::to_string(i);
}

}  // namespace

void CrossAppManager::press() {
    // The address is copied now, because endTurn() may have moved `actual` on before the answer
    // comes.
    AskManager::show(TextLang::get(questionKey(actual)), [address = link(actual)](bool yes) {
        if (yes)
            Browser::current().open(address);
    });
    // Not left to the answer, which a change of menu drops.
    retire(actual);
    endTurn();
}

void CrossAppManager::onCheck(ContentCheck& check) const {
    RotatingButtons::onCheck(check);
    for (int i = 0; i < count(); ++i)
        TextLang::require(check, questionKey(i));
}

void CrossAppManager::onStart() {
    // The search starts one past `actual`, so -1 lets button 0 come first.
    actual = -1;
    begin();
}

bool CrossAppManager::mayShow() const {
    return !SubscribeManager::instance->isShow();
}
