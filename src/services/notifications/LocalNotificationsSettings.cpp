/*
 * Reads the settings document into a default-constructed struct, and ties the manager to the
 * game's life through a behaviour object: a pause or a quit schedules the full series, a resume
 * the foreground set. Initialize reads the document for its switch alone; the manager loads a copy
 * of its own when it is constructed.
 */
#include "services/notifications/LocalNotificationsSettings.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "services/core/MonoSingleton.h"
#include "services/notifications/LocalNotificationsManager.h"

namespace Orrindale::LocalNotifications {
namespace {

class LocalNotificationsBehaviour : public Core::AMonoSingleton<LocalNotificationsBehaviour> {
    void onPause(bool paused) override {
        if (paused)
            manager.ScheduleAllNotifications();
        else
            manager.ScheduleForegroundNotifications();
    }

    // Covers a quit that no pause came before.
    void onQuit() override { manager.ScheduleAllNotifications(); }

    // Fetched as the behaviour is made, not at the first pause, so the manager's constructor has
    // already done its work by then.
    LocalNotificationsManager& manager = LocalNotificationsManager::Instance();
};

}  // namespace

LocalNotificationsSettings LocalNotificationsSettings::load(ErrorList& errors) {
    LocalNotificationsSettings settings;
    Reader reader(errors);
    if (const Source* source = Content::current().document("services/LocalNotificationsSettings", errors))
        ::readValue(reader, *source, settings);
    return settings;
}

LocalNotificationsSettings LocalNotificationsSettings::load() {
    ErrorList errors;
    LocalNotificationsSettings settings = load(errors);
    // Faults are gathered while reading and thrown together here, before a caller sees half-read
    // settings.
    errors.throwIfAny();
    return settings;
}

void LocalNotificationsSettings::Initialize() {
    if (load().InitializeOnLoad)
        LocalNotificationsBehaviour::Instance();
}

}  // namespace Orrindale::LocalNotifications
