#pragma once

#include "engine/scene/Component.h"
#include "support/Color.h"
#include "support/Math.h"

#include <optional>
#include <vector>

class Animator;
class Text;

/// The layer, over the battle and the pop-ups, in which every floating amount is shown.
class FloatingAmounts : public Component {
public:
    static inline Ref<FloatingAmounts> instance;

    Ref<Text> addText;  ///< The hidden template.

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(FloatingAmounts, (Component), (addText))

/// Shows the changes of one counter: each amount appears where it came from, flies to the counter and makes that pulse.
/// Real time.
class ValueChangeAnim : public Component {
public:
    Ref<Node> endPos;    ///< Where amounts fly to. Without it they fade where they are.
    Ref<Animator> anim;  ///< Optional; has the states Idle, Good, Bad and Miss.
    Ref<Text> animText;  ///< Optional: the counter's own label, which pulses.
    Ref<Text> addText;   ///< A hidden template to use in place of that of FloatingAmounts.

    float startDelay = 1;  ///< How long an amount waits, and takes in others of its sign.
    float duration = 2;    ///< Of its flight.
    float animDuration = 2;
    float animScale = 2;
    bool positiveChar = true;
    bool moneyFormat = false;
    Color positiveColor{0, 1, 0, 1};
    Color negativeColor{1, 0, 0, 1};

    /// `source` is a widget or a node of the world. Without one nothing floats, and the counter pulses at once.
    void Animate(double value, const Node* source = nullptr);

    void onCheck(ContentCheck& check) const override;

private:
    struct Change {
        double amount;
        float age;  ///< Negative while it waits.
        Ref<Text> label{};
        Vec2 startPos{0};
    };

    struct Look {
        Color color;
        Vec2 scale;
    };

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    bool addToWaiting(double amount);
    void launch(double amount, const Node& source);
    void fly(Change& change);
    /// `lossState` is what the animator plays for a negative amount.
    void startPulse(double amount, const char* lossState);
    void showPulse(float strength);
    Color colorOf(double amount) const { return amount > 0 ? positiveColor : negativeColor; }

    std::vector<Change> changes;
    std::optional<Look> rest;
    std::optional<float> pulseAge;  ///< None at rest.
    Color pulseColor;
};
BOOST_DESCRIBE_STRUCT(ValueChangeAnim, (Component),
                      (endPos, anim, animText, addText, startDelay, duration, animDuration, animScale, positiveChar,
                       moneyFormat, positiveColor, negativeColor))
