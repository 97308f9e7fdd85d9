#pragma once

#include "engine/scene/Component.h"

class Animator;
class Text;

/// A countdown on real time, whose animation quickens toward the end. No battle has a time limit at present.
class BattleTimeout : public Component {
public:
    float duration = 0;
    Ref<Text> text;
    Ref<Animator> anim;

    void start();
    void stop();
    bool timeout() const { return running && t <= 0; }

private:
    void onFrame() override;

    void showTime();

    bool running = false;
    float t = 0;
    float shown = 0;  ///< What `t` was when the text was written.
};
BOOST_DESCRIBE_STRUCT(BattleTimeout, (Component), (duration, text, anim))
