#pragma once

#include "support/Current.h"
#include "support/DateTime.h"

#include <functional>
#include <map>

struct CloudError {
    std::string message;
    std::optional<int> code;  ///< The service's own, when it gave one.
};

struct RemoteValue {
    enum class Origin { Static, Remote, AppDefault };

    std::string text;
    Origin source = Origin::Remote;
};

/// The values that the operator sets. They are fetched into a cache, and count only once activated.
class RemoteValues : public Current<RemoteValues> {
public:
    using Values = std::map<std::string, RemoteValue, std::less<>>;
    /// Called once: with nothing on success.
    using Done = std::function<void(std::optional<CloudError>)>;

    virtual ~RemoteValues() = default;

    virtual TimeSpan defaultCacheExpiration() const { return TimeSpan::fromHours(12); }
    /// Need not ask the server while the cache is younger than `cacheExpiration`.
    virtual void fetch(TimeSpan cacheExpiration, Done done) = 0;
    virtual void activate(Done done) = 0;
    virtual Values allValues() const = 0;
};
