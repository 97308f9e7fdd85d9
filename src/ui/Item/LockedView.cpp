/*
 * Compares the player's rank with the required one each frame, but touches the widgets only when
 * either has changed. The badge's dismissal is kept under a key made from `id`.
 */
#include "ui/Item/LockedView.h"

#include "core/Progress/Stars.h"
#include "engine/widgets/Text.h"
#include "support/Log.h"
#include "ui/Behaviours/BlackWhiteGroup.h"
#include "ui/Localisation/TextLang.h"
#include "ui/PopUps/MsgManager.h"

bool requireRank(int rank) {
    if (Stars::instance->rank >= rank)
        return true;
    MsgManager::show(TextLang::get("need_rank"));
    return false;
}

void LockedView::build(int newRank, const std::string& newId) {
    // The key depends on `id`, so it must be set before loading.
    rank = newRank;
    id = newId;
    load();
}

void LockedView::disableNotification() {
    // A call while the badge is hidden is ignored, so a locked widget still gets its badge on
    // unlocking.
    if (!Unlock || !Unlock->isActive())
        return;
    Unlock->hide();
    notify = true;
}

void LockedView::onStart() {
    SaveLoad::onStart();
    draw();
}

void LockedView::onSave(SecurePrefs& prefs) {
    if (id.empty())
        return;
    const int value = notify ? 1 : 0;
    prefs.set(key(), value);
    Log::info("Saving: {} {}", key(), value);
}

void LockedView::onLoad(SecurePrefs& prefs) {
    if (id.empty())
        return;
    notify = prefs.getFlag(key());
    // `drawn` compares ranks alone; without this reset a changed `notify` would not reach the
    // badge.
    drawn.reset();
    Log::info("Loading: {} {}", key(), notify ? 1 : 0);
}

void LockedView::draw() {
    const Ranks ranks{Stars::instance->rank, rank};
    if (std::exchange(drawn, ranks) == ranks)
        return;
    const bool locked = Stars::instance->rank < rank;
    if (auto* group = node().findBelow<BlackWhiteGroup>(Search::All))
        group->setGrey(locked);
    setActiveIfSet(view, locked);
    setActiveIfSet(hide, !locked);
    setActiveIfSet(Unlock, !locked && !notify);
    if (rankText)
        rankText->text = starMode ? std::to_string(rank) : TextLang::get("rank_short") + " " + std::to_string(rank);
}
