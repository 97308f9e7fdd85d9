#pragma once

#include <stdexcept>
#include <string>

namespace Orrindale::Firebase {

/// Once the cloud is ready, notes scene changes and low memory in the crash reports' log, and reports one marker for
/// each version of the game, which shows the operator that reports get through.
struct CrashlyticsInitializer {
    struct CrashlyticsInitializedMessage : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static void RuntimeInitialize(const std::string& appVersion);
};

/// Once the cloud is ready, subscribes to push messages. The game acts on none of them.
struct CloudMessagingInitializer {
    static void InitializeCloudMessaging();
};

}  // namespace Orrindale::Firebase
