/*
 * Serves leaderboards, achievements and one cloud save per account. Each handler finds the account
 * through accountOf; commitSave and restoreSave also identify the device, from a header of its
 * own. A client opens a save to learn its revision and sends that back when it commits, which is
 * how settleConflict tells whether another sign-in has saved in between. Commits also gather the
 * device's uids under the account, and a restore hands them on to the restoring device.
 */
#include "server/Caller.h"
#include "server/store/Database.h"
#include "server/web/Handlers.h"

#include <nlohmann/json.hpp>

#include <span>

namespace {

using Wire::Refusal;
using Wire::Status;

constexpr std::int64_t leaderboardRows = 50;
constexpr std::size_t maxDescriptionBytes = 200;

/// The last segment of the call's path, which must be one of `known`.
const std::string& chosen(const Call& call, std::span<const std::string_view> known) {
    // The result refers into the call's target and lives as long as that does.
    const std::string& id = call.target.segments.back();
    if (std::ranges::find(known, id) == known.end())
        throw Refusal(Status::NotFound, "there is no such leaderboard or achievement");
    return id;
}

/// Not 401: that would tell the client that its account's token is bad.
Caller deviceOf(const Call& call) {
    try {
        return Devices::identify(call.database, call.request.header(Wire::deviceHeader));
    } catch (const Refusal&) {
        throw Refusal(Status::Forbidden, "the device's token is not known");
    }
}

/// Only a save that another device made after this one opened the game is a conflict. The longer play time wins it, a
/// loser that was already confirmed is kept aside, and one that was not is told so.
void settleConflict(const Call& call, const std::string& account, const std::string& writer) {
    // A row comes back when the revision has moved on and a different token moved it. If this
    // client opened revision 3 and another wrote 4, that is a rival; if this client wrote 4
    // itself, it is not.
    const auto rival =
        call.database.query("SELECT played_seconds FROM saves WHERE account = $1 AND revision <> $2 AND writer <> $3",
                            {account, call.integer("revision"), writer});
    if (rival.empty())
        return;
    // A tie goes to the stored save: against 600 stored seconds, 600 is refused and 601 wins.
    if (rival[0].integer(0) >= call.integer("playedSeconds"))
        throw Refusal(Status::Conflict, "another device has just saved a longer game");
    // Deleting first leaves one displaced save per account, the latest. The copy has to be made
    // before commitSave overwrites the row.
    call.database.query("DELETE FROM displaced_saves WHERE account = $1", {account});
    call.database.query(
        "INSERT INTO displaced_saves SELECT account, played_seconds, description, bytes FROM saves WHERE account = $1",
        {account});
}

}  // namespace

HttpResponse Handlers::readLeaderboard(const Call& call) {
    const std::string account = accountOf(call);
    const std::string& board = chosen(call, Wire::leaderboards);
    Json entries = Json::array();
    const auto add = [&](std::int64_t rank, const Row& row) {
        entries.push_back({{"rank", rank}, {"name", row[1]}, {"score", row.integer(2)}, {"own", row[0] == account}});
    };
    bool showsOwn = false;
    // Equal scores are ordered by account, which gives each row a definite rank. The query for the
    // caller's own rank below breaks ties the same way and must keep doing so.
    for (const Row& row : call.database.query("SELECT account, name, score FROM scores JOIN accounts USING (account) "
                                              "WHERE board = $1 ORDER BY score DESC, account LIMIT $2",
                                              {board, leaderboardRows})) {
        add(entries.size() + 1, row);
        showsOwn |= row[0] == account;
    }
    // The subquery counts the rows at or ahead of the caller's, its own included. With 70 higher
    // scores and one equal score of an earlier account, the rank is 70 + 1 + 1 = 72. A caller with
    // no score on this board gets no row, and nothing is added.
    if (!showsOwn)
        for (const Row& own : call.database.query(
                 "SELECT account, name, score, (SELECT count(*) FROM scores AS other WHERE other.board = $1 AND "
                 "other.score >= own.score AND (other.score > own.score OR other.account <= $2)) "
                 "FROM scores AS own JOIN accounts USING (account) WHERE board = $1 AND own.account = $2",
                 {board, account}))
            add(own.integer(3), own);
    return jsonAnswer(entries);
}

