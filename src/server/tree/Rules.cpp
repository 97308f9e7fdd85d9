/*
 * Decides who may read and write each path of the tree, and which values are accepted there. The
 * table ties each pattern to predicates that judge an `Access` and, for some, to a validator that
 * throws `Wire::Refusal`. Predicates answer from the caller, the keys of the path, the values
 * before and after the write and, for battles, from the stored battle. `Rule::of` picks the entry
 * for a path by its order in the table, so that order is part of the rules.
 */
#include "server/tree/Rules.h"

#include "server/Clock.h"
#include "server/tree/Tree.h"
#include "support/Strings.h"

namespace {

using namespace std::chrono_literals;
using JsonTree::at;

constexpr auto presenceLifetime = 30h;

// `Rule::ofPublicList` compares with this very function, so a rule for a public list must name it
// and not an equivalent.
bool anyone(const Access&) {
    return true;
}

bool signedIn(const Access& access) {
    return access.caller.isSignedIn();
}

bool theOperator(const Access& access) {
    return access.caller.isOperator;
}

// The keys are the parts of the path: for "Users/x" keys[1] is "x". This fits only patterns whose
// second part is a uid.
bool owner(const Access& access) {
    return access.caller.owns(access.keys[1]);
}

// Others who are signed in may only delete an entry, not change it, and only if its Time is more
// than 30 hours old or not a number.
bool ownerOrSweeper(const Access& access) {
    const Json& seen = at(*access.before, "Time");
    const bool isStale = !seen.is_number() || seen < access.now - millis(presenceLifetime);
    return owner(access) || (signedIn(access) && access.after->is_null() && isStale);
}

// The value must equal the server's time of this write exactly, so a caller cannot set a time of
// its own choice.
bool signedInStamping(const Access& access) {
    return signedIn(access) && *access.after == access.now;
}

// What exists can be neither changed nor deleted under this rule, because `before` is then no
// longer null.
bool signedInAdding(const Access& access) {
    return signedIn(access) && access.before->is_null();
}

const Record& battleOf(const Access& access, std::string_view id) {
    return access.stored(JsonTree::join("Battle", id));
}

// Gives 0 when `players` is not an object, as `contains` is false for any other kind of value.
std::size_t countOwned(const Caller& caller, const Json& players) {
    return std::ranges::count_if(caller.uids, [&](const std::string& uid) { return players.contains(uid); });
}

bool battleMember(const Access& access) {
    const Record& battle = battleOf(access, access.keys[1]);
    return access.caller.owns(battle.creator) || countOwned(access.caller, at(battle.value, "Players")) > 0;
}

/// The creator names itself and one opponent, for good: that is what lets a listener be judged once, when it starts.
bool creatorNamingPlayers(const Access& access) {
    const Record& battle = battleOf(access, access.keys[1]);
    const Json& players = at(*access.after, "Players");
    // A player named before must still be there with the same value, so players can be added but
    // not replaced or removed.
    const auto stays = [&](const auto& named) { return at(players, named.key()) == named.value(); };
    // Messages have a rule of their own; a `Msg` written along with a player would get around it.
    const auto isPlayer = [](const Json& player) { return player.is_object() && !player.contains("Msg"); };
    const auto named = at(*access.before, "Players").items();
    // At most one player may be a stranger to the caller: of two players with one owned, 2 - 1 = 1
    // passes, while two strangers leave 2 and fail.
    return (battle.value.is_null() || access.caller.owns(battle.creator)) && players.is_object() &&
           players.size() <= 2 && players.size() - countOwned(access.caller, players) <= 1 &&
           std::all_of(named.begin(), named.end(), stays) && std::all_of(players.begin(), players.end(), isPlayer);
}

bool battleWriter(const Access& access) {
    const bool isNew = access.before->is_null();
    // Null is not an object, so this rule lets nobody delete a battle.
    if (!access.after->is_object() || !(isNew ? signedIn(access) : battleMember(access)))
        return false;
    Json changes = Json::object();
    // A new battle is compared with an empty object, so that all it contains counts as a change
    // and is judged below.
    JsonTree::collectChanges(isNew ? Json::object() : *access.before, *access.after, "", changes);
    for (const auto& [path, value] : changes.items()) {
        const std::string_view key = split(path, '/').front();
        // The first key of each change decides. `Players` is judged as a whole, `Finished` can
        // only become true, `Timestamp` only the time of this write, and any other key must be a
        // uid of the caller.
        const bool isAllowed = key == "Players"     ? creatorNamingPlayers(access)
                               : key == "Finished"  ? value == true
                               : key == "Timestamp" ? value == access.now
                                                    : access.caller.owns(key);
        if (!isAllowed)
            return false;
    }
    return true;
}

// In "Battle/7/Players/b/Msg/1" keys[1] is the battle "7" and keys[3] the receiver "b". With
// players "a" and "b", the owner of "a" may write there and one who owns only "b" may not. A
// message that exists cannot be changed.
bool otherPlayerAdding(const Access& access) {
    // A copy, because the receiver is erased from it to leave the possible senders.
    Json players = at(battleOf(access, access.keys[1]).value, "Players");
    const bool namesReceiver = players.is_object() && players.erase(std::string(access.keys[3])) > 0;
    return access.before->is_null() && namesReceiver && countOwned(access.caller, players) > 0;
}

// Null or the empty string clears the entry, which is for its owner. Any other value must name a
// battle in which both the receiver and the caller play.
bool ownerClearingOrFellowInviting(const Access& access) {
    // NOLINTNEXTLINE(readability-container-size-empty): a Json's empty() is false for every string
    if (access.after->is_null() || *access.after == "")
        return owner(access);
    const Json& id = at(*access.after, "BattleID");
    // The id comes with the written value and becomes part of a path, so it must be a valid key
    // first.
    if (!id.is_string() || !JsonTree::isValidKey(id.get<std::string>()))
        return false;
    const Json& players = at(battleOf(access, id.get<std::string>()).value, "Players");
    return players.contains(access.keys[1]) && countOwned(access.caller, players) > 0;
}

// The list is ordered by `low_name`, which therefore has to follow from the name: "Red_Fox" needs
// "red_fox".
void validUser(const Json& user) {
    const std::string& name = Wire::textField(user, "name");
    if (!Wire::isValidName(name) || Wire::textField(user, "low_name") != lowerCased(name))
        throw Wire::Refusal(Wire::Status::Malformed,
                            "a name has 4 to 19 letters, digits and underscores, and low_name is its lower case");
    for (const char* number : {"level", "points", "victories", "defeats", "time"})
        Wire::integerField(user, number);
}

/// Every login judges every entry by its time, and a sweep that the rule above refuses would fail that login's own
/// entry.
void validPresence(const Json& entry) {
    // A missing Time counts as 0 and passes. `contains` is false for a value that is not an
    // object, which the next check then refuses. A Time up to a day ahead of the server's clock is
    // accepted.
    const std::int64_t seen = entry.contains("Time") ? Wire::integerField(entry, "Time") : 0;
    if (!entry.is_object() || seen < 0 || seen > unixMillis() + millis(24h))
        throw Wire::Refusal(Wire::Status::Malformed, "a presence entry is an object whose Time is not in the future");
}

void validSharedRecord(const Json& record) {
    // `day` counts from a start this many days before 1970. On 2 January 1970 the highest day
    // accepted would be 719162 + 1 + 1 = 719164.
    constexpr std::int64_t daysBefore1970 = 719162;
    Wire::textField(record, "data");
    // A record from the future would head the list for ever. The day to spare is for time zones.
    if (Wire::integerField(record, "day") > daysBefore1970 + unixMillis() / millis(24h) + 1)
        throw Wire::Refusal(Wire::Status::Malformed, "the record's day lies in the future");
}

void validLastBattle(const Json& battle) {
    Wire::textField(battle, "Player2");
    Wire::textField(battle, "Replay");
}

void validMessage(const Json& message) {
    Wire::textField(message, "Type");
    Wire::textField(message, "Value");
}

constexpr std::size_t KiB = 1 << 10;
constexpr auto forEver = 0h;
constexpr auto day = 24h;

// The first pattern that matches holds.
// clang-format off
constexpr Rule rules[] = {
    // record                    read          write                          value              size       lifetime  ordered by
    {"Users/*",                  anyone,       owner,                         validUser,         KiB,       forEver,  "low_name", "points"},
    {"Players/*",                anyone,       ownerOrSweeper,                validPresence,     KiB / 4,   2 * day},
    {"ServerTime",               anyone,       signedInStamping},
    {"MaxBattleVersion",         anyone,       theOperator},
    {"BattleRecord/Enable",      anyone,       theOperator},
    {"BattleRecord/*",           anyone,       signedInAdding,                validSharedRecord, 128 * KiB, 30 * day, nullptr,    "day"},
    {"LastBattle",               anyone,       signedIn,                      validLastBattle,   128 * KiB},
    {"Battle/*/Players/*/Msg/*", battleMember, otherPlayerAdding,             validMessage,      16 * KiB},
    {"Battle/*",                 battleMember, battleWriter,                  nullptr,           2 * KiB,   day},
    {"Invasion/*",               owner,        ownerClearingOrFellowInviting, nullptr,           KiB / 4,   day},
};
// clang-format on

}  // namespace

std::size_t Rule::depth() const {
    return std::ranges::count(pattern, '/') + 1;
}

// Patterns are compared as text, stars included. The test of the depth keeps a rule from counting
// itself.
bool Rule::hasNestedRecords() const {
    return std::ranges::any_of(
        rules, [&](const Rule& other) { return other.depth() > depth() && other.pattern.starts_with(pattern); });
}

const Rule* Rule::of(std::string_view path) {
    const std::vector<std::string_view> keys = split(path, '/');
    const auto matches = [](std::string_view wanted, std::string_view key) { return wanted == "*" || wanted == key; };
    for (const Rule& rule : rules) {
        const std::vector<std::string_view> wanted = split(rule.pattern, '/');
        if (wanted.size() <= keys.size() && std::equal(wanted.begin(), wanted.end(), keys.begin(), matches))
            return &rule;
    }
    return nullptr;
}

const Rule* Rule::ofPublicList(std::string_view path) {
    const std::string pattern = JsonTree::join(path, "*");
    const auto rule = std::ranges::find(rules, pattern, &Rule::pattern);
    return rule != std::end(rules) && rule->read == anyone ? rule : nullptr;
}
