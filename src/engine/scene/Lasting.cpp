#include "engine/scene/Lasting.h"

#include <vector>

namespace {

std::vector<std::function<void()>> forgetters;

}  // namespace

void forgetAtEndOfRun(std::function<void()> forget) {
    forgetters.push_back(std::move(forget));
}

void forgetLastingState() {
    // Newest first, as with any statics; a destructor may still touch, and so revive, another.
    while (!forgetters.empty()) {
        const auto forget = std::move(forgetters.back());
        forgetters.pop_back();
        forget();
    }
}
