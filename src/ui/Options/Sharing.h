#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Writes the whole screen to screenshot.png in the data folder.
class ScreenShotSystem : public Component {
public:
    /// The picture is taken at the end of the frame.
    void share() { isWanted = true; }

private:
    void onLateFrame() override;

    bool isWanted = false;
};
BOOST_DESCRIBE_STRUCT(ScreenShotSystem, (Component), (share))

/// Says whether sharing is ready, which it always is.
class ShareManager : public Component {
public:
    static inline Ref<ShareManager> s;

    std::string text;

    static bool SystemLoaded() { return true; }

private:
    void onCreate() override { s = this; }
};
BOOST_DESCRIBE_STRUCT(ShareManager, (Component), (text))

namespace Brakkenholt {

/// Where events and offers ask for a reminder. It sends none: the only reminders are those of the services kit.
class Notifications : public Component {
public:
    static inline Ref<Notifications> instance;

    static void Notify(float /*delaySeconds*/, const std::string& /*title*/, const std::string& /*description*/) {}

private:
    void onCreate() override { instance = this; }
};
BOOST_DESCRIBE_STRUCT(Notifications, (Component), ())

}  // namespace Brakkenholt
