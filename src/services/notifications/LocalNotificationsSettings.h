#pragma once

#include "platform/notifications/Notifications.h"
#include "services/core/SerializableTimeSpan.h"

class ErrorList;

namespace Orrindale::LocalNotifications {

/// content/services/LocalNotificationsSettings.yaml.
struct LocalNotificationsSettings {
    bool InitializeOnLoad = true;
    std::string GenericNotificationTitle;
    std::vector<std::string> GenericNotifications;  ///< Text keys, or the texts themselves.
    std::vector<Core::SerializableTimeSpan> GenericNotificationTimes;
    /// No generic notification comes this close to a provider's.
    Core::SerializableTimeSpan NoGenericNotificationWindow{TimeSpan::fromHours(2)};
    std::string DefaultSmallIconIdentifier;
    std::string DefaultLargeIconIdentifier;
    Color DefaultIconColor;
    std::vector<NotificationChannel> NotificationChannels;
    std::vector<std::string> DeprecatedNotificationChannels{"default_channel_id"};

    /// The defaults when the content has no such document.
    static LocalNotificationsSettings load(ErrorList& errors);
    /// Likewise, but throws ContentError if it is faulty.
    static LocalNotificationsSettings load();

    /// Starts the manager and has it follow the game's pauses, unless `InitializeOnLoad` is off.
    static void Initialize();
};
BOOST_DESCRIBE_STRUCT(LocalNotificationsSettings, (),
                      (InitializeOnLoad, GenericNotificationTitle, GenericNotifications, GenericNotificationTimes,
                       NoGenericNotificationWindow, DefaultSmallIconIdentifier, DefaultLargeIconIdentifier,
                       DefaultIconColor, NotificationChannels, DeprecatedNotificationChannels))

}  // namespace Orrindale::LocalNotifications
