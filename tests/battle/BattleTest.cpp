/*
 * Plays hunts, duels and replays in the loaded game and checks the meter, the effects, the rewards
 * and the exit codes. The meter is one value between the two sides: the player's damage raises it
 * and the rival's lowers it, until one side has won. Tests start a battle with `duel` or
 * `startHunt`, act through `cast`, `fight` or `decide`, and use `wait` to let game time pass. A
 * decided battle stays on screen for a while, so its exit code is checked only after about two
 * seconds.
 */
#include "battle/Gauges/BattleBar.h"
#include "battle/Gauges/BattleValue.h"
#include "battle/Hunting/BattleEntity.h"
#include "battle/Hunting/MonsterCatchManager.h"
#include "battle/Views/BattleLabels.h"
#include "battle/Views/EffectChips.h"
#include "core/Currencies/Money.h"
#include "core/Items/ItemsAttrs.h"
#include "core/Monsters/MonsterAttrs.h"
#include "core/Possessions/Skins.h"
#include "core/Possessions/Spells.h"
#include "core/Possessions/Weapons.h"
#include "core/Progress/Stars.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "online/Battle/MultiplayerBattleManager.h"
#include "support/Enums.h"
#include "tests/game/GameTest.h"
#include "ui/Players/PlayerView.h"
#include "ui/PopUps/MsgGoManager.h"

namespace {

using Battle = MonsterCatchManager;
using testing::ElementsAre;

class BattleTest : public GameTest {
protected:
    // The entries must be stored before `loadGame` for the game to start with them. The tests
    // count on a selected weapon and on the spell Fire.
    BattleTest() {
        store("weapon0.a=", "1");
        store("actual_weapon=", "0");
        store("spell0.l=", "0");
        loadGame();
        frames(2);
    }

    static Battle& battle() { return *Battle::instance; }
    static float meter() { return battle().battleValue->value; }
    static bool isShown() { return battle().screen->isActive(); }

    // Codes are added in order, so a test can also tell that a battle reported its end just once.
    // The callback holds `this` and must not be called after the test.
    BattleExit::Callback noteExit() {
        return [this](int code) { exits.push_back(code); };
    }

    /// Against a player as a live battle would read them, who never moves unless a test says so.
    void duel() {
        BattleEntityInfo rival;
        rival.maxHP = 100;
        rival.barSpeedFactor = 1;
        // The markup in the name and the skin 999 serve the live battle test, which expects the
        // name to be shown literally and skin 0 to stand in.
        rival.playerName = "<color=#ff0000ff>Eve";
        rival.playerSkin = 999;
        BattleInfo info;
        info.noReward = true;
        // A failed ASSERT leaves this function but not the test that called it.
        ASSERT_TRUE(Battle::startHunt(BattleEntityInfo::getDefault(), rival, info, noteExit()));
    }

    /// Applies an action with that effect, and lets its animation pass.
    void cast(bool byPlayer, EffectSnapshot effect, int damage = 0) {
        BattleAction action;
        action.isSelf = byPlayer;
        action.damage = damage;
        action.effect = effect;
        action.effectName = "effect_Fire";
        Battle::doAction(action);
        wait(battle().turnCountTime + 0.05f);
    }

    void decide(bool won) {
        // A million is far beyond any health used here, so the battle is decided at once, whatever
        // the meter was.
        battle().updateValue(won ? 1e6f : -1e6f, false);
        wait(2.1f);
    }

    /// Strikes at every good lead and casts whenever it can. It gives up on a stalemate, and stands still.
    void fight() {
        // Taken in unscaled time, since a hunt sets the time scale to 0.
        const double start = stage().time.unscaledNow;
        const BattleBar &own = *battle().player->battleBar, &other = *battle().monster->battleBar;
        for (; Battle::isRunning() && stage().time.unscaledNow < start + 600; frames(1)) {
            // After 60 seconds it only lets frames pass, which leaves the other side up to 540
            // more to end the battle.
            if (stage().time.unscaledNow > start + 60)
                continue;
            // With a `maxValue` of 20 and a `minValue` of 0 the lead must be greater than 6.
            if (!own.isStopped() && own.value - other.value > 0.3f * (own.maxValue - other.minValue))
                battle().startAttack(true);
            if (!Spells::instance->get("Fire").isUsed)
                Battle::useSpell("Fire");
        }
        wait(2.1f);
    }

