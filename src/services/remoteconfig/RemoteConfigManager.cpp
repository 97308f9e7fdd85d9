/*
 * Brings the remote values in through a chain of steps, then answers typed lookups from the cached
 * map. Each step's completion callback starts the next one, and an error ends the chain where it
 * happens, without a retry. Lookups go through convert, which turns an exception from a converter
 * into a log line and an empty result.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include "services/startup/FirebaseInitializer.h"
#include "support/Enums.h"
#include "support/Log.h"
#include "support/Strings.h"

#include <cfloat>

namespace Orrindale::RemoteConfig {
namespace {

// The exception ends in convert, so a caller of the TryGet methods sees none rather than a throw.
[[noreturn]] void refuse(std::string_view text, std::string_view kind) {
    throw std::runtime_error(fmt::format("ConfigValue '{}' is not a {} value", text, kind));
}

// Case does not matter, but white space counts: "Yes" is true, while "yes " is refused.
bool toBool(const std::string& text) {
    const std::string word = lowerCased(text);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (word == yes)
            return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (word == no)
            return false;
    refuse(text, "boolean");
}

int toInt(const std::string& text) {
    const auto number = parseNumber<std::int64_t>(trimmed(text));
    if (!number)
        refuse(text, "whole");
    // Keeps the low 32 bits, so 4294967301, which is 2^32 + 5, gives 5.
    return static_cast<int>(*number);
}

float toFloat(const std::string& text) {
    const auto number = parseNumber<double>(trimmed(text));
    // A double beyond the range of float must not reach the cast, whose result would be undefined.
    // "1e39" is refused for that reason, since FLT_MAX is about 3.4e38.
    if (!number || std::abs(*number) > FLT_MAX)
        refuse(text, "decimal");
    return static_cast<float>(*number);
}

// With a code, the text reads like "step 'Fetch'; Firebase error code: 5 (cause)"; without one,
// the part from the semicolon to the bracket is left out.
std::string CreateMessage(RemoteConfigInitializationStep step, const CloudError& cause) {
    return fmt::format("Failed to initialize: step '{}'{} ({})", enumName(step),
                       cause.code ? fmt::format("; Firebase error code: {}", *cause.code) : "", cause.message);
}

}  // namespace

RemoteConfigInitializationException::RemoteConfigInitializationException(RemoteConfigInitializationStep step,
                                                                         const CloudError& cause)
    : std::runtime_error(CreateMessage(step, cause)) {}

void RemoteConfigManager::RuntimeInitialize() {
    Firebase::FirebaseInitializer::Instance().RunOnInitialized([] { Instance().run(Step::FirstActivate); });
}

void RemoteConfigManager::run(Step step) {
    // Holds the step by value, because the service may call back after run has returned. Adding 1
    // relies on the enumerators standing in running order; InitializedCallback never calls next,
    // so the number cannot pass the last one.
    const auto next = [step](const std::optional<CloudError>& error) {
        if (error)
            reportFailure(step, *error);
        else
            Instance().run(static_cast<Step>(static_cast<int>(step) + 1));
    };
    try {
        RemoteValues& service = RemoteValues::current();
        switch (step) {
        case Step::FirstActivate:
        case Step::Activate: return service.activate(next);
        case Step::Fetch: return service.fetch(service.defaultCacheExpiration(), next);
        // The map is filled before SetInitialized runs, so whoever waits for readiness finds the
        // snapshot complete. This step has nothing to wait for and calls next itself.
        case Step::CacheAllValues: values = service.allValues(); return next(std::nullopt);
        case Step::InitializedCallback: return SetInitialized();
        }
    } catch (const std::exception& error) {
        // Catches what a step throws directly; errors that the service hands to the callback are
        // reported by next.
        reportFailure(step, {error.what(), std::nullopt});
    }
}

void RemoteConfigManager::reportFailure(Step step, const CloudError& error) {
    Log::error("{}", RemoteConfigInitializationException(step, error).what());
}

void RemoteConfigManager::reportUnusable(std::string_view key, const std::exception& error) const {
    // Only the key is remembered, not the type asked for: a key that fails as an int and later as
    // a bool is logged once.
    if (reportedKeys.emplace(key).second)
        Log::error("Cannot use the remote value \"{}\": {}", key, error.what());
}

// The pointer leads into the map, so it must not be kept across a new run of CacheAllValues.
const RemoteValue* RemoteConfigManager::GetConfig(std::string_view key) const {
    const auto entry = values.find(key);
    // An app default counts as missing, so that the fallback given by the caller wins over it.
    return entry == values.end() || entry->second.source == RemoteValue::Origin::AppDefault ? nullptr : &entry->second;
}

std::optional<bool> RemoteConfigManager::TryGetBool(std::string_view key) const {
    return convert<bool>(key, toBool);
}

std::optional<int> RemoteConfigManager::TryGetInt(std::string_view key) const {
    return convert<int>(key, toInt);
}

std::optional<float> RemoteConfigManager::TryGetFloat(std::string_view key) const {
    return convert<float>(key, toFloat);
}

std::optional<std::string> RemoteConfigManager::TryGetString(std::string_view key) const {
    return convert<std::string>(key, std::identity());
}

std::optional<std::vector<std::string>> RemoteConfigManager::TryGetStringList(std::string_view key,
                                                                              std::string_view separators,
                                                                              Core::SplitOptions options) const {
    return convert<std::vector<std::string>>(
        key, [=](const auto& text) { return Core::ParseStringList(text, separators, options); });
}

}  // namespace Orrindale::RemoteConfig
