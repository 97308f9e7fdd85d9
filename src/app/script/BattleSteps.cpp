#include "app/script/ScriptPlayer.h"
#include "battle/Buttons/BattleSkillView.h"
#include "battle/Gauges/BattleBar.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "engine/widgets/Interface.h"

namespace {

constexpr double longestFightSeconds = 600;
/// The share of the best lead possible that is worth a tap.
constexpr float goodLead = 0.3f;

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

void ScriptPlayer::fight(ScriptLine&) {
    fightToTheEnd();
}

void ScriptPlayer::fightToTheEnd() {
    const Ref<MonsterCatchManager> battle = MonsterCatchManager::instance;
    const auto isOnScreen = [&] { return battle && battle->screen->isActive(); };
    if (!isOnScreen())
        throw std::runtime_error("there is no battle");

    const auto strike = [&]() -> std::optional<std::string> {
        if (!isOnScreen())
            return std::nullopt;
        const Node& button = battle->weaponSkillView->node();
        const Vec2 middle = button.worldRect().centre();
        if (isTimeToStrike(*battle) && Interface::current().controlAt(middle) == &button)
            hand.tap(middle);
        return "the battle does not end";
    };
    await(strike, longestFightSeconds);
}
