#pragma once

#include "engine/scene/Component.h"

#include <string>

/// The pop-up that asks yes or no.
class AskManager : public Component {
public:
    static inline Ref<AskManager> instance;

    static void show(const std::string& /*text*/, std::function<void(bool yes)> /*action*/) {}
    /// Dresses the next question as the request for a store rating.
    static void showStarsAndRate(bool /*on*/) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(AskManager, (Component), ())
