#pragma once

#include "engine/scene/Component.h"

#include <vector>

struct ScreenPriorityInfo {
    int priority = 0;
    std::function<void()> action;  ///< Shows the pop-up; may be empty.
    Ref<Component> o;              ///< The pop-up that will unlock.
};

/// The queue that lets modal pop-ups appear one at a time. A pop-up never shows itself: it hands in the action that
/// does, and says when it has closed.
class ScreenPriority : public Component {
public:
    static inline Ref<ScreenPriority> instance;

    /// Runs `action` now if it outranks all that is shown, and otherwise in its turn.
    void lockScreen(Component& o, std::function<void()> action, int priority = 1);
    /// Lets in at most one waiting entry. Requests of `o` that are still waiting go on waiting.
    void unlockScreen(Component& o);
    /// Among the shown entries; 0 when there is none.
    int maxPriority() const;

private:
    int runOrder() const override { return -100; }
    void onCreate() override { instance = this; }
    void show(const ScreenPriorityInfo& entry);

    std::vector<ScreenPriorityInfo> actual;  ///< Shown, oldest first.
    std::vector<ScreenPriorityInfo> list;    ///< Waiting, oldest first.
};
BOOST_DESCRIBE_STRUCT(ScreenPriority, (Component), ())
