#pragma once

#include "engine/scene/Ref.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Orrindale::Analytics {

using EventCounts = std::map<std::string, double>;

/// An event that is logged once, when other events have been counted often enough.
struct EventCombo {
    std::string name;
    EventCounts thresholds;
};

/// How often each event has happened since the game was installed. The table lives in a JSON file, which is written
/// at most once a frame. A file that cannot be read or written is logged, and counting goes on.
class EventComboTracker : public Referable {
public:
    /// With an empty path there is no file.
    explicit EventComboTracker(std::filesystem::path saveFilePath);
    /// Writes what is still pending.
    ~EventComboTracker() { saveIfScheduled(); }

    std::vector<EventCombo> KnownCombos;

    double GetCount(const std::string& name) const;
    void IncrementCount(const std::string& name) { set(name, GetCount(name) + 1); }
    /// Kept among the counts as "LifetimeRevenue", so that a combo can have a threshold on it.
    void SetLifetimeRevenue(double revenue) { set("LifetimeRevenue", revenue); }

    /// Its thresholds are met, and its own name has never been counted.
    bool isFinished(const EventCombo& combo) const;

private:
    void set(const std::string& name, double value);
    void saveIfScheduled();

    std::filesystem::path saveFilePath;
    EventCounts eventCount;
    bool isSaveScheduled = false;
};

}  // namespace Orrindale::Analytics
