/*
 * Connects the component to the online database and drives its work frame by frame. Once Firebase
 * is ready, `firebaseConnected` subscribes to the shared values and clears `loading`, which lets
 * `onFrame` try to log in. After the login `onFrame` handles the battle lock, used invitations and
 * the timed cloud save. `onQuit` takes the player off the presence list and publishes the record a
 * last time.
 */
#include "online/Account/MultiplayerSocial.h"

#include "core/App/Globals.h"
#include "engine/scene/Stage.h"
#include "platform/online/RealtimeDatabase.h"
#include "services/startup/FirebaseInitializer.h"
#include "support/Log.h"

const std::string& MultiplayerSocial::uid() {
    if (!uid_)
        uid_ = SecurePrefs::instance->getString("uid");
    return *uid_;
}

void MultiplayerSocial::setUid(std::string value) {
    SecurePrefs::instance->set("uid", value);
    uid_ = std::move(value);
}

const PlayerInfo* MultiplayerSocial::getPlayer(const std::string& uid) const {
    const auto entry = players.find(uid);
    // The pointer leads into `players`, which `readPlayers` clears for every new list, so it must
    // not be kept across frames.
    return entry == players.end() ? nullptr : &entry->second;
}

void MultiplayerSocial::onStart() {
    // Firebase may become ready after this component is gone, hence the check of `self`.
    Orrindale::Firebase::FirebaseInitializer::Instance().RunOnInitialized([self = Ref(this)] {
        if (self)
            self->firebaseConnected();
    });
}

void MultiplayerSocial::firebaseConnected() {
    follow("MaxBattleVersion", [this](const Snapshot& value) {
        maxVersion = static_cast<int>(value.integer().value_or(maxVersion));
        Log::info("max Version: {}", maxVersion);
    });
    follow("LastBattle", showLastBattle);
    follow("BattleRecord/Enable",
           [this](const Snapshot& value) { enableWorldReplay = value.flag().value_or(enableWorldReplay); });
    follow("ServerTime", [this](const Snapshot& value) {
        if (const auto milliseconds = value.integer())
            serverTime = DateTime::fromUnixMilliseconds(*milliseconds);
        Log::info("Server Time: {}", serverTime.toText());
    });
    if (!Globals::instance->disableFirebase)
        follow("Players", [this](const Snapshot& list) { readPlayers(list); });
    loading = false;
}

void MultiplayerSocial::follow(const std::string& path, std::function<void(const Snapshot&)> handler) {
    subscriptions.push_back(
        RealtimeDatabase::current().onValue(path, [handler = std::move(handler)](const Answer<Snapshot>& event) {
            // A failed event is dropped, so the value received before it stays in use.
            if (event.ok())
                handler(event.value);
        }));
}

void MultiplayerSocial::onFrame() {
    if (!auth)
        return loginIfDue();
    updateInvasions();
    // Nothing is saved until the first download has ended. With a delay of 60, a save at 100 s is
    // followed by one just after 160 s.
    if (const double now = stage().time.unscaledNow; loaded && now - lastSave > autoSaveDelay) {
        save();
        lastSave = now;
    }
}

void MultiplayerSocial::onQuit() {
    if (!user)
        return;
    // Or else the host's rank would be published as the player's own.
    stopViewUser();
    RealtimeDatabase::current().remove("Players/" + user->uid);
    publishRecord();
}
