#pragma once

#include "engine/scene/Ref.h"

#include <boost/describe/enum.hpp>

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
    /// Values that are kept among the counts under these names, so that a combo can have a threshold on them.
    enum class TrackedProperty { LifetimeRevenue };
    BOOST_DESCRIBE_NESTED_ENUM(TrackedProperty, LifetimeRevenue)

    /// With an empty path there is no file.
    explicit EventComboTracker(std::filesystem::path saveFilePath);
    /// Writes what is still pending.
    ~EventComboTracker() { saveIfScheduled(); }

    std::vector<EventCombo> KnownCombos;

    double GetCount(const std::string& name) const;
    void IncrementCount(const std::string& name) { set(name, GetCount(name) + 1); }
    void SetPropertyValue(TrackedProperty property, double value);
    /// Writes the file now, and not at the start of the next frame.
    void SaveImmediate() const;

    /// The known combos whose thresholds are met and whose own name has never been counted. Each is judged only as
    /// it is reached, so that what the caller does with one can finish a later one.
    class FinishedCombos {
    public:
        struct End {};
        class Iterator {
        public:
            Iterator(const EventComboTracker& tracker, std::size_t index) : tracker(&tracker), index(index) { skip(); }
            const EventCombo& operator*() const { return tracker->KnownCombos[index]; }
            Iterator& operator++() {
                ++index;
                skip();
                return *this;
            }
            bool operator==(End) const { return index >= tracker->KnownCombos.size(); }

        private:
            void skip() {
                while (*this != End{} && !tracker->isFinished(**this))
                    ++index;
            }

            const EventComboTracker* tracker;
            std::size_t index;
        };

        explicit FinishedCombos(const EventComboTracker& tracker) : tracker(tracker) {}
        Iterator begin() const { return {tracker, 0}; }
        End end() const { return {}; }

    private:
        const EventComboTracker& tracker;
    };
    FinishedCombos GetFinishedCombos() const { return FinishedCombos(*this); }

private:
    bool isFinished(const EventCombo& combo) const;
    void set(const std::string& name, double value);
    void saveIfScheduled();

    std::filesystem::path saveFilePath;
    EventCounts eventCount;
    bool isSaveScheduled = false;
};

}  // namespace Orrindale::Analytics
