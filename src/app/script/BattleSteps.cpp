/*
 * Starts hunts by name and fights battles by tapping the screen, for script steps and the
 * automatic player alike. `fightToTheEnd` hands `await` a closure that looks at the battle, taps
 * what the style allows, and gives back a complaint, or nothing once the fight is over. A shrewd
 * fighter also goes through `castWhatHelps` before each strike. A fight is counted in two tallies,
 * and one that stands still ends with the game closed and started again.
 */
#include "app/Application.h"
#include "app/script/ScriptPlayer.h"
#include "app/script/Target.h"
#include "battle/Buttons/BattleSkillView.h"
#include "battle/Gauges/BattleBar.h"
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "core/Possessions/Spells.h"
#include "core/Progress/Stars.h"
#include "engine/widgets/Interface.h"

#include <fmt/core.h>

namespace {

/// For the game to start again.
constexpr double longestStartSeconds = 60;
/// A fighter whose battle has not moved to an end in this long, three times a boss's, closes the game.
constexpr double stalledFightSeconds = 180;
/// The share of the best lead possible that is worth a tap.
constexpr float goodLead = 0.3f;
/// How far toward defeat the meter may go before a shrewd fighter reaches for a power-up.
constexpr float trouble = 0.25f;
constexpr int spellSlots = 4;
constexpr int mostPowerups = 2;

// With bars from 0 to 100 the lead must be at least 30: 80 against 40 strikes, 60 against 40
// waits.
bool isTimeToStrike(const MonsterCatchManager& battle) {
    const BattleBar& own = *battle.player->battleBar;
    const BattleBar& other = *battle.monster->battleBar;
    const float lead = own.value - other.value;
    return !own.isStopped() && !battle.spellInEnemy(EffectType::Invert) && lead > 0 &&
           lead >= goodLead * (own.maxValue - other.minValue);
}

}  // namespace

void ScriptPlayer::huntByName(ScriptLine& line) {
    const std::string name = line.word("a monster's name").text;
    if (!MonsterCatchManager::instance || !MonsterCatchManager::startHunt(name))
        throw std::runtime_error("the hunt did not start: it needs the game's scene, a weapon and a known monster");
    frame();
}

void ScriptPlayer::fight(ScriptLine& line) {
    Style style = Style::Timed;
    if (line.accept("blindly")) {
        style = Style::Blind;
    } else if (line.accept("with")) {
        line.require("spells");
        style = Style::Shrewd;
    }
    fightToTheEnd(style);
}

bool ScriptPlayer::fightToTheEnd(Style style) {
    const Ref<MonsterCatchManager> battle = MonsterCatchManager::instance;
    const auto isOnScreen = [&] { return battle && battle->screen->isActive(); };
    if (!isOnScreen())
        throw std::runtime_error("there is no battle");

    const double start = playedSeconds;
    std::optional<bool> won;
    bool isStalled = false;
    const auto strike = [&]() -> std::optional<std::string> {
        // Read once, when the battle has stopped running but is still there. From then on only its
        // leaving the screen is awaited, and the stall limit no longer applies.
        if (!won && battle && !MonsterCatchManager::isRunning())
            won = battle->battleValue->win();
        if (!isOnScreen())
            return std::nullopt;
        if (won)
            return "the battle does not leave the screen";
        if (playedSeconds - start > stalledFightSeconds) {
            isStalled = true;
            return std::nullopt;
        }
        // A spell's tap runs a frame, after which its effect may lie over the button.
        if (style == Style::Shrewd)
            castWhatHelps();
        // The frame in that tap may have ended the battle, so this is asked again before `battle`
        // is used.
        if (!isOnScreen())
            return "the battle does not end";
        const Node& button = battle->weaponSkillView->node();
        const Vec2 middle = button.worldRect().centre();
        const bool isReachable = Interface::current().controlAt(middle) == &button;
        if (isReachable && (style == Style::Blind || isTimeToStrike(*battle)))
            hand.tap(middle);
        return "the battle does not end";
    };
    // Twice the stall limit, so `strike` can report a stall itself after 180 seconds, before the
    // wait runs out at 360.
    await(strike, 2 * stalledFightSeconds);

    const double seconds = playedSeconds - start;
    for (Tally* tally : {&sinceStart, &sinceTally}) {
        ++tally->fights;
        // A stalled fight has no result: it counts as a fight and a stall, but not as a win.
        tally->stalls += isStalled;
        tally->wins += won.value_or(false);
        tally->seconds += seconds;
    }
    if (isStalled) {
        // Looked up before `quit`, which destroys the run and the name plate with it.
        const Node* foe = Target::named("Foe/Plate/Name").findAnywhere();
        fmt::print("A battle against {} stood still at rank {}, and the game was closed.\n",
                   foe ? Target::textOf(*foe) : "a monster", Stars::instance->rank);
        std::fflush(stdout);
        application.quit();
        await([] { return Stars::instance ? std::nullopt : std::optional<std::string>("the game does not start"); },
              longestStartSeconds);
    }
    return won.value_or(false);
}

// Taps at most one thing a call: the first useful spell in slot order, or a power-up if no spell
// was ready. It returns right after a tap, because the tap runs a frame, after which `battle` and
// `meter` may be gone.
void ScriptPlayer::castWhatHelps() {
    const MonsterCatchManager& battle = *MonsterCatchManager::instance;
    if (!MonsterCatchManager::isRunning() || !battle.startBattleCount)
        return;
    const BattleValue& meter = *battle.battleValue;
    for (int slot = 0; slot < spellSlots; ++slot) {
        const Spell* spell = Spells::instance->getSpellInSlot(slot);
        // Healing is wasted while the meter leans the player's way.
        if (!spell || spell->charges < 1 || (spell->effect == EffectType::Cure && meter.value >= 0))
            continue;
        if (tapIfReady(fmt::format("Spell{}/Cast", slot + 1)))
            return;
    }
    // With a resistance of 100, power-ups wait until the meter is below -25.
    if (meter.value < -trouble * meter.getResistence())
        for (int i = 1; i <= mostPowerups; ++i)
            if (tapIfReady(fmt::format("Powerups/Use#{}", i)))
                return;
}

bool ScriptPlayer::tapIfReady(std::string_view text) {
    const Target target = Target::named(std::string(text));
    // There is no waiting here: an obstacle gives false at once, so callers can try one target
    // after another.
    if (target.obstacle())
        return false;
    hand.tap(target.find()->rect.centre());
    return true;
}
