/*
 * Fills a list row from the player data it is given, then redraws it whenever the database
 * delivers a new record. The info field is shared by both paths, and the buttons and the online
 * knob read it too. The knob and the battle button are worked out afresh each frame, since they
 * also depend on the clock and on visits.
 */
#include "ui/Players/DataCloudItem.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "platform/online/RealtimeDatabase.h"
#include "ui/PvP/PvPRankView.h"

#include <fmt/core.h>

namespace {

/// A running game saves once a minute.
constexpr double minutesUntilOffline = 2;

}  // namespace

void DataCloudItem::build(const PlayerInfo& player, int index) {
    info = player;
    i = index;
    draw();
    oddBackground->setActive(i % 2 == 1);
    // The row may be gone when a record arrives, so self is tested first. A failed or absent
    // record leaves the last known data on show.
    subscription = RealtimeDatabase::current().onValue("Users/" + info.uid, [self = Ref(this)](const auto& record) {
        if (self && record.ok() && record.value.exists()) {
            self->info = MultiplayerSocial::getPlayerInfo(record.value);
            self->draw();
        }
    });
}

void DataCloudItem::view() const {
    MultiplayerSocial::instance->startViewUser(info);
}

void DataCloudItem::battle() const {
    MultiplayerSocial::instance->battle(info, MultiplayerBattleManager::challenger);
}

void DataCloudItem::onFrame() {
    battleButton->setActive(info.uid != MultiplayerSocial::instance->uid() && !MultiplayerSocial::isView());
    // Silence grows without any new record: at 1.9 minutes the knob is still online, at exactly 2
    // it turns offline.
    const TimeSpan silence = MultiplayerSocial::instance->serverTime - info.lastSession;
    onlineKnob->color = silence.totalMinutes() >= minutesUntilOffline ? offlineColor : onlineColor;
}

void DataCloudItem::draw() const {
    // Markup typed into a name must show as plain characters.
    nameText->richText = false;
    nameText->text = fmt::format("{}º {}", i + 1, info.name);
    levelText->text = std::to_string(info.level);
    winRateText->text =
        fmt::format("<color=#00ff00>{}</color>-<color=#ff0000>{}</color>", info.victories, info.defeats);
    rankView->build(info.rankPoints);
}
