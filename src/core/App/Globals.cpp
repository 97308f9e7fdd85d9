/*
 * Reads the developer switches into the shared object and applies the ones that concern the store,
 * the cursor, the language and the light. The switches come first, because the reset, the cheat
 * nodes and the later steps depend on them. The pop-up for returning players is only requested by
 * a flag, which the frame step takes up. The static helpers format times and work out the gems in
 * that pop-up.
 */
#include "core/App/Globals.h"

#include "core/Progress/Stars.h"
#include "core/Services/RemoteConfig.h"
#include "engine/backend/Window.h"
#include "engine/scene/Stage.h"
#include "platform/Localisation.h"
#include "platform/Settings.h"
#include "platform/preferences/Preferences.h"
#include "ui/PopUps/MsgManager.h"

#include <fmt/core.h>

bool Globals::allowsCheats() {
    return instance->hack || (RemoteConfig::instance->isTest && RemoteConfig::getBool("hack", false));
}

// Each bound is strict, so a full unit still shows in the smaller one: exactly 24 hours give
// "24h", and exactly 60 seconds give "60s". Minutes aren't padded, and seconds are dropped as soon
// as a larger unit is used.
std::string Globals::formatTime(TimeSpan ts, std::string_view day) {
    if (ts.totalDays() > 1)
        return fmt::format("{}{}", floorToInt(ts.totalDays()), day);
    if (ts.totalHours() > 1 && ts.minutes() > 0)
        return fmt::format("{}:{}h", floorToInt(ts.totalHours()), ts.minutes());
    if (ts.totalHours() > 1)
        return fmt::format("{}h", floorToInt(ts.totalHours()));
    if (ts.totalMinutes() > 1)
        return fmt::format("{}min", floorToInt(ts.totalMinutes()));
    return fmt::format("{}s", floorToInt(ts.totalSeconds()));
}

// Grows evenly with rank and stops at 60: rank 30 is halfway and gives 65 gems, rank 90 gives 100.
// The constants are floats, so the division keeps its fraction.
int Globals::overhaulReward(int rank) {
    constexpr float fewestGems = 30, mostGems = 100, rankForMost = 60;
    return roundHalfEven(blend(fewestGems, mostGems, clamp01(rank / rankForMost)));
}

void Globals::GiveOverhaulReward(bool getFromSave) {
    if (!SecurePrefs::instance)
        return;
    // A stored rank that is missing counts as 1, which gives 31 gems.
    const int rank = getFromSave ? SecurePrefs::instance->getInt("rank", 1) : Stars::instance->rank;
    BigMsgManager::show(TextLang::get("game_overhaul_msg"), overhaulReward(rank));
}

void Globals::readSwitches() {
    const Settings& settings = Settings::current();
    debug = settings.flag("debug");
    resetGame = settings.flag("resetGame");
    forceLang = settings.text("forceLang");
    tutorialOff = settings.flag("tutorialOff");
    forceCallOverhaulMsg = settings.flag("forceCallOverhaulMsg");
    hack = settings.flag("hack");
    marketplaceStatic = settings.flag("marketplaceStatic");
    noLogin = settings.flag("noLogin");
    forceTime = static_cast<ForcedTime>(settings.number("forceTime"));
    forceMonster = settings.text("forceMonster");
    disableFirebase = settings.flag("disableFirebase");
    focusOff = settings.flag("focusOff");
}

void Globals::onCreate() {
    instance = this;
    readSwitches();
    Preferences& preferences = Preferences::current();
    // The wipe must come before the two reads below, or the values from before the reset would
    // stay in memory.
    if (resetGame)
        preferences.deleteAll();
    hasNoAds = preferences.getInt("no-ads") == 1;
    interestialCount = preferences.getInt("interestial-count");
    // Only the local switch shows these nodes. The remote one, which allowsCheats also accepts,
    // doesn't.
    for (Node* cheat : stage().findTagged("Hack", Search::All))
        cheat->setActive(hack);
}

void Globals::onStart() {
    SaveLoad::onStart();
    if (cursorTex && Window::exists())
        Window::current().setCursor(cursorTex, cursorOffset);
    if (!forceLang.empty())
        Localisation::current().setLanguage(forceLang);
}

void Globals::onFrame() {
    // Waits for the first frame to pass. The flag is cleared first, so one request shows one
    // pop-up.
    if (willShowOverhaulMsg && stage().time.frameCount > 1) {
        willShowOverhaulMsg = false;
        GiveOverhaulReward(true);
    }
}

void Globals::onLateFrame() {
    SaveLoad::onLateFrame();
    // Late, so that it overrules the clock and the sun.
    if (forceTime == ForcedTime::Day)
        Lighting::current() = {.lightColor = {}, .night = 0};
    else if (forceTime == ForcedTime::Night)
        Lighting::current() = {.lightColor = {0.25f, 0.25f, 0.25f, 1}, .night = 1};
}
