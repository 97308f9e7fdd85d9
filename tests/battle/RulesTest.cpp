/*
 * Checks the battle rules as plain functions: a table row gives the inputs and the result
 * expected, with no scene to load. The rows for resolveAction() set just the circumstances that
 * matter to them, so they show which factors apply and where rounding happens between them. The
 * monster's choice is random, so it is drawn many times from a seeded generator and counted.
 */
#include "battle/Rules/ActionRules.h"
#include "battle/Rules/MeterRules.h"
#include "battle/Rules/MonsterChoice.h"
#include "support/Random.h"

#include <gmock/gmock.h>

namespace {

using enum EffectType;
using Kind = HitKind;

Move blow(bool byPlayer, float damage, EffectSnapshot effect = {}) {
    Move move;
    move.byPlayer = byPlayer;
    move.damage = damage;
    move.effect = effect;
    move.accuracy = 0.9f;
    move.criticalChance = 0.1f;
    return move;
}

TEST(BattleRules, AHitIsNeverLessThanOne) {
    // Leads from -0.5 to 0.5 would round half to even to 0, so they become 1 or, at zero and
    // below, -1. A lead of 0.6 passes unchanged, since it rounds to 1 anyway.
    for (const auto& [lead, damage] :
         {std::pair{0.2f, 1.f}, {0.5f, 1}, {0, -1}, {-0.5f, -1}, {0.6f, 0.6f}, {-7.3f, -7.3f}})
        EXPECT_EQ(attackDamage(lead), damage) << lead;
}

TEST(BattleRules, ResolveAMove) {
    const EffectSnapshot fire{.e = Fire, .damage = 5}, venom{.e = Poison, .poisonDamage = 1};
    const EffectSnapshot cure{.e = Cure, .power = 0.2f};
    // As positions within their ranges, top stands at 0.8, high at 0.5, bottom at 0.1 and low at
    // 0.4.
    const BarReading top{18, 10, 20}, high{15, 10, 20}, bottom{1, 0, 10}, low{4, 0, 10};
    // Rounding between the steps decides several rows. 6.6 becomes 7, half of that is 3.5, and
    // this rounds to 4, where halving 6.6 directly would end at 3. A critical adds half and rounds
    // up, so 7 gives 10.5 and then 11. Strength comes after that rounding: 5 becomes 7.5, then 8,
    // then 12.
    const struct {
        const char* what;
        Move move;
        Circumstances now;
        int damage;
        // The kind does not settle the damage. A miss keeps its 4 points, and a venom that drops
        // from 1 to 0.5 is reported as Immune while the blow still deals 10. In the split hit, 10
        // * 0.5 and 5 * 1.5 make 13, and the lucky roll adds nothing on top.
        Kind kind;
        EffectType carried;
    } cases[] = {
        {"half rounds to even", blow(true, 6.5f), {.playerBar = high}, 6, Kind::Normal, None},
        {"rounded, resisted, rounded",
         blow(true, 6.6f),
         {.effectResistance = 0.5f, .playerBar = high},
         4,
         Kind::Normal,
         None},
        {"a lost round is not resisted",
         blow(true, -6),
         {.effectResistance = 0.5f, .playerBar = high},
         -6,
         Kind::Normal,
         None},
        {"a critical rounds up", blow(true, 7), {.playerBar = top, .monsterBar = bottom}, 11, Kind::Critical, None},
        {"both bars must be in place", blow(true, 7), {.playerBar = top, .monsterBar = low}, 7, Kind::Normal, None},
        {"a lens widens both windows",
         blow(true, 7),
         {.playerBar = high, .monsterBar = low, .ignoreBlock = 0.31f},
         11,
         Kind::Critical,
         None},
        {"luck needs an effect", blow(true, 7), {.playerBar = high, .criticalRoll = 0}, 7, Kind::Normal, None},
        {"a lucky spell", blow(true, 0, fire), {.criticalRoll = 0.09f}, 8, Kind::Critical, Fire},
        {"a spell ignores the bars",
         blow(true, 0, fire),
         {.playerBar = top, .monsterBar = bottom},
         5,
         Kind::Normal,
         Fire},
        {"a split hit on a weak spot",
         blow(true, 10, fire),
         {.plainResistance = 0.5f, .effectResistance = 1.5f, .isWeak = true, .criticalRoll = 0},
         13,
         Kind::SuperEffective,
         Fire},
        {"a resisted spell",
         blow(true, 0, fire),
         {.effectResistance = 0.5f, .resists = true},
         2,
         Kind::LowEffect,
         Fire},
        {"a venom too weak to take",
         blow(true, 10, venom),
         {.effectResistance = 0.5f, .playerBar = high},
         10,
         Kind::Immune,
         None},
        {"full immunity stops the blow too", blow(true, 10, fire), {.effectResistance = 0}, 0, Kind::Immune, None},
        {"absorbed", blow(true, 0, fire), {.effectResistance = -1.2f}, -6, Kind::Absorbed, Fire},
        {"one invert", blow(true, 7), {.playerBar = high, .inverts = 1}, -7, Kind::Normal, None},
        {"two cancel", blow(true, 7), {.playerBar = high, .inverts = 2}, 7, Kind::Normal, None},
        {"a monster in its window",
         blow(false, 4),
         {.dmgFactor = 1.5f, .windowDamage = 2, .inverts = 1},
         12,
         Kind::Normal,
         None},
        {"just hits", blow(false, 4), {.extraAgility = -0.2f, .missRoll = 0.69f}, 4, Kind::Normal, None},
        {"just misses", blow(false, 4), {.extraAgility = -0.2f, .missRoll = 0.71f}, 4, Kind::Miss, None},
        {"strength after the critical",
         blow(false, 5),
         {.strength = 0.5f, .magicPower = 9, .criticalRoll = 0},
         12,
         Kind::Critical,
         None},
        {"magic power", blow(false, 0, fire), {.strength = 9, .magicPower = 0.5f}, 8, Kind::Normal, Fire},
        {"a cure is a share", blow(false, 0, cure), {.meter = 50, .monsterHp = 100}, 20, Kind::Normal, Cure},
        {"up to the middle", blow(false, 0, cure), {.meter = 7.4f, .monsterHp = 100}, 7, Kind::Normal, Cure},
        {"and nothing below it", blow(false, 0, cure), {.meter = -5, .monsterHp = 100}, 0, Kind::Normal, Cure},
        {"nor through immunity",
         blow(true, 0, cure),
         {.effectResistance = 0, .meter = 50, .monsterHp = 100},
         0,
         Kind::Immune,
         None},
    };
    for (const auto& each : cases) {
        const BattleAction action = resolveAction(each.move, each.now);
        EXPECT_EQ(std::tuple(action.damage, action.type, action.effect.e),
                  std::tuple(each.damage, each.kind, each.carried))
            << each.what;
    }
}

TEST(BattleRules, ResistancesAddUpInsideTheirWindows) {
    // The shares for the effect and for All add up, and the result is what they leave of 1: Fire
    // has 0.5 + 0.25 and keeps 0.25, Water has -0.75 + 0.25 and takes 1.5. Ice inside its window
    // sums to 1.25, more than everything, and gives -1.25, which absorbs. Both ends of a window
    // lie outside it, so at -0.2 and 0.5 only All counts for Ice.
    const std::vector<SkillResistance> hide{
        {Fire, 0.5f}, {All, 0.25f}, {Ice, 1, {-0.2f, 0.5f}}, {Dark, 0.75f}, {Water, -0.75f}};
    const std::tuple<EffectType, float, float> cases[] = {
        {Fire, 0, 0.25f},    {None, 0, 0.75f}, {Ice, 0, -1.25f}, {Ice, 0.5f, 0.75f},
        {Ice, -0.2f, 0.75f}, {Dark, 0, 0},     {Water, 0, 1.5f},
    };
    for (const auto& [effect, meter, resistance] : cases)
        EXPECT_EQ(resistanceTo(effect, hide, meter), resistance) << int(effect) << " at " << meter;
    // These look at an effect's own entry: the share for All does not make None partly resisted,
    // and a full share of 1, as for Ice, is not a partial one.
    EXPECT_TRUE(isWeakTo(Water, hide) && partlyResists(Fire, hide));
    EXPECT_FALSE(isWeakTo(Fire, hide) || partlyResists(Ice, hide) || partlyResists(None, hide));
}

TEST(BattleRules, RewardsRoundHalfToEven) {
    // 12.5 goes down to 12 and 13.5 up to 14. The castle's bonus is a percentage on top of the
    // potion's factor: 10 * 2 * 1.5 = 30.
    const std::tuple<float, float, float, int> cases[] = {{25, 0.5f, 0, 12}, {27, 0.5f, 0, 14}, {10, 2, 50, 30}};
    for (const auto& [amount, potion, castle, reward] : cases)
        EXPECT_EQ(boostedReward(amount, potion, castle), reward);
}

MonsterSkill skill(EffectType effect, float power = 0, float cooldown = 0, Vec2 window = {}) {
    MonsterSkill made;
    made.effect = effect;
    made.custom.power = power;
    made.chance = 1;
    made.cooldownTime = cooldown;
    made.activateDuration = window;
    return made;
}

ComboList combo(MonsterSkill opening) {
    return {"", 1, {opening, skill(None)}};
}

TEST(BattleRules, AMonsterChooses) {
    const MonsterChoice attack, first{MonsterChoice::Skill, 0}, second{MonsterChoice::Skill, 1},
        chain{MonsterChoice::Combo, 0};
    const struct {
        const char* what;
        std::vector<MonsterSkill> skills;
        std::vector<ComboList> combos;
        // A Freeze power of 0.3 is usable with the player's bar at 0.69 but not at 0.71, and one
        // of -0.3 at 0.31 but not at 0.29. While it is usable, it is taken every time, even with
        // Fire ready.
        MonsterOutlook outlook;
        std::vector<MonsterChoice> equallyOften;
    } cases[] = {
        {"cooling, or outside its window", {skill(Fire, 0, 5), skill(Ice, 0, 0, {0.2f, 1})}, {}, {}, {attack}},
        {"any ready skill", {skill(Fire), skill(Ice)}, {}, {}, {first, second}},
        {"a skill or a combo", {skill(Fire)}, {combo(skill(Ice))}, {}, {first, chain}},
        {"silenced", {skill(Fire)}, {combo(skill(Ice))}, {.isSilenced = true}, {attack}},
        {"no cure unless behind", {skill(Cure)}, {}, {}, {attack}},
        {"a cure when behind", {skill(Cure)}, {}, {.meter = 0.1f}, {first}},
        {"freezes a low bar", {skill(Fire), skill(Freeze, 0.3f)}, {}, {.playerBar = 0.69f}, {second}},
        {"but not a high one", {skill(Fire), skill(Freeze, 0.3f)}, {}, {.playerBar = 0.71f}, {first}},
        {"or the other way round", {}, {combo(skill(Freeze, -0.3f))}, {.playerBar = 0.31f}, {chain}},
        {"with nothing else left", {}, {combo(skill(Freeze, -0.3f))}, {.playerBar = 0.29f}, {attack}},
    };
    constexpr int turns = 1000;
    Random random(1);
    for (const auto& each : cases) {
        std::vector<MonsterChoice> made(turns);
        std::ranges::generate(made, [&] { return chooseMove(each.skills, each.combos, each.outlook, random); });
        // Two choices are expected 500 times each, and 60 is almost four standard deviations. A
        // single choice has to come up in all 1000 draws.
        const int kinds = each.equallyOften.size();
        for (const MonsterChoice& choice : each.equallyOften)
            EXPECT_NEAR(std::ranges::count(made, choice), turns / kinds, kinds == 1 ? 0 : 60) << each.what;
    }
}

}  // namespace
