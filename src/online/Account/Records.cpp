/*
 * Converts between `PlayerInfo` and the database, which holds a player in two places under
 * different keys: the lasting record in `Users/` and the presence entry in `Players`. Searches use
 * REST reads that hold the frame; `findRecords` chooses the query and `SearchPlayer` turns the
 * answer into a list. `readPlayers` rebuilds the presence list from each value that arrives, and
 * `updatePlayers` prunes the shared one at login. A field added to either place needs the same key
 * in its writer and its reader.
 */
#include "core/App/LogText.h"
#include "core/Progress/Stars.h"
#include "engine/widgets/Text.h"
#include "online/Account/MultiplayerSocial.h"
#include "platform/online/RealtimeDatabase.h"
#include "platform/online/RestReads.h"
#include "support/Log.h"
#include "support/Strings.h"
#include "support/Utf8.h"
#include "support/wire/JsonTree.h"

#include <algorithm>

namespace {

constexpr int mostFound = 100;
constexpr std::size_t shortestSearch = 3;
/// Sorts after every character of a name.
constexpr const char* lastCharacter = "\uf8ff";
constexpr double presenceHours = 30;

// A missing or non-integer field counts as 0, so an incomplete record can still be read.
int intAt(const Snapshot& record, std::string_view key) {
    return static_cast<int>(record.child(key).integer().value_or(0));
}

DateTime timeAt(const Snapshot& record, std::string_view key, DateTime fallback = {}) {
    const auto milliseconds = record.child(key).integer();
    return milliseconds ? DateTime::fromUnixMilliseconds(*milliseconds) : fallback;
}

std::optional<Snapshot> getData(const RestQuery& query) {
    Log::info("GET {}", query.location());
    const Answer<Snapshot> answer = RestReads::current().get(query.location());
    if (answer.ok()) {
        Log::info("{}", Wire::print(answer.value.json()));
        return answer.value;
    }
    Log::error("The search failed: {}", answer.error);
    return std::nullopt;
}

std::optional<Snapshot> findRecords(const std::string& name, int mode) {
    // The order is ascending, so the last hundred are those with the most points. `SearchPlayer`
    // then puts the highest first.
    if (mode == MultiplayerSocial::topPlayers)
        return getData({.list = "Users", .orderBy = "points", .limitToLast = mostFound});
    // Counts characters and not bytes: "né" takes three bytes but is refused as two characters.
    if (decodeUtf8(name).size() < shortestSearch)
        return std::nullopt;
    const std::string prefix = lowerCased(name);
    // "Ann" becomes the range from "ann" to "ann" plus `lastCharacter`, which takes in "anna" and
    // "annette" but not "bob".
    return getData({.list = "Users",
                    .orderBy = "low_name",
                    .startAt = prefix,
                    .endAt = prefix + lastCharacter,
                    .limitToLast = mostFound});
}

}  // namespace

PlayerInfo MultiplayerSocial::getPlayerInfo(const Snapshot& record) {
    return {.uid = record.key(),
            .name = record.child("name").text().value_or(""),
            .level = intAt(record, "level"),
            .rankPoints = intAt(record, "points"),
            .victories = intAt(record, "victories"),
            .defeats = intAt(record, "defeats"),
            .lastSession = timeAt(record, "time")};
}

void MultiplayerSocial::updateUserData(const PlayerInfo& info) {
    // `low_name` is what both name queries compare with, so it has to be lowered by the same
    // function as there. The figures are written as given, and a field left at its default is
    // stored as 0.
    RealtimeDatabase::current().set("Users/" + info.uid, {{"name", info.name},
                                                          {"low_name", lowerCased(info.name)},
                                                          {"level", info.level},
                                                          {"points", info.rankPoints},
                                                          {"defeats", info.defeats},
                                                          {"victories", info.victories},
                                                          {"time", info.lastSession.toUnixMilliseconds()}});
}

