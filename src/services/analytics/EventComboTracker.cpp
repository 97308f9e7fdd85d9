#include "services/analytics/EventComboTracker.h"

#include "engine/scene/Stage.h"
#include "support/Enums.h"
#include "support/Files.h"
#include "support/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orrindale::Analytics {

EventComboTracker::EventComboTracker(std::filesystem::path path) : saveFilePath(std::move(path)) {
    try {
        if (const auto table = nlohmann::json::parse(readFile(saveFilePath).value_or("null")); !table.is_null())
            eventCount = table.get<EventCounts>();
    } catch (const nlohmann::json::exception& error) {
        Log::error("Cannot read {}: {}", saveFilePath.string(), error.what());
    }
}

double EventComboTracker::GetCount(const std::string& name) const {
    const auto entry = eventCount.find(name);
    return entry == eventCount.end() ? 0 : entry->second;
}

void EventComboTracker::SetPropertyValue(TrackedProperty property, double value) {
    set(std::string(enumName(property)), value);
}

bool EventComboTracker::isFinished(const EventCombo& combo) const {
    const auto isMet = [this](const auto& threshold) { return threshold.second <= GetCount(threshold.first); };
    return GetCount(combo.name) <= 0 && std::ranges::all_of(combo.thresholds, isMet);
}

void EventComboTracker::set(const std::string& name, double value) {
    eventCount[name] = value;
    if (saveFilePath.empty() || std::exchange(isSaveScheduled, true))
        return;
    stage().queue.post([self = Ref(this)] {
        if (self)
            self->saveIfScheduled();
    });
}

void EventComboTracker::saveIfScheduled() {
    if (std::exchange(isSaveScheduled, false))
        SaveImmediate();
}

void EventComboTracker::SaveImmediate() const {
    if (saveFilePath.empty())
        return;
    try {
        // Every change of screen counts an event, and the frame after it would wait for the disk. Counts lost to a
        // power cut are lost to analytics alone, and a file that it leaves unreadable starts the counting afresh.
        replaceFile(saveFilePath, nlohmann::json(eventCount).dump(), Outlives::Kill);
    } catch (const std::exception& error) {
        Log::error("Cannot keep the event counts: {}", error.what());
    }
}

}  // namespace Orrindale::Analytics
