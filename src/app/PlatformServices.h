#pragma once

#include "platform/Browser.h"
#include "platform/DataFolder.h"
#include "platform/ads/HouseAds.h"
#include "platform/client/ServerBackend.h"
#include "platform/cloud/OfflineCloud.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/online/OfflineBackend.h"
#include "platform/purchases/HouseStore.h"

struct Options;

/// The implementations of the outside services that one run of the game uses. They must outlive its stage.
struct PlatformServices {
    explicit PlatformServices(const Options& options);

    OfflineCloud cloud;
    OfflineBackend offline;
    /// When there is one, it is newer than the two above and so takes their place.
    std::optional<ServerBackend> server;
    DataFolder dataFolder;
    DesktopNotifications notifications;
    Browser browser;
    HouseAds ads;
    HouseStore store;
};