// Needs `user` to be set. The level comes from `Stars`, so the player's own progress must be in
// place, not a host's.
void MultiplayerSocial::publishRecord() {
    user->level = Stars::instance->rank;
    user->lastSession = DateTime::now();
    updateUserData(*user);
}

bool MultiplayerSocial::hasNickName(const std::string& name) {
    // Case does not tell names apart: a holder called "ann" makes "Ann" taken.
    const auto holders = getData({.list = "Users", .orderBy = "low_name", .equalTo = lowerCased(name)});
    const bool isTaken = !holders || holders->hasChildren();
    Log::info("{} is {}", name, isTaken ? "taken" : "free");
    return isTaken;
}

void MultiplayerSocial::SearchPlayer(const std::string& name, int mode,
                                     const std::function<void(const Found&)>& callback) {
    const auto records = findRecords(name, mode);
    if (!records)
        return callback(std::nullopt);
    std::vector<PlayerInfo> found;
    std::ranges::transform(records->children(), std::back_inserter(found), getPlayerInfo);
    // Players with equal points keep the order in which they came. The result of a name search is
    // not sorted here.
    if (mode == topPlayers)
        std::ranges::stable_sort(found, std::greater(), &PlayerInfo::rankPoints);
    callback(std::move(found));
}

void MultiplayerSocial::readPlayers(const Snapshot& list) {
    // Rebuilt from nothing, so that whoever has left the shared list disappears here too.
    players.clear();
    std::string line = "Players: ";
    for (const Snapshot& entry : list.children()) {
        // An entry without `BattleLocked` counts as locked, so the search for an opponent passes
        // over it until that player's game has published a lock. One without `Time` takes
        // `serverTime` and is logged with an age of 0 s.
        const PlayerInfo& player =
            players[entry.key()] = {.uid = entry.key(),
                                    .name = entry.child("Name").text().value_or(""),
                                    .level = intAt(entry, "Level"),
                                    .rankPoints = intAt(entry, "RankPoints"),
                                    .lastSession = timeAt(entry, "Time", serverTime),
                                    .battleLocked = entry.child("BattleLocked").flag().value_or(true)};
        line += fmt::format("<color=#{}>{}:{}</color> {}s; ", player.battleLocked ? "FF0000" : "00FF00",
                            Text::escape(player.name), player.level,
                            (serverTime - player.lastSession).ticks() / TimeSpan::ticksPerSecond);
    }
    LogText::print(line);
}

void MultiplayerSocial::updatePlayers() {
    RealtimeDatabase& database = RealtimeDatabase::current();
    database.set("ServerTime", JsonTree::serverTimestamp());
    // Measured from the server's clock, so a wrong clock on this device does not throw others out.
    // An entry 31 hours old goes, one of 29 hours stays.
    const std::int64_t oldest = (serverTime - TimeSpan::fromHours(presenceHours)).toUnixMilliseconds();
    const Json own = {{"Time", JsonTree::serverTimestamp()},
                      {"Name", user->name},
                      {"Level", Stars::instance->rank},
                      {"RankPoints", user->rankPoints}};
    // The database may run this again on a newer list, and after this method has returned, so it
    // works only on its argument and on captured copies.
    database.transact("Players", [oldest, own, uid = user->uid](Json& list) {
        if (!list.is_object())
            list = Json::object();
        // Entries whose `Time` is missing or not an integer go as well, since their age cannot be
        // told.
        std::erase_if(list.get_ref<Json::object_t&>(), [&](const auto& entry) {
            const Json& time = JsonTree::at(entry.second, "Time");
            return !time.is_number_integer() || time.get<std::int64_t>() < oldest;
        });
        // Merges instead of replacing, because `publishBattleLock` writes `BattleLocked`
        // separately and it should survive. Coming after the sweep, the player's own entry remains
        // however old its last login was.
        list[uid].update(own);
        return true;
    });
}
