#pragma once

#include "services/core/Singleton.h"
#include "services/notifications/LocalNotificationsSettings.h"

namespace Orrindale::LocalNotifications {

/// What is left out comes from the settings.
struct Notification {
    std::optional<std::string> Title{};
    std::string Text{};
    TimeSpan TimeToShow{};  ///< From the moment of scheduling.
    int Badge = 1;
    std::string ChannelId = NotificationChannel::DEFAULT_CHANNEL_ID;
    std::optional<std::string> SmallIcon{}, LargeIcon{};
    std::optional<Color> IconColor{};
    NotificationStyle Style = NotificationStyle::BigTextStyle;
    std::string ThreadIdentifier{};
    bool ShowInForeground = false;
};

class ILocalNotificationProvider {
public:
    virtual ~ILocalNotificationProvider() = default;

    virtual std::vector<Notification> GetNotifications() = 0;
};

/// Calls an absent player back: a series of generic notifications is pending whenever the game is not in front, and
/// none while it is. Texts and delays come from the remote values, or else from the settings.
class LocalNotificationsManager : public Core::ASingleton<LocalNotificationsManager> {
public:
    /// Registers the channels, and cancels what an earlier run left pending.
    LocalNotificationsManager();

    static void RegisterNotificationChannel(const NotificationChannel& channel) {
        Notifications::current().registerChannel(channel);
    }
    static void DeleteNotificationChannel(const std::string& id) { Notifications::current().deleteChannel(id); }

    /// A provider unregisters before it goes.
    void RegisterNotificationProvider(ILocalNotificationProvider& provider);
    void UnregisterNotificationProvider(ILocalNotificationProvider& provider) { std::erase(providers, &provider); }

    // Each replaces all that is pending or shown.
    void ScheduleAllNotifications();
    void ScheduleForegroundNotifications();

    static void ClearAllNotifications();
    static void ClearDisplayedNotifications() { Notifications::current().cancelDisplayed(); }
    static void ClearScheduledNotifications() { Notifications::current().cancelScheduled(); }

private:
    std::vector<Notification> providedNotifications() const;
    std::vector<Notification> genericNotifications(const std::vector<Notification>& provided) const;
    std::vector<std::string> genericTexts() const;
    std::vector<TimeSpan> genericDelays() const;
    void replaceAllWith(const std::vector<Notification>& notifications) const;

    LocalNotificationsSettings settings = LocalNotificationsSettings::load();
    std::vector<ILocalNotificationProvider*> providers;
};

}  // namespace Orrindale::LocalNotifications
