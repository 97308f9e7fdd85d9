/*
 * Builds the full set of notifications and puts it in place of the one before. Providers are asked
 * for theirs each time; ScheduleAllNotifications adds generic ones around them, while the
 * foreground variant keeps only those marked for it. Both end in replaceAllWith, so the latest
 * call decides what is scheduled. Generic texts and times come from the remote values first and
 * from the settings otherwise.
 */
#include "services/notifications/LocalNotificationsManager.h"

#include "engine/scene/Stage.h"
#include "platform/Localisation.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "support/Log.h"

namespace Orrindale::LocalNotifications {
namespace {

// Used only when neither the remote values nor the settings name a time. The first, 0.5, is 12
// hours.
constexpr double defaultDelayDays[] = {0.5, 1, 3, 7, 11, 14, 21, 28};

std::optional<std::vector<std::string>> remoteList(std::string_view key) {
    return RemoteConfig::RemoteConfigManager::Instance().TryGetStringList(key);
}

/// None at all when one of them is faulty.
std::vector<TimeSpan> parseDelays(const std::vector<std::string>& texts) {
    std::vector<TimeSpan> delays;
    for (const std::string& text : texts) {
        const auto delay = Core::SerializableTimeSpan::Parse(text);
        if (!delay) {
            Log::error("The remote notification time \"{}\" is not a time span", text);
            // Delays already read are dropped too: "12h" followed by a faulty text gives an empty
            // list, and so no generic notifications at all.
            return {};
        }
        delays.push_back(*delay);
    }
    return delays;
}

// The text serves as its own key, and is shown as it stands when there is no localisation or no
// entry for it.
std::string translated(const std::string& text) {
    return Localisation::exists() && Localisation::current().has(text) ? Localisation::current().text(text) : text;
}

}  // namespace

LocalNotificationsManager::LocalNotificationsManager() {
    for (const std::string& id : settings.DeprecatedNotificationChannels)
        DeleteNotificationChannel(id);
    RegisterNotificationChannel(NotificationChannel::DEFAULT_CHANNEL);
    for (const NotificationChannel& channel : settings.NotificationChannels)
        RegisterNotificationChannel(channel);
    ScheduleForegroundNotifications();
}

// Only the pointer is kept, so the provider must live as long as notifications are scheduled here.
// A second registration is ignored, or its notifications would come twice.
void LocalNotificationsManager::RegisterNotificationProvider(ILocalNotificationProvider& provider) {
    if (std::ranges::count(providers, &provider) == 0)
        providers.push_back(&provider);
}

void LocalNotificationsManager::ScheduleAllNotifications() {
    std::vector<Notification> notifications = providedNotifications();
    // The provided ones must be complete by now, since generic ones are left out near them.
    std::ranges::move(genericNotifications(notifications), std::back_inserter(notifications));
    replaceAllWith(notifications);
}

void LocalNotificationsManager::ScheduleForegroundNotifications() {
    std::vector<Notification> notifications = providedNotifications();
    std::erase_if(notifications, [](const Notification& notification) { return !notification.ShowInForeground; });
    replaceAllWith(notifications);
}

void LocalNotificationsManager::ClearAllNotifications() {
    ClearScheduledNotifications();
    ClearDisplayedNotifications();
}

std::vector<Notification> LocalNotificationsManager::providedNotifications() const {
    std::vector<Notification> notifications;
    for (ILocalNotificationProvider* provider : providers)
        std::ranges::move(provider->GetNotifications(), std::back_inserter(notifications));
    return notifications;
}

std::vector<Notification>
LocalNotificationsManager::genericNotifications(const std::vector<Notification>& provided) const {
    const std::vector<TimeSpan> delays = genericDelays();
    // Only as many places are drawn as there are delays, but from all the texts. With 20 texts and
    // 8 delays, the first 8 places get a random choice and the rest go unused.
    const std::vector<std::string> texts = Core::Shuffled(genericTexts(), stage().random, 0, std::ssize(delays));
    std::vector<Notification> notifications;
    for (std::size_t i = 0; i < std::min(texts.size(), delays.size()); ++i) {
        // The window reaches both ways and includes its ends. With a window of 2 hours and a delay
        // of 24, a provided notification at 22 or 26 hours keeps the generic one out. Its text is
        // skipped along with it, and does not move on to the next delay.
        const auto isNear = [&](const Notification& other) {
            return std::abs((other.TimeToShow - delays[i]).ticks()) <=
                   settings.NoGenericNotificationWindow.span.ticks();
        };
        if (std::ranges::none_of(provided, isNear))
            notifications.push_back(
                {.Text = texts[i], .TimeToShow = delays[i], .ThreadIdentifier = "genericNotifications"});
    }
    return notifications;
}

std::vector<std::string> LocalNotificationsManager::genericTexts() const {
    // Remote texts are used as they come; only those from the settings are looked up for
    // translation.
    if (const auto remote = remoteList("notifications_generic_texts"); !Core::IsNullOrEmpty(remote))
        return *remote;
    std::vector<std::string> texts;
    std::ranges::transform(settings.GenericNotifications, std::back_inserter(texts), translated);
    return texts;
}

std::vector<TimeSpan> LocalNotificationsManager::genericDelays() const {
    // A remote list that is there but faulty does not fall back to the settings; it yields no
    // delays.
    if (const auto remote = remoteList("notifications_generic_times"); !Core::IsNullOrEmpty(remote))
        return parseDelays(*remote);
    std::vector<TimeSpan> delays;
    std::ranges::transform(settings.GenericNotificationTimes, std::back_inserter(delays),
                           &Core::SerializableTimeSpan::span);
    if (delays.empty())
        std::ranges::transform(defaultDelayDays, std::back_inserter(delays), TimeSpan::fromDays);
    return delays;
}

// TimeToShow counts from this call, so scheduling again moves each notification later. Title,
// color and icons that are not set come from the settings.
void LocalNotificationsManager::replaceAllWith(const std::vector<Notification>& notifications) const {
    std::vector<ScheduledNotification> requests;
    requests.reserve(notifications.size());
    for (const Notification& notification : notifications)
        requests.push_back({.title = notification.Title.value_or(settings.GenericNotificationTitle),
                            .text = notification.Text,
                            .channelId = notification.ChannelId,
                            .fireTime = DateTime::now() + notification.TimeToShow,
                            .badge = notification.Badge,
                            .style = notification.Style,
                            .group = notification.ThreadIdentifier,
                            .color = notification.IconColor.value_or(settings.DefaultIconColor),
                            .smallIcon = notification.SmallIcon.value_or(settings.DefaultSmallIconIdentifier),
                            .largeIcon = notification.LargeIcon.value_or(settings.DefaultLargeIconIdentifier)});
    // Comes before scheduling, and even when there are no requests, so that an empty set also
    // removes the earlier notifications.
    ClearAllNotifications();
    Notifications::current().schedule(requests);
}

}  // namespace Orrindale::LocalNotifications
