#pragma once

#include "support/Current.h"

#include <cstdint>
#include <variant>
#include <vector>

/// Takes the events of play. Nothing is answered, and nothing fails.
class AnalyticsService : public Current<AnalyticsService> {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsService() = default;

    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};
