#pragma once

#include "core/Persistence/SaveLoad.h"
#include "engine/assets/Sprite.h"
#include "ui/Localisation/TextLang.h"

#include <algorithm>

class Image;
class Text;

struct TrophyAttrs {
    bool boss = false;  ///< Otherwise its number is also that of an achievement.
    SpriteRef sprite;
    TextLang text;
};
BOOST_DESCRIBE_STRUCT(TrophyAttrs, (), (boss, sprite, text))

/// The trophies that the player has won, for good, and the pop-up that presents each. It looks out for those that
/// follow from the state of the game, and keeps them in step with the game services' achievements.
class TrophyManager : public SaveLoad {
public:
    /// The first trophies of the list.
    enum Feat { Millionaire, Explorer, Warrior, Noble, Collector, featCount };

    /// Frames from one look to the next.
    static constexpr int delay = 10;
    static inline Ref<TrophyManager> t;

    Ref<Node> trophyScreen;
    Ref<Image> image;
    Ref<Text> text;
    std::vector<TrophyAttrs> trophys;

    static bool isActive(int i) { return t && t->trophyActive.at(i); }
    static bool isAnyActive() { return t && std::ranges::find(t->trophyActive, true) != t->trophyActive.end(); }
    static void unlock(int i);

    /// Wins that trophy and queues its pop-up, unless it is won already.
    void show(int i);
    void hide();
    /// Whether all are won but the collector's and the bosses'.
    bool allTrophys() const;

    void onCheck(ContentCheck& check) const override;

private:
    void onCreate() override;
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    bool isEarned(int feat) const;
    void award();

    std::vector<bool> trophyActive;
    int delayIteration = 0;
};
BOOST_DESCRIBE_STRUCT(TrophyManager, (SaveLoad), (trophyScreen, image, text, trophys, hide))
