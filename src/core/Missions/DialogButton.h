#pragma once

#include "engine/scene/Component.h"

/// The speech bubble of a character on the map, which opens its mission. It is dead until the tutorial is over.
class DialogButton : public Component {
public:
    Ref<Node> dialogNew;  ///< The mark that signals a mission.
    int i = 0;            ///< The character's number.

    void OnClick();

private:
    void onEnable() override;
    void onFrame() override;
};
BOOST_DESCRIBE_STRUCT(DialogButton, (Component), (dialogNew, i, OnClick))
