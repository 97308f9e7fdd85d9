/*
 * Forwards typed lookups of remote values to the config manager's single instance, along with the
 * caller's fallback. The lookups are static and use no state of the component, so they work
 * without its `instance`.
 */
#include "core/Services/RemoteConfig.h"

#include "services/remoteconfig/RemoteConfigManager.h"

using Orrindale::RemoteConfig::RemoteConfigManager;

std::string RemoteConfig::getString(std::string_view key, std::string fallback) {
    return RemoteConfigManager::Instance().GetString(key, std::move(fallback));
}

int RemoteConfig::getInt(std::string_view key, int fallback) {
    return RemoteConfigManager::Instance().GetInt(key, fallback);
}

bool RemoteConfig::getBool(std::string_view key, bool fallback) {
    return RemoteConfigManager::Instance().GetBool(key, fallback);
}

float RemoteConfig::getFloat(std::string_view key, float fallback) {
    return RemoteConfigManager::Instance().GetFloat(key, fallback);
}
