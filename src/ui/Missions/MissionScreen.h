#pragma once

#include "engine/scene/Component.h"

class DialogButton;

/// The dialog in which a character on the map gives its mission.
class MissionScreen : public Component {
public:
    static inline Ref<MissionScreen> instance;

    bool active = false;  ///< The dialog is open.

    static void show(DialogButton& /*button*/) {}
    static void hide() {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MissionScreen, (Component), ())
