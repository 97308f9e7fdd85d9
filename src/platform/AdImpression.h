#pragma once

#include <optional>
#include <string>

/// What the ad service tells of one ad that was shown.
struct AdImpression {
    std::string adNetwork, adUnit, auctionId, country, ab, segmentName, placement, instanceName, instanceId, precision;
    std::optional<double> revenue, lifetimeRevenue;
    std::optional<int> conversionValue;
};
