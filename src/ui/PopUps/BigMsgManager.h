#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The pop-up that makes up to a returning player with gems and spell points.
class BigMsgManager : public Component {
public:
    static inline Ref<BigMsgManager> instance;

    static void show(const std::string& /*text*/, int /*quantity*/, std::function<void()> /*action*/ = {},
                     bool /*playSound*/ = false) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(BigMsgManager, (Component), ())
