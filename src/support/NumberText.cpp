#include "support/NumberText.h"

#include <fmt/core.h>

#include <cmath>

std::string formatFixed(double value, int decimals) {
    constexpr double largestNarrowed = 1e6;
    const double scale = std::pow(10, decimals);
    double scaled = value * scale;
    // 1.15f is stored a hair below 1.15. Narrowing drops that hair, so it rounds as the half that it was written as.
    if (std::abs(scaled) < largestNarrowed)
        scaled = static_cast<float>(scaled);
    const double rounded = std::round(scaled);
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded / scale, decimals);
}

std::string formatTrimmed(double value, int maxDecimals) {
    std::string text = formatFixed(value, maxDecimals);
    if (maxDecimals > 0)
        text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string formatPlain(float value) {
    return fmt::format("{:.7g}", value == 0 ? 0 : value);
}

std::string formatGrouped(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(place, 1, ',');
    return text;
}

std::string formatPercent(float share) {
    // As a float, 0.3 times 100 lies just above 30.
    constexpr float slack = 0.001f;
    return std::to_string(std::lround(std::ceil(share * 100 - slack))) + "%";
}
