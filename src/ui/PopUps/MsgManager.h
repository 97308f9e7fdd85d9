#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The pop-up with one message and a close button.
class MsgManager : public Component {
public:
    static inline Ref<MsgManager> instance;

    /// `action` runs when the player closes it.
    static void show(const std::string& /*text*/, std::function<void()> /*action*/ = {}, bool /*playSound*/ = false) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(MsgManager, (Component), ())
