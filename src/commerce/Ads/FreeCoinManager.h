#pragma once

#include "engine/scene/Node.h"

class Text;

/// The button that pays gems for a video. The operator sets how many, and may set a special amount, which a save gets
/// once. It comes and goes with its own node, which holds the heads-up buttons.
class FreeCoinManager : public Component {
public:
    static inline Ref<FreeCoinManager> f;

    Ref<Node> button;  ///< Its Animator has the parameter "Special".
    Ref<Text> valueText;

    static void show();
    static void hide() { f->canShow = false; }
    void press();

private:
    void onCreate() override { f = this; }
    void onEnable() override;
    void onFrame() override;
    void refresh();

    bool canShow = false;
    int coins = 0;  ///< The gems that the next video pays.
    bool isSpecial = false;
};
BOOST_DESCRIBE_STRUCT(FreeCoinManager, (Component), (button, valueText, show, hide, press))