HttpResponse Handlers::reportScore(const Call& call) {
    // The WHERE keeps the best score: with 900 stored, a report of 700 changes nothing and is
    // still answered as a success.
    call.database.query("INSERT INTO scores VALUES ($1, $2, $3) "
                        "ON CONFLICT (board, account) DO UPDATE SET score = $3 WHERE scores.score < $3",
                        {chosen(call, Wire::leaderboards), accountOf(call), call.integer("score")});
    return jsonAnswer(nullptr);
}

HttpResponse Handlers::readAchievements(const Call& call) {
    Json unlocked = Json::array();
    for (const Row& row :
         call.database.query("SELECT achievement FROM achievements WHERE account = $1 ORDER BY 1", {accountOf(call)}))
        unlocked.push_back(row[0]);
    return jsonAnswer(unlocked);
}

HttpResponse Handlers::unlockAchievement(const Call& call) {
    // Unlocking again is harmless, so a client may repeat the call.
    call.database.query("INSERT INTO achievements VALUES ($1, $2) ON CONFLICT DO NOTHING",
                        {accountOf(call), chosen(call, Wire::achievements)});
    return jsonAnswer(nullptr);
}

HttpResponse Handlers::openSave(const Call& call) {
    const auto rows = call.database.query("SELECT revision, played_seconds, description FROM saves WHERE account = $1",
                                          {accountOf(call)});
    // Commits number revisions from 1, so 0 matches no stored save: a client that opened before
    // there was one still meets a rival's first save as a conflict. The default description has to
    // be JSON text, because it is parsed like a stored one.
    const Row save = rows.empty() ? Row{{"0", "0", R"("")"}} : rows[0];
    return jsonAnswer(
        {{"revision", save.integer(0)}, {"playedSeconds", save.integer(1)}, {"description", Json::parse(save[2])}});
}

HttpResponse Handlers::commitSave(const Call& call) {
    const std::string account = accountOf(call);
    const Caller device = deviceOf(call);
    // The writer is the hash of the account's token, so it tells sign-ins apart, and signing in
    // again makes a new writer.
    const std::string writer = Tokens::hash(call.token());
    if (call.text("description").size() > maxDescriptionBytes)
        throw Refusal(Status::TooLarge, "the description is too long");
    // The comparison and the overwrite share the lock; otherwise a save committed between them
    // would be replaced without having been compared.
    call.database.transact(Database::Lock::Saves, [&] {
        settleConflict(call, account, writer);
        // The description is stored as JSON, which is text that both stores accept whatever bytes it came as.
        call.database.query(
            "INSERT INTO saves VALUES ($1, 1, $2, $3, $4, $5) ON CONFLICT (account) DO UPDATE SET "
            "revision = saves.revision + 1, writer = $2, played_seconds = $3, description = $4, bytes = $5",
            {account, writer, call.integer("playedSeconds"), Wire::print(call.text("description")),
             Blob{call.request.body}});
        // The uids that the device has proved, never one that the saved bytes claim.
        for (const std::string& uid : device.uids)
            call.database.query("INSERT INTO account_uids VALUES ($1, $2) ON CONFLICT DO NOTHING", {account, uid});
    });
    return jsonAnswer(nullptr);
}

HttpResponse Handlers::restoreSave(const Call& call) {
    const std::string account = accountOf(call);
    const Caller device = deviceOf(call);
    auto rows = call.database.query("SELECT bytes FROM saves WHERE account = $1", {account});
    // Only a signed-in device has a first uid to leave out. The others that commits gathered for
    // the account are noted under the hash of this device's token.
    if (device.isSignedIn())
        call.database.query(
            "INSERT INTO restored_uids SELECT $1, uid FROM account_uids WHERE account = $2 AND uid <> $3 "
            "ON CONFLICT DO NOTHING",
            {Tokens::hash(call.request.header(Wire::deviceHeader)), account, device.uids.front()});
    return bytesAnswer(rows.empty() ? "" : std::move(rows[0][0]));
}
