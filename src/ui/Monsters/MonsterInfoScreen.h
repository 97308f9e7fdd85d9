#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "support/Color.h"

class Image;
class MoneyView;
class MonsterValues;
class MonsterView;
class Text;

/// An icon and a figure in a monster's details.
class MonsterInfoItem : public Component {
public:
    Ref<Image> image;
    Ref<Text> valueText;
    Ref<Image> colorImage;
    std::vector<Color> colors;  ///< 0 is weak, 1 strong and 3 immune.

    /// "100%" takes the immune colour, unless `colorNumber` is 2.
    void build(const SpriteRef& sprite, const std::string& text, int colorNumber);

    void onCheck(ContentCheck& check) const override;
};
BOOST_DESCRIBE_STRUCT(MonsterInfoItem, (Component), (image, valueText, colorImage, colors))

/// A monster's details: its attacks, its resistances and what it leaves behind. They may open hidden, to be revealed
/// for a video, or for gems if the monster is a boss or a legend. A reveal lasts until the pop-up closes.
class MonsterInfoScreen : public Component {
public:
    static inline Ref<MonsterInfoScreen> instance;

    Ref<Node> screen;
    Ref<Image> image;
    Ref<Image> backdrop;                      ///< Shows where the monster lives.
    std::vector<SpriteRef> sectionBackdrops;  ///< By MonsterSection.
    Ref<Text> nameText;
    Ref<Text> kindText;  ///< Its rarity and element.
    Ref<Text> levelText;
    SpriteRef weaponIcon, coinsIcon, xpIcon;
    // Hidden templates, and the parents of their clones.
    Ref<MonsterInfoItem> effectBaseItem, resistBaseItem, dropsBaseItem;
    Ref<Node> effectsView, weakView, strongView, immuneView, dropsView;
    std::vector<Ref<Node>> details;  ///< All that a reveal uncovers.
    Ref<Node> rewardInfoParent;      ///< Offers the video.
    Ref<Node> payinfoParent;         ///< Asks for the gems.
    Ref<MoneyView> moneyView;
    int gemValue = 0;

    /// `card` may be null.
    void show(MonsterValues& monster, bool showRewardPossibility, MonsterView* card);
    void hide();
    /// Whether the details are hidden behind the reveal.
    void rewardInfo(bool active);
    void watchVideo();
    void pay();

    /// "999", "1.5K", "2.0M".
    static std::string formatNumber(int value);

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override { instance = this; }
    void listAttacks() const;
    void listResistances() const;
    void listDrops() const;
    void reveal();

    Ref<MonsterValues> tmpMonster;
    Ref<MonsterView> tmpView;
};
BOOST_DESCRIBE_STRUCT(MonsterInfoScreen, (Component),
                      (screen, image, backdrop, sectionBackdrops, nameText, kindText, levelText, weaponIcon, coinsIcon,
                       xpIcon, effectBaseItem, resistBaseItem, dropsBaseItem, effectsView, weakView, strongView,
                       immuneView, dropsView, details, rewardInfoParent, payinfoParent, moneyView, gemValue, hide,
                       watchVideo, pay))
