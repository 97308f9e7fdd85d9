#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// The named values that go with an analytics event, in order. A value may be empty.
using EventValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
