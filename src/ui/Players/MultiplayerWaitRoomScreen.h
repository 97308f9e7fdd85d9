#pragma once

#include "engine/scene/Component.h"

#include <string>

class Text;

/// The pop-up that shows while a live battle is being arranged. The battle's manager switches its node.
class MultiplayerWaitRoomScreen : public Component {
public:
    Ref<Text> text;
    Ref<Node> exitButton;

    /// `mode` is the player's part in the battle.
    void show(int mode);
    static void exit();

private:
    void onStart() override;
    void addDot();

    int points = 0;   ///< One fewer than the dots.
    std::string str;  ///< The caption.
};
BOOST_DESCRIBE_STRUCT(MultiplayerWaitRoomScreen, (Component), (text, exitButton, exit))