    std::vector<int> exits;
};

TEST_F(BattleTest, EveryMonsterCanBeFoughtToTheEnd) {
    const auto& weapons = Weapons::instance->weapons;
    for (const MonsterValues* monster : MonsterAttrs::instance->monstersAttrs) {
        SCOPED_TRACE(monster->name);
        // An even match lasts long enough for the monster to show its skills.
        const auto match = std::ranges::find_if(
            weapons, [&](const Weapon* each) { return each->dayMax > monster->levelValues.block.y; });
        // If no weapon reaches beyond the monster's block, the last one in the list has to do.
        Weapons::instance->select(match == weapons.end() ? weapons.back()->id : (*match)->id);
        exits.clear();
        ASSERT_TRUE(Battle::startHunt(monster->name, noteExit()));
        fight();
        // The same way of fighting must beat the monsters with `know` set and lose to the others.
        ASSERT_THAT(exits, ElementsAre(monster->know ? BattleExit::won : BattleExit::lost));
        EXPECT_FALSE(isShown());
        EXPECT_EQ(stage().time.scale, 1);
    }
}

TEST_F(BattleTest, EveryStrokeAndEffectHasItsAnimation) {
    // Both sides of the comparison must agree: None has no template, and every other value has
    // one. For the effects below, All is excepted too.
    for (const StrokeAnimType stroke : enumValues<StrokeAnimType>())
        EXPECT_EQ(!at("Ui/Battle/Templates/Strokes").find(enumName(stroke)), stroke == StrokeAnimType::None);
    for (const EffectType effect : enumValues<EffectType>())
        EXPECT_EQ(!at("Ui/Battle/Templates/Effects").find(enumName(effect)),
                  effect == EffectType::None || effect == EffectType::All);
}

TEST_F(BattleTest, AWinPaysAndOnlyALargerCatchIsARecord) {
    MonsterValues& conehog = *MonsterAttrs::get("Conehog");
    conehog.drops = {};
    // The larger catch comes first, so that the second one has a record to fall short of.
    for (const auto& [level, isRecord, coins] : {std::tuple{5, true, 80}, {1, false, 50}}) {
        conehog.testLevel = level;
        const int before = Money::get();
        Battle::startHunt("Conehog");
        EXPECT_EQ(stage().time.scale, 0);
        battle().updateValue(1e6f, false);
        wait(1.2f);
        EXPECT_EQ(battle().record->isActive(), isRecord);
        EXPECT_EQ(battle().win->isActive(), !isRecord);
        // The panels are up after 1.2 seconds, but the coins are counted a second later.
        wait(1);
        EXPECT_EQ(Money::get() - before, coins);
    }
    // The second, smaller catch must leave the record of the first in place.
    EXPECT_FLOAT_EQ(conehog.sizeRecord, conehog.maxSize);
    EXPECT_EQ(Stars::instance->stars, 16 + 10);
}

TEST_F(BattleTest, TheFifthLossSuggestsAWeaponOnce) {
    // Each pass stops one duel and loses another. If stopped duels counted as losses, the fifth
    // would come in pass 3 and the screen would show too early.
    for (int loss = 1; loss <= 6; ++loss) {
        duel();
        Battle::endHunt(false);
        wait(2.1f);
        duel();
        decide(false);
        EXPECT_EQ(MsgGoManager::m->screen->isActive(), loss == 5) << loss;
        MsgGoManager::m->hide();
        // The exchange empties the list for the next pass.
        EXPECT_THAT(std::exchange(exits, {}), ElementsAre(BattleExit::stopped, BattleExit::lost));
    }
}

TEST_F(BattleTest, NothingStartsWithoutAMonsterAWeaponOrTheRightVersion) {
    BattleReplay future;
    future.v = BattleReplay::version + 1;
    EXPECT_FALSE(Battle::replayHunt(future));
    EXPECT_FALSE(Battle::startHunt("Nobody"));
    // Leaves no weapon selected, so a hunt that could otherwise start is refused.
    Weapons::instance->select(-1);
    EXPECT_FALSE(Battle::startHunt("Conehog"));
    EXPECT_TRUE(MsgGoManager::m->screen->isActive());
    EXPECT_FALSE(isShown());
    EXPECT_EQ(stage().time.scale, 1);
}

TEST_F(BattleTest, EffectsKeepToTheirOwnRowAndDealTheirWholeDamage) {
    duel();
    // The 10 is the damage of the whole 2 seconds. Were it dealt every second, the meter would
    // read 20.
    const EffectSnapshot burn{.e = EffectType::Fire, .poisonDamage = 10, .effectTime = 2};
    cast(true, burn);
    wait(2);
    EXPECT_NEAR(meter(), 10, 0.1f);

    const auto chipOf = [](const EffectChipRow& row) { return row.node().findBelow<BattleSkillItemManager>(); };
    // Without damage this adds a chip and leaves the meter alone. An effect shows in the row of
    // the side it was cast at, so the rival's two Fires share one chip with a quantity of 2.
    cast(true, {.e = EffectType::Fire, .effectTime = 9});
    cast(false, burn);
    cast(false, {.e = EffectType::Fire, .effectTime = 5});
    EXPECT_EQ(chipOf(*battle().enemyChips)->quantity->text, "1");
    EXPECT_EQ(chipOf(*battle().playerChips)->quantity->text, "2");
    wait(1.5f);
    // The burn lasts 2 seconds in all, so 4s can only come from the longer of the two effects.
    EXPECT_EQ(chipOf(*battle().playerChips)->durationText->text, "4s");
    // The rival's burn has taken back the 10 that the player's first one gave.
    EXPECT_NEAR(meter(), 0, 0.2f);
    wait(4);
    EXPECT_FALSE(chipOf(*battle().playerChips));

    cast(true, {.e = EffectType::Defence, .power = 0.5f, .effectTime = 9});
    const float before = meter();
    cast(false, {}, 10);
    // Defence works for the one who cast it: its power of 0.5 lets 5 of the 10 through.
    EXPECT_FLOAT_EQ(meter(), before - 5);

    // Hiding the screen in mid-battle must clean up as an ending does: no effects, no chips, and
    // time at its normal pace.
    battle().screen->hide();
    frames(1);
    EXPECT_TRUE(battle().effectsList.empty());
    EXPECT_EQ(battle().enemyChips->node().childCount(), 0);
    EXPECT_EQ(stage().time.scale, 1);
}

TEST_F(BattleTest, AnInvertOnTheMonsterTurnsTheBurnsAfterIt) {
    duel();
    const EffectSnapshot burn{.e = EffectType::Fire, .poisonDamage = 10, .effectTime = 2};
    cast(true, burn);
    // Only one of the two Inverts may act on the player's burns. If both did, they would undo each
    // other and the meter would end near 20.
    cast(false, {.e = EffectType::Invert, .effectTime = 9});
    cast(true, {.e = EffectType::Invert, .effectTime = 9});
    cast(true, burn);
    wait(2.1f);
    // The first burn came before the Invert and keeps its sign; the second is turned, and cancels it.
    EXPECT_NEAR(meter(), 0, 0.2f);
}

TEST_F(BattleTest, ACombosEndIsNeverPassed) {
    MonsterValues& conehog = *MonsterAttrs::get("Conehog");
    MonsterSkill jab;
    jab.timerEnd = 1;
    conehog.combos = {{"", 1, {jab, jab, jab}}};
    Battle::startHunt("Conehog");
    wait(conehog.defaultTimerStart + 0.1f);
    // After the first of three jabs the combo is still under way, and the flag is set on the
    // shared monster values. The next battle must start with it cleared, which the first pass of
    // the loop checks before any time goes by.
    ASSERT_TRUE(conehog.inCombo);

    conehog.combos = {{"", 1, {jab}}};
    Battle::startHunt(BattleEntityInfo::getDefault(), *BattleEntityInfo::getMonster("Conehog", false, 0.5f), {});
    for (std::size_t turn = 1; turn <= 3; ++turn) {
        EXPECT_FALSE(conehog.inCombo);
        // The checks fall at 1.3, 2.35 and 3.4 seconds. With jabs a second apart, each finds
        // exactly one action more than the last.
        wait(turn == 1 ? 1.3f : 1.05f);
        EXPECT_EQ(Battle::getRecord().actions.size(), turn);
    }
}

TEST_F(BattleTest, PowerupsLastTheirTime) {
    duel();
    const BattleBar& bar = *battle().player->battleBar;
    // With the meter at 0 there is nothing to heal, so the potion is refused.
    EXPECT_FALSE(Battle::canUsePowerup("LifePotion"));
    cast(false, {}, 30);
    ASSERT_TRUE(Battle::canUsePowerup("LifePotion") && Battle::usePowerup("LifePotion"));
    EXPECT_EQ(meter(), 0);

    Battle::usePowerup("PowerImmunity");
    cast(false, {.e = EffectType::Poison, .poisonDamage = 50, .effectTime = 60});
    // The poison is cast but must not move the meter while the immunity lasts.
    EXPECT_EQ(meter(), 0);
    Battle::usePowerup("PowerClean");
    frames(1);
    EXPECT_TRUE(battle().effectsList.empty());

    Spell& fire = Spells::instance->get("Fire");
    Battle::useSpell("Fire");
    EXPECT_EQ(fire.charges, 0);
    Battle::usePowerup("ManaPotion");
    EXPECT_EQ(fire.charges, fire.getCharges());

    Battle::usePowerup("PowerBoost");
    EXPECT_FLOAT_EQ(bar.maxValue, 20 * 1.4f);
    // The boost raises the bar's top from 20 to 28, and it must be back at 20 just after 12
    // seconds.
    wait(12.1f);
    EXPECT_EQ(bar.maxValue, 20);
}

TEST_F(BattleTest, ALifePotionAtTheLastMomentCannotLockTheMeter) {
    duel();
    battle().updateValue(-1e6f, false);
    // The battle is already lost here, though its end is reported only later. A potion accepted in
    // between would lift the meter off the losing end.
    EXPECT_FALSE(Battle::usePowerup("LifePotion"));
    wait(2.1f);
    EXPECT_THAT(exits, ElementsAre(BattleExit::lost));
}

TEST_F(BattleTest, SpellsGoOnChargingAfterAVisit) {
    duel();
    Spell& fire = Spells::instance->get("Fire");
    Battle::useSpell("Fire");
    decide(true);
    // The level is changed in memory alone, and `load` has to bring it back without refilling the
    // charge, which must then go on building up.
    fire.level = Spell::notLearned;
    frames(20);
    Spells::instance->load();
    EXPECT_EQ(fire.charges, 0);
    wait(fire.attrs().timeToCharge + 0.1f);
    EXPECT_EQ(fire.charges, 1);
}

TEST_F(BattleTest, ALiveBattleIsRecordedAndReplayed) {
    MultiplayerBattleManager& live = *MultiplayerBattleManager::instance;
    // Set before the duel, so that the whole battle counts as live; powerups are refused in it.
    live.active = true;
    duel();
    EXPECT_FALSE(Battle::usePowerup("PowerBoost"));
    const PlayerView& rival = *battle().monster->playerView;
    EXPECT_EQ(rival.nameText->plainText(), "<color=#ff0000ff>Eve");
    EXPECT_EQ(rival.image->sprite, Skins::instance->get(0).sprite);
    cast(false, {}, 7);
    wait(1);
    EXPECT_EQ(battle().monster->battleBar->node().size().y, battle().monster->battleBar->minBarSize);
    // Damage over time is not in the records, and so would not be replayed.
    Spells::instance->get("Fire").charges = 0;
    Spells::instance->get("Fire").level = Spell::notLearned;
    fight();
    EXPECT_THAT(exits, ElementsAre(BattleExit::won));
    // The record goes through its serialized form and back, so the replay below also tests what
    // that form keeps.
    const BattleReplay replay = BattleReplay::deserialize(Battle::getRecord().serialize()).value();
    EXPECT_EQ(replay.winner, BattleReplay::playerWon);
    live.active = false;

    // The replay has to start without a selected weapon. The charged spell is there to show that
    // it stays unused.
    Weapons::instance->select(-1);
    Spells::instance->load();
    Spells::instance->get("Fire").charges = 1;
    ASSERT_TRUE(Battle::replayHunt(replay));
    // Neither this stroke nor the spell may reach the replay: the charge stays at 1, and the count
    // of actions below matches the record.
    battle().startAttack(true);
    Battle::useSpell("Fire");
    EXPECT_FALSE(Battle::usePowerup("PowerBoost"));
    EXPECT_EQ(Spells::instance->get("Fire").charges, 1);
    wait(replay.getDuration() + 1.2f);
    EXPECT_EQ(Battle::getRecord().actions.size(), replay.actions.size());
    EXPECT_EQ(battle().winText->text, "Player wins!");
    wait(1);
    EXPECT_FALSE(isShown());
    // Still the one code of the live battle, as the replay reports none.
    EXPECT_EQ(exits.size(), 1);
}

TEST_F(BattleTest, AReplayThatRunsOutClosesItself) {
    BattleReplay replay;
    replay.monster.maxHP = 50;
    // The one action comes at 3 seconds and decides nothing. With no winner to announce, the
    // screen must still be open at 7.9 seconds and closed at 8.1.
    replay.actions = {{3, {}}};
    Battle::replayHunt(replay);
    wait(7.9f);
    EXPECT_TRUE(isShown());
    wait(0.2f);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(stage().time.scale, 1);
}

}  // namespace
