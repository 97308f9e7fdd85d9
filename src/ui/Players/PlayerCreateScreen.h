#pragma once

#include "engine/scene/Component.h"

class InputField;

/// The form in which a player chooses a nickname. It stays until a name is accepted, or the player gives up.
class PlayerCreateScreen : public Component {
public:
    Ref<InputField> nickInput;

    void confirm();
    static void cancel();

private:
    void onEnable() override;
};
BOOST_DESCRIBE_STRUCT(PlayerCreateScreen, (Component), (nickInput, confirm, cancel))
