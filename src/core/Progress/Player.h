#pragma once

#include "core/Effects/EffectType.h"
#include "core/Persistence/SaveLoad.h"

/// What the player gains with rank: spell points and a stronger attack. Every third rank it asks for a store rating.
class Player : public SaveLoad {
public:
    static inline Ref<Player> instance;

    int spellPoints = 0;
    Element affinity = Element::None;

    void addSkillPoints(int n);
    /// The points for rising from rank `level`.
    static int getSpellPointsAdd(int level) { return level / 10 + 1; }
    /// The attack that rising from rank `level` adds.
    static int getAttackExtraAdd(int level);
    static int getAttackExtraAddTotal(int level);
    /// The online name, or else the word for "player".
    static std::string getName();

    /// Stars calls it once the rank is read, so that a load never counts as a rise.
    void loadRank();

private:
    void onCreate() override { instance = this; }
    void onFrame() override;
    void onSave(SecurePrefs& prefs) override;
    void onLoad(SecurePrefs& prefs) override;

    void grantPoints();

    int lastRank = 0;  ///< The highest that points were granted for.
    int seenRank = 0;  ///< As of the last frame.
};
BOOST_DESCRIBE_STRUCT(Player, (SaveLoad), ())
