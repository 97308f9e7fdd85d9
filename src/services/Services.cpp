/*
 * Queues the services' start-up functions on the stage: two to run before the first scene and six
 * after it. Nothing is started here, so a service is not ready when startServices returns.
 */
#include "services/Services.h"

#include "engine/scene/Stage.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/core/ApplicationUtils.h"
#include "services/notifications/LocalNotificationsSettings.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/startup/FirebaseInitializer.h"
#include "services/startup/Hookups.h"

void startServices(const std::filesystem::path& dataFolder, const std::string& appVersion) {
    using namespace Orrindale;
    stage().beforeFirstScene.emplace_back(Core::ApplicationUtils::Initialize);
    // The hook runs after this function has returned, so it holds its own copy of the folder; the
    // reference might no longer be valid by then. The same goes for appVersion below.
    stage().beforeFirstScene.emplace_back([dataFolder] { Analytics::AnalyticsManager::SetupSaveFilePath(dataFolder); });

    // Any order would do: each waits on the ready flag of what it needs.
    auto& hooks = stage().afterFirstScene;
    hooks.emplace_back(Firebase::FirebaseInitializer::RuntimeInitialize);
    hooks.emplace_back([appVersion] { Firebase::CrashlyticsInitializer::RuntimeInitialize(appVersion); });
    hooks.emplace_back(Firebase::CloudMessagingInitializer::InitializeCloudMessaging);
    hooks.emplace_back(RemoteConfig::RemoteConfigManager::RuntimeInitialize);
    hooks.emplace_back(Analytics::AnalyticsManager::InitializeWithOtherManagers);
    hooks.emplace_back(LocalNotifications::LocalNotificationsSettings::Initialize);
}
