#pragma once

#include "platform/cloud/RemoteValues.h"
#include "services/core/Lists.h"
#include "services/core/Singleton.h"

#include <boost/describe/enum.hpp>
#include <nlohmann/json_fwd.hpp>

#include <set>
#include <stdexcept>

namespace Orrindale::RemoteConfig {

BOOST_DEFINE_ENUM_CLASS(RemoteConfigInitializationStep, FirstActivate, Fetch, Activate, CacheAllValues,
                        InitializedCallback)

/// Names the step that failed, the cloud's error code if it gave one, and the cause.
struct RemoteConfigInitializationException : std::runtime_error {
    RemoteConfigInitializationException(RemoteConfigInitializationStep step, const CloudError& cause);
};

/// Fetches the remote values once a run, and turns ready with a snapshot of them. A lookup gives none before that,
/// after a failed fetch and for an unknown key; also, with a line in the log, for a text that does not convert.
class RemoteConfigManager : public Core::ASingletonInitializable<RemoteConfigManager> {
public:
    static void RuntimeInitialize();

    /// Null also for a value that is only the app's own default.
    const RemoteValue* GetConfig(std::string_view key) const;

    std::optional<bool> TryGetBool(std::string_view key) const;
    /// The low 32 bits of a 64-bit number.
    std::optional<int> TryGetInt(std::string_view key) const;
    std::optional<float> TryGetFloat(std::string_view key) const;
    std::optional<std::string> TryGetString(std::string_view key) const;
    std::optional<std::vector<std::string>>
    TryGetStringList(std::string_view key, std::string_view separators = Core::DefaultListSeparatorCharacters,
                     Core::SplitOptions options = Core::SplitOptions::RemoveEmptyEntries) const;

    /// The value as JSON, converted to a T. The caller includes <nlohmann/json.hpp>.
    template <class T, class Json = nlohmann::ordered_json>
    std::optional<T> TryGetObject(std::string_view key) const {
        return convert<T>(key, [](const std::string& text) { return Json::parse(text).template get<T>(); });
    }

    bool GetBool(std::string_view key, bool fallback) const { return TryGetBool(key).value_or(fallback); }
    int GetInt(std::string_view key, int fallback) const { return TryGetInt(key).value_or(fallback); }
    float GetFloat(std::string_view key, float fallback) const { return TryGetFloat(key).value_or(fallback); }
    std::string GetString(std::string_view key, std::string fallback) const {
        return TryGetString(key).value_or(std::move(fallback));
    }

    template <class T>
    T GetObject(std::string_view key, T fallback) const {
        return TryGetObject<T>(key).value_or(std::move(fallback));
    }

private:
    using Step = RemoteConfigInitializationStep;

    /// Runs the sequence from `step` on.
    void run(Step step);
    static void reportFailure(Step step, const CloudError& error);
    void reportUnusable(std::string_view key, const std::exception& error) const;

    template <class T, class Convert>
    std::optional<T> convert(std::string_view key, Convert fromText) const {
        try {
            if (const RemoteValue* value = GetConfig(key))
                return fromText(value->text);
        } catch (const std::exception& error) {
            reportUnusable(key, error);
        }
        return std::nullopt;
    }

    RemoteValues::Values values;
    mutable std::set<std::string, std::less<>> reportedKeys;  ///< Widgets ask in every frame; the log hears once.
};

}  // namespace Orrindale::RemoteConfig
