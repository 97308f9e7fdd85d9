/*
 * Signs the device in anonymously, looks up the player's record under `Users/` and marks the
 * component as logged in, or asks for a nickname when no named record exists. An attempt runs from
 * `login` through `checkNickname` to `completeLogin` or `failLogin`; the nickname screen
 * interrupts it, and `createPlayer` takes it up again. `loading` stays set for the whole attempt,
 * including the wait for a nickname, so that a second one cannot begin. The caller's callback sits
 * in `loginAction` until `answerLogin` hands it the result.
 */
#include "commerce/Tutorial/TutorialManager.h"
#include "core/App/Globals.h"
#include "core/App/LogText.h"
#include "core/Progress/Stars.h"
#include "engine/scene/Stage.h"
#include "online/Account/MultiplayerSocial.h"
#include "online/GameServices/SocialController.h"
#include "platform/online/Reachability.h"
#include "platform/online/RealtimeDatabase.h"
#include "platform/online/SignIn.h"
#include "support/Log.h"
#include "ui/Loading/LoadingManager.h"
#include "ui/Localisation/TextLang.h"
#include "ui/Navigation/MenuManager.h"
#include "ui/Options/NickNameManager.h"
#include "ui/Options/PrivacyPolicyScreenManager.h"
#include "ui/PopUps/MsgManager.h"

namespace {

constexpr double secondsBetweenLogins = 10;
constexpr float overlaySeconds = 15;

}  // namespace

void MultiplayerSocial::loginIfDue() {
    if (loading || !TutorialManager::isFinish() || Globals::instance->noLogin || !Reachability::current().isReachable())
        return;
    // The question for a nickname would land on top of the privacy text.
    if (PrivacyPolicyScreenManager::isPending())
        return;
    // The first try is immediate, and later ones count from the last failure: after one at 100 s,
    // 105 s is too early and 110 s starts another.
    if (!lastFailedLogin || stage().time.unscaledNow - *lastFailedLogin >= secondsBetweenLogins)
        login({}, true);
}

void MultiplayerSocial::loginAndShowScreen() {
    if (!auth && !Globals::instance->noLogin && !Reachability::current().isReachable())
        return MsgManager::show(TextLang::get("login_failed"));
    if (!isView() && !SecurePrefs::instance->getFlag("SocialLogout"))
        SocialController::LoadSocial();
    if (Globals::instance->noLogin)
        return MenuManager::instance->goPlayersMenu();
    const auto showScreen = [](bool success) {
        if (success)
            MenuManager::instance->goPlayersMenu();
    };
    login(showScreen, true);
}

void MultiplayerSocial::login(LoginAnswer callback, bool withOverlay) {
    if (loading || auth) {
        // A login in progress answers false and a finished one true. The new callback does not
        // replace the one that is already waiting.
        if (callback)
            callback(!loading);
        return;
    }
    Log::info("Social: start login social");
    loginAction = std::move(callback);
    showLoading = withOverlay;
    loading = true;
    if (showLoading)
        LoadingManager::show(overlaySeconds);
    SignIn::current().signInAnonymously().then(*this, [this](const Answer<std::string>& device) {
        if (!device.ok())
            return failLogin(device.error);
        Log::info("Social: authenticated {}", device.value);
        // The save has been to another server, or its token is lost. That record cannot be written from here.
        if (!uid().empty() && !SignIn::current().owns(uid()))
            setUid(device.value);
        // An empty uid is left empty above, which sends `checkNickname` straight to the nickname
        // question without a read.
        checkNickname();
    });
}

void MultiplayerSocial::checkNickname() {
    if (uid().empty() || forceCreate)
        return askForNickname();
    RealtimeDatabase::current().read("Users/" + uid()).then(*this, [this](const Answer<Snapshot>& record) {
        if (!record.ok())
            failLogin(record.error);
        else if (!record.value.child("name").exists())
            askForNickname();
        else
            completeLogin(record.value);
    });
}

void MultiplayerSocial::askForNickname() {
    hideLoginOverlay();
    MsgManager::showBefore(TextLang::get("social_desc"), [screen = nickScreen] { screen->show(); });
}

void MultiplayerSocial::createPlayer(const std::string& name) {
    const auto device = SignIn::current().currentUser();
    if (!device)
        return failLogin("the server no longer knows this device");
    setUid(*device);
    updateUserData({.uid = *device, .name = name, .level = Stars::instance->rank, .lastSession = DateTime::now()});
    // Must be cleared before `checkNickname`, which would otherwise ask for the name again instead
    // of reading the new record.
    forceCreate = false;
    SecurePrefs::instance->set("ForceCreateNickname", 1);
    checkNickname();
}

void MultiplayerSocial::cancelCreate() {
    nickScreen->hide();
    // `loading` stays set, so the player is not asked again before the next start.
    answerLogin(false);
}

void MultiplayerSocial::completeLogin(const Snapshot& record) {
    hideLoginOverlay();
    Log::info("Social: Login complete!");
    // `user` has to be filled first, because `updatePlayers` publishes its name and points.
    user = getPlayerInfo(record);
    setUid(user->uid);
    updatePlayers();
    LogText::print(fmt::format("Login sucess: {} {} {}", user->name, user->rankPoints, user->level), {0, 1, 0, 1});
    follow("Invasion/" + uid(), [this](const Snapshot& slot) { receiveInvitation(slot); });
    NickNameManager::instance->set(user->name);
    auth = true;
    SecurePrefs::instance->set("login_multiplayer", 1);
    load();
    // Cleared before the answer, so that a callback which calls `login` again gets true at once.
    loading = false;
    answerLogin(true);
}

void MultiplayerSocial::failLogin(const std::string& error) {
    Log::error("Social: login failed: {}", error);
    hideLoginOverlay();
    // A login that nobody waits for is automatic, and tells of its failure only the first time.
    const bool isNews = loginAction || !lastFailedLogin;
    // This line and `answerLogin` both change what `isNews` was computed from, so neither can move
    // above it.
    lastFailedLogin = stage().time.unscaledNow;
    answerLogin(false);
    if (isNews)
        MsgManager::show(TextLang::get("login_failed"));
    // Cleared last: a login requested from inside the answer is turned away instead of started.
    loading = false;
}

void MultiplayerSocial::hideLoginOverlay() const {
    if (showLoading)
        LoadingManager::hide();
}

void MultiplayerSocial::answerLogin(bool success) {
    // Emptied before the call, so the same callback cannot be answered twice.
    if (const LoginAnswer answer = std::exchange(loginAction, {}))
        answer(success);
}
