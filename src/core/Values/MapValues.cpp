/*
 * Lets a remote value replace a region's rank, with `minRank` as the fallback.
 */
#include "core/Values/MapValues.h"

#include "core/Services/RemoteConfig.h"
#include "engine/scene/Node.h"

int MapValues::getMinRank() const {
    const std::string& key = analyticsName.empty() ? node().name : analyticsName;
    return RemoteConfig::getInt("map_" + key + "_rank", minRank);
}
