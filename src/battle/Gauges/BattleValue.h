#pragma once

#include "battle/Gauges/FixedSteps.h"

class Animator;
class Image;
class Text;

/// The meter of the tug-of-war, on the node of its bar. It runs from -R, where the player loses, to R, where the player
/// wins, and is pulled toward -R all the time.
class BattleValue : public Component {
public:
    static inline Ref<BattleValue> instance;

    bool startOnActive = false;
    float valueMoveSmooth = 1;
    Ref<Text> valueText;  ///< With an Animator.
    Ref<Text> minText;
    Ref<Text> maxText;
    Ref<Node> valueView;  ///< The marker.
    Ref<Image> ground;    ///< Filled as far as the marker: what the player has won.
    std::vector<Ref<Node>> leftArrows;
    std::vector<Ref<Node>> righArrows;

    float value = 0;

    void start(float range, float pull);
    /// Moves it by `d`, unless it has reached an end; or else back to the middle, wherever it is.
    void addValue(float d, bool doAnimation, bool resetToCenter);
    void stop() { stoped = true; }
    void play() { stoped = false; }

    /// R.
    float getResistence() const { return std::floor(resistance); }
    float getValueNormalized() const { return normalized(value); }
    bool win() const { return value >= getResistence() - 0.5f; }
    bool lose() const { return value <= 0.5f - getResistence(); }
    bool isAtEnd() const { return win() || lose(); }

private:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onFrame() override;
    /// The meter may move both ways within a frame; only the last arrows are switched.
    void onLateFrame() override;

    float normalized(float amount) const { return getResistence() > 0 ? amount / getResistence() : 0; }
    void updateValue(float d, bool resetToCenter);
    void showArrows(int left, int right);
    void showNumber();
    void placeMarker(float x);

    float resistance = 0;
    float pullForce = 0;
    bool end = false;
    bool stoped = false;
    float lastValue = 0;              ///< As the number shows it.
    float lastValuePosition = 0;      ///< At the last move.
    int tmpArrowReset = 0;            ///< Moves in a row that changed nothing.
    std::pair<int, int> shownArrows;  ///< To the left and to the right.
    FixedSteps steps;
};
BOOST_DESCRIBE_STRUCT(BattleValue, (Component),
                      (startOnActive, valueMoveSmooth, valueText, minText, maxText, valueView, ground, leftArrows,
                       righArrows))
