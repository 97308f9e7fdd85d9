#pragma once

#include "battle/Hunting/ActiveEffects.h"
#include "battle/Hunting/BattleInfo.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>
#include <set>

class Animator;
class AudioSource;
class BattleBackdrop;
class BattleEntity;
class BattleLog;
class BattlePowerups;
class BattleRate;
class BattleSkillView;
class BattleValue;
class BattleWave;
class EffectChipRow;
class PowerupValues;
class SoundFade;
class Spell;
class Text;
class ValueChangeAnim;
class WeaponView;
struct Circumstances;
struct Move;

/// How the player's attack grows with rank.
struct LevelUpDamageSettings {
    int attackBonusPerLevel = 0;
    int levelToAdd = 0;  ///< Every so many ranks, each rank adds one more; 0 for never.
    float minDamageFactor = 0.25f;
};
BOOST_DESCRIBE_STRUCT(LevelUpDamageSettings, (), (attackBonusPerLevel, levelToAdd, minDamageFactor))

/// The numbers of `PowerupValues::type`.
enum class PowerupType { Boost, IgnoreBlock, Immunity, LifePotion, ManaPotion, Clean, BreakResist };

/// Runs every battle: a hunt, a wave of the event, a live duel or a replay. It stops game time for the battle's length
/// and counts real seconds. Each move becomes an action on a queue, which is applied one a frame. Its own node stays
/// active, because spells recharge between battles too. docs/battle.md tells how the files share the work.
class MonsterCatchManager : public Component {
public:
    static inline Ref<MonsterCatchManager> instance;

    // Tuning. Times are real seconds.
    float startDelay = 1;     ///< From the set-up until the bars move.
    float replayTimeout = 5;  ///< From a replay's last action until it closes.
    float playerMeleeCriticalMargin = 0.8f;
    float playerSkillCriticalChance = 0.1f;
    float criticalDamageFactor = 1.5f;
    bool activePullForce = true;
    float highLevelSpawnFactor = 1.5f;  ///< The higher, the rarer a monster of a high level.
    float barVariationTimeFactor = 0.5f;
    float endIntervalDuration = 1;  ///< From the decision until its panel.
    float turnCountTime = 0;        ///< How long a new effect holds the battle up.
    float windUpTime = 0.35f;       ///< How long before its turn a monster is seen to draw back.
    LevelUpDamageSettings levelUpDamageSettings;

    // The screen.
    Ref<Node> screen;
    Ref<Animator> anim;  ///< The intro.
    Ref<BattleBackdrop> backdrop;
    Ref<BattleEntity> player;
    Ref<BattleEntity> monster;
    Ref<Animator> playerAnimator;
    Ref<Animator> enemyAnimator;
    Ref<BattleValue> battleValue;
    Ref<Node> barTransform;
    std::vector<Ref<Node>> dangerZoneObjects;
    Ref<EffectChipRow> playerChips;
    Ref<EffectChipRow> enemyChips;
    Ref<Node> attackButtons;
    Ref<WeaponView> weaponView;
    Ref<BattleSkillView> weaponSkillView;
    Ref<BattlePowerups> powerups;
    Ref<Animator> atkAreaAnimator;    ///< Covers the attack button while the player sleeps.
    Ref<Animator> spellAreaAnimator;  ///< Covers the spells while the player is silenced.
    Ref<BattleLog> log;
    Ref<BattleRate> rate;
    Ref<BattleWave> wave;
    Ref<Node> replayView;
    Ref<ValueChangeAnim> valueChangeAnim;
    Ref<Node> addPos;
    Ref<Node> win;
    Ref<Node> loose;
    Ref<Node> record;
    Ref<Text> winText;
    Ref<AudioSource> potionSound;
    Ref<SoundFade> lendMusic;  ///< Of battles against bosses and special monsters.

    // What the sides and the views share with it.
    ActiveEffects effectsList;
    std::vector<Ref<Spell>> spellsInCooldown;
    float pullForceFactor = 0;
    float currentEnemySize = 0;
    bool startBattleCount = false;  ///< The intro turns it on, and until then the monster waits.

    // Starting and stopping. A start that returns false has shown or logged why, and never calls back.

    /// Whether the player has a weapon to fight with; if not, it tells them. Ask before charging for a battle.
    static bool canStart();
    /// Hunts a monster of the catalogue, and grants the rewards itself.
    static bool startHunt(std::string_view monsterName, BattleExit::Callback exit = {});
    /// A battle that is still running is dropped without its callback.
    static bool startHunt(BattleEntityInfo player, BattleEntityInfo opponent, BattleInfo info,
                          BattleExit::Callback exit = {});
    static bool replayHunt(BattleReplay replay);
    /// Ends the battle with that result, unless it has ended.
    static void endHunt(bool win) { instance->_endHunt(win); }
    /// For quitting: gives the battle up unless it has ended, and calls its starter back at once.
    static void leaveNow();
    /// Takes an action of a live opponent.
    static void doAction(const BattleAction& action);
    /// Of the current or the last battle.
    static const BattleReplay& getRecord() { return instance->recordReplay; }
    /// From the start until the decision.
    static bool isRunning() { return instance && !instance->end; }
    /// Whether every action so far has had its effect, and left the meter short of its ends.
    static bool isOpen();

    // The player's moves. During a replay and after the decision none does anything.

    void startAttack(bool primary);
    static bool canUseAttack() { return !instance->attackUsed; }
    static bool canAttack() { return true; }
    void showActions();
    void hideActions();

    static void useSpell(std::string_view name);
    static bool canUseSpell(std::string_view name);
    /// Has it recharge, unless it already does.
    void recharge(Spell& spell);
    void rechargeLearnedSpells();

