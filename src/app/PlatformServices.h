#pragma once

#include "platform/Browser.h"
#include "platform/DataFolder.h"
#include "platform/cloud/OfflineCloud.h"
#include "platform/notifications/DesktopNotifications.h"

struct Options;

/// The implementations of the outside services that one run of the game uses. They must outlive its stage.
struct PlatformServices {
    explicit PlatformServices(const Options& options);

    OfflineCloud cloud;
    DataFolder dataFolder;
    DesktopNotifications notifications;
    Browser browser;
};
