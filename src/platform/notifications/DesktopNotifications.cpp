/*
 * Loads the pending notifications from a JSON file at construction and writes the whole list back
 * after each change. showDue() passes those whose time has come to notify-send and then removes
 * them, including any that fell due while the program was not running. Channels are held in memory
 * only, so they must be registered before showDue() is called.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "support/Files.h"
#include "support/Log.h"

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace {

/// The notifier reads a body as markup, and backslashes in it as escapes.
std::string escaped(std::string_view text) {
    std::string body;
    // Each character is translated once, so an ampersand that was just written is not escaped
    // again: "a<b" becomes "a&lt;b".
    for (const char letter : text) {
        switch (letter) {
        case '&': body += "&amp;"; break;
        case '<': body += "&lt;"; break;
        case '>': body += "&gt;"; break;
        case '\\': body += "\\\\"; break;
        default: body += letter;
        }
    }
    return body;
}

std::vector<ScheduledNotification> parsePending(const std::string& text) {
    std::vector<ScheduledNotification> pending;
    // Only these four fields are stored, and the others return with their defaults. A missing
    // field throws, which the constructor catches, leaving the list empty.
    for (const auto& entry : nlohmann::json::parse(text))
        pending.push_back({entry.at("title"), entry.at("text"), entry.at("channel"),
                           DateTime::fromUnixMilliseconds(entry.at("time"))});
    return pending;
}

}  // namespace

DesktopNotifications::DesktopNotifications(const std::filesystem::path& folder, Launcher launch)
    : file(folder / "notifications.json"), launch(std::move(launch)) {
    try {
        pending = parsePending(readFile(file).value_or("[]"));
    } catch (const nlohmann::json::exception& error) {
        Log::warning("Cannot read {}: {}", file.string(), error.what());
    }
}

void DesktopNotifications::launchDetached(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    // posix_spawnp needs a null at the end. The other pointers lead into `command`, which must
    // stay unchanged until the call returns.
    arguments.push_back(nullptr);
    pid_t child = 0;
    // Somebody has to wait for the child, or it would remain as a zombie. The thread does so
    // without holding up the caller.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void DesktopNotifications::schedule(const std::vector<ScheduledNotification>& notifications) {
    if (notifications.empty())
        return;
    pending.insert(pending.end(), notifications.begin(), notifications.end());
    store();
}

void DesktopNotifications::cancelScheduled() {
    if (pending.empty())
        return;
    pending.clear();
    store();
}

void DesktopNotifications::showDue() {
    // The time is taken once for both passes. Otherwise a notification falling due between them
    // would be removed without being shown.
    const auto isDue = [now = DateTime::now()](const auto& notification) { return notification.fireTime <= now; };
    for (const auto& notification : pending)
        if (isDue(notification))
            show(notification);
    if (std::erase_if(pending, isDue) > 0)
        store();
}

void DesktopNotifications::show(const ScheduledNotification& notification) const {
    const auto channel = channels.find(notification.channelId);
    // With an unknown or silenced channel nothing is shown, yet showDue() still removes the
    // notification.
    if (channel == channels.end() || channel->second == NotificationImportance::None)
        return;
    const char* urgency = channel->second == NotificationImportance::Low ? "--urgency=low" : "--urgency=normal";
    // The double dash ends the options, so a title such as "-5 lives" is not taken for one.
    launch({"notify-send", urgency, "--", notification.title, escaped(notification.text)});
}

void DesktopNotifications::store() const {
    auto entries = nlohmann::json::array();
    for (const auto& notification : pending)
        entries.push_back({{"title", notification.title},
                           {"text", notification.text},
                           {"channel", notification.channelId},
                           {"time", notification.fireTime.toUnixMilliseconds()}});
    try {
        // dump() throws on text that is not valid UTF-8, so it stands inside the try as well.
        // After a failure the list in memory still holds.
        replaceFile(file, entries.dump());
    } catch (const std::exception& error) {
        Log::warning("Cannot keep the notifications: {}", error.what());
    }
}
