#pragma once

#include "battle/Records/BattleAction.h"
#include "engine/scene/Component.h"

#include <vector>

class Text;

/// The label that names a hit's kind, and the number that floats up from a fighter.
class BattleDamage : public Component {
public:
    Ref<Text> text;  ///< The template of the numbers, whose animation must destroy each copy.
    Ref<Node> miss;
    Ref<Node> critical;
    Ref<Node> fatal;
    Ref<Node> effective;
    Ref<Node> lowEffective;
    Ref<Node> immune;
    Ref<Node> absorb;

    void start() { show(HitKind::Normal); }
    /// A normal hit has no label.
    void show(HitKind t);
    void damage(int d, HitKind t);
};
BOOST_DESCRIBE_STRUCT(BattleDamage, (Component), (text, miss, critical, fatal, effective, lowEffective, immune, absorb))

/// Plays animations by name on one fighter. Each is copied from `effects` when it is first needed, so that both sides
/// share one set. An animation that lingers does so until its Animator's "End" is set.
class BattleEffect : public Component {
public:
    std::vector<Ref<Node>> effects;

    /// Null for an unknown name.
    Node* get(std::string_view n);
    void Play(std::string_view n);
    void end(std::string_view n);
    /// Switches them all off.
    void start();
};
BOOST_DESCRIBE_STRUCT(BattleEffect, (Component), (effects))
