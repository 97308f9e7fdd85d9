// The automatic player, who plays the campaign by taps alone: hunts where the rank allows, buys the best weapon and
// castle that it can afford, learns spells, runs missions and goes down the dungeons to their bosses.

#include "app/script/ScriptPlayer.h"
#include "app/script/Target.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "commerce/Tutorial/TutorialManager.h"
#include "core/Currencies/Money.h"
#include "core/Possessions/CastleAttrs.h"
#include "core/Possessions/Spells.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Stars.h"
#include "core/Values/MapValues.h"
#include "engine/widgets/Interface.h"
#include "world/Maps/Map.h"
#include "world/Maps/Maps.h"

#include <fmt/core.h>

namespace {

/// A stretch that runs this long without reaching its goal has met a wall.
constexpr double longestStretchSeconds = 24 * 3600;
/// How long a tap waits for its target to come out from under an animation or a pop-up.
constexpr double patienceSeconds = 5;
/// What a player does between two decisions: looks at the screen for a moment.
constexpr int framesToLook = 20;
constexpr int fightsBetweenCalls = 6;        ///< On the mission giver.
constexpr int fightsBetweenDoors = 3;        ///< Before a door or a boss that asked for more is tried again.
constexpr int turnsBeforeGoingBack = 3;      ///< On a screen that the player has no use for.
constexpr int mostSpellChoices = 12;         ///< In one visit to the spellbook.
constexpr int mostReveals = 3;               ///< Of a row in a list.
constexpr std::string_view arena = "Arena";  ///< A place on the chart for duels, not for hunts.

/// What closes the pop-ups that follow the player's doings, the ones that give something first.
constexpr std::string_view closers[] = {
    "NewMonster/Ok", "Trophy/Ok",  "Reward/Ok",     "LevelUp/Continue",
    "BoughtItem/Ok", "Message/Ok", "Privacy/Close", "Dialog/Close",
};

bool isShown(const std::string& text) {
    return Target::named(text).find().has_value();
}

/// Whether a pop-up other than the target's own lies over its middle, such as a trophy won by a purchase.
bool isUnderAnotherPopUp(const Target& target) {
    const auto sighting = target.find();
    if (!sighting || !sighting->node)
        return false;
    const Node* hit = Interface::current().hitTest(sighting->rect.centre());
    const Node* dialog = hit ? hit->parent() : nullptr;
    return dialog && !sighting->node->isUnder(*dialog) && !hit->isUnder(*sighting->node);
}

bool isInBattle() {
    const MonsterCatchManager* battle = MonsterCatchManager::instance.get();
    return battle && battle->screen->isActive() && MonsterCatchManager::isRunning();
}

std::string playTime(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

/// A region above ground that the rank opens for hunting.
bool isOpenRegion(const MapValues* area) {
    return area && area->dungeonLevel == 0 && area->node().name != arena && area->minRank <= Stars::instance->rank;
}

/// The newest region on the chart that the rank opens.
std::string bestRegion() {
    const MapValues* best = nullptr;
    for (const MapValues* area : Maps::instance->mapsAttrs)
        if (isOpenRegion(area) && (!best || area->minRank > best->minRank))
            best = area;
    return best ? best->node().name : "Pinewood";
}

/// The best weapon that the player can buy now, if it beats every one that they own.
const Weapon* betterWeapon() {
    const int rank = Stars::instance->rank;
    const Weapon* best = nullptr;
    for (const Weapon* weapon : Weapons::instance->weapons)
        if (weapon && !weapon->available && !weapon->specialMoney && weapon->minRank <= rank &&
            weapon->rank > Weapons::instance->maxRank() && weapon->getValue() <= Money::get() &&
            (!best || weapon->rank > best->rank))
            best = weapon;
    return best;
}

/// The best castle that the player can buy now, if it is newer than every one that they own. It adds to what hunts pay.
const CastleValues* betterCastle() {
    const CastleValues* newestOwned = nullptr;
    for (const CastleValues* castle : CastleAttrs::instance->castlesAttrs)
        if (castle && castle->available)
            newestOwned = castle;
    const CastleValues* best = nullptr;
    for (const CastleValues* castle : CastleAttrs::instance->castlesAttrs)
        if (castle && !castle->available && castle->minRank <= Stars::instance->rank &&
            castle->getValue() <= Money::get() && (!newestOwned || castle->minRank > newestOwned->minRank))
            best = castle;
    return best;
}

/// What to do with spell points: learn a spell that hurts into a free slot, or else raise the least raised of the
/// equipped ones. Spells that hurt come first, then the catalogue's order.
struct SpellChoice {
    Spell* spell;
    bool learns;
};

std::optional<SpellChoice> nextSpellChoice() {
    const Spells& book = *Spells::instance;
    if (book.getFreeSlot() >= 0) {
        Spell* learnable = nullptr;
        for (Spell* spell : book.spells)
            if (spell && !spell->isLearned() && spell->canUpgrade() &&
                (!learnable || (spell->getNextDaydamage() > 0 && learnable->getNextDaydamage() <= 0)))
                learnable = spell;
        if (learnable)
            return SpellChoice{learnable, true};
    }
    Spell* raisable = nullptr;
    for (Spell* spell : book.spells)
        if (spell && spell->equiped && spell->canUpgrade() && (!raisable || spell->level < raisable->level))
            raisable = spell;
    return raisable ? std::optional(SpellChoice{raisable, false}) : std::nullopt;
}

}  // namespace

void ScriptPlayer::autoplay(ScriptLine& line) {
    plan.goesDown = false;
    plan.region.clear();
    if (line.accept("in")) {
        plan.region = line.word("a region").text;
    } else if (line.accept("down")) {
        plan.region = line.word("a region with a dungeon").text;
        plan.goesDown = true;
    }
    line.require("until");
    const Condition goal = readCondition(line);
    const double limit = line.accept("within") ? line.seconds() : longestStretchSeconds;
    for (const double start = playedSeconds; const auto complaint = goal();) {
        if (playedSeconds - start > limit)
            throw std::runtime_error(fmt::format("after {} of play {}", playTime(playedSeconds - start), *complaint));
        takeTurn();
    }
}

void ScriptPlayer::milestone(ScriptLine& line) {
    // The game may be starting again, after a stalled battle.
    await(
        [] {
            return Money::m && Stars::instance ? std::nullopt : std::optional<std::string>("the game does not start");
        },
        patienceSeconds);
    printMilestone(line.word("a text").text);
}

void ScriptPlayer::printMilestone(std::string_view text) const {
    fmt::print("{:<30} {:>8}   rank {:>2}   wins {:>5} of {:>5}   stalls {:>3}   coins {:>8}\n", text,
               playTime(playedSeconds), Stars::instance->rank, sinceStart.wins, sinceStart.fights, sinceStart.stalls,
               Money::get());
    std::fflush(stdout);
}

void ScriptPlayer::announceNewRegions() {
    for (const MapValues* area : Maps::instance->mapsAttrs)
        if (isOpenRegion(area) && area->minRank > 1 && plan.announced.insert(area->node().name).second)
            printMilestone(area->node().name + " opens");
}

void ScriptPlayer::tally(ScriptLine& line) {
    const Tally& tally = sinceTally;
    fmt::print("{:<30} won {:>3} of {:>3}   {:>5.1f} s a fight   stalls {}\n", line.word("a text").text, tally.wins,
               tally.fights, tally.fights ? tally.seconds / tally.fights : 0, tally.stalls);
    std::fflush(stdout);
    sinceTally = {};
}

void ScriptPlayer::takeTurn() {
    look();
    announceNewRegions();
    if (TutorialManager::getStep())
        return passTutorialStep();
    if (isInBattle()) {
        const int stalls = sinceStart.stalls;
        const bool won = fightToTheEnd(Style::Shrewd);
        // Two defeats in a row below ground send the player back up, to come again a rank stronger; a battle that
        // stood still, two ranks stronger.
        const bool isBelow = Maps::getMap() && Maps::getMap()->dungeonLevel > 0;
        if (sinceStart.stalls > stalls) {
            plan.defeats = 0;
            plan.climbsUntilRank = Stars::instance->rank + 2;
        } else if (isBelow && (plan.defeats = won ? 0 : plan.defeats + 1) >= 2) {
            plan.defeats = 0;
            plan.climbsUntilRank = Stars::instance->rank + 1;
        }
        ++plan.fightsSinceGiver;
        ++plan.fightsSinceDoor;
        return;
    }
    if (closePopUp())
        return;
    if (isShown("Main/Hunt"))
        return atMainMenu();
    if (isShown("Chart/Pinewood"))
        return onChart();
    if (Maps::getMap() && isShown("Map/Title"))
        return onMap();
    if (++plan.turnsAstray >= turnsBeforeGoingBack) {
        plan.turnsAstray = 0;
        hand.press(Key::Back);
    }
}

void ScriptPlayer::look() {
    for (int i = 0; i < framesToLook; ++i)
        frame();
}

void ScriptPlayer::dismiss(ScriptLine&) {
    look();
    while (closePopUp())
        look();
}

bool ScriptPlayer::closeHint() {
    return tapIfReady("Hint/Dialog/Close") || tapIfReady("NoThanks") || tapIfReady("AdCard/Close");
}

bool ScriptPlayer::closePopUp() {
    if (closeHint())
        return true;
    for (const std::string_view closer : closers)
        if (tapIfReady(closer))
            return true;
    return false;
}

void ScriptPlayer::atMainMenu() {
    plan.turnsAstray = 0;
    buyBetterWeapon();
    buyBetterCastle();
    spendSpellPoints();
    tapWhenReady("Main/Hunt");
}

void ScriptPlayer::buyBetterWeapon() {
    const Weapon* weapon = betterWeapon();
    if (!weapon)
        return;
    const std::string buy = weapon->name + "/Buy";
    tapWhenReady("Main/Monsters");
    tapWhenReady("Tabs/Weapons");
    bringIntoView(buy);
    tapWhenReady(buy);
    confirmPurchase();
    tapWhenReady("Monsters/Back");
    act("wait until Main/Hunt");
}

void ScriptPlayer::buyBetterCastle() {
    // A weapon comes first.
    const CastleValues* castle = betterWeapon() ? nullptr : betterCastle();
    if (!castle)
        return;
    const std::string buy = castle->name + "/Buy";
    tapWhenReady("Main/Shop");
    act("wait until Tabs/Castles");
    // The open tab takes no taps.
    tapIfReady("Tabs/Castles");
    bringIntoView(buy);
    tapWhenReady(buy);
    confirmPurchase();
    tapWhenReady("Shop/Back");
    act("wait until Main/Hunt");
}

void ScriptPlayer::confirmPurchase() {
    await(
        [&]() -> std::optional<std::string> {
            if (tapIfReady("BoughtItem/Ok"))
                return std::nullopt;
            tapIfReady("LevelUp/Continue");
            return "BoughtItem/Ok is not shown";
        },
        patienceSeconds);
}

void ScriptPlayer::spendSpellPoints() {
    if (!nextSpellChoice())
        return;
    tapWhenReady("Entries/Spells");
    act("wait until Details/Name");
    for (int choices = 0; choices < mostSpellChoices; ++choices) {
        const auto choice = nextSpellChoice();
        if (!choice)
            break;
        const std::string row = "Rows/" + choice->spell->name;
        bringIntoView(row);
        tapWhenReady(row);
        look();
        tapWhenReady(choice->learns ? "Details/Learn" : "Details/Upgrade");
        look();
        tapIfReady("Message/Ok");
    }
    hand.press(Key::Back);
    act("wait until Details/Name hidden");
}

bool ScriptPlayer::isGoingDown() const {
    return plan.goesDown && Stars::instance->rank >= plan.climbsUntilRank;
}

std::string ScriptPlayer::huntingGround() const {
    return plan.region.empty() || (plan.goesDown && !isGoingDown()) ? bestRegion() : plan.region;
}

void ScriptPlayer::onChart() {
    plan.turnsAstray = 0;
    if (std::exchange(plan.wantsMenu, false)) {
        tapWhenReady("World/Frame/Back");
        return;
    }
    tapWhenReady("Chart/" + huntingGround());
    act("wait until Map/Title");
    act("wait until Transition hidden");
}

void ScriptPlayer::onMap() {
    plan.turnsAstray = 0;
    const Map& map = *Maps::getMap();
    const bool goesDown = isGoingDown();
    const std::string wanted = huntingGround();
    const bool isBelow = map.dungeonLevel > 0;
    // Something new to do elsewhere: a better weapon, spell points, or a newer region.
    const bool isAstray = isBelow ? !goesDown : map.node().name != wanted;
    if (isAstray || betterWeapon() || betterCastle() || nextSpellChoice()) {
        plan.wantsMenu = !isAstray;
        tapWhenReady("Map/Back");
        return;
    }
    if (goesDown && plan.fightsSinceDoor >= fightsBetweenDoors && tryDoorOrBoss())
        return;
    if (!isBelow && plan.fightsSinceGiver >= fightsBetweenCalls && callOnGiver())
        return;
    tapWildMonster();
    act("wait until Battle/Attack within 5s");
}

bool ScriptPlayer::callOnGiver() {
    plan.fightsSinceGiver = 0;
    if (!Target::named("Objects/Giver").findAnywhere())
        return false;
    act("pan Objects/Giver");
    tapWhenReady("Objects/Giver");
    act("wait until Mission/Dialog within 3s");
    if (!tapIfReady("Mission/Complete") && !tapIfReady("Mission/Accept"))
        hand.press(Key::Back);
    return true;
}

bool ScriptPlayer::tryDoorOrBoss() {
    plan.fightsSinceDoor = 0;
    const Map& map = *Maps::getMap();
    std::string target;
    // A beaten boss is hidden for good.
    if (Target::named("Objects/Boss").findAnywhere())
        target = "Objects/Boss";
    else if (map.getNextDoor())
        target = map.dungeonLevel == 0 ? "Objects/Entrance" : "Objects/Door";
    else
        return false;
    act("pan " + target);
    tapWhenReady(target);
    look();
    // An open door leads on at once; a shut one asks for its offering, and says so if the player lacks some.
    if (tapIfReady("Offering/Give")) {
        if (target == "Objects/Boss")
            act("wait until Battle/Attack within 10s");
        else
            act("wait until Transition hidden within 10s");
    } else if (!tapIfReady("Offering/Later")) {
        closePopUp();
    }
    return true;
}

void ScriptPlayer::bringIntoView(const std::string& target) {
    // A list that is still settling may not follow every drag; a player tries again.
    for (int tries = 1; closeHint() || !isShown(target); ++tries) {
        try {
            act("reveal " + target);
            return;
        } catch (const std::runtime_error&) {
            // Near the end of its list a row may stay at the edge, and still take a tap.
            if (!Target::named(target).obstacle())
                return;
            if (tries == mostReveals)
                throw;
            look();
        }
    }
}

void ScriptPlayer::tapWhenReady(std::string_view text) {
    // A hint may come up over the way at any time.
    const Target target = Target::named(std::string(text));
    await(
        [&] {
            auto obstacle = target.obstacle();
            if (obstacle && !closeHint() && isUnderAnotherPopUp(target))
                closePopUp();
            return obstacle;
        },
        patienceSeconds);
    hand.tap(target.find()->rect.centre());
}

void ScriptPlayer::act(const std::string& step) {
    ScriptLine line("the automatic player", step);
    perform(line);
}
