/*
 * Keeps finished battles as serialised replays, saves them under numbered keys, and builds one
 * list screen for local and shared records alike. A battle enters through addRecord as bytes, and
 * those bytes are decoded again only when show makes the rows. Choosing a row then hides the
 * screen and hands the decoded replay to the hunt. The static instance must exist before a record
 * is added.
 */
#include "battle/Records/BattleRecordsManager.h"

#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Monsters/MonsterValues.h"
#include "engine/scene/Node.h"
#include "online/Account/MultiplayerSocial.h"
#include "support/Base64.h"
#include "ui/Item/BattleRecordItem.h"

#include <fmt/core.h>

namespace {

constexpr const char* countKey = "battle-records";

std::string keyOf(int index) {
    return "b-r" + std::to_string(index);
}

// Whatever has no catalogue entry is named by its player name and level.
std::string captionOf(const BattleEntityInfo& side) {
    const MonsterValues* monster = side.entry();
    return monster ? monster->displayName() : fmt::format("{} lv{}", side.playerName, side.level);
}

std::optional<RecordSummary> summaryOf(const RecordInfo& record) {
    const auto replay = BattleReplay::deserialize(record.data);
    if (!replay)
        return std::nullopt;
    // The closure owns a copy of the replay, because the local one ends with this function and the
    // row may be chosen much later.
    const auto watch = [replay = *replay] {
        BattleRecordsManager::instance->hide();
        MonsterCatchManager::replayHunt(replay);
    };
    return RecordSummary{captionOf(replay->player), captionOf(replay->monster), replay->winner, replay->getDuration(),
                         watch};
}

}  // namespace

void BattleRecordsManager::addRecord(const BattleReplay& replay) {
    std::vector<RecordInfo>& records = instance->records;
    records.push_back({replay.player.playerName, replay.monster.playerName, DateTime::now(), replay.getDuration(),
                       replay.serialize()});
    // The oldest is found by date, not by place, so after the clock was set back the new record
    // itself may be the one to go. One call drops one at most.
    if (std::ssize(records) > instance->limit)
        records.erase(std::ranges::min_element(records, {}, &RecordInfo::date));
}

void BattleRecordsManager::showLocal() {
    show(records, false);
}

void BattleRecordsManager::showMultiplayer() {
    show(MultiplayerSocial::instance->getBattleRecords(), true);
}

void BattleRecordsManager::hide() {
    screen->hide();
}

void BattleRecordsManager::show(std::vector<RecordInfo> list, bool isShared) {
    screen->show();
    localTab->setActive(!isShared);
    sharedTab->setActive(isShared);
    emptyView->setActive(list.empty());

    // Every child of the content area goes, so the template row has to live elsewhere.
    for (const Ref<Node>& row : contentArea->childList())
        row->destroyNow();
    contentArea->setPosition({contentArea->position().x, 0});
    // The list came by value, so sorting it newest first leaves `records` in its own order.
    std::ranges::stable_sort(list, std::greater(), &RecordInfo::date);
    for (const RecordInfo& record : list) {
        BattleRecordItem& row = cloneOf(*itemBase, *contentArea);
        row.build(summaryOf(record), record.date);
        row.node().show();
    }
}

void BattleRecordsManager::onSave(SecurePrefs& prefs) {
    // Nothing here erases the keys of an earlier, longer list. The count is what keeps onLoad from
    // reading them.
    prefs.set(countKey, static_cast<int>(records.size()));
    for (int index = 0; const RecordInfo& record : records) {
        const std::string key = keyOf(index++);
        prefs.set(key + ".pa", record.player_A);
        prefs.set(key + ".pb", record.player_B);
        prefs.set(key + ".date", record.date);
        prefs.set(key + ".duration", record.duration);
        prefs.set(key, toBase64(record.data));
    }
}

void BattleRecordsManager::onLoad(SecurePrefs& prefs) {
    records.clear();
    const int count = std::min(prefs.getCount(countKey), limit);
    for (int index = 0; index < count; ++index) {
        const std::string key = keyOf(index);
        // Text that does not decode leaves an entry with empty data rather than dropping it. A
        // missing date becomes the present moment, which sorts that entry among the newest.
        records.push_back({prefs.getString(key + ".pa"), prefs.getString(key + ".pb"),
                           prefs.getDate(key + ".date", DateTime::now()), prefs.getFloat(key + ".duration"),
                           fromBase64(prefs.getString(key)).value_or("")});
    }
}
