/*
 * Maps a method and a path to the handler that serves them, with the request's cost, its body
 * limit and the workers it runs on. Route::find tries the table first and then treats a GET whose
 * path ends in ".json" as a read of the tree, priced by how much it may return.
 */
#include "server/web/Routes.h"

#include "server/tree/Rules.h"
#include "server/web/Handlers.h"
#include "support/Strings.h"

#include <algorithm>

namespace {

using namespace Handlers;

constexpr std::size_t formBytes = 1 << 10;

// clang-format off
constexpr Route routes[] = {
    // method  path                     handler            cost body
    {"POST",   "sign-in",               signInDevice,      20},
    {"GET",    "files/users/*/*",       download,          10},
    {"PUT",    "files/users/*/*",       upload,            5,   Wire::maxFileBytes},
    {"POST",   "reports",               takeReports,       10,  Wire::maxReportBytes},
    {"POST",   "games/accounts",        createAccount,     100, formBytes, Route::Lane::Passwords},
    {"POST",   "games/session",         signInAccount,     100, formBytes, Route::Lane::Passwords},
    {"DELETE", "games/session",         signOutAccount},
    {"GET",    "games/leaderboards/*",  readLeaderboard,   5},
    {"PUT",    "games/leaderboards/*",  reportScore},
    {"GET",    "games/achievements",    readAchievements},
    {"PUT",    "games/achievements/*",  unlockAchievement},
    {"GET",    "games/save",            openSave},
    {"PUT",    "games/save",            commitSave,        10,  Wire::maxFileBytes},
    {"POST",   "games/save/restore",    restoreSave,       10},
};
// clang-format on

constexpr Route treeRoute{"GET", "", readTree, 10};
/// Megabytes of work that needs no token, so one address can never queue enough of it to turn others away.
constexpr Route wholeListRoute{"GET", "", readTree, 300};

}  // namespace

const Route* Route::find(std::string_view method, const RequestTarget& target) {
    const auto matches = [](std::string_view wanted, std::string_view segment) {
        return wanted == "*" || wanted == segment;
    };
    // The lengths must match too, so games/save does not catch games/save/restore. The table wins
    // over the tree: a GET of files/users/U/x.json goes to download.
    for (const Route& route : routes)
        if (route.method == method && std::ranges::equal(split(route.pattern, '/'), target.segments, matches))
            return &route;
    // The path may have no segments, so that is tested before back().
    const bool namesJson = !target.segments.empty() && target.segments.back().ends_with(".json");
    if (method != treeRoute.method || !namesJson)
        return nullptr;
    // A query with orderBy returns at most 100 rows and keeps the ordinary cost of 10; a public
    // list read whole costs 300.
    const bool isWholeList = Rule::ofPublicList(treePath(target)) && !target.parameters.contains("orderBy");
    return isWholeList ? &wholeListRoute : &treeRoute;
}