    /// The caller spends the item if this returns true.
    static bool usePowerup(std::string_view name);
    static bool canUsePowerup(std::string_view name);
    static bool isPowerup(PowerupType type);
    /// Null when none of that type is in use.
    static const PowerupValues* getPowerup(PowerupType type);
    /// Seconds since its use, or 0.
    static float getPowerupTime(PowerupType type);

    // What the effects amount to.

    bool spellInPlayer(EffectType e) const { return effectsList.count(e, Side::Player) > 0; }
    bool spellInEnemy(EffectType e) const { return effectsList.count(e, Side::Monster) > 0; }
    bool spellInUseByPlayer(EffectType e) const { return effectsList.isCastByPlayer(e); }
    bool playerHypnotised() const { return spellInPlayer(EffectType::Sleep); }
    bool enemyHypnotised() const { return spellInEnemy(EffectType::Sleep); }
    bool playerSilenced() const { return spellInPlayer(EffectType::Silence); }
    bool enemySilenced() const { return spellInEnemy(EffectType::Silence); }
    /// The share of damage that gets past each side's Defence.
    float getEnemyResistence() const { return resistanceOf(Side::Monster); }
    float getPlayerResistence() const { return resistanceOf(Side::Player); }
    float getPlayerExtraAgility() const { return -effectsList.power(EffectType::Agility, Side::Player); }
    int getEnemyExtraBlock() const;
    static int getExtraLevelDamage(int levelOffset);

    void updateValue(float d, bool doAnimation, bool resetToCenter = false);

private:
    struct UsedPowerup {
        Ref<PowerupValues> values;
        double time = 0;
    };

    void onCreate() override { instance = this; }
    void onStart() override;
    void onFrame() override;

    // MonsterCatchManager.cpp: the frame.
    /// False when the battle has ended in it.
    bool runBattleFrame();
    bool playBack();
    bool isAnimating() const;
    /// Not once the meter stands at an end, which a live duel may hold for a moment before it ends the battle.
    bool takesOrders() const;
    BattleEntity& entity(Side side) const;
    static void resumeWorld();

    // BattleSetUp.cpp
    void begin();
    Routine setUp();
    void showDangerZones();
    void showControls();
    void showWeaponRange();

    // BattleAttack.cpp
    Routine attack();
    Move weaponMove() const;
    void nextRound();
    void action(const Move& move);
    Circumstances circumstancesOf(const Move& move) const;
    void wakeSleeper(Side side);
    void _doAction(BattleAction action);
    int land(BattleAction& action, BattleEntity& actor, BattleEntity& target);

    // MonsterTurns.cpp
    void monsterAttackUpdate();
    void monsterSubAttack(bool force);
    void playComboStep(float damage);
    void playSkill(const MonsterSkill& skill, float damage);
    void playPlainAttack(float damage);
    void dropCombo();

    // BattleEffects.cpp
    void AddEffect(const EffectTypeAttrsCount& ef);
    void poisonDamageUpdate();
    float overTimeDamage(const EffectTypeAttrsCount& ef) const;
    void RemoveEffectInList(std::size_t index);
    void clearEffects();
    void updateBars();
    float resistanceOf(Side side) const;
    EffectChipRow& chipsOf(Side side) const;

    // BattleSpells.cpp
    void rechargeSpells();
    void applyPowerup(const PowerupValues& values);
    void expirePowerups();
    void setBoost(float f);

    // BattleEnd.cpp
    void _endHunt(bool won);
    Routine showEnd();
    void showResult();
    void forceExit();
    void finish();
    void shareRecord();
    void grantRewards();
    void report(bool decided);
    void releaseMusic();
    static void suggestWeapon();

    BattleInfo info;
    BattleEntityInfo playerInfo;
    BattleEntityInfo monsterInfo;
    Ref<MonsterValues> monsterEntry;  ///< Null against a player.
    BattleReplay recordReplay;
    std::deque<BattleAction> actions;
    BattleExit::Callback exitAction;

    bool hunting = false;  ///< A battle was started, and its screen has not yet been seen closed.
    bool end = true;
    bool isWin = false;
    bool holdsMusic = false;
    bool attackUsed = false;
    bool lockAction = false;  ///< The player's move is waiting on the queue.
    float replayTimeoutT = 0;
    int loses = 0;

    // The ranges of the bars at the set-up.
    float startMinBlock = 0;
    float startMaxBlock = 0;
    float startEnemyMaxBlock = 0;

    float monsterAttackTime = 0;  ///< Since its last turn.
    float currentAtkTime = 0;     ///< From that turn to the next.
    int comboParentIndex = 0;
    int comboIndex = 0;

    std::set<std::string, std::less<>> spellUsed;
    std::map<PowerupType, UsedPowerup> powerup;
};
BOOST_DESCRIBE_STRUCT(MonsterCatchManager, (Component),
                      (startDelay, replayTimeout, playerMeleeCriticalMargin, playerSkillCriticalChance,
                       criticalDamageFactor, activePullForce, highLevelSpawnFactor, barVariationTimeFactor,
                       endIntervalDuration, turnCountTime, windUpTime, levelUpDamageSettings, screen, anim, backdrop,
                       player, monster, playerAnimator, enemyAnimator, battleValue, barTransform, dangerZoneObjects,
                       playerChips, enemyChips, attackButtons, weaponView, weaponSkillView, powerups, atkAreaAnimator,
                       spellAreaAnimator, log, rate, wave, replayView, valueChangeAnim, addPos, win, loose, record,
                       winText, potionSound, lendMusic, startAttack, showActions, hideActions))
