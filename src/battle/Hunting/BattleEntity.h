#pragma once

#include "battle/Records/BattleAction.h"
#include "engine/scene/Component.h"

#include <vector>

class Animator;
class BattleBar;
class BattleDamage;
class BattleEffect;
class BattleMonsterSize;
class MonsterView;
class PlayerView;
class Shake;
class Text;
struct BattleEntityInfo;

/// An effect as the side that it sits on sees it.
struct EntityEffect {
    enum class Phase { Done, Waiting, Playing };

    EffectSnapshot snapshot;
    float t = 0;  ///< Real seconds in this phase.
    Phase animating = Phase::Waiting;
};

/// One side of the battle: its attack bar, its figure, and the effects that sit on it. It turns a hit into a move of
/// the meter. The controller builds it for each battle and owns the records that it reads.
class BattleEntity : public Component {
public:
    bool isPlayer = false;
    Ref<BattleBar> battleBar;
    Ref<Node> barsView;
    Ref<BattleDamage> battleDamage;
    Ref<Animator> hitAnim;
    Ref<Shake> shake;
    Ref<BattleEffect> slashAnim;
    Ref<BattleEffect> effectAnim;
    Ref<MonsterView> monsterView;
    Ref<PlayerView> playerView;
    Ref<BattleMonsterSize> battleMonsterSize;  ///< Optional.
    Ref<Text> levelTxt;                        ///< Its parent is the level's frame.

    void build(const BattleEntityInfo& own, const BattleEntityInfo& opposing, BattleEntity& other, float speedFactor);
    /// Sets the bar moving from where it is.
    void play();
    /// Sets it moving from halfway between the two.
    void nextRound(float a, float b);
    /// Hands the bar both records' ranges again.
    void updateBar();
    void showBars(bool show);
    void end(bool won);

    // The figure.
    void windUp();
    void perform(const BattleAction& action);
    void cheer();
    void miss();
    /// Knocks it about, and empties its bar.
    void fatal();

    /// Takes the action's hit, with `d` as its damage, and gives the number for the log.
    int damage(float d, const BattleAction& action);
    void centralizeBattleBar();
    void chargeSkills(int quantity);

    void addEffect(const EffectSnapshot& snapshot);
    /// The oldest of that type, if there is any.
    void removeEffect(EffectType type);
    const std::vector<EntityEffect>& getEffects() const { return effects; }
    /// While a new effect plays, which holds up the queue and the attack.
    bool isAnim() const;
    bool isSilence() const { return has(EffectType::Silence); }
    bool canUseEffect(EffectType e) const;

    float getWeakness() const;
    float getDefence() const;
    float getAgility() const;
    /// What damage of that type is multiplied by.
    float getResistance(EffectType effect) const;
    bool superEffective(EffectType e) const;
    bool lowEffective(EffectType e) const;

private:
    void onFrame() override;

    void showPortrait();
    void showHit(float change, const BattleAction& action);
    Animator& figure() const;
    bool has(EffectType type) const;
    float total(float (*measure)(const EffectSnapshot&)) const;
    void erase(std::size_t index);
    void resume(float from);

    const BattleEntityInfo* info = nullptr;
    const BattleEntityInfo* opponenInfo = nullptr;
    Ref<BattleEntity> opponent;
    std::vector<EntityEffect> effects;
    float barSpeedFactor = 1;
};
BOOST_DESCRIBE_STRUCT(BattleEntity, (Component),
                      (isPlayer, battleBar, barsView, battleDamage, hitAnim, shake, slashAnim, effectAnim, monsterView,
                       playerView, battleMonsterSize, levelTxt))
