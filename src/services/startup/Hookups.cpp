/*
 * Attaches crash reporting and push messages to the cloud's readiness. Both entry points only
 * queue a callback with FirebaseInitializer, so they may be called before the dependency check has
 * ended.
 */
#include "services/startup/Hookups.h"

#include "engine/scene/Stage.h"
#include "platform/cloud/CrashReports.h"
#include "platform/cloud/PushMessages.h"
#include "platform/preferences/Preferences.h"
#include "services/startup/FirebaseInitializer.h"

namespace Orrindale::Firebase {
namespace {

// Compares with the version stored last: after "1.2", a start of "1.2" returns early, while "1.3"
// reports and is stored in turn.
void SendInitializedMessage(const std::string& appVersion) {
    constexpr std::string_view key = "CrashlyticsInitializer.LastAppVersion";
    Preferences& preferences = Preferences::current();
    if (preferences.getString(key) == appVersion)
        return;
    CrashReports::current().reportNonFatal(
        CrashlyticsInitializer::CrashlyticsInitializedMessage("Crashlytics initialized"));
    // Stored after the report, so that if reporting throws, the next start tries again.
    preferences.setString(key, appVersion);
    preferences.flush();
}

}  // namespace

void CrashlyticsInitializer::RuntimeInitialize(const std::string& appVersion) {
    // The version is captured as a copy, since the callback can outlive the caller's string. Call
    // this once: a second call would add the handlers again and log each event twice.
    FirebaseInitializer::Instance().RunOnInitialized([appVersion] {
        stage().onLowMemory.emplace_back([] { CrashReports::current().log("Warning: Low memory!"); });
        stage().onSceneChanged.emplace_back(
            [] { CrashReports::current().log("Scene changed: " + stage().sceneName()); });
        SendInitializedMessage(appVersion);
    });
}

void CloudMessagingInitializer::InitializeCloudMessaging() {
    FirebaseInitializer::Instance().RunOnInitialized([] {
        const auto ignore = [](const std::string&) {};
        PushMessages::current().subscribe(ignore, ignore);
    });
}

}  // namespace Orrindale::Firebase
