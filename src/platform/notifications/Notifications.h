#pragma once

#include "support/Color.h"
#include "support/Current.h"
#include "support/DateTime.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <vector>

enum class NotificationStyle { None = 0, BigTextStyle = 2 };

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
BOOST_DESCRIBE_ENUM(NotificationImportance, None, Low, Default, High)

enum class NotificationLockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
BOOST_DESCRIBE_ENUM(NotificationLockScreenVisibility, Secret, Private, Public)

/// A kind of notification, and how loudly it arrives.
struct NotificationChannel {
    static constexpr const char* DEFAULT_CHANNEL_ID = "default_channel";
    static const NotificationChannel DEFAULT_CHANNEL;

    std::string Id;
    std::string Name;
    NotificationImportance Importance = NotificationImportance::Default;
    std::string Description;
    bool CanShowBadge = true;
    bool EnableLights = true;
    bool EnableVibration = true;
    NotificationLockScreenVisibility LockScreen = NotificationLockScreenVisibility::Public;
};
BOOST_DESCRIBE_STRUCT(NotificationChannel, (),
                      (Id, Name, Importance, Description, CanShowBadge, EnableLights, EnableVibration, LockScreen))

inline const NotificationChannel NotificationChannel::DEFAULT_CHANNEL{
    .Id = DEFAULT_CHANNEL_ID, .Name = "Default Channel", .Description = "Default notifications"};

/// A device shows as much of this as it can.
struct ScheduledNotification {
    std::string title, text, channelId;
    DateTime fireTime;
    int badge = 1;
    NotificationStyle style = NotificationStyle::None;
    std::string group{};
    Color color{};
    std::string smallIcon{}, largeIcon{};
};

/// The device's local notifications. On its own this class is a device that has none.
class Notifications : public Current<Notifications> {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(const NotificationChannel&) {}
    virtual void deleteChannel(const std::string& /*id*/) {}
    /// Adds to those that are pending.
    virtual void schedule(const std::vector<ScheduledNotification>&) {}
    virtual void cancelScheduled() {}
    virtual void cancelDisplayed() {}
    /// The application calls this now and then while it is in the background.
    virtual void showDue() {}
};
