/*
 * Decides which pop-ups are open and which wait. A request goes to actual and runs its action, or
 * joins list until an unlock brings it forward.
 */
#include "ui/PopUps/ScreenPriority.h"

#include "engine/scene/Node.h"
#include "support/Log.h"

#include <algorithm>

void ScreenPriority::lockScreen(Component& o, std::function<void()> action, int priority) {
    ScreenPriorityInfo entry{priority, std::move(action), &o};
    // An equal priority waits, while a higher one opens on top. With nothing open the bar is 0, so
    // priority 1 shows at once.
    if (priority > maxPriority())
        show(entry);
    else
        list.push_back(std::move(entry));
    Log::info("Lock {} {} {}", o.node().name, actual.size(), list.size());
}

void ScreenPriority::unlockScreen(Component& o) {
    Log::info("Unlock {} {} {}", o.node().name, actual.size(), list.size());
    const auto closed = std::ranges::find_if(actual, [&](const auto& entry) { return entry.o == &o; });
    if (closed == actual.end())
        return;
    const int priority = closed->priority;
    actual.erase(closed);

    // Takes the earliest fit, not the highest: after a 2 closes, a waiting 1 stays and the first 2
    // or 3 opens.
    const auto next = std::ranges::find_if(list, [&](const auto& entry) { return entry.priority >= priority; });
    if (next == list.end())
        return;
    // Both lists are settled first, because the action may lock or unlock in turn.
    const ScreenPriorityInfo entry = std::move(*next);
    list.erase(next);
    show(entry);
}

int ScreenPriority::maxPriority() const {
    int highest = 0;
    for (const ScreenPriorityInfo& entry : actual)
        highest = std::max(highest, entry.priority);
    return highest;
}

void ScreenPriority::show(const ScreenPriorityInfo& entry) {
    // Listed before the action runs, so a request made inside it is measured against this entry.
    actual.push_back(entry);
    if (entry.action)
        entry.action();
}
