/*
 * Moves the player's profile and maps to and from the cloud, and lends the game another player's
 * copy for a visit. Values collect in userData through uploadData() and go out with a later
 * save(), which does nothing until load() has had its answer. startViewUser() leads to
 * loadVisit(), which fetches and reads both of the host's files before beginVisit() puts them in
 * place of the player's own. stopViewUser() switches back.
 */
#include "core/Persistence/SaveLoad.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "platform/online/FileStore.h"
#include "support/Binary.h"
#include "support/Log.h"
#include "ui/Loading/LoadingManager.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/Options/NickNameManager.h"
#include "ui/PopUps/MsgManager.h"
#include "world/Castles/Castles.h"
#include "world/Persistence/DataProcess.h"
#include "world/Persistence/LayerRecord.h"
#include "world/Persistence/MapsPersistenceManager.h"

namespace {

/// Holds `uploadedHere` once this device has written the profile. Until then the cloud's copy is another device's.
constexpr const char* uploadKey = "ResetDataUpload";
constexpr int uploadedHere = 2;
constexpr float overlaySeconds = 15;

std::string profilePath(const std::string& uid) {
    return "users/" + uid + "/data.dat";
}

std::string mapsPath(const std::string& uid) {
    return "users/" + uid + "/map.dat";
}

DataHash::Entries readProfile(std::string_view file) {
    BinaryReader reader(file);
    return DataHash::load(reader);
}

/// Throws BinaryError for a fault anywhere in it, the records included. Layers that this game lacks are left out, or
/// a thousand made-up ones could fill the memory.
MapPack readMaps(std::string_view file) {
    if (file.empty())
        return {};
    BinaryReader reader(file);
    const MapPack pack = MapsPersistenceManager::loadMapsData(reader);
    const auto& prefixes = DataProcess::instance->getPreNames();
    MapPack known;
    for (const auto& [prefix, bytes] : pack.entries()) {
        BinaryReader record(bytes);
        // Read only for the error it may throw, and before the prefix is looked at, so a fault in
        // a layer that would be left out still rejects the whole file.
        LayerRecord::read(record);
        if (std::ranges::count(prefixes, prefix) > 0)
            known.store(prefix, bytes);
    }
    return known;
}

bool logUpload(const Answer<>& upload, std::string_view what) {
    if (upload.ok())
        Log::info("Social: Finished uploading {}", what);
    else
        Log::error("Social: Error at save: {}", upload.error);
    return upload.ok();
}

void failVisit(std::string_view error) {
    Log::error("Social: Error at startViewUser: {}", error);
    MsgManager::show(TextLang::get("view_failed"));
}

}  // namespace

struct MultiplayerSocial::Visit {
    PlayerInfo host;
    DataHash::Entries profile;
    MapPack maps;
};

void MultiplayerSocial::uploadData(std::string_view key, DataHash::Value value) {
    userData.set(key, std::move(value));
    dataDirt = true;
}

void MultiplayerSocial::load() {
    Log::info("Social: start load user data");
    const bool isOwnCopy = SecurePrefs::instance->getInt(uploadKey) == uploadedHere;
    FileStore::current().download(profilePath(uid())).then(*this, [this, isOwnCopy](const Answer<std::string>& file) {
        // Set after a failed download too, since save() holds back until then.
        loaded = true;
        lastSave = stage().time.unscaledNow - autoSaveDelay;
        if (!file.ok())
            return Log::error("Social: Error at load: {}", file.error);
        try {
            // The profile holds only what this run has touched, so the rest comes from the runs before.
            if (isOwnCopy)
                userData.concat(readProfile(file.value));
        } catch (const BinaryError& error) {
            Log::error("Social: Error at load: {}", error.what());
        }
    });
}

void MultiplayerSocial::save() {
    // During a visit the stores hold the host's data, which must not go out under this player's
    // uid.
    if (!loaded || !auth || !SecurePrefs::instance->isNormalMode() || !MapsPersistenceManager::instance->isNormalMode())
        return;
    Log::info("Social: start save user data");
    publishRecord();
    FileStore& files = FileStore::current();
    // Cleared before the upload starts, so a value set while it runs marks the data again for the
    // next save.
    if (std::exchange(dataDirt, false)) {
        files.upload(profilePath(uid()), userData.save()).then(*this, [](const Answer<>& upload) {
            // Only a finished upload makes the cloud's profile this device's own, and load()
            // merges the file only on that condition.
            if (logUpload(upload, "user data"))
                SecurePrefs::instance->set(uploadKey, uploadedHere);
        });
    }
    files.upload(mapsPath(uid()), MapsPersistenceManager::instance->saveMapsData()).then([](const Answer<>& upload) {
        logUpload(upload, "map user data");
    });
}

void MultiplayerSocial::startViewUser(const PlayerInfo& info) {
    if (!loadingView)
        start(loadVisit(info));
}

// Takes the host by value, as the caller's reference may be gone once the routine has paused. Both
// downloads start before the first wait, so they run side by side.
Routine MultiplayerSocial::loadVisit(PlayerInfo host) {
    loadingView = true;
    LoadingManager::show(overlaySeconds);
    const auto profile = FileStore::current().download(profilePath(host.uid));
    const auto maps = FileStore::current().download(mapsPath(host.uid));
    co_await profile.arrival();
    if (profile->ok())
        Log::info("Social: Finished loading view user data");
    co_await maps.arrival();
    if (maps->ok())
        Log::info("Social: Finished loading view user map data");
    // Comes before every exit below, so that no outcome leaves the overlay up or blocks the next
    // visit.
    loadingView = false;
    LoadingManager::hide();
    if (!profile->ok() || !maps->ok())
        co_return failVisit(profile->ok() ? maps->error : profile->error);
    // An invitation came first, and the fight is the player's own.
    if (MultiplayerBattleManager::isActive()) {
        Log::info("Social: the visit gives way to a live battle");
        co_return;
    }

    Visit visit;
    try {
        // If either file does not parse, this throws while the player's own state is still
        // untouched.
        visit = {std::move(host), readProfile(profile->value), readMaps(maps->value)};
    } catch (const BinaryError& error) {
        co_return failVisit(error.what());
    }
    beginVisit(std::move(visit));
}

// The order matters. stopViewUser() brings the player's own data back if another visit is open,
// and saveAll() has to store it before editAuxData() switches the stores. The maps are filled in
// only after that switch, or they would land among the player's own, and reloadAll() comes once
// both stores are ready.
void MultiplayerSocial::beginVisit(Visit visit) {
    stopViewUser();
    viewUser = std::move(visit.host);
    Castles::instance->clearCastle();
    SaveLoad::saveAll();
    SecurePrefs::instance->editAuxData(std::move(visit.profile));
    MapsPersistenceManager::instance->editAuxData();
    MapsPersistenceManager::fromBinary(visit.maps);
    SaveLoad::reloadAll();
    MenuManager::instance->goMainMenu();
    NickNameManager::instance->set(viewUser->name);
}

void MultiplayerSocial::stopViewUser() {
    // With no visit open this does nothing, so beginVisit() can call it each time. Nothing is
    // saved on the way back, as the game still holds the host's data at this point.
    if (!viewUser)
        return;
    viewUser.reset();
    Castles::instance->clearCastle();
    SecurePrefs::instance->editNormalData();
    MapsPersistenceManager::instance->editNormalData();
    SaveLoad::reloadAll();
    NickNameManager::instance->set(user ? user->name : "");
}
