#pragma once

#include "engine/assets/Sprite.h"
#include "engine/content/Action.h"

class Animator;
class BarView;
class Image;
class Text;

/// The picture of one thing that a rank has unlocked.
class LevelUpUnlockedItem : public Component {
public:
    Ref<Image> image;

    void build(SpriteRef sprite);
};
BOOST_DESCRIBE_STRUCT(LevelUpUnlockedItem, (Component), (image))

/// The shelf of what the ranks just reached have unlocked. It is empty whenever it is shown anew.
class UnlockItens : public Component {
public:
    Ref<LevelUpUnlockedItem> baseItem;  ///< The hidden template, and the first child of `view`.
    Ref<Node> view;

    /// Of the castles and then the weapons that need exactly that rank.
    static std::vector<SpriteRef> getSprites(int rank);
    void createItens(const std::vector<SpriteRef>& sprites);

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(UnlockItens, (Component), (baseItem, view))

/// Counts the experience up from rank to rank, and stops at each that unlocks something. Game time.
class LevelUpAnim : public Component {
public:
    Ref<Text> levelText;
    Ref<Text> starsText;
    Ref<BarView> bar;
    Ref<Animator> anim;  ///< Opens the pop-up in its first state, and makes room for unlocks in ExpandLevelUp.
    Ref<UnlockItens> unlock;
    float xpUpInterval = 0.01f;  ///< Seconds for a hundredth of the bar.
    Action onRise;               ///< Whenever the rank shown goes up.

    void build(int rank, int stars, int newRank, int newStars);
    void updateStars(int stars, int rank);

    void onCheck(ContentCheck& check) const override;

private:
    Routine count(int rank, int stars, int newRank, int newStars);
    Routine fillBar(int rank, int from, int to);
    Routine presentUnlocks(int rank);
    Routine animationEnd();
    void showRank(int rank, int stars);
};
BOOST_DESCRIBE_STRUCT(LevelUpAnim, (Component), (levelText, starsText, bar, anim, unlock, xpUpInterval, onRise))
