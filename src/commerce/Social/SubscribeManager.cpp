/*
 * Rewards the player once for each page followed, after a question. subscribe() asks, and follow()
 * opens the page, marks it done, pays and moves the rotating buttons on. The rows and their list
 * entry are refreshed every frame from the same isOpen() test that governs the buttons.
 */
#include "commerce/Social/SubscribeManager.h"

#include "commerce/Tutorial/TutorialManager.h"
#include "engine/content/Reader.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/Browser.h"
#include "support/Strings.h"
#include "ui/Item/BaseItem.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/AskManager.h"
#include "ui/PopUps/RewardScreen.h"

// Gives -1 when there is no manager, no such item or no address for it. A page already followed is
// still found.
int SubscribeManager::subscribeID(const std::string& name) {
    for (int page = 0; instance && page < instance->count(); ++page)
        if (instance->itemName.at(page) == name && !instance->link(page).empty())
            return page;
    return -1;
}

void SubscribeManager::subscribe(int page) {
    AskManager::show(TextLang::get(instance->questionKey(page)), [page](bool yes) {
        if (yes)
            instance->follow(page);
    });
}

void SubscribeManager::SetReferenceItem(BaseItem& item) {
    instance->m_referenceItem = &item;
}

void SubscribeManager::onCheck(ContentCheck& check) const {
    RotatingButtons::onCheck(check);
    const bool isWhole = std::ssize(itemName) == count() && std::ssize(key) == count() && std::ssize(rows) == count();
    check.require(isWhole, "each page needs an item, a key and a row");
    // Runs only if the lists match in length, since the checks inside index them by page.
    for (int page = 0; isWhole && page < count(); ++page) {
        rewardOf(page).check(check, node());
        TextLang::require(check, questionKey(page));
    }
}

void SubscribeManager::onLateFrame() {
    bool isAnyOpen = false;
    for (int page = 0; page < count(); ++page) {
        rows[page]->setActive(isOpen(page));
        isAnyOpen |= isOpen(page);
    }
    listEntry->setActive(isAnyOpen && TutorialManager::isFinish() && !MultiplayerSocial::isView());
}

// A key of "Page" gives "page_text".
std::string SubscribeManager::questionKey(int page) const {
    return lowerCased(key.at(page)) + "_text";
}

void SubscribeManager::follow(int page) {
    // The question may have waited in the queue behind its twin, or into a visit.
    if (!isOpen(page) || MultiplayerSocial::isView())
        return;
    Browser::current().open(link(page));
    // First, so that the reward's save holds both.
    retire(page);
    rewardOf(page).process();
    RewardScreen::show(rewardOf(page));
    // Unlike endTurn(), this leaves the pause alone, so the next button can appear at once if the
    // interval has already passed.
    chooseNext();
    if (m_referenceItem)
        m_referenceItem->UpdateWidget();
}
