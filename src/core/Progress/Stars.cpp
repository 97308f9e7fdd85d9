/*
 * Turns experience into ranks and keeps the counter on screen up to date. addStars carries a gain
 * through as many ranks as it covers, then either celebrates the rise or plays the small earning
 * effect. Changes only set a dirty flag, and onFrame redraws from it. The thresholds are sampled
 * from a curve in onRead, before anything can use the ranks table.
 */
#include "core/Progress/Stars.h"

#include "commerce/StarterPack/StarterPackScreen.h"
#include "core/App/Globals.h"
#include "core/Currencies/Money.h"
#include "core/Progress/Player.h"
#include "core/Services/Analytics.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "support/Log.h"
#include "ui/LevelUp/LevelUpScreen.h"
#include "ui/LevelUp/NoticeList.h"
#include "ui/PopUps/MsgManager.h"
#include "ui/Views/BarView.h"

namespace {

void offerBundles(StarterPackScreen& screen, int oldRank, int newRank) {
    // True when the rise reaches or crosses the rank: going from 1 to 3 passes 2, going from 2 to
    // 3 does not.
    const auto passed = [=](int rank) { return oldRank < rank && newRank >= rank; };
    if (passed(2))
        screen.show("starter_pack");
    // A single rise over both 20 and 40 offers only the prince pack.
    if (passed(20))
        screen.show("prince_pack");
    else if (passed(40))
        screen.show("king_pack");
}

}  // namespace

void Stars::addStars(int n, const std::string& name, bool showInNotice) {
    // Comes before the top rank test, so the notice appears even when the gain no longer counts.
    if (showInNotice)
        NoticeList::notice(Globals::instance->expSpr, n);
    if (isTopRank())
        return;
    const int oldRank = rank;
    const int oldStars = stars;
    // A negative n can empty the current rank but never lowers the rank itself.
    stars = std::max(saturatingAdd(stars, n), 0);
    // Each pass subtracts the threshold of the rank being left. If ranks 1 and 2 need 100 and 150,
    // a gain of 200 on top of 90 leaves 290 - 100 - 150 = 40 at rank 3.
    for (; !isTopRank() && stars >= getRank().maxStars; ++rank)
        stars -= getRank().maxStars;
    // The surplus is dropped and the count pinned to the threshold, so getPercent gives 1.
    if (isTopRank())
        stars = getRank().maxStars;
    dirt = true;

    if (rank > oldRank) {
        celebrate(oldRank, oldStars);
    } else if (stars > oldStars) {
        setActiveIfSet(earnAnim, true);
        Analytics::LogEvent("Earn_XP", name, n);
    }
}

void Stars::celebrate(int oldRank, int oldStars) {
    if (StarterPackScreen::instance)
        offerBundles(*StarterPackScreen::instance, oldRank, rank);
    LevelUpScreen::show(oldStars, oldRank, stars, rank);
    if (sound)
        sound->play();
    Analytics::LogLevel(rank);
}

int Stars::getStars(MoneyType moneyType, int value) const {
    const float spent = moneyType == MoneyType::Coins ? Money::getCoins(value) : value;
    // Only whole steps count. With starCoins 10 and factor 10, spending 25 gems gives 2 * 10 = 20,
    // and 25 PvPCoins give 2 * 5 = 10.
    return floorToInt(spent / starCoins) * (moneyType == MoneyType::PvPCoins ? factor / 2 : factor);
}

void Stars::show() {
    setActiveIfSet(view, true);
}

void Stars::hide() {
    setActiveIfSet(view, false);
}

void Stars::hint() {
    if (Globals::allowsCheats() && !Input::current().isControlHeld())
        addStars(getRank().maxStars, "Hack", false);
    else
        MsgManager::show(TextLang::get("xp_hint"));
}

void Stars::onRead() {
    // Row 25 reads the curve at 0.25, and a result of 2.5 there means 250 experience. Row 0 is
    // filled too, so that a rank can index the table directly.
    for (int row = 0; row <= topRank; ++row)
        ranks.push_back({truncateToInt(levelUpXP.at(row / 100.f) * 100)});
}

void Stars::onCreate() {
    instance = this;
    for (int row = 0; row <= topRank; ++row)
        Log::info("lv {} = {}xp", row + 1, ranks[row].maxStars);
}

void Stars::onFrame() {
    // Clears the flag as it reads it, so the texts and the bar are rebuilt only after a change.
    if (!std::exchange(dirt, false))
        return;
    if (numberText)
        numberText->text = std::to_string(rank);
    if (text)
        text->text = fmt::format("{}/{}", stars, getRank().maxStars);
    if (bar)
        bar->Build(getPercent());
}

void Stars::onSave(SecurePrefs& prefs) {
    prefs.set("stars-int", stars);
    prefs.set("rank", rank);
}

void Stars::onLoad(SecurePrefs& prefs) {
    rank = prefs.getInt("rank", 1, 1, topRank);
    // Old saves counted whole steps of experience, with fractions.
    stars = prefs.hasKey("stars-int") ? prefs.getCount("stars-int")
                                      : std::max(floorToInt(prefs.getFloat("stars") * factor), 0);
    // Must follow the reading of rank, which loadRank copies as the starting point for later
    // rises.
    Player::instance->loadRank();
    dirt = true;
}

void Stars::onCheck(ContentCheck& check) const {
    check.require(starCoins > 0, "starCoins must be positive");
    // Rank 0 is skipped because it is unused. A threshold of 0 would make getPercent divide by
    // zero.
    for (int row = 1; row <= topRank; ++row)
        check.require(ranks[row].maxStars > 0, fmt::format("rank {} needs no experience", row));
}
