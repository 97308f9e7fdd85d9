// The live battles that everyone can watch.

#include "battle/Records/BattleRecordsManager.h"
#include "battle/Records/BattleReplay.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/online/RealtimeDatabase.h"
#include "platform/online/RestReads.h"
#include "support/Base64.h"
#include "support/Log.h"
#include "support/wire/JsonTree.h"
#include "world/Arena/PVPArena.h"

namespace {

constexpr int mostListed = 100;

// Gives nothing if a field is missing, the text is not valid Base64 or the date cannot be
// converted, so that one bad entry does not spoil the list.
std::optional<RecordInfo> readRecord(const Snapshot& entry) {
    const auto text = entry.child("data").text();
    const auto binaryDate = entry.child("date").integer();
    const auto duration = entry.child("duration").integer();
    if (!text || !binaryDate || !duration)
        return std::nullopt;
    const auto data = fromBase64(*text);
    const auto date = DateTime::fromBinary(*binaryDate);
    if (!data || !date)
        return std::nullopt;
    return RecordInfo{"", "", *date, static_cast<float>(*duration), *data};
}

}  // namespace

void MultiplayerSocial::sendRecordBattle(const BattleReplay& record) {
    if (!instance->enableWorldReplay)
        return;
    // Both `day` and `date` come from this one moment, so they cannot fall on different sides of
    // midnight.
    const DateTime now = DateTime::now();
    RealtimeDatabase::current().push("BattleRecord", {{"data", toBase64(record.serialize())},
                                                      {"day", now.dayNumber()},
                                                      {"date", now.toBinary()},
                                                      {"version", instance->version},
                                                      {"duration", floorToInt(record.getDuration())}});
}

std::vector<RecordInfo> MultiplayerSocial::getBattleRecords() const {
    // Ordering by day and limiting from the end picks the entries with the highest day numbers.
    const RestQuery query{.list = "BattleRecord", .orderBy = "day", .limitToLast = mostListed};
    std::vector<RecordInfo> list;
    for (const Snapshot& entry : RestReads::current().get(query.location()).value.children()) {
        // Records from a newer version are left out, and a missing version counts as 0. This comes
        // after the limit, so 100 entries of which 30 are newer give at most 70.
        if (entry.child("version").integer().value_or(0) > version)
            continue;
        if (const auto record = readRecord(entry)) {
            list.push_back(*record);
            Log::info("Read: {}", record->data.size());
        } else
            Log::error("The shared record {} cannot be read", entry.key());
    }
    // Longest first. Durations were stored as whole numbers, so 61.2 and 61.9 tie at 61, and the
    // stable sort keeps such records in the order they were read.
    std::ranges::stable_sort(list, std::greater(), &RecordInfo::duration);
    return list;
}

void MultiplayerSocial::sendLastBattle(const std::string& /*winner*/, const std::string& loser,
                                       const BattleReplay& replay) {
    // The change holds its own copies because it may run after this call has returned. The replay
    // is encoded once, when the change is made.
    const auto change = [loser, text = toBase64(replay.serialize())](Json& battle) {
        JsonTree::put(battle, "Player2", loser);
        JsonTree::put(battle, "Replay", text);
        return true;
    };
    RealtimeDatabase::current().transact("LastBattle", change).then([](const Answer<>& result) {
        if (result.ok())
            Log::info("Transaction Completed");
        else
            Log::error("The last battle was not shared: {}", result.error);
    });
}

void MultiplayerSocial::showLastBattle(const Snapshot& battle) {
    Log::info("LastBattle changed");
    if (!PVPArena::instance || !battle.exists())
        return;
    // A missing or unreadable replay becomes empty bytes, and the arena is still told of the
    // loser.
    const std::string bytes = fromBase64(battle.child("Replay").text().value_or("")).value_or("");
    PVPArena::instance->playerDeath(battle.child("Player2").text().value_or(""), BattleReplay::deserialize(bytes));
}
