#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

/// The game's way to the values that the operator sets. The fallback applies until they have arrived, when they never
/// do, and when a value is not of the type asked for.
class RemoteConfig : public Component {
public:
    static inline Ref<RemoteConfig> instance;

    /// The developers' mode, in which the remote switch "hack" allows the cheat taps.
    bool isTest = false;

    static std::string getString(std::string_view key, std::string fallback);
    static int getInt(std::string_view key, int fallback);
    static bool getBool(std::string_view key, bool fallback);
    static float getFloat(std::string_view key, float fallback);

private:
    int runOrder() const override { return -1000; }
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(RemoteConfig, (Component), (isTest))
