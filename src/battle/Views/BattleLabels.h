#pragma once

#include "battle/Records/BattleAction.h"
#include "engine/scene/Component.h"
#include "support/Color.h"

#include <vector>

class Text;
struct BattleEntityInfo;

/// The one line that tells what happened last. Names come from other players, so its text must not be rich.
class BattleLog : public Component {
public:
    Ref<Text> text;

    /// `powerName` is empty for a plain hit.
    void show(const std::string& entityName, const std::string& powerName, HitKind t, int d);
};
BOOST_DESCRIBE_STRUCT(BattleLog, (Component), (text))

/// How large this monster is. It tells the controller, which keeps the records.
class BattleMonsterSize : public Component {
public:
    Ref<Text> text;
    Color normalColor;
    Color recordColor;

    /// The size of a `special` monster is a secret.
    void start(bool special, float min, float max, float sizeRecord, const BattleEntityInfo& info);
};
BOOST_DESCRIBE_STRUCT(BattleMonsterSize, (Component), (text, normalColor, recordColor))

/// The difficulty and the wave of the battle event; hidden in other battles.
class BattleWave : public Component {
public:
    Ref<Text> text;
    std::vector<Color> colors;  ///< By difficulty.

    void build(int difficulty, int wave, int maxWave);
};
BOOST_DESCRIBE_STRUCT(BattleWave, (Component), (text, colors))

/// Rates a hit in words. Every battle begins with it hidden.
class BattleRate : public Component {
public:
    Ref<Text> text;

    void start();
    /// `strength` is the hit's place in the weapon's range, from 0 to 1.
    void show(HitKind t, float strength);
};
BOOST_DESCRIBE_STRUCT(BattleRate, (Component), (text))
