#pragma once

#include "server/web/Call.h"

/// What each HTTP route does. Routes.cpp says which is where, and docs/server.md what each takes and gives.
namespace Handlers {

/// The path in the tree that a target ending in ".json" names.
std::string treePath(const RequestTarget& target);
HttpResponse readTree(const Call& call);

HttpResponse signInDevice(const Call& call);
HttpResponse download(const Call& call);
HttpResponse upload(const Call& call);
HttpResponse takeReports(const Call& call);

HttpResponse createAccount(const Call& call);
HttpResponse signInAccount(const Call& call);
HttpResponse signOutAccount(const Call& call);
/// The account that the call's token is signed in to. Throws Refusal when there is none.
std::string accountOf(const Call& call);

HttpResponse readLeaderboard(const Call& call);
HttpResponse reportScore(const Call& call);
HttpResponse readAchievements(const Call& call);
HttpResponse unlockAchievement(const Call& call);
HttpResponse openSave(const Call& call);
HttpResponse commitSave(const Call& call);
HttpResponse restoreSave(const Call& call);

}  // namespace Handlers
