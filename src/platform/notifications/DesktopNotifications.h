#pragma once

#include "platform/notifications/Notifications.h"

#include <filesystem>
#include <functional>
#include <map>

/// Keeps the pending notifications in a file, and hands due ones to the desktop's notifier. A desktop wakes no program
/// that has ended, and takes its bubbles down by itself.
class DesktopNotifications : public Notifications {
public:
    /// Runs a program, given as its name and its arguments.
    using Launcher = std::function<void(std::vector<std::string> command)>;

    explicit DesktopNotifications(const std::filesystem::path& folder, Launcher launch = launchDetached);

    /// Without a shell and without waiting. A program that is not installed is no error.
    static void launchDetached(std::vector<std::string> command);

    void registerChannel(const NotificationChannel& channel) override { channels[channel.Id] = channel.Importance; }
    void deleteChannel(const std::string& id) override { channels.erase(id); }
    void schedule(const std::vector<ScheduledNotification>& notifications) override;
    void cancelScheduled() override;
    void showDue() override;

private:
    void show(const ScheduledNotification& notification) const;
    void store() const;

    std::filesystem::path file;
    Launcher launch;
    std::map<std::string, NotificationImportance> channels;
    std::vector<ScheduledNotification> pending;
};
